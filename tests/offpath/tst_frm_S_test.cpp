// The moulding-condition screen on fixture records: what it loads, what a save inserts or
// updates, and the saves it refuses without writing anything.
#include "offpath/mould_steps.h"

#include "core/db/database.h"

using namespace mouldsteps;

using Typing = QList<std::pair<QString, QString>>;  // cell name, value ("" closes the keypad)
using Cells = QMap<QString, QString>;               // cell name, caption
// Registers the row types so QTest data columns can hold them.
Q_DECLARE_METATYPE(Typing)
Q_DECLARE_METATYPE(Cells)
Q_DECLARE_METATYPE(QList<QStringList>)

namespace {

// Builds a cell's object name from its array and index, for example array lbl_cylinder with index
// 0 gives lbl_cylinder_0.
QString cellName(const mould::Cell& c) { return QStringLiteral("%1_%2").arg(c.array).arg(c.index); }

QList<QVariantList> everyRecord(const QString& table) {
    // cylinder1 breaks ties between records of the same work order and date, which the two-records
    // case creates.
    return testenv::rows(QStringLiteral("SELECT * FROM %1 ORDER BY op_seq_sub, test_date, cylinder1").arg(table));
}

}  // namespace

class TestFrmSTest : public QObject {
    Q_OBJECT
private slots:
    void loads_data();
    void loads();
    void saves_data();
    void saves();
    void refused_data();
    void refused();
};

void TestFrmSTest::loads_data() {
    QTest::addColumn<QString>("workOrder");
    QTest::addColumn<Cells>("filled");
    // Cells maps each filled cell to its caption; any cell left out must be empty.
    QTest::newRow("no record") << "MW-3" << Cells{};
    // The newest record is 2024-03-04: its cylinder1 230 shows in lbl_cylinder_0 and gadong_ya3
    // 7.5 in lbl_gadong_ya_2, so index 0 is column 1 and index 2 column 3.
    QTest::newRow("newest of two dates") << "MW-1"
                                         << Cells{{"lbl_cylinder_0", "230"}, {"lbl_cylinder_4", "4.5"}, {"lbl_sacul_3", "80"},
                                                  {"lbl_speed_4", "20"},     {"lbl_mm_4", "2"},         {"lbltime_s_0", "6"},
                                                  {"lbltime_h_1", "12"},     {"lbl_cv_ya_1", "2"},      {"lbl_shot_ju_0", "300"},
                                                  {"lbl_gadong_ya_2", "7.5"}};
    // Columns that are NULL in the record leave their cells empty.
    QTest::newRow("NULL columns empty") << "MW-2"
                                        << Cells{{"lbl_cylinder_0", "210"}, {"lbl_sacul_3", "70"}, {"lbltime_s_0", "4"},
                                                 {"lbl_shot_ju_0", "250"}};
}

void TestFrmSTest::loads() {
    QFETCH(QString, workOrder);
    QFETCH(Cells, filled);
    testenv::Sandbox sandbox;
    openRecords();
    frm_S_test& f = openScreen(workOrder);
    // The header comes from the run screen: work order, product code MP-9, part number MC-100 and
    // its date.
    QCOMPARE(f.lblOp_seq_sub->text(), workOrder);
    QCOMPARE(f.lblProduct_code->text(), QStringLiteral("MP-9"));
    QCOMPARE(f.lblPumbun->text(), QStringLiteral("MC-100"));
    QCOMPARE(f.lblDate->text(), kToday);
    // Every cell is checked, so a stray value in a cell meant to be empty fails the row too.
    for (const mould::Cell& c : mould::cells())
        QCOMPARE(cell(f, cellName(c))->text(), filled.value(cellName(c)));
}

