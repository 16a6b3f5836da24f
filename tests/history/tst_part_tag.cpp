// The part identification tag: its date text and terminal key, the scratch row each terminal
// keeps, the checks before printing, the modeless preview aimed at the tag printer from which
// the operator prints, and the printed PDF with both copies in their places.
#include "core/settings.h"
#include "dialogs/frm_MSG_001.h"
#include "history/frm_S_Report_Sangsan.h"
#include "history/part_tag.h"
#include "history/part_tag_print.h"
#include "history_steps.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/modal.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {
const QString R1 = QStringLiteral("202403050001");
const QString R2 = QStringLiteral("202403050002");
const QString R3 = QStringLiteral("202403050003");
const QString R4 = QStringLiteral("202403050004");
const QString kLocation = QStringLiteral("test");

const QString kRowColumns = QStringLiteral(
    "Process_name, Car_Name, Car_Name3, Qty, Palette_ea, Jakup_Date, Product_code, Pumbun, Product_name, Lot_no, "
    "BarCode, employee_name, Bigo, op_seq_sub, Process_name2, Car_Name2, Qty2, Palette_ea2, Jakup_Date2, "
    "Product_code2, Pumbun2, Product_name2, Lot_no2, BarCode2, employee_name2, Bigo2, op_seq_sub2");

// The terminal's scratch row, its values joined by "|"; empty when it has none.
QString scratchRow(const QString& address) {
    const QList<QVariantList> rows = testenv::rows(
        QStringLiteral("SELECT %1 FROM S_DATAREPORT1 WHERE idx = ?").arg(kRowColumns), {parttag::terminalKey(address)});
    if (rows.isEmpty()) return {};
    QStringList values;
    for (const QVariant& v : rows.first()) values << v.toString();
    return values.join(QLatin1Char('|'));
}

int scratchRows() { return testenv::scalar(QStringLiteral("SELECT COUNT(*) FROM S_DATAREPORT1")).toInt(); }

// The scratch row of run R1's tag, both copies.
QString r1Row() {
    auto copy = [](const QStringList& bigCarName) {
        return QStringList{"프레스", "아반떼 - CAR"} + bigCarName +
               QStringList{"95", "95", "2024년 03월 05일 ", "FG1", "FG-100", "프론트 멤버 ASSY", "20240305/010",
                           "*202403050001*", "김철수", "", "202403050001"};
    };
    // The large car model has no second column.
    return (copy({"아반떼"}) + copy({})).join(QLatin1Char('|'));
}

parttag::Source sourceOf(const QString& run, const QString& carName = QStringLiteral("쏘나타")) {
    parttag::Source s;
    s.runNumber = run;
    s.processName = QStringLiteral("블랭킹");
    s.carName = carName;
    s.goodQuantity = 10;
    s.productCode = QStringLiteral("SF1");
    s.partNumber = QStringLiteral("SF-100");
    s.productName = QStringLiteral("프론트 멤버 패널");
    s.workerName = QStringLiteral("이영희");
    return s;
}

// The tag's preview while it is shown; null when none is.
QPrintPreviewDialog* shownPreview() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(window); preview && preview->isVisible())
            return preview;
    return nullptr;
}

// The operator prints from the preview shown, as its print dialog does once confirmed, and
// closes it.
void operatorPrints() {
    QPrintPreviewDialog* preview = shownPreview();
    QVERIFY(preview != nullptr);
    preview->findChild<QPrintPreviewWidget*>()->print();
    preview->close();
}

QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
}  // namespace

class TestPartTag : public QObject {
    Q_OBJECT

    std::unique_ptr<testenv::Sandbox> sandbox;

    // Presses the production history's print button on the run's row; false when the run is
    // not listed.
    static bool pressPrintOn(const QString& run) {
        auto& screen = Forms::get<frm_S_Report_Sangsan>();
        screen.btnFind_Click();
        if (!steps::selectRow(screen, QStringLiteral("생산실적순번"), run)) return false;
        screen.btn_gongjung_Click();
        return true;
    }

    // The same, the operator printing from the preview when one comes.
    static bool printFromHistory(const QString& run) {
        if (!pressPrintOn(run)) return false;
        if (shownPreview()) operatorPrints();
        return true;
    }

private slots:
    void init() {
        sandbox = std::make_unique<testenv::Sandbox>();
        QVERIFY(steps::openHistoryFixture());
    }
    void cleanup() { sandbox.reset(); }

