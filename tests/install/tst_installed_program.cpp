// Starts the installed program as a desktop would, offscreen, with a home of its own, and reads
// its first table through the window probe plugin: from its start values, and from the
// settings it keeps in the user's configuration folder. A copy of the program as built, moved
// to another folder with the build's marker, keeps its settings beside it; without the marker
// it is an installed program.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class tst_InstalledProgram : public QObject
{
    Q_OBJECT

private slots:
    void showsFirstTable_data();
    void showsFirstTable();
};

enum class Program { Installed, BuiltWithMarker, BuiltAlone };
Q_DECLARE_METATYPE(Program)

namespace {

bool writeSettings(const QString &folder, const QByteArray &settings)
{
    QFile file(folder + QStringLiteral("/MrtPro.Ini"));
    return QDir().mkpath(folder) && file.open(QIODevice::WriteOnly) && file.write(settings) == settings.size();
}

// A copy of a built file in `folder`, executable as the original is.
bool copyInto(const QString &original, const QString &folder)
{
    const QString copy = folder + u'/' + QFileInfo(original).fileName();
    return QFile::copy(original, copy) && QFile::setPermissions(copy, QFile::permissions(original));
}

} // namespace

void tst_InstalledProgram::showsFirstTable_data()
{
    QTest::addColumn<Program>("program");
    QTest::addColumn<QByteArray>("settingsInConfig");
    QTest::addColumn<QByteArray>("settingsBeside");
    QTest::addColumn<QString>("centreLoan");
    QTest::addColumn<QString>("centrePayment");
    const QByteArray kept("[LastValues]\nLoan=200000\nInterest=8.75\nTerm=360\nPayment=850\n");
    // 100,000 over 360 months at 8.75 %.
    QTest::newRow("start values") << Program::Installed << QByteArray() << QByteArray() << QStringLiteral("$100,000")
                                  << QStringLiteral("$786.70");
    QTest::newRow("kept settings") << Program::Installed << kept << QByteArray() << QStringLiteral("$200,000")
                                   << QStringLiteral("$1,573.40");
    QTest::newRow("as built, settings beside it") << Program::BuiltWithMarker << QByteArray() << kept
                                                  << QStringLiteral("$200,000") << QStringLiteral("$1,573.40");
    QTest::newRow("without the marker, settings beside it unread")
        << Program::BuiltAlone << QByteArray() << kept << QStringLiteral("$100,000") << QStringLiteral("$786.70");
    QTest::newRow("without the marker, settings in the configuration folder")
        << Program::BuiltAlone << kept << QByteArray() << QStringLiteral("$200,000") << QStringLiteral("$1,573.40");
}

void tst_InstalledProgram::showsFirstTable()
{
    QFETCH(Program, program);
    QFETCH(QByteArray, settingsInConfig);
    QFETCH(QByteArray, settingsBeside);
    QFETCH(QString, centreLoan);
    QFETCH(QString, centrePayment);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QString folder = QStringLiteral(MRT_INSTALL_ROOT "/usr/bin");
    if (program != Program::Installed) {
        // Elsewhere than the build put it, so that no path kept inside could tell.
        folder = home.filePath(QStringLiteral("moved build"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(copyInto(QStringLiteral(MRT_BUILT_PROGRAM), folder));
        if (program == Program::BuiltWithMarker)
            QVERIFY(copyInto(QStringLiteral(MRT_BUILD_MARKER), folder));
    }
    const QString mrtproPath = folder + QStringLiteral("/mrtpro");
    QVERIFY2(QFile::exists(mrtproPath), qPrintable(mrtproPath));
    const QString out = home.filePath(QStringLiteral("table.txt"));
    // Where an installed program keeps its settings: the user's configuration folder.
    if (!settingsInConfig.isEmpty())
        QVERIFY(writeSettings(home.filePath(QStringLiteral("config/Mirelton Pro")), settingsInConfig));
    if (!settingsBeside.isEmpty())
        QVERIFY(writeSettings(folder, settingsBeside));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(MRT_PROBE_PLUGIN_PATH));
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("mrtwindowprobe"));
    environment.insert(QStringLiteral("MRT_WINDOW_PROBE_OUT"), out);

    QProcess mrtpro;
    mrtpro.setProcessEnvironment(environment);
    mrtpro.setWorkingDirectory(home.path());
    mrtpro.setProcessChannelMode(QProcess::ForwardedChannels);
    mrtpro.start(mrtproPath, {});
    QVERIFY2(mrtpro.waitForStarted(), qPrintable(mrtpro.errorString()));
    // Past the splash window's time and a slow start under the sanitizers.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out) || mrtpro.state() == QProcess::NotRunning, 60000);
    const bool running = mrtpro.state() == QProcess::Running;
    mrtpro.kill();
    mrtpro.waitForFinished();
    QVERIFY2(running, "the installed program ended before showing its table");

    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 12);
    QCOMPARE(lines.first(), QStringLiteral("Mirelton Pro 1.6.11"));
    QList<QStringList> table;
    for (qsizetype row = 1; row < lines.size(); ++row) {
        table << lines.at(row).split(u'\t');
        QCOMPARE(table.last().size(), 8);
    }
    QCOMPARE(table[0][0].trimmed(), QStringLiteral("Loan / Rate"));
    QCOMPARE(table[0][4].trimmed(), QStringLiteral("8.75%"));
    QCOMPARE(table[6][0].trimmed(), centreLoan);
    QCOMPARE(table[6][4].trimmed(), centrePayment);
    for (int row = 1; row < 12; ++row) {
        for (int col = 1; col < 8; ++col)
            QVERIFY2(!table[row][col].trimmed().isEmpty(), qPrintable(QStringLiteral("%1,%2").arg(col).arg(row)));
    }
}

QTEST_GUILESS_MAIN(tst_InstalledProgram)
#include "tst_installed_program.moc"
