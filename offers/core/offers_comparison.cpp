/*
 * Turns offers and their calculated figures into a table of texts, with one localized and one
 * plain text per cell, and writes the plain side as CSV. CompareOffers appends the rows in display
 * order through RowBuilder, which calls each cell function at once, so whatever a cell reads must
 * be filled in before its row is added. The marks for lowest rate and lowest cost are therefore
 * worked out midway, between the rows. The break-even of each pair of sound offers follows at the
 * end, and ComparisonCsv then needs nothing but the finished comparison.
 */
#include "offers/core/offers_comparison.h"

#include "calc/loan_choices.h"
#include "calc/money_text.h"
#include "calc/table_export.h"
#include "offers/core/offers_document.h"
#include "platform/core/number_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// The note rate and points as typed, with their three decimals at most.
QString Percent(const QLocale &locale, double percent)
{
    return FormatPercentTrimmed(locale, percent, 3);
}

QString PlainGeneral(double value)
{
    // Six significant digits with a dot in every locale and no trailing zeros: 8.75 gives "8.75"
    // and 7.0 gives "7".
    return QString::number(value, 'g', 6);
}

// Appends rows to a list it does not own. Each row gets one shown and one plain text per entry of
// the figures, so a column index means the same offer in every row.
class RowBuilder
{
public:
    RowBuilder(std::vector<ComparisonRow> &rows, const std::vector<OfferFigures> &figures)
        : m_rows(rows)
        , m_figures(figures)
    {
    }

    // A row whose cells an unsound offer leaves empty.
    template <typename Cell>
    void add(const QString &caption, const QString &key, Cell cell, bool needsSchedule = true)
    {
        ComparisonRow row{caption, key, {}, {}};
        for (std::size_t i = 0; i < m_figures.size(); ++i) {
            // The cell function is not called for an unsound offer, so functions of rows that need
            // a schedule may read the figures unchecked. The empty texts keep the later offers in
            // their columns. Rows that read only the offer's own inputs pass false and are filled
            // for unsound offers too.
            if (needsSchedule && !m_figures[i].sound()) {
                row.shown.emplace_back();
                row.plain.emplace_back();
                continue;
            }
            const auto [shown, plain] = cell(i);
            row.shown.push_back(shown);
            row.plain.push_back(plain);
        }
        m_rows.push_back(std::move(row));
    }

private:
    // Both are references: the row list and the figures must outlive the builder.
    std::vector<ComparisonRow> &m_rows;
    const std::vector<OfferFigures> &m_figures;
};

} // namespace

// Looks the offer's index up in the list CompareOffers fills; before that, the answer is false for
// every offer.
bool OffersComparison::isCheapest(std::size_t offer) const
{
    return std::find(cheapest.begin(), cheapest.end(), offer) != cheapest.end();
}

bool OffersComparison::hasLowestRate(std::size_t offer) const
{
    return std::find(lowestRate.begin(), lowestRate.end(), offer) != lowestRate.end();
}

// The same test of the locale decides which rate row comes first, so without a choice by the user
// the marked rate is the leading one.
MarkingRate DefaultMarkingRate(const QLocale &locale)
{
    return AprcLeads(locale) ? MarkingRate::Aprc : MarkingRate::Apr;
}

// A name of blanks counts as none. The index counts from zero, so the first nameless offer is
// "Offer 1".
QString OfferDisplayName(const Offer &offer, std::size_t index)
{
    const QString name = offer.name.trimmed();
    return name.isEmpty() ? QCoreApplication::translate("OffersComparison", "Offer %1").arg(index + 1) : name;
}

QString YearsAndMonthsText(int months)
{
    const int years = months / 12;
    const int rest = months % 12;
    QStringList parts;
    if (years > 0)
        parts << QCoreApplication::translate("OffersComparison", "%Ln year(s)", "after", years);
    // Months are left out when the years come out even, but a span under a year always names them,
    // so 0 gives "0 months" rather than an empty text. 53 gives 4 years and 5 months, 84 gives 7
    // years alone.
    if (rest > 0 || years == 0)
        parts << QCoreApplication::translate("OffersComparison", "%Ln month(s)", "after", rest);
    return parts.join(u' ');
}

