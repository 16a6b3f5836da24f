#pragma once
// What the production, defect and downtime histories share: the navigation bar, the clock,
// seven process filter buttons with the button for all processes, the label naming the filter,
// and one read-only grid of the terminal's machines' records.
//
// A screen derived from this one builds its own controls, then sets its grid up with setUpGrid
// and lists all processes with lsQuery (which fills the process buttons too).
#include "core/db/statement.h"
#include "dialogs/navigation_bar.h"
#include "grid/clsSpread.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

class HistoryScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kProcessButtons = 7;

    // The button for all processes and the screen's refresh, called after arriving through a
    // navigation bar.
    void btnFind_Click();
    // What the search for all processes shows besides the list: btnFind orange, the process
    // buttons near white, btnFind's caption on the label, and what follows every search. A
    // screen that has just loaded, and so listed all processes, needs only this on arrival.
    void markAllProcesses();
    void btnEquipment_Click(int index);
    void Timer1_Timer();

    NavigationBar* navigationBar;
    QList<QPushButton*> btnEquipment;  // Text: process name; property "Tag": process code
    QPushButton* btnFind;
    QLabel* lblWC_name;
    QLabel* lblDate;
    QLabel* lblTime;
    QTimer* Timer1;
    QTableWidget* ss;
    clsSpread spread;

    // Empty for all processes, else one condition on the process code, appended to the list.
    Statement ProcessFilter;

protected:
    struct Column {
        QString caption;
        QString id;
        int width;
        clsSpread::CellType type;
        clsSpread::HAlign align;
        bool hidden;
        bool locked = true;
    };

    // screen: which navigation button is this screen's own; findCaption: btnFind's caption;
    // location: the text naming the screen in the error log.
    HistoryScreen(navigation::Screen screen, const QString& title, const QString& findCaption, QString location);

    // Lays the grid out: no rows, 35-high rows, font 13 bold, one column per entry.
    void setUpGrid(int operationMode, const QList<Column>& columns);

    void lsProcessButtons();
    void lsQuery();
    void lsClearProcess();

    const QString& location() const { return location_; }

    // The date of the list, "yyyy-mm-dd", as the list statements compare it.
    QString listDay() const;

    // Top of the area below the filter buttons, in pixels, where the grid and extras go.
    static constexpr int kGridTop = 200;

private:
    // The date of the list and of the process buttons' work orders: today, taken anew at every
    // query, unless the screen picks one.
    virtual QDate listDate() const;
    // The list statement, without the process filter.
    virtual Statement listStatement() = 0;
    // The column the process filter compares with the button's process code.
    virtual QString filteredColumn() const = 0;
    // What follows every search (the production history's label counts).
    virtual void afterSearch() {}

    QString location_;
};
