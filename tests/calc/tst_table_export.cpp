/*
 * Checks the text forms in which results are exported: spread tables as CSV and as tab-separated
 * text, and repayment schedules as CSV. The spread tests get a filled table from Calculated(), the
 * schedule tests mainly use Amortize(), and the CSV is read back with ReadCsv so that fields can
 * be compared. Exported numbers have a decimal point and no grouping, whatever the locale on
 * screen. Schedules are also compared byte for byte with stored files, so a change of layout or
 * line ends needs new fixtures.
 */
#include "calc/amortization.h"
#include "calc/exact_rounding.h"
#include "calc/spread.h"
#include "calc/table_export.h"
#include "tests/support/csv_reader.h"
#include "tests/calc/fake_spread_host.h"

#include <QFile>
#include <QTest>

#include <charconv>

namespace {

// A plain number as every spreadsheet reads it: std::from_chars takes the whole field.
bool IsPlainNumber(const QString &field, double *value = nullptr)
{
    const QByteArray bytes = field.toLatin1();
    double parsed = 0;
    // from_chars ignores the locale and takes no leading blank or plus sign. For 1,5 it stops at
    // the comma after reading 1, and comparing end with the end of the field then rejects it.
    const auto [end, error] = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), parsed);
    // Written even when the field is rejected, so a caller has to look at the return value first.
    if (value)
        *value = parsed;
    return !bytes.isEmpty() && error == std::errc() && end == bytes.constData() + bytes.size();
}

// Runs one mode and returns the fake together with its filled table. The rate text is made with
// the same locale the spread converts it with, since de_DE needs 8,75 where en_US has 8.75.
FakeSpreadHost Calculated(int mode, QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates))
{
    FakeSpreadHost host;
    host.mode = mode;
    host.locale = locale;
    host.interestText = locale.toString(8.75);
    RunSpread(CalcMode(mode), host, host.state, host.locale);
    return host;
}

// Rows no loan gives, at the edges of what the fields hold: years before 1000 and after 9999,
// an invalid date, negative and very large cents.
AmortizationSchedule OddRows()
{
    // Filled by hand without Amortize(), so the amounts need not add up. 9223372036854775807 is
    // the largest signed 64-bit value; a double cannot hold it exactly, so formatting the cents by
    // way of one would change the digits.
    AmortizationSchedule schedule;
    schedule.rows = {
        {1, QDate(2027, 1, 31), 0, 0, 0, 0, 5, 0, 0},
        {12, QDate(999, 2, 28), 123456789012345, 99, 1, 100, -5, 99, 101},
        {999, QDate(9999, 12, 31), 1, -1, -99, -100, -123456, -1, -199},
        {1000, QDate(), 7, 8, 9, 10, 11, 12, 13},
        {2147483647, QDate(10000, 1, 1), 9223372036854775807, -9223372036854775807, 100, 1000, 10,
         -9223372036854775807, 9223372036854775807},
        {-3, QDate(1, 1, 1), 50, 5, 0, 0, 0, 5, 0},
    };
    return schedule;
}

// The result is compared with a stored file, so changing a term here calls for a new fixture.
// Payments 2 and 120 get a one-off extra on top of the monthly one.
AmortizationSchedule LoanWithExtras()
{
    AmortizationTerms terms;
    terms.principal = 100000;
    terms.annualPercent = 8.75;
    terms.months = 480;
    terms.firstDate = QDate(2027, 1, 1);
    terms.monthlyExtra = 34.6;
    terms.oneOffExtras = {{2, 1000.5}, {120, 2500}};
    return Amortize(terms);
}

} // namespace

// Makes the schedule known to the meta-type system through which addColumn and QFETCH pass values.
// The macro has to stand at global scope.
Q_DECLARE_METATYPE(AmortizationSchedule)

class TestTableExport : public QObject
{
    Q_OBJECT

private slots:
    void plainNumbers_data();
    void plainNumbers();
    void plainCents_data();
    void plainCents();
    void quoting_data();
    void quoting();
    void spreadTableAsCsv_data();
    void spreadTableAsCsv();
    void spreadTableAsTabText();
    void cellsWithoutAnswerAreEmpty();
    void scheduleAsCsv();
    void scheduleCsvKeepsItsBytes_data();
    void scheduleCsvKeepsItsBytes();
    void scheduleCsvCarriesTheRateWhereItChanges();
};

