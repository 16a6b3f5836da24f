// The confirmation dialog's answer reaches the self-inspection screen's lbldelete_type, which
// loads that screen hidden when it is not loaded.
#include "dialogs/frm_MSG_004.h"
#include "inspection/frm_S_jajutest.h"
#include "inspection/inspection_handover.h"
#include "platform/forms.h"
#include "platform/modal.h"
#include "support/testenv.h"

#include <QLabel>
#include <QTest>

class TestInspectionHandover : public QObject {
    Q_OBJECT
private slots:
    // Registering the handover once covers every row, so each row's ask() can pass its answer to
    // the inspection screen.
    void initTestCase() { inspection::registerHandover(); }

    // Each row gives whether the screen is loaded before the question, the label's text at that
    // point, the dialog button pressed and the label text expected afterwards.
    void confirmationHandsOver_data() {
        QTest::addColumn<bool>("inspectionLoaded");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("after");

        QTest::newRow("확인, screen never opened") << false << "" << "Command14" << "OK";
        QTest::newRow("취소, screen never opened") << false << "" << "Command1" << "";
        QTest::newRow("확인, screen loaded") << true << "" << "Command14" << "OK";
        QTest::newRow("취소 empties an earlier OK") << true << "OK" << "Command1" << "";
    }
    void confirmationHandsOver() {
        QFETCH(bool, inspectionLoaded);
        QFETCH(QString, before);
        QFETCH(QString, button);
        QFETCH(QString, after);

        // Rows that start with the screen not loaded rely on each row getting a fresh sandbox.
        testenv::Sandbox sandbox;
        // Forms::get loads the screen here, which is what separates the loaded rows from those
        // where the handover itself must load it.
        if (inspectionLoaded) Forms::get<frm_S_jajutest>().lbldelete_type->setText(before);
        // The handler answers the next modal form shown, which is the dialog opened inside ask().
        // It clicks the row's button on that dialog.
        modal::script::onNext([&](QWidget& form) {
            auto& dialog = dynamic_cast<frm_MSG_004&>(form);
            button == QLatin1String("Command14") ? dialog.Command14_Click() : dialog.Command1_Click();
        });
        frm_MSG_004::ask();
        // Even a row that starts with no screen ends with the screen loaded, and the screen is
        // never shown.
        QVERIFY(Forms::isLoaded<frm_S_jajutest>());
        const frm_S_jajutest& inspection = Forms::get<frm_S_jajutest>();
        QVERIFY(!inspection.isVisible());
        QCOMPARE(inspection.lbldelete_type->text(), after);
    }
};

QTEST_MAIN(TestInspectionHandover)
#include "tst_inspection_handover.moc"
