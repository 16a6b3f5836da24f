#include "run/component_grid.h"

#include "core/db/database.h"
#include "grid/clsSpread.h"
#include "run/logic/bom_rules.h"
#include "run/logic/fifo_allocation.h"

#include <QSet>
#include <vector>

namespace componentgrid {

namespace {

using Type = clsSpread::CellType;
using HAlign = clsSpread::HAlign;

struct ColumnDef {
    QString caption;
    const QString& id;
    int width;
    Type type;
    HAlign align;
    bool hidden;
    bool locked;
    bool marked;  // light green: the cell the operator clicks to choose a lot
};

const std::vector<ColumnDef>& columnDefs() {
    static const std::vector<ColumnDef> defs{
        {kProductCode, kProductCode, 6, Type::Edit, HAlign::Left, true, true, false},
        {kCarName, kCarName, 12, Type::Edit, HAlign::Left, false, true, false},
        {kType, kType, 8, Type::Edit, HAlign::Left, false, true, false},
        {kPumbun, kPumbun, 32, Type::Edit, HAlign::Left, false, true, false},
        {kRevision, kRevision, 8, Type::Edit, HAlign::Left, true, true, false},
        {QStringLiteral("품명"), kProductName, 35, Type::Edit, HAlign::Left, false, true, false},
        {kUsage, kUsage, 7, Type::Edit, HAlign::Left, false, true, false},
        {kLotNo, kLotNo, 25, Type::Edit, HAlign::Left, false, true, true},
        {QStringLiteral("LOT\n재고"), kLotStock, 12, Type::Number, HAlign::Right, false, true, false},
        {QStringLiteral("Coil Roll"), kCoilRolls, 12, Type::Number, HAlign::Right, false, false, false},
        {kInput, kInput, 12, Type::Number, HAlign::Right, false, false, false},
        {kUnit, kUnit, 6, Type::Edit, HAlign::Center, false, true, false},
        {kComputed, kComputed, 12, Type::Number, HAlign::Right, true, false, false},
        {kProcessCode, kProcessCode, 12, Type::Edit, HAlign::Right, true, false, false},
    };
    return defs;
}

// The fields a lot row takes over from its component in the list.
const QString* const kComponentFields[] = {&kProductCode, &kCarName, &kType, &kPumbun, &kRevision, &kProductName};

// The lots in the lot grid. A component linked twice under the product lists each of its lots
// twice; a lot's stock may be taken only once.
std::vector<fifo::Lot> boundLots(const clsSpread& lots) {
    std::vector<fifo::Lot> out;
    QSet<QString> seen;
    for (int row = 1; row <= lots.MaxRows(); ++row) {
        const QString lotNo = lots.TextWithColID(kLotNo, row).toString();
        if (seen.contains(lotNo)) continue;
        seen.insert(lotNo);
        out.push_back({lotNo, lots.ValueWithColID(kLotStock, row).toDouble()});
    }
    return out;
}

void appendTake(clsSpread& input, const clsSpread& list, int component, const fifo::Take& take) {
    const int row = input.OneAddRow(0);
    input.SetText(0, row, clsSpread::kMarkNewEdited);
    for (const QString* id : kComponentFields) input.SetTextWithColID(*id, row, list.TextWithColID(*id, component));
    input.SetTextWithColID(kLotNo, row, take.lotNo);
    input.SetValueWithColID(kLotStock, row, take.stock);
    input.SetTextWithColID(kUnit, row, list.TextWithColID(kUnit, component));
    input.SetValueWithColID(kComputed, row, list.ValueWithColID(kComputed, component));
    input.SetTextWithColID(kProcessCode, row, list.TextWithColID(kProcessCode, component));
    input.SetValueWithColID(kInput, row, take.quantity);
}

}  // namespace

void layout(clsSpread& grid, components::Target target) {
    using components::Target;
    std::vector<const ColumnDef*> columns;
    for (const ColumnDef& column : columnDefs()) {
        if (column.id == kCoilRolls && target != Target::InputGrid) continue;
        if (column.id == kProcessCode && target == Target::PlainGrid) continue;
        columns.push_back(&column);
    }
    // The plain grid shows its numbers with thousands separators.
    const bool separator = target == Target::PlainGrid;
    grid.SetInit(0, int(columns.size()), 35, 0, 12, true, true, false, QStringLiteral("1"), true);
    int col = 0;
    for (const ColumnDef* column : columns) {
        grid.SetColType(++col, column->caption, column->id, column->width, QString(), column->type, 60, 0,
                        separator && column->type == Type::Number, column->align, clsSpread::VAlign::Center,
                        column->hidden, column->locked, column->marked, false, 0, QStringLiteral("-1000"));
    }
}

void loadComponents(clsSpread& input, clsSpread& list, const QString& processCode, const QString& product,
                    const QString& location) {
    using components::Target;
    Statement forInput;
    Statement forList;
    switch (bom::componentListFor(processCode)) {
    case bom::ComponentList::Untouched:
        return;
    case bom::ComponentList::FirstComponent:
        forInput = components::directList(product, Target::InputGrid, true);
        forList = components::directList(product, Target::HiddenList, true);
        break;
    case bom::ComponentList::DirectComponents:
        forInput = components::directList(product, Target::InputGrid, false);
        forList = components::directList(product, Target::HiddenList, false);
        break;
    case bom::ComponentList::ByComponentType: {
        const QString type = gfGET_VALUE(components::firstComponentType(product), location).toString();
        QString node;
        if (!bom::isMaterial(type)) node = gfGET_VALUE(components::productNode(product), location).toString();
        switch (bom::coilListing(type, node)) {
        case bom::CoilListing::DirectComponents:
            forInput = components::directList(product, Target::InputGrid, false);
            forList = components::directList(product, Target::HiddenList, false);
            break;
        case bom::CoilListing::CoilNodes:
            forInput = components::coilNodes(node, Target::InputGrid);
            forList = components::coilNodes(node, Target::HiddenList);
            break;
        case bom::CoilListing::Nothing:
            input.SetMaxRows(0);
            list.SetMaxRows(0);
            gnSpreadRows = 0;
            return;
        }
        break;
    }
    }
    gnSpreadRows = input.SetbindRS(forInput, location);
    gnSpreadRows = list.SetbindRS(forList, location);
}

void setInputQuantity(clsSpread& grid, int row, double quantity) {
    grid.SetValueWithColID(kInput, row, quantity);
    grid.SetValueWithColID(kComputed, row, quantity);
}

void setInputQuantity(clsSpread& input, clsSpread& list, int row, double quantity) {
    setInputQuantity(input, row, quantity);
    // The rows rebuilt from the list show the component's computed quantity, not the 0 it
    // was loaded with.
    setInputQuantity(list, row, quantity);
}

void splitRow(clsSpread& input, int row, double kept, double excess) {
    input.CopyRow(row, input.GetColFromID(kLotNo));
    const int copy = row + 1;
    input.SetValueWithColID(kInput, copy, excess);
    input.SetValueWithColID(kInput, row, kept);
    input.SetTextWithColID(kLotNo, copy, fifo::kNoLot);
    input.SetValueWithColID(kLotStock, copy, 0);
}

void allocateLots(clsSpread& input, const clsSpread& list, clsSpread& lots, const QString& parentProduct,
                  const QDate& today, const QString& location) {
    input.SetMaxRows(0);
    const int components = list.MaxRows();
    for (int i = 1; i <= components; ++i) {
        const QString component = list.TextWithColID(kProductCode, i).toString();
        gnSpreadRows = lots.SetbindRS(components::componentLots(parentProduct, component, today, gCon->dialect()), location);
        // A failed statement leaves the previous component's lots in the lot grid: none of
        // them may be booked against this component.
        if (gnSpreadRows <= 0) lots.SetMaxRows(0);
        const double need = list.ValueWithColID(kInput, i).toDouble();
        for (const fifo::Take& take : fifo::allocate(need, boundLots(lots))) appendTake(input, list, i, take);
    }
}

}  // namespace componentgrid
