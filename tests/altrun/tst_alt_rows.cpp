// The input grid's row operations of the multi-machine run screen: how "LOT 추가" divides a
// row's input between its lot and the added row, and which row "추가 취소" takes as the
// component's other row; then both buttons on the screen, with the grid rows and the
// lot-history rows they leave.
#include "run/logic/alt_rows.h"
#include "tst_alt_end_steps.h"

#include "platform/messagebox.h"

namespace {

// The lot-history entries left, as "component|product|lot".
QStringList history() {
    return endsteps::rendered(QStringLiteral(
        "SELECT H_product_code, S_product_code, lot_no FROM VOTRA_S_LOT_HISTORY ORDER BY rowid"));
}

const QStringList kHistory{"ER-RM|ER-SF|L-01", "ER-RM|ER-SF|L-02", "ER-RM|ER-SF2|L-01", "ER-CL|ER-SF|L-01"};

}  // namespace

class TestAltRows : public QObject {
    Q_OBJECT
private slots:
    void splitOverStock_data();
    void splitOverStock();
    void otherRowOfProduct_data();
    void otherRowOfProduct();
    void rowAdd_data();
    void rowAdd();
    void rowCancel_data();
    void rowCancel();
};

void TestAltRows::splitOverStock_data() {
    QTest::addColumn<double>("input");
    QTest::addColumn<double>("stock");
    QTest::addColumn<bool>("split");
    QTest::addColumn<double>("kept");
    QTest::addColumn<double>("moved");
    QTest::newRow("input beyond the lot") << 10.0 << 4.0 << true << 4.0 << 6.0;
    QTest::newRow("fractions") << 12.5 << 2.25 << true << 2.25 << 10.25;
    // A lot in debt gives nothing: the whole input moves, the row is not booked beyond it.
    QTest::newRow("lot below 0") << 10.0 << -3.0 << true << 0.0 << 10.0;
    QTest::newRow("empty lot") << 10.0 << 0.0 << true << 0.0 << 10.0;
    // The lot can give it all: no added row of 0 or below, the row keeps its input.
    QTest::newRow("input as large as the lot") << 4.0 << 4.0 << false << 0.0 << 0.0;
    QTest::newRow("input below the lot") << 4.0 << 10.0 << false << 0.0 << 0.0;
    QTest::newRow("no input") << 0.0 << -3.0 << false << 0.0 << 0.0;
    QTest::newRow("negative input") << -2.0 << 5.0 << false << 0.0 << 0.0;
}

void TestAltRows::splitOverStock() {
    QFETCH(double, input);
    QFETCH(double, stock);
    QFETCH(bool, split);
    QFETCH(double, kept);
    QFETCH(double, moved);
    const std::optional<altrows::Split> s = altrows::splitOverStock(input, stock);
    QCOMPARE(s.has_value(), split);
    if (!s) return;
    QCOMPARE(s->kept, kept);
    QCOMPARE(s->moved, moved);
    QVERIFY(s->kept >= 0 && s->moved > 0);
}

void TestAltRows::otherRowOfProduct_data() {
    QTest::addColumn<QStringList>("products");
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("other");
    const QStringList grid{"A", "B", "A", "C", "A"};
    QTest::newRow("a later row") << grid << 1 << 3;
    QTest::newRow("an earlier row comes first") << grid << 5 << 1;
    QTest::newRow("the first other row") << grid << 3 << 1;
    QTest::newRow("alone") << grid << 2 << 0;
    QTest::newRow("last row alone") << grid << 4 << 0;
}

void TestAltRows::otherRowOfProduct() {
    QFETCH(QStringList, products);
    QFETCH(int, active);
    QFETCH(int, other);
    QCOMPARE(altrows::otherRowOfProduct(products, active), other);
}

void TestAltRows::rowAdd_data() {
    QTest::addColumn<QStringList>("grid");  // "type|component|lot|lot stock|input"
    QTest::addColumn<int>("active");
    QTest::addColumn<QStringList>("after");  // "mark|component|lot|lot stock|input"
    QTest::addColumn<int>("activeAfter");

    const QStringList grid{"자재|ER-RM|L-01|4|10", "자재|ER-CL|C-01|100|30"};
    QTest::newRow("input beyond the lot")
        << grid << 1 << QStringList{"|ER-RM|L-01|4|4", "▶|ER-RM|0|0|6", "|ER-CL|C-01|100|30"} << 2;
    QTest::newRow("lot below 0") << QStringList{"자재|ER-RM|L-01|-3|10"} << 1
                                 << QStringList{"|ER-RM|L-01|-3|0", "▶|ER-RM|0|0|10"} << 2;
    // Nothing to add: no row of 0 or below, the row keeps its input.
    QTest::newRow("lot covers the input") << grid << 2 << QStringList{"|ER-RM|L-01|4|10", "|ER-CL|C-01|100|30"} << 2;
    QTest::newRow("empty grid") << QStringList() << 0 << QStringList() << 0;
}