    void dateText_data();
    void dateText();
    void terminalKey_data();
    void terminalKey();
    void printsTheActiveRun();
    void terminalsKeepTheirOwnRows();
    void checksBeforeWriting_data();
    void checksBeforeWriting();
    void quotesInValuesAreStored();
    void failedWritePrintsNothing();
    void previewAimsAtTheTagPrinter_data();
    void previewAimsAtTheTagPrinter();
    void previewIsModelessAndKept();
    void pdfHoldsBothCopies();
};

void TestPartTag::dateText_data() {
    QTest::addColumn<QString>("endDate");
    QTest::addColumn<QString>("text");
    QTest::newRow("ended run") << "2024-03-05" << "2024년 03월 05일 ";
    QTest::newRow("running run, no end date") << "" << "년 월 일 ";
    QTest::newRow("not a date") << "미완료" << "년 월 일 ";
}

void TestPartTag::dateText() {
    QFETCH(QString, endDate);
    QFETCH(QString, text);
    QCOMPARE(parttag::dateText(endDate), text);
}

void TestPartTag::terminalKey_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<qint32>("key");
    QTest::newRow("10.0.0.7") << "10.0.0.7" << qint32(0x0A000007);
    // Addresses above 127.255.255.255 still fit the server's 32-bit column.
    QTest::newRow("192.168.1.5") << "192.168.1.5" << qint32(0xC0A80105u);
    QTest::newRow("no address") << "" << qint32(0);
}

void TestPartTag::terminalKey() {
    QFETCH(QString, address);
    QFETCH(qint32, key);
    QCOMPARE(parttag::terminalKey(address), key);
}

void TestPartTag::printsTheActiveRun() {
    QVERIFY(printFromHistory(R1));
    QCOMPARE(modal::script::shownForms(), QStringList{});
    QCOMPARE(msgbox::script::texts(), QStringList{});
    QCOMPARE(scratchRow(QStringLiteral("10.0.0.7")), r1Row());
    QCOMPARE(scratchRows(), 1);
    QVERIFY(QFileInfo(gPlatform.tagPrinter).size() > 0);
}

void TestPartTag::terminalsKeepTheirOwnRows() {
    QVERIFY(printFromHistory(R1));

    // Another terminal prints meanwhile: its row stands beside this terminal's.
    gPlatform.terminalIp = QStringLiteral("10.0.0.8");
    gPlatform.tagPrinter = sandbox->path(QStringLiteral("print/other.pdf"));
    parttag::print(sourceOf(R3), kLocation);
    operatorPrints();
    QCOMPARE(scratchRows(), 2);
    QCOMPARE(scratchRow(QStringLiteral("10.0.0.7")), r1Row());
    QVERIFY(scratchRow(QStringLiteral("10.0.0.8")).contains(QStringLiteral("*202403050003*")));

    // Printing again replaces only the printing terminal's row.
    parttag::print(sourceOf(R4), kLocation);
    operatorPrints();
    QCOMPARE(scratchRows(), 2);
    QCOMPARE(scratchRow(QStringLiteral("10.0.0.7")), r1Row());
    QVERIFY(scratchRow(QStringLiteral("10.0.0.8")).contains(QStringLiteral("*202403050004*")));
    QCOMPARE(msgbox::script::texts(), QStringList{});

    // The other terminal's tag holds its own run only.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return;
    const QString text = pdfText(gPlatform.tagPrinter);
    QCOMPARE(text.count(QStringLiteral("*202403050004*")), 2);
    QVERIFY(!text.contains(QStringLiteral("202403050001")));
    QVERIFY(!text.contains(QStringLiteral("202403050003")));
}

void TestPartTag::checksBeforeWriting_data() {
    QTest::addColumn<QString>("run");
    QTest::addColumn<QString>("carName");
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("message");  // empty: the tag prints
    QTest::addColumn<bool>("messageDialog");  // the message comes in the message dialog, not a box titled "오류"
    QTest::addColumn<QString>("lot");

    const QString car = QStringLiteral("쏘나타");
    const QString unfinished = QStringLiteral("생산이 완료된 품번이 아닙니다. 확인후 다시 출력하세요.");
    QTest::newRow("no such run") << "NO-RUN" << car << "" << unfinished << false << "";
    QTest::newRow("run without quantity") << R1 << car
                                          << "UPDATE P_SANGSAN_MASTER SET Qty = NULL WHERE Op_Seq_sub = '202403050001'"
                                          << unfinished << false << "";
    QTest::newRow("lot NULL") << R2 << car << "" << "LOT NO가 없습니다." << false << "";
    QTest::newRow("lot empty") << R3 << car << "" << "" << false << "";
    QTest::newRow("lot given") << R1 << car << "" << "" << false << "20240305/010";
    // The tag writes the car model followed by " - CAR" into a column of 200 characters.
    QTest::newRow("car model filling its column with the suffix") << R1 << QString(194, QChar(u'차')) << "" << ""
                                                                  << false << "20240305/010";
    QTest::newRow("car model one over with the suffix")
        << R1 << QString(195, QChar(u'차')) << ""
        << QStringLiteral("입력할 수 있는 글자 수는 최대 200자입니다.\n차종명") << true << "";
}

