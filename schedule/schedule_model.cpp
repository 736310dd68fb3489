/*
 * Serves a schedule's rows to table views and gives the same headings and cell texts to the
 * clipboard and the printed report. setSchedule is the one place where the rows and the column
 * count change, and both change together inside a model reset. The text functions are static and
 * take the row and locale as arguments, so they work without a model.
 */
#include "schedule/schedule_model.h"

#include "platform/core/date_text.h"
#include "platform/core/number_text.h"

#include <QStringList>

TScheduleModel::TScheduleModel(const QLocale &locale, QObject *parent)
    : QAbstractTableModel(parent)
    , m_locale(locale)
{
}

// Views hear of the change through the reset; a row or column count altered outside it would leave
// them with stale indexes.
void TScheduleModel::setSchedule(const AmortizationSchedule &schedule)
{
    beginResetModel();
    m_schedule = schedule;
    m_columns = columnsOf(m_schedule);
    endResetModel();
}

QString TScheduleModel::heading(int column)
{
    switch (column) {
    case Number: return tr("No.");
    case Date: return tr("Date");
    case Payment: return tr("Payment");
    case Interest: return tr("Interest");
    case Principal: return tr("Principal");
    case Extra: return tr("Extra");
    case Balance: return tr("Balance");
    case InterestToDate: return tr("Interest to date");
    case PrincipalToDate: return tr("Principal to date");
    case Rate: return tr("Rate");
    }
    return QString();
}

// The column numbers start at 0 and Rate is the last, so its own value, 9, is the count of the
// columns before it.
int TScheduleModel::columnsOf(const AmortizationSchedule &schedule)
{
    return schedule.rateChanges() ? ColumnCount : Rate;
}

QString TScheduleModel::shortHeading(int column)
{
    switch (column) {
    case InterestToDate: return tr("Int. to date");
    case PrincipalToDate: return tr("Prin. to date");
    default: return heading(column);
    }
}

// An extra of 0 leaves its cell blank, so real extras stand out. The rate is held in thousandths
// of a percent: 6125 is shown as 6.125.
QString TScheduleModel::cellText(const AmortizationRow &row, int column, const QLocale &locale)
{
    switch (column) {
    case Number: return locale.toString(row.number);
    case Date: return ShortDateText(locale, row.date);
    case Payment: return MoneyText(locale, row.payment);
    case Interest: return MoneyText(locale, row.interest);
    case Principal: return MoneyText(locale, row.principal);
    case Extra: return row.extra ? MoneyText(locale, row.extra) : QString();
    case Balance: return MoneyText(locale, row.balance);
    case InterestToDate: return MoneyText(locale, row.interestToDate);
    case PrincipalToDate: return MoneyText(locale, row.principalToDate);
    case Rate: return FormatPercentTrimmed(locale, double(row.rateThousandths) / 1000, 3);
    }
    return QString();
}

QString TScheduleModel::tabText() const
{
    QStringList cells;
    // Uses the one-line headings, since the line breaks of headerData would split the heading row
    // when pasted.
    for (int column = 0; column < m_columns; ++column)
        cells << heading(column);
    QString text = cells.join(u'\t') + u'\n';
    for (const AmortizationRow &row : m_schedule.rows) {
        cells.clear();
        for (int column = 0; column < m_columns; ++column)
            cells << cellText(row, column, m_locale);
        text += cells.join(u'\t') + u'\n';
    }
    return text;
}

int TScheduleModel::rowCount(const QModelIndex &parent) const
{
    // A table has no rows beneath its cells, so a valid parent gets 0, as Qt expects.
    return parent.isValid() ? 0 : int(m_schedule.rows.size());
}

int TScheduleModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant TScheduleModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return cellText(m_schedule.rows[std::size_t(index.row())], index.column(), m_locale);
    // The alignment flags are handed over as an int. Dates stand left, the other columns right so
    // that their digits line up.
    if (role == Qt::TextAlignmentRole)
        return int((index.column() == Date ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    return {};
}

QVariant TScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The running totals' headings take two lines, so the columns stay as narrow as their amounts.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        switch (section) {
        case InterestToDate: return tr("Interest\nto date");
        case PrincipalToDate: return tr("Principal\nto date");
        default: return heading(section);
        }
    }
    // Row headers and the other roles keep Qt's defaults.
    return QAbstractTableModel::headerData(section, orientation, role);
}
