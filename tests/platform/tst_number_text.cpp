#include "platform/core/exceptions.h"
#include "platform/core/number_text.h"

#include <QLocale>
#include <QTest>

class tst_NumberText : public QObject
{
    Q_OBJECT

private slots:
    void formats_data();
    void formats();
    void percents_data();
    void percents();
    void roundsOnce_data();
    void roundsOnce();
    void nativeDigits_data();
    void nativeDigits();
    void formatterInEveryLocale();
    void oneShotsFollowTheLocale();
    void strToFloat_data();
    void strToFloat();
    void strToInt_data();
    void strToInt();
};

// Picks the function under test for each row of formats_data. General has no use for the decimals
// column, so its rows hold 0 there.
enum class Form { General, Fixed, Currency };
Q_DECLARE_METATYPE(Form)

void tst_NumberText::formats_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Form>("form");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    const QString us = QStringLiteral("en_US");
    const QString de = QStringLiteral("de_DE");
    const QString nbsp(QChar(0x00A0));

    QTest::newRow("general rate heading") << us << Form::General << 7.25 << 5 << 0 << "7.25";
    QTest::newRow("general whole number") << us << Form::General << 360.0 << 15 << 0 << "360";
    QTest::newRow("general zero") << us << Form::General << 0.0 << 5 << 0 << "0";
    QTest::newRow("general negative") << us << Form::General << -1200.5 << 5 << 0 << "-1200.5";
    // Five significant digits, not five decimals: 2.123456 becomes 2.1235.
    QTest::newRow("general rounds to p digits") << us << Form::General << 2.123456 << 5 << 0 << "2.1235";
    // The edge of plain notation: 0.00001 is still written out, and the next row, smaller still,
    // turns to an exponent of at least two digits.
    QTest::newRow("general smallest plain") << us << Form::General << 0.00001 << 5 << 0 << "0.00001";
    QTest::newRow("general below plain range") << us << Form::General << 0.000001234 << 5 << 0 << "1.234E-06";
    // Six digits before the point do not fit into a precision of 5, so the number is written with
    // an exponent, rounded to 1.2346.
    QTest::newRow("general more integer digits than p") << us << Form::General << 123456.0 << 5 << 0
                                                        << "1.2346E+05";
    // The choice of notation follows the rounded value: 99999.7 has five digits before the point,
    // but rounds to 100000, which has six.
    QTest::newRow("general rounding adds a digit") << us << Form::General << 99999.7 << 5 << 0 << "1E+05";
    QTest::newRow("general 15 digits") << us << Form::General << 1.0 / 3 << 15 << 0 << "0.333333333333333";
    QTest::newRow("general large") << us << Form::General << 1e20 << 15 << 0 << "1E+20";
    QTest::newRow("general de separator") << de << Form::General << 8.75 << 15 << 0 << "8,75";
    QTest::newRow("general de scientific") << de << Form::General << -123456.0 << 5 << 0 << "-1,2346E+05";

    QTest::newRow("fixed pads decimals") << us << Form::Fixed << 8.75 << 5 << 3 << "8.750";
    // Precision cuts first: five digits of 123.4567 leave 123.46, and the third decimal is filled
    // with a zero.
    QTest::newRow("fixed limited by precision") << us << Form::Fixed << 123.4567 << 5 << 3 << "123.460";
    QTest::newRow("fixed term") << us << Form::Fixed << 360.0009 << 5 << 2 << "360.00";
    QTest::newRow("fixed zero") << us << Form::Fixed << 0.0 << 5 << 2 << "0.00";
    QTest::newRow("fixed negative") << us << Form::Fixed << -3.5 << 5 << 2 << "-3.50";
    // A value that rounds to zero loses its minus sign.
    QTest::newRow("fixed negative rounding to zero") << us << Form::Fixed << -0.001 << 5 << 2 << "0.00";
    QTest::newRow("fixed half away from zero") << us << Form::Fixed << 2.675 << 5 << 2 << "2.68";
    // This half is exact in binary, so the row shows the rule itself: halves go away from zero,
    // for negative numbers as well.
    QTest::newRow("fixed negative half") << us << Form::Fixed << -0.125 << 5 << 2 << "-0.13";
    // Halves whose binary value lies just below: only the decimal a user reads rounds them up.
    QTest::newRow("fixed half just below in binary, cents") << us << Form::Fixed << 1.005 << 10 << 2 << "1.01";
    QTest::newRow("currency half just below in binary") << us << Form::Currency << 8.345 << 10 << 2 << "$8.35";
    QTest::newRow("currency half just below in binary, thousands") << us << Form::Currency << 1234.565 << 10 << 2
                                                                   << "$1,234.57";
    // The carry runs through every digit and makes the number longer, so the thousands separator
    // has to be placed after rounding.
    QTest::newRow("currency just below a power of ten") << us << Form::Currency << 999.995 << 10 << 2 << "$1,000.00";
    QTest::newRow("fixed below one") << us << Form::Fixed << 0.0456 << 5 << 3 << "0.046";
    // Too many digits before the point for the precision: the fixed form gives way to the general
    // one, and the decimals asked for no longer count.
    QTest::newRow("fixed falls back to general") << us << Form::Fixed << 123456.7 << 5 << 2 << "1.2346E+05";
    QTest::newRow("fixed de") << de << Form::Fixed << 11.148 << 5 << 3 << "11,148";

    QTest::newRow("currency whole dollars") << us << Form::Currency << 100000.0 << 10 << 0 << "$100,000";
    QTest::newRow("currency cents") << us << Form::Currency << 786.7004 << 10 << 2 << "$786.70";
    QTest::newRow("currency negative in parentheses") << us << Form::Currency << -4000.0 << 10 << 0
                                                      << "($4,000)";
    QTest::newRow("currency negative cents") << us << Form::Currency << -12.345 << 10 << 2 << "($12.35)";
    QTest::newRow("currency zero") << us << Form::Currency << 0.0 << 10 << 2 << "$0.00";
    // Neither parentheses nor minus around an amount that rounds to zero.
    QTest::newRow("currency negative rounding to zero") << us << Form::Currency << -0.004 << 10 << 2
                                                        << "$0.00";
    // Ten digits of 123456789.123 end after the first decimal, so the cents read .10 and not .12.
    QTest::newRow("currency large") << us << Form::Currency << 123456789.123 << 10 << 2
                                    << "$123,456,789.10";
    QTest::newRow("currency precision rounds whole") << us << Form::Currency << 60351.4 << 10 << 0
                                                     << "$60,351";
    // The fallback drops the currency sign along with the grouping.
    QTest::newRow("currency falls back to general") << us << Form::Currency << 123456.0 << 5 << 2
                                                    << "1.2346E+05";
    // A no-break space stands between the amount and the euro sign; an ordinary space would not
    // compare equal.
    QTest::newRow("currency de") << de << Form::Currency << 100000.0 << 10 << 0 << "100.000" + nbsp + "€";
    // Parentheses belong to the US pattern. The German one keeps a minus in front, so the negative
    // form has to come from the locale.
    QTest::newRow("currency de negative") << de << Form::Currency << -786.7 << 10 << 2
                                          << "-786,70" + nbsp + "€";
}

