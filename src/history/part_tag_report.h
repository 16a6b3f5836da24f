#pragma once
// The part identification tag's report: one band per scratch row, two tags side by side,
// drawn in twips and shown in a print preview aimed at the tag printer (a printer name, or a
// PDF path), from which the operator prints it.
#include "history/part_tag.h"

#include <QList>
#include <QString>

class QPainter;

namespace parttag {

// Height of one band; its elements reach about 15600 twips to the right, so the page is
// landscape.
constexpr int kBandHeight = 5670;

// Draws one band with its top left corner at the painter's origin (painter unit: one twip).
void paintBand(QPainter& painter, const Band& band);

// Shows the bands, one page each, in the preview aimed at the target; the preview is modeless
// and kept, and shows the next print's bands in its place.
void previewBands(const QList<Band>& bands, const QString& target);

}  // namespace parttag
