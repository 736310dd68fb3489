
/*
 * Lays out a spread table as a printed report: a title, a page header with the entered values, a
 * detail band that serves one table row at a time, and a page footer. The constructor builds the
 * bands once and keeps pointers to the labels whose texts change. Those texts are filled in by
 * callbacks hung on the report and its bands, from the data and locale that setData stored last.
 * ReportRow is the cursor between them: RepBeforePrint puts it back to 0 and each RepNeedData that
 * delivers a row moves it on.
 */
#include "chart/payment_chart.h"
#include "maker_site.h"
#include "platform/core/number_text.h"
#include "program_info.h"

#include <utility>

namespace {

const ReportFont NormalFont{11, false};
const ReportFont HeaderCaptionFont{13, false};
const ReportFont HeaderValueFont{13, true};
const ReportFont TitleFont{27, true};
const QColor Silver(192, 192, 192);

// A rule is a thin line across the chart, drawn through the middle of its 4-unit box.
ReportShape Rule(double top)
{
    // From 45, a width of 695 ends at 740, the right edge that the web address in the footer also
    // ends on (622 + 118).
    return {ReportShape::Kind::HorizontalLine, QRectF(45, top, 695, 4), Qt::black};
}

// One column of the detail band: the left edge and width of its box, and the left edge of the text
// label laid inside it.
struct Cell
{
    double x;
    double width;
    double labelX;
};

// Boxes stand one unit apart: the first ends at 45 + 90 = 135 and the second starts at 136. Every
// label is 82 wide, so labelX has to leave that much room within the box. Entries left out would
// still compile, but as boxes of zero width at 0.
constexpr std::array<Cell, SpreadColumns> Cells{{
    {45, 90, 49}, {136, 85, 137}, {222, 85, 223}, {308, 85, 309},
    {394, 85, 396}, {480, 85, 482}, {566, 85, 568}, {652, 86, 654},
}};

} // namespace

// An empty web address falls back on the default maker site's host. The callbacks set below
// capture `this`, so they hold only while the chart stays at the same place in memory.
TQRPaymentChart::TQRPaymentChart(Clock clock, QString webAddress)
    : Rep(std::move(clock))
    , m_webAddress(webAddress.isEmpty() ? DefaultMakerSite().host : std::move(webAddress))
{
    Rep.ReportTitle = tr("of Results");
    Rep.BeforePrint = [this] { RepBeforePrint(); };
    Rep.OnNeedData = [this] { return RepNeedData(); };
    createTitle();
    createPageHeader();
    createDetail();
    createPageFooter();
}

// Touches no label; a running report picks up new data only where its callbacks have yet to run.
// The table's cells arrive as finished texts, so a locale other than the one they were made with
// would mix two number styles on the page.
void TQRPaymentChart::setData(const PaymentChartData &data, const QLocale &locale)
{
    m_data = data;
    Rep.Locale = locale;
}

void TQRPaymentChart::createTitle()
{
    // The rule's 4-unit box at 124 ends exactly at the band's height of 128, so a change to one
    // needs the other.
    ReportBand &band = Rep.addBand(ReportBand::Type::Title, 128);
    band.BeforePrint = [this] { TitleBeforePrint(); };
    lblTitle = band.addLabel(MakeReportLabel(QRectF(45, 80, 520, 32), TitleFont, ReportAlignment::Left, false));
    band.addShape(Rule(124));
}

void TQRPaymentChart::createPageHeader()
{
    ReportBand &band = Rep.addBand(ReportBand::Type::PageHeader, 83);
    band.BeforePrint = [this] { PageHeaderBeforePrint(); };
    // Captions grow to the left from their right edge, values to the right from their left edge.
    auto caption = [&](double right) {
        return band.addLabel(MakeReportLabel(QRectF(right, 12, 0, 16), HeaderCaptionFont, ReportAlignment::Right, true));
    };
    auto value = [&](double left) {
        return band.addLabel(MakeReportLabel(QRectF(left, 12, 0, 16), HeaderValueFont, ReportAlignment::Left, true));
    };
    // Each value starts 5 or 6 units right of the edge its caption ends on, which keeps the pair
    // together however long the translated caption is.
    lbl1 = caption(156);
    lblOne = value(161);
    lbl2 = caption(412);
    lblTwo = value(418);
    lbl3 = caption(631);
    lblThree = value(637);
    band.addShape(Rule(41));
    lblX = band.addLabel(MakeReportLabel(QRectF(64, 54, 300, 14), NormalFont, ReportAlignment::Center, false));
    lblY = band.addLabel(MakeReportLabel(QRectF(424, 54, 300, 14), NormalFont, ReportAlignment::Center, false));
}

void TQRPaymentChart::createDetail()
{
    // Boxes are 22 high in a band of 24, which leaves 2 units between table rows.
    ReportBand &band = Rep.addBand(ReportBand::Type::Detail, 24);
    for (std::size_t column = 0; column < Cells.size(); ++column) {
        const Cell &cell = Cells[column];
        band.addShape({ReportShape::Kind::Rectangle, QRectF(cell.x, 0, cell.width, 22), Silver});
        // lblColumn is filled in table column order; RepNeedData relies on that when it pairs
        // labels with cells by counting.
        lblColumn[column] = band.addLabel(MakeReportLabel(QRectF(cell.labelX, 4, 82, 15), NormalFont, ReportAlignment::Center, false));
    }
}

