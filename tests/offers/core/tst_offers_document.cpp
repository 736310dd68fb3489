/*
 * Tests the text form of an offers document: that it reads back unchanged, that faulty documents
 * are refused with the right reason, and that files of version 1 still open. Nearly all cases
 * start from one sample document, turned into JSON and, for a refusal, changed in a single place
 * before it is parsed again. The refusals are checked twice, on bytes in memory for the reason
 * alone and through a file for the message that names it. The expected texts are those the user
 * reads, so rewording a message means changing the tables here.
 */
#include "offers/core/offers_document.h"
#include "platform/core/file_save.h"
#include "tests/support/file_bytes.h"
#include "tests/support/system_locale.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The sample behind nearly every case. The altered documents are found by searching its text, so
// the values matter: the term of 180, the rate of 6.25 and the 5 fixed years occur in the second
// offer only, and a changed value here can move or break rows of the tables.
OffersDocument TwoOffers()
{
    OffersDocument document;
    document.horizonYears = 7;
    Offer first;
    // Quotes and a comma in the name make the writer escape the one and leave the other alone.
    first.name = QStringLiteral("Bank \"A\", no points");
    first.loanAmount = 250000.5;
    first.annualPercent = 6.875;
    first.months = 360;
    first.loanDate = QDate(2027, 1, 15);
    first.firstDate = QDate(2027, 3, 1);
    first.fees = {{QStringLiteral("Appraisal"), 525.25, false, false}, {QStringLiteral("Origination"), 1200, true, true}};
    // Starting from a copy keeps loan amount and dates equal in both offers, so a search for one
    // of those keys and its value finds offer 1. The frequency and compounding of the first offer
    // stay at their defaults, which the tables expect to be written as "monthly" and "with each
    // payment".
    Offer second = first;
    second.name = QStringLiteral("Zweite Bank, 1,5 Punkte");
    second.annualPercent = 6.25;
    second.pointsPercent = 1.5;
    second.months = 180;
    second.frequency = PaymentFrequency::AcceleratedBiweekly;
    second.compounding = Compounding::SemiAnnually;
    second.fixedYears = 5;
    second.thenPercent = 7.25;
    // One offer with fees and one without, so that an empty list makes the round trip too; every
    // fee in the text therefore belongs to offer 1.
    second.fees.clear();
    document.offers = {first, second};
    return document;
}

// Compares field by field, so that a failure names the field. A failing QCOMPARE returns from this
// helper only: the test is marked as failed, but its caller runs on. A field added to Offer needs
// a line here, or its loss in a round trip goes unnoticed.
void CompareDocuments(const OffersDocument &a, const OffersDocument &b)
{
    QCOMPARE(a.horizonYears, b.horizonYears);
    // Checked before the loop, since a shorter b would otherwise be indexed past its end; the
    // sizes of the fees are checked below for the same reason.
    QCOMPARE(a.offers.size(), b.offers.size());
    for (std::size_t i = 0; i < a.offers.size(); ++i) {
        const Offer &x = a.offers[i];
        const Offer &y = b.offers[i];
        QCOMPARE(x.name, y.name);
        QCOMPARE(x.loanAmount, y.loanAmount);
        QCOMPARE(x.annualPercent, y.annualPercent);
        QCOMPARE(x.months, y.months);
        QCOMPARE(x.frequency, y.frequency);
        QCOMPARE(x.compounding, y.compounding);
        QCOMPARE(x.pointsPercent, y.pointsPercent);
        QCOMPARE(x.loanDate, y.loanDate);
        QCOMPARE(x.firstDate, y.firstDate);
        QCOMPARE(x.fixedYears, y.fixedYears);
        QCOMPARE(x.thenPercent, y.thenPercent);
        QCOMPARE(x.fees.size(), y.fees.size());
        for (std::size_t f = 0; f < x.fees.size(); ++f) {
            QCOMPARE(x.fees[f].name, y.fees[f].name);
            QCOMPARE(x.fees[f].amount, y.fees[f].amount);
            QCOMPARE(x.fees[f].financed, y.fees[f].financed);
            QCOMPARE(x.fees[f].financeCharge, y.fees[f].financeCharge);
        }
    }
}

