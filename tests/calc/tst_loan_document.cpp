/*
 * Checks that a loan written as JSON reads back unchanged and that damaged or impossible documents
 * are refused with a message naming the fault. The tests start from one loan with nearly every
 * field set; LoanJson writes it, ParseLoan reads it and CompareLoans sets the two side by side.
 * The refusals take the same text, swap one piece of it and compare the start of the message of
 * the ELoanFile thrown. A last group goes through ReadLoanFile and a real file, where the message
 * must also name the path.
 */
#include "calc/loan_document.h"
#include "platform/core/file_save.h"
#include "tests/support/file_bytes.h"
#include "tests/support/system_locale.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A loan with every choice away from its default and each kind of extra.
AmortizationTerms EveryChoice()
{
    // The rows of refused_data search the written document for these very values, so changing one
    // here means changing the pieces they look for.
    AmortizationTerms loan;
    loan.principal = 312500.75;
    loan.annualPercent = 6.375;
    loan.months = 300;
    loan.payment = 2083.12;
    loan.frequency = PaymentFrequency::AcceleratedBiweekly;
    loan.compounding = Compounding::SemiAnnually;
    loan.timing = PaymentTiming::StartOfPeriod;
    loan.loanDate = QDate(2027, 1, 15);
    loan.firstDate = QDate(2027, 2, 12);
    // Longer than the 300 months of the loan. The balloon stays at 0 beside it, and
    // balloonAndNoPaymentReadBack covers the other choice.
    loan.amortizationMonths = 360;
    loan.interestOnlyMonths = 12;
    loan.monthlyExtra = 125.5;
    loan.monthlyExtraFrom = 27;
    loan.yearlyExtra = 2500;
    loan.yearlyExtraMonth = 11;
    // One entry goes by payment number and one by date, here and in the rate changes. The file
    // holds either the number or the date, so the 1 and 2 given to the dated entries must be the
    // numbers that ParseLoan fills in, or CompareLoans would find a difference. The order counts
    // too, as messages number the entries from 1.
    loan.oneOffExtras = {OneOffExtra(14, 5000), OneOffExtra(1, 750.25, QDate(2031, 6, 30))};
    loan.rateChanges = {RateChange(131, 7.125), RateChange(2, 5.5, QDate(2034, 3, 1))};
    loan.rateChangeRule = RateChangeRule::KeepPayment;
    return loan;
}

// Compares field by field, so a failure names the field. A failing QCOMPARE leaves only this
// helper and not the test that called it, which is why the calls stand last in their tests. A
// field added to the loan has to be added here, or its loss in the file would go unnoticed.
void CompareLoans(const AmortizationTerms &a, const AmortizationTerms &b)
{
    // For doubles QCOMPARE allows a tiny relative difference, so this is no comparison bit by bit.
    QCOMPARE(a.principal, b.principal);
    QCOMPARE(a.annualPercent, b.annualPercent);
    QCOMPARE(a.months, b.months);
    QCOMPARE(a.payment, b.payment);
    QCOMPARE(a.frequency, b.frequency);
    QCOMPARE(a.compounding, b.compounding);
    QCOMPARE(a.timing, b.timing);
    QCOMPARE(a.loanDate, b.loanDate);
    QCOMPARE(a.firstDate, b.firstDate);
    QCOMPARE(a.amortizationMonths, b.amortizationMonths);
    QCOMPARE(a.balloon, b.balloon);
    QCOMPARE(a.interestOnlyMonths, b.interestOnlyMonths);
    QCOMPARE(a.monthlyExtra, b.monthlyExtra);
    QCOMPARE(a.monthlyExtraFrom, b.monthlyExtraFrom);
    QCOMPARE(a.yearlyExtra, b.yearlyExtra);
    QCOMPARE(a.yearlyExtraMonth, b.yearlyExtraMonth);
    // The sizes come first: a mismatch returns here, before the loop could read past the end of
    // the shorter list.
    QCOMPARE(a.oneOffExtras.size(), b.oneOffExtras.size());
    for (std::size_t i = 0; i < a.oneOffExtras.size(); ++i) {
        QCOMPARE(a.oneOffExtras[i].month, b.oneOffExtras[i].month);
        QCOMPARE(a.oneOffExtras[i].amount, b.oneOffExtras[i].amount);
        QCOMPARE(a.oneOffExtras[i].date, b.oneOffExtras[i].date);
    }
    QCOMPARE(a.rateChangeRule, b.rateChangeRule);
    // Checked ahead of the loop for the same reason as the extras.
    QCOMPARE(a.rateChanges.size(), b.rateChanges.size());
    for (std::size_t i = 0; i < a.rateChanges.size(); ++i) {
        QCOMPARE(a.rateChanges[i].payment, b.rateChanges[i].payment);
        QCOMPARE(a.rateChanges[i].annualPercent, b.rateChanges[i].annualPercent);
        QCOMPARE(a.rateChanges[i].date, b.rateChanges[i].date);
    }
}

