#pragma once
// How the navigator reaches the work-order board: loaded and shown, and, arriving through a
// navigation bar, searched afresh (its whole list).
namespace board {

void registerScreens();

}  // namespace board
