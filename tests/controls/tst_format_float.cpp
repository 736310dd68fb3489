/*
 * Checks FormatFloat, which turns a number into text by a picture string and a locale. One table
 * runs through the picture rules in US English; the other changes the locale handed in while the C
 * library is set to a German one. The calls share no state, so rows can be added in any order.
 */
#include "platform/core/format_float.h"
#include "tests/support/system_locale.h"

#include <QLocale>
#include <QTest>

// No test here touches the default locale: each call gets its QLocale as an argument.
class TestFormatFloat : public QObject
{
    Q_OBJECT

private slots:
    void pictures_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("half rounds away from zero") << "#,##0;;" << 2.5 << "3";
        // An empty negative section falls back on the first one and puts a minus in front.
        QTest::newRow("negative through positive section") << "#,##0;;" << -2.0 << "-2";
        QTest::newRow("negative half") << "#,##0" << -2.5 << "-3";
        QTest::newRow("grouping") << "#,##0" << 1234567.0 << "1,234,567";
        QTest::newRow("zero shows one digit") << "#,##0" << 0.0 << "0";
        QTest::newRow("optional digits vanish") << "#" << 0.0 << "";
        // The double nearest to 1.005 lies just below it, so this is no half and rounds down;
        // 0.125 in the next row is exact and rounds up.
        QTest::newRow("fixed places") << "0.00" << 1.005 << "1.00";
        QTest::newRow("exact half of a cent") << "0.00" << 0.125 << "0.13";
        QTest::newRow("optional decimals trimmed") << "0.##" << 5.0 << "5";
        QTest::newRow("optional decimals kept") << "0.0#" << 5.25 << "5.25";
        QTest::newRow("leading zeros") << "0000" << 42.0 << "0042";
        QTest::newRow("carry into new digit") << "#,##0" << 999.5 << "1,000";
        // A section of its own supplies the sign, here as parentheses, so no minus is added to the
        // 1.3.
        QTest::newRow("own negative section") << "0.0;(0.0)" << -1.25 << "(1.3)";
        QTest::newRow("zero section") << "0.0;-0.0;\"nil\"" << 0.0 << "nil";
        // The section is chosen after rounding: -0.4 becomes 0 and takes the third one.
        QTest::newRow("rounds to zero takes zero section") << "0;-0;zero" << -0.4 << "zero";
        QTest::newRow("rounded zero has no minus") << "0.0" << -0.01 << "0.0";
        QTest::newRow("quoted and plain literals") << "'$' #,##0.00 'k'" << 12.5 << "$ 12.50 k";
        // Inside quotes the semicolon is a literal and does not split sections. It stays between
        // the two digit places, so 12 comes out as "1;2".
        QTest::newRow("quoted section separator") << "0';'0" << 12.0 << "1;2";
        QTest::newRow("scientific") << "0.00E+00" << 12345.0 << "1.23E+04";
        QTest::newRow("scientific negative exponent") << "0.0e-0" << 0.00125 << "1.3e-3";
        // "E-" writes a sign only for a negative exponent, and the two zeros pad the exponent to
        // "02".
        QTest::newRow("scientific positive no sign") << "0.0E-00" << 125.0 << "1.3E02";
        // Integer digits appear in full even when the picture has no place for them.
        QTest::newRow("no integer places") << ".00" << 12.5 << "12.50";
        QTest::newRow("empty picture") << "" << 0.1 << "0.1";
    }

    void pictures()
    {
        QFETCH(QString, picture);
        QFETCH(double, value);
        QTEST(FormatFloat(QLocale(QLocale::English, QLocale::UnitedStates), picture, value), "text");
    }

    // The C library's locale of a German desktop has a decimal comma; nothing here may follow it.
    void followsTheLocaleHandedInOnly_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("en_US rate") << "en_US" << "0.000" << 8.75 << "8.750";
        QTest::newRow("en_US term") << "en_US" << "0" << 360.0 << "360";
        QTest::newRow("de_DE grouping") << "de_DE" << "#,##0.00" << 1234567.891 << "1.234.567,89";
        QTest::newRow("de_DE term") << "de_DE" << "0" << 360.0 << "360";
        QTest::newRow("ar_EG digits") << "ar_EG" << "0.000" << 8.75 << QString::fromUtf8("٨٫٧٥٠");
        QTest::newRow("scientific") << "de_DE" << "0.00E+00" << 12345.0 << "1,23E+04";
    }

    void followsTheLocaleHandedInOnly()
    {
        QFETCH(QString, locale);
        QFETCH(QString, picture);
        QFETCH(double, value);
        // Stands before the call, so that the number is formatted under the German setting.
        MRT_USE_SYSTEM_LOCALE("de_DE.UTF-8");
        QTEST(FormatFloat(QLocale(locale), picture, value), "text");
    }
};

// Formatting needs no application object, so the main function creates none.
QTEST_APPLESS_MAIN(TestFormatFloat)
#include "tst_format_float.moc"
