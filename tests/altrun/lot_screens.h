#pragma once
// The two run screens whose input grid and lot pickers the lot tests run on alike.
#include "altrun/frm_S_dayReport_QRM.h"
#include "platform/forms.h"
#include "run/frm_S_dayReport.h"

#include <QMetaType>

enum class Screen { Run, MultiMachine };
Q_DECLARE_METATYPE(Screen)

inline RunScreen& screenOf(Screen which) {
    if (which == Screen::Run) return Forms::get<frm_S_dayReport>();
    return Forms::get<frm_S_dayReport_QRM>();
}
