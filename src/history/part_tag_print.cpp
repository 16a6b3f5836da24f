#include "history/part_tag_print.h"

#include "core/db/database.h"
#include "core/localip.h"
#include "core/settings.h"
#include "history/part_tag_report.h"
#include "platform/messagebox.h"
#include "platform/pointer.h"

#include <optional>

namespace parttag {

namespace {
const QString kErrorTitle = QStringLiteral("오류");

void critical(const QString& text) { msgbox::show(text, msgbox::Buttons::Ok, msgbox::Icon::Critical, kErrorTitle); }

// The run's lot: its lot number, the empty text when the run is gone; nothing when the run has
// no lot number at all.
std::optional<QString> lotOf(const QString& runNumber, const QString& location) {
    QString lot;
    if (gfOPEN_RS(runLot(runNumber), false, location)) {
        const QVariant value = gRs.field(0);
        if (value.isNull()) {
            gRs.close();
            return std::nullopt;
        }
        lot = value.toString();
    }
    gRs.close();
    return lot;
}

QList<Band> readBands(qint32 key, const QString& location) {
    QList<Band> bands;
    if (gfOPEN_RS(reportQuery(key), false, location)) {
        for (; !gRs.eof(); gRs.moveNext()) bands << bandOf(gRs);
    }
    gRs.close();
    return bands;
}
}  // namespace

void print(const Source& source, const QString& location) {
    if (gfGET_VALUE(runQuantity(source.runNumber), location).toString().isEmpty()) {
        critical(QStringLiteral("생산이 완료된 품번이 아닙니다. 확인후 다시 출력하세요."));
        return;
    }
    const std::optional<QString> lot = lotOf(source.runNumber, location);
    if (!lot) {
        critical(QStringLiteral("LOT NO가 없습니다."));
        return;
    }

    // A text too long for its column (the car model with its suffix) is told before writing.
    if (!entered::textsFit(scratchTexts(source, *lot))) return;

    const qint32 key = terminalKey(gfGET_LOCAL_IP());
    if (!gfEXECUTE_BATCH(scratchRows(source, *lot, key), location)) {
        // The write was rolled back, so the scratch row still holds the previous tag: printing
        // it would label this run's parts with another run's data.
        critical(QStringLiteral("저장실패"));
        pointer::normal();
        return;
    }

    const QList<Band> bands = readBands(key, location);
    pointer::normal();
    // Printing is the operator's step in the preview.
    previewBands(bands, gPlatform.tagPrinter);
}

}  // namespace parttag