// A good document with one value replaced, as text.
QByteArray Altered(const char *from, const char *to)
{
    QByteArray bytes = OffersJson(TwoOffers());
    // The first match is the one replaced, and offer 1 comes before offer 2 in the text. The
    // search is literal, down to the space after the colon, so it also depends on how the writer
    // lays out its JSON.
    const qsizetype at = bytes.indexOf(from);
    // Stops the whole run: an unchanged document would parse well, and its row would then fail for
    // a misleading reason.
    if (at < 0)
        qFatal("no %s in the document", from);
    return bytes.replace(at, qsizetype(qstrlen(from)), to);
}

} // namespace

class TestOffersDocument : public QObject
{
    Q_OBJECT

private slots:
    void roundTripUnderAGermanDesktop();
    void refused_data();
    void refused();
    void sameKeyInOtherObjectsIsTaken();
    void fileRefusalNamesTheFile_data();
    void fileRefusalNamesTheFile();
    void writtenFileReadsBack();
    void firstVersionOpensFixed();
};

// Numbers and dates stay machine-readable whatever the desktop's regional settings.
void TestOffersDocument::roundTripUnderAGermanDesktop()
{
    QByteArray bytes;
    {
        // Only the writing happens while this object lives. A number written by German rules would
        // read 250000,5, which is no JSON number.
        const DesktopLocale german("de_DE.UTF-8", QLocale(QLocale::German, QLocale::Germany));
        // A machine without this locale fails the test instead of passing it without having tried
        // anything.
        QVERIFY2(german.installed(), "de_DE.UTF-8");
        bytes = OffersJson(TwoOffers());
    }
    QVERIFY2(bytes.contains("\"loanAmount\": 250000.5"), bytes.constData());
    QVERIFY(bytes.contains("\"annualPercent\": 6.875"));
    QVERIFY(bytes.contains("\"loanDate\": \"2027-01-15\""));
    QVERIFY(bytes.contains("\"format\": \"mirelton-offers\""));
    QVERIFY(bytes.contains("\"version\": 2"));
    QVERIFY(bytes.contains("\"fixedYears\": 5"));
    QVERIFY(bytes.contains("\"annualPercentAfter\": 7.25"));
    QVERIFY(bytes.contains("\"frequency\": \"accelerated biweekly\""));
    QVERIFY(bytes.contains("\"compounding\": \"semiannually\""));
    // The checks above pin the spelling in the file, which a reader and writer with the same
    // mistake would agree on; this one covers the remaining fields.
    CompareDocuments(ParseOffers(bytes), TwoOffers());
}

