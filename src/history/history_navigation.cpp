#include "history/history_navigation.h"

#include "history/frm_S_Report_badqty.h"
#include "history/frm_S_Report_bigadong.h"
#include "history/frm_S_Report_Sangsan.h"
#include "platform/forms.h"
#include "platform/navigator.h"

namespace history {

namespace {
// A history screen arrives shown and searched afresh.
template <class Screen>
navigation::Destination destination() {
    return {[]() -> QWidget& { return Forms::get<Screen>(); }, [] { Forms::get<Screen>().btnFind_Click(); }};
}
}  // namespace

void registerScreens() {
    navigation::registerScreen(navigation::Screen::ProductionHistory, destination<frm_S_Report_Sangsan>());
    navigation::registerScreen(navigation::Screen::DefectHistory, destination<frm_S_Report_badqty>());
    navigation::registerScreen(navigation::Screen::DowntimeHistory, destination<frm_S_Report_bigadong>());
}

}  // namespace history
