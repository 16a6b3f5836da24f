#include "run/frm_MSG_GongJung_JunPyo.h"

#include "dialogs/click_label.h"
#include "dialogs/frmKey2.h"
#include "dialogs/frm_MSG_001.h"
#include "dialogs/look.h"
#include "platform/forms.h"
#include "platform/modal.h"
#include "platform/vbcolor.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include <optional>

namespace {

constexpr quint32 kBlue = 0xE39613;
constexpr quint32 kNavy = 0x800000;
constexpr quint32 kYellow = 0x00FFFF;
constexpr quint32 kLightYellow = 0xC0FFFF;
constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kBlack = 0x000000;

void paint(QWidget* widget, quint32 background, quint32 ink = kBlack) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, vb::color(background));
    pal.setColor(QPalette::WindowText, vb::color(ink));
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

template <class L>
L* label(QWidget* parent, const char* name, const QString& text, const QRect& rectTwips, quint32 background,
         quint32 ink = kBlack) {
    auto* l = new L(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setText(text);
    l->setGeometry(look::twips(rectTwips));
    l->setFont(look::gulim(18));
    paint(l, background, ink);
    return l;
}

// A count of copies: a whole number that 32 bits hold, but not the keypad's "0" (nor nothing,
// a closed keypad). Zeros typed twice or more ("00") are a count of 0, which prints nothing.
std::optional<qint32> copies(const QString& text) {
    if (text == QLatin1String("0")) return std::nullopt;
    bool ok = false;
    const qint32 n = text.toInt(&ok);
    if (!ok || n < 0) return std::nullopt;
    return n;
}

}  // namespace

frm_MSG_GongJung_JunPyo::frm_MSG_GongJung_JunPyo(const QWidget& over)
    : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setFixedSize(vb::px(5955), vb::px(3570));
    paint(this, kBlue);

    Lb_msg = label<QLabel>(this, "Lb_msg", QStringLiteral("공정이동표를 출력하시겠습니까?"), QRect(360, 240, 5235, 780),
                           kBlue);
    Lb_msg->setWordWrap(true);
    Label32 = label<QLabel>(this, "Label32", QString(), QRect(600, 1200, 2160, 840), kNavy);
    Label30 = label<QLabel>(Label32, "Label30", QStringLiteral("출력 수량"), QRect(0, 0, 2160, 840), kNavy, kYellow);
    Label30->setAlignment(Qt::AlignCenter);
    Shape = label<QLabel>(this, "Shape", QString(), QRect(2880, 1200, 2475, 840), kLightYellow);
    lblCnt = label<ClickLabel>(Shape, "lblCnt", QStringLiteral("1"), QRect(120, 105, 2235, 630), kWhite);
    lblCnt->setAlignment(Qt::AlignCenter);
    Command14 = look::button(this, QStringLiteral("Command14"), QStringLiteral("확인"), QRect(600, 2310, 2160, 1000),
                             look::faces::confirm());
    Command1 = look::button(this, QStringLiteral("Command1"), QStringLiteral("취소"), QRect(3195, 2310, 2160, 1000),
                            look::faces::cancel());

    connect(lblCnt, &ClickLabel::clicked, this, &frm_MSG_GongJung_JunPyo::lblCnt_Click);
    connect(Command14, &QPushButton::clicked, this, &frm_MSG_GongJung_JunPyo::Command14_Click);
    connect(Command1, &QPushButton::clicked, this, &frm_MSG_GongJung_JunPyo::Command1_Click);

    // The top left corner sits at the middle of the run screen that asks.
    move(over.width() / 2, over.height() / 2);
}

std::optional<qint32> frm_MSG_GongJung_JunPyo::ask(const QWidget& over) {
    modal::show(Forms::load<frm_MSG_GongJung_JunPyo>(over));
    if (lsAnswer != QLatin1String("GO")) return std::nullopt;
    return llCopies;
}

void frm_MSG_GongJung_JunPyo::lblCnt_Click() {
    const QString entry = frmKey2::ask();
    if (copies(entry))
        lblCnt->setText(entry);
    else
        frm_MSG_001::showMessage(QStringLiteral("출력수량을 확인하세요."));
}

void frm_MSG_GongJung_JunPyo::Command14_Click() {
    lsAnswer = QStringLiteral("GO");
    // The count is its first "1" or an entry that copies() let through.
    llCopies = lblCnt->text().toInt();
    Forms::unload(this);
}

void frm_MSG_GongJung_JunPyo::Command1_Click() {
    lsAnswer = QStringLiteral("Cancel");
    Forms::unload(this);
}

void frm_MSG_GongJung_JunPyo::closeEvent(QCloseEvent* event) {
    event->accept();
    Command1_Click();
}
