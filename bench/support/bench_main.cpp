// The one main of every benchmark program: the widgets and the SQL drivers need an application
// object, shown offscreen unless a display is asked for.
#include <QApplication>
#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Memory freed at the top of the heap stays with the program. glibc gives it back to the
    // system once more than a threshold lies free there, and whether an action's temporary
    // tables cross that threshold depends on where the benchmarks before it left blocks in use:
    // the action would pay for giving the memory back and faulting it in again (tens of page
    // faults and as many flushes of the other processors' address translations) by the order
    // the benchmarks ran in, not by its own work.
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
