/*
 * Drives the update component from version page to started program, against a loopback server and
 * with a key pair made for the run. A test describes an update as an Offer, publishes it as a
 * signed page, points a component at that page and calls GetUpdate or ShowReadMe. Recorders stand
 * in for message boxes, file dialogs and, in most tests, the shell; they must exist before the
 * call, since they supply the user's answers and log what was asked. The checks then compare that
 * log, the server's requests and the files left in a temporary folder. Helper windows, percent and
 * number formatting are tested on their own.
 */
#include "platform/core/exceptions.h"
#include "platform/widgets/file_dialog.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/modal.h"
#include "platform/widgets/shell.h"
#include "program_info.h"
#include "tests/support/file_bytes.h"
#include "tests/support/find_child.h"
#include "tests/support/full_disk.h"
#include "tests/support/home_folder.h"
#include "tests/support/test_main.h"
#include "tests/web/posted_step.h"
#include "tests/web/test_server.h"
#include "tests/web/update/served_info.h"
#include "tests/web/test_signer.h"
#include "tests/web/version_page.h"
#include "web/core/update_manifest.h"
#include "web/update/download_progress.h"
#include "web/update/program_web_file_info.h"
#include "web/update/readme_window.h"
#include "web/update/web_file_info.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace {

// What a page says of an update; the signature covers `signedAs` where it is given.
struct Offer
{
    QByteArray version = "1.6.12";
    QByteArray path = "/files/update.sh";
    // Size and hash stay empty unless a test sets them; GoodOffer derives both from the bytes it
    // serves.
    QByteArray size;
    QByteArray sha256;
    QByteArray runParams = "--quiet";
};

// The signed text holds the last part of the path, not the whole address: "/files/update.sh" is
// signed as "update.sh". The same file may therefore be offered from another folder of the server,
// but not under another name.
QByteArray ManifestOf(const Offer &offer)
{
    const QByteArray file = offer.path.mid(offer.path.lastIndexOf('/') + 1);
    return UpdateManifest{QString::fromUtf8(offer.version), QString::fromUtf8(file), QString::fromUtf8(offer.size),
                          QString::fromUtf8(offer.sha256), QString::fromUtf8(offer.runParams)}
        .Text();
}

// The titles in the order shown tell how far an update got, and a box too many or too few fails
// the comparison.
QStringList Titles(const MessageBox::Recorder &boxes)
{
    QStringList titles;
    for (const MessageBox::Request &request : boxes.requests)
        titles.append(request.title);
    return titles;
}

// Hidden entries count too, so a temporary file left behind by a failed download is noticed even
// if its name starts with a dot.
QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Group and others together: a file or folder is private when none of these bits is set.
constexpr QFileDevice::Permissions OthersAccess = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                | QFileDevice::WriteOther | QFileDevice::ExeOther;

// Whether `path` is a copy of `original` (byte for byte, another file) in a folder of the run
// that only this user can enter.
bool IsPrivateCopy(const QString &path, const QString &original)
{
    const QFileInfo copy(path);
    // Canonical paths see through symbolic links, so a link to the original does not pass as a
    // copy.
    if (!copy.isFile() || copy.canonicalFilePath() == QFileInfo(original).canonicalFilePath())
        return false;
    QFile a(path);
    QFile b(original);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.readAll() != b.readAll())
        return false;
    // Every folder between the run's own and the file.
    for (QDir dir = copy.dir(); dir.path() != QDir::tempPath(); ) {
        // Starts at the file's own folder and climbs. For a file in <temp>/run/ it checks run and
        // stops at <temp>, which is shared by nature and not checked.
        if (QFileInfo(dir.path()).permissions() & OthersAccess)
            return false;
        // The climb fails at the root, which is reached only when the file does not lie under the
        // temporary folder at all.
        if (!dir.cdUp())
            return false;
    }
    return true;
}

// The program each good update is: it writes its arguments, one a line, to `record`.
QByteArray RecordingScript(const QString &record)
{
    // The shell expands "$@" to one word per argument, and printf repeats its format for each, so
    // an argument with a blank inside would still take one line. The path stands in single quotes
    // and must not contain one itself.
    return "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record.toUtf8() + "'\n";
}

TWebDlProgress *ShownProgress()
{
    // Null when no modal window is open or when the open one is of another type; callers check
    // before they use it.
    return qobject_cast<TWebDlProgress *>(QApplication::activeModalWidget());
}

} // namespace

// The slots share one server, one key pair and the page counter, and run in the order of
// declaration. Files served by an earlier test stay on the server, so tests use names of their own
// or overwrite on purpose.
class tst_Update : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestServer> m_server;
    // Made once for the run. Pages are signed with its secret half, and MakeInfo hands the public
    // half to the component.
    TestSigner m_signer;
    // Gives each published page a new name, so one published later leaves earlier pages as they
    // were.
    int m_pages = 0;

    // A page offering `offer`, signed by `signer` over `signedAs`; no signature tag when
    // `signer` is null.
    QString Publish(const Offer &offer, const Offer &signedAs, const TestSigner *signer,
                    const QByteArray &extraTags = {})
    {
        // The tags carry the values of `offer`, while the signature below covers `signedAs`.
        // Passing two different offers gives a page that was changed after it was signed.
        QByteArray tags = Tag("version", offer.version) + Tag("url", m_server->url(QString::fromUtf8(offer.path)).toUtf8())
                        + Tag("runparams", offer.runParams) + Tag("size", offer.size) + Tag("sha256", offer.sha256)
                        + extraTags;
        if (signer)
            tags += Tag("signature", signer->sign(ManifestOf(signedAs)));
        // Counted up before use, so the first page is page1.htm. The result is a path for
        // TestServer::url, not a full address.
        const QString name = QStringLiteral("page%1.htm").arg(++m_pages);
        m_server->addFile(name, Page(tags));
        return QStringLiteral("/files/") + name;
    }

    std::unique_ptr<TWebFileInfo> MakeInfo(const QString &path, int *exits)
    {
        // ServedInfo applies the program's own settings first, so the key set afterwards replaces
        // the built-in one.
        auto info = ServedInfo(*m_server, path);
        info->setUpdatePublicKey(m_signer.publicKey());
        // Counts the requests to close the program instead of ending the test run. The handler
        // keeps the pointer, so the counter must outlive the component.
        info->setOnExitForUpdate([exits] { ++*exits; });
        return info;
    }

    // A good offer of `content` served under `name`.
    Offer GoodOffer(const QByteArray &content, const QByteArray &name = "update.sh")
    {
        // Size and hash come from the very bytes served. A test that wants a fault, other
        // parameters or another path changes the offer or the served file afterwards, before it
        // publishes the page.
        m_server->addFile(QString::fromUtf8(name), content);
        Offer offer;
        offer.path = "/files/" + name;
        offer.size = QByteArray::number(content.size());
        offer.sha256 = Sha256Hex(content);
        return offer;
    }

