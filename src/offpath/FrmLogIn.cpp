/*
 * Builds the login screen in twips and drives it. Clicking a box opens the on-screen keyboard, and
 * the digit pad types into whichever box last had the focus. The login button or Enter compares
 * the typed code and password with the master code, then with the employee master. Success stores
 * the user and permissions, unloads the screen and shows the board. Each failure shows a numbered
 * message until the count reaches the last attempt, which ends the program.
 */
#include "offpath/FrmLogIn.h"

#include "core/common.h"
#include "core/db/connection.h"
#include "core/settings.h"
#include "dialogs/fill_color.h"
#include "dialogs/look.h"
#include "offpath/frmKey2_EnglishandNum.h"
#include "offpath/login_rules.h"
#include "offpath/login_user.h"
#include "offpath/member_check.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/navigator.h"
#include "platform/program.h"
#include "platform/vbcolor.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>

namespace {
// The digit pad stands right of the boxes, 2400 twips apart, keys 2055 twips square.
constexpr int kPadLeft = 9840;
constexpr int kPadPitch = 2400;
constexpr int kPadKey = 2055;
constexpr int kPadTop = 3960;

// Index 1 to 9 fill three rows of three, left to right; e.g. index 5 gives at 4, column 1, row 1,
// left 12240, top 6360. Key 0 sits under the first column in the fourth row, and the backspace
// (10) sits beside it, spanning the other two columns.
QRect padRect(int index) {
    if (index == 0) return QRect(kPadLeft, kPadTop + 3 * kPadPitch, kPadKey, kPadKey);
    if (index == 10) return QRect(kPadLeft + kPadPitch, kPadTop + 3 * kPadPitch, kPadPitch + kPadKey, kPadKey);
    const int at = index - 1;
    return QRect(kPadLeft + kPadPitch * (at % 3), kPadTop + kPadPitch * (at / 3), kPadKey, kPadKey);
}

QLineEdit* loginBox(QWidget* parent, const QString& name, const QRect& rectTwips, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(look::twips(rectTwips));
    box->setFont(look::gulim(39.75));
    box->setMaxLength(maxLength);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, vb::color(0xE5E5E5));
    box->setPalette(pal);
    return box;
}
}  // namespace

FrmLogIn::FrmLogIn() : QWidget(nullptr) {
    buildLayout();
    // The pad types into the code box until a box gains the focus, because every pad key
    // dereferences padTarget_.
    padTarget_ = txt_member_code;
    gfIME_ALPHA(*txt_member_code);
    txt_member_code->setFocus();
}

void FrmLogIn::buildLayout() {
    setObjectName(QStringLiteral("FrmLogIn"));
    setWindowTitle(QStringLiteral(" 로그인"));
    // The window is sized from the pad: key 1 is its top-left and the backspace its bottom-right,
    // plus a 240-twip margin.
    const QRect pad = padRect(1).united(padRect(10));
    setFixedSize(look::twips(QRect(0, 0, pad.right() + 240, pad.bottom() + 240)).size());
    setFillColor(this, look::kBlue);

    txt_member_code = loginBox(this, QStringLiteral("txt_member_code"), QRect(3840, 4920, 3975, 960), 10);
    txt_member_pass = loginBox(this, QStringLiteral("txt_member_pass"), QRect(3840, 6240, 3975, 960), 8);
    txt_member_pass->setEchoMode(QLineEdit::Password);
    setTabOrder(txt_member_code, txt_member_pass);
    // The filter lets the screen see focus changes and mouse releases on both boxes without
    // subclassing them.
    for (QLineEdit* box : {txt_member_code, txt_member_pass}) box->installEventFilter(this);

    btn_ok = look::button(this, QStringLiteral("btn_ok"), QStringLiteral("로그인"), QRect(1200, 7440, 3495, 1245),
                          look::faces::confirm());
    btn_exit = look::button(this, QStringLiteral("btn_exit"), QStringLiteral("나가기"), QRect(4800, 7440, 3405, 1260),
                            look::faces::cancel());
    connect(btn_ok, &QPushButton::clicked, this, [this] { btn_ok_Click(); });
    connect(btn_exit, &QPushButton::clicked, this, [this] { btn_exit_Click(); });

    Label1 = new QLabel(QStringLiteral("VERSION 1.0"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(look::twips(QRect(240, 10200, 3000, 375)));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(11.25);
    arial.setBold(true);
    Label1->setFont(arial);

    for (int index = 0; index <= 10; ++index) {
        const QString word = index == 10 ? QStringLiteral("←") : QString::number(index);
        const look::Face face = index == 10 ? look::faces::back() : look::faces::key();
        QPushButton* key =
            look::button(this, QStringLiteral("fpBtn_1_%1").arg(index), word, padRect(index), face);
        connect(key, &QPushButton::clicked, this, [this, index] { fpBtn_1_Click(index); });
        fpBtn_1 << key;
    }
}

bool FrmLogIn::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box != nullptr) {
        // Focus moves padTarget_, so the pad follows Tab as well as clicks.
        if (event->type() == QEvent::FocusIn) padTarget_ = box;
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            if (box == txt_member_code) txt_member_code_Click();
            else txt_member_pass_Click();
        }
    }
    // The event is passed on, so the box still handles its own focus and click.
    return QWidget::eventFilter(watched, event);
}