// Each row holds a document and the beginning of the message expected for it. The part before the
// reason tells where the fault lies: "The file" for the top object, "Offer 2" for an offer, "Offer
// 1, fee 1," for a fee, all counted from 1.
void TestOffersDocument::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    const QByteArray good = OffersJson(TwoOffers());
    QTest::newRow("empty") << QByteArray() << QStringLiteral("It is damaged or cut short");
    QTest::newRow("truncated") << good.left(good.size() / 2) << QStringLiteral("It is damaged or cut short");
    QTest::newRow("not json") << QByteArray("[LastValues]\nLoan=1\n") << QStringLiteral("It is damaged or cut short");
    // Sound JSON without the format marker gets another message than damaged text, as does a list
    // at the top.
    QTest::newRow("someone else's json") << QByteArray("{\"offers\": []}") << QStringLiteral("It is no file of offers.");
    QTest::newRow("a list") << QByteArray("[1, 2]") << QStringLiteral("It is no file of offers.");
    // The number of the newer version must be in the message; what follows it is left open, as the
    // prefix ends there.
    QTest::newRow("newer version") << Altered("\"version\": 2", "\"version\": 3")
                                   << QStringLiteral("It was written by a newer version of the program (file version 3");
    QTest::newRow("version as text") << Altered("\"version\": 2", "\"version\": \"2\"")
                                     << QStringLiteral("It has no version this program knows.");
    QTest::newRow("version zero") << Altered("\"version\": 2", "\"version\": 0")
                                  << QStringLiteral("It has no version this program knows.");
    // The real list moves to the unknown key "x", which keeps the brackets balanced, and "offers"
    // itself is left empty.
    QTest::newRow("no offers") << Altered("\"offers\": [", "\"offers\": [], \"x\": [")
                               << QStringLiteral("The file has a \"offers\" that is no list of 1 to 4.");
    // One above the upper limit of 40.
    QTest::newRow("horizon too long") << Altered("\"horizonYears\": 7", "\"horizonYears\": 41")
                                      << QStringLiteral("The file has a \"horizonYears\" outside 1 to 40.");
    QTest::newRow("horizon missing") << Altered("\"horizonYears\": 7", "\"horizon\": 7")
                                     << QStringLiteral("The file has no \"horizonYears\".");
    QTest::newRow("negative loan") << Altered("\"loanAmount\": 250000.5", "\"loanAmount\": -5")
                                   << QStringLiteral("Offer 1 has a \"loanAmount\" outside");
    // The text holds a perfectly good number, yet it is refused: values are not converted from one
    // JSON type to another.
    QTest::newRow("loan as text") << Altered("\"loanAmount\": 250000.5", "\"loanAmount\": \"250000.5\"")
                                  << QStringLiteral("Offer 1 has a \"loanAmount\" that is not a number.");
    QTest::newRow("term as text") << Altered("\"months\": 180", "\"months\": \"180\"")
                                  << QStringLiteral("Offer 2 has a \"months\" that is not a number.");
    QTest::newRow("horizon as true") << Altered("\"horizonYears\": 7", "\"horizonYears\": true")
                                     << QStringLiteral("The file has a \"horizonYears\" that is not a number.");
    QTest::newRow("fee amount as null") << Altered("\"amount\": 525.25", "\"amount\": null")
                                        << QStringLiteral("Offer 1, fee 1, has a \"amount\" that is not a number.");
    QTest::newRow("points as a list") << Altered("\"pointsPercent\": 1.5", "\"pointsPercent\": [1.5]")
                                      << QStringLiteral("Offer 2 has a \"pointsPercent\" that is not a number.");
    // Searching for key and value together picks the fee's name and not the offer's, which has the
    // same key.
    QTest::newRow("name as number") << Altered("\"name\": \"Appraisal\"", "\"name\": 7")
                                    << QStringLiteral("Offer 1, fee 1, has a \"name\" that is not a text.");
    QTest::newRow("offer name as object") << Altered("\"name\": \"Zweite Bank, 1,5 Punkte\"", "\"name\": {}")
                                          << QStringLiteral("Offer 2 has a \"name\" that is not a text.");
    // The value read last would win unseen; which one was meant no one can tell.
    QTest::newRow("key twice at the top") << Altered("\"horizonYears\": 7", "\"horizonYears\": 7, \"horizonYears\": 30")
                                          << QStringLiteral("It has the key \"horizonYears\" twice in one object (at byte ");
    QTest::newRow("key twice in an offer") << Altered("\"annualPercent\": 6.25", "\"annualPercent\": 6.25, \"annualPercent\": 5")
                                           << QStringLiteral("It has the key \"annualPercent\" twice in one object");
    QTest::newRow("key twice in a fee") << Altered("\"financed\": false", "\"financed\": false, \"financed\": true")
                                        << QStringLiteral("It has the key \"financed\" twice in one object");
    QTest::newRow("key twice, once escaped") << Altered("\"pointsPercent\": 1.5", "\"pointsPercent\": 1.5, \"points\\u0050ercent\": 2")
                                             << QStringLiteral("It has the key \"pointsPercent\" twice in one object");
    // Keys the program does not use count as well.
    QTest::newRow("unknown key twice") << Altered("\"offers\": [", "\"note\": 1, \"note\": 2, \"offers\": [")
                                       << QStringLiteral("It has the key \"note\" twice in one object");
    // Far outside the range, but still a valid double, so it has to be caught by the limit and not
    // by the JSON parser.
    QTest::newRow("rate too high") << Altered("\"annualPercent\": 6.25", "\"annualPercent\": 1e300")
                                   << QStringLiteral("Offer 2 has a \"annualPercent\" outside 0 to 100.");
    QTest::newRow("part of a month") << Altered("\"months\": 180", "\"months\": 180.5")
                                     << QStringLiteral("Offer 2 has a \"months\" that is no whole number.");
    // One above the longest term of 999 months.
    QTest::newRow("term too long") << Altered("\"months\": 180", "\"months\": 1000")
                                   << QStringLiteral("Offer 2 has a \"months\" outside 1 to 999.");
    QTest::newRow("unknown frequency") << Altered("\"frequency\": \"monthly\"", "\"frequency\": \"fortnightly\"")
                                       << QStringLiteral("Offer 1 has a \"frequency\" that is none of \"monthly\", ");
    QTest::newRow("compounding missing") << Altered("\"compounding\": \"with each payment\"", "\"compound\": 1")
                                         << QStringLiteral("Offer 1 has no \"compounding\".");
    // The limit for points is 20, lower than the 100 allowed for the rates.
    QTest::newRow("points too many") << Altered("\"pointsPercent\": 1.5", "\"pointsPercent\": 25")
                                     << QStringLiteral("Offer 2 has a \"pointsPercent\" outside 0 to 20.");
    // A date in German order is not accepted, whatever the desktop; the file holds year, month and
    // day in that order.
    QTest::newRow("no date") << Altered("\"loanDate\": \"2027-01-15\"", "\"loanDate\": \"15.01.2027\"")
                             << QStringLiteral("Offer 1 has a \"loanDate\" that is no date from 1900 to 9999.");
    // The loan is dated 15 January 2027, so a first payment in March 2026 comes too early although
    // both dates are valid by themselves.
    QTest::newRow("first payment before the loan")
        << Altered("\"firstPaymentDate\": \"2027-03-01\"", "\"firstPaymentDate\": \"2026-03-01\"")
        << QStringLiteral("Offer 1 has its first payment before the loan's date.");
    QTest::newRow("negative fee") << Altered("\"amount\": 525.25", "\"amount\": -525.25")
                                  << QStringLiteral("Offer 1, fee 1, has a \"amount\" outside 0 to 100000000.");
    QTest::newRow("fee flag as number") << Altered("\"financed\": false", "\"financed\": 0")
                                        << QStringLiteral("Offer 1, fee 1, has a \"financed\" that is neither");
    // 61 characters, one more than allowed. The temporary array lives until the end of the full
    // expression, so the pointer is still good inside Altered.
    QTest::newRow("name too long")
        << Altered("\"Appraisal\"", QByteArray('"' + QByteArray(61, 'x') + '"').constData())
        << QStringLiteral("Offer 1, fee 1, has a \"name\" that is no name of at most 60 characters.");
    // Three empty objects before the two real offers make five. The count has to be judged first,
    // or the message would complain about the empty offer 1 instead.
    QTest::newRow("five offers") << Altered("\"offers\": [", "\"offers\": [{}, {}, {}, ")
                                 << QStringLiteral("The file has a \"offers\" that is no list of 1 to 4.");
    // The 7 becomes offer 1 of three, which is within the allowed count, so the entry itself is
    // what gets refused.
    QTest::newRow("offer not an object") << Altered("\"offers\": [", "\"offers\": [7, ")
                                         << QStringLiteral("Offer 1 is no JSON object.");
    // The years at the fixed rate and the rate after them, from version 2 on.
    QTest::newRow("fixed as long as the term") << Altered("\"fixedYears\": 5", "\"fixedYears\": 15")
                                               << QStringLiteral("Offer 2 has its rate fixed for as long as its term or longer.");
    // 83 years are 996 months and still fit into the longest term of 999; 84 years would be 1008.
    // This limit is reported before the offer's own term is looked at.
    QTest::newRow("fixed beyond any term") << Altered("\"fixedYears\": 5", "\"fixedYears\": 84")
                                           << QStringLiteral("Offer 2 has a \"fixedYears\" outside 0 to 83.");
    QTest::newRow("fixed for part of a year") << Altered("\"fixedYears\": 5", "\"fixedYears\": 5.5")
                                              << QStringLiteral("Offer 2 has a \"fixedYears\" that is no whole number.");
    QTest::newRow("fixed for negative years") << Altered("\"fixedYears\": 5", "\"fixedYears\": -1")
                                              << QStringLiteral("Offer 2 has a \"fixedYears\" outside 0 to 83.");
    QTest::newRow("rate after too high") << Altered("\"annualPercentAfter\": 7.25", "\"annualPercentAfter\": 100.5")
                                         << QStringLiteral("Offer 2 has a \"annualPercentAfter\" outside 0 to 100.");
    QTest::newRow("rate after negative") << Altered("\"annualPercentAfter\": 7.25", "\"annualPercentAfter\": -0.5")
                                         << QStringLiteral("Offer 2 has a \"annualPercentAfter\" outside 0 to 100.");
    QTest::newRow("rate after as text") << Altered("\"annualPercentAfter\": 7.25", "\"annualPercentAfter\": \"7,25\"")
                                        << QStringLiteral("Offer 2 has a \"annualPercentAfter\" that is not a number.");
    // Renaming the key takes it away: a version 2 file has to state its fixed years, and no
    // default steps in.
    QTest::newRow("version 2 without its fixed years") << Altered("\"fixedYears\": 5", "\"fixed\": 5")
                                                       << QStringLiteral("Offer 2 has no \"fixedYears\".");
}

