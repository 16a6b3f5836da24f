// Starting on a settings file: the check of conf.ini and the reads of every key, for a normal
// file and for files holding one line of 10 MB or 200 MB. The cost should not grow with the
// size of the file (a file far beyond any settings file is refused unread).
#include "core/apppath.h"
#include "core/settings.h"
#include "support/testenv.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

void writeSettings(qint64 longLineBytes) {
    QFile file(settingsFilePath());
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write("[PLATFORM]\r\nDBKIND=ODBC\r\n[DB_SETTING]\r\nCOMGB=");
    const QByteArray chunk(1024 * 1024, 'x');
    for (qint64 left = longLineBytes; left > 0; left -= chunk.size()) file.write(chunk.left(qMin<qint64>(left, chunk.size())));
    file.write("\r\nWorkCd=W1\r\n");
}

void BM_ReadSettings(benchmark::State& state) {
    testenv::Sandbox sandbox;
    QFile::copy(testenv::sourcePath(QStringLiteral("config/defaults.ini")), AppPath::file(QStringLiteral("defaults.ini")));
    writeSettings(state.range(0));
    for (auto _ : state) {
        QString problem;
        benchmark::DoNotOptimize(gfREAD_SETTINGS(&problem));
    }
}
BENCHMARK(BM_ReadSettings)->Arg(0)->Arg(10'000'000)->Arg(200'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace
