#include "schedule/schedule_model.h"

#include "platform/date_text.h"
#include "platform/number_text.h"

QString MoneyText(const QLocale &locale, Cents cents)
{
    return FormatCurrency(locale, double(cents) / 100, GeneralDigits, 2);
}

TScheduleModel::TScheduleModel(const QLocale &locale, QObject *parent)
    : QAbstractTableModel(parent)
    , m_locale(locale)
{
}

void TScheduleModel::setSchedule(const AmortizationSchedule &schedule)
{
    beginResetModel();
    m_schedule = schedule;
    endResetModel();
}

QString TScheduleModel::heading(int column)
{
    switch (column) {
    case Number: return QStringLiteral("No.");
    case Date: return QStringLiteral("Date");
    case Payment: return QStringLiteral("Payment");
    case Interest: return QStringLiteral("Interest");
    case Principal: return QStringLiteral("Principal");
    case Extra: return QStringLiteral("Extra");
    case Balance: return QStringLiteral("Balance");
    }
    return QString();
}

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
    }
    return QString();
}

int TScheduleModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_schedule.rows.size());
}

int TScheduleModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TScheduleModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return cellText(m_schedule.rows[std::size_t(index.row())], index.column(), m_locale);
    if (role == Qt::TextAlignmentRole)
        return int((index.column() == Date ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    return {};
}

QVariant TScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return heading(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}
