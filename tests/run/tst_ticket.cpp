// The process-move ticket: its barcode text and symbol, its print date in words, the eight
// cells it fills, and the run screen's ticket button.
#include "run/end_of_run_steps.h"

#include "core/settings.h"
#include "platform/barcode.h"
#include "platform/messagebox.h"

#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace endsteps;

namespace {

// What zbarimg reads from the picture; QSKIP when it is not installed.
QString scanned(const QImage& image) {
    // An empty result means no scanner was found; callers check for zbarimg themselves before
    // calling, so an empty string is never compared against an expected reading.
    const QString zbar = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbar.isEmpty()) return QString();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("symbol.png"));
    // QImage::save picks the PNG format from the file's suffix; the temporary directory and the
    // file are removed when dir goes out of scope on return.
    image.save(file);
    QProcess scan;
    scan.start(zbar, {QStringLiteral("--quiet"), QStringLiteral("--raw"), file});
    // waitForFinished uses Qt's default timeout of 30 seconds.
    scan.waitForFinished();
    // With --raw zbarimg prints only the decoded data, one symbol per line; trimming drops the
    // line break so the result compares equal to the bare text.
    return QString::fromUtf8(scan.readAllStandardOutput()).trimmed();
}

}  // namespace

// Covers the ticket in three layers: the pure text helpers in ticket, the Code 39 picture from
// barcode, and the printing path through ticket::print and the run screen's button, recorded by
// ScriptedSpreadsheet instead of a real printer.
class TestTicket : public QObject {
    Q_OBJECT
private slots:
    void barcodeText();
    void symbolScansBack_data();
    void symbolScansBack();
    void symbolRefusesWhatCode39Lacks_data();
    void symbolRefusesWhatCode39Lacks();
    void dateInWords_data();
    void dateInWords();
    void cells();
    void symbolTheTextCannotCarryIsLeftOut();
    void noCopiesPrintNothing();
    void button_data();
    void button();
    void buttonPrintsTheRunsTicket();
};

// The lot, product code and quantity are joined as lot + "$" + product + "%" + quantity and
// wrapped in the asterisks that start and stop a Code 39 symbol.
void TestTicket::barcodeText() {
    QCOMPARE(ticket::barcodeText(QStringLiteral("20240305/003"), QStringLiteral("ER-SL"), QStringLiteral("40")),
             QStringLiteral("*20240305/003$ER-SL%40*"));
}

void TestTicket::symbolScansBack_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("read");
    QTest::newRow("lot, product, quantity") << "20240305/003$ER-SL%40" << "20240305/003$ER-SL%40";
    QTest::newRow("no process code") << "20240305/Empty$FG1%1200" << "20240305/EMPTY$FG1%1200";
    // Space and "+" are both in the Code 39 set, so they survive the round trip unchanged.
    QTest::newRow("space and plus") << "20240305/029$AB 1+2%7" << "20240305/029$AB 1+2%7";
}

// The symbol carries the text between the asterisks; the scanner gives it back with "$" and "%"
// as they are (small letters come back as capitals: Code 39 has none).
void TestTicket::symbolScansBack() {
    QFETCH(QString, data);
    QFETCH(QString, read);
    QString error;
    const QImage symbol = barcode::code39(data, &error);
    // The encoding is checked before the skip, so a refused text fails the test even on a machine
    // without the scanner.
    QVERIFY2(!symbol.isNull(), qPrintable(error));
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty()) QSKIP("zbarimg is not installed");
    QCOMPARE(scanned(symbol), read);
}

void TestTicket::symbolRefusesWhatCode39Lacks_data() {
    QTest::addColumn<QString>("data");
    // Underscore and Hangul lie outside the Code 39 character set, and "*" is the start/stop
    // character, so it cannot appear inside the data.
    QTest::newRow("underscore") << "20240305/003$ER_SL%40";
    QTest::newRow("Hangul") << "20240305/003$부품%40";
    QTest::newRow("asterisk inside") << "20240305/003$A*B%40";
    QTest::newRow("nothing") << "";
}

void TestTicket::symbolRefusesWhatCode39Lacks() {
    QFETCH(QString, data);
    QString error;
    QVERIFY(barcode::code39(data, &error).isNull());
    // Every refusal must also explain itself, since the printing path passes this error on as
    // symbolLeftOut.
    QVERIFY(!error.isEmpty());
}