void tst_NumberText::formats()
{
    QFETCH(QString, locale);
    QFETCH(Form, form);
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(int, decimals);
    QFETCH(QString, expected);

    const QLocale l(locale);
    switch (form) {
    case Form::General: QCOMPARE(FormatGeneral(l, value, precision), expected); break;
    case Form::Fixed: QCOMPARE(FormatFixed(l, value, precision, decimals), expected); break;
    case Form::Currency: QCOMPARE(FormatCurrency(l, value, precision, decimals), expected); break;
    }
}

void tst_NumberText::percents_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("trimmed");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    QTest::newRow("en_US sign after the digits") << "en_US" << false << 6.5 << 3 << "6.500%";
    QTest::newRow("en_US trimmed") << "en_US" << true << 6.5 << 3 << "6.5%";
    QTest::newRow("en_US trimmed whole") << "en_US" << true << 6.0 << 3 << "6%";
    QTest::newRow("en_US grouped thousands") << "en_US" << false << 1234.5 << 2 << "1,234.50%";
    QTest::newRow("de_DE no-break blank") << "de_DE" << true << 6.5 << 3 << QString::fromUtf8("6,5\u00a0%");
    QTest::newRow("de_AT no-break blank") << "de_AT" << false << 6.5 << 2 << QString::fromUtf8("6,50\u00a0%");
    QTest::newRow("de_CH no blank") << "de_CH" << true << 6.5 << 3 << "6.5%";
    QTest::newRow("fr_FR narrow no-break blank") << "fr_FR" << true << 0.54167 << 5 << QString::fromUtf8("0,54167\u202f%");
    QTest::newRow("es_ES no-break blank") << "es_ES" << false << 6.7 << 2 << QString::fromUtf8("6,70\u00a0%");
    QTest::newRow("tr_TR sign before the digits") << "tr_TR" << true << 6.5 << 3 << "%6,5";
    QTest::newRow("trimmed rounds at the decimals") << "en_US" << true << 6.5 / 12 << 5 << "0.54167%";
}