// The text boxes leave Enter to the screen, so Enter logs in from either of them.
void FrmLogIn::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        btn_ok_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FrmLogIn::txt_member_code_Click() {
    const QString typed = frmKey2_EnglishandNum::ask();
    // An empty answer leaves the box unchanged.
    if (!typed.isEmpty()) txt_member_code->setText(typed);
}

void FrmLogIn::txt_member_pass_Click() {
    const QString typed = frmKey2_EnglishandNum::ask(true);
    // The password stays in the box only, not in the keyboard's public answer.
    frmKey2_EnglishandNum::lsValue.clear();
    if (!typed.isEmpty()) txt_member_pass->setText(typed);
}

void FrmLogIn::fpBtn_1_Click(int index) {
    QString text = padTarget_->text();
    // Chopping an empty box leaves it empty.
    if (index == 10)
        text.chop(1);
    else
        text += QString::number(index);
    padTarget_->setText(text);
}

bool FrmLogIn::gfMEMBER_CHECK(const QString& code, const QString& password) {
    const std::optional<Member> member = findMember(code, password, kLocation);
    if (!member) return false;
    employeeName_ = member->name;
    permissionText_ = member->permission;
    return true;
}

void FrmLogIn::btn_ok_Click() {
    // Both texts go through login::comparedForm before either check, and that form of the code is
    // what gsUserID keeps.
    const QString code = login::comparedForm(txt_member_code->text());
    const QString password = login::comparedForm(txt_member_pass->text());

    bool passed = false;
    // The master code skips the employee master lookup; gfSET_ALL_POWERS receives "2".
    if (login::isMasterCode(code, password, gsMasterCode)) {
        gfSET_ALL_POWERS(QStringLiteral("2"));
        passed = true;
    } else {
        passed = gfMEMBER_CHECK(code, password);
    }

    if (!passed) {
        // failures_ starts at 1 and rises after each message, so the messages count 1, 2 and so
        // on. The attempt made once it has reached login::kLastAttempt ends the program instead.
        if (failures_ >= login::kLastAttempt) {
            msgbox::show(QStringLiteral("비밀번호 3회 오류입니다. 프로그램을 종료합니다."), msgbox::Buttons::Ok,
                         msgbox::Icon::Critical, QStringLiteral("로그인실패"));
            gCon.clear();
            program::end();
            return;
        }
        msgbox::show(login::failureMessage(failures_), msgbox::Buttons::Ok, msgbox::Icon::Information,
                     QStringLiteral("로그인실패"));
        ++failures_;
        return;
    }

    gfMSG_INFO(employeeName_ + QStringLiteral("님 확인되었습니다."));
    // Permissions and the user are set before the screen unloads and the board is shown.
    gfSET_POWERS(permissionText_);
    gsUserID = code;
    gsUserName = employeeName_;
    Forms::unload(this);
    navigation::show(navigation::Screen::Board);
}

void FrmLogIn::btn_exit_Click() { program::end(); }
