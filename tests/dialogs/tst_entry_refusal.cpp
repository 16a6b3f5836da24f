// The refusal of texts too long for the columns they are saved in.
#include "dialogs/entry_refusal.h"

#include <QTest>

class TestEntryRefusal : public QObject {
    Q_OBJECT
private slots:
    void textRefusal_data() {
        QTest::addColumn<QString>("remark");  // saved in P_BADQTY.Bigo, 500 characters
        QTest::addColumn<QString>("time");    // saved in P_BIGADONG.Stime, 8 characters
        QTest::addColumn<QString>("refusal");
        const QString most = QStringLiteral("입력할 수 있는 글자 수는 최대 %1자입니다.");
        QTest::newRow("both fit") << QString(500, QChar(u'메')) << "12:30:45" << "";
        QTest::newRow("blanks past the column are cut, not refused") << "메모" << "12:30   " << "";
        QTest::newRow("remark one over, told with its place") << QString(501, QChar(u'메')) << "12:30"
                                                              << most.arg(500) + "\n비고";
        QTest::newRow("a text without a place") << "메모" << "12:30:456" << most.arg(8);
        QTest::newRow("the first that does not fit") << QString(501, QChar(u'메')) << "12:30:456"
                                                     << most.arg(500) + "\n비고";
    }
    void textRefusal() {
        QFETCH(QString, remark);
        QFETCH(QString, time);
        QFETCH(QString, refusal);
        const QList<entered::ColumnText> texts{{"P_BADQTY", "Bigo", remark, "비고"}, {"p_bigadong", "STIME", time, {}}};
        QCOMPARE(entered::textRefusal(texts), refusal);
    }

    // A column that counts bytes says how a Hangul letter counts.
    void tooLong_data() {
        QTest::addColumn<bool>("countsBytes");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("characters") << false << "입력할 수 있는 글자 수는 최대 20자입니다.";
        QTest::newRow("bytes") << true << "입력할 수 있는 글자 수는 최대 20자입니다.\n한글은 한 글자를 2자로 셉니다.";
    }
    void tooLong() {
        QFETCH(bool, countsBytes);
        QFETCH(QString, refusal);
        QCOMPARE(entered::tooLong(TextColumn{20, countsBytes}), refusal);
    }
};

QTEST_GUILESS_MAIN(TestEntryRefusal)
#include "tst_entry_refusal.moc"
