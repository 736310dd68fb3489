/*
 * Builds the printed amortization schedule, either a row for each payment or a row for each year's
 * totals. The constructor sets the report's callbacks and creates its bands once, keeping pointers
 * to the labels. setData must come before printing: it stores the data, fills the summary lines
 * and headings and chooses the column places. During a run RepNeedData puts one row at a time into
 * the same detail labels, with ReportRow as its position, and the footer counts the pages.
 */
#include "schedule/schedule_report.h"

#include "program_info.h"
#include "calc/schedule_totals.h"
#include "schedule/schedule_model.h"
#include "schedule/schedule_texts.h"
#include "schedule/year_totals_model.h"

namespace {

constexpr double Left = 45;
constexpr double Width = 695;

const ReportFont TitleFont{27, true};
const ReportFont LineFont{13, false};
const ReportFont NormalFont{11, false};
const ReportFont HeadingFont{11, true};

struct ColumnPlace
{
    double left;
    double width;
    ReportAlignment alignment;
};

// Indexed by column number. The last column ends at 659 + 81 = 740, the same right edge as the
// rules, 45 + 695.
constexpr std::array<ColumnPlace, 9> Columns{{
    {45, 30, ReportAlignment::Right},
    {81, 70, ReportAlignment::Left},
    {155, 81, ReportAlignment::Right},
    {239, 81, ReportAlignment::Right},
    {323, 81, ReportAlignment::Right},
    {407, 81, ReportAlignment::Right},
    {491, 81, ReportAlignment::Right},
    {575, 81, ReportAlignment::Right},
    {659, 81, ReportAlignment::Right},
}};

// Where the rate changes, the rate stands after the date and the amounts close up to make room.
constexpr std::array<ColumnPlace, 10> RateColumns{{
    {45, 30, ReportAlignment::Right},
    {79, 70, ReportAlignment::Left},
    {198, 74, ReportAlignment::Right},
    {275, 74, ReportAlignment::Right},
    {352, 74, ReportAlignment::Right},
    {429, 74, ReportAlignment::Right},
    {506, 74, ReportAlignment::Right},
    {583, 74, ReportAlignment::Right},
    {660, 74, ReportAlignment::Right},
    {151, 44, ReportAlignment::Right},
}};

// A year's totals print in the payment's columns.
static_assert(Columns.size() == std::size_t(TYearTotalsModel::ColumnCount));
// Each schedule column needs a place here, and setData tells the two layouts apart by their sizes.
static_assert(RateColumns.size() == std::size_t(TScheduleModel::ColumnCount));

// The columns in their places: the rate's where the schedule has one, none of it otherwise.
void PlaceColumns(const std::array<ReportLabel *, 10> &labels, bool rate)
{
    // There are always ten labels; without a rate the tenth shrinks to no width.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const ColumnPlace place = rate ? RateColumns[i] : i < Columns.size() ? Columns[i] : ColumnPlace{0, 0, ReportAlignment::Right};
        // QRectF::setLeft keeps the right edge and so changes the width, which is why the width is
        // set after it. Top and height stay as the band made them.
        labels[i]->rect.setLeft(place.left);
        labels[i]->rect.setWidth(place.width);
        labels[i]->alignment = place.alignment;
    }
}

ReportShape Rule(double top)
{
    return {ReportShape::Kind::HorizontalLine, QRectF(Left, top, Width, 4), Qt::black};
}

} // namespace

TQRSchedule::TQRSchedule(Clock clock)
    : Rep(std::move(clock))
{
    Rep.ReportTitle = TQRSchedule::tr("Amortization Schedule");
    // Starts the counters over for a new run; without this a second run would begin past the last
    // row and go on from the old page number. The callbacks hold this object's address, so it must
    // stay where it is for as long as the report may use them.
    Rep.BeforePrint = [this] {
        ReportRow = 0;
        PageNumber = 0;
    };
    Rep.OnNeedData = [this] { return RepNeedData(); };
    createTitle();
    createPageHeader();
    createDetail();
    createPageFooter();
}

void TQRSchedule::createTitle()
{
    ReportBand &band = Rep.addBand(ReportBand::Type::Title, 266);
    lblTitle = band.addLabel(MakeReportLabel(QRectF(Left, 16, 520, 32), TitleFont));
    lblTitle->text = TQRSchedule::tr("Amortization Schedule");
    // The lines stand 20 apart, from 58 to 238, and the rule takes the next step at 258. Another
    // line means moving the rule and raising the band's height.
    lblLoan = band.addLabel(MakeWrappingLabel(QRectF(Left, 58, Width, 16), LineFont));
    lblRate = band.addLabel(MakeWrappingLabel(QRectF(Left, 78, Width, 16), LineFont));
    lblNote = band.addLabel(MakeWrappingLabel(QRectF(Left, 98, Width, 16), LineFont));
    lblDates = band.addLabel(MakeWrappingLabel(QRectF(Left, 118, Width, 16), LineFont));
    lblCapitalised = band.addLabel(MakeWrappingLabel(QRectF(Left, 138, Width, 16), LineFont));
    lblTotals = band.addLabel(MakeWrappingLabel(QRectF(Left, 158, Width, 16), LineFont));
    lblExtras = band.addLabel(MakeWrappingLabel(QRectF(Left, 178, Width, 16), LineFont));
    lblSaved = band.addLabel(MakeWrappingLabel(QRectF(Left, 198, Width, 16), LineFont));
    lblCompare = band.addLabel(MakeWrappingLabel(QRectF(Left, 218, Width, 16), LineFont));
    lblRateChanges = band.addLabel(MakeWrappingLabel(QRectF(Left, 238, Width, 16), LineFont));
    band.addShape(Rule(258));
}

