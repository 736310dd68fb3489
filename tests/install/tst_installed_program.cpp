// Starts the installed program as a desktop would, offscreen, with a home of its own, and reads
// its first table through the window probe plugin: from its start values, and from the
// settings it keeps in the user's configuration folder.
#include <QDir>
#include <QFile>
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

void tst_InstalledProgram::showsFirstTable_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("centreLoan");
    QTest::addColumn<QString>("centrePayment");
    // 100,000 over 360 months at 8.75 %.
    QTest::newRow("start values") << QByteArray() << QStringLiteral("$100,000") << QStringLiteral("$786.70");
    QTest::newRow("kept settings") << QByteArray("[LastValues]\nLoan=200000\nInterest=8.75\nTerm=360\nPayment=850\n")
                                   << QStringLiteral("$200,000") << QStringLiteral("$1,573.40");
}

void tst_InstalledProgram::showsFirstTable()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, centreLoan);
    QFETCH(QString, centrePayment);
    const QString program = QStringLiteral(MRT_INSTALL_ROOT "/usr/bin/mrtpro");
    QVERIFY2(QFile::exists(program), qPrintable(program));
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString out = home.filePath(QStringLiteral("table.txt"));
    if (!settings.isEmpty()) {
        // Where an installed program keeps its settings: the user's configuration folder.
        const QString folder = home.filePath(QStringLiteral("config/Mirelton Pro"));
        QVERIFY(QDir().mkpath(folder));
        QFile file(folder + QStringLiteral("/MrtPro.Ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settings);
    }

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
    mrtpro.start(program, {});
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
