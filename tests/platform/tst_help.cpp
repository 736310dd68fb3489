#include "platform/help.h"
#include "platform/help_window.h"
#include "platform/message_box.h"
#include "tests/support/test_main.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTextBrowser>

// The program's own help file, as the build places it beside the test.
class tst_Help : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commands_data();
    void commands();
    void searchFindsKeywords();
    void everyLinkReachesATopic();
    void missingFile();
    void missingTopic();

private:
    std::unique_ptr<MessageBox::Recorder> m_boxes;
};

void tst_Help::init()
{
    Help::setHelpFile(QCoreApplication::applicationDirPath() + QStringLiteral("/mrtpro.hlp"));
    m_boxes = std::make_unique<MessageBox::Recorder>();
}

void tst_Help::cleanup()
{
    Help::quit();
    QVERIFY(!Help::window());
    m_boxes.reset();
}

void tst_Help::commands_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("title");
    QTest::newRow("contents") << int(Help::Command::Contents) << 1 << "Contents";
    QTest::newRow("how to use help") << int(Help::Command::HowToUse) << 2 << "How to Use Help";
    QTest::newRow("topic of the preview") << int(Help::Command::Topic) << 35 << "The Print Preview";
    QTest::newRow("search shows the contents") << int(Help::Command::Search) << 1 << "Contents";
}

void tst_Help::commands()
{
    QFETCH(int, command);
    QFETCH(int, topic);
    QFETCH(QString, title);
    switch (Help::Command(command)) {
    case Help::Command::Contents: Help::contents(); break;
    case Help::Command::HowToUse: Help::howToUse(); break;
    case Help::Command::Topic: Help::topic(topic); break;
    default: Help::search(); break;
    }
    THelpWindow *window = Help::window();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->currentTopic(), topic);
    QVERIFY(window->txtTopic->toPlainText().startsWith(title));
    QVERIFY(window->windowTitle().endsWith(title));
    QVERIFY(m_boxes->requests.isEmpty());
    if (Help::Command(command) == Help::Command::Search) {
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), window->edtSearch);
    }
}

void tst_Help::searchFindsKeywords()
{
    Help::search();
    THelpWindow *window = Help::window();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClicks(window->edtSearch, QStringLiteral("zoo"));
    QCOMPARE(window->lstIndex->currentItem()->text(), QStringLiteral("zoom"));
    QTest::keyClick(window->edtSearch, Qt::Key_Return);
    QCOMPARE(window->currentTopic(), 35);

    window->edtSearch->clear();
    QTest::keyClicks(window->edtSearch, QStringLiteral("settings"));
    QTest::keyClick(window->edtSearch, Qt::Key_Return);
    QCOMPARE(window->currentTopic(), 40);
}

void tst_Help::everyLinkReachesATopic()
{
    Help::contents();
    THelpWindow *window = Help::window();
    const QString html = window->txtTopic->toHtml();
    int links = 0;
    for (qsizetype at = html.indexOf(QLatin1String("#topic-")); at >= 0;
         at = html.indexOf(QLatin1String("#topic-"), at + 1)) {
        const int id = html.mid(at + 7, 3).section(u'"', 0, 0).toInt();
        QVERIFY2(window->showTopic(id), qPrintable(QString::number(id)));
        ++links;
    }
    QVERIFY(links >= 15);
}

void tst_Help::missingFile()
{
    Help::setHelpFile(QStringLiteral("/nonexistent/mrtpro.hlp"));
    Help::contents();
    QVERIFY(!Help::window());
    QCOMPARE(m_boxes->requests.size(), 1);
    QCOMPARE(m_boxes->requests.first().icon, MessageBox::Icon::Warning);
    QVERIFY(m_boxes->requests.first().text.contains(QStringLiteral("\"/nonexistent/mrtpro.hlp\"")));
}

void tst_Help::missingTopic()
{
    Help::topic(9999);
    QVERIFY(!Help::window());
    QCOMPARE(m_boxes->requests.size(), 1);
    QVERIFY(m_boxes->requests.first().text.contains(QStringLiteral("9999")));
}

MRT_TEST_MAIN(tst_Help)
#include "tst_help.moc"
