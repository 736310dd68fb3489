/*
 * Drives the update transaction with a client that starts no request, so each test can tell how
 * far the work got before it stopped. Request() builds the offer handed to TUpdateDownload, a test
 * may then alter a field, and the returned TUpdateResult is compared with the client's counters.
 * Message boxes, file dialogs, shell calls and the exit callback are recorded too, so a test can
 * show that none of them happened.
 */
#include "platform/network/http_client.h"
#include "platform/widgets/file_dialog.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/shell.h"
#include "tests/support/test_main.h"
#include "tests/web/test_signer.h"
#include "web/core/update_manifest.h"
#include "web/update/update_download.h"

#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// A client that only counts what the transaction asks of it; no request ever starts.
class CountingClient : public TUpdateClient
{
public:
    // Hands out a reference to a member, so the client has to outlive whatever uses it.
    THttpCli &PrepareClient() override
    {
        ++prepared;
        return http;
    }

    // The empty result plays the part of a text that could not be fetched, which
    // readMeThroughTheClient relies on.
    std::optional<QByteArray> FetchText(const QString &, const QString &, qint64) override
    {
        ++fetched;
        return std::nullopt;
    }

    THttpCli http;
    int prepared = 0;
    int fetched = 0;
};

// A newer update of `file` at a download address, its values signed by `signer` when given.
TUpdateRequest Request(const QString &address, const QString &size, const TestSigner *signer)
{
    TUpdateRequest request;
    request.currentVersion = QStringLiteral("1.6.11");
    request.version = QStringLiteral("1.6.12");
    request.newer = true;
    request.downloadURL = address;
    // Takes what follows the last slash: ".../files/update.sh" gives "update.sh", while
    // ".../files/" gives an empty name.
    request.file = address.mid(address.lastIndexOf(u'/') + 1);
    request.size = size;
    // The digest belongs to the six letters "update", which is why the tests pass "6" as the
    // matching size.
    request.sha256 = QString::fromLatin1(Sha256Hex("update"));
    request.runParams = QStringLiteral("--quiet");
    request.unsignedLimit = 1024;
    request.stallTimeout = 1000;
    request.options = wfioDisplayUI | wfioDisplayReadMe | wfioRunUpdate;
    // Signs the request's own fields, so even a size of "+6" carries a matching signature and can
    // only be refused for its value. The fields must be final by now; changing one later would
    // leave the signature behind.
    if (signer) {
        const UpdateManifest manifest{request.version, request.file, request.size, request.sha256, request.runParams};
        request.publicKey = signer->publicKey();
        request.signature = QString::fromLatin1(signer->sign(manifest.Text()));
    }
    return request;
}

} // namespace

// The update transaction alone: it works on the value it is handed, asks its client for a
// request only when one is due, and returns what became of it.
class tst_UpdateDownload : public QObject
{
    Q_OBJECT

private slots:
    // The unsigned rows fail on the address and give no file name; the signed rows fail on the
    // size, after the name is known, so the result carries it.
    void refusedBeforeAnyRequest_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("isSigned");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("named");

