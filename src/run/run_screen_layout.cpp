// Run screen: its controls, their places on the touch screen, and the wiring of their events.
#include "run/frm_S_dayReport.h"

#include "dialogs/fill_color.h"
#include "dialogs/look.h"
#include "dialogs/navigation_bar.h"
#include "dialogs/screen_widgets.h"
#include "grid/clsSpread.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Places in twips, designed for the terminal's 1280 x 1024 touch screen; the screen follows
// the display it is shown on.
constexpr int kScreenWidth = 19200;
// 19200 × 15360 twips map onto the 1280 × 1024 design at 15 twips per pixel.
constexpr int kScreenHeight = 15360;
constexpr int kTop = 1000;            // below the navigation bar
constexpr int kRowHeight = 800;
// Each row is 800 high with 80 twips of space below it.
constexpr int kRowPitch = 880;
constexpr int kCaptionWidth = 1600;
// Four cells a row, each 4800 twips apart.
constexpr int kCellPitch = kScreenWidth / 4;
// 4800 − 1600 − 100 = 3100, which leaves 100 twips between a value box and the next cell's
// caption.
constexpr int kValueWidth = kCellPitch - kCaptionWidth - 100;
// 1000 + 880 + 100 = 1980, where the context table starts.
constexpr int kInfoTop = kTop + kRowPitch + 100;  // below the title row
constexpr int kButtonHeight = 1000;

constexpr quint32 kCaptionBack = 0xE6D8AD;  // light blue caption boxes
constexpr quint32 kValueBack = 0xFFFFFF;

// A shown value: a white box with large bold text.
void placeValue(QLabel* label, const QRect& twips, qreal points = 16) {
    // look::twips converts the twip rectangle to the widget's geometry on the current display.
    label->setGeometry(look::twips(twips));
    label->setFont(look::gulim(points));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    setFillColor(label, kValueBack);
    // Shown explicitly, so a value label is visible even if it was created hidden.
    label->setVisible(true);
}

void placeCaption(QWidget* form, const QString& caption, const QRect& twips) {
    // The form owns the caption through Qt's parent; no member keeps it, so it cannot be changed
    // later.
    auto* label = new QLabel(caption, form);
    label->setGeometry(look::twips(twips));
    label->setFont(look::gulim(13));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    setFillColor(label, kCaptionBack);
}

QPushButton* makeButton(QWidget* form, const char* name, const QString& caption, const QRect& twips) {
    QPushButton* button = screenwidgets::button(form, name, caption);
    screenwidgets::place(button, twips);
    return button;
}

QTableWidget* makeGrid(QWidget* form, const char* name) {
    auto* grid = new QTableWidget(form);
    grid->setObjectName(QLatin1String(name));
    return grid;
}

}  // namespace