void TestAltRows::rowAdd() {
    QFETCH(QStringList, grid);
    QFETCH(int, active);
    QFETCH(QStringList, after);
    QFETCH(int, activeAfter);
    testenv::Sandbox sandbox;
    altsteps::openRuns();
    auto& f = Forms::get<frm_S_dayReport_QRM>();
    altsteps::setInputs(f, grid);
    if (active > 0) f.clsSS->SetFocus(1, active);
    const QStringList before = endsteps::everything();

    f.cmdRowCopy_Click();
    QCOMPARE(altsteps::inputs(f), after);
    QCOMPARE(f.clsSS->ActiveRow(), activeAfter);
    QCOMPARE(endsteps::everything(), before);
}

void TestAltRows::rowCancel_data() {
    QTest::addColumn<QStringList>("grid");  // "type|component|lot|lot stock|input"
    QTest::addColumn<int>("added");         // a row added by "LOT 추가" below this row first; 0: none
    QTest::addColumn<int>("active");
    QTest::addColumn<bool>("deleteFails");
    QTest::addColumn<QStringList>("after");  // "mark|component|lot|lot stock|input"
    QTest::addColumn<QStringList>("historyAfter");
    QTest::addColumn<QString>("box");  // the last message box; empty: none

    const QStringList grid{"자재|ER-RM|L-01|10|10", "자재|ER-RM|L-02|50|18", "자재|ER-CL|C-01|100|30"};
    const QString failed = QStringLiteral("행취소가 잘못되었습니다. 다시 확인해주세요.");
    // Only this run's row's own entry goes: the same lot in another product stays.
    QTest::newRow("a component row with another row")
        << grid << 0 << 2 << false << QStringList{"|ER-RM|L-01|10|10", "|ER-CL|C-01|100|30"}
        << QStringList{"ER-RM|ER-SF|L-01", "ER-RM|ER-SF2|L-01", "ER-CL|ER-SF|L-01"} << QString();
    QTest::newRow("the first of two rows")
        << grid << 0 << 1 << false << QStringList{"|ER-RM|L-02|50|18", "|ER-CL|C-01|100|30"}
        << QStringList{"ER-RM|ER-SF|L-02", "ER-RM|ER-SF2|L-01", "ER-CL|ER-SF|L-01"} << QString();
    // The component's only row stays, and so does its entry.
    QTest::newRow("a component's only row")
        << grid << 0 << 3 << false << QStringList{"|ER-RM|L-01|10|10", "|ER-RM|L-02|50|18", "|ER-CL|C-01|100|30"}
        << kHistory << QString();
    // An added row goes without any statement.
    QTest::newRow("an added row") << QStringList{"자재|ER-RM|L-01|4|10"} << 1 << 2 << false
                                  << QStringList{"|ER-RM|L-01|4|4"} << kHistory << QString();
    // The row stays while its entry does.
    QTest::newRow("delete fails") << grid << 0 << 2 << true
                                  << QStringList{"|ER-RM|L-01|10|10", "|ER-RM|L-02|50|18", "|ER-CL|C-01|100|30"}
                                  << kHistory << failed;
}

void TestAltRows::rowCancel() {
    QFETCH(QStringList, grid);
    QFETCH(int, added);
    QFETCH(int, active);
    QFETCH(bool, deleteFails);
    QFETCH(QStringList, after);
    QFETCH(QStringList, historyAfter);
    QFETCH(QString, box);
    testenv::Sandbox sandbox;
    altsteps::openRuns(deleteFails ? QStringList{QStringLiteral(
                                         "CREATE TRIGGER refuse_delete BEFORE DELETE ON VOTRA_S_LOT_HISTORY "
                                         "BEGIN SELECT RAISE(ABORT, 'refused'); END;")}
                                   : QStringList());
    auto& f = Forms::get<frm_S_dayReport_QRM>();
    steps::editRun(f, [](RunContext& r) { r.productCode = QStringLiteral("ER-SF"); });
    altsteps::setInputs(f, grid);
    if (added > 0) {
        f.clsSS->SetFocus(1, added);
        f.cmdRowCopy_Click();
    }
    f.clsSS->SetFocus(1, active);
    f.clsSS->SetSelection(1, active, 1, active);

    f.CmdCancel_Click();
    QCOMPARE(altsteps::inputs(f), after);
    QCOMPARE(history(), historyAfter);
    const QList<msgbox::Shown> shown = msgbox::script::shown();
    QCOMPARE(shown.isEmpty() ? QString() : shown.last().text, box);
    if (!box.isEmpty()) {
        QCOMPARE(shown.last().title, QStringLiteral("오류"));
        QCOMPARE(shown.last().icon, msgbox::Icon::Information);
    }
}

QTEST_MAIN(TestAltRows)
#include "tst_alt_rows.moc"