void TestPartTag::checksBeforeWriting() {
    QFETCH(QString, run);
    QFETCH(QString, carName);
    QFETCH(QString, setUp);
    QFETCH(QString, message);
    QFETCH(bool, messageDialog);
    QFETCH(QString, lot);
    if (!setUp.isEmpty()) testenv::exec(setUp);

    parttag::print(sourceOf(run, carName), kLocation);

    if (message.isEmpty()) {
        operatorPrints();
        QCOMPARE(modal::script::shownForms(), QStringList{});
        QCOMPARE(msgbox::script::texts(), QStringList{});
        QCOMPARE(testenv::scalar(QStringLiteral("SELECT Lot_no || '/' || Lot_no2 FROM S_DATAREPORT1")).toString(),
                 lot + QLatin1Char('/') + lot);
        QVERIFY(QFileInfo::exists(gPlatform.tagPrinter));
        return;
    }
    if (messageDialog) {
        QCOMPARE(msgbox::script::texts(), QStringList{});
        QCOMPARE(modal::script::shownForms(), QStringList{QStringLiteral("frm_MSG_001")});
        QCOMPARE(Forms::get<frm_MSG_001>().Lb_msg->text(), message);
    } else {
        QCOMPARE(msgbox::script::texts(), QStringList{message});
        QCOMPARE(msgbox::script::shown().first().title, QStringLiteral("오류"));
        QCOMPARE(msgbox::script::shown().first().icon, msgbox::Icon::Critical);
        QCOMPARE(modal::script::shownForms(), QStringList{});
    }
    QVERIFY(!shownPreview());
    QCOMPARE(scratchRows(), 0);
    QVERIFY(!QFileInfo::exists(gPlatform.tagPrinter));
}

void TestPartTag::quotesInValuesAreStored() {
    testenv::exec(QStringLiteral("UPDATE B_PRODUCT_MASTER SET product_name = 'O''RING 8'' x 2' WHERE product_code = 'FG1'"));
    testenv::exec(QStringLiteral("UPDATE B_EMPLOYEE SET employee_Name = 'D''Arcy' WHERE employee_no = 'E01'"));
    QVERIFY(printFromHistory(R1));
    QCOMPARE(msgbox::script::texts(), QStringList{});
    QCOMPARE(testenv::scalar(QStringLiteral("SELECT Product_name2 || '|' || employee_name FROM S_DATAREPORT1")).toString(),
             QStringLiteral("O'RING 8' x 2|D'Arcy"));
}

