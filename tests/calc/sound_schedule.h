#pragma once

#include "calc/amortization.h"

#include <QTest>

#include <cstddef>

// What every schedule holds whatever its frequency: numbered from 1 in the order of its dates,
// each balance the one before less principal and extra, each payment principal plus interest,
// the running and the whole totals the sums (interest added to the loan before the first
// payment counted in), the end at 0.00.
inline void CheckSound(const AmortizationSchedule &schedule, Cents principal)
{
    Cents balance = principal + schedule.capitalisedInterest;
    Cents interest = schedule.capitalisedInterest;
    Cents paid = 0;
    for (std::size_t i = 0; i < schedule.rows.size(); ++i) {
        const AmortizationRow &row = schedule.rows[i];
        QCOMPARE(row.number, int(i) + 1);
        QCOMPARE(row.payment, row.principal + row.interest);
        QVERIFY(row.principal >= 0 && row.extra >= 0);
        balance -= row.principal + row.extra;
        interest += row.interest;
        paid += row.payment + row.extra;
        QCOMPARE(row.balance, balance);
        QCOMPARE(row.interestToDate, interest);
        QCOMPARE(row.principalToDate, principal - balance);
        if (i > 0)
            QVERIFY(row.date > schedule.rows[i - 1].date);
    }
    QCOMPARE(balance, Cents(0));
    QCOMPARE(schedule.totalInterest, interest);
    QCOMPARE(schedule.totalPaid, paid);
    QCOMPARE(schedule.totalPaid, principal + interest);
}