void TestFrmSTest::saves_data() {
    QTest::addColumn<QString>("workOrder");
    QTest::addColumn<Typing>("typing");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QList<QStringList>>("records");  // date, product, columns; oldest first

    // With no record yet the save inserts one under product MP-9; mm1 was typed 5 and then closed
    // empty, which leaves it NULL like the untouched sacul1.
    QTest::newRow("new record, NULL for empty cells")
        << "MW-3" << Typing{{"lbl_cylinder_0", "215.5"}, {"lbltime_n_1", "8"}, {"lbl_gadong_ju_2", "12"}, {"lbl_mm_0", "5"}, {"lbl_mm_0", ""}}
        << QStringList{"cylinder1", "time_n_ya", "gadong_ju3", "mm1", "sacul1"}
        << QList<QStringList>{{"2024-03-05", "MP-9", "215.5", "8", "12", "-", "-"}};
    // The new 2024-03-05 record takes the loaded values of the 2024-03-04 record (cylinder1 230,
    // gadong_ya3 7.5) plus the typed speed1 33, while both older records stay as they were.
    QTest::newRow("new record beside an earlier date")
        << "MW-1" << Typing{{"lbl_speed_0", "33"}} << QStringList{"cylinder1", "speed1", "gadong_ya3"}
        << QList<QStringList>{{"2024-03-01", "MP-1", "190", "-", "6"},
                              {"2024-03-04", "MP-1", "230", "-", "7.5"},
                              {"2024-03-05", "MP-9", "230", "33", "7.5"}};
    // A record of today already exists, so the save updates it: speed1 and time_s_ju change, the
    // product stays MP-2, the emptied sacul4 keeps 70 and cylinder5 stays NULL.
    QTest::newRow("update writes the filled cells only")
        << "MW-2" << Typing{{"lbl_speed_0", "30"}, {"lbl_sacul_3", ""}, {"lbltime_s_0", "4.25"}}
        << QStringList{"cylinder1", "sacul4", "speed1", "time_s_ju", "cylinder5"}
        << QList<QStringList>{{"2024-03-02", "MP-2", "205", "65", "-", "3", "1"},
                              {"2024-03-05", "MP-2", "210", "70", "30", "4.25", "-"}};
    // Emptying every filled cell writes nothing: both records still match the fixture.
    QTest::newRow("update with every cell empty")
        << "MW-2" << Typing{{"lbl_cylinder_0", ""}, {"lbl_sacul_3", ""}, {"lbltime_s_0", ""}, {"lbl_shot_ju_0", ""}}
        << QStringList{"cylinder1", "sacul4", "time_s_ju", "shot_ju1"}
        << QList<QStringList>{{"2024-03-02", "MP-2", "205", "65", "3", "150"},
                              {"2024-03-05", "MP-2", "210", "70", "4", "250"}};
}

void TestFrmSTest::saves() {
    QFETCH(QString, workOrder);
    QFETCH(Typing, typing);
    QFETCH(QStringList, columns);
    QFETCH(QList<QStringList>, records);
    testenv::Sandbox sandbox;
    openRecords();
    // Records of other work orders are taken beforehand to show the save touches only this one.
    const QList<QVariantList> othersBefore =
        testenv::rows(QStringLiteral("SELECT * FROM Q_MOLDTEST_RESULT WHERE op_seq_sub <> ? ORDER BY op_seq_sub, test_date"), {workOrder});
    frm_S_test& f = openScreen(workOrder);
    for (const auto& [name, value] : typing) type(f, name, value);
    // The save handler is called directly, as the button would call it.
    f.btnSave_Click();

    QCOMPARE(message(), QStringLiteral("저장이 완료되었습니다."));
    // A successful save reports its message and unloads the screen.
    QVERIFY(!Forms::isLoaded<frm_S_test>());
    QCOMPARE(mouldsteps::records(workOrder, columns), records);
    QCOMPARE(testenv::rows(QStringLiteral("SELECT * FROM Q_MOLDTEST_RESULT WHERE op_seq_sub <> ? ORDER BY op_seq_sub, test_date"),
                           {workOrder}),
             othersBefore);
}