private slots:
    // When the server does not start, QtTest skips the tests that follow.
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral(MRT_PRODUCT_NAME));
        m_server = std::make_unique<TestServer>();
        QVERIFY(m_server->started());
    }

    // Ends the server process by destroying its owner.
    void cleanupTestCase() { m_server.reset(); }

    // Looks at the settings the program ships with, so it bypasses MakeInfo, which would put the
    // test key in place.
    void programKey()
    {
        TWebFileInfo info;
        ConfigureWebFileInfo(info);
        // 32 bytes is the length of an Ed25519 public key, the kind that libsodium's signing
        // functions use.
        QCOMPARE(info.UpdatePublicKey().size(), 32);
        QCOMPARE(info.UpdatePublicKey(), MakerUpdateKey());
        // 1 GiB, 1073741824 bytes, for downloads without a valid signature, and 30 s without data
        // before a download counts as stalled.
        QCOMPARE(info.UnsignedDownloadLimit(), qint64(1) << 30);
        QCOMPARE(info.DownloadStallTimeout(), 30000);
    }

    // Started for real: the program records the arguments it was given.
    void goodUpdateStarts()
    {
        QTemporaryDir folder;
        const QString record = folder.filePath(QStringLiteral("arguments.txt"));
        Offer offer = GoodOffer(RecordingScript(record), "good.sh");
        // Full of characters that mean something to a shell. The text must be split at blanks and
        // nowhere else: the lone quote joins nothing, so 'it and a|b&&c arrive as two arguments.
        // Set before Publish, so the signature covers it.
        offer.runParams = "--mode ;rm$IFS-rf$IFS~ $(id) `id` 'it a|b&&c >made-by-shell";
        int exits = 0;
        auto info = MakeInfo(Publish(offer, offer, &m_signer), &exits);

        // No shell recorder here, unlike in the other tests that reach the start: the script
        // really runs.
        MessageBox::Recorder boxes;
        FileDialog::Recorder dialogs;
        const QString target = folder.filePath(QStringLiteral("good.sh"));
        // The answer to the save dialog, and so the place the download goes to.
        dialogs.answers = {target};
        QVERIFY(info->GetUpdate());

        QCOMPARE(Titles(boxes), (QStringList{QStringLiteral("Update Available"), QStringLiteral("Install Update")}));
        QCOMPARE(boxes.requests.at(0).text,
                 QStringLiteral("Current version is " MRT_VERSION ".\rVersion 1.6.12 is available.\rDownload the update?"));
        QCOMPARE(boxes.requests.at(1).text,
                 QStringLiteral("Do you want to install the update now?\rThis will close " MRT_PRODUCT_NAME "."));
        QCOMPARE(dialogs.requests.size(), 1);
        QCOMPARE(QFileInfo(dialogs.requests.at(0).suggestedName).fileName(), QStringLiteral("good.sh"));
        QCOMPARE(info->DownloadFileName(), target);
        // What started is a copy: the downloaded file stays as it came.
        QVERIFY(!(QFileInfo(target).permissions() & QFileDevice::ExeOwner));
        // The component asks the program to close once, after the update has started.
        QCOMPARE(exits, 1);

        QFile recorded(record);
        // The script runs in a process of its own, and its redirection creates the file before
        // printf fills it. The wait therefore asks for content, not just for the file.
        QTRY_VERIFY_WITH_TIMEOUT(recorded.exists() && recorded.size() > 0, 10000);
        QVERIFY(recorded.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(recorded.readAll()).split(u'\n', Qt::SkipEmptyParts),
                 (QStringList{QStringLiteral("--mode"), QStringLiteral(";rm$IFS-rf$IFS~"), QStringLiteral("$(id)"),
                              QStringLiteral("`id`"), QStringLiteral("'it"), QStringLiteral("a|b&&c"),
                              QStringLiteral(">made-by-shell")}));
        // Had a shell read the parameters, the last one would have created this file. Both the
        // download's folder and the current one are checked, as the name is relative.
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("made-by-shell"))));
        QVERIFY(!QFile::exists(QStringLiteral("made-by-shell")));
    }

    void documentUpdateOpens()
    {
        QTemporaryDir folder;
        // Begins with the signature of a zip archive, so it is a document to open and not a
        // program to run.
        const Offer offer = GoodOffer("PK\x03\x04 an archive", "update.zip");
        int exits = 0;
        auto info = MakeInfo(Publish(offer, offer, &m_signer), &exits);
        // With these options and a document, the question has no line about closing the program
        // and the exit handler is not called.
        info->setOptions(wfioDisplayReadMe | wfioRunUpdate);
        MessageBox::Recorder boxes;
        FileDialog::Recorder dialogs;
        Shell::Recorder shell;
        dialogs.answers = {folder.filePath(QStringLiteral("update.zip"))};
        QVERIFY(info->GetUpdate());
        QCOMPARE(boxes.requests.at(1).text, QStringLiteral("Do you want to install the update now?"));
        QCOMPARE(shell.calls.size(), 1);
        // Open hands the file to the desktop, whereas Start runs it as a program.
        QCOMPARE(shell.calls.at(0).kind, Shell::Call::Kind::Open);
        const QString opened = shell.calls.at(0).address.toLocalFile();
        QVERIFY2(IsPrivateCopy(opened, folder.filePath(QStringLiteral("update.zip"))), qPrintable(opened));
        // Neither the copy that is opened nor the download itself may become executable.
        QVERIFY(!(QFileInfo(opened).permissions() & QFileDevice::ExeOwner));
        QVERIFY(!(QFileInfo(folder.filePath(QStringLiteral("update.zip"))).permissions() & QFileDevice::ExeOwner));
        QCOMPARE(exits, 0);
    }

    // The file checked is the file started: a copy in the run's private folder, which no one
    // else can enter, so a file swapped in the download's folder after the check never runs.
    void startsTheCheckedCopy()
    {
        QTemporaryDir folder;
        const QByteArray content = "#!/bin/sh\nexit 0\n";
        const Offer offer = GoodOffer(content, "copied.sh");
        int exits = 0;
        auto info = MakeInfo(Publish(offer, offer, &m_signer), &exits);
        MessageBox::Recorder boxes;
        FileDialog::Recorder dialogs;
        // Nothing is run from here on: the recorder keeps the program path and the arguments for
        // the checks below.
        Shell::Recorder shell;
        const QString target = folder.filePath(QStringLiteral("copied.sh"));
        dialogs.answers = {target};
        QVERIFY(info->GetUpdate());
        QCOMPARE(shell.calls.size(), 1);
        QCOMPARE(shell.calls.at(0).kind, Shell::Call::Kind::Start);
        const QString started = shell.calls.at(0).program;
        QVERIFY2(IsPrivateCopy(started, target), qPrintable(started));
        QCOMPARE(QFileInfo(started).fileName(), QStringLiteral("copied.sh"));
        // The copy gets the execute bit for its owner, and group and others get no rights at all.
        QVERIFY(QFileInfo(started).permissions() & QFileDevice::ExeOwner);
        QCOMPARE(QFileInfo(started).permissions() & OthersAccess, QFileDevice::Permissions());
        // The default run parameters of an Offer, passed on as a single argument.
        QCOMPARE(shell.calls.at(0).arguments, QStringList{QStringLiteral("--quiet")});

        // Swapped after the start, the download's file leaves what started as it was.
        QFile swapped(target);
        // Plays a change to the download after it was checked. The copy must still hold the 17
        // bytes that were signed.
        QVERIFY(swapped.open(QIODevice::WriteOnly | QIODevice::Truncate));
        swapped.write("#!/bin/sh\nrm -rf ~\n");
        swapped.close();
        QFile copy(started);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), content);

        // A second update in the same run replaces the copy of the first.
        const QByteArray second = "#!/bin/sh\nexit 1\n";
        // The same name with new content: the served file is overwritten, and a new page with
        // matching size, hash and signature offers it.
        const Offer next = GoodOffer(second, "copied.sh");
        // The component is reused and only pointed at the new page, so anything it kept from the
        // first update would show.
        info->setHomeURL(m_server->url(Publish(next, next, &m_signer)));
        QVERIFY(QFile::remove(target));
        dialogs.answers = {target};
        QVERIFY(info->GetUpdate());
        QCOMPARE(shell.calls.size(), 2);
        // The path is the same as before, so the second copy has taken the place of the first.
        QCOMPARE(shell.calls.at(1).program, started);
        // Reopened because the handle has been read to its end and may still refer to the file
        // that was replaced.
        copy.close();
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), second);
    }

    // Two kinds of end: a body longer than its signed size is cut off during the download, the
    // other faults come to light after it, when the file is about to be started.
    void refusedUpdates_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const QString cannot = QStringLiteral("Can not start program.");
        QTest::newRow("flipped byte") << "flipped byte" << "Error" << cannot;
        QTest::newRow("body longer than signed")
            << "longer" << "Download Error"
            << "Error occurred while downloading update.\rError: \"Reply too large.\"";
        QTest::newRow("body shorter than signed") << "shorter" << "Error" << cannot;
        QTest::newRow("wrong key") << "wrong key" << "Error" << cannot;
        QTest::newRow("version changed on the page") << "version" << "Error" << cannot;
        QTest::newRow("file changed on the page") << "file" << "Error" << cannot;
        QTest::newRow("size changed on the page") << "size" << "Error" << cannot;
        QTest::newRow("sha256 changed on the page") << "sha256" << "Error" << cannot;
        QTest::newRow("runparams changed on the page") << "runparams" << "Error" << cannot;
        QTest::newRow("older signed version served as newer") << "older" << "Error" << cannot;
        QTest::newRow("no signature tag") << "unsigned" << "Error" << cannot;
    }

    // None starts, no one is asked to install, and a file of the name chosen stays as it was
    // where the download did not pass.
    void refusedUpdates()
    {
        QFETCH(QString, fault);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QTemporaryDir folder;
        const QByteArray content = "#!/bin/sh\nexit 0\n";
        // Each row publishes one page, so the counter differs from row to row, and with it the
        // name. A row that serves damaged bytes cannot affect the next.
        const QByteArray name = "refused" + QByteArray::number(m_pages) + ".sh";
        Offer offer = GoodOffer(content, name);
        // Copied before the fault is applied: changes to `offer` below alter the page but not what
        // was signed.
        Offer signedAs = offer;
        // A second key pair, whose signatures are well formed but do not match the public key that
        // the component was given.
        const TestSigner other;
        const TestSigner *signer = &m_signer;
        if (fault == u"flipped byte") {
            QByteArray flipped = content;
            // Turns the "i" of "exit" into "h". The length stays at 17, so the size check passes
            // and the hash has to catch it.
            flipped[12] = char(flipped[12] ^ 1);
            m_server->addFile(QString::fromUtf8(name), flipped);
        } else if (fault == u"longer") {
            // 21 bytes are served where 17 are signed; the signed size is the ceiling of the
            // download.
            m_server->addFile(QString::fromUtf8(name), content + "more");
        } else if (fault == u"shorter") {
            // 15 bytes of the 17: this stays under the ceiling, so the download ends without an
            // HTTP error and the check of the file must refuse it.
            m_server->addFile(QString::fromUtf8(name), content.left(content.size() - 2));
        } else if (fault == u"wrong key") {
            signer = &other;
        } else if (fault == u"version") {
            offer.version = "1.6.13";
        } else if (fault == u"file") {
            // Served with the right bytes, so the name is the one thing that differs from the
            // signed text.
            m_server->addFile(QStringLiteral("renamed.sh"), content);
            offer.path = "/files/renamed.sh";
        } else if (fault == u"size") {
            // The page says 18 where 17 was signed.
            offer.size = QByteArray::number(content.size() + 1);
        } else if (fault == u"sha256") {
            offer.sha256 = Sha256Hex("other");
        } else if (fault == u"runparams") {
            offer.runParams = "--quiet ; rm -rf ~";
        } else if (fault == u"older") {
            // The page claims 1.6.12 with a genuine signature made for 1.6.9, which shows that the
            // version is part of what is signed.
            signedAs.version = "1.6.9";
        } else if (fault == u"unsigned") {
            signer = nullptr;
        }
        int exits = 0;
        auto info = MakeInfo(Publish(offer, signedAs, signer), &exits);

        const QString target = folder.filePath(QStringLiteral("keep.sh"));
        // A file already stands where the user chooses to save, so the test can tell a replaced
        // file from an untouched one.
        QVERIFY(WriteBytes(target, "the user's own file"));

        MessageBox::Recorder boxes;
        FileDialog::Recorder dialogs;
        Shell::Recorder shell;
        dialogs.answers = {target};
        info->GetUpdate();
        // Two boxes and no more: "Install Update" is missing, so the user was never offered the
        // refused file.
        QCOMPARE(Titles(boxes), (QStringList{QStringLiteral("Update Available"), title}));
        QCOMPARE(boxes.requests.last().text, text);
        QCOMPARE(boxes.requests.last().icon, MessageBox::Icon::Warning);
        QCOMPARE(shell.calls.size(), 0);
        QCOMPARE(exits, 0);
        QVERIFY(!(QFileInfo(target).permissions() & QFileDevice::ExeOwner));
        // One entry means that no partial or temporary file is left beside the chosen one.
        QCOMPARE(Entries(folder.path()), QStringList{QStringLiteral("keep.sh")});
        // An unsigned file is whole and is put in place, but never started.
        if (fault == u"unsigned" || fault == u"wrong key" || fault == u"older" || fault == u"version"
            || fault == u"file" || fault == u"size" || fault == u"sha256" || fault == u"runparams") {
            // In these rows the signature does not hold for the page, so no signed size or hash is
            // there to judge the download by. It replaces the old file and is refused at the
            // start.
            QCOMPARE(FileBytes(target), content);
        } else {
            // Here the signature holds but the bytes do not match it, so the download is dropped
            // before it replaces anything.
            QCOMPARE(FileBytes(target), QByteArray("the user's own file"));
        }
    }

    void signedValuesNoProgramHas_data()
    {
        QTest::addColumn<QByteArray>("size");
        QTest::addColumn<QByteArray>("sha256");
        const QByteArray sha256 = Sha256Hex("x");
        QTest::newRow("size 0") << QByteArray("0") << sha256;
        QTest::newRow("size empty") << QByteArray() << sha256;
        QTest::newRow("size negative") << QByteArray("-1") << sha256;
        // More than even an unsigned 64-bit number can hold, so the conversion fails; it must not
        // wrap to a usable size.
        QTest::newRow("size beyond 64 bits") << QByteArray("99999999999999999999") << sha256;
        // Number parsers commonly accept a leading plus, but a signed size has to be digits alone.
        QTest::newRow("size with a sign") << QByteArray("+17") << sha256;
        QTest::newRow("sha256 empty") << QByteArray("17") << QByteArray();
        // The same digest in another spelling: the component accepts lower-case hex only.
        QTest::newRow("sha256 in capitals") << QByteArray("17") << sha256.toUpper();
    }

    // A valid signature binds what it covers: over values no program can have, nothing is
    // fetched, nothing is kept and nothing starts.
    void signedValuesNoProgramHas()
    {
        QFETCH(QByteArray, size);
        QFETCH(QByteArray, sha256);
        QTemporaryDir folder;
        m_server->addFile(QStringLiteral("readme-refused.txt"), "notes");
        Offer offer;
        // 64 MiB, so a download started in spite of the bad values would be plain to see in the
        // server's log.
        offer.path = "/big/67108864";
        offer.size = size;
        offer.sha256 = sha256;
        int exits = 0;
        // The page also offers a readme, to show that not even this is fetched or shown when the
        // signed values are refused.
        auto info = MakeInfo(Publish(offer, offer, &m_signer,
                                     Tag("readme", m_server->url(QStringLiteral("/files/readme-refused.txt")).toUtf8())),
                             &exits);
        const QString target = folder.filePath(QStringLiteral("keep.sh"));
        QVERIFY(WriteBytes(target, "the user's own file"));
        // Loads the page first, so that its request is already counted below and later ones could
        // only come from a download.
        QVERIFY(info->GetInfo());
        const qsizetype requests = m_server->requests().size();

        MessageBox::Recorder boxes;
        FileDialog::Recorder dialogs;
        Shell::Recorder shell;
        ModalDriver driver;
        dialogs.answers = {target};
        QVERIFY(!info->GetUpdate());
        // Not even "Update Available" appears: the refusal comes before the user is asked
        // anything.
        QCOMPARE(Titles(boxes), QStringList{QStringLiteral("Error")});
        QCOMPARE(boxes.requests.last().text, QStringLiteral("Can not start program."));
        QCOMPARE(boxes.requests.last().icon, MessageBox::Icon::Warning);
        QCOMPARE(dialogs.requests.size(), 0);
        // No modal window, neither progress nor readme, has opened.
        QCOMPARE(driver.shown, QStringList());

        // Asked directly, the download is refused as well.
        QVERIFY(!info->DownloadUpdate(target));
        QCOMPARE(info->LastError(), QStringLiteral("The signed size or SHA-256 is not that of a program"));
        // A target that names a folder and no file is turned down too.
        QVERIFY(!info->DownloadUpdate(folder.path() + u'/'));

        QCOMPARE(m_server->requests().size(), requests);
        QCOMPARE(shell.calls.size(), 0);
        QCOMPARE(exits, 0);
        QCOMPARE(Entries(folder.path()), QStringList{QStringLiteral("keep.sh")});
        QCOMPARE(FileBytes(target), QByteArray("the user's own file"));
    }

    void proposedName_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("plain") << QByteArray("/files/MrtPro-1.6.12.sh") << "MrtPro-1.6.12.sh";
        // The name is decoded, so %20 becomes a blank.
        QTest::newRow("encoded blank") << QByteArray("/files/Mirelton%20Pro-1.6.12.sh") << "Mirelton Pro-1.6.12.sh";
        // Query and fragment are no part of a file name and are cut off.
        QTest::newRow("query") << QByteArray("/files/MrtPro-1.6.12.sh?mirror=2") << "MrtPro-1.6.12.sh";
        QTest::newRow("fragment") << QByteArray("/files/MrtPro-1.6.12.sh#top") << "MrtPro-1.6.12.sh";
        // No usable name in the address, shown by the empty text: the dialog is then given the
        // folder alone.
        QTest::newRow("a folder") << QByteArray("/files/") << "";
        // Decodes to "..", which names the parent folder and not a file.
        QTest::newRow("encoded dot dot") << QByteArray("/files/%2e%2e") << "";
    }

    // The save dialog proposes the name the file is stored under, not the address's raw text.
    void proposedName()
    {
        QFETCH(QByteArray, path);
        QFETCH(QString, proposed);
        Offer offer;
        offer.path = path;
        // Unsigned, with size and hash empty: the proposal must not depend on a signature.
        int exits = 0;
        auto info = MakeInfo(Publish(offer, offer, nullptr), &exits);
        // In the downloads folder where the account has one, else in the home folder, so that
        // accepting the proposal saves.
        HomeFolder home;
        // The first pass runs in a home without a downloads folder and the second creates one, so
        // the order of the two values matters.
        for (const bool hasDownloads : {false, true}) {
            QString folder = home.path();
            if (hasDownloads) {
                QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Downloads")));
                folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
            }
            MessageBox::Recorder boxes;
            FileDialog::Recorder dialogs;
            // False because the dialog has no answer queued, so no file is chosen and nothing is
            // downloaded.
            QVERIFY(!info->GetUpdate());
            QCOMPARE(dialogs.requests.size(), 1);
            const QString suggested = dialogs.requests.at(0).suggestedName;
            // For the plain row this is <folder>/MrtPro-1.6.12.sh, and for the rows without a name
            // the folder itself.
            QCOMPARE(suggested, proposed.isEmpty() ? QDir(folder).path() : QDir(folder).filePath(proposed));
        }
    }

    // Without a signature there is no signed size to bound the download, so the component's own
    // limit does: 200000 bytes are offered and 100000 allowed.
    void unsignedCeiling()
    {
        QTemporaryDir folder;
        Offer offer;
        offer.path = "/big/200000";
        int exits = 0;
        auto info = MakeInfo(Publish(offer, offer, nullptr), &exits);
        info->setUnsignedDownloadLimit(100000);
        MessageBox::Recorder boxes;
        FileDialog::Recorder dialogs;
        Shell::Recorder shell;
        dialogs.answers = {folder.filePath(QStringLiteral("big"))};
        QVERIFY(!info->GetUpdate());
        QCOMPARE(boxes.requests.last().text,
                 QStringLiteral("Error occurred while downloading update.\rError: \"Reply too large.\""));
        // The part received before the limit is gone as well.
        QCOMPARE(Entries(folder.path()), QStringList());
        QCOMPARE(shell.calls.size(), 0);
    }

    // Each row breaks a signed download at another point: the transfer, the server's answer, the
    // user, the network or the disk. The reason is the text that the user gets to see.
    void failedDownloads_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QString>("reason");
        QTest::newRow("connection closed mid-body") << QByteArray("/close-mid-body") << false << false
                                                     << "Connection closed by the server";
        QTest::newRow("status 500") << QByteArray("/status/500") << false << false << "Internal Server Error";
        QTest::newRow("cancel") << QByteArray("/drip/5") << true << false << "Connection aborted on request";
        QTest::newRow("stalled mid-body") << QByteArray("/stall/1000") << false << false << "Connection timed out";
        // The server accepts the request and sends no body at all, so the idle time has to run
        // without a first byte.
        QTest::newRow("stalled before the body") << QByteArray("/stall/0") << false << false << "Connection timed out";
        // A write cut short ends the download at once.
        QTest::newRow("full disk") << QByteArray("/big/100000") << false << true << "The disk is full";
    }

    void failedDownloads()
    {
        QFETCH(QByteArray, path);
        QFETCH(bool, cancel);
        QFETCH(bool, fullDisk);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        Offer offer;
        offer.path = path;
        offer.size = "100000";
        // The hash of other bytes will do: these downloads end before a hash is compared.
        offer.sha256 = Sha256Hex("whatever");
        int exits = 0;
        auto info = MakeInfo(Publish(offer, offer, &m_signer), &exits);
        // Shortened from the program's 30 s so that the stalled rows end well within the 10 s
        // allowed below.
        info->setDownloadStallTimeout(1500);
        const QString target = folder.filePath(QStringLiteral("keep.bin"));
        QVERIFY(WriteBytes(target, "the user's own file"));

        QString labelAtCancel;
        QString labelAfter;
        if (cancel) {
            connect(info.get(), &TWebFileInfo::OnDownloadProgress, this, [&](qint64 received, qint64) {
                // The signal may come while no progress window is up, and the click waits for a
                // few bytes so that the label has a count to freeze.
                TWebDlProgress *progress = ShownProgress();
                if (!progress || received < 3)
                    return;
                // The first pass clicks Cancel and notes the label. Progress signals after that
                // land in the other branch, which records whether the label still moved.
                if (labelAtCancel.isEmpty()) {
                    QTest::mouseClick(Child<QPushButton>(progress, "btnCancel"), Qt::LeftButton);
                    QVERIFY(progress->Cancelled());
                    labelAtCancel = Child<QLabel>(progress, "lblProgress")->text();
                } else {
                    labelAfter = Child<QLabel>(progress, "lblProgress")->text();
                }
            });
        }
        MessageBox::Recorder boxes;
        FileDialog::Recorder dialogs;
        Shell::Recorder shell;
        dialogs.answers = {target};
        QElapsedTimer took;
        took.start();
        {
            // Optional, so that one row has a full disk and the others do not. The block ends its
            // life before the checks below read the folder.
            std::optional<FullDisk> full;
            if (fullDisk)
                full.emplace(16);
            QVERIFY(!info->GetUpdate());
        }
        QVERIFY2(took.elapsed() < 10000, QByteArray::number(took.elapsed()));
        // However the download ended, its modal window must be closed, or the program would stay
        // blocked.
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(Titles(boxes), (QStringList{QStringLiteral("Update Available"), QStringLiteral("Download Error")}));
        QCOMPARE(boxes.requests.last().text,
                 QStringLiteral("Error occurred while downloading update.\rError: \"%1.\"").arg(reason));
        // The component keeps the bare reason; the quotes and the full stop belong to the box.
        QCOMPARE(info->LastError(), reason);
        QCOMPARE(Entries(folder.path()), QStringList{QStringLiteral("keep.bin")});
        QCOMPARE(FileBytes(target), QByteArray("the user's own file"));
        QCOMPARE(shell.calls.size(), 0);
        // When no progress signal followed the cancel, nothing was recorded and there is nothing
        // to compare.
        if (cancel && !labelAfter.isEmpty())
            QCOMPARE(labelAfter, labelAtCancel);
    }

    // A good update of a few bytes is written whole only at its commit, which a full disk fails:
    // nothing is kept, nothing starts, and the old file stays.
    void fullDiskAtTheCommit()
    {
        QTemporaryDir folder;
        // 17 bytes, in contrast to the 100000 of the full-disk row in failedDownloads, which fails
        // while data is still being written.
        const Offer offer = GoodOffer("#!/bin/sh\nexit 0\n", "small.sh");
        int exits = 0;
        auto info = MakeInfo(Publish(offer, offer, &m_signer), &exits);
        const QString target = folder.filePath(QStringLiteral("small.sh"));
        QVERIFY(WriteBytes(target, "old"));
        MessageBox::Recorder boxes;
        FileDialog::Recorder dialogs;
        Shell::Recorder shell;
        dialogs.answers = {target};
        {
            // In effect for this block alone, after the old file was written and before the folder
            // is read.
            const FullDisk full(8);
            QVERIFY(!info->GetUpdate());
        }
        QCOMPARE(Titles(boxes), (QStringList{QStringLiteral("Update Available"), QStringLiteral("Download Error")}));
        QCOMPARE(boxes.requests.last().text,
                 QStringLiteral("Error occurred while downloading update.\rError: \"The disk is full.\""));
        QCOMPARE(Entries(folder.path()), QStringList{QStringLiteral("small.sh")});
        // The old content must survive a failed commit, so the new file may take its place only
        // once it has been written in full.
        QCOMPARE(FileBytes(target), QByteArray("old"));
        QCOMPARE(shell.calls.size(), 0);
        QCOMPARE(exits, 0);
    }

    // An HTTP client failure during a download ends it: the window closes, nothing is kept and
    // the filter's message stands alone.
    void httpExceptionEndsTheDownload()
    {
        QTemporaryDir folder;
        Offer offer;
        offer.path = "/drip/5";
        offer.size = "100000";
        offer.sha256 = Sha256Hex("whatever");
        int exits = 0;
        auto info = MakeInfo(Publish(offer, offer, &m_signer), &exits);
        const QString target = folder.filePath(QStringLiteral("keep.bin"));
        QVERIFY(WriteBytes(target, "the user's own file"));
        // Throws from an event handler while the download waits in its event loop, so the
        // exception takes the path through the application and not through the component's own
        // calls.
        PostedStep failure([] { throw EHttpException(QStringLiteral("Socket error")); });
        bool posted = false;
        connect(info.get(), &TWebFileInfo::OnDownloadProgress, this, [&] {
            // Exchange returns the old value, so the first progress signal posts the step and
            // later ones do not.
            if (!std::exchange(posted, true))
                failure.post();
        });
        MessageBox::Recorder boxes;
        FileDialog::Recorder dialogs;
        Shell::Recorder shell;
        dialogs.answers = {target};
        QVERIFY(!info->GetUpdate());
        QVERIFY(posted);
        // The title is "Exception", not "Download Error": the failure is reported once and no
        // second box follows it.
        QCOMPARE(Titles(boxes), (QStringList{QStringLiteral("Update Available"), QStringLiteral("Exception")}));
        QCOMPARE(boxes.requests.last().text,
                 QStringLiteral("Error retrieving update information.\rException: Socket error."));
        QCOMPARE(info->LastError(), QStringLiteral("Socket error"));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(Entries(folder.path()), QStringList{QStringLiteral("keep.bin")});
        QCOMPARE(FileBytes(target), QByteArray("the user's own file"));
        QCOMPARE(shell.calls.size(), 0);

        // The component works again afterwards.
        const Offer good = GoodOffer("#!/bin/sh\nexit 0\n", "after-exception.sh");
        // The progress handler is still connected, but `posted` remains true, so this second
        // download runs undisturbed.
        info->setHomeURL(m_server->url(Publish(good, good, &m_signer)));
        dialogs.answers = {folder.filePath(QStringLiteral("after-exception.sh"))};
        QVERIFY(info->GetUpdate());
        QCOMPARE(shell.calls.size(), 1);
    }

    // No announced length: a busy bar and a count, and the signed checks still hold.
    void noAnnouncedLength()
    {
        QTemporaryDir folder;
        Offer offer = GoodOffer("#!/bin/sh\nexit 0\n", "nolength.sh");
        // Another folder of the server with the same file name, so the signed text still matches
        // the page. The offer is changed before it is published.
        offer.path = "/nolength/nolength.sh";
        int exits = 0;
        auto info = MakeInfo(Publish(offer, offer, &m_signer), &exits);
        // Starts at a value the bar does not have here, so the 0 expected below proves that the
        // window was seen.
        int busyMaximum = -1;
        QString label;
        connect(info.get(), &TWebFileInfo::OnDownloadProgress, this, [&](qint64, qint64 size) {
            // -1 is the client's value for a length that was not announced; the signed size is not
            // used in its place.
            QCOMPARE(size, qint64(-1));
            if (TWebDlProgress *progress = ShownProgress()) {
                busyMaximum = Child<QProgressBar>(progress, "pbarProgress")->maximum();
                label = Child<QLabel>(progress, "lblProgress")->text();
            }
        });
        MessageBox::Recorder boxes;
        FileDialog::Recorder dialogs;
        Shell::Recorder shell;
        dialogs.answers = {folder.filePath(QStringLiteral("nolength.sh"))};
        QVERIFY(info->GetUpdate());
        // A Qt progress bar with minimum and maximum both 0 shows a busy indicator instead of a
        // percentage.
        QCOMPARE(busyMaximum, 0);
        // The length of the script, 10 + 7 bytes, without an "of" part because the total is
        // unknown.
        QCOMPARE(label, QStringLiteral("17 bytes received."));
        QCOMPARE(shell.calls.size(), 1);
        QCOMPARE(shell.calls.at(0).kind, Shell::Call::Kind::Start);
        QCOMPARE(shell.calls.at(0).arguments, QStringList{QStringLiteral("--quiet")});
        QCOMPARE(exits, 1);
    }

    // A file that cannot be made says so and nothing is fetched.
    void destinationCannotBeCreated()
    {
        const Offer offer = GoodOffer("#!/bin/sh\nexit 0\n", "nowhere.sh");
        int exits = 0;
        auto info = MakeInfo(Publish(offer, offer, &m_signer), &exits);
        QTemporaryDir folder;
        MessageBox::Recorder boxes;
        FileDialog::Recorder dialogs;
        // The folder "missing" does not exist, so the target cannot be opened for writing.
        dialogs.answers = {folder.filePath(QStringLiteral("missing/nowhere.sh"))};
        // Fetches the page ahead, so an unchanged count below means that the update itself was
        // never asked for.
        QVERIFY(info->GetInfo());
        const qsizetype requests = m_server->requests().size();
        QVERIFY(!info->GetUpdate());
        QCOMPARE(boxes.requests.last().title, QStringLiteral("Download Error"));
        // Compared by its beginning, as the rest depends on the path of the temporary folder.
        QVERIFY(boxes.requests.last().text.startsWith(
            QStringLiteral("Error occurred while downloading update.\rError: \"Can not create the file ")));
        QCOMPARE(m_server->requests().size(), requests);
        QCOMPARE(Entries(folder.path()), QStringList());
    }

    void installDeclined()
    {
        QTemporaryDir folder;
        const Offer offer = GoodOffer("#!/bin/sh\nexit 0\n", "declined.sh");
        int exits = 0;
        auto info = MakeInfo(Publish(offer, offer, &m_signer), &exits);
        MessageBox::Recorder boxes;
        // Yes to the download, No to the installation. GetUpdate still returns true, because the
        // file was fetched and put in place.
        boxes.answers = {MessageBox::Answer::Yes, MessageBox::Answer::No};
        FileDialog::Recorder dialogs;
        Shell::Recorder shell;
        dialogs.answers = {folder.filePath(QStringLiteral("declined.sh"))};
        QVERIFY(info->GetUpdate());
        QCOMPARE(shell.calls.size(), 0);
        QCOMPARE(exits, 0);
        // Declining the installation does not delete the download.
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("declined.sh"))));

        // Asked again later, it is still checked before it starts.
        QFile::remove(folder.filePath(QStringLiteral("declined.sh")));
        dialogs.answers = {folder.filePath(QStringLiteral("declined.sh"))};
        // Answers are used up one per box, so both recorders are filled again for the second
        // round.
        boxes.answers = {MessageBox::Answer::Yes, MessageBox::Answer::Yes};
        QVERIFY(info->GetUpdate());
        QCOMPARE(shell.calls.size(), 1);
    }

    void noUpdateAndNoPage()
    {
        int exits = 0;
        Offer offer = GoodOffer("x", "same.sh");
        // The page is in order and signed, but offers the version already running, so nothing is
        // newer.
        offer.version = MRT_VERSION;
        auto same = MakeInfo(Publish(offer, offer, &m_signer), &exits);
        MessageBox::Recorder boxes;
        QVERIFY(!same->GetUpdate());
        QCOMPARE(boxes.requests.last().title, QStringLiteral("No Update Found"));
        QCOMPARE(boxes.requests.last().text, QStringLiteral("There is no update available."));
        QCOMPARE(boxes.requests.last().icon, MessageBox::Icon::Information);

        // The page itself is missing. The box must say so, with the server's reason, and not claim
        // that there is no update.
        auto missing = MakeInfo(QStringLiteral("/status/404"), &exits);
        QVERIFY(!missing->GetUpdate());
        QCOMPARE(boxes.requests.last().title, QStringLiteral("Connection Error"));
        QCOMPARE(boxes.requests.last().text,
                 QStringLiteral("Could not retrieve version information from the Internet.\rError: \"Not Found.\""));
    }

    void progressWindow()
    {
        // German groups digits with dots, so the commas expected below prove that the label
        // ignores the user's locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        bool aborted = false;
        TWebDlProgress progress(QFont(), QStringLiteral("Downloading Update"), [&] { aborted = true; });
        QCOMPARE(progress.windowTitle(), QStringLiteral("Download Progress"));
        QCOMPARE(Child<QLabel>(&progress, "lblDownloading")->text(), QStringLiteral("Downloading Update"));
        QCOMPARE(progress.size(), QSize(272, 123));
        // About 0.01 percent, rounded down to 0. The total does not fit in 32 bits, so a narrower
        // type on the way would spoil both label and bar.
        progress.Progress(1234567, 9876543210);
        QCOMPARE(Child<QLabel>(&progress, "lblProgress")->text(),
                 QStringLiteral("1,234,567 of 9,876,543,210 bytes received."));
        auto *pbarProgress = Child<QProgressBar>(&progress, "pbarProgress");
        QCOMPARE(pbarProgress->value(), 0);
        // 50.6 percent, rounded down.
        progress.Progress(5000000000, 9876543210);
        QCOMPARE(pbarProgress->value(), 50);
        // Never back.
        progress.Progress(1000, 2000000);
        QCOMPARE(pbarProgress->value(), 50);
        // Escape has to cancel the download just as the button does, and not merely close the
        // window.
        QTest::keyClick(&progress, Qt::Key_Escape);
        QVERIFY(aborted);
        QVERIFY(progress.Cancelled());
        // A full count after the cancel would be 100 percent, but a cancelled window no longer
        // moves.
        progress.Progress(9876543210, 9876543210);
        QCOMPARE(pbarProgress->value(), 50);
        // The default locale belongs to the whole process, so it is put back to C for the tests
        // that follow.
        QLocale::setDefault(QLocale::c());
    }

    void percentAndGrouping_data()
    {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("percent");
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        QTest::newRow("none yet") << qint64(0) << qint64(100) << 0;
        QTest::newRow("half") << qint64(50) << qint64(100) << 50;
        QTest::newRow("all") << qint64(100) << qint64(100) << 100;
        // A server may send more than it announced; the bar stops at 100.
        QTest::newRow("more than announced") << qint64(150) << qint64(100) << 100;
        // A size of 0 or less yields 0 percent, which also keeps the calculation clear of a
        // division by zero.
        QTest::newRow("unknown size") << qint64(150) << qint64(0) << 0;
        QTest::newRow("no length") << qint64(150) << qint64(-1) << 0;
        // 30000000 times 100 is 3000000000, more than a signed 32-bit number holds.
        QTest::newRow("beyond 32 bits") << qint64(30000000) << qint64(40000000) << 75;
        // Multiplying by 100 first would overflow even 64 bits. The maximum is odd, so half of it
        // is rounded down and lies just below 50 percent, hence 49.
        QTest::newRow("near 64-bit end") << max / 2 << max << 49;
        // Only a complete download may read 100; a single missing byte keeps it at 99.
        QTest::newRow("just short of 64-bit end") << max - 1 << max << 99;
    }

    void percentAndGrouping()
    {
        QFETCH(qint64, received);
        QFETCH(qint64, size);
        QFETCH(int, percent);
        QCOMPARE(ProgressPercent(received, size), percent);
        // 999 and 1000 lie on either side of the first comma, and the largest value covers the
        // full width of the type.
        QCOMPARE(CommaGrouped(0), QStringLiteral("0"));
        QCOMPARE(CommaGrouped(999), QStringLiteral("999"));
        QCOMPARE(CommaGrouped(1000), QStringLiteral("1,000"));
        QCOMPARE(CommaGrouped(std::numeric_limits<qint64>::max()), QStringLiteral("9,223,372,036,854,775,807"));
    }

    // An empty opened name means that the file must not be opened. The decision needs both the
    // content and the name: harmless names carry programs in some rows, harmless content has
    // unusable names in others.
    void readMeFiles_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("openedName");
        QTest::newRow("pdf opens") << QByteArray("/files/readme.pdf") << QByteArray("%PDF-1.4\n%%EOF\n")
                                   << "readme.pdf";
        QTest::newRow("text opens") << QByteArray("/files/readme.txt") << QByteArray("New in 1.6.12\n")
                                    << "readme.txt";
        // The first bytes of a Linux program. The literal is split because E would otherwise be
        // read as part of the hex escape, and the length is given because the data ends in a zero
        // byte.
        QTest::newRow("elf named readme.txt") << QByteArray("/files/readme.txt")
                                              << QByteArray("\x7f" "ELF\x02\x01\x01\x00", 8) << "";
        // Plain text to look at, but a desktop could run its Exec line, so the content rules it
        // out.
        QTest::newRow("desktop entry") << QByteArray("/files/readme.txt")
                                       << QByteArray("[Desktop Entry]\nType=Application\nExec=sh -c id\n") << "";
        QTest::newRow("script") << QByteArray("/files/readme.htm") << QByteArray("#!/bin/sh\nid\n") << "";
        // The part before the name does not matter: the file is stored as x.txt in the private
        // folder. The query tells the server to answer with doc.txt, since the path itself names
        // no served file.
        QTest::newRow("dot dot before the name")
            << QByteArray("/files/../x.txt?serve=doc.txt") << QByteArray("words") << "x.txt";
        QTest::newRow("encoded dot dot before the name")
            << QByteArray("/files/%2e%2e/x.txt?serve=doc.txt") << QByteArray("words") << "x.txt";
        QTest::newRow("encoded dot dot as the name")
            << QByteArray("/files/%2e%2e?serve=doc.txt") << QByteArray("words") << "";
        // Decodes to "../x.txt". The separator appears after decoding, so a name split off earlier
        // would lead out of the folder.
        QTest::newRow("encoded separator in the name")
            << QByteArray("/files/%2e%2e%2fx.txt?serve=doc.txt") << QByteArray("words") << "";
        QTest::newRow("backslash in the name")
            << QByteArray("/files/a%5cx.txt?serve=doc.txt") << QByteArray("words") << "";
    }

    // A document opens from the run's private folder; anything else does not, and the
    // plain-text readme follows.
    void readMeFiles()
    {
        QFETCH(QByteArray, address);
        QFETCH(QByteArray, content);
        QFETCH(QString, openedName);
        // Rows with a "serve=" query share doc.txt; for the others the served name is the last
        // part of the address.
        const QString served = address.contains("serve=") ? QStringLiteral("doc.txt")
                                                          : QString::fromUtf8(address.mid(address.lastIndexOf('/') + 1));
        m_server->addFile(served, content);
        m_server->addFile(QStringLiteral("notes.txt"), "Plain notes\r\nline two");
        Offer offer;
        // The tag with the empty name carries the address of the readme document, the "readme" tag
        // that of the plain text shown when the document cannot be opened.
        const QString page =
            Publish(offer, offer, &m_signer,
                    Tag("", m_server->url(QString::fromUtf8(address)).toUtf8())
                        + Tag("readme", m_server->url(QStringLiteral("/files/notes.txt")).toUtf8()));
        int exits = 0;
        auto info = MakeInfo(page, &exits);
        MessageBox::Recorder boxes;
        Shell::Recorder shell;
        ModalDriver driver;
        QString shownText;
        // Runs when the window is shown modally: the text must be read before the click on OK
        // closes it. The cast to a reference throws if another dialog appears.
        driver.steps = {[&](QDialog &dialog) {
            auto &window = dynamic_cast<TReadMeWindow &>(dialog);
            QCOMPARE(window.windowTitle(), QStringLiteral("Read Me"));
            shownText = Child<QPlainTextEdit>(&window, "Memo")->toPlainText();
            QTest::mouseClick(Child<QPushButton>(&window, "btnOk"), Qt::LeftButton);
        }};
        // False skips the question whether to view the readme. The result is true in both cases,
        // as the user gets to see one text or the other.
        QVERIFY(info->ShowReadMe(false));
        if (openedName.isEmpty()) {
            QCOMPARE(shell.calls.size(), 0);
            QCOMPARE(Titles(boxes), QStringList{QStringLiteral("Error")});
            QCOMPARE(boxes.requests.at(0).text, QStringLiteral("Can not start program."));
            QCOMPARE(driver.shown, QStringList{QStringLiteral("ReadMeWindow")});
            // The text box turns the served \r\n into \n.
            QCOMPARE(shownText, QStringLiteral("Plain notes\nline two"));
        } else {
            QCOMPARE(Titles(boxes), QStringList());
            QCOMPARE(driver.shown, QStringList());
            QCOMPARE(shell.calls.size(), 1);
            QCOMPARE(shell.calls.at(0).kind, Shell::Call::Kind::Open);
            const QFileInfo opened(shell.calls.at(0).address.toLocalFile());
            QCOMPARE(opened.fileName(), openedName);
            // The file must lie in a folder of its own below the temporary folder, not directly in
            // it.
            QVERIFY(opened.absolutePath() != QFileInfo(QDir::tempPath()).absoluteFilePath());
            // Mode 0700: only this user may enter the folder.
            const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                  | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                  | QFileDevice::WriteOther | QFileDevice::ExeOther;
            const QFileDevice::Permissions folderMode = QFileInfo(opened.absolutePath()).permissions();
            QVERIFY(!(folderMode & others));
            QVERIFY(folderMode.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
            // Opened as a document, so nobody, the owner included, may execute it.
            QVERIFY(!(opened.permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther)));
            QFile file(opened.absoluteFilePath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), content);
        }
    }

    // A readme file that stops arriving ends as a failed one: the plain text follows, and the
    // file of that name from an earlier readme stays as it was.
    void readMeDownloadStalls()
    {
        m_server->addFile(QStringLiteral("stalled.txt"), "First notes");
        m_server->addFile(QStringLiteral("notes3.txt"), "Plain notes");
        Offer offer;
        int exits = 0;
        // The first readme arrives whole and leaves stalled.txt in the private folder, for the
        // second one to threaten.
        auto first = MakeInfo(Publish(offer, offer, &m_signer,
                                      Tag("", m_server->url(QStringLiteral("/files/stalled.txt")).toUtf8())),
                              &exits);
        Shell::Recorder shell;
        QVERIFY(first->ShowReadMe(false));
        QCOMPARE(shell.calls.size(), 1);
        const QString earlier = shell.calls.at(0).address.toLocalFile();
        QCOMPARE(QFileInfo(earlier).fileName(), QStringLiteral("stalled.txt"));

        // Stops after 1000 bytes under the same file name, so a download written straight to its
        // target would destroy the earlier file.
        auto stalled = MakeInfo(Publish(offer, offer, &m_signer,
                                        Tag("", m_server->url(QStringLiteral("/stall/1000/stalled.txt")).toUtf8())
                                            + Tag("readme", m_server->url(QStringLiteral("/files/notes3.txt")).toUtf8())),
                                &exits);
        stalled->setDownloadStallTimeout(300);
        // Set up after the first readme, so the boxes and windows counted below belong to the
        // stalled one. The shell recorder spans both, hence one call in total.
        MessageBox::Recorder boxes;
        ModalDriver driver;
        QElapsedTimer took;
        took.start();
        QVERIFY(stalled->ShowReadMe(false));
        QVERIFY2(took.elapsed() < 10000, QByteArray::number(took.elapsed()));
        QCOMPARE(Titles(boxes), QStringList{QStringLiteral("Error")});
        QCOMPARE(boxes.requests.at(0).text, QStringLiteral("Can not start program."));
        QCOMPARE(driver.shown, QStringList{QStringLiteral("ReadMeWindow")});
        QCOMPARE(shell.calls.size(), 1);
        QFile file(earlier);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("First notes"));
        // Other tests may have left files in this folder, so the list is narrowed to the name in
        // question; a leftover partial file with that name in its own would show here.
        QCOMPARE(Entries(QFileInfo(earlier).absolutePath()).filter(QStringLiteral("stalled")),
                 QStringList{QStringLiteral("stalled.txt")});
    }

    void readMeQuestions()
    {
        m_server->addFile(QStringLiteral("notes2.txt"), "Notes");
        Offer offer;
        const QString page = Publish(offer, offer, &m_signer,
                                     Tag("readme", m_server->url(QStringLiteral("/files/notes2.txt")).toUtf8()));
        int exits = 0;
        auto info = MakeInfo(page, &exits);
        MessageBox::Recorder boxes;
        // One answer for the first question. The second call finds the queue empty, and the
        // recorder's default then lets the readme be shown.
        boxes.answers = {MessageBox::Answer::No};
        ModalDriver driver;
        QVERIFY(!info->ShowReadMe(true));
        QCOMPARE(boxes.requests.at(0).text, QStringLiteral("Current version is " MRT_VERSION
                                                           ".\rVersion 1.6.12 is available.\rWould you like to view "
                                                           "the ReadMe file?"));
        QCOMPARE(driver.shown, QStringList());
        QVERIFY(info->ShowReadMe(true));
        QCOMPARE(driver.shown, QStringList{QStringLiteral("ReadMeWindow")});

        // Without readme addresses nothing is asked.
        auto bare = MakeInfo(Publish(offer, offer, &m_signer), &exits);
        // The recorder already holds the two questions from above, so the check looks for growth
        // and not for an empty list.
        const qsizetype asked = boxes.requests.size();
        QVERIFY(!bare->ShowReadMe(true));
        QCOMPARE(boxes.requests.size(), asked);
    }
};

MRT_TEST_MAIN(tst_Update)
#include "tst_update.moc"