// createSharedControls comes first: this method does not create the title-row labels and buttons
// used below, so they must exist before they are placed.
void frm_S_dayReport::buildLayout() {
    createSharedControls(QStringLiteral("생산작업현황"));
    resize(look::twips(QRect(0, 0, kScreenWidth, kScreenHeight)).size());

    // Run context of this screen only.
    lblProd_no = screenwidgets::label<QLabel>(this, "lblProd_no");
    // Both mold labels must be created before the table below is built, because the table copies
    // these pointers when it is initialised.
    lblMold_chk = screenwidgets::label<QLabel>(this, "lblMold_chk");
    lblMold_cnt = screenwidgets::label<QLabel>(this, "lblMold_cnt");
    labels_.prodNo = lblProd_no;
    labels_.moldAllowedShots = lblMold_chk;
    labels_.moldShots = lblMold_cnt;

    // Title row: process and machine, the clock, the connection lamp and its buttons.
    placeValue(lblWC_name, QRect(0, kTop, 7200, kRowHeight), 18);
    // The title row from left to right: process 0–7200, date 7300–9700, time 9800–11700, lamp,
    // then three buttons at 2200 pitch, the last ending exactly at 19200.
    placeValue(lblDate, QRect(7300, kTop, 2400, kRowHeight), 14);
    placeValue(lblTime, QRect(9800, kTop, 1900, kRowHeight), 14);
    // A 480 square offset 160 from the top is centred in the 800-high row (160 + 480 + 160).
    screenwidgets::place(Shape4, QRect(11960, kTop + 160, 480, 480));
    screenwidgets::place(CmdCN, QRect(12700, kTop, 2100, kRowHeight));
    screenwidgets::place(CmdST, QRect(14900, kTop, 2100, kRowHeight));
    screenwidgets::place(CmdChange, QRect(17100, kTop, 2100, kRowHeight));

    // The context table: four caption and value pairs a row; the product name takes two.
    struct Cell {
        const char* caption;
        QLabel* value;
        // How many 4800-twip cells the pair spans. With 2, 품명's value box is 3100 + 4800 = 7900
        // wide, and the next pair moves on by 9600.
        int cells = 1;
    };
    // Row two is traced in the loop: 품번 at 0, 품명 at 4800 with its value box from 6400 to 14300,
    // and 차종 at 14400.
    const std::initializer_list<std::initializer_list<Cell>> table = {
        {{"작업번호", lbl_jakupjisi_num}, {"지시 일자", lblJakupdate}, {"주간 / 야간", lbl_juya}, {"작업자", lblEmployee_name}},
        {{"품번", lblPumbun}, {"품명", lblProduct_name, 2}, {"차종", lblCar_name}},
        {{"규격", lblStandard}, {"지시 수량", lblJisi_Cnt}, {"생산 수량", lblJakup_Cnt}, {"진행율", lblProgress}},
        {{"양품 수량", lblOk_Cnt}, {"불량 수량", lblBad_Cnt}, {"작업 인원", lblJakupsu}, {"경과시간", lblMin}},
        {{"시작일자", lblStDate}, {"시작시간", lblStTime}, {"종료시간", lblEdTime}},
        {{"점검기준", lblMold_chk}, {"점검타수", lblMold_cnt}},
    };
    int y = kInfoTop;
    for (const auto& row : table) {
        int x = 0;
        for (const Cell& cell : row) {
            placeCaption(this, QString::fromUtf8(cell.caption), QRect(x, y, kCaptionWidth, kRowHeight));
            // A value box stretches over the extra cells its pair spans, including their captions'
            // room.
            const int width = kValueWidth + (cell.cells - 1) * kCellPitch;
            placeValue(cell.value, QRect(x + kCaptionWidth, y, width, kRowHeight));
            x += cell.cells * kCellPitch;
        }
        // After the six rows, y = 1980 + 6 × 880 = 7260.
        y += kRowPitch;
    }

    // Run buttons.
    const int buttonsTop = y + 100;
    // 19200 / 7 truncates to 2742, so the seven buttons are 2642 wide, and the seventh ends at 6 ×
    // 2742 + 2642 = 19094.
    const int buttonPitch = kScreenWidth / 7;
    const int buttonWidth = buttonPitch - 100;
    int slot = 0;
    // Each call takes the next slot, so the order of the calls below is the left-to-right order of
    // the buttons.
    const auto nextSlot = [&] { return QRect(slot++ * buttonPitch, buttonsTop, buttonWidth, kButtonHeight); };
    screenwidgets::place(btnProcess_test, nextSlot());
    screenwidgets::place(btnBigadong, nextSlot());
    btnEmpolyee = makeButton(this, "btnEmpolyee", QStringLiteral("작업자"), nextSlot());
    screenwidgets::place(btnGongJung, nextSlot());
    screenwidgets::place(btnEnd, nextSlot());
    btnCancel = makeButton(this, "btnCancel", QStringLiteral("작업취소"), nextSlot());
    bnt_compulsion = makeButton(this, "bnt_compulsion", QStringLiteral("종     료"), nextSlot());
    // Hidden, yet it keeps the seventh slot.
    bnt_compulsion->setVisible(false);

    // Input grid "투입 LOT 선택" with its row buttons; the two working grids stay hidden.
    const int gridTop = buttonsTop + kButtonHeight + 150;
    // gridTop = 7360 + 1000 + 150 = 8510.
    placeCaption(this, QStringLiteral("투입 LOT 선택"), QRect(0, gridTop, 3000, kRowHeight));
    cmdRowCopy = makeButton(this, "cmdRowCopy", QStringLiteral("코일추가"), QRect(14700, gridTop, 2150, kRowHeight));
    CmdCancel = makeButton(this, "CmdCancel", QStringLiteral("추가 취소"), QRect(17050, gridTop, 2150, kRowHeight));
    // The sheet runs from 8510 + 880 = 9390 down to the bottom of the screen: 15360 − 9390 = 5970
    // high.
    screenwidgets::place(ss, QRect(0, gridTop + kRowPitch, kScreenWidth, kScreenHeight - gridTop - kRowPitch));
    ss2 = makeGrid(this, "ss2");
    // The form owns both grids but never shows them.
    ss2->setVisible(false);
    ss3 = makeGrid(this, "ss3");
    ss3->setVisible(false);
    clsSS2 = new clsSpread(this);
    clsSS3 = new clsSpread(this);
}

// Must run after buildLayout: several buttons connected here are created only there and are null
// before it.
void frm_S_dayReport::connectHandlers() {
    connectSharedHandlers();
    const auto onClick = [this](QPushButton* button, void (frm_S_dayReport::*handler)()) {
        // With this as the context, Qt drops the connection when the form is destroyed.
        connect(button, &QPushButton::clicked, this, handler);
    };
    onClick(btnEmpolyee, &frm_S_dayReport::btnEmpolyee_Click);
    onClick(btnGongJung, &frm_S_dayReport::btnGongJung_Click);
    onClick(btnEnd, &frm_S_dayReport::btnEnd_Click);
    onClick(btnCancel, &frm_S_dayReport::btnCancel_Click);
    onClick(bnt_compulsion, &frm_S_dayReport::bnt_compulsion_Click);
    onClick(cmdRowCopy, &frm_S_dayReport::cmdRowCopy_Click);
    onClick(CmdCancel, &frm_S_dayReport::CmdCancel_Click);
}
