/*
 * Builds the printed comparison and feeds it to the report line by line. The constructor lays out
 * the bands once and keeps pointers to the labels whose texts change. setData then fills the title
 * and copies the rows and the picture's data, and each call of RepNeedData puts one line into the
 * detail labels, until it returns false. The row and page counters are shared by these callbacks
 * and go back to zero before each print, so the same data can be printed again.
 */
#include "offers/offers_report.h"

#include "program_info.h"

#include <QCoreApplication>
#include <QPainter>

namespace {

constexpr double Left = 45;
constexpr double Width = 695;
constexpr double CaptionWidth = 175;
constexpr double ColumnWidth = 125;

const ReportFont TitleFont{27, true};
const ReportFont LineFont{13, false};
const ReportFont NormalFont{11, false};
const ReportFont HeadingFont{11, true};

// Column 0 starts at 220 and column 3 at 610, which with its 125 ends at 735, within the 740 the
// rules reach.
double ColumnLeft(std::size_t column)
{
    return Left + CaptionWidth + double(column) * (ColumnWidth + 5);
}

ReportShape Rule(double top)
{
    return {ReportShape::Kind::HorizontalLine, QRectF(Left, top, Width, 4), Qt::black};
}

} // namespace

TQROffers::TQROffers(Clock clock)
    : Rep(std::move(clock))
{
    Rep.ReportTitle = QCoreApplication::translate("TQROffers", "Loan Offers");
    // Without this a second print would start with ReportRow past the last line and print no
    // detail.
    Rep.BeforePrint = [this] {
        ReportRow = 0;
        PageNumber = 0;
    };
    Rep.OnNeedData = [this] { return RepNeedData(); };

    ReportBand &title = Rep.addBand(ReportBand::Type::Title, 172);
    title.addLabel(MakeReportLabel(QRectF(Left, 16, 520, 32), TitleFont))->text = QCoreApplication::translate("TQROffers", "Loan Offers Compared");
    lblSubtitle = title.addLabel(MakeWrappingLabel(QRectF(Left, 58, Width, 16), LineFont));
    for (std::size_t i = 0; i < lblOwnName.size(); ++i)
        lblOwnName[i] = title.addLabel(MakeWrappingLabel(QRectF(Left, 82 + 16 * double(i), Width, 14), NormalFont));
    for (std::size_t i = 0; i < lblName.size(); ++i)
        lblName[i] = title.addLabel(
            MakeWrappingLabel(QRectF(ColumnLeft(i), 148, ColumnWidth, 14), HeadingFont, ReportAlignment::Right));
    title.addShape(Rule(164));

    ReportBand &detail = Rep.addBand(ReportBand::Type::Detail, 18);
    // Each cell wraps within its column, so that no text runs into its neighbour's; a break-even
    // runs across the columns, which are empty on its line.
    lblCaption = detail.addLabel(MakeWrappingLabel(QRectF(Left, 2, CaptionWidth - 5, 14), NormalFont));
    // Lies over lblCaption at the same place, so RepNeedData empties one wherever it fills the
    // other.
    lblBreakEven = detail.addLabel(MakeWrappingLabel(QRectF(Left, 2, Width, 14), NormalFont));
    for (std::size_t i = 0; i < lblValue.size(); ++i)
        lblValue[i] = detail.addLabel(
            MakeWrappingLabel(QRectF(ColumnLeft(i), 2, ColumnWidth, 14), NormalFont, ReportAlignment::Right));

    // The picture below the figures, on the next page where the figures leave it no room.
    ReportBand &summary = Rep.addBand(ReportBand::Type::Summary, 326);
    summary.addLabel(MakeReportLabel(QRectF(Left, 16, 0, 14), HeadingFont))->text =
        QCoreApplication::translate("TOffersChart", "Cost of each offer over time");
    summary.addDrawing(QRectF(Left, 36, Width, 280), [this](QPainter &painter, const QRectF &box) {
        // DrawOffersChart draws in the painter's font, so this has to be set first.
        painter.setFont(ReportPainterFont(NormalFont, *painter.device()));
        DrawOffersChart(painter, box, m_chart, Rep.Locale);
    });

    ReportBand &footer = Rep.addBand(ReportBand::Type::PageFooter, 30);
    footer.addShape(Rule(2));
    footer.addLabel(MakeReportLabel(QRectF(Left, 8, 0, 14), NormalFont))->text =
        QStringLiteral(MRT_PRODUCT_NAME ", " MRT_VERSION);
    footer.addLabel(MakeReportLabel(QRectF(314, 8, 156, 14), NormalFont, ReportAlignment::Center, false))->printDate = true;
    lblPage = footer.addLabel(MakeReportLabel(QRectF(622, 8, 118, 14), NormalFont, ReportAlignment::Right, false));
    footer.BeforePrint = [this] { lblPage->text = QCoreApplication::translate("TQROffers", "Page %1").arg(Rep.Locale.toString(++PageNumber)); };
}

void TQROffers::setData(const OffersComparison &comparison, const OffersChartData &chart, int horizonYears,
                        const QLocale &locale)
{
    m_comparison = comparison;
    m_chart = chart;
    Rep.Locale = locale;
    lblSubtitle->text = QCoreApplication::translate("TQROffers", "Each offer's cost if the loan ends after %1: everything paid by then, points "
                                       "and fees included, and the balance owing then.")
                            .arg(YearsAndMonthsText(horizonYears * 12));
    // Counts the lines used, so that they fill from the top: if only offers 1 and 3 have names of
    // their own, these take the first two lines.
    std::size_t named = 0;
    for (ReportLabel *label : lblOwnName)
        label->text.clear();
    for (std::size_t i = 0; i < lblName.size(); ++i) {
        const bool offer = i < comparison.names.size();
        const QString number = QCoreApplication::translate("OffersComparison", "Offer %1").arg(i + 1);
        lblName[i]->text = offer ? number : QString();
        if (offer && comparison.names[i] != number)
            lblOwnName[named++]->text = number + QStringLiteral(": ") + comparison.names[i];
    }
}

// With 8 rows and 2 break-evens, calls 1 to 8 give the rows, call 9 a blank line, calls 10 and 11
// the break-evens, and call 12 finds index 3 above 2 and returns false. Without break-evens the
// report ends right after the rows.
bool TQROffers::RepNeedData()
{
    const std::size_t rows = m_comparison.rows.size();
    if (ReportRow < rows) {
        const ComparisonRow &row = m_comparison.rows[ReportRow++];
        lblCaption->text = row.caption;
        lblBreakEven->text.clear();
        // Every value label is set on each line, since it would otherwise keep the text of the
        // line before.
        for (std::size_t i = 0; i < lblValue.size(); ++i)
            lblValue[i]->text = i < row.shown.size() ? row.shown[i] : QString();
        return true;
    }
    // A blank line, then a break-even a line.
    const std::size_t index = ReportRow - rows;
    if (index > m_comparison.breakEvens.size() || m_comparison.breakEvens.empty())
        return false;
    ++ReportRow;
    lblCaption->text.clear();
    lblBreakEven->text = index == 0 ? QString() : m_comparison.breakEvens[index - 1];
    for (ReportLabel *value : lblValue)
        value->text.clear();
    return true;
}
