#include "dialogs/navigation_bar.h"

#include "dialogs/frm_MSG_002.h"
#include "dialogs/look.h"
#include "platform/backcolor.h"
#include "platform/program.h"
#include "platform/vbcolor.h"

#include <QPushButton>

namespace {
using navigation::Screen;

constexpr int kButtonWidth = 2250;  // twips
constexpr int kButtonHeight = 900;
constexpr int kPitch = 2400;

bool isHistory(Screen screen) {
    return screen == Screen::ProductionHistory || screen == Screen::DefectHistory || screen == Screen::DowntimeHistory;
}
}  // namespace

NavigationBar::NavigationBar(Screen own, QWidget* parent) : QWidget(parent), own_(own) {
    int slot = 0;
    auto make = [this, &slot](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setGeometry(look::twips(QRect(slot++ * kPitch, 0, kButtonWidth, kButtonHeight)));
        b->setFont(look::gulim(14));
        b->setFocusPolicy(Qt::NoFocus);
        setBackColor(b, vb::kUnselected);
        return b;
    };
    btnJakupJisi = make(QStringLiteral("btnJakupJisi"), QStringLiteral("작업지시목록"));
    btnDayReport = make(QStringLiteral("btnDayReport"), QStringLiteral("생산작업현황"));
    btnBadList = make(QStringLiteral("btnBadList"), QStringLiteral("불량내역"));
    btnBigadongList = make(QStringLiteral("btnBigadongList"), QStringLiteral("비가동내역"));
    btnJakupList = make(QStringLiteral("btnJakupList"), QStringLiteral("실적내역"));
    btnExit = make(QStringLiteral("btnExit"), QStringLiteral("종료"));
    setBackColor(buttonOf(own_), vb::kSelected);

    // Only the history screens lead to one another; elsewhere their buttons keep their places
    // but stay hidden.
    const bool history = isHistory(own_);
    btnBadList->setVisible(history);
    btnBigadongList->setVisible(history);
    btnJakupList->setVisible(history);

    setFixedSize(look::twips(QRect(0, 0, slot * kPitch, kButtonHeight)).size());

    connect(btnJakupJisi, &QPushButton::clicked, this, &NavigationBar::btnJakupJisi_Click);
    connect(btnDayReport, &QPushButton::clicked, this, &NavigationBar::btnDayReport_Click);
    connect(btnBadList, &QPushButton::clicked, this, &NavigationBar::btnBadList_Click);
    connect(btnBigadongList, &QPushButton::clicked, this, &NavigationBar::btnBigadongList_Click);
    connect(btnJakupList, &QPushButton::clicked, this, &NavigationBar::btnJakupList_Click);
    connect(btnExit, &QPushButton::clicked, this, &NavigationBar::btnExit_Click);
}

QPushButton* NavigationBar::buttonOf(Screen screen) const {
    switch (screen) {
    case Screen::Board: return btnJakupJisi;
    case Screen::Run: return btnDayReport;
    case Screen::DefectHistory: return btnBadList;
    case Screen::DowntimeHistory: return btnBigadongList;
    case Screen::ProductionHistory: return btnJakupList;
    }
    return btnJakupJisi;
}

void NavigationBar::setDayReportAction(std::function<void()> action) { dayReportAction_ = std::move(action); }

void NavigationBar::go(Screen target) {
    if (target == own_) return;
    navigation::open(target);
}

void NavigationBar::btnJakupJisi_Click() {
    // On the board its own button brings the board to the front and searches nothing.
    if (own_ == Screen::Board) {
        navigation::show(Screen::Board);
        return;
    }
    go(Screen::Board);
}

void NavigationBar::btnDayReport_Click() {
    if (dayReportAction_) {
        dayReportAction_();
        return;
    }
    go(Screen::Run);
}

void NavigationBar::btnBadList_Click() { go(Screen::DefectHistory); }
void NavigationBar::btnBigadongList_Click() { go(Screen::DowntimeHistory); }
void NavigationBar::btnJakupList_Click() { go(Screen::ProductionHistory); }

void NavigationBar::btnExit_Click() {
    if (frm_MSG_002::ask() == QStringLiteral("Exit") && navigation::mayEndProgram()) program::end();
}
