// On the embedded database the lot lists read the lots that may hold stock from the balance it
// keeps beside each ledger, and sum only their rows; SQL Server is sent the plant's statements,
// which sum every lot of the product. On random ledgers, written as the terminal's end of run,
// its single movements, other programs and corrections write them, both statements give the
// same lots in the same order with the same quantities, and the balance is the ledger's.
#include "core/db/database.h"
#include "core/db/ledger.h"
#include "run/logic/component_statements.h"
#include "run/logic/lot_fixture.h"
#include "run/logic/lot_source.h"
#include "run/logic/older_lots.h"
#include "run/logic/run_lot_number.h"
#include "run/logic/stock_move.h"
#include "support/testenv.h"

#include <QRandomGenerator>
#include <QTest>
#include <functional>

namespace {

const QString kLocation = QStringLiteral("tst_lots_in_stock");
const QDate kToday = lotsteps::kNow.date();

// Who writes the ledgers.
enum Writer {
    EndOfRun = 1,    // an ended run's batch: output, consumptions, a finished product's receipt
    Movement = 2,    // one movement of any amount, negative included, dated around today
    Outside = 4,     // another program: four-decimal and empty quantities, rows without lot or date
    Correction = 8,  // rows changed or deleted
};

// The products, lots and days the writes draw from; codes also as other spellings of the same.
const QStringList kProducts{"CP-SF", "CP-SF", "cp-sf ", "CP-FG", "CP-BK"};
const QStringList kLots{"L1", "L2", "l2 ", "L3", "0", "20240304/010"};

QString dayText(const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")); }

class Writes {
public:
    explicit Writes(quint32 seed) : random_(seed) {}

    void write(int writers) {
        const Writer writer = pick(writers);
        if (writer == EndOfRun) return endOfRun();
        if (writer == Movement) return movement();
        if (writer == Outside) return outside();
        correction();
    }

private:
    template <class T>
    const T& any(const QList<T>& list) {
        return list.at(random_.bounded(int(list.size())));
    }
    int between(int low, int high) { return random_.bounded(low, high + 1); }
    QDate aroundToday() { return kToday.addDays(between(-3, 2)); }
    Writer pick(int writers) {
        for (;;) {
            const Writer w = Writer(1 << random_.bounded(4));
            if (writers & w) return w;
        }
    }

    void run(const Batch& batch) { QVERIFY(gfEXECUTE_BATCH(batch, kLocation)); }
    void run(const QString& sql, const QVariantList& params) {
        int rows = 0;
        DbError error;
        QVERIFY2(gCon->execute({sql, params}, &rows, &error), qPrintable(error.description));
    }

    void endOfRun() {
        const bool finished = random_.bounded(2) == 0;
        const QString process = any(QStringList{"010", "029"});
        const QDate day = aroundToday();
        stockmove::Run run{finished ? "CP-FG" : "CP-SF",
                           QStringLiteral("%1%2001").arg(day.toString("yyyyMMdd")).arg(between(1, 999), 3, 10, QChar('0')),
                           between(-2, 30),
                           process,
                           QString(),
                           dayText(day),
                           finished ? "완제품" : "반제품",
                           runlot::number(day, process),
                           QString(),
                           lotsteps::kNow};
        QList<stockmove::ConsumedInput> inputs;
        for (int i = between(0, 3); i > 0; --i)
            inputs << stockmove::ConsumedInput{any(kProducts), any(kLots), between(0, 25)};
        Batch batch;
        batch << stockmove::statements(run, stockmove::processLedger(process), inputs);
        this->run(batch);
    }

    void movement() {
        Batch batch;
        batch << ledger::movementStatements({any(ledger::kTables),
                                             random_.bounded(2) ? ledger::Direction::Inflow : ledger::Direction::Outflow,
                                             "20240304001001", any(kProducts), "재공품소모", any(kLots),
                                             dayText(aroundToday()), between(-5, 40), QString()});
        run(batch);
    }

    QVariant quantity() {
        if (random_.bounded(4) == 0) return {};
        return between(-20000, 400000) / 10000.0;
    }

    void outside() {
        const QVariant lot = random_.bounded(8) == 0 ? QVariant() : QVariant(any(kLots));
        const QVariant date = random_.bounded(10) == 0 ? QVariant() : QVariant(dayText(aroundToday()));
        run(QStringLiteral("INSERT INTO %1 (PRODUCT_CODE, lot_no, IPGO_SU, CULGO_SU, REG_DATE) VALUES (?, ?, ?, ?, ?)")
                .arg(any(ledger::kTables)),
            {any(kProducts), lot, quantity(), quantity(), date});
    }

    // One of the ledger's rows, from the first ones.
    void correction() {
        const QString table = any(ledger::kTables);
        const QVariant idx =
            testenv::scalar(QStringLiteral("SELECT MIN(idx) FROM %1 WHERE idx >= ?").arg(table), {between(1, 60)});
        if (idx.isNull()) return;
        switch (random_.bounded(4)) {
        case 0:
            return run(QStringLiteral("DELETE FROM %1 WHERE idx = ?").arg(table), {idx});
        case 1:
            return run(QStringLiteral("UPDATE %1 SET IPGO_SU = ?, CULGO_SU = ? WHERE idx = ?").arg(table),
                       {quantity(), quantity(), idx});
        case 2:
            return run(QStringLiteral("UPDATE %1 SET lot_no = ?, PRODUCT_CODE = ? WHERE idx = ?").arg(table),
                       {any(kLots), any(kProducts), idx});
        default:
            return run(QStringLiteral("UPDATE %1 SET REG_DATE = ? WHERE idx = ?").arg(table), {dayText(aroundToday()), idx});
        }
    }

    QRandomGenerator random_;
};

// A lot list as the server is asked for it.
struct Ask {
    QString name;
    std::function<Statement(Connection::Dialect)> statement;
};

QList<Ask> asks() {
    QList<Ask> out;
    for (const QDate& day : {kToday.addDays(-1), kToday, kToday.addDays(3)}) {
        const QString at = QLatin1Char(' ') + dayText(day);
        for (const lotsource::Ledger ledger :
             {lotsource::Ledger::WorkInProcess, lotsource::Ledger::Materials, lotsource::Ledger::FinishedGoods}) {
            for (const QString product : {"CP-SF", "CP-FG"})
                out << Ask{"picker list " + lotsource::tableOf(ledger) + ' ' + product + at,
                           [=](Connection::Dialect s) { return lotsource::lotList(ledger, product, day, s); }};
        }
        out << Ask{"first-in-first-out lots" + at,
                   [=](Connection::Dialect s) { return components::componentLots("CP-FG", "CP-SF", day, s); }};
        out << Ask{"older picker list" + at, [=](Connection::Dialect s) { return olderlots::lotList("CP-SF", day, s); }};
        for (const qint64 firstRow : {qint64(20), qint64(1) << 40})
            out << Ask{"older lot" + at + QStringLiteral(" before row %1").arg(firstRow),
                       [=](Connection::Dialect s) {
                           return olderlots::olderLotWithStock("CP-SF", dayText(day), dayText(day), firstRow, s);
                       }};
    }
    return out;
}

// The rows as texts, or the statement's error.
QStringList answer(const Statement& statement) {
    RecordSet result;
    DbError error;
    if (!gCon->query(statement, &result, &error)) return {QStringLiteral("error: ") + error.description};
    QStringList rows;
    for (const QVariantList& row : result.rows()) {
        QStringList fields;
        for (const QVariant& field : row) fields << field.toString();
        rows << fields.join(QLatin1Char('|'));
    }
    return rows;
}

// The number of lots whose balance is not the exact sum of their dated rows, or whose latest
// date is earlier than their latest row's; nothing when it cannot be counted.
QVariant balancesAmiss(const QString& ledger) {
    return testenv::scalar(QStringLiteral("SELECT COUNT(*) FROM %1_LOT_STOCK b FULL JOIN (\n"
                                          "    SELECT PRODUCT_CODE, lot_no, SUM(ISNULL(IPGO_SU, 0)) - SUM(ISNULL(CULGO_SU, 0)) AS stock,\n"
                                          "           MAX(REG_DATE) AS latest\n"
                                          "    FROM %1 WHERE lot_no IS NOT NULL AND REG_DATE IS NOT NULL\n"
                                          "    GROUP BY PRODUCT_CODE, lot_no) s\n"
                                          "ON s.PRODUCT_CODE = b.product AND s.lot_no = b.lot\n"
                                          "WHERE ISNULL(b.stock, 0) <> ISNULL(s.stock, 0) * 10000 OR b.latest_date < s.latest")
                               .arg(ledger));
}

}  // namespace

class TestLotsInStock : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture.begin(); }
    void cleanup() { fixture.end(); }

    void sameAnswers_data();
    void sameAnswers();