void TestTableExport::plainNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("trailingZeros");
    QTest::addColumn<QString>("text");

    QTest::newRow("payment to the cent, decimals as shown") << 786.7004 << 2 << true << QStringLiteral("786.70");
    // 648.0749 lies below the half at 648.075, so the cents stay at 07.
    QTest::newRow("payment rounding up") << 648.0749 << 2 << true << QStringLiteral("648.07");
    QTest::newRow("loan amount to the unit") << 99999.6 << 0 << true << QStringLiteral("100000");
    QTest::newRow("rate of three decimals") << 8.75021 << 3 << true << QStringLiteral("8.750");
    // Rounded once: to five digits first (5.5855) and then to three decimals it would be 5.586.
    QTest::newRow("rate rounded once") << 5.5854728532775146 << 3 << true << QStringLiteral("5.585");
    QTest::newRow("payment heading of whole dollars") << 798.0 << 2 << true << QStringLiteral("798.00");
    QTest::newRow("payment heading of five digits and cents") << 1002.31 << 2 << true << QStringLiteral("1002.31");
    QTest::newRow("term of six digits, not cut to five") << 2191.4165 << 2 << true << QStringLiteral("2191.42");
    QTest::newRow("term") << 360.0 << 2 << true << QStringLiteral("360.00");
    QTest::newRow("rate heading without trailing zeros") << 8.125 << 3 << false << QStringLiteral("8.125");
    QTest::newRow("rate heading of two decimals") << 8.75 << 3 << false << QStringLiteral("8.75");
    QTest::newRow("rate heading of six digits") << 112.125 << 3 << false << QStringLiteral("112.125");
    // Repeated fractional steps can leave such a tail. Rounding to three decimals has to come
    // before trailing zeros are dropped, or the tail would be printed.
    QTest::newRow("rate heading with a binary tail") << 8.225000000000001 << 3 << false << QStringLiteral("8.225");
    QTest::newRow("whole rate heading") << 9.0 << 3 << false << QStringLiteral("9");
    QTest::newRow("negative payment") << -12.345 << 2 << true << QStringLiteral("-12.35");
    // The value rounds to zero, and the minus sign has to go with the digits.
    QTest::newRow("no negative zero") << -0.001 << 2 << true << QStringLiteral("0.00");
    QTest::newRow("large amount, no grouping") << 1234567.891 << 2 << true << QStringLiteral("1234567.89");
    QTest::newRow("a hundred million keeps its cents") << 123456789.12 << 2 << true << QStringLiteral("123456789.12");
    // Doubles of this size lie about 0.002 apart, so sixteen digits still tell one cent from the
    // next.
    QTest::newRow("ten trillion keeps its cents") << 12345678901234.56 << 2 << true
                                                  << QStringLiteral("12345678901234.56");
}

void TestTableExport::plainNumbers()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(bool, trailingZeros);
    QFETCH(QString, text);
    QCOMPARE(PlainNumber({value, ShownValue(value, decimals), decimals, trailingZeros}), text);
}

void TestTableExport::plainCents_data()
{
    QTest::addColumn<Cents>("cents");
    QTest::addColumn<QString>("text");
    QTest::newRow("payment") << Cents(78670) << QStringLiteral("786.70");
    QTest::newRow("zero") << Cents(0) << QStringLiteral("0.00");
    QTest::newRow("cents only") << Cents(5) << QStringLiteral("0.05");
    // The whole part of -5 / 100 is 0 and carries no sign, so the minus has to be handled apart
    // from it.
    QTest::newRow("negative") << Cents(-5) << QStringLiteral("-0.05");
    QTest::newRow("millions, no grouping") << Cents(123456789012) << QStringLiteral("1234567890.12");
}

void TestTableExport::plainCents()
{
    QFETCH(Cents, cents);
    QFETCH(QString, text);
    QCOMPARE(PlainCents(cents), text);
}

void TestTableExport::quoting_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("record");
    QTest::newRow("plain") << QStringList{"a", "1.5"} << QStringLiteral("a,1.5");
    QTest::newRow("comma") << QStringList{"1,5", "x"} << QStringLiteral("\"1,5\",x");
    // Each inner quote is doubled and the field enclosed, so 8 characters become 12.
    QTest::newRow("quote doubled") << QStringList{"say \"hi\""} << QStringLiteral("\"say \"\"hi\"\"\"");
    QTest::newRow("line break") << QStringList{"a\r\nb", ""} << QStringLiteral("\"a\r\nb\",");
    QTest::newRow("empty fields") << QStringList{"", ""} << QStringLiteral(",");
}

