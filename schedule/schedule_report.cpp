#include "schedule/schedule_report.h"

#include "calc/apr.h"
#include "platform/date_text.h"
#include "platform/number_text.h"
#include "program_info.h"
#include "schedule/schedule_model.h"

#include <QStringList>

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

constexpr std::array<ColumnPlace, 7> Columns{{
    {45, 40, ReportAlignment::Right},
    {95, 90, ReportAlignment::Left},
    {190, 105, ReportAlignment::Right},
    {300, 105, ReportAlignment::Right},
    {410, 105, ReportAlignment::Right},
    {520, 105, ReportAlignment::Right},
    {630, 110, ReportAlignment::Right},
}};

ReportShape Rule(double top)
{
    return {ReportShape::Kind::HorizontalLine, QRectF(Left, top, Width, 4), Qt::black};
}

// A schedule's rate has three decimals at most; six digits show them up to 999.999 %.
QString Percent(const QLocale &locale, double percent)
{
    return FormatGeneral(locale, percent, 6) + u'%';
}

QString Months(const QLocale &locale, int months)
{
    return locale.toString(months) + (months == 1 ? QStringLiteral(" month") : QStringLiteral(" months"));
}

} // namespace

QString LoanSummaryText(const AmortizationTerms &terms, const AmortizationSchedule &plain, const QLocale &locale)
{
    const std::optional<double> apr = ScheduleApr(terms, plain);
    return QStringLiteral("Loan Amount: %1    Interest Rate: %2    APR: %3    Term: %4    Payment: %5")
        .arg(MoneyText(locale, ToCents(terms.principal)), Percent(locale, terms.annualPercent),
             apr ? AprText(*apr, locale) : QStringLiteral("none"), Months(locale, terms.months),
             MoneyText(locale, plain.levelPayment));
}

QString TotalsText(const AmortizationSchedule &schedule, const QLocale &locale)
{
    return QStringLiteral("Total of payments: %1    Total interest: %2")
        .arg(MoneyText(locale, schedule.totalPaid), MoneyText(locale, schedule.totalInterest));
}

QString DatesText(const AmortizationTerms &terms, const AmortizationSchedule &schedule, const QLocale &locale)
{
    return QStringLiteral("First payment: %1    Paid off: %2, after %3")
        .arg(ShortDateText(locale, terms.firstDate), ShortDateText(locale, schedule.payoffDate()),
             Months(locale, schedule.months()));
}

QString ExtrasText(const AmortizationTerms &terms, const QLocale &locale)
{
    QStringList parts;
    if (ToCents(terms.monthlyExtra) > 0)
        parts << QStringLiteral("%1 a month from month %2")
                     .arg(MoneyText(locale, ToCents(terms.monthlyExtra)), locale.toString(terms.monthlyExtraFrom));
    for (const OneOffExtra &extra : terms.oneOffExtras)
        parts << QStringLiteral("%1 in month %2").arg(MoneyText(locale, ToCents(extra.amount)), locale.toString(extra.month));
    if (parts.isEmpty())
        return QStringLiteral("Extra payments: none");
    return QStringLiteral("Extra payments: ") + parts.join(QStringLiteral("; "));
}

QString SavingsText(const AmortizationSchedule &schedule, const AmortizationSchedule &plain, const QLocale &locale)
{
    if (schedule.totalPaid == plain.totalPaid && schedule.months() == plain.months())
        return QString();
    return QStringLiteral("The extras save %1 and %2 of interest against the plain schedule.")
        .arg(Months(locale, plain.months() - schedule.months()),
             MoneyText(locale, plain.totalInterest - schedule.totalInterest));
}

