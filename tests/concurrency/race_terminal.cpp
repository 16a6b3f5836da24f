// One terminal of the tests of several terminal processes: a process on the test's data folder
// that connects and loads a screen as an operator would, prints "ready", then presses one
// button each time a line "go" comes on its input, and prints what the screen told the
// operator. It ends when its input closes.
//
//   race_terminal <data folder> end | cancel | force | inspect [+<ms>]
//   race_terminal <data folder> start | withdraw <work-order number> [+<ms>]
//   race_terminal <data folder> connect [+<ms>]
//   race_terminal <data folder> lock <times>
//
// end, cancel and force press 작업종료, 작업취소 (answered 확인) and the forced completion on
// the run screen holding the open run 20240304091001 with 12 good pieces typed; inspect saves
// that run's first self-inspection of the shift; start and withdraw press the board's
// 작업시작 and 작업취소 on the order's row. connect connects only at the start signal, as a
// terminal starting then would (with the demo plant beside the program for a first start).
// lock takes the first-start lock beside the data folder as a first start does and lets go of it,
// <times> times in a row, appending "enter <pid>" and "leave <pid>" to "<data folder>.turns"
// while it holds it.
// "+<ms>" makes the terminal press that many milliseconds after the start signal, so that the
// others are usually done first.
//
// Output after "ready", one line each: "told <text>" per message dialog and per message box
// (line breaks written as "\n"), then "run screen" when a run screen is shown with a run
// afterwards (a start's success tells nothing else), "connected" after a connect that
// succeeded, and "done" when the press is over. A connect prints "notice <text>" for each
// notice the start-up screen would show meanwhile (the database prepared, or waited for).
// Exit code 0; 2 when the screen could not be loaded as intended; 3 when the terminal could not
// connect before loading it, after "told" lines of what it was told.
#include "app/screens.h"
#include "board/board_steps.h"
#include "core/apppath.h"
#include "core/clock.h"
#include "core/db/database.h"
#include "core/db/opening_notice.h"
#include "core/settings.h"
#include "dialogs/frm_MSG_004.h"
#include "inspection/frm_S_jajutest.h"
#include "platform/process_lock.h"
#include "run/end_of_run_steps.h"
#include "support/testenv.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QThread>

#include <functional>
#include <iostream>
#include <string>

