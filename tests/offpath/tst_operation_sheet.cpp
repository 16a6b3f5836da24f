// The process-move sheet: its cells from the run, what the dialog hands the spreadsheet layer,
// its failures, and a real fill of the shipped template read back from a PDF export.
#include "core/apppath.h"
#include "core/clock.h"
#include "dialogs/frm_MSG_001.h"
#include "offpath/frm_S_operation_sheet.h"
#include "offpath/operation_sheet.h"
#include "platform/forms.h"
#include "platform/pointer.h"
#include "platform/spreadsheet.h"
#include "run/edit_run.h"
#include "run/frm_S_dayReport.h"
#include "support/testenv.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

namespace {

// This path is relative to the source tree, and installTemplate copies the file from there into
// the sandbox.
const QString kShippedTemplate = QStringLiteral("update-source/EXCEL/모라금속_공정이동표(입고).xls");

// Texts of the cells in the order written: A1, B2 .. B8.
QStringList texts(const QList<Spreadsheet::Cell>& cells) {
    // Formatting each cell as "row,col text" lets a whole expected list be compared in one
    // QCOMPARE.
    QStringList out;
    for (const Spreadsheet::Cell& c : cells) out.append(QStringLiteral("%1,%2 %3").arg(c.row).arg(c.col).arg(c.text));
    return out;
}

// A template where the start-up leaves the sheet's: the shipped one, or another file by that name.
void installTemplate(const QString& source) {
    // The template's folder may not exist yet in a fresh sandbox, hence the mkpath before the
    // copy.
    const QString target = AppPath::file(opsheet::kTemplate);
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    QVERIFY(QFile::copy(testenv::sourcePath(source), target));
}

// The run on the run screen, as the board and the run would have left it.
void loadRun() {
    // The clock is pinned so the date cell reads "2024-03-05".
    Clock::pin(QDateTime(QDate(2024, 3, 5), QTime(16, 30)));
    QVERIFY(testenv::openFixtureDatabase());
    auto& run = Forms::get<frm_S_dayReport>();
    steps::editRun(run, [](RunContext& r) {
        r.processMachine = QStringLiteral("사출/3호기");
        r.productName = QStringLiteral("도어 커버");
        r.carCode = QStringLiteral("CN7");
        // A good count of 120 appears on the sheet as "120EA".
        runcontext::setGood(r, 120);
        r.workerName = QStringLiteral("박작업");
        r.lot = QStringLiteral("20240305/040");
        r.productCode = QStringLiteral("DC-100");
    });
}

// Returns the label text of the message dialog, or an empty string when no such dialog is loaded,
// so empty means no failure was shown.
QString message() { return Forms::isLoaded<frm_MSG_001>() ? Forms::get<frm_MSG_001>().Lb_msg->text() : QString(); }

// Returns an empty array when the file cannot be opened.
QByteArray checksum(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

// Spreadsheet scripting lasts for the object's scope, so layer jobs are recorded rather than run,
// and the scripting ends even when a QVERIFY returns early.
struct ScriptedSpreadsheet {
    ScriptedSpreadsheet() { spreadsheet::script::begin(); }
    ~ScriptedSpreadsheet() { spreadsheet::script::end(); }
};

}  // namespace

class TestOperationSheet : public QObject {
    Q_OBJECT
private slots:
    void cells_data();
    void cells();
    void issuesThePreviewOfTheNamedSheet();
    void failures_data();
    void failures();
    void filledSheetReadBackFromPdf();
    void templateWithoutTheSheet();
};

void TestOperationSheet::cells_data() {
    QTest::addColumn<QString>("lot");
    QTest::addColumn<QString>("good");
    QTest::addColumn<QStringList>("expected");
    // The count gets "EA" appended, and cell 7,2 wraps lot and product code in asterisks as
    // "*lot/code*".
    QTest::newRow("a run with its lot") << "20240305/040" << "120"
                                        << QStringList{"1,1 공정이동표(공정명 :사출/3호기)", "2,2 도어 커버", "3,2 CN7", "4,2 120EA",
                                                       "5,2 박작업", "6,2 2024-03-05", "7,2 *20240305/040/DC-100*", "8,2 20240305/040"};
    QTest::newRow("no lot yet, no count") << "" << ""
                                          << QStringList{"1,1 공정이동표(공정명 :사출/3호기)", "2,2 도어 커버", "3,2 CN7", "4,2 EA",
                                                         "5,2 박작업", "6,2 2024-03-05", "7,2 */DC-100*", "8,2 "};
}

void TestOperationSheet::cells() {
    QFETCH(QString, lot);
    QFETCH(QString, good);
    QFETCH(QStringList, expected);
    // The fields are process, product name, car code, good count, worker, date, lot and product
    // code.
    const opsheet::Fields fields{QStringLiteral("사출/3호기"), QStringLiteral("도어 커버"), QStringLiteral("CN7"), good,
                                 QStringLiteral("박작업"),     QDate(2024, 3, 5),           lot,                   QStringLiteral("DC-100")};
    QCOMPARE(texts(opsheet::cells(fields)), expected);
}

void TestOperationSheet::issuesThePreviewOfTheNamedSheet() {
    testenv::Sandbox sandbox;
    ScriptedSpreadsheet scripted;
    installTemplate(kShippedTemplate);
    loadRun();
    auto& dialog = Forms::get<frm_S_operation_sheet>();
    // Twice in a row: two separate previews, the dialog open after each.
    dialog.cmdmakestatement->click();
    dialog.cmdmakestatement->click();

    QVERIFY(Forms::isLoaded<frm_S_operation_sheet>());
    QCOMPARE(message(), QString());
    const QList<spreadsheet::script::Job> jobs = spreadsheet::script::jobs();
    QCOMPARE(jobs.size(), 2);
    for (const spreadsheet::script::Job& job : jobs) {
        QVERIFY(job.preview);
        QCOMPARE(job.sheet, QStringLiteral("공정이동표"));
        QCOMPARE(job.templatePath, AppPath::file(opsheet::kTemplate));
        // at(6) is the seventh cell, row 7, the one with the asterisks.
        QCOMPARE(texts(job.cells).at(6), QStringLiteral("7,2 *20240305/040/DC-100*"));
    }
    dialog.cmdUnload->click();
    QVERIFY(!Forms::isLoaded<frm_S_operation_sheet>());
}

void TestOperationSheet::failures_data() {
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("layerFailure");  // what the spreadsheet layer answers; empty: nothing scripted
    QTest::addColumn<QString>("reason");
    QTest::newRow("template missing") << false << "" << "is missing or unreadable";
    // The layer's own failure text must reach the message unchanged.
    QTest::newRow("no office program") << true << "LibreOffice (soffice) is not installed"
                                       << "LibreOffice (soffice) is not installed";
}

void TestOperationSheet::failures() {
    QFETCH(bool, installed);
    QFETCH(QString, layerFailure);
    QFETCH(QString, reason);
    testenv::Sandbox sandbox;
    ScriptedSpreadsheet scripted;
    if (installed) installTemplate(kShippedTemplate);
    if (!layerFailure.isEmpty()) spreadsheet::script::failNext(layerFailure);
    loadRun();
    auto& dialog = Forms::get<frm_S_operation_sheet>();
    dialog.cmdmakestatement->click();

    // A failure message starts with the "발행 실패" line and is followed by the reason.
    QVERIFY2(message().startsWith(QStringLiteral("공정이동표 발행 실패\n")), qPrintable(message()));
    QVERIFY2(message().contains(reason), qPrintable(message()));
    // The wait pointer is restored even when issuing fails.
    QVERIFY(!pointer::isHourglass());
    // A failure records no job.
    QVERIFY(spreadsheet::script::jobs().isEmpty());
    QVERIFY(Forms::isLoaded<frm_S_operation_sheet>());
}

void TestOperationSheet::filledSheetReadBackFromPdf() {
    // This test needs real soffice and pdftotext, so it skips when either tool is absent.
    for (const char* tool : {"soffice", "pdftotext"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool))));
    testenv::Sandbox sandbox;
    installTemplate(kShippedTemplate);
    loadRun();
    // The checksum taken before the fill proves afterwards that the template itself is never
    // written.
    const QByteArray before = checksum(AppPath::file(opsheet::kTemplate));
    const QString pdf = sandbox.path(QStringLiteral("preview/sheet.pdf"));
    // The preview is exported to this PDF instead of being shown.
    spreadsheet::script::previewInto(pdf);
    Forms::get<frm_S_operation_sheet>().cmdmakestatement->click();
    spreadsheet::script::end();

    QVERIFY2(message().isEmpty(), qPrintable(message()));
    QCOMPARE(checksum(AppPath::file(opsheet::kTemplate)), before);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(120000));
    // pdftotext separates pages with form feeds, so a single page means only one sheet was
    // exported.
    const QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), 1);
    for (const QString& text : QStringList{"공정이동표(공정명 :사출/3호기)", "도어 커버", "CN7", "120EA", "박작업", "2024-03-05",
                                           "*20240305/040/DC-100*", "20240305/040"})
        QVERIFY2(pages.first().contains(text), qPrintable(text + QStringLiteral(" missing from\n") + pages.first()));
    // Only the filled sheet is shown, not the workbook's notes before it.
    QVERIFY(!pages.first().contains(QStringLiteral("발행 양식")));
}

