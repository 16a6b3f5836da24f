// Operators read every text whole. With the demo plant's longest names, codes, specifications
// and quantities on the screens of the operator's road, on a 1280 x 1024 display less a title
// bar, every shown label and button shows its whole text and every shown grid column is wide
// enough for its header and its cells, and lies inside the grid.
#include "app/screens.h"
#include "board/frm_S_Jakup.h"
#include "board/frm_S_jakupjisi_list.h"
#include "core/localip.h"
#include "dialogs/frm_MSG_001.h"
#include "dialog_steps.h"
#include "grid/cellitem.h"
#include "grid/gridheader.h"
#include "inspection/frm_S_jajutest.h"
#include "support/displays.h"

#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// The design display, less 32 pixels of title bar.
const char* const kDisplay = "1280x992";

QStringList demoPlant() {
    return testenv::demoPlant() << testenv::readSource(QStringLiteral("tests/fixtures/readable_orders.sql"));
}

// Where the widget shows its text: a label inside its frame, a button inside the contents
// the style gives its caption.
QRect textRoom(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    return widget->contentsRect();
}

// The texts of the form's shown labels and buttons that do not fit, as "name: text".
QStringList cutTexts(QWidget& form) {
    form.grab();  // every widget paints once, in the font it shows its text in
    QStringList cut;
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&form)) continue;
        QString text;
        int flags = Qt::AlignCenter;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            text = label->text();
            flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            text = button->text();
            flags |= Qt::TextShowMnemonic;
        }
        if (text.isEmpty()) continue;
        const QRect room = textRoom(widget);
        const QRect needed = QFontMetrics(widget->font()).boundingRect(room, flags, text);
        if (needed.width() > room.width() || needed.height() > room.height())
            cut << widget->objectName() + QStringLiteral(": ") + text;
    }
    return cut;
}

// The grid's shown columns whose header or cells do not fit, or that lie past its right edge.
QStringList cutColumns(QTableWidget& grid) {
    QCoreApplication::processEvents();  // the columns follow their contents
    const auto* header = qobject_cast<const GridHeader*>(grid.horizontalHeader());
    const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 1;
    const QFontMetricsF metrics(grid.font());
    QStringList cut;
    int right = 0;
    for (int c = 0; c < grid.columnCount(); ++c) {
        if (grid.isColumnHidden(c)) continue;
        const int width = grid.columnWidth(c);
        right += width;
        for (int row = 0; header && row < header->rowCount(); ++row) {
            if (header->columnSpan(row, c) > 1) continue;
            const QString caption = header->text(row, c);
            if (QFontMetrics(header->rowFont(row)).boundingRect(QRect(), 0, caption).width() + 4 > width)
                cut << QStringLiteral("header %1").arg(caption);
        }
        for (int r = 0; r < grid.rowCount(); ++r) {
            const QTableWidgetItem* item = grid.item(r, c);
            if (!item || gridcell::formatOf(item).multiLine) continue;
            if (metrics.horizontalAdvance(item->text()) + margins > width)
                cut << QStringLiteral("row %1: %2").arg(r + 1).arg(item->text());
        }
    }
    if (right > grid.viewport()->width())
        cut << QStringLiteral("columns end at %1 of %2").arg(right).arg(grid.viewport()->width());
    return cut;
}

void showOnDisplay(QWidget& form) {
    QScreen* display = testenv::display(QString::fromLatin1(kDisplay));
    form.setScreen(display);
    form.move(display->geometry().topLeft());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

void verifyReadable(QWidget& form, QTableWidget* grid = nullptr) {
    QCOMPARE(cutTexts(form), QStringList());
    if (grid) QCOMPARE(cutColumns(*grid), QStringList());
}

}  // namespace

class TestReadableScreens : public QObject {
    Q_OBJECT

    // The tables are read from the plant; every case starts on a fresh copy of it.
    std::unique_ptr<testenv::Sandbox> sandbox;

private slots:
    void initTestCase() {
        app::registerScreens();
        sandbox = std::make_unique<testenv::Sandbox>();
        Clock::pin(steps::kNow);
    }
    void init() { QVERIFY(testenv::openFixtureDatabase(demoPlant())); }
    void cleanup() { Forms::unloadAll(); }
    void cleanupTestCase() { sandbox.reset(); }

