/*
 * Turns a schedule's yearly sums into table text for a view and for copying. setTotals replaces
 * the sums and the kind of year together; after that the model only reads them. The on-screen
 * cells and headings and the copied text all come from cellText and heading, so a change to either
 * shows in both places.
 */
#include "schedule/year_totals_model.h"

#include "platform/date_text.h"
#include "schedule/schedule_model.h"

#include <QStringList>

TYearTotalsModel::TYearTotalsModel(const QLocale &locale, QObject *parent)
    : QAbstractTableModel(parent)
    , m_locale(locale)
{
}

void TYearTotalsModel::setTotals(const std::vector<YearTotals> &totals, YearKind kind)
{
    // The reset encloses both assignments because the first heading depends on the kind and the
    // row count on the sums; attached views drop their old indexes and read both afresh.
    beginResetModel();
    m_totals = totals;
    m_kind = kind;
    endResetModel();
}

QString TYearTotalsModel::heading(int column, YearKind kind)
{
    switch (column) {
    case Year: return kind == YearKind::Calendar ? QStringLiteral("Year") : QStringLiteral("Loan year");
    case From: return QStringLiteral("From");
    case To: return QStringLiteral("To");
    case Payments: return QStringLiteral("Payments");
    case Paid: return QStringLiteral("Paid");
    case Interest: return QStringLiteral("Interest");
    case Principal: return QStringLiteral("Principal");
    case Extra: return QStringLiteral("Extra");
    case Balance: return QStringLiteral("Balance");
    }
    // Reached only by a column outside the enum's nine, which gets no caption.
    return QString();
}

QString TYearTotalsModel::cellText(const YearTotals &totals, int column, const QLocale &locale)
{
    switch (column) {
    // A calendar year is a name, written without grouping.
    case Year: return QString::number(totals.year);
    case From: return ShortDateText(locale, totals.from);
    case To: return ShortDateText(locale, totals.to);
    case Payments: return locale.toString(totals.payments);
    case Paid: return MoneyText(locale, totals.paid);
    case Interest: return MoneyText(locale, totals.interest);
    case Principal: return MoneyText(locale, totals.principal);
    // A year without extras leaves its cell blank instead of showing a zero amount.
    case Extra: return totals.extra ? MoneyText(locale, totals.extra) : QString();
    case Balance: return MoneyText(locale, totals.balance);
    }
    return QString();
}

QString TYearTotalsModel::tabText() const
{
    QStringList cells;
    for (int column = 0; column < ColumnCount; ++column)
        cells << heading(column, m_kind);
    // The heading line and each row end in a line break, the last one too; without sums the text
    // is the heading line alone.
    QString text = cells.join(u'\t') + u'\n';
    for (const YearTotals &totals : m_totals) {
        cells.clear();
        for (int column = 0; column < ColumnCount; ++column)
            cells << cellText(totals, column, m_locale);
        text += cells.join(u'\t') + u'\n';
    }
    return text;
}

int TYearTotalsModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : int(m_totals.size());
}

int TYearTotalsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TYearTotalsModel::data(const QModelIndex &index, int role) const
{
    // The row is checked here because the vector is indexed unchecked below; an unknown column
    // merely gives empty text.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return cellText(m_totals[std::size_t(index.row())], index.column(), m_locale);
    // Dates start at the left edge, while numbers and amounts end at the right so that their
    // digits line up.
    if (role == Qt::TextAlignmentRole)
        return int((index.column() == From || index.column() == To ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    return {};
}

QVariant TYearTotalsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Other roles and the row headers are left to the base class, which numbers the rows from 1.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return heading(section, m_kind);
    return QAbstractTableModel::headerData(section, orientation, role);
}
