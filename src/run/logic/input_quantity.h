#pragma once
// Input quantities of the component grid: how much of a component a run has consumed, from
// the component's usage per unit and the quantity worked since the run was loaded.
#include <QString>

#include <optional>

namespace quantity {

// A count or usage as the run holds it (a count's text or a grid text) read as a number;
// an empty text or one that is no number reads as 0.
double number(const QString& text);

// The quantity worked since the run was loaded: good − good at load + defects.
double worked(double good, double goodAtLoad, double defects);

// usage × worked, the input quantity of one component. A usage that is no number gives 0, and
// so does a negative product (a good count lowered under the count at load): the end of run
// books the input as consumption, and a negative need must not become one.
double input(const QString& usage, double worked);

// A quantity cleared of binary noise (0.57 × 100 is 56.99999999999999 as a double, which the
// end of run would cut to 56): rounded to six decimal places.
double tidy(double value);

// A row's input divided between its lot and a row below it that waits for the next lot.
struct Split {
    double kept;   // stays on the row: what its lot holds, at most the input
    double moved;  // goes to the row below: the rest
};

// Nothing when the lot can give the whole input. A lot whose stock is below 0 gives nothing,
// so that neither row is ever booked beyond its lot or below 0.
std::optional<Split> splitOverStock(double input, double lotStock);

}  // namespace quantity
