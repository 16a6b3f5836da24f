// Multi-machine run screen: its controls, their places on the touch screen, and the wiring of
// their events. Five bands from the top: navigation with the clock, the work-centre strip, the
// run area with the lot bar and the input grid, the action bar, the machine band.
#include "altrun/frm_S_dayReport_QRM.h"

#include "dialogs/fill_color.h"
#include "dialogs/look.h"
#include "dialogs/screen_widgets.h"
#include "platform/vbcolor.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using screenwidgets::place;

namespace {

// Places in twips.
constexpr int kWidth = 19076;
constexpr int kNavigationHeight = 900;
constexpr int kStripTop = kNavigationHeight;
constexpr int kStripHeight = 1200;
constexpr int kRunTop = kStripTop + kStripHeight;
constexpr int kRunHeight = 10530;
constexpr int kActionTop = kRunTop + kRunHeight;
constexpr int kActionHeight = 1140;
constexpr int kBandTop = kActionTop + kActionHeight;
constexpr int kBandHeight = 1603;
constexpr int kCellHeight = 640;
constexpr int kCellPitch = 700;
constexpr int kCaptionWidth = 1400;

constexpr quint32 kNavy = 0x800000;
constexpr quint32 kYellow = 0xFFFF;
constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kBlack = 0x000000;
constexpr quint32 kStripBlue = 0xFC7947;
constexpr quint32 kLightYellow = 0x80FFFF;
constexpr quint32 kGreen = 0x8000;
constexpr quint32 kFormGrey = 0xE0E0E0;

void paint(QWidget* widget, quint32 back, quint32 text) {
    setFillColor(widget, back);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, vb::color(text));
    widget->setPalette(palette);
}

QLabel* heading(QWidget* form, const QString& caption, const QRect& twips) {
    auto* label = new QLabel(caption, form);
    place(label, twips);
    label->setFont(look::gulim(11));
    label->setAlignment(Qt::AlignCenter);
    paint(label, kNavy, kYellow);
    return label;
}

void showValue(QLabel* label, const QRect& twips, qreal points = 14) {
    place(label, twips);
    label->setFont(look::gulim(points));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    paint(label, kWhite, kBlack);
    label->setVisible(true);
}

// One row of the run area: heading and value pairs spread over the whole width; a crowded row
// gets narrower headings and a smaller value font.
void cellRow(QWidget* form, int row, std::initializer_list<std::pair<const char*, QLabel*>> cells) {
    const int pitch = kWidth / int(cells.size());
    const bool crowded = cells.size() > 4;
    const int captionWidth = crowded ? 1100 : kCaptionWidth;
    const int top = kRunTop + 120 + row * kCellPitch;
    int left = 0;
    for (const auto& [caption, value] : cells) {
        heading(form, QString::fromUtf8(caption), QRect(left, top, captionWidth, kCellHeight));
        showValue(value, QRect(left + captionWidth, top, pitch - captionWidth - 60, kCellHeight), crowded ? 12 : 14);
        left += pitch;
    }
}

}  // namespace