void TestTableExport::quoting()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, record);
    QCOMPARE(CsvRecord(fields), record);
    bool ok = false;
    // Reading the document back shows that quoting loses nothing and that the record's end does
    // not count as a further, empty record.
    const QList<QStringList> back = ReadCsv(CsvDocument({fields}), &ok);
    QVERIFY(ok);
    QCOMPARE(back, QList<QStringList>{fields});
}

void TestTableExport::spreadTableAsCsv_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
    // Decimal commas, dots as grouping and a trailing euro sign on screen change nothing here.
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
}

void TestTableExport::spreadTableAsCsv()
{
    QFETCH(QLocale, locale);
    const FakeSpreadHost host = Calculated(0, locale);
    bool ok = false;
    const QList<QStringList> records = ReadCsv(SpreadTableCsv(host.state.table), &ok);
    QVERIFY(ok);
    QCOMPARE(records.size(), SpreadRows);
    // The corner has no leading blank here, unlike on screen, and the rates have no percent sign.
    QCOMPARE(records.at(0),
             (QStringList{"Loan / Rate", "7.25", "7.75", "8.25", "8.75", "9.25", "9.75", "10.25"}));
    QCOMPARE(records.at(6).at(0), QStringLiteral("100000"));
    QCOMPARE(records.at(6).at(4), QStringLiteral("786.70"));
    QCOMPARE(records.at(1).at(1), QStringLiteral("648.07"));
    QCOMPARE(records.at(11).at(7), QStringLiteral("940.91"));
    for (int row = 1; row < SpreadRows; ++row) {
        QCOMPARE(records.at(row).size(), SpreadColumns);
        for (const QString &field : records.at(row))
            QVERIFY2(IsPlainNumber(field), qPrintable(field));
    }
}

void TestTableExport::spreadTableAsTabText()
{
    const FakeSpreadHost host = Calculated(0);
    const QString text = SpreadTableTabText(host.state.table);
    QVERIFY(text.endsWith(u'\n'));
    // The last line end is cut off first, otherwise split would return an extra empty line.
    const QStringList lines = text.chopped(1).split(u'\n');
    QCOMPARE(lines.size(), SpreadRows);
    QCOMPARE(lines.at(0), QStringLiteral("Loan / Rate\t7.25\t7.75\t8.25\t8.75\t9.25\t9.75\t10.25"));
    const QStringList centre = lines.at(6).split(u'\t');
    QCOMPARE(centre.size(), SpreadColumns);
    QCOMPARE(centre.at(0), QStringLiteral("100000"));
    QCOMPARE(centre.at(4), QStringLiteral("786.70"));
}

// In the term mode at the start values the first two columns never pay off.
void TestTableExport::cellsWithoutAnswerAreEmpty()
{
    // Columns 1 and 2 pay 561.70 and 636.70, while even the smallest loan, 95,000, bears 692.71 a
    // month. Column 3 is not checked, as it has numbers for the first three loans and none below.
    const FakeSpreadHost host = Calculated(3);
    bool ok = false;
    const QList<QStringList> records = ReadCsv(SpreadTableCsv(host.state.table), &ok);
    QVERIFY(ok);
    const QStringList lines = SpreadTableTabText(host.state.table).chopped(1).split(u'\n');
    for (int row = 1; row < SpreadRows; ++row) {
        // split keeps empty parts by default, so the fields after an empty one keep their column
        // index.
        const QStringList tabbed = lines.at(row).split(u'\t');
        for (int column = 1; column <= 2; ++column) {
            QCOMPARE(records.at(row).at(column), QString());
            QCOMPARE(tabbed.at(column), QString());
        }
        QVERIFY(IsPlainNumber(records.at(row).at(4)));
    }
    QCOMPARE(records.at(6).at(4), QStringLiteral("360.00"));
}

