#include "run/logic/bom_rules.h"

namespace bom {

namespace {
const QString kCoil = QStringLiteral("003");
const QString kCoilCut = QStringLiteral("029");
const QString kManual = QStringLiteral("028");
const QString kMaterial = QStringLiteral("자재");
}  // namespace

ComponentList componentListFor(const QString& processCode) {
    if (processCode == kCoil) return ComponentList::FirstComponent;
    if (processCode == kCoilCut) return ComponentList::ByComponentType;
    if (processCode == kManual) return ComponentList::Untouched;
    return ComponentList::DirectComponents;
}

bool isMaterial(const QString& componentType) { return componentType == kMaterial; }

CoilListing coilListing(const QString& firstComponentType, const QString& productNode) {
    if (isMaterial(firstComponentType)) return CoilListing::DirectComponents;
    // The node prefix test with an empty code would match every node of the whole bill of
    // materials, and the end of run would book other products' components as consumed.
    if (productNode.isEmpty()) return CoilListing::Nothing;
    return CoilListing::CoilNodes;
}

bool lotsPickedByHand(const QString& processCode) {
    return processCode == kCoil || processCode == kCoilCut || processCode == kManual;
}

bool allocatesLots(const QString& processCode, double good, double defects) {
    return good + defects > 0 && !lotsPickedByHand(processCode);
}

}  // namespace bom
