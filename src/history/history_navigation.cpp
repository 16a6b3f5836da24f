#include "history/history_navigation.h"

#include "history/frm_S_Report_badqty.h"
#include "history/frm_S_Report_bigadong.h"
#include "history/frm_S_Report_Sangsan.h"
#include "platform/forms.h"
#include "platform/navigator.h"

#include <memory>

namespace history {

namespace {
// A history screen arrives shown and searched afresh. Loading it lists all processes already,
// so a screen loaded by this arrival is not queried a second time.
template <class Screen>
navigation::Destination destination() {
    auto loadedNow = std::make_shared<bool>(false);
    return {[loadedNow]() -> QWidget& {
                *loadedNow = !Forms::isLoaded<Screen>();
                return Forms::get<Screen>();
            },
            [loadedNow] {
                auto& screen = Forms::get<Screen>();
                if (*loadedNow)
                    screen.markAllProcesses();
                else
                    screen.btnFind_Click();
                *loadedNow = false;
            }};
}
}  // namespace

void registerScreens() {
    navigation::registerScreen(navigation::Screen::ProductionHistory, destination<frm_S_Report_Sangsan>());
    navigation::registerScreen(navigation::Screen::DefectHistory, destination<frm_S_Report_badqty>());
    navigation::registerScreen(navigation::Screen::DowntimeHistory, destination<frm_S_Report_bigadong>());
}

}  // namespace history