void TestTicket::dateInWords_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("words");
    // 3 March 2024 is a Sunday, so row i is day 3 + i and the seven strings run through the week
    // from Sunday to Saturday.
    const QStringList words{"2024년 03월 03일 일요일", "2024년 03월 04일 월요일", "2024년 03월 05일 화요일",
                            "2024년 03월 06일 수요일", "2024년 03월 07일 목요일", "2024년 03월 08일 금요일",
                            "2024년 03월 09일 토요일"};
    // Whatever day the system's week starts on, each day keeps its own name.
    for (const QLocale::Language language : {QLocale::English, QLocale::German, QLocale::Korean}) {
        // Each language's rows are added while it is the default locale; the expected words are
        // the same Korean strings for all three.
        QLocale::setDefault(QLocale(language));
        for (int i = 0; i < words.size(); ++i)
            QTest::addRow("%s, %d", qPrintable(QLocale::languageToString(language)), i)
                << QDate(2024, 3, 3 + i) << words.at(i);
    }
    // Resetting to the C locale keeps the last language added from staying the default for the
    // rest of the run.
    QLocale::setDefault(QLocale::c());
}

void TestTicket::dateInWords() {
    QFETCH(QDate, day);
    QFETCH(QString, words);
    QCOMPARE(ticket::dateInWords(day), words);
}

void TestTicket::cells() {
    const ticket::Fields fields{"아반떼",       "ER-130", "슬리팅 코일", "코일/블랭킹 2호기",
                                "20240305/003", "40",     "ER-SL",      QDate(2024, 3, 5)};
    QList<QStringList> actual;
    // Flattening each cell to {address, text} lets QCOMPARE show which address or text differs.
    for (const ticket::Cell& cell : ticket::cells(fields)) actual << QStringList{cell.address, cell.text};
    // Lot and quantity share row 5 in B5 and D5; the product code "ER-SL" has no cell of its own
    // and appears only inside the barcode text in B7.
    const QList<QStringList> expected{{"B2", "아반떼"},
                                      {"D2", "ER-130"},
                                      {"B3", "슬리팅 코일"},
                                      {"B4", "코일/블랭킹 2호기"},
                                      {"B5", "20240305/003"},
                                      {"D5", "40"},
                                      {"B6", "2024년 03월 05일 화요일"},
                                      {"B7", "*20240305/003$ER-SL%40*"}};
    QCOMPARE(actual, expected);
}

// A ticket whose text the symbol cannot carry prints its cells without the symbol and says why.
void TestTicket::symbolTheTextCannotCarryIsLeftOut() {
    testenv::Sandbox sandbox;
    ScriptedSpreadsheet printing;
    // The template must exist here, unlike in noCopiesPrintNothing, because this call really
    // builds a job.
    installTicketTemplate();
    const ticket::Fields fields{"아반떼", "ER-130", "슬리팅 코일", "코일/블랭킹 2호기", "20240305/003", "40", "ER_SL",
                                QDate(2024, 3, 5)};
    QString error;
    QString symbolLeftOut;
    // Printing still succeeds; losing the symbol is reported through symbolLeftOut rather than as
    // a failure.
    QVERIFY(ticket::print(fields, 2, AppPath::file(ticket::kTemplate), gPlatform.ticketPrinter, &error, &symbolLeftOut));
    QVERIFY(!symbolLeftOut.isEmpty());
    const QList<spreadsheet::script::Job> jobs = spreadsheet::script::jobs();
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(jobs.first().copies, 2);
    QCOMPARE(jobs.first().cells.size(), 8);
    // Index 4 is the lot cell, B5 in the order the cells test lists.
    QCOMPARE(jobs.first().cells.at(4).text, QStringLiteral("20240305/003"));
    QVERIFY(jobs.first().pictures.isEmpty());
}

// No copies: nothing is opened or printed, whatever the template and the symbol.
void TestTicket::noCopiesPrintNothing() {
    testenv::Sandbox sandbox;
    ScriptedSpreadsheet printing;
    // No template is installed and the product code would be refused; with 0 copies neither is
    // reached, so no reason is reported either.
    const ticket::Fields fields{"", "", "", "", "20240305/003", "40", "ER_SL", QDate(2024, 3, 5)};
    QString error;
    QString symbolLeftOut;
    QVERIFY(ticket::print(fields, 0, AppPath::file(ticket::kTemplate), gPlatform.ticketPrinter, &error, &symbolLeftOut));
    QVERIFY(symbolLeftOut.isEmpty());
    QVERIFY(spreadsheet::script::jobs().isEmpty());
}

