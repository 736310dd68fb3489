/*
 * Checks how an update manifest becomes the text that is signed, how a signature over that text is
 * verified, and how sizes, hashes, file names and first bytes are accepted or refused. The
 * manifest tests start from one good manifest and change a copy, with keys taken from signers made
 * inside the test. Slots ending in `_data` fill the rows for the slot of the same name, which Qt
 * Test runs once per row. Rows write a refusal as a plain value, such as -1 or an empty name.
 */
#include "tests/web/test_signer.h"
#include "web/core/update_manifest.h"

#include <QTest>

class tst_UpdateManifest : public QObject
{
    Q_OBJECT

private:
    // Returned by value, so a test can change its copy without touching the others. The
    // initializers follow the member order: version, file, size, sha256, runParams. The hash has
    // only the right shape, 64 lowercase hex digits.
    static UpdateManifest Good()
    {
        return {QStringLiteral("1.6.12"), QStringLiteral("MrtPro1612.run"), QStringLiteral("1234"),
                QString::fromLatin1(QByteArray(64, 'a')), QStringLiteral("--quiet")};
    }

private slots:
    void text()
    {
        // The signature covers these exact bytes, so another field order, line ending or first
        // line would make signatures over the old text fail.
        QCOMPARE(Good().Text(), QByteArray("mirelton-update-v1\nversion=1.6.12\nfile=MrtPro1612.run\nsize=1234\n"
                                           "sha256=" + QByteArray(64, 'a') + "\nrunparams=--quiet\n"));
        // A line feed inside a value would add a second `version=` line to the text. The whole
        // text comes back empty, not just the one field.
        UpdateManifest broken = Good();
        broken.runParams = QStringLiteral("--quiet\nversion=9");
        QCOMPARE(broken.Text(), QByteArray());
    }

