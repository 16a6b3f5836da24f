#pragma once
// How the navigator reaches the run screen: arriving through a navigation bar only shows it,
// with whatever run it holds.
namespace runscreen {

void registerScreens();

}  // namespace runscreen
