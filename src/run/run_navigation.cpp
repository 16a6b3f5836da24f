#include "run/run_navigation.h"

#include "platform/forms.h"
#include "platform/navigator.h"
#include "run/frm_S_dayReport.h"

namespace runscreen {

void registerScreens() {
    navigation::registerScreen(
        navigation::Screen::Run,
        {[]() -> QWidget& { return Forms::get<frm_S_dayReport>(); }, {},
         // Typed counts live on the screen until the run's end: the program's end asks first.
         [] {
             return !Forms::isLoaded<frm_S_dayReport>() || Forms::get<frm_S_dayReport>().mayDropUnsavedCounts();
         }});
}

}  // namespace runscreen