void TestTicket::button_data() {
    QTest::addColumn<QString>("good");
    QTest::addColumn<QString>("keys");  // pressed on the ticket dialog
    QTest::addColumn<QString>("printFailure");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("one copy") << "40" << "Command14" << "" << 1 << QStringList() << QStringList();
    // Command1 cancels the ticket dialog, so no job is made.
    QTest::newRow("cancelled") << "40" << "Command1" << "" << 0 << QStringList() << QStringList();
    // A good quantity of 0 is stopped before the dialog opens, with an input-order error box.
    QTest::newRow("no good quantity") << "0" << "Command14" << "" << 0
                                      << QStringList{QStringLiteral("양품수량을 먼저 입력하십시오.")} << QStringList();
    // The failure text from the spreadsheet is shown under the fixed heading, after a line break.
    QTest::newRow("printing fails") << "40" << "Command14" << "LibreOffice (soffice) is not installed" << 0
                                    << QStringList()
                                    << QStringList{QStringLiteral("공정이동표 출력 실패\nLibreOffice (soffice) is not installed")};
}

// The button prints without ending the run and writes nothing.
void TestTicket::button() {
    QFETCH(QString, good);
    QFETCH(QString, keys);
    QFETCH(QString, printFailure);
    QFETCH(int, copies);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, messages);
    testenv::Sandbox sandbox;
    ScriptedSpreadsheet printing;
    openRuns();
    auto& f = openRun(QStringLiteral("20240304092001"), QStringLiteral("M2"), QStringLiteral("003"));
    typeGood(f, good);
    // Only the next job fails, with this text as its reason.
    if (!printFailure.isEmpty()) spreadsheet::script::failNext(printFailure);
    // The snapshot taken before the click is compared afterwards to prove the button writes
    // nothing.
    const QStringList before = everything();

    Operator op(keys);
    f.btnGongJung_Click();
    QCOMPARE(msgbox::script::texts(), boxes);
    if (!boxes.isEmpty()) {
        QCOMPARE(msgbox::script::shown().first().title, QStringLiteral("입력순서 오류"));
        QCOMPARE(msgbox::script::shown().first().icon, msgbox::Icon::Critical);
        // When the quantity check stops the click, the ticket dialog must never have opened.
        QCOMPARE(op.ticketDialogs(), 0);
    }
    QCOMPARE(op.messages(), messages);
    const QList<spreadsheet::script::Job> jobs = spreadsheet::script::jobs();
    // A missing job counts as 0 copies, so cancelled and failing rows compare like printed ones.
    QCOMPARE(jobs.isEmpty() ? 0 : jobs.first().copies, copies);
    QCOMPARE(everything(), before);
    // The run stays open: its sequence label still shows the same run after printing.
    QCOMPARE(f.lblOp_seq_sub->text(), QStringLiteral("20240304092001"));
}

void TestTicket::buttonPrintsTheRunsTicket() {
    testenv::Sandbox sandbox;
    ScriptedSpreadsheet printing;
    openRuns();
    // A work order whose process the process master lacks: the lot names "Empty", as the lot its
    // end books does.
    testenv::exec(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET process_code = '099' WHERE seq = '20240304012001'"));
    auto& f = openRun(QStringLiteral("20240304092001"), QStringLiteral("M2"), QStringLiteral("003"));
    typeGood(f, QStringLiteral("40"));

    printTwoTickets(f);

    const QList<spreadsheet::script::Job> jobs = spreadsheet::script::jobs();
    QCOMPARE(jobs.size(), 1);
    const spreadsheet::script::Job& job = jobs.first();
    QCOMPARE(job.templatePath, AppPath::file(QStringLiteral("Excel/공정이동전표(바코드).xls")));
    QCOMPARE(job.target, gPlatform.ticketPrinter);
    QCOMPARE(job.copies, 2);
    QList<QStringList> cells;
    // Cells are compared by row and column numbers, so B2 is row 2, column 2 and D2 is row 2,
    // column 4.
    for (const Spreadsheet::Cell& c : job.cells) cells << QStringList{QString::number(c.row), QString::number(c.col), c.text};
    const QList<QStringList> expected{{"2", "2", "아반떼"},
                                      {"2", "4", "ER-130"},
                                      {"3", "2", "슬리팅 코일"},
                                      {"4", "2", "/블랭킹 2호기"},
                                      {"5", "2", "20240305/Empty"},
                                      {"5", "4", "40"},
                                      {"6", "2", "2024년 03월 05일 화요일"},
                                      {"7", "2", "*20240305/Empty$ER-SL%40*"}};
    QCOMPARE(cells, expected);
    QCOMPARE(job.pictures.size(), 1);
    // The picture is anchored at row 7, column 2, the B7 cell that also holds the barcode text.
    QCOMPARE(job.pictures.first().row, 7);
    QCOMPARE(job.pictures.first().col, 2);
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty()) QSKIP("zbarimg is not installed");
    // The scanner reads "Empty" back as "EMPTY", since Code 39 has no small letters.
    QCOMPARE(scanned(job.pictures.first().image), QStringLiteral("20240305/EMPTY$ER-SL%40"));
}

QTEST_MAIN(TestTicket)
#include "tst_ticket.moc"
