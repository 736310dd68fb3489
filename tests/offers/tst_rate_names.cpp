/*
 * Runs one test four times, once for each language and region, and checks under which names a
 * loan's rates appear and in what order. Each data row sets the desktop locale and, except for
 * English, installs a translation before the windows are built. A schedule and then an offers
 * window open on the same loan terms, and their labels, row captions and combo box are read back.
 * The expected texts hold wording and number format alike, so a change to either shows up here.
 */
#include "offers/offers_window.h"
#include "schedule/schedule_window.h"
#include "platform/widgets/message_box.h"
#include "tests/support/find_child.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/system_locale.h"
#include "tests/support/test_main.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

#include <memory>

// Each rate under the name of its law in every language, the region's own first: the APRC
// leads in Europe, the US APR elsewhere; the periodic rate's yearly form keeps a third name.
class tst_RateNames : public QObject
{
    Q_OBJECT

private slots:
    void namesInOrder_data();
    void namesInOrder();
};

void tst_RateNames::namesInOrder_data()
{
    QTest::addColumn<QString>("language"); // empty: English
    QTest::addColumn<QByteArray>("system");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("leading"); // the comparison's row names, the leading first
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("periodic"); // the yearly form of the periodic rate in the schedule
    QTest::addColumn<QString>("leadingShown"); // the schedule's figures, the leading first
    QTest::addColumn<QString>("secondShown");

    // All rows share one loan at 6.5 % with no fees given: the APR stays 6.500 with three
    // decimals, while compounding over twelve months, (1 + 0.065 / 12)^12 - 1 = 6.697 %, gives
    // 6.70 with two. The blank before the percent sign is a no-break space.
    QTest::newRow("German in Germany: effektiver Jahreszins, then the US APR")
        << "de" << QByteArray("de_DE.UTF-8") << QLocale(QLocale::German, QLocale::Germany)
        << "Effektiver Jahreszins" << "APR nach US-Recht (Reg. Z)" << "Jahressatz mit Zinseszins"
        << QString::fromUtf8("Effektiver Jahreszins: 6,70\u00a0%") << QString::fromUtf8("APR nach US-Recht (Reg. Z): 6,500\u00a0%");
    // French takes a narrow no-break space before the percent sign and a no-break space before the
    // colon; a plain blank in either place would not match.
    QTest::newRow("French in France: TAEG, then the US APR")
        << "fr" << QByteArray("fr_FR.UTF-8") << QLocale(QLocale::French, QLocale::France)
        << "TAEG" << QString::fromUtf8("APR selon le droit américain (Reg. Z)") << "Taux actuariel"
        << QString::fromUtf8("TAEG\u00a0: 6,70\u202f%") << QString::fromUtf8("APR selon le droit américain (Reg. Z)\u00a0: 6,500\u202f%");
    QTest::newRow("Spanish in Spain: TAE, then the US APR")
        << "es" << QByteArray("es_ES.UTF-8") << QLocale(QLocale::Spanish, QLocale::Spain)
        << "TAE" << QString::fromUtf8("APR según la ley de EE. UU. (Reg. Z)") << "Tipo compuesto anual"
        << QString::fromUtf8("TAE: 6,70\u00a0%") << QString::fromUtf8("APR según la ley de EE. UU. (Reg. Z): 6,500\u00a0%");
    // The null language skips the translator, so the windows show their source texts.
    QTest::newRow("English in the US: the APR, then the APRC")
        << QString() << QByteArray("en_US.UTF-8") << QLocale(QLocale::English, QLocale::UnitedStates)
        << "APR" << "APRC" << "Effective annual rate" << "APR: 6.500%" << "APRC: 6.70%";
}

void tst_RateNames::namesInOrder()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, system);
    QFETCH(QLocale, locale);
    QFETCH(QString, leading);
    QFETCH(QString, second);
    QFETCH(QString, periodic);
    QFETCH(QString, leadingShown);
    QFETCH(QString, secondShown);
    const DesktopLocale desktop(system.constData(), locale);
    QVERIFY2(desktop.installed(), system.constData());
    QTranslator translator;
    if (!language.isEmpty()) {
        // For "de" this loads mrtpro_de from the resources. Without the check a missing
        // translation would surface later as a puzzling mismatch of names.
        QVERIFY(translator.load(QStringLiteral("mrtpro_") + language, QStringLiteral(":/translations")));
        QCoreApplication::installTranslator(&translator);
    }
    const MessageBox::Recorder boxes;

    AmortizationTerms loan;
    loan.principal = 200000;
    loan.annualPercent = 6.5;
    loan.months = 360;
    {
        TfrmSchedule schedule(loan, locale, FixedClock(QDate(2027, 1, 15)));
        schedule.show();
        // Exposure is enough here, as the test reads texts and sends no keys that would need an
        // active window.
        QVERIFY(QTest::qWaitForWindowExposed(&schedule));
        const QString summary = Child<QLabel>(&schedule, "lblLoan")->text();
        // A missing second text gives -1, which is never greater than a found first, so one
        // comparison covers both its presence and its place.
        const qsizetype first = summary.indexOf(leadingShown);
        QVERIFY2(first >= 0 && summary.indexOf(secondShown) > first, qPrintable(summary));
        const QString rate = Child<QLabel>(&schedule, "lblRate")->text();
        // The name is looked for together with its colon, which French sets off with a no-break
        // space.
        QVERIFY2(rate.contains(periodic + (language == "fr" ? QStringLiteral("\u00a0:") : QStringLiteral(":"))),
                 qPrintable(rate));
        // The periodic rate's yearly form never borrows the APRC's words.
        QVERIFY2(!rate.contains(language.isEmpty() ? QStringLiteral("APRC") : leading, Qt::CaseInsensitive),
                 qPrintable(rate));
    }

    Offer start;
    start.loanAmount = 200000;
    start.annualPercent = 6.5;
    start.months = 360;
    TfrmOffers offers(start, locale, FixedClock(QDate(2027, 1, 15)));
    offers.show();
    QVERIFY(QTest::qWaitForWindowExposed(&offers));
    const auto *grid = Child<QTableWidget>(&offers, "grdComparison");
    QStringList captions;
    for (int row = 0; row < grid->rowCount(); ++row)
        captions << grid->verticalHeaderItem(row)->text();
    // The check for first >= 0 matters: with the leading name missing, first + 1 would be 0 and a
    // second name in the top row would pass.
    const qsizetype first = captions.indexOf(leading);
    QVERIFY2(first >= 0 && captions.indexOf(second) == first + 1, qPrintable(captions.join(u'|')));
    // The choice of the rate that marks the lowest names both alike, the region's own chosen.
    auto *choice = Child<QComboBox>(&offers, "cboMarkedBy");
    QStringList items;
    for (int item = 0; item < choice->count(); ++item)
        items << choice->itemText(item);
    QVERIFY2(items.contains(leading) && items.contains(second), qPrintable(items.join(u'|')));
    QCOMPARE(choice->currentText(), leading);
    QVERIFY(boxes.requests.isEmpty());

    // Needed only when the test runs to its end; after a failed check the translator's destructor
    // takes it out of the application, so the next row starts without it.
    QCoreApplication::removeTranslator(&translator);
}

MRT_TEST_MAIN(tst_RateNames)
#include "tst_rate_names.moc"