void frm_S_dayReport_QRM::buildLayout() {
    createSharedControls(QStringLiteral("작업지시목록"));
    buildEndAndTicketControls();
    resize(look::twips(QRect(0, 0, kWidth, kBandTop + kBandHeight)).size());
    setFillColor(this, kFormGrey);
    lblUnit_Code = screenwidgets::label<QLabel>(this, "lblUnit_Code");
    labels_.unitCode = lblUnit_Code;

    // Navigation bar with the clock at its right.
    showValue(lblDate, QRect(14500, 60, 2600, 780), 16);
    showValue(lblTime, QRect(17160, 60, 1900, 780), 16);

    // The work-centre strip.
    showValue(lblWC_name, QRect(0, kStripTop, kWidth, kStripHeight));
    lblWC_name->setFont(look::gulim(22));
    paint(lblWC_name, kStripBlue, kLightYellow);

    // The run area: five rows of headings and values.
    cellRow(this, 0, {{"지시 일자", lblJakupdate}, {"주간 / 야간", lbl_juya}, {"작업자", lblEmployee_name},
                      {"작업 인원", lblJakupsu}, {"시작일자", lblStDate}, {"시작시간", lblStTime},
                      {"종료시간", lblEdTime}});
    cellRow(this, 1, {{"작업번호", lbl_jakupjisi_num}, {"계획 수량", lblJisi_Cnt}, {"경과시간", lblMin}});
    cellRow(this, 2, {{"품번", lblPumbun}, {"품명", lblProduct_name}, {"생산 수량", lblJakup_Cnt},
                      {"진행율", lblProgress}});
    cellRow(this, 3, {{"차종", lblCar_name}, {"규격", lblStandard}});
    cellRow(this, 4, {{"누적 양품수량", lbl_okcnt2}, {"누적 불량수량", lbl_badcnt2}, {"양품 수량", lblOk_Cnt},
                      {"불량 수량", lblBad_Cnt}});

    // The lot bar over the input grid.
    const int lotTop = kRunTop + 120 + 5 * kCellPitch + 120;
    auto* lotBar = new QLabel(QStringLiteral("투입 LOT 선택"), this);
    place(lotBar, QRect(0, lotTop, kWidth, kCellHeight + 120));
    lotBar->setFont(look::gulim(16));
    paint(lotBar, kGreen, kYellow);
    const QString modes[] = {QStringLiteral("자동투입"), QStringLiteral("수동투입")};
    for (int i = 0; i < 2; ++i) {
        auto* mode = new QRadioButton(modes[i], this);
        mode->setObjectName(QStringLiteral("optAuto"));  // element i of the option array
        place(mode, QRect(3000 + i * 1700, lotTop + 60, 1600, kCellHeight));
        mode->setFont(look::gulim(12));
        mode->setStyleSheet(QStringLiteral("QRadioButton { color: yellow; background: transparent; }"));
    }
    place(CmdST, QRect(7000, lotTop + 60, 1800, kCellHeight));
    place(Shape4, QRect(8950, lotTop + 140, 480, 480));
    place(CmdCN, QRect(9600, lotTop + 60, 1800, kCellHeight));
    place(CmdChange, QRect(11550, lotTop + 60, 1800, kCellHeight));
    place(cmdRowCopy, QRect(13500, lotTop + 60, 1800, kCellHeight));
    place(CmdCancel, QRect(15450, lotTop + 60, 1800, kCellHeight));
    // In front of the bar, which was made after them.
    for (QWidget* onBar : {static_cast<QWidget*>(CmdST), static_cast<QWidget*>(Shape4), static_cast<QWidget*>(CmdCN),
                           static_cast<QWidget*>(CmdChange), static_cast<QWidget*>(cmdRowCopy),
                           static_cast<QWidget*>(CmdCancel)})
        onBar->raise();
    const int gridTop = lotTop + kCellHeight + 240;
    place(ss, QRect(0, gridTop, kWidth, kActionTop - gridTop - 60));

    // The action bar.
    const QList<QPushButton*> actions = {btnGongJung, btnGongJung_Last, btnProcess_test, btnBigadong, btnEnd};
    const int actionPitch = kWidth / int(actions.size());
    for (int i = 0; i < actions.size(); ++i)
        place(actions[i], QRect(i * actionPitch + 60, kActionTop + 60, actionPitch - 120, kActionHeight - 120));

    // The machine band: two rows of seven, hidden until filled.
    const int bandPitch = kWidth / 7;
    for (int i = 0; i < kMachineButtons; ++i) {
        QPushButton* button = screenwidgets::button(this, "btnEquipment2", QStringLiteral("설비명2"));
        place(button, QRect((i % 7) * bandPitch + 60, kBandTop + 60 + (i / 7) * 760, bandPitch - 120, 700));
        button->setVisible(false);
        btnEquipment2[size_t(i)] = button;
    }
}

void frm_S_dayReport_QRM::connectHandlers() {
    connectSharedHandlers();
    for (int i = 0; i < kMachineButtons; ++i)
        connect(btnEquipment2[size_t(i)], &QPushButton::clicked, this, [this, i] { btnEquipment2_Click(i); });
}
