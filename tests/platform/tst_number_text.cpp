#include "platform/exceptions.h"
#include "platform/number_text.h"

#include <QLocale>
#include <QTest>

class tst_NumberText : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void formats_data();
    void formats();
    void followsLocaleAtEveryCall();
    void strToFloat_data();
    void strToFloat();
    void strToInt_data();
    void strToInt();
};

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
    QTest::newRow("general rounds to p digits") << us << Form::General << 2.123456 << 5 << 0 << "2.1235";
    QTest::newRow("general smallest plain") << us << Form::General << 0.00001 << 5 << 0 << "0.00001";
    QTest::newRow("general below plain range") << us << Form::General << 0.000001234 << 5 << 0 << "1.234E-06";
    QTest::newRow("general more integer digits than p") << us << Form::General << 123456.0 << 5 << 0
                                                        << "1.2346E+05";
    QTest::newRow("general rounding adds a digit") << us << Form::General << 99999.7 << 5 << 0 << "1E+05";
    QTest::newRow("general 15 digits") << us << Form::General << 1.0 / 3 << 15 << 0 << "0.333333333333333";
    QTest::newRow("general large") << us << Form::General << 1e20 << 15 << 0 << "1E+20";
    QTest::newRow("general de separator") << de << Form::General << 8.75 << 15 << 0 << "8,75";
    QTest::newRow("general de scientific") << de << Form::General << -123456.0 << 5 << 0 << "-1,2346E+05";

    QTest::newRow("fixed pads decimals") << us << Form::Fixed << 8.75 << 5 << 3 << "8.750";
    QTest::newRow("fixed limited by precision") << us << Form::Fixed << 123.4567 << 5 << 3 << "123.460";
    QTest::newRow("fixed term") << us << Form::Fixed << 360.0009 << 5 << 2 << "360.00";
    QTest::newRow("fixed zero") << us << Form::Fixed << 0.0 << 5 << 2 << "0.00";
    QTest::newRow("fixed negative") << us << Form::Fixed << -3.5 << 5 << 2 << "-3.50";
    QTest::newRow("fixed negative rounding to zero") << us << Form::Fixed << -0.001 << 5 << 2 << "0.00";
    QTest::newRow("fixed half away from zero") << us << Form::Fixed << 2.675 << 5 << 2 << "2.68";
    QTest::newRow("fixed negative half") << us << Form::Fixed << -0.125 << 5 << 2 << "-0.13";
    QTest::newRow("fixed below one") << us << Form::Fixed << 0.0456 << 5 << 3 << "0.046";
    QTest::newRow("fixed falls back to general") << us << Form::Fixed << 123456.7 << 5 << 2 << "1.2346E+05";
    QTest::newRow("fixed de") << de << Form::Fixed << 11.148 << 5 << 3 << "11,148";

    QTest::newRow("currency whole dollars") << us << Form::Currency << 100000.0 << 10 << 0 << "$100,000";
    QTest::newRow("currency cents") << us << Form::Currency << 786.7004 << 10 << 2 << "$786.70";
    QTest::newRow("currency negative in parentheses") << us << Form::Currency << -4000.0 << 10 << 0
                                                      << "($4,000)";
    QTest::newRow("currency negative cents") << us << Form::Currency << -12.345 << 10 << 2 << "($12.35)";
    QTest::newRow("currency zero") << us << Form::Currency << 0.0 << 10 << 2 << "$0.00";
    QTest::newRow("currency negative rounding to zero") << us << Form::Currency << -0.004 << 10 << 2
                                                        << "$0.00";
    QTest::newRow("currency large") << us << Form::Currency << 123456789.123 << 10 << 2
                                    << "$123,456,789.10";
    QTest::newRow("currency precision rounds whole") << us << Form::Currency << 60351.4 << 10 << 0
                                                     << "$60,351";
    QTest::newRow("currency falls back to general") << us << Form::Currency << 123456.0 << 5 << 2
                                                    << "1.2346E+05";
    QTest::newRow("currency de") << de << Form::Currency << 100000.0 << 10 << 0 << "100.000" + nbsp + "€";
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

    QLocale::setDefault(QLocale(locale));
    switch (form) {
    case Form::General: QCOMPARE(FormatGeneral(value, precision), expected); break;
    case Form::Fixed: QCOMPARE(FormatFixed(value, precision, decimals), expected); break;
    case Form::Currency: QCOMPARE(FormatCurrency(value, precision, decimals), expected); break;
    }
}

void tst_NumberText::followsLocaleAtEveryCall()
{
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    QCOMPARE(FormatCurrency(1234.5, 10, 2), QStringLiteral("$1,234.50"));
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    QCOMPARE(FormatCurrency(1234.5, 10, 2), QStringLiteral("1.234,50\u00A0€"));
}

void tst_NumberText::strToFloat_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("expected");

    QTest::newRow("decimal") << "en_US" << "8.75" << true << 8.75;
    QTest::newRow("blanks around") << "en_US" << " 360 " << true << 360.0;
    QTest::newRow("negative") << "en_US" << "-12.5" << true << -12.5;
    QTest::newRow("exponent") << "en_US" << "1E+20" << true << 1e20;
    QTest::newRow("thousands separator refused") << "en_US" << "1,000" << false << 0.0;
    QTest::newRow("letters") << "en_US" << "abc" << false << 0.0;
    QTest::newRow("empty") << "en_US" << "" << false << 0.0;
    QTest::newRow("de decimal comma") << "de_DE" << "8,75" << true << 8.75;
    QTest::newRow("de point is no decimal separator") << "de_DE" << "8.75" << false << 0.0;
}

void tst_NumberText::strToFloat()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, expected);

    QLocale::setDefault(QLocale(locale));
    if (valid)
        QCOMPARE(StrToFloat(text), expected);
    else
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToFloat(text));
}

void tst_NumberText::strToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("expected");

    QTest::newRow("whole") << "360" << true << 360;
    QTest::newRow("negative") << "-5" << true << -5;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    QTest::newRow("beyond the range") << "2147483648" << false << 0;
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

QTEST_GUILESS_MAIN(tst_NumberText)
#include "tst_number_text.moc"
