// The text columns' sizes as the SQL Server schema built into the program declares them, and
// how a column counts a text against its size.
#include "core/db/column_sizes.h"

#include <QTest>

// Two data-driven Qt tests. sizes looks columns up by table and column name. holds checks how a
// TextColumn, built from a size and a byte flag, measures a text and decides whether it fits.
class ColumnSizesTest : public QObject {
    Q_OBJECT

private slots:
    // A size of 0 is what the lookup gives for a column that is not text and for a table or column
    // it does not know. The second row shows that the letter case of neither name matters.
    void sizes_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("size");
        QTest::newRow("time of a run") << "P_SANGSAN_MASTER" << "Stime" << 8;
        QTest::newRow("names in another letter case") << "p_sangsan_master" << "STIME" << 8;
        QTest::newRow("defect remark") << "P_BADQTY" << "Bigo" << 500;
        QTest::newRow("inspection reading") << "Q_CHOJUNGJONGTEST_RESULT_SUB" << "x9" << 50;
        QTest::newRow("last column of a table") << "S_DATAREPORT1" << "op_seq_sub2" << 50;
        QTest::newRow("whole number") << "P_SANGSAN_MASTER" << "Bad_Qty" << 0;
        QTest::newRow("decimal beside others on its line") << "Q_MOLDTEST_RESULT" << "cylinder2" << 0;
        QTest::newRow("unknown column") << "P_BADQTY" << "no_such_column" << 0;
        QTest::newRow("unknown table") << "NO_SUCH_TABLE" << "Bigo" << 0;
    }
    void sizes() {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(int, size);
        QCOMPARE(textColumnSize(table, column), size);
        // The size from textColumnSize and the size field of textColumn must agree for every row.
        QCOMPARE(textColumn(table, column).size, size);
        QVERIFY(!textColumn(table, column).countsBytes);  // the plant's texts are all NVARCHAR
    }

    // length is what the column counts for the whole text, blanks included. held can still be true
    // when length passes the size, because blanks past the size are cut before fitting. A blank
    // inside counts like any other character.
    void holds_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("countsBytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("held");
        QTest::newRow("characters at the size") << 8 << false << "12:30:45" << 8 << true;
        QTest::newRow("characters one over") << 8 << false << "12:30:456" << 9 << false;
        QTest::newRow("Hangul counts one character") << 3 << false << "불량품" << 3 << true;
        QTest::newRow("blanks past the size are cut") << 3 << false << "abc   " << 6 << true;
        QTest::newRow("a blank inside does not fit") << 3 << false << "ab c" << 4 << false;
        QTest::newRow("bytes: ASCII one each") << 4 << true << "ab12" << 4 << true;
        QTest::newRow("bytes: Hangul two each") << 4 << true << "불량" << 4 << true;
        // Counting bytes, one ASCII letter and two Hangul syllables give 1 + 2 + 2 = 5, one over
        // the size of 4.
        QTest::newRow("bytes: Hangul one over") << 4 << true << "a불량" << 5 << false;
        QTest::newRow("bytes: blanks past the size are cut") << 4 << true << "불량  " << 6 << true;
        QTest::newRow("no sized column holds anything") << 0 << false << QString(600, 'x') << 600 << true;
    }
    void holds() {
        QFETCH(int, size);
        QFETCH(bool, countsBytes);
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(bool, held);
        const TextColumn column{size, countsBytes};
        QCOMPARE(column.length(text), length);
        QCOMPARE(column.holds(text), held);
    }
};

QTEST_GUILESS_MAIN(ColumnSizesTest)
#include "tst_column_sizes.moc"
