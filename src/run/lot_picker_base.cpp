#include "run/lot_picker_base.h"

#include "core/common.h"
#include "dialogs/fill_color.h"
#include "dialogs/look.h"
#include "grid/clsSpread.h"
#include "platform/forms.h"
#include "run/component_grid.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

LotPickerBase::LotPickerBase(const lotpick::Target& target, const QString& objectName, const QString& scanBoxName,
                             const QRect& scanBoxTwips)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint), target_(target) {
    setObjectName(objectName);
    setWindowTitle(QStringLiteral("LOT 선택"));
    setFixedSize(look::twips(QRect(0, 0, 11550, 10215)).size());
    setFillColor(this, look::kBlue);

    scanBox_ = new QLineEdit(this);
    scanBox_->setObjectName(scanBoxName);
    scanBox_->setGeometry(look::twips(scanBoxTwips));
    scanBox_->setFont(look::gulim(26.25, false));
    // The scanner types plain letters and digits; no input-method composition in between.
    gfIME_ALPHA(*scanBox_);

    ss = new QTableWidget(this);
    ss->setObjectName(QStringLiteral("ss"));
    ss->setGeometry(look::twips(QRect(120, 1140, 11310, 7260)));
    cmdSave = look::button(this, QStringLiteral("cmdSave"), QStringLiteral("등록"), QRect(6840, 8580, 2220, 1500),
                           look::faces::enter());
    Command14 = look::button(this, QStringLiteral("Command14"), QStringLiteral("닫기"), QRect(9210, 8580, 2220, 1500),
                             look::faces::cancel());

    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(Command14, &QPushButton::clicked, this, &LotPickerBase::Command14_Click);
    connect(scanBox_, &QLineEdit::returnPressed, this, [this] { scanned(); });
    // The box is first in line for the focus: a scan goes straight into it.
    setFocusProxy(scanBox_);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    clsSS = new clsSpread(this);
    clsSS->Spr(ss);
}

void LotPickerBase::Command14_Click() { Forms::unload(this); }

void LotPickerBase::lsGridInit(double fontSize, std::initializer_list<Column> columns) {
    clsSS->SetInit(0, 5, 40, 0, fontSize, true, true, false, QStringLiteral("1"), true);
    int col = 0;
    for (const Column& c : columns) {
        clsSS->SetColType(++col, c.id, c.id, c.width, QString(),
                          c.number ? clsSpread::CellType::Number : clsSpread::CellType::Edit, 60, c.number ? 2 : 0,
                          c.number, c.number ? clsSpread::HAlign::Center : clsSpread::HAlign::Left,
                          clsSpread::VAlign::Center, c.hidden, true, false, false, 0, QStringLiteral("-1000"));
    }
}

void LotPickerBase::putLot(int row, const QString& lotNo, double stock) const {
    target_.grid->SetTextWithColID(componentgrid::kLotNo, row, lotNo);
    target_.grid->SetValueWithColID(componentgrid::kLotStock, row, stock);
}