// A file as the first version of the program wrote it, before rates could change.
const char *const VersionOne = R"({
    "amortizationMonths": 0, "annualPercent": 6.5, "balloon": 0, "compounding": "with each payment",
    "extras": {"eachPayment": 0, "eachPaymentFrom": 1, "oneOff": [{"amount": 5000, "payment": 14}],
               "yearly": 0, "yearlyMonth": 1},
    "firstPaymentDate": "2027-02-01", "format": "mirelton-loan", "frequency": "monthly", "interestOnlyMonths": 0,
    "loanAmount": 200000, "loanDate": "2027-01-01", "months": 360, "payment": null, "timing": "end of period", "version": 1
})";

// A good document with one piece replaced, as text.
QByteArray Altered(const char *from, const char *to)
{
    // Only the first match is replaced, so `from` must be long enough to hit the right place:
    // "payment" is a key of the loan, of a one-off extra and of a rate change, and the value
    // behind it tells them apart. The blank after the colon belongs to the match.
    QByteArray bytes = LoanJson(EveryChoice());
    const qsizetype at = bytes.indexOf(from);
    // Stops the whole run, because a row built from an unchanged document would test nothing.
    if (at < 0)
        qFatal("no %s in the document", from);
    return bytes.replace(at, qsizetype(qstrlen(from)), to);
}

} // namespace

// The slots with _data supply the rows for the slots of the same name; the other three run once.
class TestLoanDocument : public QObject
{
    Q_OBJECT

private slots:
    void roundTripUnderAGermanDesktop();
    void balloonAndNoPaymentReadBack();
    void versionOneOpensWithoutRateChanges();
    void refused_data();
    void refused();
    void fileRefusalNamesTheFile_data();
    void fileRefusalNamesTheFile();
};

// Numbers and dates stay machine-readable whatever the desktop's regional settings.
void TestLoanDocument::roundTripUnderAGermanDesktop()
{
    // Declared outside the block so that the document is written while the German locale object
    // exists and read after it is gone. A decimal comma in the output, as in 312500,75, would show
    // up in the checks that follow.
    QByteArray bytes;
    {
        const DesktopLocale german("de_DE.UTF-8", QLocale(QLocale::German, QLocale::Germany));
        // Without that locale on the system the test would prove nothing, so it fails and names
        // what is missing.
        QVERIFY2(german.installed(), "de_DE.UTF-8");
        bytes = LoanJson(EveryChoice());
    }
    // Looks at the text itself, since a writer and a reader with the same mistake would still
    // agree in a round trip. Other programs and older files depend on these spellings.
    for (const char *expected :
         {"\"format\": \"mirelton-loan\"", "\"version\": 2", "\"loanAmount\": 312500.75", "\"annualPercent\": 6.375",
          "\"payment\": 2083.12", "\"frequency\": \"accelerated biweekly\"", "\"compounding\": \"semiannually\"",
          "\"timing\": \"start of period\"", "\"loanDate\": \"2027-01-15\"", "\"firstPaymentDate\": \"2027-02-12\"",
          "\"eachPayment\": 125.5", "\"yearlyMonth\": 11", "\"date\": \"2031-06-30\"", "\"payment\": 14",
          "\"rateChangeRule\": \"keep payment\"", "\"annualPercent\": 7.125", "\"payment\": 131",
          "\"date\": \"2034-03-01\""})
        QVERIFY2(bytes.contains(expected), expected);
    CompareLoans(ParseLoan(bytes), EveryChoice());
}

