#pragma once
// How the navigator reaches the run screen: arriving through a navigation bar only shows it,
// with whatever run it holds. Before the program ends, each run screen holding typed counts or
// times asks whether they may go.
namespace runscreen {

void registerScreens();

}  // namespace runscreen
