#pragma once
// The one way from screen to screen. Every screen change of the terminal ends here: the target
// is shown, raised above the other windows and activated, so that it is the window the
// operator works in. (Showing a window that is already visible changes nothing under a window
// manager: it stays behind whatever covers it.)
//
// The screens live in libraries above this one and register how they are reached when the
// program starts, so that no screen needs another screen's code to go there:
//
//     navigation::registerScreen(navigation::Screen::Board,
//                                {[]() -> QWidget& { return Forms::get<frm_S_jakupjisi_list>(); },
//                                 [] { Forms::get<frm_S_jakupjisi_list>().btnFind_Click(); }});
//     navigation::open(navigation::Screen::Board);   // in front, then searched afresh
//
// A window that is no registered screen (a modeless dialog, a screen another one hands data
// to first) comes to the front through bringToFront.
#include <QWidget>
#include <functional>

namespace navigation {

enum class Screen { Board, Run, ProductionHistory, DefectHistory, DowntimeHistory };

struct Destination {
    // The screen's window, loaded when it is not.
    std::function<QWidget&()> load;
    // What arriving through a navigation bar does once the screen is in front (the board and
    // the histories search their lists afresh); empty when arriving only shows the screen.
    std::function<void()> arrive;
    // Asked before the program ends: false when the screen holds typed work that the operator
    // keeps (the program then goes on); empty when the screen loses nothing.
    std::function<bool()> mayEnd = {};
};

// Sets (or replaces) how a screen is reached.
void registerScreen(Screen screen, Destination destination);

// The screen's window, loaded when it is not; null when nothing is registered for it.
QWidget* screen(Screen screen);

// Brings the screen to the front, then runs its arrival. False, and nothing happens, when
// nothing is registered for it.
bool open(Screen screen);

// Brings the screen to the front, nothing else. False when nothing is registered for it.
bool show(Screen screen);

// Shows the window (restored when minimised), raises it above the others and activates it.
void bringToFront(QWidget& window);

// Whether the program may end: every registered screen lets it, each asked until one says no.
bool mayEndProgram();

}  // namespace navigation