void TQRSchedule::createPageHeader()
{
    ReportBand &band = Rep.addBand(ReportBand::Type::PageHeader, 42);
    lblPageLoan = band.addLabel(MakeReportLabel(QRectF(Left, 4, 0, 14), NormalFont));
    // Only top and height count here; PlaceColumns sets left and width, at first for a schedule
    // without a rate, and setData calls it again once the schedule is known.
    for (std::size_t i = 0; i < lblHeading.size(); ++i)
        lblHeading[i] = band.addLabel(MakeWrappingLabel(QRectF(0, 22, 0, 14), HeadingFont));
    PlaceColumns(lblHeading, false);
    band.addShape(Rule(37));
}

void TQRSchedule::createDetail()
{
    ReportBand &band = Rep.addBand(ReportBand::Type::Detail, 16);
    for (std::size_t i = 0; i < lblColumn.size(); ++i)
        lblColumn[i] = band.addLabel(MakeReportLabel(QRectF(0, 1, 0, 14), NormalFont, ReportAlignment::Right, false));
    PlaceColumns(lblColumn, false);
}

void TQRSchedule::createPageFooter()
{
    ReportBand &band = Rep.addBand(ReportBand::Type::PageFooter, 30);
    band.addShape(Rule(2));
    lblApplicationTitle = band.addLabel(MakeReportLabel(QRectF(Left, 8, 0, 14), NormalFont));
    // The product name and version are joined to the text at compile time, so both macros must be
    // string literals.
    lblApplicationTitle->text = QStringLiteral(MRT_PRODUCT_NAME ", " MRT_VERSION);
    QRSysData1 = band.addLabel(MakeReportLabel(QRectF(314, 8, 156, 14), NormalFont, ReportAlignment::Center, false));
    QRSysData1->printDate = true;
    lblPage = band.addLabel(MakeReportLabel(QRectF(622, 8, 118, 14), NormalFont, ReportAlignment::Right, false));
    // Counts up before writing, so after the reset to 0 the first page reads 1.
    band.BeforePrint = [this] { lblPage->text = TQRSchedule::tr("Page %1").arg(Rep.Locale.toString(++PageNumber)); };
}

// Can be called again for other data: every text that depends on the data is set anew, and the
// columns are placed again in case the rate column comes or goes.
void TQRSchedule::setData(const ScheduleReportData &data, const QLocale &locale)
{
    // Copied, because RepNeedData reads the rows later, while the report runs.
    m_data = data;
    Rep.Locale = locale;
    lblLoan->text = LoanSummaryText(data.terms, data.plain, locale);
    lblDates->text = DatesText(data.terms, data.schedule, locale);
    lblCapitalised->text = CapitalisedText(data.terms, data.schedule, locale);
    lblTotals->text = TotalsText(data.schedule, locale);
    lblExtras->text = ExtrasText(data.terms, locale);
    lblSaved->text = SavingsText(data.schedule, data.plain, locale);
    lblRate->text = RateText(data.terms, data.schedule, locale);
    lblNote->text = PaymentNoteText(data.terms, data.plain, locale);
    lblCompare->text = ComparisonText(data.schedule, data.monthly, locale);
    lblRateChanges->text = RateChangesText(data.terms, data.schedule, locale);
    lblPageLoan->text = TQRSchedule::tr("Amortization Schedule: %1").arg(LoanTitleText(data.terms, data.schedule, locale));
    // Emptied when payments are printed, so that no totals from earlier data remain.
    m_years = data.totalsBy ? YearlyTotals(data.schedule, *data.totalsBy) : std::vector<YearTotals>();
    const int columns = data.totalsBy ? int(TYearTotalsModel::ColumnCount) : TScheduleModel::columnsOf(data.schedule);
    // Yearly totals have nine columns, so only a payment schedule whose rate changes, with ten,
    // takes the rate layout.
    const bool rate = columns > int(Columns.size());
    PlaceColumns(lblHeading, rate);
    PlaceColumns(lblColumn, rate);
    // Labels past the last column are blanked, or a heading from earlier data would stay. totalsBy
    // is read only where it is set.
    for (std::size_t i = 0; i < lblHeading.size(); ++i)
        lblHeading[i]->text = int(i) >= columns ? QString()
                              : data.totalsBy ? TYearTotalsModel::heading(int(i), *data.totalsBy)
                                              : TScheduleModel::shortHeading(int(i));
}

// Fills the detail labels with the next row and returns true, or returns false once the rows are
// used up, leaving the labels alone. An empty schedule ends at the first call.
bool TQRSchedule::RepNeedData()
{
    if (m_data.totalsBy) {
        if (ReportRow >= m_years.size())
            return false;
        const YearTotals &year = m_years[ReportRow++];
        // A year fills nine columns; the tenth label is cleared.
        for (std::size_t i = 0; i < lblColumn.size(); ++i)
            lblColumn[i]->text = i < Columns.size() ? TYearTotalsModel::cellText(year, int(i), Rep.Locale) : QString();
        return true;
    }
    if (ReportRow >= m_data.schedule.rows.size())
        return false;
    const AmortizationRow &row = m_data.schedule.rows[ReportRow++];
    // The same count that setData placed the columns by, so each text lands in a label that has
    // room for it.
    const int columns = TScheduleModel::columnsOf(m_data.schedule);
    for (std::size_t i = 0; i < lblColumn.size(); ++i)
        lblColumn[i]->text = int(i) < columns ? TScheduleModel::cellText(row, int(i), Rep.Locale) : QString();
    return true;
}
