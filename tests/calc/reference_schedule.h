#pragma once

#include "calc/amortization.h"
#include "calc/payment_frequency.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QList>
#include <QString>
#include <QTest>

#include <map>

// The loans worked out apart from the program in exact fractions (data/*.txt beside the Python
// that writes them): a line a loan, its fields parted by blanks, then "|" and what its schedule
// comes to.

inline QDate Iso(const QByteArray &text)
{
    return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// The columns "loan" and "expected" and a row a line of `path`, named by the loan's first field.
inline void AddReferenceRows(const QString &path)
{
    QTest::addColumn<QByteArray>("loan");
    QTest::addColumn<QByteArray>("expected");
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
    while (!file.atEnd()) {
        const QList<QByteArray> halves = file.readLine().trimmed().split('|');
        QCOMPARE(halves.size(), 2);
        const QByteArray loan = halves[0].trimmed();
        QTest::newRow(loan.left(loan.indexOf(' ')).constData()) << loan << halves[1].trimmed();
    }
}

// The fields every reference loan begins with, after its name: frequency, compounding, timing,
// the loan in cents, the rate in thousandths of a percent, the term and the amortization in
// months, the interest-only months, the balloon in cents, the first payment's date, and the
// extra with each payment in cents from the payment it starts with. What follows is the file's own.
inline AmortizationTerms ReferenceTerms(const QList<QByteArray> &in)
{
    static const std::map<QByteArray, PaymentFrequency> frequencies{
        {"monthly", PaymentFrequency::Monthly},
        {"weekly", PaymentFrequency::Weekly},
        {"biweekly", PaymentFrequency::Biweekly},
        {"semimonthly", PaymentFrequency::SemiMonthly},
        {"quarterly", PaymentFrequency::Quarterly},
        {"yearly", PaymentFrequency::Yearly},
        {"accbiweekly", PaymentFrequency::AcceleratedBiweekly},
        {"accweekly", PaymentFrequency::AcceleratedWeekly},
    };
    static const std::map<QByteArray, Compounding> compoundings{
        {"each", Compounding::WithEachPayment},
        {"monthly", Compounding::Monthly},
        {"semiannual", Compounding::SemiAnnually},
        {"annual", Compounding::Annually},
    };
    AmortizationTerms terms;
    terms.frequency = frequencies.at(in[1]);
    terms.compounding = compoundings.at(in[2]);
    terms.timing = in[3] == "start" ? PaymentTiming::StartOfPeriod : PaymentTiming::EndOfPeriod;
    terms.principal = in[4].toDouble() / 100;
    terms.annualPercent = in[5].toDouble() / 1000;
    terms.months = in[6].toInt();
    terms.amortizationMonths = in[7].toInt();
    terms.interestOnlyMonths = in[8].toInt();
    terms.balloon = in[9].toDouble() / 100;
    terms.firstDate = Iso(in[10]);
    terms.monthlyExtra = in[11].toDouble() / 100;
    terms.monthlyExtraFrom = in[12].toInt();
    return terms;
}
