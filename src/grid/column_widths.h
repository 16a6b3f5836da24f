#pragma once
// How wide a grid's shown columns are: each as designed, or wider when its texts need more;
// when they do not all fit the grid, the columns give up the room they have beyond what their
// texts need, each in proportion to that room.
#include <QList>

namespace columnwidths {

struct Column {
    int design = 0;   // pixels
    int content = 0;  // pixels its widest text needs
};

// The widths, in the columns' order, for a grid `available` pixels wide. They add up to at
// most `available` whenever the contents do; otherwise every column gets its content width.
QList<int> fit(const QList<Column>& columns, int available);

}  // namespace columnwidths
