#include "calc/table_export.h"

#include "platform/core/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace {

QString Chars(const char *begin, const char *end)
{
    return QString::fromLatin1(begin, end - begin);
}

// A text cell of the table without the blanks that offset it in the grid; a tab or line break
// would split the cell, so it becomes a blank.
QString CellText(const QString &text)
{
    QString cell = text.trimmed();
    for (QChar &c : cell)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return cell;
}

// A heading or result as a plain number, a cell without a number empty, the corner in English
// as the grid's words in any language.
QString ExportCell(const SpreadTable &table, int column, int row)
{
    if (column == 0 && row == 0)
        return CellText(QLatin1String(CornerCaptions[ItemOf(table.mode)]));
    if (const auto &number = table.number(column, row))
        return PlainNumber(*number);
    if (table.noAnswer(column, row) != NoAnswer::None)
        return QString();
    return CellText(table.cell(column, row));
}

// Digits of a natural number, written backwards from `end`; returns where they begin.
char *DigitsBefore(char *end, std::uint64_t value, int leastDigits = 1)
{
    int written = 0;
    do {
        *--end = char('0' + value % 10);
        value /= 10;
        ++written;
    } while (value != 0 || written < leastDigits);
    return end;
}

char *WriteCents(char *out, Cents cents)
{
    std::array<char, 24> digits{};
    char *const end = digits.data() + digits.size();
    const bool negative = cents < 0;
    const std::uint64_t magnitude = negative ? 0 - std::uint64_t(cents) : std::uint64_t(cents);
    char *begin = DigitsBefore(end, magnitude, 3);
    if (negative)
        *out++ = '-';
    out = std::copy(begin, end - 2, out);
    *out++ = '.';
    *out++ = end[-2];
    *out++ = end[-1];
    return out;
}

// The ISO date as Qt writes it: years 0 to 9999 only, nothing for an invalid date.
char *WriteIsoDate(char *out, QDate date)
{
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    if (!date.isValid() || year < 0 || year > 9999)
        return out;
    std::array<char, 10> text{};
    char *end = text.data() + text.size();
    end = DigitsBefore(end, std::uint64_t(day), 2);
    *--end = '-';
    end = DigitsBefore(end, std::uint64_t(month), 2);
    *--end = '-';
    DigitsBefore(end, std::uint64_t(year), 4);
    return std::copy(text.begin(), text.end(), out);
}

// The annual rate in thousandths of a percent as a percent with three decimals: 7.125.
char *WriteRate(char *out, std::int64_t thousandths)
{
    std::array<char, 24> digits{};
    char *const end = digits.data() + digits.size();
    char *begin = DigitsBefore(end, std::uint64_t(std::max<std::int64_t>(0, thousandths)), 4);
    out = std::copy(begin, end - 3, out);
    *out++ = '.';
    return std::copy(end - 3, end, out);
}

// The longest record: an int, a date, seven amounts of 64-bit cents and a rate, with their
// commas.
constexpr qsizetype MaxScheduleRecord = 11 + 10 + 7 * 23 + 24 + 9 + 2;

} // namespace

QString PlainNumber(const SpreadNumber &number)
{
    // The figures the grid shows, with the same decimals; the C locale writes them plainly.
    const NumberFormatter plain(QLocale::c());
    if (!number.trailingZeros)
        return plain.fixedTrimmed(number.shown, number.decimals);
    return plain.fixed(number.shown, AllDigits, number.decimals);
}

QString PlainCents(Cents cents)
{
    std::array<char, 24> text{};
    return Chars(text.data(), WriteCents(text.data(), cents));
}

QString CsvRecord(const QStringList &fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString &field : fields) {
        const bool needsQuotes = field.contains(u',') || field.contains(u'"') || field.contains(u'\r')
                                 || field.contains(u'\n');
        if (!needsQuotes) {
            quoted << field;
            continue;
        }
        QString escaped = field;
        escaped.replace(u'"', QLatin1String("\"\""));
        quoted << u'"' + escaped + u'"';
    }
    return quoted.join(u',');
}

QByteArray CsvDocument(const std::vector<QStringList> &records)
{
    QString text;
    for (const QStringList &record : records)
        text += CsvRecord(record) + QLatin1String("\r\n");
    return text.toUtf8();
}

QString SpreadTableTabText(const SpreadTable &table)
{
    QString text;
    for (int row = 0; row < SpreadRows; ++row) {
        QStringList cells;
        for (int column = 0; column < SpreadColumns; ++column)
            cells << ExportCell(table, column, row);
        text += cells.join(u'\t') + u'\n';
    }
    return text;
}

