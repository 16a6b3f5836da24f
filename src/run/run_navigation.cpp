#include "run/run_navigation.h"

#include "platform/forms.h"
#include "platform/navigator.h"
#include "run/frm_S_dayReport.h"

namespace runscreen {

void registerScreens() {
    navigation::registerScreen(
        navigation::Screen::Run,
        {[]() -> QWidget& { return Forms::get<frm_S_dayReport>(); }, {},
         // Typed counts and times live on a run screen until its run's end: the program's end
         // asks every run screen that holds some, the multi-machine one too.
         [] {
             for (RunScreen* screen : Forms::loadedAs<RunScreen>())
                 if (!screen->mayDropUnbookedEntries()) return false;
             return true;
         }});
}

}  // namespace runscreen
