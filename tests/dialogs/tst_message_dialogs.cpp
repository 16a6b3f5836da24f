// The message, exit and confirmation dialogs: placement by the board the navigator knows,
// topmost, answers, and the confirmation's hand-over to the receiver registered for it.
#include "dialogs/frm_MSG_001.h"
#include "dialogs/frm_MSG_002.h"
#include "dialogs/frm_MSG_004.h"
#include "platform/forms.h"
#include "platform/modal.h"
#include "platform/navigator.h"
#include "platform/text_fit.h"
#include "support/displays.h"
#include "support/testenv.h"
#include "clicks.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>

namespace {
// The terminal's screen in these tests: a small one.
constexpr QSize kScreen(800, 600);

// Shows the named dialog the way its callers do; returns the answer it left, if any.
QString showDialog(const QString& name) {
    if (name == QLatin1String("frm_MSG_001")) {
        frm_MSG_001::showMessage(QStringLiteral("작업지시를 선택하세요."));
        return {};
    }
    if (name == QLatin1String("frm_MSG_002")) return frm_MSG_002::ask();
    return frm_MSG_004::ask();
}

// Presses the named buttons; "close" closes the dialog as the window system does (its close
// box, Alt+F4).
void respond(QWidget& dialog, const QString& button) {
    if (button == QLatin1String("close"))
        QVERIFY(dialog.close());
    else
        clicks::press(dialog, button);
}

QString message(QWidget& dialog) { return dialog.findChild<QLabel*>(QStringLiteral("Lb_msg"))->text(); }

// The board as the navigator hands it out: a window of the given size, loaded at first touch.
struct StandInBoard {
    QSize size;
    std::unique_ptr<QWidget> window;
    explicit StandInBoard(QSize boardSize) : size(boardSize) {
        navigation::registerScreen(navigation::Screen::Board, {[this]() -> QWidget& {
                                                                   if (!window) {
                                                                       window = std::make_unique<QWidget>();
                                                                       window->setFixedSize(size);
                                                                   }
                                                                   return *window;
                                                               },
                                                               {}});
    }
    ~StandInBoard() { navigation::registerScreen(navigation::Screen::Board, {}); }
};
}  // namespace

class TestMessageDialogs : public QObject {
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void loadsTheBoardFirst();
    void answers_data();
    void answers();
    void confirmationHandsOver_data();
    void confirmationHandsOver();
    void confirmationAsksTheCallersQuestion();
    void aLongMessageStaysReadable_data();
    void aLongMessageStaysReadable();
};

void TestMessageDialogs::placement_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QSize>("board");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("text");

    QTest::newRow("message, a third") << "frm_MSG_001" << QSize(900, 600) << QPoint(300, 200) << QSize(514, 131)
                                      << "작업지시를 선택하세요.";
    QTest::newRow("exit, 0.35") << "frm_MSG_002" << QSize(1000, 600) << QPoint(350, 210) << QSize(397, 188)
                                << "정말로 종료하시겠습니까?";
    QTest::newRow("confirmation, 0.35") << "frm_MSG_004" << QSize(1920, 1080) << QPoint(672, 378) << QSize(397, 188)
                                        << "초중종검사를 삭제하시겠습니까?";
}

void TestMessageDialogs::placement() {
    QFETCH(QString, dialog);
    QFETCH(QSize, board);
    QFETCH(QPoint, place);
    QFETCH(QSize, size);
    QFETCH(QString, text);

    testenv::Sandbox sandbox;
    StandInBoard standIn(board);
    bool acted = false;
    modal::script::onNext([&](QWidget& form) {
        acted = true;
        QCOMPARE(form.pos(), place);
        QCOMPARE(form.size(), size);
        QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(message(form), text);
        clicks::press(form, QStringLiteral("Command14"));
        QVERIFY(!form.isVisible());
    });
    showDialog(dialog);
    QVERIFY(acted);
    QCOMPARE(modal::script::shownForms(), QStringList{dialog});
}

void TestMessageDialogs::loadsTheBoardFirst() {
    testenv::Sandbox sandbox;
    StandInBoard standIn(QSize(1280, 1024));
    const QWidget& dialog = Forms::get<frm_MSG_001>();
    QVERIFY(standIn.window);
    QVERIFY(!standIn.window->isVisible());
    QCOMPARE(dialog.pos(), QPoint(427, 341));
}

void TestMessageDialogs::answers_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("answer");

    QTest::newRow("exit, 확인") << "frm_MSG_002" << "Command14" << "Exit";
    QTest::newRow("exit, 취소") << "frm_MSG_002" << "Command1" << "Cancel";
    QTest::newRow("confirmation, 확인") << "frm_MSG_004" << "Command14" << "Exit";
    QTest::newRow("confirmation, 취소") << "frm_MSG_004" << "Command1" << "Cancel";
    // Closed by the window system, a question answers as 취소 does, never what was left before.
    QTest::newRow("exit, closed by the window") << "frm_MSG_002" << "close" << "Cancel";
    QTest::newRow("confirmation, closed by the window") << "frm_MSG_004" << "close" << "Cancel";
}

void TestMessageDialogs::answers() {
    QFETCH(QString, dialog);
    QFETCH(QString, button);
    QFETCH(QString, answer);

    testenv::Sandbox sandbox;
    QString& lsAnswer = dialog == QLatin1String("frm_MSG_002") ? frm_MSG_002::lsAnswer : frm_MSG_004::lsAnswer;
    lsAnswer = QStringLiteral("previous");
    modal::script::onNext([&](QWidget& form) {
        QCOMPARE(lsAnswer, QStringLiteral("previous"));  // opening does not reset it
        respond(form, button);
    });
    QCOMPARE(showDialog(dialog), answer);
    QCOMPARE(lsAnswer, answer);
    QCOMPARE(Forms::isLoaded<frm_MSG_002>() || Forms::isLoaded<frm_MSG_004>(), false);
}

