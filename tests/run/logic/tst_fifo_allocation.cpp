// First-in-first-out allocation of one component's need over its lots.
#include "run/logic/fifo_allocation.h"

#include <QTest>

namespace {

// "L-A:30 L-B:40" -> lots in that order.
std::vector<fifo::Lot> lots(const QString& text) {
    std::vector<fifo::Lot> out;
    for (const QString& item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(QLatin1Char(':'));
        out.push_back({parts[0], parts[1].toDouble()});
    }
    return out;
}

// "lot:stock:quantity" per row, for readable failures.
QStringList rows(const std::vector<fifo::Take>& takes) {
    QStringList out;
    for (const fifo::Take& t : takes)
        out << QStringLiteral("%1:%2:%3").arg(t.lotNo).arg(t.stock).arg(t.quantity);
    return out;
}

}  // namespace

class TestFifoAllocation : public QObject {
    Q_OBJECT
private slots:
    void allocate_data();
    void allocate();
};

void TestFifoAllocation::allocate_data() {
    QTest::addColumn<double>("need");
    QTest::addColumn<QString>("lots");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("split over two lots") << 50.0 << "A:30 B:40" << QStringList{"A:30:30", "B:40:20"};
    // The lot after one the need used up exactly still gets its row, with 0.
    QTest::newRow("first lot exactly") << 30.0 << "A:30 B:40" << QStringList{"A:30:30", "B:40:0"};
    QTest::newRow("two lots exactly, a third follows") << 70.0 << "A:30 B:40 C:5"
                                                       << QStringList{"A:30:30", "B:40:40", "C:5:0"};
    QTest::newRow("both lots exactly") << 70.0 << "A:30 B:40" << QStringList{"A:30:30", "B:40:40"};
    QTest::newRow("last lot takes the excess") << 100.0 << "A:30 B:40" << QStringList{"A:30:30", "B:40:70"};
    QTest::newRow("one lot covers") << 10.0 << "A:30" << QStringList{"A:30:10"};
    QTest::newRow("three lots") << 65.0 << "A:20 B:30 C:40" << QStringList{"A:20:20", "B:30:30", "C:40:15"};
    QTest::newRow("later lots unused") << 25.0 << "A:20 B:30 C:40" << QStringList{"A:20:20", "B:30:5"};
    QTest::newRow("fractional need") << 12.5 << "A:10 B:5" << QStringList{"A:10:10", "B:5:2.5"};
    QTest::newRow("fractional stocks") << 1.0 << "A:0.7 B:0.3" << QStringList{"A:0.7:0.7", "B:0.3:0.3"};
    QTest::newRow("no lot") << 25.0 << "" << QStringList{"0:0:25"};
    // Nothing needed: the component keeps one row of 0, on its first lot or without a lot.
    QTest::newRow("nothing needed") << 0.0 << "A:30 B:40" << QStringList{"A:30:0"};
    QTest::newRow("nothing needed, no lot") << 0.0 << "" << QStringList{"0:0:0"};
    QTest::newRow("negative need counts as 0") << -5.0 << "A:30" << QStringList{"A:30:0"};
    QTest::newRow("negative need, no lot") << -5.0 << "" << QStringList{"0:0:0"};
}

void TestFifoAllocation::allocate() {
    QFETCH(double, need);
    QFETCH(QString, lots);
    QFETCH(QStringList, expected);
    QCOMPARE(rows(fifo::allocate(need, ::lots(lots))), expected);
}

QTEST_APPLESS_MAIN(TestFifoAllocation)
#include "tst_fifo_allocation.moc"
