#include "board/board_navigation.h"

#include "board/frm_S_jakupjisi_list.h"
#include "platform/forms.h"
#include "platform/navigator.h"

namespace board {

void registerScreens() {
    navigation::registerScreen(navigation::Screen::Board,
                               {[]() -> QWidget& { return Forms::get<frm_S_jakupjisi_list>(); },
                                [] { Forms::get<frm_S_jakupjisi_list>().btnFind_Click(); }});
}

}  // namespace board