void TestPartTag::failedWritePrintsNothing() {
    // The earlier tag of this terminal must not come out under this run.
    parttag::print(sourceOf(R3), kLocation);
    operatorPrints();
    QFile::remove(gPlatform.tagPrinter);
    testenv::exec(QStringLiteral("CREATE TRIGGER no_tags BEFORE INSERT ON S_DATAREPORT1 "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    msgbox::script::clearShown();

    QVERIFY(printFromHistory(R1));

    QCOMPARE(msgbox::script::texts().last(), QStringLiteral("저장실패"));
    QVERIFY(!shownPreview());
    QVERIFY(!QFileInfo::exists(gPlatform.tagPrinter));
    // All or nothing: the earlier row was not deleted either.
    QVERIFY(scratchRow(QStringLiteral("10.0.0.7")).contains(QStringLiteral("*202403050003*")));
}

void TestPartTag::previewAimsAtTheTagPrinter_data() {
    QTest::addColumn<QString>("target");  // TAGPRINTER; "sandbox:" a path in the sandbox
    QTest::addColumn<bool>("printed");  // the operator prints from the preview
    QTest::addColumn<bool>("pdf");  // the preview prints into the target file; else to a printer
    QTest::newRow("PDF path, printed") << "sandbox:print/tags/parttag.pdf" << true << true;
    // Printing is the operator's step: a preview closed without it writes nothing.
    QTest::newRow("PDF path, closed without printing") << "sandbox:print/tags/parttag.pdf" << false << true;
    // The preview's print dialog then offers the system's default printer.
    QTest::newRow("no printer of that name") << "no such printer" << false << false;
}

// The preview shows the tag, in landscape, aimed at the tag printer; no message comes, and the
// terminal's scratch row keeps the tag.
void TestPartTag::previewAimsAtTheTagPrinter() {
    QFETCH(QString, target);
    QFETCH(bool, printed);
    QFETCH(bool, pdf);
    if (target.startsWith(QLatin1String("sandbox:"))) target = sandbox->path(target.mid(8));
    gPlatform.tagPrinter = target;
    QVERIFY(pressPrintOn(R1));

    QPrintPreviewDialog* preview = shownPreview();
    QVERIFY(preview != nullptr);
    const QPrinter* printer = preview->printer();
    const QPrinter::OutputFormat format = printer->outputFormat();
    const QString file = printer->outputFileName();
    QCOMPARE(preview->findChild<QPrintPreviewWidget*>()->pageCount(), 1);
    QCOMPARE(printer->pageLayout().orientation(), QPageLayout::Landscape);
    if (printed)
        operatorPrints();
    else
        preview->close();

    QCOMPARE(modal::script::shownForms(), QStringList{});
    QCOMPARE(msgbox::script::texts(), QStringList{});
    QCOMPARE(scratchRow(QStringLiteral("10.0.0.7")), r1Row());
    if (pdf) {
        QCOMPARE(format, QPrinter::PdfFormat);
        QCOMPARE(file, target);
        QCOMPARE(QFileInfo(target).size() > 0, printed);
    } else {
        QVERIFY(file.isEmpty());
    }
}

// The preview leaves the production history in use: no window is modal while it is open, and
// another run's tag printed meanwhile shows in the same window.
void TestPartTag::previewIsModelessAndKept() {
    QVERIFY(pressPrintOn(R1));
    QPrintPreviewDialog* preview = shownPreview();
    QVERIFY(preview != nullptr);
    QVERIFY(!preview->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    parttag::print(sourceOf(R3), kLocation);
    QCOMPARE(shownPreview(), preview);
    QVERIFY(scratchRow(QStringLiteral("10.0.0.7")).contains(QStringLiteral("*202403050003*")));
    operatorPrints();
    QCOMPARE(msgbox::script::texts(), QStringList{});
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return;
    const QString text = pdfText(gPlatform.tagPrinter);
    QCOMPARE(text.count(QStringLiteral("*202403050003*")), 2);
    QVERIFY(!text.contains(QStringLiteral("202403050001")));
}

void TestPartTag::pdfHoldsBothCopies() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) QSKIP("pdftotext is not installed");
    QVERIFY(printFromHistory(R1));
    const QString text = pdfText(gPlatform.tagPrinter);
    const QStringList lines = text.split(QLatin1Char('\n'));

    // Title and barcode text, once on each half.
    QCOMPARE(text.count(QStringLiteral("부품식별표")), 2);
    QCOMPARE(text.count(QStringLiteral("*202403050001*")), 2);

    // Each row of the tag, top to bottom: on one line, the left copy's value and, a half band
    // to the right, the right copy's. (The PDF's text layer drops digits that follow Latin
    // letters in the Hangul font, so the part number is left out here; the row shows it.)
    const QStringList rows{"아반떼 - CAR", "95", "2024년 03월 05일", "20240305/010", "김철수"};
    int previousLine = -1;
    int spacing = -1;
    for (const QString& value : rows) {
        int line = previousLine + 1;
        while (line < lines.size() && lines.at(line).count(value) != 2) ++line;
        QVERIFY2(line < lines.size(), qPrintable(value + QStringLiteral(" not twice on one line below the row above:\n") + text));
        const int left = int(lines.at(line).indexOf(value));
        const int right = int(lines.at(line).indexOf(value, left + 1));
        if (spacing < 0) spacing = right - left;
        QVERIFY2(qAbs(right - left - spacing) <= 2, qPrintable(lines.at(line)));
        previousLine = line;
    }
    QVERIFY(spacing > 20);
}

QTEST_MAIN(TestPartTag)
#include "tst_part_tag.moc"
