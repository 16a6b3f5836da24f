#pragma once
// What the two employee pickers have in common: a window over the middle of the screen, the
// grid `ss` of employees with its wrapper `clsSS` (idx hidden, 사번 and 작업자명; a touch chooses
// the whole row), the buttons 확인 `cmdSave` and 닫기 `Command14`, and the employee of the grid's
// active row. What 확인 does with the choice belongs to each picker; 닫기 unloads it. A picker
// makes what it shows above the list (the worker picker's filters) before it adds the list, so
// that the keyboard reaches them first.
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

struct Statement;
class QPushButton;
class QTableWidget;
class clsSpread;

class EmployeePicker : public QWidget {
    Q_OBJECT
public:
    struct Employee {
        QString number;
        QString name;
    };

    QTableWidget* ss = nullptr;
    clsSpread* clsSS = nullptr;
    QPushButton* cmdSave = nullptr;    // 확인
    QPushButton* Command14 = nullptr;  // 닫기

    virtual void cmdSave_Click() = 0;
    // The picker closes; nothing is chosen.
    void Command14_Click();

protected:
    explicit EmployeePicker(const QSize& windowTwips);

    struct ListLayout {
        QRect gridTwips;
        int columnWidth;  // of 사번 and of 작업자명
        QRect saveTwips;
        QRect closeTwips;
    };
    // The grid with its wrapper, 확인 and 닫기.
    void addList(const ListLayout& layout);

    // The grid's standard set-up for the three columns, all text, all locked (once the wrapper
    // is attached to the grid).
    void lsGridInit();
    // The list bound to the grid by column position; the row count goes to gnSpreadRows.
    void bindEmployees(const Statement& list, const QString& location);

    // The employee of the grid's active row; both texts empty without one.
    Employee chosen() const;

private:
    int columnWidth_ = 0;
};
