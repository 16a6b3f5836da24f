// The multi-machine run screen's tickets printed for real: LibreOffice fills the fetched
// template and writes the configured PDF, one page per copy. Each page is read back as text
// and its barcode scanned: the lot and the product, with the box quantity.
#include "tst_alt_end_steps.h"

#include "run/ticket_pdf_steps.h"

#include "core/settings.h"
#include "dialogs/frm_MSG_001.h"

using namespace endsteps;

class TestAltTicketPdf : public QObject {
    Q_OBJECT
private slots:
    void twoCopies();
};

void TestAltTicketPdf::twoCopies() {
    if (const QString tool = ticketpdf::missingTool(); !tool.isEmpty())
        QSKIP(qPrintable(tool + QStringLiteral(" is not installed")));

    testenv::Sandbox sandbox;
    altsteps::openRuns();
    testenv::exec(QStringLiteral("UPDATE B_PRODUCT_MASTER SET Box_Ea = 48 WHERE product_code = 'ER-SL'"));
    auto& f = altsteps::openRun(QStringLiteral("20240304092001"), QStringLiteral("M2"), QStringLiteral("40"));

    printTwoTickets(f);
    QVERIFY2(!Forms::isLoaded<frm_MSG_001>(), qPrintable(Forms::get<frm_MSG_001>().Lb_msg->text()));
    QVERIFY(QFileInfo::exists(gPlatform.ticketPrinter));

    ticketpdf::checkPages(gPlatform.ticketPrinter, 2,
                          {"공정이동표", "아반떼", "ER-130", "슬리팅 코일", "20240305/003", "48",
                           "2024년 03월 05일 화요일", "*20240305/003$ER-SL*"},
                          QStringLiteral("20240305/003$ER-SL"));
}

QTEST_MAIN(TestAltTicketPdf)
#include "tst_alt_ticket_pdf.moc"