namespace {

const QString kRun = QStringLiteral("20240304091001");

QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

void tell(const QString& text) {
    out() << "told " << QString(text).replace(QLatin1Char('\n'), QStringLiteral("\\n")) << Qt::endl;
}

// Reads every message dialog and answers every confirmation with 확인, for as long as the
// process runs.
void operatorAnswers(QWidget& form) {
    if (auto* message = qobject_cast<frm_MSG_001*>(&form)) tell(message->Lb_msg->text());
    if (auto* question = qobject_cast<frm_MSG_004*>(&form)) question->Command14_Click();
    modal::script::onNext(operatorAnswers);
}

// The run screen with the open run, as the board hands it over, 12 good pieces typed and the
// clock's first tick.
frm_S_dayReport* runScreen() {
    auto& f = endsteps::openRun(kRun, QStringLiteral("M1"), QStringLiteral("010"), QStringLiteral("ER-MOLD"));
    if (f.lblOp_seq_sub->text() != kRun) return nullptr;
    endsteps::typeGood(f, QStringLiteral("12"));
    f.Timer1_Timer();  // the elapsed minutes, as the clock shows them
    return &f;
}

// The board with the order's row chosen (its process and machine painted orange).
frm_S_jakupjisi_list* boardRow(const QString& prodNo) {
    auto& board = Forms::get<frm_S_jakupjisi_list>();
    const int row = steps::rowOf(board, prodNo);
    if (row < 1) return nullptr;
    steps::chooseRow(board, row);
    return &board;
}

// The button press of the action, once its screen is loaded; nothing when it cannot be.
std::function<void()> prepare(const QString& action, const QString& argument) {
    if (action == QLatin1String("start") || action == QLatin1String("withdraw")) {
        frm_S_jakupjisi_list* board = boardRow(argument);
        if (!board) return {};
        QPushButton* button = action == QLatin1String("start") ? board->btnStart : board->btnCancel;
        return [button] { button->click(); };
    }
    frm_S_dayReport* run = runScreen();
    if (!run) return {};
    if (action == QLatin1String("end")) return [run] { run->btnEnd_Click(); };
    if (action == QLatin1String("cancel")) return [run] { run->btnCancel_Click(); };
    if (action == QLatin1String("force")) return [run] { run->bnt_compulsion_Click(); };
    if (action == QLatin1String("inspect")) {
        run->btnProcess_test_Click();
        if (!Forms::isLoaded<frm_S_jajutest>()) return {};
        auto& inspection = Forms::get<frm_S_jajutest>();
        if (inspection.clsSS->MaxRows() < 1) return {};
        return [&inspection] { inspection.btn_Savejaju_Click(); };
    }
    return {};
}

void takeTurnsAtTheLock(const QString& dataDir, int times) {
    QFile log(dataDir + QStringLiteral(".turns"));
    // Each line one write at the end of the file, whoever wrote last.
    if (!log.open(QIODevice::Append | QIODevice::Unbuffered)) {
        tell(QStringLiteral("no log: ") + log.errorString());
        return;
    }
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
    ProcessLock lock(dataDir + QStringLiteral(".lock"));
    for (int i = 0; i < times; ++i) {
        ProcessLock::Outcome outcome;
        while ((outcome = lock.tryLock()) == ProcessLock::Outcome::HeldByAnother) QThread::yieldCurrentThread();
        if (outcome == ProcessLock::Outcome::Unavailable) {
            tell(lock.reason());
            return;
        }
        log.write("enter " + pid + '\n');
        log.write("leave " + pid + '\n');
        lock.unlock();
    }
}

void tellBoxes() {
    for (const QString& box : msgbox::script::texts()) tell(box);
    msgbox::script::clearShown();
}

int race(const QString& dataDir, const QString& action, const QString& argument, int lag) {
    testenv::Sandbox sandbox;
    Clock::pin(endsteps::kNow);
    gPlatform.dataDir = dataDir;
    std::function<void()> press;
    const opening_notice::Listening notices([](const QString& text) { out() << "notice " << text << Qt::endl; });
    if (action == QLatin1String("connect")) {
        // A terminal that only connects runs from the program folder of the test that started
        // it: its data folder is the one a terminal is shipped with, the only place where a
        // first start builds the demo plant, and the demo plant's files lie there.
        AppPath::set(QFileInfo(dataDir).absolutePath());
        press = [] {
            if (gfDB_CONNECT()) out() << "connected" << Qt::endl;
        };
    } else if (action == QLatin1String("lock")) {
        press = [dataDir, times = argument.toInt()] { takeTurnsAtTheLock(dataDir, times); };
    } else {
        if (!gfDB_CONNECT()) {
            tellBoxes();
            return 3;
        }
        press = prepare(action, argument);
    }
    if (!press) {
        qWarning("%s %s: the screen could not be loaded", qPrintable(action), qPrintable(argument));
        return 2;
    }
    modal::script::onNext(operatorAnswers);
    msgbox::script::clearShown();

    out() << "ready" << Qt::endl;
    std::string go;
    while (std::getline(std::cin, go)) {
        if (lag > 0) QThread::msleep(lag);
        press();
        tellBoxes();
        if (Forms::isLoaded<frm_S_dayReport>()) {
            const auto& screen = Forms::get<frm_S_dayReport>();
            if (screen.isVisible() && !screen.lblOp_seq_sub->text().isEmpty()) out() << "run screen" << Qt::endl;
        }
        out() << "done" << Qt::endl;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    app::registerScreens();
    QStringList args = application.arguments();
    int lag = 0;
    if (args.size() > 3 && args.last().startsWith(QLatin1Char('+'))) lag = args.takeLast().mid(1).toInt();
    if (args.size() < 3) return 2;
    return race(args.at(1), args.at(2), args.value(3), lag);
}
