// A process-move ticket printed for real (LibreOffice fills the template and writes the PDF the
// ticket printer setting names), measured in wall-clock time: with LibreOffice not running yet
// (cold) and with it running (warm); and a whole end of a ticketed run on the run screen, ticket
// included. Needs LibreOffice; skips without it.
#include "platform/office.h"
#include "run/end_of_run_steps.h"

#include <QStandardPaths>
#include <optional>
#include <benchmark/benchmark.h>

namespace {

const QString kCoilRun = QStringLiteral("20240304092001");  // process 003: its end prints a ticket

const ticket::Fields kFields{QStringLiteral("아반떼"),     QStringLiteral("ER-130"),  QStringLiteral("슬리팅 코일"),
                             QStringLiteral("코일/블랭킹 2호기"), QStringLiteral("20240305/003"), QStringLiteral("40"),
                             QStringLiteral("ER-SL"),       QDate(2024, 3, 5)};

bool officeMissing(benchmark::State& state) {
    if (!QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) return false;
    state.SkipWithError("LibreOffice (soffice) is not installed");
    return true;
}

bool printTicket(const testenv::Sandbox& sandbox, benchmark::State& state) {
    QString error;
    if (ticket::print(kFields, 1, testenv::sourcePath(QStringLiteral("update-source/EXCEL/QRM_GongJung_JunPyo(Barcode).xls")),
                      sandbox.path(QStringLiteral("print/ticket.pdf")), &error))
        return true;
    state.SkipWithError(qPrintable(error));
    return false;
}

void BM_TicketCold(benchmark::State& state) {
    if (officeMissing(state)) return;
    testenv::Sandbox sandbox;
    for (auto _ : state) {
        state.PauseTiming();
        office::shutDown();
        state.ResumeTiming();
        if (!printTicket(sandbox, state)) break;
    }
}
BENCHMARK(BM_TicketCold)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_TicketWarm(benchmark::State& state) {
    if (officeMissing(state)) return;
    testenv::Sandbox sandbox;
    if (!printTicket(sandbox, state)) return;
    for (auto _ : state)
        if (!printTicket(sandbox, state)) break;
}
BENCHMARK(BM_TicketWarm)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The run screen's end of the coil run, from the click to the board: checks, ticket dialog,
// the ticket, the booking and the board's refresh. Each round ends the same run in a fresh
// sandbox and database; the office is warm.
void BM_EndOfRunWithTicket(benchmark::State& state) {
    if (officeMissing(state)) return;
    {
        const testenv::Sandbox sandbox;
        if (!printTicket(sandbox, state)) return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<testenv::Sandbox> sandbox(std::in_place);
        endsteps::openRuns();
        auto& f = endsteps::openRun(kCoilRun, QStringLiteral("M2"), QStringLiteral("003"));
        endsteps::typeGood(f, QStringLiteral("40"));
        endsteps::setInputs(f, {QStringLiteral("ER-CL|C-01|30")});
        f.Timer1_Timer();
        endsteps::Operator op;
        state.ResumeTiming();
        f.btnEnd_Click();
        state.PauseTiming();
        if (Forms::isLoaded<frm_S_dayReport>()) {
            state.SkipWithError(qPrintable(op.messages().join(QLatin1Char('\n'))));
            break;
        }
        sandbox.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EndOfRunWithTicket)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
