#include "run/run_navigation.h"

#include "platform/forms.h"
#include "platform/navigator.h"
#include "run/frm_S_dayReport.h"

namespace runscreen {

void registerScreens() {
    navigation::registerScreen(navigation::Screen::Run,
                               {[]() -> QWidget& { return Forms::get<frm_S_dayReport>(); }, {}});
}

}  // namespace runscreen