void TestTableExport::scheduleAsCsv()
{
    AmortizationTerms terms;
    terms.principal = 100000;
    terms.annualPercent = 8.75;
    terms.months = 360;
    terms.firstDate = QDate(2027, 1, 1);
    terms.oneOffExtras = {{2, 1000.5}};
    const AmortizationSchedule schedule = Amortize(terms);
    bool ok = false;
    const QList<QStringList> records = ReadCsv(ScheduleCsv(schedule), &ok);
    QVERIFY(ok);
    // One record for each payment follows the heading, so a record's index is its payment number.
    QCOMPARE(records.size(), schedule.months() + 1);
    QCOMPARE(records.at(0), ScheduleCsvHeader());
    QCOMPARE(records.at(0).at(0), QStringLiteral("Number"));
    // The first interest is 100,000 * 8.75 / 1200 = 729.17, which leaves 57.53 of 786.70 for the
    // loan and a balance of 99,942.47. The last two fields are running totals and so repeat the
    // first month's amounts.
    QCOMPARE(records.at(1), (QStringList{"1", "2027-01-01", "786.70", "729.17", "57.53", "0.00", "99942.47", "729.17", "57.53"}));
    QCOMPARE(records.at(2).at(5), QStringLiteral("1000.50"));
    QCOMPARE(records.last().at(6), QStringLiteral("0.00"));
    // The running total of principal ends at the whole loan, so it includes the extra of 1,000.50.
    QCOMPARE(records.last().last(), QStringLiteral("100000.00"));
    // The columns add up to the schedule's totals to the cent.
    double interest = 0;
    for (qsizetype i = 1; i < records.size(); ++i) {
        double value = 0;
        QVERIFY(IsPlainNumber(records.at(i).at(3), &value));
        interest += value;
    }
    // A sum of doubles may be off by a tiny fraction; rounding after the factor 100 gives whole
    // cents, the unit of totalInterest.
    QCOMPARE(qRound64(interest * 100), schedule.totalInterest);
}

void TestTableExport::scheduleCsvKeepsItsBytes_data()
{
    QTest::addColumn<AmortizationSchedule>("schedule");
    QTest::addColumn<QString>("fixture");

    QTest::newRow("a loan with extras") << LoanWithExtras() << QStringLiteral("data/schedule_with_extras.csv");
    QTest::newRow("rows at the edges") << OddRows() << QStringLiteral("data/schedule_odd_rows.csv");
}

// The files a schedule wrote before stay byte for byte what it writes now.
void TestTableExport::scheduleCsvKeepsItsBytes()
{
    QFETCH(AmortizationSchedule, schedule);
    QFETCH(QString, fixture);
    // QFINDTESTDATA returns an empty path when it finds no file; open() then fails and the message
    // names the fixture. Without QIODevice::Text the line ends are not translated, so they count
    // in the comparison.
    QFile file(QFINDTESTDATA(fixture));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(fixture));
    QCOMPARE(ScheduleCsv(schedule), file.readAll());
}

// A rate column last, each payment's rate with three decimals, only where the rate changes.
void TestTableExport::scheduleCsvCarriesTheRateWhereItChanges()
{
    AmortizationTerms terms;
    terms.principal = 100000;
    terms.annualPercent = 6;
    terms.months = 360;
    terms.firstDate = QDate(2027, 1, 1);
    // The new rate holds from payment 61 on, which is why records 60 and 61 are compared below.
    terms.rateChanges = {RateChange(61, 7.125)};
    const AmortizationSchedule schedule = Amortize(terms);
    bool ok = false;
    const QList<QStringList> records = ReadCsv(ScheduleCsv(schedule), &ok);
    QVERIFY(ok);
    QCOMPARE(records.at(0), ScheduleCsvHeader(true));
    QCOMPARE(records.at(0).last(), QStringLiteral("Annual rate"));
    QCOMPARE(records.at(60).at(0), QStringLiteral("60"));
    QCOMPARE(records.at(60).last(), QStringLiteral("6.000"));
    QCOMPARE(records.at(61).last(), QStringLiteral("7.125"));
    QCOMPARE(records.last().last(), QStringLiteral("7.125"));
    QCOMPARE(records.at(61).size(), ScheduleCsvHeader(true).size());
    // Without a rate change the column is missing altogether, not just empty.
    terms.rateChanges.clear();
    QCOMPARE(ReadCsv(ScheduleCsv(Amortize(terms)), &ok).at(0), ScheduleCsvHeader());
}

// Runs the tests with a QCoreApplication, without any window system.
QTEST_GUILESS_MAIN(TestTableExport)
#include "tst_table_export.moc"