void TQRPaymentChart::createPageFooter()
{
    ReportBand &band = Rep.addBand(ReportBand::Type::PageFooter, 75);
    band.addShape(Rule(2));
    lblApplicationTitle = band.addLabel(MakeReportLabel(QRectF(45, 4, 0, 14), NormalFont, ReportAlignment::Left, true));
    QRSysData1 = band.addLabel(MakeReportLabel(QRectF(314, 4, 156, 14), NormalFont, ReportAlignment::Center, true));
    QRSysData1->printDate = true;
    lblURL = band.addLabel(MakeReportLabel(QRectF(622, 4, 118, 14), NormalFont, ReportAlignment::Right, false));
    // This label and the next hold one sentence broken over two lines, and each is translated on
    // its own, so both translations must still read on from one to the other.
    band.addLabel(MakeReportLabel(QRectF(45, 33, 695, 14), NormalFont, ReportAlignment::Left, false,
                        tr("NOTE:  While effort was made to ensure the accuracy of these calculations, "
                                       "there is NO WARRANTY, expressed or implied, for the accuracy or")));
    band.addLabel(MakeReportLabel(QRectF(45, 47, 692, 14), NormalFont, ReportAlignment::Left, false,
                        tr("applicability of this information to your particular financial situation.  "
                                       "Please consult your own qualified advisor before making financial decisions.")));
}

void TQRPaymentChart::RepBeforePrint()
{
    lblURL->text = m_webAddress;
    // The literals are joined by the preprocessor, so both macros must be string literals.
    lblApplicationTitle->text = QStringLiteral(MRT_PRODUCT_NAME ", " MRT_VERSION);
    // Without this a second run would start with the cursor at SpreadRows and print no table rows.
    ReportRow = 0;
}

void TQRPaymentChart::TitleBeforePrint()
{
    // There is no default case: a mode outside these four would leave the title of the previous
    // run.
    switch (m_data.table.mode) {
    case CalcMode::Payments: lblTitle->text = tr("Chart of Monthly Payments"); break;
    case CalcMode::LoanAmounts: lblTitle->text = tr("Chart of Loan Amounts"); break;
    case CalcMode::Rates: lblTitle->text = tr("Chart of Interest Rates"); break;
    case CalcMode::Terms: lblTitle->text = tr("Chart of Terms in Months"); break;
    }
}

void TQRPaymentChart::PageHeaderBeforePrint()
{
    const SpreadTable &table = m_data.table;
    // All texts are made whatever the mode; the switch below then picks the three values that were
    // entered, leaving out the calculated one, and the increments of the two quantities that were
    // varied.
    const QString loan = money(m_data.loan);
    const QString payment = money(m_data.payment);
    const QString rate = rateText(m_data.interest);
    const QString term = tr("%1 months").arg(general(m_data.term));
    const QString loanIncrements = tr("Loan Amounts incremented by %1").arg(table.LoanIncrementText);
    const QString rateIncrements = tr("Interest Rates incremented by %1").arg(table.RateIncrementText);
    const QString paymentIncrements = tr("Payment Amounts incremented by %1").arg(table.PaymentIncrementText);

    // The captions come as untranslated keys: QT_TR_NOOP marks them at the call for the
    // translation tools, and tr() looks them up here. A bare literal passed in would not be
    // collected for translation.
    auto fill = [this](const char *one, QString first, const char *two, QString second, const char *three,
                       QString third, QString x, QString y) {
        lbl1->text = tr(one);
        lblOne->text = std::move(first);
        lbl2->text = tr(two);
        lblTwo->text = std::move(second);
        lbl3->text = tr(three);
        lblThree->text = std::move(third);
        lblX->text = std::move(x);
        lblY->text = std::move(y);
    };
    switch (table.mode) {
    case CalcMode::Payments:
        fill(QT_TR_NOOP("Loan Amount:"), loan, QT_TR_NOOP("Interest Rate:"), rate, QT_TR_NOOP("Term:"), term,
             loanIncrements, rateIncrements);
        break;
    case CalcMode::LoanAmounts:
        fill(QT_TR_NOOP("Term:"), term, QT_TR_NOOP("Interest Rate:"), rate, QT_TR_NOOP("Payment:"), payment,
             paymentIncrements, rateIncrements);
        break;
    case CalcMode::Rates:
        fill(QT_TR_NOOP("Loan Amount:"), loan, QT_TR_NOOP("Payment:"), payment, QT_TR_NOOP("Term:"), term,
             loanIncrements, paymentIncrements);
        break;
    case CalcMode::Terms:
        fill(QT_TR_NOOP("Loan Amount:"), loan, QT_TR_NOOP("Interest Rate:"), rate, QT_TR_NOOP("Payment:"), payment,
             loanIncrements, paymentIncrements);
        break;
    }
}

// Returns true with the labels filled for one row, false when none is left: calls 1 to 12 deliver
// rows 0 to 11, the 13th ends the table. Row 0 holds the column headings, which therefore print as
// an ordinary detail line.
bool TQRPaymentChart::RepNeedData()
{
    // Also keeps the row within the table, as cell() does not check its indexes.
    if (ReportRow >= SpreadRows)
        return false;
    int column = 0;
    for (ReportLabel *label : lblColumn)
        label->text = m_data.table.cell(column++, ReportRow);
    ++ReportRow;
    return true;
}

// The chart's only number texts: money with 2 decimals, a rate with up to the rate box's 3 and
// the term in the general form of up to 15 digits; each rounded once, at its decimals.
QString TQRPaymentChart::money(double value) const
{
    return FormatCurrency(Rep.Locale, value, AllDigits, 2);
}

QString TQRPaymentChart::rateText(double percent) const
{
    // The value is already in percent and is not scaled: 7.125 becomes "7.125%" where the locale
    // has a decimal point.
    return FormatFixedTrimmed(Rep.Locale, percent, RateDecimals) + u'%';
}

QString TQRPaymentChart::general(double value) const
{
    return FormatGeneral(Rep.Locale, value, GeneralDigits);
}
