// The moulding-condition screen's controls and their places (twips, each area counted from its
// own top left corner).
#include "offpath/frm_S_test.h"

#include "dialogs/click_label.h"
#include "dialogs/fill_color.h"
#include "dialogs/look.h"
#include "platform/vbcolor.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Colours are written as 0xBBGGRR, blue in the high byte, as vb::color reads them: kNavy 0x800000
// has only blue 0x80, kYellow 0x00FFFF full green and red.
constexpr quint32 kGrey = 0xE0E0E0;
constexpr quint32 kLightYellow = 0xC0FFFF;
constexpr quint32 kNavy = 0x800000;
constexpr quint32 kYellow = 0x00FFFF;
constexpr quint32 kGreen = 0x00C000;
constexpr quint32 kLightBlue = 0xFFC0C0;
constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kBlack = 0x000000;

// Templated on the label class so value cells, which are ClickLabels, get the same centred text,
// font, fill and ink as the plain captions.
template <class L = QLabel>
L* box(QWidget* parent, const QString& text, const QRect& rectTwips, quint32 background, quint32 ink, qreal points) {
    auto* l = new L(parent);
    l->setText(text);
    l->setGeometry(look::twips(rectTwips));
    l->setFont(look::gulim(points));
    l->setAlignment(Qt::AlignCenter);
    setFillColor(l, background);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, vb::color(ink));
    l->setPalette(pal);
    return l;
}

// A filled panel; controls placed in it are positioned from its own top left corner.
QWidget* area(QWidget* parent, const QRect& rectTwips, quint32 background) {
    auto* w = new QWidget(parent);
    w->setGeometry(look::twips(rectTwips));
    setFillColor(w, background);
    return w;
}

// A value cell: bold black on white, named as its array and index ("lbl_cylinder_0").
ClickLabel* valueCell(QWidget* parent, const QString& array, int index, const QRect& rectTwips, qreal points) {
    auto* l = box<ClickLabel>(parent, QString(), rectTwips, kWhite, kBlack, points);
    l->setObjectName(QStringLiteral("%1_%2").arg(array).arg(index));
    return l;
}

}  // namespace

