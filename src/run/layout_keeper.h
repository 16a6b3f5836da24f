#pragma once
// Keeps a form's layout when its window size changes: every control keeps its place and size
// in proportion to the form's client area, as it was designed.
class QWidget;

namespace layoutkeeper {

// Takes the form's present size and the places of its direct children as the design; from then
// on each resize of the form moves and sizes them in proportion.
void keep(QWidget* form);

}  // namespace layoutkeeper
