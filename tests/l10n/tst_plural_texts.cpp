/*
 * Checks the wording of counted texts by installing one language's translator at a time and
 * comparing what the schedule's text functions return with a literal phrase, either whole or by
 * its ending. Each data row names a language and a number of months. The test function calls speak
 * before it asks for a text, because Qt looks a text up in the translators installed at that
 * moment, and cleanup takes the translator out again before the next row.
 */
#include "calc/amortization.h"
#include "offers/core/offers_comparison.h"
#include "schedule/schedule_report.h"
#include "schedule/schedule_texts.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

// Counted words in each language the program speaks: one or many, and the case a span takes
// after "after".

class tst_PluralTexts : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void spanAfterAfter_data();
    void spanAfterAfter();
    void scheduleCounts_data();
    void scheduleCounts();
    void refusedTermCounts_data();
    void refusedTermCounts();

private:
    void speak(const QString &language);

    // Owned here: installTranslator does not take ownership, so the translator has to live as long
    // as its language is in use.
    std::unique_ptr<QTranslator> m_translator;
};

// Puts one language into effect for the current row: "de" loads mrtpro_de from the program's
// resources. English takes the same path and needs a file too, since its singular and plural forms
// come from there.
void tst_PluralTexts::speak(const QString &language)
{
    m_translator = std::make_unique<QTranslator>();
    QVERIFY(m_translator->load(QStringLiteral("mrtpro_") + language, QStringLiteral(":/translations")));
    QVERIFY(QCoreApplication::installTranslator(m_translator.get()));
}

void tst_PluralTexts::cleanup()
{
    // Runs after each row. The translator leaves the application before it is destroyed, so the
    // next row starts with none from this test; if speak never ran there is nothing to remove.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}

// The months split into years of twelve and a remainder, and a part that is zero is left out: 86
// is 7 years and 2 months, 84 is "7 ans" alone, 11 has no years. The German plurals are datives,
// "Jahren" and "Monaten", not "Jahre" and "Monate".
void tst_PluralTexts::spanAfterAfter_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("months");
    QTest::addColumn<QString>("text");
    QTest::newRow("English one year") << QStringLiteral("en") << 12 << QStringLiteral("1 year");
    QTest::newRow("English years and one month") << QStringLiteral("en") << 25 << QStringLiteral("2 years 1 month");
    QTest::newRow("English months alone") << QStringLiteral("en") << 11 << QStringLiteral("11 months");
    QTest::newRow("German one year") << QStringLiteral("de") << 12 << QStringLiteral("1 Jahr");
    QTest::newRow("German dative plural") << QStringLiteral("de") << 86 << QStringLiteral("7 Jahren 2 Monaten");
    QTest::newRow("German one month") << QStringLiteral("de") << 1 << QStringLiteral("1 Monat");
    QTest::newRow("French one year, months") << QStringLiteral("fr") << 15 << QStringLiteral("1 an 3 mois");
    QTest::newRow("French years") << QStringLiteral("fr") << 84 << QStringLiteral("7 ans");
    QTest::newRow("Spanish one year, one month") << QStringLiteral("es") << 13 << QStringLiteral("1 año 1 mes");
    QTest::newRow("Spanish years, months") << QStringLiteral("es") << 62 << QStringLiteral("5 años 2 meses");
}

void tst_PluralTexts::spanAfterAfter()
{
    QFETCH(QString, language);
    QFETCH(int, months);
    QFETCH(QString, text);
    speak(language);
    QCOMPARE(YearsAndMonthsText(months), text);
}

// The German and English rows include the word before the number; the French and Spanish rows hold
// just the number and its noun, which is enough because the test compares the end of the line.
void tst_PluralTexts::scheduleCounts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("months");
    QTest::addColumn<QString>("after");
    QTest::newRow("English many") << QStringLiteral("en") << 360 << QStringLiteral("after 360 months");
    QTest::newRow("English one") << QStringLiteral("en") << 1 << QStringLiteral("after 1 month");
    QTest::newRow("German dative plural") << QStringLiteral("de") << 360 << QStringLiteral("nach 360 Monaten");
    QTest::newRow("German one") << QStringLiteral("de") << 1 << QStringLiteral("nach 1 Monat");
    QTest::newRow("French one") << QStringLiteral("fr") << 1 << QStringLiteral("1 mois");
    QTest::newRow("Spanish many") << QStringLiteral("es") << 360 << QStringLiteral("360 meses");
    QTest::newRow("Spanish one") << QStringLiteral("es") << 1 << QStringLiteral("1 mes");
}

// The paid-off line names the months after "after"; the loan line names the term.
void tst_PluralTexts::scheduleCounts()
{
    QFETCH(QString, language);
    QFETCH(int, months);
    QFETCH(QString, after);
    speak(language);
    AmortizationTerms terms;
    terms.principal = 10000;
    terms.annualPercent = 6;
    terms.months = months;
    terms.firstDate = QDate(2027, 1, 1);
    const AmortizationSchedule schedule = Amortize(terms);
    const QLocale locale(language);
    const QString dates = DatesText(terms, schedule, locale);
    // Only the ending is compared, so the dates earlier in the line may be written as the locale
    // likes.
    QVERIFY2(dates.endsWith(after), qPrintable(dates));
    const QString loan = LoanSummaryText(terms, schedule, locale);
    // "(s)" is how a source text marks a counted noun; seeing it here would mean that no plural
    // form had replaced it.
    QVERIFY2(!loan.contains(QStringLiteral("(s)")), qPrintable(loan));
}

void tst_PluralTexts::refusedTermCounts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("months");
    QTest::addColumn<QString>("end");
    QTest::newRow("English one") << QStringLiteral("en") << 1 << QStringLiteral("the term has 1 month.");
    QTest::newRow("English many") << QStringLiteral("en") << 2 << QStringLiteral("the term has 2 months.");
    QTest::newRow("German one") << QStringLiteral("de") << 1 << QStringLiteral("Die Laufzeit hat 1 Monat.");
    QTest::newRow("Spanish one") << QStringLiteral("es") << 1 << QStringLiteral("el plazo tiene 1 mes.");
    QTest::newRow("Spanish many") << QStringLiteral("es") << 2 << QStringLiteral("el plazo tiene 2 meses.");
}

// Interest-only months as long as the term: the refusal counts the term's months.
void tst_PluralTexts::refusedTermCounts()
{
    QFETCH(QString, language);
    QFETCH(int, months);
    QFETCH(QString, end);
    speak(language);
    AmortizationTerms terms;
    terms.principal = 10000;
    terms.annualPercent = 6;
    terms.months = months;
    terms.interestOnlyMonths = months;
    terms.firstDate = QDate(2027, 1, 1);
    try {
        // With a term of 2 months and 2 of them interest-only, no month is left to repay the
        // 10,000, so the call has to throw. If it returns, QFAIL ends the row as failed.
        Amortize(terms);
        QFAIL("no refusal");
    } catch (const EScheduleError &error) {
        const QString text = ScheduleErrorText(error, QLocale(language));
        // The expected ending includes the full stop, so the counted term must close the message.
        QVERIFY2(text.endsWith(end), qPrintable(text));
    }
}

// A core application without a GUI is enough: installing translators needs an application object,
// but no window is made.
QTEST_GUILESS_MAIN(tst_PluralTexts)
#include "tst_plural_texts.moc"
