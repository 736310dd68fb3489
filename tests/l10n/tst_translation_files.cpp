/*
 * Runs lupdate over the source folders to learn which texts they mark today, then holds the
 * committed .ts files against that list. initTestCase does the scan once and keeps the result in
 * m_marked, which the tests only read; if it fails, Qt Test runs none of them. ReadTs parses the
 * fresh scan and the committed files alike, and Entry::key pairs their messages up. The tests
 * gather their faults in lists before verifying, so one run names every text with the same kind of
 * fault.
 */
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// The committed translation files against the texts the sources mark: none missing, none
// unfinished, none left over.

namespace {

// One message of a .ts file. For a numerus entry, translation is all its forms joined, so it is
// empty only when every form is; a single empty form shows only in forms.
struct Entry
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    bool unfinished = false;
    bool vanished = false;
    bool numerus = false;
    // The plural forms of a numerus entry, empty ones included.
    QStringList forms;

    // Two messages are the same when context, source and comment all agree, so one text with two
    // comments counts as two. The separator U+001F keeps the parts from running together ("ab" +
    // "c" against "a" + "bc") and cannot occur in the file's texts, since XML 1.0 forbids that
    // character.
    QString key() const { return context + u'\x1f' + source + u'\x1f' + comment; }
};

// Reads the messages in file order, carrying the current context from one to the next. Elements it
// does not name, such as locations and translators' notes, are passed over. Failures end the
// program through qFatal, because QVERIFY returns without a value and so cannot be used in a
// function that returns a list.
QList<Entry> ReadTs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"context") {
            context.clear();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            // A fresh entry for each message, so that no comment or plural form of the one before
            // is carried over. The numerus attribute is read here because it decides below how the
            // translation is read.
            entry = Entry{context, {}, {}, {}, false, false,
                          xml.attributes().value(QStringLiteral("numerus")) == u"yes", {}};
        } else if (name == u"source") {
            entry.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == u"comment") {
            entry.comment = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == u"translation") {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            entry.unfinished = type == u"unfinished";
            // Both types mark an entry kept in the file although the sources had dropped its text.
            entry.vanished = type == u"vanished" || type == u"obsolete";
            if (entry.numerus) {
                // Each child element is one plural form. Empty ones are appended as well, so the
                // number of forms stays what the file holds.
                while (xml.readNextStartElement())
                    entry.forms << xml.readElementText();
                entry.translation = entry.forms.join(QString());
            } else {
                entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
            // The translation completes the entry, so source and comment must come before it in
            // the message, as lupdate writes them. A message without a translation element is not
            // recorded.
            entries << entry;
        }
    }
    // The loop also ends on malformed XML; without this check a damaged file would pass for a
    // shorter one.
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return entries;
}

// Texts laid out with a blank at their edge, as the windows of the original program show them;
// any other text that begins or ends with a blank is a piece glued to another.
const std::pair<const char *, const char *> DesignedBlanks[]{
    // the grid corner's captions
    {"SpreadTable", " Loan / Rate"},
    {"SpreadTable", " Pmt / Rate"},
    {"SpreadTable", " Loan / Pmt"},
    // the about box
    {"TAboutBox", " Click to visit Brannoway Software's website ..."},
    {"TAboutBox", " &OK"},
    {"TAboutBox", " Close About ..."},
    // the farewell window
    {"TfrmClose", "  Return"},
    {"TfrmClose", " Return to Mirelton Pro"},
    {"TfrmClose", "  Quit"},
    {"TfrmClose", " Exit Mirelton Pro"},
    // the disclaimer
    {"TfrmDisclaim", " &OK"},
    // the main window's status hints and menu captions
    {"TfrmMain", " Welcome to Brannoway Software's Mirelton Pro!"},
    {"TfrmMain", " Print ..."},
    {"TfrmMain", " Printer Setup ..."},
    {"TfrmMain", " Exit"},
    {"TfrmMain", " Disclaimer ..."},
    {"TfrmMain", " Help ..."},
    {"TfrmMain", " Check for Updates ..."},
    {"TfrmMain", " Enter the amount of the loan"},
    {"TfrmMain", " Enter the interest rate"},
    {"TfrmMain", " Enter the monthly payment amount"},
    {"TfrmMain", " Click the radio button of the variable to be calculated and displayed in the grid."},
    {"TfrmMain", " Click the radio button of the loan amount increment to use for calculations"},
    {"TfrmMain", " Click the radio button of the interest rate increment to use for calculations"},
    {"TfrmMain", " Click the radio button of the payment increment to use for calculations"},
    {"TfrmMain", " Grid is displaying Payment Amounts"},
    {"TfrmMain", " Grid is displaying Loan Amounts"},
    {"TfrmMain", " Grid is displaying Interest Rates"},
    {"TfrmMain", " Grid is displaying Term in Months"},
    {"TfrmMain", " Compare loan offers by their APR, points, fees and cost over time"},
    {"TfrmMain", " Show the amortization schedule of the loan in the centre of the grid"},
    {"TfrmMain", " Show the amortization schedule of the loan in the cell clicked, or in the centre of the grid"},
    {"TfrmMain", " Save the table as a CSV file for a spreadsheet"},
    {"TfrmMain", " Copy the table to the clipboard, to paste into a spreadsheet"},
    // the preview's buttons
    {"TfrmPreview", " Zoom &Out"},
    {"TfrmPreview", " &100%"},
    {"TfrmPreview", " Zoom &In"},
    {"TfrmPreview", " Save as P&DF..."},
    {"TfrmPreview", " &Print"},
    {"TfrmPreview", " &Close"},
    // the update center
    {"TfrmUpdate", " Current Version"},
    {"TfrmUpdate", " Current Compile Date"},
    {"TfrmUpdate", " Check for Update ..."},
    {"TfrmUpdate", " &Retrieve Update"},
    {"TfrmUpdate", " Retrieve Update ..."},
    {"TfrmUpdate", " &Close Update Center"},
};

} // namespace

