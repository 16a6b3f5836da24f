#pragma once
// The terminal's screens, wired together: each screen library registers with the navigator how
// its screens are reached, and the confirmation dialog learns where its answer is handed over.
// The program does this once at start; a test that follows the road from screen to screen does
// it before its first step.
namespace app {

void registerScreens();

}  // namespace app