TQRSchedule::TQRSchedule(Clock clock)
{
    Rep.ReportTitle = QStringLiteral("Amortization Schedule");
    Rep.Clock = std::move(clock);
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
    ReportBand &band = Rep.addBand(ReportBand::Type::Title, 166);
    lblTitle = band.addLabel(MakeReportLabel(QRectF(Left, 16, 520, 32), TitleFont));
    lblTitle->text = QStringLiteral("Amortization Schedule");
    lblLoan = band.addLabel(MakeReportLabel(QRectF(Left, 58, 0, 16), LineFont));
    lblDates = band.addLabel(MakeReportLabel(QRectF(Left, 78, 0, 16), LineFont));
    lblTotals = band.addLabel(MakeReportLabel(QRectF(Left, 98, 0, 16), LineFont));
    lblExtras = band.addLabel(MakeReportLabel(QRectF(Left, 118, 0, 16), LineFont));
    lblSaved = band.addLabel(MakeReportLabel(QRectF(Left, 138, 0, 16), LineFont));
    band.addShape(Rule(158));
}

void TQRSchedule::createPageHeader()
{
    ReportBand &band = Rep.addBand(ReportBand::Type::PageHeader, 42);
    lblPageLoan = band.addLabel(MakeReportLabel(QRectF(Left, 4, 0, 14), NormalFont));
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        const ColumnPlace &place = Columns[i];
        lblHeading[i] = band.addLabel(MakeReportLabel(QRectF(place.left, 22, place.width, 14), HeadingFont, place.alignment, false));
        lblHeading[i]->text = TScheduleModel::heading(int(i));
    }
    band.addShape(Rule(37));
}

void TQRSchedule::createDetail()
{
    ReportBand &band = Rep.addBand(ReportBand::Type::Detail, 16);
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        const ColumnPlace &place = Columns[i];
        lblColumn[i] = band.addLabel(MakeReportLabel(QRectF(place.left, 1, place.width, 14), NormalFont, place.alignment, false));
    }
}

void TQRSchedule::createPageFooter()
{
    ReportBand &band = Rep.addBand(ReportBand::Type::PageFooter, 30);
    band.addShape(Rule(2));
    lblApplicationTitle = band.addLabel(MakeReportLabel(QRectF(Left, 8, 0, 14), NormalFont));
    lblApplicationTitle->text = QStringLiteral(MRT_PRODUCT_NAME ", " MRT_VERSION);
    QRSysData1 = band.addLabel(MakeReportLabel(QRectF(314, 8, 156, 14), NormalFont, ReportAlignment::Center, false));
    QRSysData1->printDate = true;
    lblPage = band.addLabel(MakeReportLabel(QRectF(622, 8, 118, 14), NormalFont, ReportAlignment::Right, false));
    band.BeforePrint = [this] { lblPage->text = QStringLiteral("Page ") + Rep.Locale.toString(++PageNumber); };
}

void TQRSchedule::setData(const ScheduleReportData &data, const QLocale &locale)
{
    m_data = data;
    Rep.Locale = locale;
    lblLoan->text = LoanSummaryText(data.terms, data.plain, locale);
    lblDates->text = DatesText(data.terms, data.schedule, locale);
    lblTotals->text = TotalsText(data.schedule, locale);
    lblExtras->text = ExtrasText(data.terms, locale);
    lblSaved->text = SavingsText(data.schedule, data.plain, locale);
    lblPageLoan->text = QStringLiteral("Amortization Schedule: ") + loanText();
}

QString TQRSchedule::loanText() const
{
    const QLocale &locale = Rep.Locale;
    return QStringLiteral("%1 at %2 over %3, %4 a month")
        .arg(MoneyText(locale, ToCents(m_data.terms.principal)), Percent(locale, m_data.terms.annualPercent),
             Months(locale, m_data.terms.months), MoneyText(locale, m_data.schedule.levelPayment));
}

bool TQRSchedule::RepNeedData()
{
    if (ReportRow >= m_data.schedule.rows.size())
        return false;
    const AmortizationRow &row = m_data.schedule.rows[ReportRow++];
    for (std::size_t i = 0; i < lblColumn.size(); ++i)
        lblColumn[i]->text = TScheduleModel::cellText(row, int(i), Rep.Locale);
    return true;
}
