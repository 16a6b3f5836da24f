#pragma once
// How the navigator reaches the run screen: arriving through a navigation bar only shows it,
// with whatever run it holds. Before the program ends, a run screen holding typed counts asks
// whether they may go.
namespace runscreen {

void registerScreens();

}  // namespace runscreen
