#include "calc/table_export.h"

#include "platform/number_text.h"

#include <array>
#include <charconv>
#include <cstdlib>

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

// A heading or result as a plain number, a cell without a number empty, the corner as text.
QString ExportCell(const SpreadTable &table, int column, int row)
{
    if (const auto &number = table.number(column, row))
        return PlainNumber(*number);
    if (table.noAnswer(column, row) != NoAnswer::None)
        return QString();
    return CellText(table.cell(column, row));
}

} // namespace

QString PlainNumber(const SpreadNumber &number)
{
    // The grid's own rounding, once, with the same decimals; the C locale writes it plainly.
    const NumberFormatter plain(QLocale::c());
    if (number.decimals < 0)
        return plain.general(number.value, number.precision);
    return plain.fixed(number.value, number.precision, number.decimals);
}

QString PlainCents(Cents cents)
{
    const bool negative = cents < 0;
    const Cents magnitude = negative ? -cents : cents;
    std::array<char, 32> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude / 100);
    (void)error;
    const int fraction = int(magnitude % 100);
    QString text = Chars(buffer.data(), end) + u'.' + QChar(u'0' + fraction / 10) + QChar(u'0' + fraction % 10);
    return negative ? u'-' + text : text;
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

QStringList ScheduleCsvHeader()
{
    return {QStringLiteral("Number"),    QStringLiteral("Date"),  QStringLiteral("Payment"), QStringLiteral("Interest"),
            QStringLiteral("Principal"), QStringLiteral("Extra"), QStringLiteral("Balance")};
}

QByteArray ScheduleCsv(const AmortizationSchedule &schedule)
{
    std::vector<QStringList> records;
    records.reserve(schedule.rows.size() + 1);
    records.push_back(ScheduleCsvHeader());
    for (const AmortizationRow &row : schedule.rows) {
        std::array<char, 16> number{};
        auto [end, error] = std::to_chars(number.data(), number.data() + number.size(), row.number);
        (void)error;
        records.push_back({Chars(number.data(), end), row.date.toString(Qt::ISODate), PlainCents(row.payment),
                           PlainCents(row.interest), PlainCents(row.principal), PlainCents(row.extra),
                           PlainCents(row.balance)});
    }
    return CsvDocument(records);
}
