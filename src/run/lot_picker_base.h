#pragma once
// What the two lot pickers of the run screens share: a dialog with a box the scanner types
// into, the read-only list of a component's lots, "등록" and "닫기", and the input grid it was
// handed, whose active row takes the chosen lot and its stock. A picker writes nothing to the
// database and unloads itself at its first close.
#include "run/lot_target.h"

#include <QString>
#include <QWidget>

#include <initializer_list>

class QLineEdit;
class QPushButton;
class QTableWidget;
class clsSpread;

class LotPickerBase : public QWidget {
    Q_OBJECT
public:
    QTableWidget* ss;       // the component's lots, read-only
    clsSpread* clsSS;
    QPushButton* cmdSave;   // 등록
    QPushButton* Command14; // 닫기

    virtual void cmdSave_Click() = 0;
    void Command14_Click();

protected:
    static constexpr int kEnter = 13;
    static inline const QString kListLot = QStringLiteral("LOT NO");
    static inline const QString kListStock = QStringLiteral("수량");
    static inline const QString kCheckAgain = QStringLiteral("\r\n다시확인하세요.");

    // One column of the list: a number column shows two decimals, centred.
    struct Column {
        QString id;
        int width;
        bool number;
        bool hidden;
    };

    // The window, the list and the two buttons, centred on the screen; the scan box named
    // scanBoxName at scanBoxTwips (x, y, width, height), calling scanned on Enter.
    LotPickerBase(const lotpick::Target& target, const QString& objectName, const QString& scanBoxName,
                  const QRect& scanBoxTwips);

    // Lays out the list: five columns, the given ones first, in fontSize points.
    void lsGridInit(double fontSize, std::initializer_list<Column> columns);
    // The lot and its stock into row of the input grid.
    void putLot(int row, const QString& lotNo, double stock) const;
    // Enter in the scan box.
    virtual void scanned() = 0;

    QLineEdit* scanBox_;
    const lotpick::Target target_;
};