void tst_NumberText::percents()
{
    QFETCH(QString, locale);
    QFETCH(bool, trimmed);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);

    const QLocale l(locale);
    QCOMPARE(trimmed ? FormatPercentTrimmed(l, value, decimals) : FormatPercent(l, value, decimals), expected);
}

// Values that sit just below a half after the shown digit, but reach a half when they are first
// rounded to p significant digits: a second rounding would carry them one too high.
void tst_NumberText::roundsOnce_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("fixed");
    QTest::addColumn<QString>("currency");

    // Rounded first to five digits this would be 5.5855, and then 5.586 with three decimals.
    // Rounded once, it is 5.585.
    QTest::newRow("rate of $98,000 at $561.70") << 5.58547 << 5 << 3 << "5.585" << "$5.585";
    QTest::newRow("rate below 1%") << 0.123449 << 5 << 3 << "0.123" << "$0.123";
    // The same trap with two decimals: 98.7649 would pass through 98.765 to 98.77.
    QTest::newRow("term below 100 months") << 98.7649 << 5 << 2 << "98.76" << "$98.76";
    QTest::newRow("just below a half in cents") << 12.3449 << 5 << 2 << "12.34" << "$12.34";
    // Here the precision is the tighter limit: seven digits give 123456.8, and a zero fills the
    // second decimal.
    QTest::newRow("precision is the first limit") << 123456.78 << 7 << 2 << "123456.80" << "$123,456.80";
    // The counterpart to the rows above: this value reaches the half by itself and has to go up.
    QTest::newRow("a real half still goes up") << 5.5855 << 5 << 3 << "5.586" << "$5.586";
}

void tst_NumberText::roundsOnce()
{
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(int, decimals);
    QFETCH(QString, fixed);
    QFETCH(QString, currency);

    const QLocale us(QLocale::English, QLocale::UnitedStates);
    QCOMPARE(FormatFixed(us, value, precision, decimals), fixed);
    QCOMPARE(FormatCurrency(us, value, precision, decimals), currency);
}

// Locales with digits of their own write them, and read them back as well as ASCII digits.
void tst_NumberText::nativeDigits_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("general");
    QTest::addColumn<QString>("fixed");

    QTest::newRow("ar_EG") << "ar_EG" << QString::fromUtf8("٨٫٧٥") << QString::fromUtf8("٣٦٠٫٠٠");
    QTest::newRow("fa_IR") << "fa_IR" << QString::fromUtf8("۸٫۷۵") << QString::fromUtf8("۳۶۰٫۰۰");
    QTest::newRow("bn_BD") << "bn_BD" << QString::fromUtf8("৮.৭৫") << QString::fromUtf8("৩৬০.০০");
    QTest::newRow("mr_IN") << "mr_IN" << QString::fromUtf8("८.७५") << QString::fromUtf8("३६०.००");
}