        QTest::newRow("an address naming no file, into a folder")
            << "http://host.example/files/" << "6" << false << "The download address names no file" << false;
        // Here Request() does find a name, ".profile", yet it is to be refused just like an empty
        // one.
        QTest::newRow("an address naming a dot file, into a folder")
            << "http://host.example/files/.profile" << "6" << false << "The download address names no file"
            << false;
        QTest::newRow("signed size 0") << "http://host.example/files/update.sh" << "0" << true
                                       << "The signed size or SHA-256 is not that of a program" << true;
        // A lenient number conversion would read "+6" as 6, the true length, so this row shows
        // that the text itself is checked.
        QTest::newRow("signed size with a sign") << "http://host.example/files/update.sh" << "+6" << true
                                                 << "The signed size or SHA-256 is not that of a program" << true;
    }

    void refusedBeforeAnyRequest()
    {
        QFETCH(QString, address);
        QFETCH(QString, size);
        QFETCH(bool, isSigned);
        QFETCH(QString, error);
        QFETCH(bool, named);
        const TestSigner signer;
        QTemporaryDir folder;
        CountingClient client;
        int exits = 0;
        MessageBox::Recorder boxes;
        TUpdateDownload download(Request(address, size, isSigned ? &signer : nullptr), client, [&exits] { ++exits; });

        // The closing slash passes a folder, leaving the transaction to append the file name.
        const TUpdateResult result = download.DownloadUpdate(folder.path() + u'/');
        QVERIFY(!result.succeeded);
        QCOMPARE(result.error, std::optional<QString>(error));
        // Comes before the dereference below: a failed comparison leaves the function, so an empty
        // optional is not read.
        QCOMPARE(result.downloadFileName.has_value(), named);
        if (named)
            QCOMPARE(*result.downloadFileName, folder.filePath(QStringLiteral("update.sh")));
        QCOMPARE(client.prepared, 0);
        QCOMPARE(boxes.requests.size(), 0);
        QCOMPARE(exits, 0);
    }

    // A file that cannot be made fails after the client was made ready, before it fetches.
    void destinationThatCannotBeMade()
    {
        QTemporaryDir folder;
        CountingClient client;
        TUpdateDownload download(Request(QStringLiteral("http://host.example/files/update.sh"), "6", nullptr),
                                 client, {});
        // Nothing creates the "missing" folder inside the new temporary one, so opening a file
        // there has to fail.
        const QString target = folder.filePath(QStringLiteral("missing/update.sh"));
        const TUpdateResult result = download.DownloadUpdate(target);
        QVERIFY(!result.succeeded);
        QVERIFY(result.error.has_value());
        // Only the beginning is compared, as the reason after the colon is left open.
        QVERIFY2(result.error->startsWith(QStringLiteral("Can not create the file %1: ").arg(target)),
                 qPrintable(*result.error));
        QCOMPARE(result.downloadFileName, std::optional<QString>(target));
        QCOMPARE(client.prepared, 1);
        QVERIFY(!client.http.Busy());
    }

    // An offer that is not newer is told so; nothing is asked, fetched or started.
    void notNewer()
    {
        CountingClient client;
        TUpdateRequest request = Request(QStringLiteral("http://host.example/files/update.sh"), "6", nullptr);
        // The version strings still read 1.6.12 against 1.6.11, so it is this flag that decides.
        request.newer = false;
        // With a readme on offer and wfioDisplayReadMe set, a fetch count of zero means something.
        request.readMe = QStringLiteral("http://host.example/readme.txt");
        int exits = 0;
        MessageBox::Recorder boxes;
        FileDialog::Recorder dialogs;
        Shell::Recorder shell;
        TUpdateDownload download(request, client, [&exits] { ++exits; });
        const TUpdateResult result = download.GetUpdate();
        QVERIFY(!result.succeeded);
        // Having nothing newer is no success, but no error either.
        QCOMPARE(result.error, std::nullopt);
        QCOMPARE(result.downloadFileName, std::nullopt);
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(boxes.requests.at(0).title, QStringLiteral("No Update Found"));
        QCOMPARE(boxes.requests.at(0).text, QStringLiteral("There is no update available."));
        QCOMPARE(dialogs.requests.size(), 0);
        QCOMPARE(shell.calls.size(), 0);
        QCOMPARE(client.prepared + client.fetched, 0);
        QCOMPARE(exits, 0);
    }

    // The plain-text readme comes through the client; one it cannot fetch shows nothing.
    void readMeThroughTheClient()
    {
        CountingClient client;
        TUpdateRequest request = Request(QStringLiteral("http://host.example/files/update.sh"), "6", nullptr);
        request.readMe = QStringLiteral("http://host.example/readme.txt");
        MessageBox::Recorder boxes;
        TUpdateDownload download(request, client, {});
        const TUpdateResult result = download.ShowReadMe(false);
        // The readme counts as a success even though FetchText() returned nothing.
        QVERIFY(result.succeeded);
        QCOMPARE(result.error, std::nullopt);
        QCOMPARE(client.fetched, 1);
        QCOMPARE(client.prepared, 0);
        QCOMPARE(boxes.requests.size(), 0);
    }
};

MRT_TEST_MAIN(tst_UpdateDownload)
#include "tst_update_download.moc"