// A balloon instead of a longer amortization, and the level payment left to the schedule.
void TestLoanDocument::balloonAndNoPaymentReadBack()
{
    AmortizationTerms loan = EveryChoice();
    // An empty payment is written as null and comes back empty. Leaving the key out is something
    // else and is refused, as the row "payment missing" shows.
    loan.payment.reset();
    loan.amortizationMonths = 0;
    loan.balloon = 40000.5;
    // An empty list must read back as empty too. The rate changes stay, so both kinds of list are
    // covered.
    loan.oneOffExtras.clear();
    const QByteArray bytes = LoanJson(loan);
    QVERIFY2(bytes.contains("\"payment\": null"), bytes.constData());
    CompareLoans(ParseLoan(bytes), loan);
}

void TestLoanDocument::versionOneOpensWithoutRateChanges()
{
    // The old text has neither rate changes nor a rule for them. Reading fills in an empty list
    // and Recast, so the loan keeps its one rate.
    const AmortizationTerms loan = ParseLoan(VersionOne);
    QCOMPARE(loan.principal, 200000.0);
    QCOMPARE(loan.oneOffExtras.size(), std::size_t(1));
    QVERIFY(loan.rateChanges.empty());
    QCOMPARE(loan.rateChangeRule, RateChangeRule::Recast);
    // Written again, it is a file of this version.
    QVERIFY(LoanJson(loan).contains("\"version\": 2"));
    // The filled-in values have to survive being written in the newer form.
    CompareLoans(ParseLoan(LoanJson(loan)), loan);
}

