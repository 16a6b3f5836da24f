#pragma once
// Which components a process lists on the run screen, and for which processes the screen
// allocates the component lots itself. Plain rules over process codes and query answers; the
// screen runs the statements and binds the grids.
#include <QString>

namespace bom {

// How the component list of a run is loaded, by the work order's process code.
enum class ComponentList {
    FirstComponent,    // coil ("003"): one component, the first the database returns
    ByComponentType,   // "029": decided by the components' type (see coilListing)
    Untouched,         // "028": the grids keep the rows they hold
    DirectComponents,  // any other code, the empty one included: the product's children
};

ComponentList componentListFor(const QString& processCode);

// A component type of "자재" (material).
bool isMaterial(const QString& componentType);

// What a "029" run lists, given the type of its first component and the product's own node.
enum class CoilListing {
    DirectComponents,  // the first component is a material: the ordinary list
    CoilNodes,         // every node under the product's node with detail process "003"
    Nothing,           // the product has no node of its own
};

CoilListing coilListing(const QString& firstComponentType, const QString& productNode);

// The processes whose lots the operator picks by hand in the lot picker ("029", "028", "003").
bool lotsPickedByHand(const QString& processCode);

// Whether the input grid is rebuilt from the work-in-process lots first in, first out: only
// once something was made (good plus defects above 0) and only where lots are not picked by hand.
bool allocatesLots(const QString& processCode, double good, double defects);

}  // namespace bom
