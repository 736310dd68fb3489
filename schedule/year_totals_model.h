#pragma once

#include "calc/schedule_totals.h"

#include <QAbstractTableModel>
#include <QLocale>

// A schedule's sums a year a row for a table view: the year, its first and last payment's
// dates, the number of payments, what they paid, the interest, principal and extras, and the
// balance at the year's end.
class TYearTotalsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Year, From, To, Payments, Paid, Interest, Principal, Extra, Balance, ColumnCount };

    explicit TYearTotalsModel(const QLocale &locale, QObject *parent = nullptr);

    void setTotals(const std::vector<YearTotals> &totals, YearKind kind);

    static QString heading(int column, YearKind kind);
    static QString cellText(const YearTotals &totals, int column, const QLocale &locale);

    // The table as shown, as TScheduleModel::tabText has it.
    QString tabText() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QLocale m_locale;
    std::vector<YearTotals> m_totals;
    YearKind m_kind = YearKind::Calendar;
};
