/*
 * Runs Qt's lupdate over the source folders into a scratch file and compares that fresh scan with
 * each committed translation file. The scan is read once, before the data rows run, and the rows
 * share it. Both sides go through the same reader and are matched by the same key. A row passes
 * when the two sets of texts agree in both directions and each scanned text has a finished
 * translation.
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

struct Entry
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    bool unfinished = false;
    bool vanished = false;

    // The same source text may be marked in several contexts or with different comments, so all
    // three parts make the key. The U+001F separator keeps them apart: "ab" with "c" and "a" with
    // "bc" give different keys.
    QString key() const { return context + u'\x1f' + source + u'\x1f' + comment; }
};

QList<Entry> ReadTs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    // One entry is filled over several turns of the loop: message starts it, source and comment
    // add to it, and translation stores it. Source and comment must therefore come before
    // translation in the file.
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
            entry = Entry{context, {}, {}, {}, false, false};
        } else if (name == u"source") {
            entry.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == u"comment") {
            entry.comment = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == u"translation") {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            entry.unfinished = type == u"unfinished";
            entry.vanished = type == u"vanished" || type == u"obsolete";
            // The attributes are read first, because this call moves the reader past the element.
            // Plural forms are child elements, so their texts arrive joined as one string.
            entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            entries << entry;
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return entries;
}

} // namespace

class tst_TranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextTranslated_data();
    void everyTextTranslated();

private:
    QTemporaryDir m_folder;
    QList<Entry> m_marked;
};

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
    // Fails when lupdate cannot be started as well as when it takes longer than two minutes.
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
    m_marked = ReadTs(scanned);
    // With an empty scan no text could be reported as missing, so a scan that found too little has
    // to stop the test here.
    QVERIFY(m_marked.size() > 100);
}

void tst_TranslationFiles::everyTextTranslated_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : QStringLiteral(MRT_TS_FILES).split(u','))
        QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
}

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
        // A text marked in the sources but stored as vanished counts as missing, since its entry
        // is retired.
        if (found == committed.cend() || found->vanished)
            missing << entry.context + QStringLiteral(": ") + entry.source;
        else if (found->unfinished || found->translation.isEmpty())
            unfinished << entry.context + QStringLiteral(": ") + entry.source;
    }
    QStringList leftOver;
    for (const Entry &entry : std::as_const(committed))
        if (!marked.contains(entry.key()))
            leftOver << entry.context + QStringLiteral(": ") + entry.source;
    // The first failed check ends the row, so missing texts are reported before untranslated ones,
    // and leftovers come last.
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the file: ") + missing.join(QStringLiteral(" | "))));
    QVERIFY2(unfinished.isEmpty(),
             qPrintable(QStringLiteral("not translated: ") + unfinished.join(QStringLiteral(" | "))));
    QVERIFY2(leftOver.isEmpty(),
             qPrintable(QStringLiteral("no longer in the sources: ") + leftOver.join(QStringLiteral(" | "))));
}

QTEST_GUILESS_MAIN(tst_TranslationFiles)
#include "tst_translation_files.moc"
