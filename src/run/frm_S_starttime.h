#pragma once
// The start-time dialog: answers the run's start time "HH:MM".
#include "run/time_dialog.h"

class frm_S_starttime : public TimeDialog {
    Q_OBJECT
public:
    frm_S_starttime();

    // Shows the dialog modally: the valid time typed, or nothing.
    static std::optional<QString> ask();

    QLabel* lblStarttime;  // the entry
};
