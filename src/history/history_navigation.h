#pragma once
// How the navigator reaches the production, defect and downtime histories: shown, then searched
// afresh (their whole lists).
namespace history {

void registerScreens();

}  // namespace history
