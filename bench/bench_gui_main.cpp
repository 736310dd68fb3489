#include "platform/widgets/application.h"

#include <QLocale>

#include <benchmark/benchmark.h>

// The start of the benchmarks that draw: the program's application object on the offscreen
// platform, and one fixed locale for their numbers.
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