// Each row pairs a document with the start of the message it must bring. Where the expected text
// stops early, the rest is a detail such as a byte position or an upper limit.
void TestLoanDocument::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    const QByteArray good = LoanJson(EveryChoice());
    QTest::newRow("empty") << QByteArray() << QStringLiteral("It is damaged or cut short");
    // Ten bytes off the end leave the outer object unclosed.
    QTest::newRow("truncated") << good.left(good.size() - 10) << QStringLiteral("It is damaged or cut short");
    // Well-formed JSON with a known version, so only the format name can give it away.
    QTest::newRow("an offers file") << QByteArray(R"({"format": "mirelton-offers", "version": 1})")
                                    << QStringLiteral("It is no loan file.");
    QTest::newRow("a list") << QByteArray("[1, 2]") << QStringLiteral("It is no loan file.");
    QTest::newRow("newer version") << Altered("\"version\": 2", "\"version\": 3")
                                   << QStringLiteral("It was written by a newer version of the program (file version 3");
    // A version in quotes is not taken for the number 2.
    QTest::newRow("version as text") << Altered("\"version\": 2", "\"version\": \"2\"")
                                     << QStringLiteral("It has no version this program knows.");
    // Two values under one key leave open which one counts, so the document is refused instead of
    // one being picked.
    QTest::newRow("key twice at the top") << Altered("\"months\": 300", "\"months\": 300, \"months\": 360")
                                          << QStringLiteral("It has the key \"months\" twice in one object (at byte ");
    // A message filled in by one arg() after another would replace the %2 inside the key with the
    // next argument. The key has to appear in the message as it stands.
    QTest::newRow("key twice that reads like a placeholder")
        << Altered("\"months\": 300", "\"months\": 300, \"%2\": 1, \"%2\": 2")
        << QStringLiteral("It has the key \"%2\" twice in one object (at byte ");
    // The same rule inside a nested object, here the first one-off extra.
    QTest::newRow("key twice in an extra") << Altered("\"payment\": 14", "\"payment\": 14, \"payment\": 15")
                                           << QStringLiteral("It has the key \"payment\" twice in one object");
    QTest::newRow("loan as text") << Altered("\"loanAmount\": 312500.75", "\"loanAmount\": \"312500.75\"")
                                  << QStringLiteral("The file has a \"loanAmount\" that is not a number.");
    QTest::newRow("no loan") << Altered("\"loanAmount\": 312500.75", "\"loanAmount\": 0")
                             << QStringLiteral("The file has a \"loanAmount\" outside 0.01 to 1000000000.");
    // 1e300 is a valid JSON number and a finite double, so the range check has to catch it and not
    // the parser.
    QTest::newRow("rate too high") << Altered("\"annualPercent\": 6.375", "\"annualPercent\": 1e300")
                                   << QStringLiteral("The file has a \"annualPercent\" outside 0 to 1000.");
    QTest::newRow("term too long") << Altered("\"months\": 300", "\"months\": 1000")
                                   << QStringLiteral("The file has a \"months\" outside 1 to 999.");
    // Within the range of 1 to 999, so it needs a check of its own; cutting it to 300 would change
    // the loan without a word.
    QTest::newRow("part of a month") << Altered("\"months\": 300", "\"months\": 300.5")
                                     << QStringLiteral("The file has a \"months\" that is no whole number.");
    // Renames the key. The unknown "pay" is not what the message is about, but the "payment" now
    // lacking.
    QTest::newRow("payment missing") << Altered("\"payment\": 2083.12", "\"pay\": 2083.12")
                                     << QStringLiteral("The file has no \"payment\".");
    QTest::newRow("payment as true") << Altered("\"payment\": 2083.12", "\"payment\": true")
                                     << QStringLiteral("The file has a \"payment\" that is not a number.");
    QTest::newRow("unknown frequency") << Altered("\"accelerated biweekly\"", "\"fortnightly\"")
                                       << QStringLiteral("The file has a \"frequency\" that is none of \"monthly\", ");
    QTest::newRow("unknown compounding") << Altered("\"semiannually\"", "\"daily\"")
                                         << QStringLiteral("The file has a \"compounding\" that is none of ");
    QTest::newRow("timing as number") << Altered("\"start of period\"", "1")
                                      << QStringLiteral("The file has a \"timing\" that is none of \"end of period\", "
                                                        "\"start of period\".");
    // A date has to be in ISO form; the German way of writing the same day is refused.
    QTest::newRow("no date") << Altered("\"2027-01-15\"", "\"15.01.2027\"")
                             << QStringLiteral("The file has a \"loanDate\" that is no date from 1900 to 9999.");
    QTest::newRow("amortization too long") << Altered("\"amortizationMonths\": 360", "\"amortizationMonths\": 1200")
                                           << QStringLiteral("The file has a \"amortizationMonths\" outside 0 to 999.");
    QTest::newRow("negative balloon") << Altered("\"balloon\": 0", "\"balloon\": -1")
                                      << QStringLiteral("The file has a \"balloon\" outside 0 to 1000000000.");
    QTest::newRow("interest-only as text") << Altered("\"interestOnlyMonths\": 12", "\"interestOnlyMonths\": \"12\"")
                                           << QStringLiteral("The file has a \"interestOnlyMonths\" that is not a number.");
    // The old object moves under the key "x", which keeps the braces balanced. The refusal then
    // comes from the type of "extras" and not from broken JSON. The rows for "oneOff" and
    // "rateChanges" use the same means.
    QTest::newRow("extras as a list") << Altered("\"extras\": {", "\"extras\": [], \"x\": {")
                                      << QStringLiteral("The extras section is no JSON object.");
    QTest::newRow("negative extra") << Altered("\"eachPayment\": 125.5", "\"eachPayment\": -125.5")
                                    << QStringLiteral("The extras section has a \"eachPayment\" outside 0 to 1000000000.");
    QTest::newRow("thirteenth month") << Altered("\"yearlyMonth\": 11", "\"yearlyMonth\": 13")
                                      << QStringLiteral("The extras section has a \"yearlyMonth\" outside 1 to 12.");
    QTest::newRow("one-offs as object") << Altered("\"oneOff\": [", "\"oneOff\": {}, \"x\": [")
                                        << QStringLiteral("The extras section has a \"oneOff\" that is no list of 0 to ");
    // The 7 goes in front of the real entries and so becomes extra 1.
    QTest::newRow("one-off not an object") << Altered("\"oneOff\": [", "\"oneOff\": [7, ")
                                           << QStringLiteral("One-off extra 1 is no JSON object.");
    // An entry needs exactly one of the two keys; this row has both, and the message covers both
    // faults.
    QTest::newRow("one-off with date and payment") << Altered("\"payment\": 14", "\"payment\": 14, \"date\": \"2028-01-01\"")
                                                   << QStringLiteral("One-off extra 1 has neither a \"date\" nor a \"payment\", or both.");
    QTest::newRow("one-off payment zero") << Altered("\"payment\": 14", "\"payment\": 0")
                                          << QStringLiteral("One-off extra 1 has a \"payment\" outside 1 to ");
    QTest::newRow("a rate change above 1000 %") << Altered("\"annualPercent\": 7.125", "\"annualPercent\": 1000.5")
                                                << QStringLiteral("Rate change 1 has a \"annualPercent\" outside 0 to 1000.");
    // Changes start at payment 2, since the first payment already has the rate of the loan itself.
    QTest::newRow("a rate change from the first payment") << Altered("\"payment\": 131", "\"payment\": 1")
                                                          << QStringLiteral("Rate change 1 has a \"payment\" outside 2 to ");
    QTest::newRow("a rate change with date and payment")
        << Altered("\"payment\": 131", "\"payment\": 131, \"date\": \"2030-01-01\"")
        << QStringLiteral("Rate change 1 has neither a \"date\" nor a \"payment\", or both.");
    // Turns the dated second change into one at payment 131, where the first change already
    // stands. Each entry is valid alone, so the clash shows only when they are compared. The
    // message names the second one, with 5.5%.
    QTest::newRow("two rate changes on one payment") << Altered("\"date\": \"2034-03-01\"", "\"payment\": 131")
                                                     << QStringLiteral("The change to 5.5% from payment 131 falls on a payment "
                                                                       "that another change of the rate has.");
    // Starts from the plain monthly loan of 360 months, where the count is easy: 360 payments, so
    // one numbered 361 falls just past the end. The text comes from LoanJson, so the refusal is
    // left to the reading side.
    AmortizationTerms thirtyYears = ParseLoan(VersionOne);
    thirtyYears.rateChanges = {RateChange(361, 7.125)};
    QTest::newRow("a rate change after the payoff") << LoanJson(thirtyYears)
                                                    << QStringLiteral("The change to 7.125% from payment 361 comes after the "
                                                                      "loan's last payment.");
    QTest::newRow("rate changes as an object") << Altered("\"rateChanges\": [", "\"rateChanges\": {}, \"x\": [")
                                               << QStringLiteral("The file has a \"rateChanges\" that is no list of 0 to ");
    QTest::newRow("an unknown rule") << Altered("\"keep payment\"", "\"float\"")
                                     << QStringLiteral("The file has a \"rateChangeRule\" that is none of \"recast\", "
                                                       "\"keep payment\".");
    // Alters the second extra, to show that the number in the message follows the place in the
    // list.
    QTest::newRow("one-off without amount") << Altered("\"amount\": 750.25", "\"sum\": 750.25")
                                            << QStringLiteral("One-off extra 2 has no \"amount\".");
}

