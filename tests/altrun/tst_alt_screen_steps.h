#pragma once
// What the tests of the two run screens share: the fixture machines and runs, and opening a
// running run on either screen as its opener does (the board hands the run screen a run key
// and a machine; the multi-machine screen's machine button names only the machine).
#include "altrun/frm_S_dayReport_QRM.h"
#include "platform/forms.h"
#include "run/dialog_steps.h"
#include "run/frm_S_dayReport.h"

namespace altscreen {

// On the dialogs' day, on the full minute.
inline const QDateTime kNow(QDate(2024, 3, 4), QTime(9, 30, 0));
using steps::kToday;

// The screens under test: the run screen and the multi-machine run screen.
inline const QString kRunScreen = QStringLiteral("run");
inline const QString kMultiScreen = QStringLiteral("multi");

// The pinned clock, the plant and the machines and runs of the multi-machine screen.
inline void openRuns() { steps::openPlantWith(kNow, QStringLiteral("altrun_screen.sql")); }

inline RunScreen& screen(const QString& which) {
    if (which == kMultiScreen) return Forms::get<frm_S_dayReport_QRM>();
    return Forms::get<frm_S_dayReport>();
}

// Opens the run on the screen: the run screen by its key and machine, the multi-machine screen
// by the machine alone.
inline RunScreen& openRun(const QString& which, const QString& runKey, const QString& machine) {
    if (which == kMultiScreen) {
        auto& f = Forms::get<frm_S_dayReport_QRM>();
        f.lsEquipmentCode = machine;
        f.lsQuery();
        return f;
    }
    return steps::loadRun(runKey, machine);
}

// The open run AS-RUN1 of work order AS-WO1 on M1.
inline RunScreen& openPressRun(const QString& which) {
    return openRun(which, QStringLiteral("AS-RUN1"), QStringLiteral("M1"));
}

using steps::answerKeypad;

}  // namespace altscreen