    // The board's whole list, and each process with its machine buttons.
    void board_data() {
        init();
        QTest::addColumn<QString>("process");
        QTest::newRow("whole list") << QString();
        for (const QVariantList& process : testenv::rows(QStringLiteral("SELECT process_name FROM B_PROCESS")))
            QTest::newRow(qPrintable(process[0].toString())) << process[0].toString();
    }
    void board() {
        QFETCH(QString, process);
        auto& board = Forms::get<frm_S_jakupjisi_list>();
        showOnDisplay(board);
        for (QPushButton* button : board.btnEquipment)
            if (!process.isEmpty() && !button->isHidden() && button->text() == process) button->click();
        board.Timer1_Timer();
        verifyReadable(board, board.ss);
    }

    // Work-order creation for each machine of the terminal.
    void creation_data() {
        init();
        QTest::addColumn<QString>("processCode");
        QTest::addColumn<QString>("machineCode");
        for (const QVariantList& machine :
             testenv::rows(QStringLiteral("SELECT process_code, equipment_code FROM B_EQUIPMENT WHERE ipaddress = ?"),
                           QVariantList{gfGET_LOCAL_IP()}))
            QTest::newRow(qPrintable(machine[1].toString())) << machine[0].toString() << machine[1].toString();
    }
    void creation() {
        QFETCH(QString, processCode);
        QFETCH(QString, machineCode);
        auto& creation = Forms::get<frm_S_Jakup>();
        creation.txtprocess_code->setText(processCode);
        creation.txtequipment_code->setText(machineCode);
        creation.cmd_query_Click();
        showOnDisplay(creation);
        QVERIFY(creation.clsSS->MaxRows() > 0);
        verifyReadable(creation, creation.ss);
    }

    // The run of each order, and the inspection screen (or the message) its inspection
    // button opens.
    void run_data() {
        init();
        QTest::addColumn<QString>("runKey");
        QTest::addColumn<QString>("machineCode");
        for (const QVariantList& run : testenv::rows(QStringLiteral(
                 "SELECT Op_Seq_sub, Equipment_Code, Product_Code FROM P_SANGSAN_MASTER ORDER BY Op_Seq_sub")))
            QTest::newRow(qPrintable(run[1].toString() + QLatin1Char(' ') + run[2].toString()))
                << run[0].toString() << run[1].toString();
    }
    void run() {
        QFETCH(QString, runKey);
        QFETCH(QString, machineCode);
        testenv::exec(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET end_yn = '2' WHERE seq = ?"), {runKey});
        testenv::exec(QStringLiteral("UPDATE P_SANGSAN_MASTER SET Edate = '', Etime = '' WHERE Op_Seq_sub = ?"), {runKey});
        auto& run = steps::loadRun(runKey, machineCode);
        showOnDisplay(run);
        QVERIFY(!run.lblProduct_name->text().isEmpty());
        run.Timer1_Timer();
        verifyReadable(run, run.ss);

        QStringList messageCut{QStringLiteral("<no message>")};
        modal::script::onNext([&messageCut](QWidget& message) { messageCut = cutTexts(message); });
        run.btnProcess_test->click();
        if (Forms::isLoaded<frm_S_jajutest>() && Forms::get<frm_S_jajutest>().isVisible()) {
            // No message came: its scripted answer is dropped, so that it never answers a later
            // case's message with this case's gone variable.
            modal::script::begin();
            auto& inspection = Forms::get<frm_S_jajutest>();
            QVERIFY(inspection.clsSS->MaxRows() > 0);
            verifyReadable(inspection, inspection.ss);
        } else {
            QCOMPARE(messageCut, QStringList());
        }
    }

    // The board's longest messages.
    void messages_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("stale choice") << QStringLiteral(
            "선택한 공정과 설비에서 생산하는 품번이 아닙니다.\n다시 조회하여 주십시요.");
        QTest::newRow("run ended elsewhere")
            << QStringLiteral("진행중인 작업이 아닙니다. 다른 곳에서 종료되었거나 취소되었습니다.");
        QTest::newRow("bill of materials") << QStringLiteral("해당 제품의 BOM 구조가 등록되있지않습니다. 설정바랍니다.");
    }
    void messages() {
        QFETCH(QString, text);
        QStringList cut{QStringLiteral("<not shown>")};
        modal::script::onNext([&cut](QWidget& message) { cut = cutTexts(message); });
        frm_MSG_001::showMessage(text);
        QCOMPARE(cut, QStringList());
    }
};

DISPLAYS_TEST_MAIN(TestReadableScreens, {kDisplay, 1280, 992})
#include "tst_readable_screens.moc"
