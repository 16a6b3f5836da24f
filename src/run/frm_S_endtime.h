#pragma once
// The end-time dialog: answers the run's end time "HH:MM".
#include "run/time_dialog.h"

class frm_S_endtime : public TimeDialog {
    Q_OBJECT
public:
    frm_S_endtime();

    // Shows the dialog modally: the valid time typed, or nothing.
    static std::optional<QString> ask();

    QLabel* lblEndtime;  // the entry
};