void TestMessageDialogs::confirmationHandsOver_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("toInspection");
    QTest::addColumn<QStringList>("handedOver");

    QTest::newRow("확인") << "Command14" << true << QStringList{"OK"};
    QTest::newRow("취소") << "Command1" << true << QStringList{""};
    QTest::newRow("closed by the window") << "close" << true << QStringList{""};
    QTest::newRow("a question of another screen") << "Command14" << false << QStringList();
}

void TestMessageDialogs::confirmationHandsOver() {
    QFETCH(QString, button);
    QFETCH(bool, toInspection);
    QFETCH(QStringList, handedOver);

    testenv::Sandbox sandbox;
    QStringList received;
    frm_MSG_004::setInspectionReceiver([&received](const QString& deleteType) { received << deleteType; });
    modal::script::onNext([&](QWidget& form) { respond(form, button); });
    frm_MSG_004::ask({}, toInspection ? frm_MSG_004::Handover::Inspection : frm_MSG_004::Handover::None);
    frm_MSG_004::setInspectionReceiver({});
    QCOMPARE(received, handedOver);
}

void TestMessageDialogs::confirmationAsksTheCallersQuestion() {
    testenv::Sandbox sandbox;
    modal::script::onNext([](QWidget& form) {
        QCOMPARE(message(form), QStringLiteral("작업을 취소하시겠습니까?"));
        clicks::press(form, QStringLiteral("Command14"));
    });
    QCOMPARE(frm_MSG_004::ask(QStringLiteral("작업을 취소하시겠습니까?")), QStringLiteral("Exit"));
    // Each showing is a fresh load: the next one asks the design question again.
    modal::script::onNext([](QWidget& form) {
        QCOMPARE(message(form), QStringLiteral("초중종검사를 삭제하시겠습니까?"));
        clicks::press(form, QStringLiteral("Command1"));
    });
    QCOMPARE(frm_MSG_004::ask(), QStringLiteral("Cancel"));
}

// A message keeps a readable size (about 14 pixels): one too long for the label at that size
// makes the dialog taller, what lies below the label moving down with it. The taller dialog
// stays whole on the screen, moved up where it would reach below it; one as tall as the screen
// grows no further, its message shrinking instead, so that its buttons stay within reach.
void TestMessageDialogs::aLongMessageStaysReadable_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("grows");
    QTest::addColumn<bool>("readable");

    // A message of a first line and `count` more.
    const auto lots = [](int count) {
        QStringList lines{QStringLiteral("다음 LOT의 재고가 부족합니다.")};
        for (int i = 1; i <= count; ++i) lines << QStringLiteral("LOT 20240305-%1: 재고 0").arg(i, 3, 10, QLatin1Char('0'));
        return lines.join(QLatin1Char('\n'));
    };
    QTest::newRow("a short message") << "frm_MSG_001" << "작업지시를 선택하세요." << false << true;
    QTest::newRow("the refusal of the run's times")
        << "frm_MSG_001"
        << "시작시간과 종료시간이 맞지 않습니다.\n시작: 2024-03-05 22:00\n종료: 2024-03-05 06:10\n경과시간: -950분\n"
           "시작시간이나 종료시간을 바르게 입력하여 주십시요."
        << true << true;
    QTest::newRow("a question of three lines")
        << "frm_MSG_004" << "작업을 취소하시겠습니까?\n입력한 수량은 저장되지 않습니다.\n취소한 작업은 다시 시작합니다." << true
        << true;
    QTest::newRow("a question reaching below the screen: moved up") << "frm_MSG_004" << lots(15) << true << true;
    QTest::newRow("a question taller than the screen: its buttons on it") << "frm_MSG_004" << lots(30) << true << false;
}

void TestMessageDialogs::aLongMessageStaysReadable() {
    QFETCH(QString, dialog);
    QFETCH(QString, text);
    QFETCH(bool, grows);
    QFETCH(bool, readable);

    testenv::Sandbox sandbox;
    StandInBoard standIn(kScreen);
    const int designedHeight = dialog == QLatin1String("frm_MSG_001") ? 131 : 188;
    bool acted = false;
    modal::script::onNext([&](QWidget& form) {
        acted = true;
        form.grab();  // painted, the label takes the size its text fits in
        const auto* label = form.findChild<QLabel*>(QStringLiteral("Lb_msg"));
        QVERIFY(form.screen()->availableGeometry().contains(form.frameGeometry()));
        QVERIFY(form.rect().contains(label->geometry()));
        for (const QPushButton* button : form.findChildren<QPushButton*>()) {
            QVERIFY(form.rect().contains(button->geometry()));
            QVERIFY(!button->geometry().intersects(label->geometry()));
        }
        QCOMPARE(form.height() > designedHeight, grows);
        QVERIFY(textfit::fits(text, label->font(), textfit::roomOf(label, label->font())));
        QCOMPARE(QFontInfo(label->font()).pixelSize() >= 14, readable);
        clicks::press(form, QStringLiteral("Command14"));
    });
    if (dialog == QLatin1String("frm_MSG_001"))
        frm_MSG_001::showMessage(text);
    else
        frm_MSG_004::ask(text);
    QVERIFY(acted);
}

DISPLAYS_TEST_MAIN(TestMessageDialogs, {"terminal", kScreen.width(), kScreen.height()})
#include "tst_message_dialogs.moc"
