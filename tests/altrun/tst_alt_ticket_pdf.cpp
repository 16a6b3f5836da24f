// The multi-machine run screen's tickets printed for real: LibreOffice fills the fetched
// template and writes the configured PDF, one page per copy. Each page is read back as text
// and its barcode scanned: the lot and the product, with the box quantity.
#include "tst_alt_end_steps.h"

#include "core/settings.h"
#include "dialogs/frm_MSG_001.h"
#include "run/frm_MSG_GongJung_JunPyo.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace endsteps;

namespace {

QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(120000);
    return process.readAllStandardOutput();
}

}  // namespace

class TestAltTicketPdf : public QObject {
    Q_OBJECT
private slots:
    void twoCopies();
};

void TestAltTicketPdf::twoCopies() {
    for (const char* tool : {"soffice", "pdftotext", "pdftoppm", "zbarimg"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool))));

    testenv::Sandbox sandbox;
    altsteps::openRuns();
    testenv::exec(QStringLiteral("UPDATE B_PRODUCT_MASTER SET Box_Ea = 48 WHERE product_code = 'ER-SL'"));
    auto& f = altsteps::openRun(QStringLiteral("20240304092001"), QStringLiteral("M2"), QStringLiteral("40"));

    modal::script::onNext([](QWidget& dialog) {
        modal::script::onNext([](QWidget& keypad) { clicks::press(keypad, QStringLiteral("cmd2 Command13")); });
        qobject_cast<frm_MSG_GongJung_JunPyo*>(&dialog)->lblCnt_Click();
        clicks::press(dialog, QStringLiteral("Command14"));
    });
    f.btnGongJung_Click();
    QVERIFY2(!Forms::isLoaded<frm_MSG_001>(), qPrintable(Forms::get<frm_MSG_001>().Lb_msg->text()));
    QVERIFY(QFileInfo::exists(gPlatform.ticketPrinter));

    const QStringList pages = QString::fromUtf8(run(QStringLiteral("pdftotext"), {gPlatform.ticketPrinter, QStringLiteral("-")}))
                                  .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), 2);
    for (const QString& page : pages) {
        for (const QString& text : QStringList{"공정이동표", "아반떼", "ER-130", "슬리팅 코일", "20240305/003", "48",
                                               "2024년 03월 05일 화요일", "*20240305/003$ER-SL*"})
            QVERIFY2(page.contains(text), qPrintable(text + QStringLiteral(" missing from\n") + page));
    }

    QTemporaryDir images;
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"),
                                     gPlatform.ticketPrinter, images.filePath(QStringLiteral("page"))});
    const QStringList files = QDir(images.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 2);
    for (const QString& file : files) {
        QCOMPARE(QString::fromUtf8(run(QStringLiteral("zbarimg"),
                                       {QStringLiteral("--quiet"), QStringLiteral("--raw"), images.filePath(file)}))
                     .trimmed(),
                 QStringLiteral("20240305/003$ER-SL"));
    }
}

QTEST_MAIN(TestAltTicketPdf)
#include "tst_alt_ticket_pdf.moc"
