#include "dialogs/frmKey2_EngNum_login.h"

#include "dialogs/password_check.h"
#include "platform/forms.h"
#include "platform/modal.h"

#include <QLinearGradient>
#include <QPainter>

// The window is 7500 twips high as the design gives it, so the Shift key below the last row
// shows only its upper edge.
frmKey2_EngNum_login::frmKey2_EngNum_login() : LetterPad({QRect(3510, 6000, 12000, 7500), 3120, 6960, true, 1005}) {
    lbPassOK = false;
    setSecret(true);
}

bool frmKey2_EngNum_login::verify(const QString& employeeNo) {
    lbPassOK = false;
    lsEmployeeNo = employeeNo;
    modal::show(Forms::get<frmKey2_EngNum_login>());
    return lbPassOK;
}

void frmKey2_EngNum_login::Command13_Click() {
    lbPassOK = checkWorkerPassword(lsEmployeeNo, entry().text());
    finish();
}

void frmKey2_EngNum_login::Command14_Click() { finish(); }

// The background: a blue gradient with a white band behind the entry box.
void frmKey2_EngNum_login::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(0x3C, 0x8C, 0xE6));
    gradient.setColorAt(1, QColor(0x0A, 0x32, 0x8C));
    painter.fillRect(rect(), gradient);
    painter.fillRect(look::twips(kEntryTwips.adjusted(-240, -150, 240, 150)), Qt::white);
}
