// The multi-machine run screen's process-move ticket: the cells of its two buttons and its
// barcode text, and the buttons themselves: the ticket dialog over this screen, the copies,
// the remainder ticket without dialog or box quantity, and a printing failure.
#include "run/logic/alt_ticket.h"
#include "tst_alt_end_steps.h"

#include "core/settings.h"
#include "run/frm_MSG_GongJung_JunPyo.h"
#include "run/frm_S_dayReport.h"

using namespace endsteps;

namespace {

QList<QStringList> rendered(const QList<ticket::Cell>& cells) {
    QList<QStringList> out;
    for (const ticket::Cell& cell : cells) out << QStringList{cell.address, cell.text};
    return out;
}

QList<QStringList> rendered(const QList<Spreadsheet::Cell>& cells) {
    QList<QStringList> out;
    for (const Spreadsheet::Cell& c : cells) out << QStringList{QString::number(c.row), QString::number(c.col), c.text};
    return out;
}

const QString kCoilRun = QStringLiteral("20240304092001");  // ER-SL at 003 on M2

}  // namespace

class TestAltTicket : public QObject {
    Q_OBJECT
private slots:
    void cells_data();
    void cells();
    void buttons_data();
    void buttons();
    void symbolTheProductCodeCannotCarryIsLeftOut();
    void dialogOverThisScreen();
};

void TestAltTicket::cells_data() {
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("product");
    QTest::addColumn<bool>("withBox");
    QTest::addColumn<QList<QStringList>>("expected");

    const auto ticket = [](const QString& lot, const QStringList& box, const QString& barcode) {
        QList<QStringList> out{{"B2", "아반떼"}, {"D2", "ER-130"}, {"B3", "슬리팅 코일"}, {"B4", "코일/블랭킹 2호기"}, {"B5", lot}};
        if (!box.isEmpty()) out << box;
        out << QStringList{"B6", "2013년 05월 13일 월요일"} << QStringList{"B7", barcode};
        return out;
    };
    QTest::newRow("with box quantity") << "003" << "50" << "P1" << true
                                       << ticket("20130513/003", {"D5", "50"}, "*20130513/003$P1*");
    QTest::newRow("product without box quantity")
        << "003" << "" << "P1" << true << ticket("20130513/003", {}, "*20130513/003$P1*");
    QTest::newRow("remainder ticket") << "003" << "50" << "P1" << false
                                      << ticket("20130513/003", {}, "*20130513/003$P1*");
    // The ticket names the lot the end of run books, "Empty" without a process code.
    QTest::newRow("no process code") << "" << "" << "P1" << true
                                     << ticket("20130513/Empty", {}, "*20130513/Empty$P1*");
    QTest::newRow("no product") << "029" << "" << "" << true << ticket("20130513/029", {}, "*20130513/029$*");
}

void TestAltTicket::cells() {
    QFETCH(QString, process);
    QFETCH(QString, box);
    QFETCH(QString, product);
    QFETCH(bool, withBox);
    QFETCH(QList<QStringList>, expected);
    const altticket::Fields fields{"아반떼", "ER-130", "슬리팅 코일", "코일/블랭킹 2호기", process, box, product,
                                   QDate(2013, 5, 13)};
    QCOMPARE(rendered(altticket::cells(fields, withBox)), expected);
}

void TestAltTicket::buttons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialogKeys");  // pressed on the ticket dialog ("cmdN" on its keypad)
    QTest::addColumn<QString>("box");         // the product's Box_Ea; empty: none
    QTest::addColumn<QString>("printFailure");
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<int>("copies");  // of the one print job; 0: none
    QTest::addColumn<QString>("d5");  // the box quantity cell; empty: not written
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("one ticket with box quantity") << "btnGongJung" << "Command14" << "50" << "" << 1 << 1 << "50"
                                                  << QStringList();
    QTest::newRow("three tickets") << "btnGongJung" << "cmd3 Command14" << "50" << "" << 1 << 3 << "50" << QStringList();
    QTest::newRow("product without box quantity") << "btnGongJung" << "Command14" << "" << "" << 1 << 1 << ""
                                                  << QStringList();
    // The dialog refuses 0 copies and keeps its count of 1.
    QTest::newRow("zero copies refused") << "btnGongJung" << "cmd0 Command14" << "50" << "" << 1 << 1 << "50"
                                         << QStringList();
    QTest::newRow("cancelled") << "btnGongJung" << "Command1" << "50" << "" << 1 << 0 << "" << QStringList();
    // The remainder ticket: one copy at once, never the box quantity.
    QTest::newRow("remainder") << "btnGongJung_Last" << "" << "50" << "" << 0 << 1 << "" << QStringList();
    QTest::newRow("printing fails") << "btnGongJung_Last" << "" << "50" << "LibreOffice (soffice) is not installed" << 0
                                    << 0 << ""
                                    << QStringList{"공정이동표 출력 실패\nLibreOffice (soffice) is not installed"};
}