void TestFrmSTest::refused_data() {
    QTest::addColumn<QString>("workOrder");
    QTest::addColumn<QString>("date");       // the run screen's date
    QTest::addColumn<QStringList>("setup");  // statements run after the screen loaded
    QTest::addColumn<QString>("table");      // where the records are afterwards
    QTest::addColumn<Typing>("typing");
    QTest::addColumn<QString>("message");

    const QString table = QStringLiteral("Q_MOLDTEST_RESULT");
    // A refusal names the cell's caption and its text; lbl_speed_1 is shown as 속도 2차.
    QTest::newRow("verdict in a cell") << "MW-3" << kToday << QStringList{} << table << Typing{{"lbl_cylinder_0", "5"}, {"lbl_speed_1", "OK"}}
                                       << "숫자만 저장할 수 있습니다.\n속도 2차 : OK";
    // The cell holds 1..2 as typed, so it is the save that refuses the second point.
    QTest::newRow("two points") << "MW-2" << kToday << QStringList{} << table << Typing{{"lbl_mm_0", "1..2"}}
                                << "숫자만 저장할 수 있습니다.\n계량 거리 1차 : 1..2";
    // Verdict words are refused in production cells too; lbl_gadong_ya_2 is shown as 3행, the third
    // row.
    QTest::newRow("NG in a production cell") << "MW-2" << kToday << QStringList{} << table << Typing{{"lbl_gadong_ya_2", "NG"}}
                                             << "숫자만 저장할 수 있습니다.\n가동 시간 야간 3행 : NG";
    // An empty work order, and below it an empty run date, are each refused with a message of
    // their own.
    QTest::newRow("no work order") << "" << kToday << QStringList{} << table << Typing{{"lbl_cylinder_0", "5"}}
                                   << "작업지시가 없어 저장할 수 없습니다.";
    QTest::newRow("no test date") << "MW-3" << QString() << QStringList{} << table << Typing{{"lbl_cylinder_0", "5"}}
                                  << "검사일자가 없어 저장할 수 없습니다.";
    // Renaming the table after the screen loaded makes counting the saved records fail; the
    // before-and-after check then reads the moved table.
    QTest::newRow("count cannot be read")
        << "MW-3" << kToday << QStringList{"ALTER TABLE Q_MOLDTEST_RESULT RENAME TO MOLD_MOVED"} << "MOLD_MOVED"
        << Typing{{"lbl_cylinder_0", "5"}} << "저장된 성형검사를 확인하지 못해 저장하지 않았습니다.";
    // Dropping the unique index allows a second MW-2 record on 2024-03-05, and with two records of
    // the date the save writes nothing.
    QTest::newRow("two records of the date")
        << "MW-2" << kToday
        << QStringList{"DROP INDEX UX_Q_MOLDTEST_RESULT",
                       "INSERT INTO Q_MOLDTEST_RESULT (op_seq_sub, test_date, cylinder1) VALUES ('MW-2', '2024-03-05', 1)"}
        << table << Typing{{"lbl_cylinder_0", "5"}} << "같은 날짜의 성형검사가 2건 있어 저장하지 않았습니다.";
}

void TestFrmSTest::refused() {
    QFETCH(QString, workOrder);
    QFETCH(QString, date);
    QFETCH(QStringList, setup);
    QFETCH(QString, table);
    QFETCH(Typing, typing);
    QFETCH(QString, message);
    testenv::Sandbox sandbox;
    openRecords();
    frm_S_test& f = openScreen(workOrder, QStringLiteral("MP-9"), date);
    // The setup runs after the screen has loaded, so only the save meets the changed database.
    for (const QString& sql : setup) testenv::exec(sql);
    const QList<QVariantList> before = everyRecord(table);
    for (const auto& [name, value] : typing) type(f, name, value);
    f.btnSave_Click();

    QCOMPARE(mouldsteps::message(), message);
    // A refused save keeps the screen loaded.
    QVERIFY(Forms::isLoaded<frm_S_test>());
    QCOMPARE(everyRecord(table), before);
}

QTEST_MAIN(TestFrmSTest)
#include "tst_frm_S_test.moc"