void tst_NumberText::nativeDigits()
{
    QFETCH(QString, locale);
    QFETCH(QString, general);
    QFETCH(QString, fixed);

    const QLocale l(locale);
    QCOMPARE(FormatGeneral(l, 8.75, 15), general);
    QCOMPARE(FormatFixed(l, 360, 5, 2), fixed);
    // Reading back what was just written must give the same number, including the trailing zeros
    // of the fixed form.
    QCOMPARE(StrToFloat(l, general), 8.75);
    QCOMPARE(StrToFloat(l, fixed), 360.0);
    // ASCII digits are accepted too, but the decimal separator still has to be the locale's own.
    QCOMPARE(StrToFloat(l, QStringLiteral("8") + l.decimalPoint() + QStringLiteral("75")), 8.75);
    // The minus sign is also the locale's, so it takes the round trip as well.
    QCOMPARE(StrToFloat(l, FormatGeneral(l, -1.5, 15)), -1.5);
}

// The formatter reads the locale's patterns once and writes amounts itself; in every locale
// Qt knows they read as Qt writes the rounded value, grouping and signs included.
void tst_NumberText::formatterInEveryLocale()
{
    const QList<QLocale> all = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // An almost empty list would let the loops below pass without testing much.
    QVERIFY(all.size() > 100);
    struct Amount
    {
        double value;
        int decimals;
        // The value rounded by hand, with halves away from zero: 7.5 gives 8 and -7.5 gives -8. Qt
        // then only has to write it, and its own rounding plays no part. For -0.004 it is a plain
        // 0, so no sign is expected.
        double rounded;
    };
    const Amount amounts[] = {{0, 2, 0},          {7.5, 0, 8},        {-7.5, 0, -8},
                              {786.7004, 2, 786.7}, {1234.5, 2, 1234.5}, {-12345.678, 2, -12345.68},
                              {99999.996, 2, 100000}, {-123456.0, 0, -123456}, {1234567.891, 2, 1234567.89},
                              {-987654321.0, 0, -987654321}, {1234567890.4, 0, 1234567890}, {-0.004, 2, 0}};
    // A copy and not a reference, since the number options are changed on it.
    for (QLocale l : all) {
        for (const bool omitGroups : {false, true}) {
            l.setNumberOptions(omitGroups ? QLocale::OmitGroupSeparator : QLocale::DefaultNumberOptions);
            // Built after the options are set, because the formatter reads the locale only once.
            const NumberFormatter formatter(l);
            for (const Amount &amount : amounts) {
                // An empty symbol asks Qt for the locale's own currency sign. The precision of 10
                // is enough for the longest amount in the list, 1234567890, so none of them falls
                // back to the general form.
                QCOMPARE(formatter.currency(amount.value, 10, amount.decimals),
                         l.toCurrencyString(amount.rounded, QString(), amount.decimals));
                QCOMPARE(formatter.fixed(amount.value, 10, amount.decimals), FormatFixed(l, amount.value, 10, amount.decimals));
            }
            QCOMPARE(formatter.general(-0.000001234, 5), LocaliseNumber(l, "-1.234E-06"));
        }
    }
}