void TestOperationSheet::templateWithoutTheSheet() {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) QSKIP("soffice is not installed");
    testenv::Sandbox sandbox;
    // A workbook whose only sheet is named after its file, put where the template belongs.
    testenv::writeFile(sandbox.path(QStringLiteral("other/다른양식.csv")), "a,b\n1,2\n");
    QProcess convert;
    // A profile inside the sandbox keeps the conversion apart from the user's own soffice profile.
    convert.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + sandbox.path(QStringLiteral("profile")),
                            QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("xls"),
                            QStringLiteral("--outdir"), sandbox.path(QStringLiteral("other")),
                            sandbox.path(QStringLiteral("other/다른양식.csv"))});
    QVERIFY(convert.waitForFinished(120000));
    QVERIFY(QDir().mkpath(QFileInfo(AppPath::file(opsheet::kTemplate)).absolutePath()));
    QVERIFY(QFile::copy(sandbox.path(QStringLiteral("other/다른양식.xls")), AppPath::file(opsheet::kTemplate)));
    loadRun();
    spreadsheet::script::previewInto(sandbox.path(QStringLiteral("preview/sheet.pdf")));
    Forms::get<frm_S_operation_sheet>().cmdmakestatement->click();
    spreadsheet::script::end();

    // The failure message names the sheet the workbook lacks.
    QVERIFY2(message().contains(QStringLiteral("the workbook has no sheet named 공정이동표")), qPrintable(message()));
    QVERIFY(!pointer::isHourglass());
    // No PDF is left behind when the sheet is missing.
    QVERIFY(!QFileInfo::exists(sandbox.path(QStringLiteral("preview/sheet.pdf"))));
}

QTEST_MAIN(TestOperationSheet)
#include "tst_operation_sheet.moc"
