#include "platform/print/printer.h"

#include <QPrinter>

#include <algorithm>
#include <array>

namespace {

// The printing area starts at the printer's own margins, as small as the device allows.
class MarginlessPrinter : public QPrinter
{
public:
    MarginlessPrinter()
        : QPrinter(QPrinter::HighResolution)
    {
        // Without a printer of the system's, the PDF it writes takes the paper of the user's region.
        if (outputFormat() == QPrinter::PdfFormat)
            setPageSize(LocalePaper(QLocale()));
        setPageMargins(QMarginsF());
    }
};

} // namespace

QPrinter &CurrentPrinter()
{
    static MarginlessPrinter printer;
    return printer;
}

QPageSize LocalePaper(const QLocale &locale)
{
    // Qt knows a locale's measurement system but not its paper; the US system alone would miss
    // Canada and Mexico.
    static constexpr std::array LetterTerritories{
        QLocale::UnitedStates, QLocale::Canada, QLocale::Mexico, QLocale::Belize, QLocale::Chile,
        QLocale::Colombia, QLocale::CostaRica, QLocale::ElSalvador, QLocale::Guatemala, QLocale::Nicaragua,
        QLocale::Panama, QLocale::Philippines, QLocale::PuertoRico, QLocale::Venezuela,
    };
    const bool letter = std::find(LetterTerritories.begin(), LetterTerritories.end(), locale.territory())
                        != LetterTerritories.end();
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QPageLayout ReportPageLayout(const QPrinter &printer)
{
    constexpr double LeastMillimetres = 10;
    QPageLayout layout = printer.pageLayout();
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    layout.setUnits(QPageLayout::Millimeter);
    layout.setMinimumMargins(QMarginsF());
    layout.setMargins(QMarginsF(margins.left(), std::max(margins.top(), LeastMillimetres), margins.right(),
                                std::max(margins.bottom(), LeastMillimetres)));
    return layout;
}
