#include "dialogs/employee_picker.h"

#include "core/db/statement.h"
#include "dialogs/look.h"
#include "grid/clsSpread.h"
#include "platform/forms.h"

#include <QPushButton>
#include <QTableWidget>

namespace {
const QString kNumber = QStringLiteral("사번");
const QString kName = QStringLiteral("작업자명");
}  // namespace

EmployeePicker::EmployeePicker(const QSize& windowTwips) : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint) {
    look::shapeWindow(*this, windowTwips, std::nullopt);
}

void EmployeePicker::addList(const ListLayout& layout) {
    columnWidth_ = layout.columnWidth;
    ss = new QTableWidget(this);
    ss->setObjectName(QStringLiteral("ss"));
    ss->setGeometry(look::twips(layout.gridTwips));
    clsSS = new clsSpread(this);
    cmdSave = look::button(this, QStringLiteral("cmdSave"), QStringLiteral("확인"), layout.saveTwips,
                           look::faces::confirm());
    Command14 = look::button(this, QStringLiteral("Command14"), QStringLiteral("닫기"), layout.closeTwips,
                             look::faces::cancel());
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(Command14, &QPushButton::clicked, this, &EmployeePicker::Command14_Click);
}

void EmployeePicker::Command14_Click() { Forms::unload(this); }

void EmployeePicker::lsGridInit() {
    // A touch chooses the whole row.
    clsSS->SetInit(0, 3, 40, 2, 16, true, true, false, QStringLiteral("1"), true);
    const auto column = [this](int col, const QString& id, int width, bool hidden) {
        clsSS->SetColType(col, id, id, width, QString(), clsSpread::CellType::Edit, 60, 0, false,
                          clsSpread::HAlign::Left, clsSpread::VAlign::Center, hidden, true, false, false, 0,
                          QStringLiteral("-1000"));
    };
    column(1, QStringLiteral("idx"), 0, true);
    column(2, kNumber, columnWidth_, false);
    column(3, kName, columnWidth_, false);
}

void EmployeePicker::bindEmployees(const Statement& list, const QString& location) {
    gnSpreadRows = clsSS->SetbindRS(list, location);
}

EmployeePicker::Employee EmployeePicker::chosen() const {
    const int row = clsSS->ActiveRow();
    if (row < 1) return {};
    return {clsSS->TextWithColID(kNumber, row).toString(), clsSS->TextWithColID(kName, row).toString()};
}