    void signature_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("verifies");
        // An empty field name matches no branch in signature(), so this row verifies the manifest
        // unchanged.
        QTest::newRow("as signed") << "" << "" << true;
        QTest::newRow("version changed") << "version" << "1.6.13" << false;
        QTest::newRow("file changed") << "file" << "other.run" << false;
        QTest::newRow("size changed") << "size" << "1235" << false;
        QTest::newRow("sha256 changed") << "sha256" << QString(64, u'b') << false;
        QTest::newRow("runparams changed") << "runparams" << "--quiet; rm -rf ~" << false;
        QTest::newRow("runparams emptied") << "runparams" << "" << false;
    }

    void signature()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(bool, verifies);
        const TestSigner signer;
        const QString signature = QString::fromLatin1(signer.sign(Good().Text()));
        UpdateManifest page = Good();
        if (field == u"version")
            page.version = value;
        else if (field == u"file")
            page.file = value;
        else if (field == u"size")
            page.size = value;
        else if (field == u"sha256")
            page.sha256 = value;
        else if (field == u"runparams")
            page.runParams = value;
        // The text is rebuilt from the changed page but checked against the signature of the good
        // one: with size 1235 it holds `size=1235` where `size=1234` was signed.
        QCOMPARE(VerifySignature(page.Text(), signature, signer.publicKey()), verifies);
    }

    void signatureRefusals()
    {
        const TestSigner signer;
        const TestSigner other;
        const QByteArray text = Good().Text();
        const QString signature = QString::fromLatin1(signer.sign(text));
        // This must pass first: it shows that text, signature and key belong together, so each
        // refusal below comes from the one argument changed.
        QVERIFY(VerifySignature(text, signature, signer.publicKey()));
        QVERIFY(!VerifySignature(text, signature, other.publicKey()));
        QVERIFY(!VerifySignature(text, QString(), signer.publicKey()));
        QVERIFY(!VerifySignature(text, QStringLiteral("not base64 at all!"), signer.publicKey()));
        // Forty characters are whole base64 groups and decode to 30 bytes, so this tries a
        // signature that is too short, not one that is badly encoded.
        QVERIFY(!VerifySignature(text, signature.left(40), signer.publicKey()));
        QVERIFY(!VerifySignature(text, signature, QByteArray()));
        QVERIFY(!VerifySignature(text, signature, signer.publicKey().left(31)));
        QVERIFY(!VerifySignature(QByteArray(), signature, signer.publicKey()));
    }

    void signedSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("size");
        QTest::newRow("digits") << "1234567" << qint64(1234567);
        QTest::newRow("zero") << "0" << qint64(0);
        // Above 4294967295, so a parser that went through 32 bits would lose the value.
        QTest::newRow("beyond 32 bits") << "5000000000" << qint64(5000000000);
        QTest::newRow("empty") << "" << qint64(-1);
        QTest::newRow("sign") << "+12" << qint64(-1);
        QTest::newRow("negative") << "-12" << qint64(-1);
        QTest::newRow("blank") << " 12" << qint64(-1);
        QTest::newRow("grouped") << "1,234" << qint64(-1);
        // Twenty nines exceed the qint64 maximum of 9223372036854775807; the text must be refused,
        // not wrapped or clamped.
        QTest::newRow("beyond 64 bits") << "99999999999999999999" << qint64(-1);
        // Unicode counts these as decimal digits, so a check with QChar::isDigit() would let them
        // through.
        QTest::newRow("arabic digits") << "\u0661\u0662" << qint64(-1);
    }

    void signedSize()
    {
        QFETCH(QString, text);
        QFETCH(qint64, size);
        const std::optional<qint64> parsed = ParseSignedSize(text);
        // A refused text has no value and becomes -1, which keeps it apart from a parsed "0".
        QCOMPARE(parsed.value_or(-1), size);
    }

    void sha256Hex()
    {
        QVERIFY(IsSha256Hex(QString(64, u'0')));
        QVERIFY(IsSha256Hex(QString::fromLatin1(Sha256Hex("x"))));
        QVERIFY(!IsSha256Hex(QString::fromLatin1(Sha256Hex("x")).toUpper()));
        QVERIFY(!IsSha256Hex(QString(63, u'a')));
        QVERIFY(!IsSha256Hex(QString(65, u'a')));
        QVERIFY(!IsSha256Hex(QString(63, u'a') + u'g'));
        // A regular expression ending in `$` would also match before a final line feed, so this
        // row holds the check to the exact length.
        QVERIFY(!IsSha256Hex(QString(64, u'a') + u'\n'));
    }

    void safeFileName_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "http://h/MrtPro/readme.pdf" << "readme.pdf";
        QTest::newRow("dot dot before") << "http://h/../x.txt" << "x.txt";
        // An encoded folder part is dropped like a plain one, since only the last segment gives
        // the name.
        QTest::newRow("encoded dot dot before") << "http://h/%2e%2e/x.txt" << "x.txt";
        QTest::newRow("backslash segment") << "http://h/a\\x.txt" << "x.txt";
        QTest::newRow("query dropped") << "http://h/x.txt?serve=y" << "x.txt";
        QTest::newRow("encoded blank") << "http://h/read%20me.txt" << "read me.txt";
        QTest::newRow("folder") << "http://h/MrtPro/" << "";
        QTest::newRow("dot") << "http://h/." << "";
        QTest::newRow("dot dot") << "http://h/.." << "";
        QTest::newRow("encoded dot dot") << "http://h/%2e%2e" << "";
        QTest::newRow("leading dot") << "http://h/.bashrc" << "";
        // The encoded slash does not split the segment. Decoded, the name would be `../x.txt`, and
        // it is refused whole instead of being cut to `x.txt`.
        QTest::newRow("encoded slash") << "http://h/%2e%2e%2fx.txt" << "";
        QTest::newRow("encoded backslash") << "http://h/a%5cb.txt" << "";
        QTest::newRow("encoded nul") << "http://h/x%00.txt" << "";
        QTest::newRow("encoded line feed") << "http://h/x%0a.txt" << "";
        QTest::newRow("empty") << "" << "";
    }

    void safeFileName()
    {
        QFETCH(QString, address);
        QFETCH(QString, name);
        QCOMPARE(SafeFileName(address), name);
    }

    void documentContent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("document");
        // Suffix and first bytes must both fit: a known suffix does not excuse program bytes, and
        // plain words do not excuse an unknown suffix.
        QTest::newRow("text") << "readme.txt" << QByteArray("Mirelton Pro 1.6.12\r\n") << true;
        QTest::newRow("html") << "readme.html" << QByteArray("<html><body>New</body></html>") << true;
        QTest::newRow("htm in capitals") << "README.HTM" << QByteArray("<html>") << true;
        QTest::newRow("pdf") << "readme.pdf" << QByteArray("%PDF-1.4\n") << true;
        QTest::newRow("empty text") << "readme.txt" << QByteArray() << true;
        // A leading `#` alone is ordinary text; only `#!` marks a script.
        QTest::newRow("comment text") << "readme.txt" << QByteArray("# Notes\nNew things\n") << true;
        QTest::newRow("pdf that is none") << "readme.pdf" << QByteArray("Hello") << false;
        // The literal is split because `E` is a hex digit and would otherwise be read as part of
        // the `\x7f` escape.
        QTest::newRow("elf named txt") << "readme.txt" << QByteArray("\x7f" "ELF\x02\x01\x01") << false;
        QTest::newRow("script named htm") << "readme.htm" << QByteArray("#!/bin/sh\nrm -rf ~\n") << false;
        QTest::newRow("windows program") << "readme.txt" << QByteArray("MZ\x90\x00") << false;
        QTest::newRow("zip") << "readme.txt" << QByteArray("PK\x03\x04") << false;
        QTest::newRow("desktop entry")
            << "readme.txt" << QByteArray("[Desktop Entry]\nType=Application\nExec=sh -c id\n") << false;
        // The group header still counts after a byte order mark, a comment, an empty line and an
        // indent, so looking at the first byte alone is not enough.
        QTest::newRow("desktop entry after comments")
            << "readme.txt" << QByteArray("\xef\xbb\xbf# readme\n\n  [Desktop Entry]\nExec=id\n") << false;
        QTest::newRow("other suffix") << "readme.sh" << QByteArray("Plain words") << false;
        QTest::newRow("desktop suffix") << "readme.desktop" << QByteArray("Plain words") << false;
        QTest::newRow("no suffix") << "readme" << QByteArray("Plain words") << false;
    }

    void documentContent()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, head);
        QFETCH(bool, document);
        QCOMPARE(IsDocumentContent(name, head), document);
    }

    void programContent()
    {
        QVERIFY(IsProgramContent("\x7f" "ELF\x02"));
        QVERIFY(IsProgramContent("#!/bin/sh\n"));
        QVERIFY(!IsProgramContent("PK\x03\x04"));
        // The mark counts only at the very first byte; one blank before `#!` and the content is no
        // program.
        QVERIFY(!IsProgramContent(" #!/bin/sh"));
        QVERIFY(!IsProgramContent(QByteArray()));
    }
};

// Creates no application object, so the functions tested here must work without one.
QTEST_APPLESS_MAIN(tst_UpdateManifest)
#include "tst_update_manifest.moc"
