#pragma once

#include "calc/amortization.h"
#include "calc/money_text.h"

#include <QAbstractTableModel>
#include <QLocale>

// The rows of a schedule for a table view: number, date, payment, interest, principal, extra,
// balance, and the interest and principal paid to date, the amounts and dates in the locale's
// forms; where the rate changes, the annual rate of each payment's interest last.
class TScheduleModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        Number, Date, Payment, Interest, Principal, Extra, Balance, InterestToDate, PrincipalToDate,
        Rate, // only where the rate changes
        ColumnCount
    };

    // The columns of a schedule: the rate's only where its rate changes.
    static int columnsOf(const AmortizationSchedule &schedule);

    explicit TScheduleModel(const QLocale &locale, QObject *parent = nullptr);

    void setSchedule(const AmortizationSchedule &schedule);
    const AmortizationSchedule &schedule() const { return m_schedule; }

    static QString heading(int column);
    // The heading where a column has little room, as on paper.
    static QString shortHeading(int column);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The text of one cell, as the table and the printed schedule show it.
    static QString cellText(const AmortizationRow &row, int column, const QLocale &locale);

    // The table as shown, headings first, a tab between cells and a line a row, for the
    // clipboard and a spreadsheet.
    QString tabText() const;

private:
    QLocale m_locale;
    AmortizationSchedule m_schedule;
    // The view asks for them at every paint: counted once a schedule.
    int m_columns = Rate;
};
