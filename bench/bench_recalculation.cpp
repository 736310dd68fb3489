#include "controls/radio_group.h"
#include "mainwindow/main_window.h"
#include "platform/widgets/application.h"
#include "platform/widgets/string_align_grid.h"
#include "tests/support/find_child.h"

#include <QLocale>
#include <QWindow>

#include <benchmark/benchmark.h>

// A recalculation as the user meets it: the spread of the current mode written into the real
// grid of the main window, then the grid painted (paint 1). With paint 2 each pass clicks the
// other of two increments across the table, as a user clicking through them does, so every
// text but the corner's changes and is laid out again before it is painted.

namespace {

TfrmMain *window = nullptr;

void BM_Recalculation(benchmark::State &state)
{
    const int mode = static_cast<int>(state.range(0));
    Child<TRadioGroup>(window, "rgCalculate")->setItemIndex(mode);
    const int paint = static_cast<int>(state.range(1));
    TRadioGroup *increments =
        mode < 2 ? Child<TRadioGroup>(window, "rgInterest") : Child<TRadioGroup>(window, "rgPayments");
    const int first = increments->ItemIndex();
    int item = first;
    for (auto _ : state) {
        if (paint == 2) {
            item = item == first ? first + 1 : first;
            increments->setItemIndex(item); // recalculates
        } else {
            emit Child<TStringAlignGrid>(window, "grdLS")->click();
        }
        if (paint != 0)
            Child<TStringAlignGrid>(window, "grdLS")->viewport()->repaint();
    }
    increments->setItemIndex(first);
}

BENCHMARK(BM_Recalculation)
    ->ArgNames({"mode", "paint"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2}})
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