// Passes only if ParseLoan throws ELoanFile with the expected start. An exception of another type
// is not caught here and fails the test as well.
void TestLoanDocument::refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    try {
        ParseLoan(bytes);
        // Reached only when ParseLoan returns, that is, when it took the document.
        QFAIL("a document taken that should be refused");
    } catch (const ELoanFile &error) {
        // Compares the start alone and prints the full message on a failure.
        QVERIFY2(error.message().startsWith(reason), qPrintable(error.message()));
    }
}

// The reasons begin with a blank because they follow directly on the closing quote of the path.
void TestLoanDocument::fileRefusalNamesTheFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("cut short") << LoanJson(EveryChoice()).left(40)
                               << QStringLiteral(" cannot be opened as a loan. It is damaged or cut short");
    QTest::newRow("key twice") << Altered("\"balloon\": 0", "\"balloon\": 0, \"balloon\": 1")
                               << QStringLiteral(" cannot be opened as a loan. It has the key \"balloon\" twice");
    // One byte over the limit. Blanks alone are no JSON document either, so this row also shows
    // that the size is judged before the content: the message speaks of the size and not of
    // damage.
    QTest::newRow("far too large") << QByteArray(MaxLoanFileBytes + 1, ' ')
                                   << QStringLiteral(" cannot be opened as a loan. It is far too large for a loan file.");
}

// Writes the bytes to a file in a temporary directory, which is removed with its contents when
// `dir` goes out of scope, and expects ReadLoanFile to refuse it.
void TestLoanDocument::fileRefusalNamesTheFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Refused.mrtloan"));
    // If the file could not be written, the refusal would be about a missing file, so this is
    // checked first.
    QVERIFY(WriteBytes(path, bytes));
    try {
        ReadLoanFile(path);
        QFAIL("a refused file read");
    } catch (const ELoanFile &error) {
        // The path is expected with the separators of the platform, backslashes on Windows, and in
        // double quotes ahead of the reason.
        QVERIFY2(error.message().startsWith(QStringLiteral("The file \"") + QDir::toNativeSeparators(path) + u'"' + reason), qPrintable(error.message()));
    }
}

QTEST_GUILESS_MAIN(TestLoanDocument)
#include "tst_loan_document.moc"