QByteArray SpreadTableCsv(const SpreadTable &table)
{
    std::vector<QStringList> records;
    for (int row = 0; row < SpreadRows; ++row) {
        QStringList fields;
        for (int column = 0; column < SpreadColumns; ++column)
            fields << ExportCell(table, column, row);
        records.push_back(fields);
    }
    return CsvDocument(records);
}

QStringList ScheduleCsvHeader(bool rateChanges)
{
    QStringList header{QStringLiteral("Number"),    QStringLiteral("Date"),  QStringLiteral("Payment"),
                       QStringLiteral("Interest"),  QStringLiteral("Principal"), QStringLiteral("Extra"),
                       QStringLiteral("Balance"),   QStringLiteral("Interest to date"),
                       QStringLiteral("Principal to date")};
    if (rateChanges)
        header << QStringLiteral("Annual rate");
    return header;
}

QByteArray ScheduleCsv(const AmortizationSchedule &schedule)
{
    // Numbers, dates and amounts hold no comma, quote or line break: the fields need no quotes,
    // so the records are written straight into the bytes, without a text per field.
    const bool rateChanges = schedule.rateChanges();
    static const QByteArray plainHeader = CsvRecord(ScheduleCsvHeader(false)).toUtf8() + "\r\n";
    static const QByteArray rateHeader = CsvRecord(ScheduleCsvHeader(true)).toUtf8() + "\r\n";
    const QByteArray &header = rateChanges ? rateHeader : plainHeader;
    QByteArray bytes(header.size() + qsizetype(schedule.rows.size() + 1) * MaxScheduleRecord, Qt::Uninitialized);
    char *out = std::copy(header.begin(), header.end(), bytes.data());
    // Interest added to the loan before a deferred first payment: a line 0 of its own, on the
    // day up to which it is added, that raises the balance.
    std::vector<AmortizationRow> capitalised;
    if (schedule.capitalisedInterest != 0 && !schedule.rows.empty()) {
        const AmortizationRow &first = schedule.rows.front();
        AmortizationRow row;
        row.date = schedule.capitalisedUntil;
        row.interest = schedule.capitalisedInterest;
        row.principal = -schedule.capitalisedInterest;
        row.balance = first.balance + first.principal + first.extra;
        row.interestToDate = schedule.capitalisedInterest;
        row.principalToDate = -schedule.capitalisedInterest;
        row.rateThousandths = first.rateThousandths;
        capitalised.push_back(row);
    }
    const std::vector<AmortizationRow> *const parts[] = {&capitalised, &schedule.rows};
    for (const std::vector<AmortizationRow> *rows : parts) {
        for (const AmortizationRow &row : *rows) {
            out = std::to_chars(out, out + 11, row.number).ptr;
            *out++ = ',';
            out = WriteIsoDate(out, row.date);
            for (Cents cents : {row.payment, row.interest, row.principal, row.extra, row.balance, row.interestToDate,
                                row.principalToDate}) {
                *out++ = ',';
                out = WriteCents(out, cents);
            }
            if (rateChanges) {
                *out++ = ',';
                out = WriteRate(out, row.rateThousandths);
            }
            *out++ = '\r';
            *out++ = '\n';
        }
    }
    bytes.truncate(out - bytes.data());
    return bytes;
}

namespace {

QStringList YearTotalsCsvHeader(YearKind kind)
{
    return {kind == YearKind::Calendar ? QStringLiteral("Year") : QStringLiteral("Loan year"),
            QStringLiteral("From"),      QStringLiteral("To"),    QStringLiteral("Payments"), QStringLiteral("Paid"),
            QStringLiteral("Interest"),  QStringLiteral("Principal"), QStringLiteral("Extra"), QStringLiteral("Balance")};
}

} // namespace

QByteArray YearTotalsCsv(const std::vector<YearTotals> &totals, YearKind kind)
{
    std::vector<QStringList> records{YearTotalsCsvHeader(kind)};
    std::array<char, 16> date{};
    for (const YearTotals &year : totals)
        records.push_back({QString::number(year.year), Chars(date.data(), WriteIsoDate(date.data(), year.from)),
                           Chars(date.data(), WriteIsoDate(date.data(), year.to)), QString::number(year.payments),
                           PlainCents(year.paid), PlainCents(year.interest), PlainCents(year.principal),
                           PlainCents(year.extra), PlainCents(year.balance)});
    return CsvDocument(records);
}
