/*
 * Checks the path that FileDialog proposes for a save, and the recorder that stands in for the
 * dialog. The first test is driven by a table: each row lays out a home folder, asks for the
 * proposal, compares its folder and then really writes a file there, so a proposal in a folder
 * that does not exist fails twice over. The second test never touches the disk; it queues answers
 * in the recorder and looks at what getSaveFileName hands back.
 */
#include "platform/widgets/file_dialog.h"
#include "tests/support/home_folder.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTest>

// Where the save dialogs propose a file: a proposal the user accepts as it stands must save.
class tst_FileDialog : public QObject
{
    Q_OBJECT

private slots:
    void proposalIsAFolderThatExists_data();
    void proposalIsAFolderThatExists();
    void recorderAcceptsTheProposal();
};

void tst_FileDialog::proposalIsAFolderThatExists_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("userDirs");
    QTest::addColumn<QString>("expectedFolder");
    QTest::newRow("documents folder there") << QStringList{"Documents"} << QString() << "Documents";
    QTest::newRow("fresh account without documents folder") << QStringList{} << QString() << "";
    // Documents exists here, yet the home folder is expected: once the desktop has named another
    // folder, its absence does not lead back to Documents.
    QTest::newRow("desktop names a documents folder that is gone")
        << QStringList{"Documents"} << "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n" << "";
    QTest::newRow("desktop names its own documents folder")
        << QStringList{"Papers"} << "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n" << "Papers";
}

void tst_FileDialog::proposalIsAFolderThatExists()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, userDirs);
    QFETCH(QString, expectedFolder);

    HomeFolder home;
    QVERIFY(home.isValid());
    for (const QString &folder : folders)
        QVERIFY(QDir(home.path()).mkdir(folder));
    // An empty userDirs leaves the account without the settings file at all, which is a different
    // case from a file with nothing in it.
    if (!userDirs.isEmpty()) {
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral(".config")));
        QFile dirs(home.filePath(QStringLiteral(".config/user-dirs.dirs")));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        // The write is buffered; dirs is closed and flushed at the end of this block, before
        // proposedPath is asked.
        dirs.write(userDirs.toUtf8());
    }

    const QString proposal = FileDialog::proposedPath(QStringLiteral("Spread Table.csv"));
    // An empty expectedFolder stands for the home folder itself.
    QCOMPARE(proposal, QDir(home.filePath(expectedFolder)).filePath(QStringLiteral("Spread Table.csv")));
    // Accepting it as it stands saves.
    QSaveFile file(proposal);
    // QSaveFile writes to a temporary file beside the target, so opening already fails when the
    // folder is missing.
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write("1,2\r\n"), qint64(5));
    // The target appears under its own name only with the commit, which is why existence is
    // checked after it.
    QVERIFY2(file.commit(), qPrintable(file.errorString()));
    QVERIFY(QFile::exists(proposal));
}

void tst_FileDialog::recorderAcceptsTheProposal()
{
    FileDialog::Recorder dialogs;
    dialogs.answers << QStringLiteral("/elsewhere/first.csv");
    dialogs.acceptProposals = true;
    const FileDialog::Request request{QStringLiteral("Save"), QStringLiteral("/home/someone/table.csv"),
                                      QStringLiteral("CSV files (*.csv)"), QStringLiteral("csv")};
    // A queued answer goes before acceptProposals, although both are set; the proposal is returned
    // only once the queue is empty.
    QCOMPARE(FileDialog::getSaveFileName(nullptr, request), QStringLiteral("/elsewhere/first.csv"));
    QCOMPARE(FileDialog::getSaveFileName(nullptr, request), QStringLiteral("/home/someone/table.csv"));
    dialogs.acceptProposals = false;
    // With no answer left and proposals refused, the result is the empty string. The request is
    // still recorded, which makes three below.
    QCOMPARE(FileDialog::getSaveFileName(nullptr, request), QString());
    QCOMPARE(dialogs.requests.size(), 3);
}

MRT_TEST_MAIN(tst_FileDialog)
#include "tst_file_dialog.moc"
