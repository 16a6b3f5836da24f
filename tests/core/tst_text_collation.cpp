// The embedded database's text comparison: SQL Server's case-insensitive default, with the
// shorter text padded with blanks.
#include "core/db/text_collation.h"

#include <QTest>

class TextCollationTest : public QObject {
    Q_OBJECT

private slots:
    void compares_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");  // -1 a first, 0 equal, 1 b first
        QTest::newRow("letter case") << "Lot-a1" << "LOT-A1" << 0;
        QTest::newRow("trailing blanks") << "X" << "x  " << 0;
        QTest::newRow("blanks and nothing") << "" << "   " << 0;
        QTest::newRow("leading blanks count") << " X" << "X" << -1;
        QTest::newRow("accented letters by case") << "ÉTÉ" << "été" << 0;
        QTest::newRow("Hangul with trailing blanks") << "코일" << "코일 " << 0;
        QTest::newRow("order of letters") << "abc" << "ABD" << -1;
        // Texts that part inside a character: the two characters are compared whole.
        QTest::newRow("accent after a common start") << "abÉ" << "abé" << 0;
        QTest::newRow("Hangul parting in its last byte") << "코일" << "코이" << 1;
        QTest::newRow("shorter first when the rest is not blank") << "AB" << "ab-1" << -1;
        // Padding with a blank puts a text before a longer one going on below the blank.
        QTest::newRow("rest below the blank") << "a" << "a\t" << 1;
    }
    void compares() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        const QByteArray x = a.toUtf8();
        const QByteArray y = b.toUtf8();
        const auto sign = [](int v) { return (v > 0) - (v < 0); };
        QCOMPARE(sign(text_collation::compare(x.toStdString(), y.toStdString())), order);
        QCOMPARE(sign(text_collation::compare(y.toStdString(), x.toStdString())), -order);
    }

    // A byte that is no UTF-8 is compared as itself rather than read past the text's end.
    void malformedTextStaysInside() {
        const std::string cut("AB\xE2\x82", 4);
        QCOMPARE(text_collation::compare(cut, std::string("ab\xE2\x82", 4)), 0);
        QVERIFY(text_collation::compare(cut, "ab") > 0);
    }
};

QTEST_GUILESS_MAIN(TextCollationTest)
#include "tst_text_collation.moc"
