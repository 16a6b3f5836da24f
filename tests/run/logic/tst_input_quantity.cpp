// Input quantities from a component's usage and the quantity worked since the run was loaded.
#include "run/logic/input_quantity.h"

#include <QTest>

class TestInputQuantity : public QObject {
    Q_OBJECT
private slots:
    void input_data();
    void input();
};

void TestInputQuantity::input_data() {
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QString>("good");
    QTest::addColumn<QString>("goodAtLoad");
    QTest::addColumn<QString>("defects");
    QTest::addColumn<double>("expected");
    QTest::newRow("whole usage") << "2" << "10" << "4" << "1" << 14.0;
    QTest::newRow("half usage") << "0.5" << "7" << "0" << "0" << 3.5;
    QTest::newRow("usage 6.6") << "6.6" << "3" << "0" << "0" << 19.8;
    // As a plain double product this is 56.99999999999999, which the end of run cuts to 56.
    QTest::newRow("usage 0.57 times 100") << "0.57" << "100" << "0" << "0" << 57.0;
    QTest::newRow("defects alone") << "3" << "0" << "0" << "2" << 6.0;
    QTest::newRow("zero counts") << "2" << "0" << "0" << "0" << 0.0;
    QTest::newRow("nothing since load") << "2" << "12" << "12" << "0" << 0.0;
    QTest::newRow("good lowered under load") << "2" << "8" << "12" << "1" << 0.0;
    QTest::newRow("empty usage") << "" << "10" << "0" << "0" << 0.0;
    QTest::newRow("usage no number") << "abc" << "10" << "0" << "0" << 0.0;
    QTest::newRow("empty counts") << "2" << "" << "" << "" << 0.0;
}

void TestInputQuantity::input() {
    QFETCH(QString, usage);
    QFETCH(QString, good);
    QFETCH(QString, goodAtLoad);
    QFETCH(QString, defects);
    QFETCH(double, expected);
    const double worked =
        quantity::worked(quantity::number(good), quantity::number(goodAtLoad), quantity::number(defects));
    const double input = quantity::input(usage, worked);
    QCOMPARE(input, expected);
    QCOMPARE(std::floor(input), std::floor(expected));
}

QTEST_APPLESS_MAIN(TestInputQuantity)
#include "tst_input_quantity.moc"
