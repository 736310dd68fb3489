/*
 * Checks the functions that read update information out of a web page, using tables of rows: each
 * slot ending in _data fills the table, and Qt Test runs the slot of the same name once per row.
 * The page is tested in layers: first a single line, then a page against a list of names, then a
 * page against a full set of tag names that fills the items. The rest covers what is done with
 * such values: comparing versions, converting dates and accepting addresses. The slots share no
 * state, so each can run alone.
 */
#include "platform/core/exceptions.h"
#include "web/core/info_date.h"
#include "web/core/info_items.h"
#include "web/core/info_page.h"
#include "web/core/version_compare.h"
#include "web/core/web_address.h"

#include <QTest>

// Makes the enumeration known to Qt's meta-type system, through which versions_data() declares its
// format column and QFETCH reads it back.
Q_DECLARE_METATYPE(TWfiVersionFormat)

class tst_WebPage : public QObject
{
    Q_OBJECT

private slots:
    void tagLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("isTag");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");

        // One character too long on purpose: with 1000 letters the closing quote is the 1001st
        // character of the name's text, with 999 it is the 1000th.
        const QString longName(1000, u'a');
        QTest::newRow("keyword in capitals") << "<META HTTP-EQUIV=\"version\" CONTENT=\"1.6.12\">" << true
                                             << "version" << "1.6.12";
        // The keyword is found in either case, unlike CONTENT, which counts only in capitals, as
        // the row on small-letter content below shows.
        QTest::newRow("keyword in small letters") << "<meta http-equiv=\"version\" CONTENT=\"1.6.12\">" << true
                                                  << "version" << "1.6.12";
        QTest::newRow("name keeps its case") << "<Meta Http-Equiv=\"Version\" CONTENT=\"2\">" << true
                                             << "Version" << "2";
        // The line still counts as a tag: a value that cannot be found leaves an empty string and
        // does not make the result empty as a whole.
        QTest::newRow("content in small letters is no value")
            << "<meta http-equiv=\"version\" content=\"1.6.12\">" << true << "version" << "";
        QTest::newRow("no content gives an empty value") << "<META HTTP-EQUIV=\"version\">" << true
                                                         << "version" << "";
        // The expected name is the single blank between the equals sign and the opening quote, as
        // if the two characters after the keyword were skipped unread. Looking for the opening
        // quote instead would give "version" and change this result.
        QTest::newRow("blanks around the equals sign give a wrong name")
            << "<META HTTP-EQUIV = \"version\" CONTENT=\"1\">" << true << " " << "1";
        // Giving up on the name must not lose the value, so "v" is still expected.
        QTest::newRow("name without a closing quote within 1000 characters")
            << QStringLiteral("<META HTTP-EQUIV=\"%1\" CONTENT=\"v\">").arg(longName) << true << "" << "v";
        // The limit of 1000 includes the closing quote, which leaves room for 999 characters of
        // name.
        QTest::newRow("name closed at the 1000th character")
            << QStringLiteral("<META HTTP-EQUIV=\"%1\" CONTENT=\"v\">").arg(longName.left(999)) << true
            << longName.left(999) << "v";
        // An unclosed value is dropped whole; the text up to the end of the line is not taken in
        // its place.
        QTest::newRow("value without a closing quote") << "<META HTTP-EQUIV=\"version\" CONTENT=\"1.6.12"
                                                       << true << "version" << "";
        QTest::newRow("name without any quote") << "<META HTTP-EQUIV" << true << "" << "";
        QTest::newRow("only the first keyword counts")
            << "<META HTTP-EQUIV=\"a\" CONTENT=\"1\"><META HTTP-EQUIV=\"b\" CONTENT=\"2\">" << true << "a" << "1";
        // CONTENT is looked for in the whole line and not only behind the keyword. The row also
        // has no angle bracket, so the keyword is matched without one.
        QTest::newRow("content before the keyword") << "CONTENT=\"x\" META HTTP-EQUIV=\"n\"" << true << "n"
                                                    << "x";
        // Neither the outer blanks nor the entity are touched: trimming or decoding would be up to
        // the caller.
        QTest::newRow("value as written") << "<META HTTP-EQUIV=\"url\" CONTENT=\" a&amp;b \">" << true << "url"
                                          << " a&amp;b ";
        // In capitals a sharp s becomes two letters, "SS". A position found in a capitalised copy
        // would then be one too far in the original line and cut the name and value wrongly.
        QTest::newRow("a sharp s before the keyword keeps the positions")
            << QStringLiteral(u"ß<META HTTP-EQUIV=\"version\" CONTENT=\"1\">") << true << "version" << "1";
        // The keyword is compared as fixed text with exactly one blank, so this line is no tag at
        // all.
        QTest::newRow("two blanks in the keyword") << "<META  HTTP-EQUIV=\"version\" CONTENT=\"1\">" << false
                                                   << "" << "";
        QTest::newRow("plain text") << "<p>Version 1.6.12 is out.</p>" << false << "" << "";
    }

    // The name and value are compared only when there is a tag. In rows that expect none, these
    // two columns are fillers.
    void tagLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, isTag);
        QFETCH(QString, name);
        QFETCH(QString, value);
        const std::optional<InfoPageTag> tag = ReadTagLine(line);
        QCOMPARE(tag.has_value(), isTag);
        if (tag) {
            QCOMPARE(tag->name, name);
            QCOMPARE(tag->value, value);
        }
    }

    // The values stand in the order of the names asked for, not in the order of the page, with one
    // value for each name.
    void page_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("values");

        const QString version = QStringLiteral("<META HTTP-EQUIV=\"version\" CONTENT=\"1.6.12\">");
        const QString date = QStringLiteral("<META HTTP-EQUIV=\"date\" CONTENT=\"June 27, 1999\">");
        const QStringList names{"version", "date"};
        const QStringList both{"1.6.12", "June 27, 1999"};
        QTest::newRow("CR LF endings") << version + "\r\n" + date + "\r\n" << names << both;
        // The last line has no line break after it here and must still be read.
        QTest::newRow("CR endings") << version + "\r" + date << names << both;
        QTest::newRow("LF endings") << version + "\n" + date << names << both;
        // The second break only adds an empty line between the tags, which holds no tag and
        // changes nothing.
        QTest::newRow("LF CR counts as two breaks") << version + "\n\r" + date << names << both;
        // The page gives "1.6.12" first and "2.0" after it; the second overwrites the first, so a
        // reader may not stop at the first match.
        QTest::newRow("a later line wins")
            << version + "\n" + "<META HTTP-EQUIV=\"version\" CONTENT=\"2.0\">" << names
            << QStringList{"2.0", ""};
        QTest::newRow("a missing tag stays empty") << version << names << QStringList{"1.6.12", ""};
        QTest::newRow("names match case-sensitively") << version << QStringList{"Version", "VERSION"}
                                                      << QStringList{"", ""};
        // The search must go on after the first equal name, or the second entry would stay empty.
        QTest::newRow("every equal name is filled") << version << QStringList{"version", "version"}
                                                    << QStringList{"1.6.12", "1.6.12"};
        // An empty name is compared like any other, so asking for one picks up a tag whose name is
        // empty.
        QTest::newRow("an empty name matches a tag with an empty name")
            << version + "\n" + "<META HTTP-EQUIV=\"\" CONTENT=\"readme.txt\">" << QStringList{"version", ""}
            << QStringList{"1.6.12", "readme.txt"};
        // The first line has the name but no content, and the second has content but no keyword,
        // so neither yields the version.
        QTest::newRow("a tag across two lines is not read")
            << "<META HTTP-EQUIV=\"version\"\nCONTENT=\"1.6.12\">" << names << QStringList{"", ""};
        // The sentence in the body contains the keyword in small letters. By the rules in
        // tagLine_data() that makes it a tag line, but with no quote its name is empty, so it
        // disturbs neither of the names asked for.
        QTest::newRow("HTML around the tags")
            << "<!DOCTYPE html>\r\n<html><head>\r\n<title>Mirelton Pro</title>\r\n  " + version + "\r\n  " + date
                   + "\r\n</head>\r\n<body><p>meta http-equiv is explained below.</p></body></html>\r\n"
            << names << both;
        // The result still has one entry per name, so callers can index it without looking at its
        // size first.
        QTest::newRow("empty page") << "" << names << QStringList{"", ""};
    }

    // Comparing whole lists checks their length and order along with the texts.
    void page()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, names);
        QFETCH(QStringList, values);
        QCOMPARE(ReadInfoPage(page, names), values);
    }

    // Each tag fills its own item: the page names every tag once, each with a value of its own,
    // in an order unlike the items'.
    void itemsOfEachTag()
    {
        TWfiTags tags;
        tags.ProductNameTag = QStringLiteral("name");
        tags.ReadMeTag = QStringLiteral("readme");
        tags.ReadMeExtTag = QStringLiteral("readmefile");
        tags.VersionTag = QStringLiteral("version");
        tags.DateTag = QStringLiteral("date");
        tags.AuthorTag = QStringLiteral("author");
        tags.AuthorEMailTag = QStringLiteral("email");
        tags.DownloadTag = QStringLiteral("url");
        tags.RedirectTag = QStringLiteral("redirect");
        tags.RunParamsTag = QStringLiteral("runparams");
        tags.SizeTag = QStringLiteral("size");
        tags.Sha256Tag = QStringLiteral("sha256");
        tags.SignatureTag = QStringLiteral("signature");
        const QString page = QStringLiteral(
            "<META HTTP-EQUIV=\"signature\" CONTENT=\"c2lnbmVk\">\n"
            "<META HTTP-EQUIV=\"sha256\" CONTENT=\"ab12\">\n"
            "<META HTTP-EQUIV=\"size\" CONTENT=\"4096\">\n"
            "<META HTTP-EQUIV=\"runparams\" CONTENT=\"--quiet\">\n"
            "<META HTTP-EQUIV=\"redirect\" CONTENT=\"http://mirror.example/p.htm\">\n"
            "<META HTTP-EQUIV=\"url\" CONTENT=\"http://host.example/MrtPro.exe\">\n"
            "<META HTTP-EQUIV=\"email\" CONTENT=\"support@host.example\">\n"
            "<META HTTP-EQUIV=\"author\" CONTENT=\"Brannoway\">\n"
            "<META HTTP-EQUIV=\"date\" CONTENT=\"June 27, 1999\">\n"
            "<META HTTP-EQUIV=\"version\" CONTENT=\"1.6.12\">\n"
            "<META HTTP-EQUIV=\"readmefile\" CONTENT=\"http://host.example/readme.pdf\">\n"
            "<META HTTP-EQUIV=\"readme\" CONTENT=\"http://host.example/readme.txt\">\n"
            "<META HTTP-EQUIV=\"name\" CONTENT=\"Mirelton Pro\">\n");
        // All items stay text exactly as the page has them: the date is not converted, the size is
        // not a number yet and the signature is not decoded.
        const TWfiItems items = ReadInfoItems(page, tags);
        QCOMPARE(items.productName, QStringLiteral("Mirelton Pro"));
        QCOMPARE(items.readMe, QStringLiteral("http://host.example/readme.txt"));
        QCOMPARE(items.readMeExt, QStringLiteral("http://host.example/readme.pdf"));
        QCOMPARE(items.version, QStringLiteral("1.6.12"));
        QCOMPARE(items.dateText, QStringLiteral("June 27, 1999"));
        QCOMPARE(items.author, QStringLiteral("Brannoway"));
        QCOMPARE(items.authorEMail, QStringLiteral("support@host.example"));
        QCOMPARE(items.downloadURL, QStringLiteral("http://host.example/MrtPro.exe"));
        QCOMPARE(items.redirectURL, QStringLiteral("http://mirror.example/p.htm"));
        QCOMPARE(items.runParams, QStringLiteral("--quiet"));
        QCOMPARE(items.size, QStringLiteral("4096"));
        QCOMPARE(items.sha256, QStringLiteral("ab12"));
        QCOMPARE(items.signature, QStringLiteral("c2lnbmVk"));

        // Without names for them, the tags fill nothing.
        QVERIFY(ReadInfoItems(page, TWfiTags()) == TWfiItems());
    }

    // With build numbers, the parts between the dots are compared as numbers from the left, and
    // the first difference decides. With simple strings, the whole text is compared character by
    // character.
    void versions_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<TWfiVersionFormat>("format");
        QTest::addColumn<bool>("newer");

        const auto build = TWfiVersionFormat::wfivBuildNumber;
        const auto simple = TWfiVersionFormat::wfivSimpleString;
        QTest::newRow("1.6.12 after 1.6.11") << "1.6.11" << "1.6.12" << build << true;
        QTest::newRow("1.7 after 1.6.11") << "1.6.11" << "1.7" << build << true;
        QTest::newRow("2 after 1.6.11") << "1.6.11" << "2" << build << true;
        QTest::newRow("equal") << "1.6.11" << "1.6.11" << build << false;
        // Three parts are equal and the current version has no fourth, so the 5 is ignored and
        // this is not newer.
        QTest::newRow("offered's extra parts are not looked at") << "1.6.11" << "1.6.11.5" << build << false;
        // As numbers 2 is less than 11, although the text "2" would sort after "11".
        QTest::newRow("1.6.2 before 1.6.11") << "1.6.11" << "1.6.2" << build << false;
        QTest::newRow("1 before 1.6.11") << "1.6.11" << "1" << build << false;
        QTest::newRow("1.10 after 1.9 by number") << "1.9" << "1.10" << build << true;
        // After 1 against 1, the offered version has run out of parts, and its last part, 1, is
        // compared again, now with 0. It is greater, so "1" counts as newer than "1.0.5". In the
        // row with "1" against "1.6.11" the same step compares 1 with 6 and gives false.
        QTest::newRow("offered's last part stands against the rest") << "1.0.5" << "1" << build << true;
        // A page without a version tag gives an empty text, which must not be announced as an
        // update.
        QTest::newRow("no version on the page") << "1.6.11" << "" << build << false;
        // The last parts compared are 11 and 0, so the offered version is older.
        QTest::newRow("a part that is no number counts as 0") << "1.6.11" << "1.6.beta" << build << false;
        QTest::newRow("current part that is no number counts as 0") << "1.x" << "1.1" << build << true;
        // The third character decides: "1" sorts before "9", whatever number follows.
        QTest::newRow("1.10 before 1.9 as text") << "1.9" << "1.10" << simple << false;
        QTest::newRow("1.6.12 after 1.6.11 as text") << "1.6.11" << "1.6.12" << simple << true;
        QTest::newRow("the longer text sorts after") << "1.6" << "1.6.0" << simple << true;
        // The comparison goes by character code, where "B" is 66 and "b" is 98, and not by the
        // alphabetical order of a language.
        QTest::newRow("capitals sort before small letters") << "b" << "B" << simple << false;
        QTest::newRow("equal text") << "1.6.11" << "1.6.11" << simple << false;
    }

    // The installed version comes first and the offered one second; swapped, the rows that expect
    // true would fail.
    void versions()
    {
        QFETCH(QString, current);
        QFETCH(QString, offered);
        QFETCH(TWfiVersionFormat, format);
        QFETCH(bool, newer);
        QCOMPARE(VersionIsNewer(current, offered, format), newer);
    }

    // The month may be written in full or with its first three letters, in any mixture of case.
    void dates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");

        QTest::newRow("month name") << "June 27, 1999" << QDate(1999, 6, 27);
        QTest::newRow("small letters") << "june 27, 1999" << QDate(1999, 6, 27);
        QTest::newRow("three letters") << "Jun 27, 1999" << QDate(1999, 6, 27);
        QTest::newRow("one-digit day") << "jun 7, 1999" << QDate(1999, 6, 7);
        QTest::newRow("last month") << "DECEMBER 31, 2024" << QDate(2024, 12, 31);
        // 2000 is a leap year because it is divisible by 400, although it ends a century.
        QTest::newRow("leap day") << "February 29, 2000" << QDate(2000, 2, 29);
    }

    void dates()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(ConvertMonthDayYear(text), date);
    }

    void badDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("day before month, no comma") << "27 June 1999";
        QTest::newRow("no comma") << "June 27 1999";
        // June has 30 days. The date must be refused and not carried over to July 1.
        QTest::newRow("impossible date") << "June 31, 1999";
        QTest::newRow("no leap day") << "February 29, 1999";
        QTest::newRow("month not found") << "Foo 27, 1999";
        QTest::newRow("day no integer") << "June xx, 1999";
        QTest::newRow("year no integer") << "June 27, 19x9";
        // QDate knows no year 0, so the number converts but the date is invalid.
        QTest::newRow("year 0") << "June 27, 0000";
        QTest::newRow("comma first") << ", 1999";
        QTest::newRow("empty") << "";
    }

    // A row fails if nothing is thrown, and also if the exception is of another type, so callers
    // may rely on catching EConvertError alone.
    void badDates()
    {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(EConvertError, ConvertMonthDayYear(text));
    }

    // Being a well-formed address is not enough: the scheme must be http or https, in any case,
    // and something must follow it.
    void webAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("http") << "http://www.brannoway.example/MrtPro/MrtPro.htm" << true;
        QTest::newRow("https") << "https://www.brannoway.example/MrtPro/MrtPro.htm" << true;
        QTest::newRow("scheme in capitals") << "HTTP://www.brannoway.example/" << true;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("ftp") << "ftp://www.brannoway.example/MrtPro.exe" << false;
        // Without a scheme the text is refused; http is not assumed.
        QTest::newRow("relative") << "MrtPro/MrtPro.htm" << false;
        QTest::newRow("scheme only") << "http://" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("empty") << "" << false;
    }

    void webAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        QCOMPARE(IsWebAddress(address), accepted);
    }
};

// Runs the tests without an application object, which is enough while they work on plain values. A
// test that needs an event loop would need another main macro.
QTEST_APPLESS_MAIN(tst_WebPage)
#include "tst_web_page.moc"