class tst_TranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void everyPluralForm_data();
    void everyPluralForm();
    void englishHoldsOnlyPluralForms();
    void noTextGluedByItsBlanks();

private:
    // Holds the scan's output and is deleted with the test object, so the committed files are
    // never written to.
    QTemporaryDir m_folder;
    // The texts the sources mark now. They come from a new file, so their own translations are of
    // no use; the tests read only the key, the texts and the numerus mark.
    QList<Entry> m_marked;
};

// The MRT_ names are string literals supplied by the build; the folder list is separated by
// commas, and each folder is taken relative to the source directory.
void tst_TranslationFiles::initTestCase()
{
    QVERIFY(m_folder.isValid());
    const QString scanned = m_folder.filePath(QStringLiteral("scanned.ts"));
    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                          QStringLiteral("-extensions"), QStringLiteral("cpp,h")};
    for (const QString &folder : QStringLiteral(MRT_TRANSLATED_FOLDERS).split(u','))
        arguments << QStringLiteral(MRT_SOURCE_DIR "/") + folder;
    arguments << QStringLiteral("-ts") << scanned;
    QProcess lupdate;
    lupdate.start(QStringLiteral(MRT_LUPDATE), arguments);
    // Waits up to two minutes, and is false as well when the tool could not be started.
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
    m_marked = ReadTs(scanned);
    // A scan that found next to nothing would leave some tests with nothing to fault, so a low
    // count stops the run here.
    QVERIFY(m_marked.size() > 100);
}

void tst_TranslationFiles::everyTextTranslated_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : QStringLiteral(MRT_TS_FILES).split(u','))
        QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
}

// Compares in both directions by key. An edited source text shows up twice: if " Exit" became
// "Exit", the new key is missing from the file and the old one is left over. The missing texts are
// verified first and end the row, so the left-over ones are reported once those are in.
void tst_TranslationFiles::everyTextTranslated()
{
    QFETCH(QString, file);
    QHash<QString, Entry> committed;
    for (const Entry &entry : ReadTs(file))
        committed.insert(entry.key(), entry);

    QStringList missing, unfinished;
    QSet<QString> marked;
    for (const Entry &entry : std::as_const(m_marked)) {
        marked.insert(entry.key());
        const auto found = committed.constFind(entry.key());
        // A vanished entry counts as missing even if it still has a translation, since the file
        // treats it as dropped.
        if (found == committed.cend() || found->vanished)
            missing << entry.context + QStringLiteral(": ") + entry.source;
        else if (found->unfinished || found->translation.isEmpty())
            unfinished << entry.context + QStringLiteral(": ") + entry.source;
    }
    QStringList leftOver;
    // Vanished entries are not exempt: one whose text the sources no longer mark has to be removed
    // from the file.
    for (const Entry &entry : std::as_const(committed))
        if (!marked.contains(entry.key()))
            leftOver << entry.context + QStringLiteral(": ") + entry.source;
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the file: ") + missing.join(QStringLiteral(" | "))));
    QVERIFY2(unfinished.isEmpty(),
             qPrintable(QStringLiteral("not translated: ") + unfinished.join(QStringLiteral(" | "))));
    QVERIFY2(leftOver.isEmpty(),
             qPrintable(QStringLiteral("no longer in the sources: ") + leftOver.join(QStringLiteral(" | "))));
}

