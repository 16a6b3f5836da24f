#include "support/end_of_run_batch.h"

#include "core/clock.h"
#include "run/logic/end_of_run.h"
#include "run/logic/stock_move.h"

namespace benchrun {

Batch endOfRun() {
    constexpr int kInputs = 10;
    QList<stockmove::ConsumedInput> inputs;
    for (int i = 1; i <= kInputs; ++i)
        inputs << stockmove::ConsumedInput{QStringLiteral("P%1").arg(i * 7), QStringLiteral("L%1").arg(i), 3};
    const QDateTime now = Clock::now();
    Batch batch;
    const stockmove::Run run{QStringLiteral("ER-FG"), kRun, 25, QStringLiteral("010"), QString(),
                             QStringLiteral("2024-12-30"), QStringLiteral("완제품"), QStringLiteral("20241230/010"),
                             QString(), now};
    batch << stockmove::statements(run, stockmove::processLedger(run.processCode), inputs);
    batch << endrun::resultStatements({QStringLiteral("20240304019001"), kRun, QStringLiteral("ER-FG"), 45, 2,
                                       QStringLiteral("2024-12-30"), QStringLiteral("17:45"), QStringLiteral("585"), 2,
                                       QStringLiteral("E01"), QStringLiteral("3"), QStringLiteral("2024-03-04"),
                                       QStringLiteral("08:00"), QStringLiteral("ER-MOLD"), now, QString()});
    return batch;
}

}  // namespace benchrun
