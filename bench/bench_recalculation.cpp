#include "mainwindow/main_window.h"
#include "controls/radio_group.h"
#include "platform/application.h"
#include "platform/string_align_grid.h"

#include <QLocale>
#include <QWindow>

#include <benchmark/benchmark.h>

// A recalculation as the user meets it: the spread of the current mode written into the real
// grid of the main window, then the grid painted.

namespace {

TfrmMain *window = nullptr;

void BM_Recalculation(benchmark::State &state)
{
    window->rgCalculate->setItemIndex(static_cast<int>(state.range(0)));
    const bool paint = state.range(1) != 0;
    for (auto _ : state) {
        window->ChooseMirelton();
        if (paint)
            window->grdLS->viewport()->repaint();
    }
}

BENCHMARK(BM_Recalculation)
    ->ArgNames({"mode", "paint"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    TfrmMain frmMain{QLocale(QLocale::English, QLocale::UnitedStates)};
    frmMain.show();
    // Painting needs a window the platform has exposed.
    while (!frmMain.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    window = &frmMain;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
