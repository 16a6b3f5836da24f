// The one check every number an operator types or a scanner reads on the run screens passes.
#include "run/logic/entered_number.h"

#include <QTest>

class TestEnteredNumber : public QObject {
    Q_OBJECT
private slots:
    void wholeNumber_data();
    void wholeNumber();
};

void TestEnteredNumber::wholeNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("most");
    QTest::addColumn<qint64>("value");  // -1: refused
    QTest::addColumn<QString>("refusal");
    const qint64 count = entered::kCount.most;
    const qint64 headcount = entered::kHeadcount.most;
    QTest::newRow("keypad digits, leading zeros") << "007" << count << qint64(7) << "";
    QTest::newRow("blanks around") << " 12 " << count << qint64(12) << "";
    QTest::newRow("largest count") << "2147483647" << count << count << "";
    QTest::newRow("one past it") << "2147483648" << count << qint64(-1) << "입력할 수 있는 가장 큰 수는 2147483647 입니다.";
    QTest::newRow("far past it") << "9000000000000000000" << count << qint64(-1)
                                 << "입력할 수 있는 가장 큰 수는 2147483647 입니다.";
    QTest::newRow("below zero") << "-1" << count << qint64(-1) << "입력할 수 있는 가장 작은 수는 0 입니다.";
    QTest::newRow("a half rounds to even") << "2.5" << count << qint64(2) << "";
    QTest::newRow("rounds past the largest") << "32767.5" << headcount << qint64(-1)
                                             << "입력할 수 있는 가장 큰 수는 32767 입니다.";
    QTest::newRow("headcount beyond 16 bits") << "40000" << headcount << qint64(-1)
                                              << "입력할 수 있는 가장 큰 수는 32767 입니다.";
    QTest::newRow("no number") << "12a" << count << qint64(-1) << "숫자만 입력할 수 있습니다.";
    QTest::newRow("empty") << "" << count << qint64(-1) << "숫자만 입력할 수 있습니다.";
}

void TestEnteredNumber::wholeNumber() {
    QFETCH(QString, text);
    QFETCH(qint64, most);
    QFETCH(qint64, value);
    QFETCH(QString, refusal);
    QString why;
    const std::optional<qint64> n = entered::wholeNumber(text, {0, most}, &why);
    QCOMPARE(n.value_or(-1), value);
    QCOMPARE(why, refusal);
}

QTEST_GUILESS_MAIN(TestEnteredNumber)
#include "tst_entered_number.moc"