// The same key in objects side by side, or nested, or as a text, is no key given twice.
void TestOffersDocument::sameKeyInOtherObjectsIsTaken()
{
    // After C++ and JSON escaping the fee is called name"s "name". A search for repeated keys that
    // lost track of the escaped quotes would take the word inside the text for a second key.
    const OffersDocument document = ParseOffers(Altered("\"name\": \"Appraisal\"", "\"name\": \"name\\\"s \\\"name\\\"\""));
    QCOMPARE(document.offers.at(0).fees.at(0).name, QStringLiteral("name\"s \"name\""));
    QCOMPARE(document.offers.at(1).name, TwoOffers().offers.at(1).name);
}

// Any exception other than EOffersFile escapes the handler and fails the test, so a fault must be
// reported as this type.
void TestOffersDocument::refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    try {
        ParseOffers(bytes);
        QFAIL("a document taken that should be refused");
    } catch (const EOffersFile &error) {
        // Only the beginning is compared, because some messages go on with details such as a byte
        // position.
        QVERIFY2(error.message().startsWith(reason), qPrintable(error.message()));
    }
}

void TestOffersDocument::fileRefusalNamesTheFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("whole");
    // A null array means that no file is created at all, which the test tells by isNull().
    QTest::newRow("missing") << QByteArray() << QStringLiteral(" cannot be read: ") << false;
    QTest::newRow("cut short") << OffersJson(TwoOffers()).left(40)
                               << QStringLiteral(" cannot be opened as offers. It is damaged") << false;
    QTest::newRow("key twice") << Altered("\"months\": 180", "\"months\": 180, \"months\": 360")
                               << QStringLiteral(" cannot be opened as offers. It has the key \"months\" twice") << false;
    // Blanks alone would be refused as damaged too; the expected text shows that the size is
    // judged first. One byte over the limit is enough.
    QTest::newRow("far too large") << QByteArray(MaxOffersFileBytes + 1, ' ')
                                   << QStringLiteral(" cannot be opened as offers. It is far too large for a file of offers.")
                                   << true;
    QTest::newRow("rate fixed as long as the term")
        << Altered("\"fixedYears\": 5", "\"fixedYears\": 20")
        << QStringLiteral(" cannot be opened as offers. Offer 2 has its rate fixed for as long as its term or longer.") << true;
}

