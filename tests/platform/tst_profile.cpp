/*
 * Checks an ini file class on three levels: looking a value up in text, changing a value while
 * leaving the rest of the text alone, and saving to disk. The read and write tests take their
 * cases from the data function beside them and work on text in memory through setText and text.
 * The other three use a fresh temporary directory each and go through UpdateFile, then inspect
 * both the file's contents and the directory's listing.
 */
#include "platform/core/profile.h"
#include "tests/support/full_disk.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_Profile : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void write_data();
    void write();
    void fileNameWithoutCase();
    void saveReplacesTheFileWhole();
    void failedSaveKeepsTheOldFile();
};

void tst_Profile::read_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("missing file") << QByteArray() << "default";
    QTest::newRow("plain") << QByteArray("[LastValues]\nTerm=240\n") << "240";
    // Section and key match without regard to case, so [lastvalues] and TERM answer a request for
    // LastValues and Term.
    QTest::newRow("names in another case") << QByteArray("[lastvalues]\nTERM=240\n") << "240";
    QTest::newRow("blanks around names and value") << QByteArray(" [ LastValues ] \n  Term = 240 \n") << "240";
    QTest::newRow("CR LF lines") << QByteArray("[LastValues]\r\nTerm=240\r\n") << "240";
    QTest::newRow("no last line end") << QByteArray("[LastValues]\nTerm=240") << "240";
    QTest::newRow("key of another section") << QByteArray("[Other]\nTerm=1\n[LastValues]\nLoan=5\n") << "default";
    // When a key is repeated, the first line counts: 240, not 120.
    QTest::newRow("first of two") << QByteArray("[LastValues]\nTerm=240\nTerm=120\n") << "240";
    QTest::newRow("commented out") << QByteArray("[LastValues]\n;Term=240\n") << "default";
    // A key with nothing after the equals sign is still found, so the result is empty and not the
    // fallback.
    QTest::newRow("empty value") << QByteArray("[LastValues]\nTerm=\n") << "";
    // The line splits at its first equals sign; later ones belong to the value.
    QTest::newRow("equals in the value") << QByteArray("[LastValues]\nTerm=a=b\n") << "a=b";
    QTest::newRow("key before any section") << QByteArray("Term=240\n") << "default";
}

void tst_Profile::read()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);
    TIniFile profile;
    profile.setText(text);
    // The fallback is a word no row has as a value, so getting it back means the key was not
    // found.
    QCOMPARE(profile.ReadString(QStringLiteral("LastValues"), QStringLiteral("Term"), QStringLiteral("default")),
             expected);
}

void tst_Profile::write_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("empty file") << QByteArray() << QByteArray("[LastValues]\nTerm=240\n");
    // Only the matching line is rewritten. Its key stays TERM, but the blanks around the equals
    // sign go: "TERM = 360" becomes "TERM=240".
    QTest::newRow("replaces the value, keeps the key's spelling")
        << QByteArray("; mine\n[lastvalues]\nLoan=1\nTERM = 360\nPayment=2\n")
        << QByteArray("; mine\n[lastvalues]\nLoan=1\nTERM=240\nPayment=2\n");
    // The new key goes directly below Loan=1, ahead of the blank line that separates the sections.
    QTest::newRow("adds the key after the section's last line")
        << QByteArray("[LastValues]\nLoan=1\n\n[Other]\nx=y\n")
        << QByteArray("[LastValues]\nLoan=1\nTerm=240\n\n[Other]\nx=y\n");
    QTest::newRow("adds the section at the end")
        << QByteArray("[Other]\n; note\nx=y\n\n") << QByteArray("[Other]\n; note\nx=y\n\n[LastValues]\nTerm=240\n");
    QTest::newRow("keeps CR LF") << QByteArray("[LastValues]\r\nTerm=1\r\n") << QByteArray("[LastValues]\r\nTerm=240\r\n");
}

void tst_Profile::write()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    TIniFile profile;
    profile.setText(before);
    profile.WriteString(QStringLiteral("LastValues"), QStringLiteral("Term"), QStringLiteral("240"));
    QCOMPARE(profile.text(), after);
}

void tst_Profile::fileNameWithoutCase()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("MrtPro.Ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[LastValues]\nTerm=240\n");
    file.close();

    TIniFile writer(dir.filePath(QStringLiteral("MrtPro.ini")));
    // The name asked for ends in .ini, the file on disk in .Ini; the object must report the
    // spelling found on disk.
    QCOMPARE(writer.FileName(), dir.filePath(QStringLiteral("MrtPro.Ini")));
    writer.WriteString(QStringLiteral("LastValues"), QStringLiteral("Loan"), QStringLiteral("5"));
    QVERIFY2(writer.UpdateFile(), qPrintable(writer.LastError()));

    // A save under the requested spelling would leave a second file here on a case-sensitive file
    // system.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("MrtPro.Ini")});
    const TIniFile reader(dir.filePath(QStringLiteral("mrtpro.INI")));
    QCOMPARE(reader.ReadString(QStringLiteral("LastValues"), QStringLiteral("Term"), QString()), QStringLiteral("240"));
    QCOMPARE(reader.ReadString(QStringLiteral("LastValues"), QStringLiteral("Loan"), QString()), QStringLiteral("5"));
}

void tst_Profile::saveReplacesTheFileWhole()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("a.ini"));
    TIniFile profile(name);
    profile.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"));
    QVERIFY(profile.UpdateFile());
    // Nothing is left beside it: the temporary file was renamed over it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.ini")});
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[S]\nk=v\n"));
}

void tst_Profile::failedSaveKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("a.ini"));
    const QByteArray old("; old\n[S]\nk=1\n");
    {
        // The block closes the file, flushing the old text, before the profile is created.
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    TIniFile profile(name);
    profile.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("a longer value than fits"));
    {
        // The object lives for the save alone, so the checks below run after it is gone.
        const FullDisk full(0);
        QVERIFY(!profile.UpdateFile());
    }
    QVERIFY(!profile.LastError().isEmpty());
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    // A failed save must also clear away any temporary file it began.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.ini")});
}

QTEST_GUILESS_MAIN(tst_Profile)
#include "tst_profile.moc"