// Runs once, from the constructor, before the value arrays are connected: each list is appended in
// index order, so a cell's list position is the number its object name carries.
void frm_S_test::buildLayout() {
    setWindowTitle(QStringLiteral("성형검사 등록"));
    setFixedSize(vb::px(18465), vb::px(15000));
    setFillColor(this, kGrey);

    // ---- Top band: product, date and key ----
    QWidget* top = area(this, QRect(0, 0, 18341, 2293), kLightYellow);
    box(top, QStringLiteral("품번"), QRect(120, 240, 1575, 615), kNavy, kYellow, 18);
    box(top, QStringLiteral("품명"), QRect(120, 1320, 1575, 615), kNavy, kYellow, 18);
    lblPumbun = box(top, QString(), QRect(1800, 240, 8295, 615), kWhite, kBlack, 20.25);
    lblProduct_name = box(top, QString(), QRect(1800, 1320, 8295, 615), kWhite, kBlack, 20.25);
    // The date, key and product code stack in the top band's right column at x 15360, all 2895
    // twips wide.
    lblDate = box(top, QString(), QRect(15360, 0, 2895, 855), kWhite, kBlack, 14.25);
    lblOp_seq_sub = box(top, QString(), QRect(15360, 960, 2895, 555), kLightYellow, kBlack, 12);
    lblProduct_code = box(top, QString(), QRect(15360, 1560, 2895, 555), kLightYellow, kBlack, 12);
    for (QLabel* l : {lblPumbun, lblProduct_name}) l->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);

    // ---- Lower area ----
    QWidget* lower = area(this, QRect(0, 2310, 18341, 12568), kLightYellow);

    // The moulding-condition table: four rows of five cells under their headings.
    box(lower, QStringLiteral("성\n형\n조\n건"), QRect(120, 1200, 1335, 9735), kGreen, kYellow, 20.25);
    // top is the y of the row's value cells; its title and headings start 600 twips above.
    struct ConditionRow {
        QString array;
        QList<ClickLabel*>* cells;
        QString title;
        QStringList headings;
        int top;
    };
    const QList<ConditionRow> rows{
        {QStringLiteral("lbl_cylinder"), &lbl_cylinder, QStringLiteral(" 실린더 온도 (℃)"),
         {QStringLiteral("HN"), QStringLiteral("H1"), QStringLiteral("H2"), QStringLiteral("H3"), QStringLiteral("쿠션량")}, 1800},
        {QStringLiteral("lbl_sacul"), &lbl_sacul, QStringLiteral(" 사 출  압 력 (kgf/cm², %)"),
         {QStringLiteral("1차"), QStringLiteral("2차"), QStringLiteral("3차"), QStringLiteral("보압1차"), QStringLiteral("보압2차")},
         4560},
        {QStringLiteral("lbl_speed"), &lbl_speed, QStringLiteral(" 속       도 (mm/s, %)"),
         {QStringLiteral("1차"), QStringLiteral("2차"), QStringLiteral("3차"), QStringLiteral("4차"), QStringLiteral("-")}, 7320},
        {QStringLiteral("lbl_mm"), &lbl_mm, QStringLiteral(" 계 량  거 리 (mm)"),
         {QStringLiteral("1차"), QStringLiteral("2차"), QStringLiteral("3차"), QStringLiteral("4차"), QStringLiteral("석백")}, 10080},
    };
    // Column left edges 1560 twips apart; each column is 1310 wide, leaving 250 twips between
    // neighbours.
    const int conditionLefts[] = {4440, 6000, 7560, 9120, 10680};
    for (const ConditionRow& row : rows) {
        // The title is 1455 twips high, the 600 above the values plus the 855 of a value cell, so
        // it flanks both the heading and the value line.
        QLabel* title = box(lower, row.title, QRect(1560, row.top - 600, 2790, 1455), kNavy, kYellow, 14);
        title->setWordWrap(true);
        for (int i = 0; i < 5; ++i) {
            box(lower, row.headings.at(i), QRect(conditionLefts[i], row.top - 600, 1310, 555), kLightBlue, kBlack, 14);
            // The cell index is the heading's index, so lbl_sacul index 3 is 보압1차.
            row.cells->append(valueCell(lower, row.array, i, QRect(conditionLefts[i], row.top, 1310, 855), 20.25));
        }
    }

    // The shift times: 사출, 냉각, 행정 over the day and the night row.
    box(lower, QStringLiteral("시 간"), QRect(12240, 960, 1500, 555), kNavy, kYellow, 14);
    // Each entry: array name, label list, heading, left edge; the three columns stand 1560 twips
    // apart.
    const QList<std::tuple<QString, QList<ClickLabel*>*, QString, int>> times{
        {QStringLiteral("lbltime_s"), &lbltime_s, QStringLiteral("사 출"), 13800},
        {QStringLiteral("lbltime_n"), &lbltime_n, QStringLiteral("냉 각"), 15360},
        {QStringLiteral("lbltime_h"), &lbltime_h, QStringLiteral("행 정"), 16920}};
    // Index 0 is the day (주) row and index 1 the night (야) row, so lbltime_s index 1 holds the
    // night injection time.
    const int timeTops[] = {1560, 2280};
    box(lower, QStringLiteral("주"), QRect(12240, timeTops[0], 1500, 495), kGreen, kYellow, 18);
    box(lower, QStringLiteral("야"), QRect(12240, timeTops[1], 1500, 495), kGreen, kYellow, 18);
    for (const auto& [array, cells, heading, left] : times) {
        box(lower, heading, QRect(left, 960, 1305, 555), kNavy, kYellow, 14);
        for (int i = 0; i < 2; ++i) cells->append(valueCell(lower, array, i, QRect(left, timeTops[i], 1305, 495), 18));
    }

    // The production rows: C/V count, shots and operating time of rows 1 to 3 of each shift,
    // every column beside the others.
    const QList<std::tuple<QString, QString, QList<ClickLabel*>*, QList<ClickLabel*>*, int, int>> counts{
        {QStringLiteral("cv"), QStringLiteral("생산 C/V 수"), &lbl_cv_ju, &lbl_cv_ya, 12660, 1440},
        {QStringLiteral("shot"), QStringLiteral("생산 SHOT수"), &lbl_shot_ju, &lbl_shot_ya, 14160, 1980},
        {QStringLiteral("gadong"), QStringLiteral(" 가 동 시 간"), &lbl_gadong_ju, &lbl_gadong_ya, 16200, 2025}};
    // Row tops of each shift: 4440, 5640, 6720 by day and the same spacing 3480 lower by night;
    // every row is 960 high.
    const int dayTops[] = {4440, 5640, 6720};
    const int nightTops[] = {7920, 9120, 10200};
    constexpr int kCountHeight = 960;
    // The shift label spans its three rows: 6720 + 960 − 4440 = 3240 twips from the first row's
    // top to the third row's bottom.
    box(lower, QStringLiteral("주"), QRect(12120, dayTops[0], 480, dayTops[2] + kCountHeight - dayTops[0]), kGreen, kYellow, 18);
    box(lower, QStringLiteral("야"), QRect(12120, nightTops[0], 480, nightTops[2] + kCountHeight - nightTops[0]), kGreen,
        kYellow, 18);
    // name builds the object names, lbl_cv_ju_0 and so on, with the same prefixes as the arrays_
    // keys; the columns leave 60 twips between them, 12660 + 1440 = 14100 before 14160.
    for (const auto& [name, heading, day, night, left, width] : counts) {
        // Headings end at 3720 + 600 = 4320, 120 twips above the first day row.
        box(lower, heading, QRect(left, 3720, width, 600), kNavy, kYellow, 12);
        for (int i = 0; i < 3; ++i) {
            day->append(valueCell(lower, QStringLiteral("lbl_%1_ju").arg(name), i, QRect(left, dayTops[i], width, kCountHeight), 20.25));
            night->append(
                valueCell(lower, QStringLiteral("lbl_%1_ya").arg(name), i, QRect(left, nightTops[i], width, kCountHeight), 20.25));
        }
    }

    // Both buttons sit at the foot of the lower area, below the last condition row, which ends at
    // 10080 + 855 = 10935.
    btnCancel = look::button(lower, QStringLiteral("btnCancel"), QStringLiteral("취      소"), QRect(10080, 11280, 4005, 1155),
                             look::faces::cancel());
    btnSave = look::button(lower, QStringLiteral("btnSave"), QStringLiteral("등     록"), QRect(14300, 11280, 4005, 1155),
                           look::faces::enter());
}
