// The program's start, as main() runs it: what the operator meets before the first screen.
#include "app/start.h"
#include "platform/messagebox.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

class TestStart : public QObject {
    Q_OBJECT

private slots:
    // Qt's own texts are Korean from the start on: a box's buttons say 확인, 예, 아니요 instead
    // of OK, Yes, No.
    void boxButtonsSpeakKorean_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("a notice") << int(msgbox::Buttons::Ok) << QStringList{"확인"};
        QTest::newRow("a question") << int(msgbox::Buttons::YesNo) << QStringList{"예(&Y)", "아니요(&N)"};
        QTest::newRow("a retry") << int(msgbox::Buttons::RetryCancel) << QStringList{"다시 시도", "취소"};
    }
    void boxButtonsSpeakKorean() {
        QFETCH(int, buttons);
        QFETCH(QStringList, captions);
        QStringList shown;
        // Reads the box once it is open, then presses one of its buttons.
        QTimer::singleShot(0, [&shown] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(window);
                if (!box || !box->isVisible()) continue;
                for (const QAbstractButton* button : box->buttons()) shown << button->text();
                box->buttons().first()->click();
            }
        });
        msgbox::show(QStringLiteral("작업지시를 선택하세요."), msgbox::Buttons(buttons), msgbox::Icon::Information, "알림");
        shown.sort();
        captions.sort();
        QCOMPARE(shown, captions);
    }
};

// The application is the program's own, made and readied by its start.
int main(int argc, char** argv) {
    const std::unique_ptr<QApplication> application = app::start(argc, argv);
    TestStart test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_start.moc"
