#pragma once
// The navigation bar of the work-order board, the three history screens and the run screen:
// six buttons in the same places on every screen, the current screen's button orange.
//
// Embedding: a screen creates one bar as a child, names itself, and takes the buttons it needs
// as its own members if it likes:
//
//     auto* bar = new NavigationBar(navigation::Screen::DefectHistory, this);
//     bar->move(x, y);
//
// The bar paints the screen's own button orange (the others near white), shows the history
// buttons only on the history screens, and runs every click itself:
//   작업지시목록  shows the board and calls its btnFind_Click (on the board: only brings it to the
//                front);
//   생산작업현황  shows the run screen as it is (on the run screen: nothing; on the board: the
//                action the board sets with setDayReportAction, the opening of the selected run);
//   불량내역, 비가동내역, 실적내역  show that history screen and call its btnFind_Click (on that
//                screen itself: nothing);
//   종료          asks through the exit dialog and ends the program on "Exit", once every
//                screen lets it (navigation::mayEndProgram: typed counts and times are not
//                dropped unasked).
//
// Every button goes through the navigator (platform/navigator.h), where the screens register
// how they are reached: the target comes to the front, then the board and the histories search
// their lists afresh.
#include "platform/navigator.h"

#include <QWidget>
#include <functional>

class QPushButton;

class NavigationBar : public QWidget {
    Q_OBJECT
public:
    NavigationBar(navigation::Screen own, QWidget* parent);

    // The button that leads to the screen.
    QPushButton* buttonOf(navigation::Screen screen) const;

    // The board's running-work button does its own work instead of showing the run screen.
    void setDayReportAction(std::function<void()> action);

    QPushButton* btnJakupJisi;
    QPushButton* btnDayReport;
    QPushButton* btnBadList;
    QPushButton* btnBigadongList;
    QPushButton* btnJakupList;
    QPushButton* btnExit;

    void btnJakupJisi_Click();
    void btnDayReport_Click();
    void btnBadList_Click();
    void btnBigadongList_Click();
    void btnJakupList_Click();
    void btnExit_Click();

private:
    // Goes to target unless it is the screen carrying this bar.
    void go(navigation::Screen target);

    navigation::Screen own_;
    std::function<void()> dayReportAction_;
};
