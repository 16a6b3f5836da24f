#pragma once
// Screens that fill the display they are shown on: every control keeps its place and size in
// proportion to the form's client area, as it was designed.
class QWidget;

namespace layoutkeeper {

// Takes the form's present size and the places of its direct children as the design. The
// window opens maximised on the display it is first shown on, and each resize moves and sizes
// the children in proportion to the design.
void fillDisplay(QWidget* form);

}  // namespace layoutkeeper
