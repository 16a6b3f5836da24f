#pragma once
// The statements of the component grid: the bill-of-materials lists of the run's product, the
// work-in-process lots of one component and the structure check. Every value is bound.
#include "core/db/connection.h"
#include "core/db/statement.h"

#include <QDate>
#include <QString>

namespace components {

// Which grid a list is bound to: the run screen's input grid has the coil-roll column, its
// hidden list not; the multi-machine screen's input grid has neither those rolls nor the
// detail process.
enum class Target { InputGrid, HiddenList, PlainGrid };

// The children of the product's nodes whose detail process is not "028", with product master
// and car model; firstOnly keeps one row (the coil process lists a single component).
Statement directList(const QString& product, Target target, bool firstOnly);

// Every child of every node of the product, whatever its process, for the plain grid.
Statement allChildren(const QString& product);

// The type of the first of those children; and the product's own node code.
Statement firstComponentType(const QString& product);
Statement productNode(const QString& product);

// Every node whose code begins with node and whose detail process is "003", with its own usage.
Statement coilNodes(const QString& node, Target target);

// The lots of component with stock above 0 dated up to today, lot "0" left out, in lot order,
// as the 13 columns of the hidden lot grid, as the server is asked for them; component must be
// a child of parent's nodes.
Statement componentLots(const QString& parent, const QString& component, const QDate& today,
                        Connection::Dialect server);

// The product's nodes that are nobody's parent and no material.
Statement childlessNodes(const QString& product);

}  // namespace components