// The two lists run in parallel: figures[i] must belong to offers[i], as the cells index both with
// the same number and nothing here checks the sizes.
OffersComparison CompareOffers(const std::vector<Offer> &offers, const std::vector<OfferFigures> &figures,
                               int horizonYears, const QLocale &locale, std::optional<MarkingRate> markedBy)
{
    OffersComparison comparison;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        comparison.names.push_back(OfferDisplayName(offers[i], i));
        // The fallback name is not translated here, unlike the displayed one, so the CSV header
        // does not change with the user's language.
        const QString own = offers[i].name.trimmed();
        comparison.csvNames.push_back(own.isEmpty() ? QStringLiteral("Offer %1").arg(i + 1) : own);
    }
    // Costs are looked up by month: a horizon of 7 years becomes 84, giving the caption "Cost
    // after 7 years" and the key "cost after 84 months".
    const int horizon = horizonYears * 12;
    RowBuilder rows(comparison.rows, figures);
    // Both texts come from the same whole cents, so the window and the CSV cannot differ by
    // rounding.
    auto money = [&](Cents cents) { return std::pair{MoneyText(locale, cents), PlainCents(cents)}; };
    rows.add(QCoreApplication::translate("OffersComparison", "Loan amount"), QStringLiteral("loan amount"),
             [&](std::size_t i) { return money(ToCents(offers[i].loanAmount)); }, false);
    rows.add(QCoreApplication::translate("OffersComparison", "Note rate"), QStringLiteral("note rate %"), [&](std::size_t i) {
        return std::pair{Percent(locale, offers[i].annualPercent), PlainGeneral(offers[i].annualPercent)};
    }, false);
    // A comparison of fixed offers alone keeps its rows as they were.
    const bool anyVariable = std::any_of(offers.begin(), offers.end(), [](const Offer &offer) { return offer.variable(); });
    // One variable offer is enough to add these rows for all. A fixed offer then shows "the whole
    // term" with an empty plain text, and has both texts empty in the row of the later rate.
    if (anyVariable) {
        rows.add(QCoreApplication::translate("OffersComparison", "Rate fixed for"), QStringLiteral("fixed years"), [&](std::size_t i) {
            const int years = offers[i].fixedYears;
            if (!offers[i].variable())
                return std::pair{QCoreApplication::translate("OffersComparison", "the whole term"), QString()};
            return std::pair{QCoreApplication::translate("OffersComparison", "%Ln year(s)", "a rate fixed for", years),
                             QString::number(years)};
        }, false);
        rows.add(QCoreApplication::translate("OffersComparison", "Rate after the fixed years"),
                 QStringLiteral("rate after fixed years %"), [&](std::size_t i) {
            if (!offers[i].variable())
                return std::pair{QString(), QString()};
            return std::pair{Percent(locale, offers[i].thenPercent), PlainGeneral(offers[i].thenPercent)};
        }, false);
    }
    rows.add(QCoreApplication::translate("OffersComparison", "Term"), QStringLiteral("term months"), [&](std::size_t i) {
        const int months = offers[i].months;
        return std::pair{QCoreApplication::translate("OffersComparison", "%Ln month(s)", nullptr, months),
                         QString::number(months)};
    }, false);
    rows.add(QCoreApplication::translate("OffersComparison", "Frequency"), QStringLiteral("frequency"), [&](std::size_t i) {
        return std::pair{FrequencyName(offers[i].frequency), FrequencyKey(offers[i].frequency)};
    }, false);
    rows.add(QCoreApplication::translate("OffersComparison", "Compounding"), QStringLiteral("compounding"), [&](std::size_t i) {
        return std::pair{CompoundingName(offers[i].compounding), CompoundingKey(offers[i].compounding)};
    }, false);
    rows.add(QCoreApplication::translate("OffersComparison", "Points"), QStringLiteral("points"), [&](std::size_t i) { return money(figures[i].points); });
    rows.add(QCoreApplication::translate("OffersComparison", "Paid at closing"), QStringLiteral("paid at closing"),
             [&](std::size_t i) { return money(figures[i].paidAtClosing); });
    rows.add(QCoreApplication::translate("OffersComparison", "Loan with financed fees"), QStringLiteral("note amount"),
             [&](std::size_t i) { return money(figures[i].noteAmount); });
    rows.add(QCoreApplication::translate("OffersComparison", "Payment"), QStringLiteral("payment"), [&](std::size_t i) { return money(figures[i].payment); });
    if (anyVariable)
        rows.add(QCoreApplication::translate("OffersComparison", "Payment after the fixed years"),
                 QStringLiteral("payment after fixed years"), [&](std::size_t i) {
            // A fixed offer has no second payment, so its cell stays empty instead of showing an
            // amount.
            if (!offers[i].variable())
                return std::pair{QString(), QString()};
            return money(figures[i].paymentAfter);
        });
    // Each rate under the name of its law; the one the region's lenders quote comes first.
    auto aprRow = [&] {
        rows.add(QCoreApplication::translate("OffersComparison", "APR"), QStringLiteral("apr %"), [&](std::size_t i) {
            const OfferFigures &f = figures[i];
            // A sound offer can still lack a rate: the window then says "none" and the CSV field
            // stays empty.
            if (!f.apr)
                return std::pair{QCoreApplication::translate("OffersComparison", "none"), QString()};
            return std::pair{AprText(*f.apr, locale), QString::number(*f.apr, 'f', 3)};
        });
    };
    auto aprcRow = [&] {
        rows.add(QCoreApplication::translate("OffersComparison", "APRC"), QStringLiteral("aprc %"), [&](std::size_t i) {
            const OfferFigures &f = figures[i];
            if (!f.aprc)
                return std::pair{QCoreApplication::translate("OffersComparison", "none"), QString()};
            // The plain text is made from the rounded hundredths that also serve for ranking, so
            // 512 is written as "5.12" and equal texts mean equal ranks.
            const long long hundredths = AprcHundredths(*f.aprc);
            return std::pair{AprcText(*f.aprc, locale), QString::number(double(hundredths) / 100, 'f', 2)};
        });
    };
    const bool aprcLeads = AprcLeads(locale);
    if (aprcLeads) {
        aprcRow();
        aprRow();
    } else {
        aprRow();
        aprcRow();
    }
    // Rates compare as shown: offers that show the same rate are marked alike.
    const bool byAprc = markedBy.value_or(DefaultMarkingRate(locale)) == MarkingRate::Aprc;
    // The rate rows are the last two at this point, so this must run before another row is added.
    // If the marking rate is the one that leads, its row is second from the end, otherwise last.
    // With 11 rows so far and APR both leading and marking, the result is 11 - 2 = 9, the APR row.
    comparison.rateRow = int(comparison.rows.size()) - (byAprc == aprcLeads ? 2 : 1);
    std::optional<long long> lowest;
    std::vector<std::optional<long long>> shownRates;
    for (const OfferFigures &f : figures) {
        // Stays empty for an unsound offer or one without the chosen rate; such an offer keeps its
        // place in shownRates but cannot win.
        std::optional<long long> rate;
        if (f.sound() && byAprc && f.aprc)
            rate = AprcHundredths(*f.aprc);
        else if (f.sound() && !byAprc && f.apr)
            rate = std::llround(*f.apr * 1000);
        if (rate && (!lowest || *rate < *lowest))
            lowest = rate;
        shownRates.push_back(rate);
    }
    // A second pass collects every tie, since the minimum is known only after all rates are seen.
    // The test of lowest matters when no offer has a rate: two empty optionals compare equal, and
    // without it every offer would be marked.
    for (std::size_t i = 0; i < shownRates.size(); ++i)
        if (lowest && shownRates[i] == lowest)
            comparison.lowestRate.push_back(i);
    // The size before the row is added is the index the row will get; costRow is taken the same
    // way.
    comparison.lowestRateRow = int(comparison.rows.size());
    rows.add(byAprc ? QCoreApplication::translate("OffersComparison", "Lowest APRC")
                    : QCoreApplication::translate("OffersComparison", "Lowest APR"),
             QStringLiteral("lowest rate"), [&](std::size_t i) {
                 // Reads lowestRate, which has to be complete by now. A sound offer without a rate
                 // gets "no", while an unsound one has an empty field.
                 const bool marked = comparison.hasLowestRate(i);
                 return std::pair{marked ? QCoreApplication::translate("OffersComparison", "Cheapest") : QString(),
                                  marked ? QStringLiteral("yes") : QStringLiteral("no")};
             });
    rows.add(QCoreApplication::translate("OffersComparison", "Amount financed"), QStringLiteral("amount financed"),
             [&](std::size_t i) { return money(figures[i].amountFinanced); });
    rows.add(QCoreApplication::translate("OffersComparison", "Finance charge"), QStringLiteral("finance charge"),
             [&](std::size_t i) { return money(figures[i].financeCharge); });
    rows.add(QCoreApplication::translate("OffersComparison", "Total of payments"), QStringLiteral("total of payments"),
             [&](std::size_t i) { return money(figures[i].totalOfPayments); });
    rows.add(QCoreApplication::translate("OffersComparison", "Total interest"), QStringLiteral("total interest"),
             [&](std::size_t i) { return money(figures[i].totalInterest); });
    comparison.costRow = int(comparison.rows.size());
    rows.add(QCoreApplication::translate("OffersComparison", "Cost after %1").arg(YearsAndMonthsText(horizon)), QStringLiteral("cost after %1 months").arg(horizon),
             [&](std::size_t i) { return money(figures[i].costAt(horizon)); });
    // Must be set before the next row is added, because that row's cells ask isCheapest straight
    // away.
    comparison.cheapest = CheapestAt(figures, horizon);
    rows.add(QCoreApplication::translate("OffersComparison", "Cheapest after %1").arg(YearsAndMonthsText(horizon)), QStringLiteral("cheapest"),
             [&](std::size_t i) {
                 const bool cheapest = comparison.isCheapest(i);
                 return std::pair{cheapest ? QCoreApplication::translate("OffersComparison", "Cheapest") : QString(),
                                  cheapest ? QStringLiteral("yes") : QStringLiteral("no")};
             });

    // Visits each pair once, in list order: three offers give 0-1, 0-2 and 1-2. Every pair not
    // skipped adds exactly one entry to pairs, breakEvens and breakEvenRecords, so the three lists
    // share an index.
    for (std::size_t a = 0; a < figures.size(); ++a)
        for (std::size_t b = a + 1; b < figures.size(); ++b) {
            if (!figures[a].sound() || !figures[b].sound())
                continue;
            const BreakEven even = BreakEvenOf(figures, a, b);
            comparison.pairs.push_back(even);
            const QString &dearer = comparison.names[even.dearer];
            const QString &other = comparison.names[even.other];
            // Neither offer is the dearer here, so the names are given in list order rather than
            // by the roles in the result.
            if (even.sameCost) {
                comparison.breakEvens.push_back(QCoreApplication::translate("OffersComparison", "%1 and %2 cost the same.")
                                                    .arg(comparison.names[a], comparison.names[b]));
                comparison.breakEvenRecords.push_back({comparison.csvNames[a], comparison.csvNames[b], QStringLiteral("same")});
            } else if (even.month) {
                // All four texts go into one arg call, which fills the places in a single pass;
                // chained calls would also replace a "%2" that a user typed in an offer's name.
                // Month 53 reads as "after 4 years 5 months".
                comparison.breakEvens.push_back(QCoreApplication::translate("OffersComparison", "%1 catches up with %2 in month %3 (after %4) and "
                                                               "costs less from then on.")
                                                    .arg(dearer, other, locale.toString(*even.month),
                                                         YearsAndMonthsText(*even.month)));
                // The record keeps the bare month number, without the locale's digits or
                // separators.
                comparison.breakEvenRecords.push_back(
                    {comparison.csvNames[even.dearer], comparison.csvNames[even.other], QString::number(*even.month)});
            } else {
                comparison.breakEvens.push_back(
                    QCoreApplication::translate("OffersComparison", "%1 never costs less than %2.").arg(dearer, other));
                comparison.breakEvenRecords.push_back(
                    {comparison.csvNames[even.dearer], comparison.csvNames[even.other], QStringLiteral("never")});
            }
        }
    return comparison;
}

// Writes untranslated keys and plain texts only. The order of the APR and APRC records still
// follows the locale, and some rows appear only with variable offers, so a reader should find a
// record by its key and not by its position.
QByteArray ComparisonCsv(const OffersComparison &comparison)
{
    std::vector<QStringList> records;
    QStringList header{QStringLiteral("item")};
    for (const QString &name : comparison.csvNames)
        header << name;
    records.push_back(header);
    for (const ComparisonRow &row : comparison.rows) {
        QStringList record{row.key};
        for (const QString &plain : row.plain)
            record << plain;
        records.push_back(record);
    }
    // These records have four fields however many offers there are: the word "break-even", two
    // names, and a month, "never" or "same". Their columns do not follow the header.
    for (const QStringList &breakEven : comparison.breakEvenRecords)
        records.push_back(QStringList{QStringLiteral("break-even")} + breakEven);
    return CsvDocument(records);
}
