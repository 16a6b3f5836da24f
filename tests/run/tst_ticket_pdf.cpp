// A two-copy ticket printed for real: LibreOffice fills the fetched template and writes the
// configured PDF, one page per copy. Each page is read back as text and its barcode scanned.
#include "run/end_of_run_steps.h"
#include "run/ticket_pdf_steps.h"

#include "core/settings.h"
#include "dialogs/frm_MSG_001.h"

#include <QCryptographicHash>

using namespace endsteps;

namespace {

QByteArray checksum(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

}  // namespace

class TestTicketPdf : public QObject {
    Q_OBJECT
private slots:
    void twoCopies();
};

void TestTicketPdf::twoCopies() {
    if (const QString tool = ticketpdf::missingTool(); !tool.isEmpty())
        QSKIP(qPrintable(tool + QStringLiteral(" is not installed")));

    testenv::Sandbox sandbox;
    openRuns();
    const QByteArray templateBefore = checksum(AppPath::file(ticket::kTemplate));
    auto& f = openRun(QStringLiteral("20240304092001"), QStringLiteral("M2"), QStringLiteral("003"));
    typeGood(f, QStringLiteral("40"));

    printTwoTickets(f);
    QVERIFY2(!Forms::isLoaded<frm_MSG_001>(), qPrintable(Forms::get<frm_MSG_001>().Lb_msg->text()));
    QVERIFY(QFileInfo::exists(gPlatform.ticketPrinter));

    // The template the start-up fetched is opened, never changed.
    QCOMPARE(checksum(AppPath::file(ticket::kTemplate)), templateBefore);

    ticketpdf::checkPages(gPlatform.ticketPrinter, 2,
                          {"공정이동표", "아반떼", "ER-130", "슬리팅 코일", "코일/블랭킹 2호기", "20240305/003", "40",
                           "2024년 03월 05일 화요일", "*20240305/003$ER-SL%40*"},
                          QStringLiteral("20240305/003$ER-SL%40"));
}

QTEST_MAIN(TestTicketPdf)
#include "tst_ticket_pdf.moc"