private:
    lotsteps::Fixture fixture;
};

void TestLotsInStock::sameAnswers_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("writers");
    QTest::newRow("ends of runs") << quint32(1) << int(EndOfRun);
    QTest::newRow("single movements") << quint32(2) << int(Movement);
    QTest::newRow("other programs") << quint32(3) << int(Outside);
    QTest::newRow("ends of runs and corrections") << quint32(4) << int(EndOfRun | Correction);
    QTest::newRow("every writer") << quint32(5) << int(EndOfRun | Movement | Outside | Correction);
    QTest::newRow("every writer, other draws") << quint32(6) << int(EndOfRun | Movement | Outside | Correction);
}

void TestLotsInStock::sameAnswers() {
    QFETCH(quint32, seed);
    QFETCH(int, writers);
    lotsteps::openPlantWith({"components_bom.sql"});
    Writes writes(seed);
    const QList<Ask> lists = asks();
    int listed = 0;
    for (int step = 1; step <= 120; ++step) {
        writes.write(writers);
        if (QTest::currentTestFailed()) return;
        if (step % 6 != 0) continue;
        for (const Ask& ask : lists) {
            const QStringList embedded = answer(ask.statement(Connection::Dialect::Sqlite));
            const QStringList plant = answer(ask.statement(Connection::Dialect::SqlServer));
            if (embedded != plant)
                QFAIL(qPrintable(QStringLiteral("%1 after %2 writes:\n  embedded %3\n  plant    %4")
                                     .arg(ask.name)
                                     .arg(step)
                                     .arg(embedded.join(QStringLiteral("; ")), plant.join(QStringLiteral("; ")))));
            listed += int(plant.size());
        }
    }
    // The ledgers held lots with stock along the way.
    QVERIFY(listed > 0);
    for (const QString& ledger : ledger::kTables) QCOMPARE(balancesAmiss(ledger).toString(), QStringLiteral("0"));
}

QTEST_MAIN(TestLotsInStock)
#include "tst_lots_in_stock.moc"
