#include "offers/offers_window.h"
#include "tests/support/fixed_clock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>

#include <benchmark/benchmark.h>

// The offers window with four 30-year offers, each with points and fees, fixed for the term or
// (the argument) for some years and then at a higher rate: one keystroke in the horizon box (Up,
// then Down) works every offer out anew and refills the comparison and the picture's data;
// painting is left out.

namespace {

void BM_OffersRecalculationAfterAKeystroke(benchmark::State &state)
{
    Offer start;
    start.loanAmount = 250000;
    start.annualPercent = 6.75;
    start.months = 360;
    start.pointsPercent = 1;
    start.fees = {{QStringLiteral("Origination"), 1200, false, true}, {QStringLiteral("Appraisal"), 550, true, false}};
    start.fixedYears = int(state.range(0));
    start.thenPercent = 8.25;
    TfrmOffers window(start, QLocale(QLocale::English, QLocale::UnitedStates), FixedClock(QDate(2027, 1, 20)));
    auto *add = window.findChild<QPushButton *>(QStringLiteral("btnAddOffer"));
    for (int i = 0; i < 3; ++i)
        add->click();
    window.show();
    QApplication::processEvents();
    auto *horizon = window.findChild<QSpinBox *>(QStringLiteral("spnHorizon"));
    horizon->setFocus();
    bool up = true;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, up ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(horizon, &press);
        up = !up;
    }
    if (window.comparison().names.size() != 4)
        state.SkipWithError("not four offers");
}
BENCHMARK(BM_OffersRecalculationAfterAKeystroke)->Arg(0)->Arg(5)->Unit(benchmark::kMicrosecond);

} // namespace