void tst_TranslationFiles::everyPluralForm_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("forms");
    QTest::newRow("German: one, other") << QStringLiteral(MRT_SOURCE_DIR "/resources/translations/mrtpro_de.ts") << 2;
    QTest::newRow("French: one (0 and 1), other") << QStringLiteral(MRT_SOURCE_DIR "/resources/translations/mrtpro_fr.ts") << 2;
    QTest::newRow("Spanish: one, other") << QStringLiteral(MRT_SOURCE_DIR "/resources/translations/mrtpro_es.ts") << 2;
    QTest::newRow("English: one, other") << QStringLiteral(MRT_PLURALS_TS_FILE) << 2;
}

// Looks only at the texts the sources mark as counted. The checks run from coarse to fine and each
// text is reported for the first it fails, so the form count is known to be right before the forms
// themselves are examined.
void tst_TranslationFiles::everyPluralForm()
{
    QFETCH(QString, file);
    QFETCH(int, forms);
    QHash<QString, Entry> committed;
    for (const Entry &entry : ReadTs(file))
        committed.insert(entry.key(), entry);

    QStringList faults;
    int plurals = 0;
    for (const Entry &entry : std::as_const(m_marked)) {
        if (!entry.numerus)
            continue;
        ++plurals;
        const QString name = entry.context + QStringLiteral(": ") + entry.source;
        const auto found = committed.constFind(entry.key());
        if (found == committed.cend() || found->vanished || found->unfinished)
            faults << name + QStringLiteral(" (not translated)");
        else if (!found->numerus || found->forms.size() != forms)
            faults << name + QStringLiteral(" (%1 forms)").arg(found->forms.size());
        else if (found->forms.contains(QString()))
            faults << name + QStringLiteral(" (an empty form)");
        else if (entry.source.contains(QStringLiteral("%Ln"))
                 && found->forms.filter(QStringLiteral("%Ln")).size() != found->forms.size())
            faults << name + QStringLiteral(" (a form without its number)");
    }
    // Without a single plural text the loop would find no faults and the test would pass without
    // having checked anything.
    QVERIFY2(plurals > 0, "the sources mark no plural texts");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
}

// English is the language of the sources: its file holds the plural forms, and nothing else.
void tst_TranslationFiles::englishHoldsOnlyPluralForms()
{
    QSet<QString> plurals;
    for (const Entry &entry : std::as_const(m_marked))
        if (entry.numerus)
            plurals.insert(entry.key());
    QStringList strays;
    // An entry must be numerus in the file and in the sources alike. everyPluralForm checks the
    // other direction, that no plural text is absent from the English file.
    for (const Entry &entry : ReadTs(QStringLiteral(MRT_PLURALS_TS_FILE)))
        if (!entry.numerus || !plurals.contains(entry.key()))
            strays << entry.context + QStringLiteral(": ") + entry.source;
    QVERIFY2(strays.isEmpty(), qPrintable(QStringLiteral("not a plural text of the sources: ") + strays.join(QStringLiteral(" | "))));
}

// Reports marked texts with white space at either end unless DesignedBlanks lists them. The match
// is exact, blanks included: "  Return" with two blanks does not admit " Return" with one. An
// entry in that table that matches no text is not reported.
void tst_TranslationFiles::noTextGluedByItsBlanks()
{
    QSet<QString> designed;
    // The key leaves out the comment, so one line of the table covers the text under any comment
    // in that context.
    for (const auto &[context, text] : DesignedBlanks)
        designed.insert(QLatin1String(context) + u'\x1f' + QLatin1String(text));
    QStringList glued;
    for (const Entry &entry : std::as_const(m_marked)) {
        const QString &text = entry.source;
        // The empty text is ruled out first, because front and back need at least one character.
        if (text.isEmpty() || (!text.front().isSpace() && !text.back().isSpace()))
            continue;
        if (!designed.contains(entry.context + u'\x1f' + text))
            glued << entry.context + QStringLiteral(": \"") + text + u'"';
    }
    QVERIFY2(glued.isEmpty(), qPrintable(QStringLiteral("a blank at the edge: ") + glued.join(QStringLiteral(" | "))));
}

QTEST_GUILESS_MAIN(tst_TranslationFiles)
#include "tst_translation_files.moc"
