// The start and end time dialogs on a loaded run: the digit pad, the check on saving with its
// message, and the copy of a valid entry into the run screen.
#include "platform/messagebox.h"
#include "run/frm_S_endtime.h"
#include "run/frm_S_starttime.h"
#include "support/testenv.h"
#include "dialog_steps.h"

#include <QLabel>

using namespace steps;

namespace {

enum class Which { Start, End };

// Opens the dialog from its run-screen label and presses the keys: digits "0".."9", "<" for
// erase, then "save" or "close", or closes the window ("window"). Returns the entry as it stood
// before the last key.
QString press(frm_S_dayReport& run, Which which, const QString& digits, const QString& last) {
    QString entry;
    modal::script::onNext([&](QWidget& form) {
        auto& d = dynamic_cast<TimeDialog&>(form);
        for (const QChar c : digits) {
            if (c == QLatin1Char('<'))
                d.cmdBackSpace->click();
            else
                d.cmdNum[c.digitValue()]->click();
        }
        entry = form.findChild<QLabel*>(which == Which::Start ? QStringLiteral("lblStarttime")
                                                               : QStringLiteral("lblEndtime"))
                    ->text();
        if (last == QStringLiteral("window"))
            QVERIFY(form.close());
        else
            (last == QStringLiteral("save") ? d.cmdSave : d.Command14)->click();
    });
    if (which == Which::Start)
        run.lblStTime_Click();
    else
        run.lblEdTime_Click();
    return entry;
}

}  // namespace

Q_DECLARE_METATYPE(Which)

class TestTimeDialogs : public QObject {
    Q_OBJECT
private slots:
    void entry_data();
    void entry();
    void nothingWithoutRun();
};

void TestTimeDialogs::entry_data() {
    QTest::addColumn<Which>("which");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("copied");  // the run screen's time after; empty: unchanged
    for (const auto& [which, name] : {std::pair{Which::Start, "start"}, std::pair{Which::End, "end"}}) {
        const auto row = [name = name](const char* what) -> QTestData& { return QTest::addRow("%s: %s", name, what); };
        row("last minute of the day") << which << "2359" << "save" << "23:59" << "23:59";
        row("midnight") << which << "0000" << "save" << "00:00" << "00:00";
        row("hour 24") << which << "2400" << "save" << "24:00" << "";
        row("minute 60") << which << "1260" << "save" << "12:60" << "";
        row("two digits") << which << "12" << "save" << "12" << "";
        row("empty") << which << "" << "save" << "" << "";
        row("erase and retype") << which << "123<<4" << "save" << "12:4" << "";
        row("erase then complete") << which << "123<<45" << "save" << "12:45" << "12:45";
        row("sixth digit ignored") << which << "08307" << "save" << "08:30" << "08:30";
        row("close never copies") << which << "0830" << "close" << "08:30" << "";
        row("closed by the window never copies") << which << "0830" << "window" << "08:30" << "";
    }
}

void TestTimeDialogs::entry() {
    QFETCH(Which, which);
    QFETCH(QString, keys);
    QFETCH(QString, last);
    QFETCH(QString, entry);
    QFETCH(QString, copied);
    testenv::Sandbox sandbox;
    openRuns();
    auto& run = loadRun();
    editRun(run, [](RunContext& r) { r.endTime = QStringLiteral("17:30"); });
    ClickLabel* target = which == Which::Start ? run.lblStTime : run.lblEdTime;
    const QString before = target->text();
    const QString other = (which == Which::Start ? run.lblEdTime : run.lblStTime)->text();

    QCOMPARE(press(run, which, keys, last), entry);

    QCOMPARE(target->text(), copied.isEmpty() ? before : copied);
    QCOMPARE((which == Which::Start ? run.lblEdTime : run.lblStTime)->text(), other);
    QVERIFY(!Forms::isLoaded<frm_S_starttime>());
    QVERIFY(!Forms::isLoaded<frm_S_endtime>());
    const QList<msgbox::Shown> shown = msgbox::script::shown();
    if (!copied.isEmpty() || last != QStringLiteral("save")) {
        QCOMPARE(shown.size(), 0);
        return;
    }
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, which == Which::Start ? QStringLiteral("시작시간이 잘못 입력되었습니다.")
                                                   : QStringLiteral("종료시간이 잘못 입력되었습니다."));
    QCOMPARE(shown[0].title, QStringLiteral("입력오류"));
    QCOMPARE(shown[0].icon, msgbox::Icon::Critical);
    // Nothing reaches the database: the times are booked at the end of the run.
    QCOMPARE(testenv::scalar(QStringLiteral("SELECT Stime || '/' || Etime FROM P_SANGSAN_MASTER WHERE Op_seq_sub = ?"),
                             {kOpenRun})
                 .toString(),
             QStringLiteral("08:00/"));
}

void TestTimeDialogs::nothingWithoutRun() {
    testenv::Sandbox sandbox;
    openRuns();
    auto& run = loadRun(QStringLiteral("RD-NONE"));
    run.lblStTime_Click();
    run.lblEdTime_Click();
    QCOMPARE(modal::script::shownForms(), QStringList());
}

QTEST_MAIN(TestTimeDialogs)
#include "tst_time_dialogs.moc"
