// The defect and downtime dialogs when another terminal changed the run's rows after the dialog
// listed them: the save writes nothing, so the run's defect count never disagrees with its
// rows, and the operator learns why in Korean.
#include "platform/messagebox.h"
#include "run/frm_S_badqty.h"
#include "run/frm_S_bigadong2.h"
#include "support/testenv.h"
#include "dialog_steps.h"

#include <functional>

using namespace steps;

namespace {

const QString kListChanged = QStringLiteral("저장 실패\n다른 곳에서 이 목록을 먼저 저장했습니다. 다시 열어 확인하십시오.");
const QString kSavedFirst = QStringLiteral("다른 곳에서 같은 자료를 먼저 저장했습니다. 다시 열어 확인하십시오.");

// The open run's defect and downtime rows and its defect count.
QStringList written() {
    return rowTexts(QStringLiteral("SELECT ProcessBad_code, Bad_Qty FROM P_BADQTY WHERE Op_seq_sub = ? ORDER BY idx"),
                    {kOpenRun}) +
           rowTexts(QStringLiteral("SELECT bigadong_code, Min FROM P_BIGADONG WHERE Op_seq_sub = ? ORDER BY idx"),
                    {kOpenRun}) +
           rowTexts(QStringLiteral("SELECT Bad_Qty FROM P_SANGSAN_MASTER WHERE Op_seq_sub = ?"), {kOpenRun});
}

// Opens the dialog, lets another terminal run its statements, types the entries ("B01=3":
// code=quantity) into the cells and saves. True when the dialog stayed open; *before receives
// what the other terminal left.
template <class Dialog>
bool saveAfter(const QString& elsewhere, const QString& entries, const QString& codeColumn,
               const QString& quantityColumn, const std::function<void()>& open, QStringList* before) {
    bool stayed = false;
    modal::script::onNext([&](QWidget& form) {
        auto& d = dynamic_cast<Dialog&>(form);
        for (const QString& statement : elsewhere.split(QStringLiteral("; "))) testenv::exec(statement);
        *before = written();
        for (const QString& entry : entries.split(QLatin1Char(' '))) {
            const QStringList parts = entry.split(QLatin1Char('='));
            d.clsSS->SetValueWithColID(quantityColumn, rowOf(*d.clsSS, codeColumn, parts[0]), parts[1]);
        }
        d.cmdSave->click();
        stayed = Forms::isLoaded<Dialog>();
        if (stayed) d.Command14_Click();
    });
    open();
    return stayed;
}

}  // namespace

class TestCodeRowsElsewhere : public QObject {
    Q_OBJECT
private slots:
    void nothingWritten_data();
    void nothingWritten();
};

void TestCodeRowsElsewhere::nothingWritten_data() {
    QTest::addColumn<bool>("defects");    // else downtime
    QTest::addColumn<QString>("elsewhere");  // what another terminal did, "; " between statements
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("message");    // the message dialog's
    QTest::addColumn<QString>("box");        // the database function's

    // The open run has B01 = 2 and D02 = 30 saved.
    const QString defectGone = QStringLiteral("DELETE FROM P_BADQTY WHERE Op_seq_sub = 'RD240304001002'");
    const QString downtimeGone = QStringLiteral("DELETE FROM P_BIGADONG WHERE Op_seq_sub = 'RD240304001002'");
    QTest::newRow("defects: saved row removed, then changed") << true << defectGone << "B01=3" << kListChanged << "";
    QTest::newRow("defects: saved row removed, then kept") << true << defectGone << "B02=4" << kListChanged << "";
    QTest::newRow("defects: saved row removed, then set to 0") << true << defectGone << "B01=0" << kListChanged << "";
    QTest::newRow("defects: the same code saved first")
        << true
        << "INSERT INTO P_BADQTY (Prod_No, Seq, Op_seq, Op_seq_sub, ProcessBad_code, Bad_Qty) "
           "VALUES ('', '', 'RD240304001', 'RD240304001002', 'B02', 7); "
           "UPDATE P_SANGSAN_MASTER SET Bad_Qty = 9 WHERE Op_seq_sub = 'RD240304001002'"
        << "B02=4" << "" << kSavedFirst;
    QTest::newRow("downtime: saved row removed, then changed") << false << downtimeGone << "D02=45" << kListChanged << "";
    QTest::newRow("downtime: saved row removed, then set to 0") << false << downtimeGone << "D02=0" << kListChanged << "";
    QTest::newRow("downtime: the same code saved first")
        << false
        << "INSERT INTO P_BIGADONG (Prod_No, Seq, Op_seq, Op_seq_sub, bigadong_code, Min) "
           "VALUES ('', '', 'RD240304001', 'RD240304001002', 'D01', 5)"
        << "D01=15" << "" << kSavedFirst;
}

void TestCodeRowsElsewhere::nothingWritten() {
    QFETCH(bool, defects);
    QFETCH(QString, elsewhere);
    QFETCH(QString, entries);
    QFETCH(QString, message);
    QFETCH(QString, box);
    testenv::Sandbox sandbox;
    openRuns();
    auto& run = loadRun();
    const auto open = [&] {
        if (defects)
            run.lblBad_Cnt_Click();
        else
            run.btnBigadong_Click();
    };
    QStringList before;
    const bool stayed =
        defects ? saveAfter<frm_S_badqty>(elsewhere, entries, QStringLiteral("부적합코드"), QStringLiteral("수량"), open,
                                          &before)
                : saveAfter<frm_S_bigadong2>(elsewhere, entries, QStringLiteral("비가동코드"), QStringLiteral("분"), open,
                                             &before);

    QVERIFY(stayed);
    QCOMPARE(written(), before);
    QCOMPARE(lastMessage(), message);
    QCOMPARE(msgbox::script::texts(), box.isEmpty() ? QStringList() : QStringList{box});
    QCOMPARE(run.lblBad_Cnt->text(), QStringLiteral("2"));
}

QTEST_MAIN(TestCodeRowsElsewhere)
#include "tst_code_rows_elsewhere.moc"