// `whole`: the message is the file's name and the reason, nothing more.
void TestOffersDocument::fileRefusalNamesTheFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QFETCH(bool, whole);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Refused offers.mrtoffers"));
    // isNull() and not isEmpty(), since an empty array that is not null stands for a file without
    // content.
    if (!bytes.isNull())
        QVERIFY(WriteBytes(path, bytes));
    try {
        ReadOffersFile(path);
        QFAIL("a refused file read");
    } catch (const EOffersFile &error) {
        // The path appears in the form of the platform, with backslashes on Windows; each reason
        // starts with the blank that follows the closing quote.
        const QString expected = QStringLiteral("The file \"") + QDir::toNativeSeparators(path) + u'"' + reason;
        if (whole)
            QCOMPARE(error.message(), expected);
        else
            QVERIFY2(error.message().startsWith(expected), qPrintable(error.message()));
    }
}

void TestOffersDocument::writtenFileReadsBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("offers.mrtoffers"));
    SaveFile(path, OffersJson(TwoOffers()));
    CompareDocuments(ReadOffersFile(path), TwoOffers());
    // A name taken by a folder cannot be written, and the message names it.
    const QString taken = dir.filePath(QStringLiteral("taken.mrtoffers"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.mrtoffers")));
    try {
        SaveFile(taken, OffersJson(TwoOffers()));
        QFAIL("a folder overwritten");
    } catch (const EFileSave &error) {
        QCOMPARE(error.message(), QStringLiteral("\"") + QDir::toNativeSeparators(taken)
                                      + QStringLiteral("\" could not be saved: A folder has that name."));
    }
    // The refused save must leave the folder where it was.
    QVERIFY(QFileInfo(taken).isDir());
}

// A file of the first version knew only fixed rates: its offers open fixed for their terms, and
// a key of the later version in it means nothing there.
void TestOffersDocument::firstVersionOpensFixed()
{
    // The stray "fixedYears" of 99 is above the limit of 83 and longer than the 25-year term, so
    // version 2 would refuse it. That the file opens shows the key is not even checked in version
    // 1.
    const QByteArray first = R"({
    "format": "mirelton-offers",
    "version": 1,
    "horizonYears": 10,
    "offers": [
        {"name": "Old bank", "loanAmount": 180000, "annualPercent": 5.5, "months": 300,
         "frequency": "monthly", "compounding": "semiannually", "pointsPercent": 0.5,
         "loanDate": "2026-06-01", "firstPaymentDate": "2026-07-01", "fixedYears": 99,
         "fees": [{"name": "Appraisal", "amount": 450, "financed": false, "financeCharge": false}]}
    ]
})";
    const OffersDocument document = ParseOffers(first);
    QCOMPARE(document.horizonYears, 10);
    QCOMPARE(document.offers.size(), std::size_t(1));
    const Offer &offer = document.offers[0];
    QCOMPARE(offer.name, QStringLiteral("Old bank"));
    QCOMPARE(offer.months, 300);
    QCOMPARE(offer.compounding, Compounding::SemiAnnually);
    // 0 fixed years stands for a rate that holds for the whole term, and variable() must agree.
    QCOMPARE(offer.fixedYears, 0);
    QCOMPARE(offer.thenPercent, 0.0);
    QVERIFY(!offer.variable());
    QCOMPARE(offer.fees.at(0).amount, 450.0);
    // Saved again, it is a file of this version that reads back the same.
    const QByteArray again = OffersJson(document);
    // Saving always moves a document to the current version; the old number is not kept.
    QVERIFY(again.contains("\"version\": 2"));
    CompareDocuments(ParseOffers(again), document);
}

// Nothing here needs a window, so the tests run with a QCoreApplication and no display.
QTEST_GUILESS_MAIN(TestOffersDocument)
#include "tst_offers_document.moc"