void TestAltTicket::buttons() {
    QFETCH(QString, button);
    QFETCH(QString, dialogKeys);
    QFETCH(QString, box);
    QFETCH(QString, printFailure);
    QFETCH(int, dialogs);
    QFETCH(int, copies);
    QFETCH(QString, d5);
    QFETCH(QStringList, messages);
    testenv::Sandbox sandbox;
    ScriptedSpreadsheet printing;
    altsteps::openRuns();
    if (!box.isEmpty())
        testenv::exec(QStringLiteral("UPDATE B_PRODUCT_MASTER SET Box_Ea = ? WHERE product_code = 'ER-SL'"), {box.toInt()});
    auto& f = altsteps::openRun(kCoilRun, QStringLiteral("M2"), QStringLiteral("40"));
    if (!printFailure.isEmpty()) spreadsheet::script::failNext(printFailure);
    const QStringList before = everything();

    int shown = 0;
    QStringList shownMessages;
    modal::script::onNext([&](QWidget& form) {
        if (auto* message = qobject_cast<frm_MSG_001*>(&form)) shownMessages << message->Lb_msg->text();
        auto* dialog = qobject_cast<frm_MSG_GongJung_JunPyo*>(&form);
        if (!dialog) return;
        ++shown;
        QStringList keys = dialogKeys.split(QLatin1Char(' '));
        const QString answer = keys.takeLast();
        for (const QString& count : keys) {
            modal::script::onNext([count](QWidget& keypad) { clicks::press(keypad, count + QStringLiteral(" Command13")); });
            dialog->lblCnt_Click();
        }
        clicks::press(form, answer);
    });
    f.findChild<QPushButton*>(button)->click();

    QCOMPARE(shown, dialogs);
    QCOMPARE(shownMessages, messages);
    const QList<spreadsheet::script::Job> jobs = spreadsheet::script::jobs();
    QCOMPARE(int(jobs.size()), copies > 0 ? 1 : 0);
    if (copies > 0) {
        const spreadsheet::script::Job& job = jobs.first();
        QCOMPARE(job.templatePath, AppPath::file(QStringLiteral("Excel/공정이동전표(바코드).xls")));
        QCOMPARE(job.target, gPlatform.ticketPrinter);
        QCOMPARE(job.copies, copies);
        QList<QStringList> expected{{"2", "2", "아반떼"},
                                    {"2", "4", "ER-130"},
                                    {"3", "2", "슬리팅 코일"},
                                    {"4", "2", f.lblWC_name->text()},
                                    {"5", "2", "20240305/003"}};
        if (!d5.isEmpty()) expected << QStringList{"5", "4", d5};
        expected << QStringList{"6", "2", "2024년 03월 05일 화요일"} << QStringList{"7", "2", "*20240305/003$ER-SL*"};
        QCOMPARE(rendered(job.cells), expected);
        QCOMPARE(job.pictures.size(), 1);
    }
    // Printing writes nothing and leaves the run as it is.
    QCOMPARE(everything(), before);
    QCOMPARE(f.lblOp_seq_sub->text(), kCoilRun);
}

// A product code the symbol cannot carry: the ticket prints without its symbol, and says so.
void TestAltTicket::symbolTheProductCodeCannotCarryIsLeftOut() {
    testenv::Sandbox sandbox;
    ScriptedSpreadsheet printing;
    altsteps::openRuns();
    recodeProduct(QStringLiteral("ER-SL"), QStringLiteral("ER_SL"));
    auto& f = altsteps::openRun(kCoilRun, QStringLiteral("M2"), QStringLiteral("40"));
    QString message;
    modal::script::onNext([&message](QWidget& form) {
        if (auto* m = qobject_cast<frm_MSG_001*>(&form)) message = m->Lb_msg->text();
    });

    f.btnGongJung_Last->click();

    QVERIFY2(message.startsWith(QStringLiteral("바코드로 나타낼 수 없는 문자가 있어 바코드 없이 출력했습니다.\n")),
             qPrintable(message));
    const QList<spreadsheet::script::Job> jobs = spreadsheet::script::jobs();
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(jobs.first().cells.last().text, QStringLiteral("*20240305/003$ER_SL*"));
    QVERIFY(jobs.first().pictures.isEmpty());
}

// The dialog sits at the middle of this screen and leaves the run screen unloaded.
void TestAltTicket::dialogOverThisScreen() {
    testenv::Sandbox sandbox;
    ScriptedSpreadsheet printing;
    altsteps::openRuns();
    auto& f = altsteps::openRun(kCoilRun, QStringLiteral("M2"), QStringLiteral("40"));
    f.resize(1200, 800);
    QPoint at;
    modal::script::onNext([&at](QWidget& dialog) {
        at = dialog.pos();
        clicks::press(dialog, QStringLiteral("Command1"));
    });
    f.btnGongJung_Click();
    QCOMPARE(at, QPoint(600, 400));
    QVERIFY(!Forms::isLoaded<frm_S_dayReport>());
}

QTEST_MAIN(TestAltTicket)
#include "tst_alt_ticket.moc"
