/*
 * Checks the platform facade the screens rely on. Scripted message boxes return a queued answer or
 * else the first button, and they record their title, icon and text, with "VORTA_QRM" as the
 * default title. Forms::get loads one instance per type, and Forms::unload removes it later, while
 * an answer kept in a static member survives. modal::show runs a queued callback on the form; with
 * none, it hides the form again. init starts both scripts, and cleanup unloads all forms before
 * ending them.
 */
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/modal.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

// A dialog that publishes its answer in a static member, as the terminal's dialogs do.
class AnswerDialog : public QWidget {
public:
    // loads counts constructions, so an unchanged count after a second get proves the instance was
    // reused.
    AnswerDialog() {
        ++loads;
        ok = new QPushButton("OK", this);
        // The answer is stored before the form is unloaded, so it is still readable after the form
        // is deleted.
        connect(ok, &QPushButton::clicked, this, [] {
            lsAnswer = "GO";
            Forms::unload<AnswerDialog>();
        });
    }
    QPushButton* ok;
    // Static members outlive every instance and are reset by hand at the start of the test.
    static inline QString lsAnswer;
    static inline int loads = 0;
};

}  // namespace

class FacadeTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        msgbox::script::begin();
        modal::script::begin();
    }
    void cleanup() {
        Forms::unloadAll();
        modal::script::end();
        msgbox::script::end();
    }

    void scriptedBoxesAnswerAndAreRecorded_data() {
        QTest::addColumn<bool>("queued");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("expected");
        // A queued answer overrides the default first button.
        QTest::newRow("queued answer") << true << int(msgbox::Buttons::RetryCancel) << int(msgbox::Answer::Cancel);
        QTest::newRow("first button by default") << false << int(msgbox::Buttons::YesNo) << int(msgbox::Answer::Yes);
        QTest::newRow("ok box") << false << int(msgbox::Buttons::Ok) << int(msgbox::Answer::Ok);
    }
    void scriptedBoxesAnswerAndAreRecorded() {
        QFETCH(bool, queued);
        QFETCH(int, buttons);
        QFETCH(int, expected);
        if (queued) msgbox::script::answerNext(msgbox::Answer::Cancel);
        QCOMPARE(int(msgbox::show("text", msgbox::Buttons(buttons), msgbox::Icon::Question)), expected);
        QCOMPARE(msgbox::script::shown().size(), 1);
        QCOMPARE(msgbox::script::shown().first().title, QStringLiteral("VORTA_QRM"));
        QCOMPARE(msgbox::script::texts(), QStringList{"text"});
    }

    void aBoxKeepsItsOwnTitle() {
        msgbox::show("x", msgbox::Buttons::Ok, msgbox::Icon::Information, "알림");
        QCOMPARE(msgbox::script::shown().first().title, QStringLiteral("알림"));
        QCOMPARE(msgbox::script::shown().first().icon, msgbox::Icon::Information);
    }

    void formsLoadOnceAndAnswersOutliveThem() {
        AnswerDialog::loads = 0;
        AnswerDialog::lsAnswer.clear();
        QVERIFY(!Forms::isLoaded<AnswerDialog>());
        AnswerDialog& first = Forms::get<AnswerDialog>();
        QCOMPARE(&Forms::get<AnswerDialog>(), &first);
        QCOMPARE(AnswerDialog::loads, 1);

        // The callback plays the user: it clicks OK, which stores the answer and unloads the form.
        modal::script::onNext([](QWidget& form) { static_cast<AnswerDialog&>(form).ok->click(); });
        QPointer<QWidget> guard(&first);
        modal::show(first);
        // AnswerDialog declares no Q_OBJECT, so its meta-object class name is "QWidget", and that
        // is the name recorded.
        QCOMPARE(modal::script::shownForms(), QStringList{"QWidget"});
        QVERIFY(!Forms::isLoaded<AnswerDialog>());
        // Unloading defers the deletion; delivering the posted DeferredDelete events carries it
        // out, and the QPointer then reads null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
        QCOMPARE(AnswerDialog::lsAnswer, QStringLiteral("GO"));

        // A get after an unload constructs a new instance, so the count rises to 2.
        Forms::get<AnswerDialog>();
        QCOMPARE(AnswerDialog::loads, 2);
    }

    void aModalFormWithoutScriptIsHiddenAgain() {
        AnswerDialog& dialog = Forms::get<AnswerDialog>();
        // Without a queued callback, modal::show returns at once and leaves the form hidden but
        // still loaded.
        modal::show(dialog);
        QVERIFY(!dialog.isVisible());
        QVERIFY(Forms::isLoaded<AnswerDialog>());
    }
};

QTEST_MAIN(FacadeTest)
#include "tst_facade.moc"