void tst_NumberText::oneShotsFollowTheLocale()
{
    // One number at a time in locales that change between the calls, as a desktop's default
    // locale and a caller's own one do: each text is that of its own locale.
    QLocale ungrouped(QStringLiteral("en_US"));
    // Same language and country as us, different only in its options. Anything kept from a call
    // with us and told apart by name alone would put the separators back in.
    ungrouped.setNumberOptions(QLocale::OmitGroupSeparator);
    const QLocale us(QStringLiteral("en_US"));
    const QLocale de(QStringLiteral("de_DE"));
    // Locales return after others have been used, and us stands on both sides of ungrouped, so a
    // formatter left over from the call before would show.
    const QLocale calls[] = {us, de, us, ungrouped, us, QLocale(QStringLiteral("fr_FR")), QLocale(QStringLiteral("en_IN")),
                             QLocale(QStringLiteral("ar_EG")), de, us};
    for (const QLocale &locale : calls) {
        // A new formatter for each round is the yardstick: it cannot hold anything from an earlier
        // locale.
        const NumberFormatter own(locale);
        QCOMPARE(FormatCurrency(locale, -1234567.891, 10, 2), own.currency(-1234567.891, 10, 2));
        QCOMPARE(FormatFixed(locale, 8.75, 5, 3), own.fixed(8.75, 5, 3));
        QCOMPARE(FormatGeneral(locale, 0.000001234, 5), own.general(0.000001234, 5));
        QCOMPARE(LocaliseNumber(locale, "-12.5"), own.localise("-12.5"));
    }
    QCOMPARE(FormatCurrency(us, 1234.5, 10, 2), QStringLiteral("$1,234.50"));
    QCOMPARE(FormatCurrency(ungrouped, 1234.5, 10, 2), QStringLiteral("$1234.50"));
    QCOMPARE(FormatCurrency(de, 1234.5, 10, 2), QStringLiteral("1.234,50\u00A0\u20AC"));

    // A QLocale built without arguments is a copy of the current default, kept here to be put
    // back.
    const QLocale before;
    QLocale::setDefault(de);
    const QString german = FormatCurrency(QLocale(), 1234.5, 10, 2);
    QLocale::setDefault(us);
    const QString american = FormatCurrency(QLocale(), 1234.5, 10, 2);
    // Restored before the comparisons, because a failed QCOMPARE leaves the function at once and
    // the tests after it would run with a changed default.
    QLocale::setDefault(before);
    QCOMPARE(german, QStringLiteral("1.234,50\u00A0\u20AC"));
    QCOMPARE(american, QStringLiteral("$1,234.50"));
}

void tst_NumberText::strToFloat_data()
{
    // Rows that are not valid expect EConvertError; their 0.0 is never compared.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("expected");

    QTest::newRow("decimal") << "en_US" << "8.75" << true << 8.75;
    QTest::newRow("blanks around") << "en_US" << " 360 " << true << 360.0;
    QTest::newRow("negative") << "en_US" << "-12.5" << true << -12.5;
    QTest::newRow("exponent") << "en_US" << "1E+20" << true << 1e20;
    // Grouped digits are refused outright, though the formatter writes them: currency texts are
    // not meant to be read back here.
    QTest::newRow("thousands separator refused") << "en_US" << "1,000" << false << 0.0;
    QTest::newRow("letters") << "en_US" << "abc" << false << 0.0;
    QTest::newRow("empty") << "en_US" << "" << false << 0.0;
    QTest::newRow("de decimal comma") << "de_DE" << "8,75" << true << 8.75;
    // In German the point separates thousands. Reading this as 875 or as 8.75 would both be wrong,
    // so it is refused.
    QTest::newRow("de point is no decimal separator") << "de_DE" << "8.75" << false << 0.0;
    // The true minus sign, U+2212, counts the same as the hyphen on the keyboard.
    QTest::newRow("minus sign") << "en_US" << "\u2212" "2.5" << true << -2.5;
    // A one with 400 zeros is far above the largest double, about 1.8E+308. It must throw and not
    // come back as infinity.
    QTest::newRow("beyond a double") << "en_US" << "1" + QString(400, u'0') << false << 0.0;
    QTest::newRow("lone minus") << "en_US" << "-" << false << 0.0;
    QTest::newRow("infinity is no number") << "en_US" << "inf" << false << 0.0;
}

void tst_NumberText::strToFloat()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, expected);

    const QLocale l(locale);
    if (valid)
        QCOMPARE(StrToFloat(l, text), expected);
    else
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToFloat(l, text));
}

void tst_NumberText::strToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("expected");

    QTest::newRow("whole") << "360" << true << 360;
    QTest::newRow("negative") << "-5" << true << -5;
    // The largest 32-bit int; the next row is one more and has to be refused, not wrapped to a
    // negative number.
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    QTest::newRow("beyond the range") << "2147483648" << false << 0;
    // A fraction is an error and is not cut down to 360.
    QTest::newRow("fraction") << "360.5" << false << 0;
    QTest::newRow("scientific") << "1E+20" << false << 0;
}

void tst_NumberText::strToInt()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, expected);

    if (valid)
        QCOMPARE(StrToInt(text), expected);
    else
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToInt(text));
}

// Locales and text need no windows, so this test runs with a QCoreApplication alone.
QTEST_GUILESS_MAIN(tst_NumberText)
#include "tst_number_text.moc"
