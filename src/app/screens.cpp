#include "app/screens.h"

#include "board/board_navigation.h"
#include "history/history_navigation.h"
#include "inspection/inspection_handover.h"
#include "run/run_navigation.h"

namespace app {

void registerScreens() {
    board::registerScreens();
    runscreen::registerScreens();
    history::registerScreens();
    inspection::registerHandover();
}

}  // namespace app
