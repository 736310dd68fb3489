#include "platform/core/exceptions.h"
#include "platform/core/file_save.h"
#include "platform/widgets/file_save_warning.h"
#include "platform/widgets/message_box.h"
#include "tests/support/save_fault.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QIODevice>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray OldFile("the old file, which must survive a failed save whole\n");

// A writer of `size` bytes, in pieces as a PDF writer hands them.
std::function<void(QIODevice &)> PieceWriter(qsizetype size)
{
    return [size](QIODevice &device) {
        for (qsizetype written = 0; written < size; written += 100)
            device.write(QByteArray(qMin<qsizetype>(100, size - written), 'p'));
    };
}

} // namespace

class tst_FileSave : public QObject
{
    Q_OBJECT

private slots:
    void savesWhole_data();
    void savesWhole();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void oneWarningNamesTheFileAndTheReason();
};

void tst_FileSave::savesWhole_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("byWriter");
    QTest::addColumn<qsizetype>("size");
    QTest::newRow("a new file") << false << false << qsizetype(10);
    QTest::newRow("over an old file") << true << false << qsizetype(10);
    QTest::newRow("empty over an old file") << true << false << qsizetype(0);
    QTest::newRow("larger than a write buffer") << true << false << qsizetype(200000);
    QTest::newRow("by a writer") << true << true << qsizetype(70000);
}

void tst_FileSave::savesWhole()
{
    QFETCH(bool, existing);
    QFETCH(bool, byWriter);
    QFETCH(qsizetype, size);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.csv"));
    if (existing)
        WriteBytes(path, OldFile);
    const QByteArray content(size, 'p');
    if (byWriter)
        SaveFile(path, PieceWriter(size));
    else
        SaveFile(path, content);
    QCOMPARE(FileBytes(path), content);
    QCOMPARE(FolderEntries(dir.path()), QStringList{QStringLiteral("saved.csv")});
}

void tst_FileSave::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<bool>("byWriter");
    QTest::addColumn<QString>("reason");
    const QString full = QStringLiteral("The disk is full");
    const QString denied = QStringLiteral("Permission denied");
    // A short file buffered whole fails only at the flush that commit() would not check.
    QTest::newRow("full disk, a short file") << "full" << qsizetype(100) << false << full;
    QTest::newRow("full disk, written past the buffer") << "full" << qsizetype(200000) << false << full;
    QTest::newRow("full disk, by a writer") << "full" << qsizetype(70000) << true << full;
    QTest::newRow("unwritable folder") << "unwritable" << qsizetype(100) << false << denied;
    QTest::newRow("unwritable folder, by a writer") << "unwritable" << qsizetype(100) << true << denied;
    QTest::newRow("a folder of that name") << "folder" << qsizetype(100) << false
                                           << QStringLiteral("A folder has that name");
    QTest::newRow("a missing folder") << "missing" << qsizetype(100) << false
                                      << QStringLiteral("The folder does not exist");
    QTest::newRow("a writer that fails") << "writer" << qsizetype(100) << true
                                         << QStringLiteral("The PDF document could not be started.");
}

// The old file byte for byte, no temporary beside it, and the reason in the user's words.
void tst_FileSave::failedSaveKeepsTheOldFile()
{
    QFETCH(QString, fault);
    QFETCH(qsizetype, size);
    QFETCH(bool, byWriter);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("saved.pdf"));
    QStringList entries{QStringLiteral("saved.pdf")};
    if (fault == u"folder")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("saved.pdf")));
    else
        WriteBytes(path, OldFile);
    if (fault == u"missing")
        path = dir.filePath(QStringLiteral("missing/saved.pdf"));

    std::function<void(QIODevice &)> writer = PieceWriter(size);
    if (fault == u"writer")
        writer = [](QIODevice &device) {
            device.write("%PDF-");
            throw Exception(QStringLiteral("The PDF document could not be started."));
        };
    QString caught;
    QString named;
    const auto save = [&] {
        try {
            if (byWriter)
                SaveFile(path, writer);
            else
                SaveFile(path, QByteArray(size, 'n'));
        } catch (const EFileSave &error) {
            caught = error.reason();
            named = error.fileName();
        }
    };
    if (fault == u"full")
        SaveUnder(SaveFault::FullDisk, dir.path(), save);
    else if (fault == u"unwritable")
        SaveUnder(SaveFault::UnwritableFolder, dir.path(), save);
    else
        save();

    QCOMPARE(caught, reason);
    QCOMPARE(named, path);
    QCOMPARE(FolderEntries(dir.path()), entries);
    if (fault == u"folder")
        QVERIFY(QFileInfo(path).isDir());
    else
        QCOMPARE(FileBytes(dir.filePath(QStringLiteral("saved.pdf"))), OldFile);
}

void tst_FileSave::oneWarningNamesTheFileAndTheReason()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("offers.mrtoffers"));
    WriteBytes(path, OldFile);
    MessageBox::Recorder boxes;
    bool saved = true;
    SaveUnder(SaveFault::FullDisk, dir.path(),
              [&] { saved = SaveFileOrWarn(QStringLiteral("Save Offers As"), path, QByteArray(4096, 'n')); });
    QVERIFY(!saved);
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.at(0).title, QStringLiteral("Save Offers As"));
    QCOMPARE(boxes.requests.at(0).icon, MessageBox::Icon::Warning);
    QCOMPARE(boxes.requests.at(0).text,
             u'"' + QDir::toNativeSeparators(path) + QStringLiteral("\" could not be saved: The disk is full."));
    QCOMPARE(FileBytes(path), OldFile);

    QVERIFY(SaveFileOrWarn(QStringLiteral("Save Offers As"), path, QByteArray("new")));
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(FileBytes(path), QByteArray("new"));
}

MRT_TEST_MAIN(tst_FileSave)
#include "tst_file_save.moc"
