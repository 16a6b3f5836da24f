// The moulding-condition record's rules: which typed texts are numbers the record can hold,
// and how a stored value shows in its cell.
#include "offpath/mould_conditions.h"

#include <QTest>

// isNumber accepts digits with an optional leading minus and at most one point, which may come
// first or last. It rejects the bare point, blanks, exponents and words. valueText shows NULL as
// empty and fractions in plain decimals without exponent notation.
class TestMouldConditions : public QObject {
    Q_OBJECT
private slots:
    void isNumber_data();
    void isNumber();
    void valueText_data();
    void valueText();
};

void TestMouldConditions::isNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    QTest::newRow("whole") << "12" << true;
    QTest::newRow("decimal") << "12.5" << true;
    QTest::newRow("trailing point") << "12." << true;
    QTest::newRow("leading zeros") << "0012" << true;
    QTest::newRow("negative, as stored elsewhere") << "-3" << true;
    QTest::newRow("point first") << ".5" << true;
    QTest::newRow("verdict OK") << "OK" << false;
    QTest::newRow("verdict NG") << "NG" << false;
    QTest::newRow("two points together") << "1..2" << false;
    QTest::newRow("two points apart") << "1.2." << false;
    QTest::newRow("point alone") << "." << false;
    QTest::newRow("blank around") << " 12" << false;
    QTest::newRow("exponent") << "1e3" << false;
    // Text that carries a statement after a number is not a number.
    QTest::newRow("SQL") << "1; DELETE FROM Q_MOLDTEST_RESULT" << false;
}

void TestMouldConditions::isNumber() {
    QFETCH(QString, text);
    QFETCH(bool, number);
    QCOMPARE(mould::isNumber(text), number);
}

void TestMouldConditions::valueText_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("NULL") << QVariant() << "";
    QTest::newRow("whole number") << QVariant(qint64(230)) << "230";
    QTest::newRow("fraction") << QVariant(4.5) << "4.5";
    // Both 1e-5 and 1e15 must come out in plain decimals, never in exponent notation.
    QTest::newRow("small fraction in decimals") << QVariant(0.00001) << "0.00001";
    QTest::newRow("large number in decimals") << QVariant(1e15) << "1000000000000000";
    QTest::newRow("text") << QVariant("x") << "x";
}

void TestMouldConditions::valueText() {
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    QCOMPARE(mould::valueText(stored), shown);
}

// No widgets are created, so the test runs without an application object.
QTEST_APPLESS_MAIN(TestMouldConditions)
#include "tst_mould_conditions.moc"
