#include "calc/table_export.h"
#include "platform/help/help.h"
#include "platform/help/help_file.h"
#include "platform/help/help_window.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/modal.h"
#include "tests/support/find_child.h"
#include "tests/support/test_main.h"

#include <QDialog>
#include <QFile>
#include <QWindow>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolButton>

#include <functional>

namespace {

// Types a word into the search box and opens the entry it selects, as a reader does.
void Search(THelpWindow *window, const QString &word)
{
    // Clearing comes first because typed keys are added to what the box already holds, and several
    // tests search twice in one window.
    auto *search = Child<QLineEdit>(window, "edtSearch");
    search->clear();
    QTest::keyClicks(search, word);
    QTest::keyClick(search, Qt::Key_Return);
}

// Clicks the first link whose text is `text` in the topic on show.
bool ClickLink(THelpWindow *window, const QString &text)
{
    auto *browser = Child<QTextBrowser>(window, "txtTopic");
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            // The whole fragment has to match, capitals included: "The amortization schedule"
            // finds the link, the title "The Amortization Schedule" would not.
            if (part.text() != text || !part.charFormat().isAnchor())
                continue;
            QTextCursor cursor(browser->document());
            // One character into the link, so that the spot lies within its text and not on its
            // left edge, where the click could belong to what stands before it.
            cursor.setPosition(part.position() + 1);
            const QPoint spot = browser->cursorRect(cursor).center();
            // cursorRect gives viewport coordinates, so the click has to go to the viewport and
            // not to the browser.
            QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, spot);
            return true;
        }
    }
    return false;
}

QList<HelpTopic> ReadTopics(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ParseHelpTopics(QString::fromUtf8(file.readAll()));
}

QList<HelpTopic> FileTopics()
{
    return ReadTopics(Help::HelpFile());
}

QString BuiltFile(const QString &name)
{
    return QCoreApplication::applicationDirPath() + u'/' + name;
}

// The anchors of a topic's sections, in their order.
QStringList SectionAnchors(const HelpTopic &topic)
{
    static const QRegularExpression section(QStringLiteral("<h2\\s+id=\"([^\"]+)\""));
    QStringList anchors;
    for (const QRegularExpressionMatch &match : section.globalMatch(topic.html))
        anchors << match.captured(1);
    return anchors;
}

// The topics the index opens for the entries that begin with a word typed into the search box,
// each chosen and opened with Enter.
QSet<int> TopicsOpenedFor(THelpWindow *window, const QString &word)
{
    auto *search = Child<QLineEdit>(window, "edtSearch");
    auto *index = Child<QListWidget>(window, "lstIndex");
    search->clear();
    // Letters beyond ASCII come as a keyboard layout or an input method sends them: as text.
    for (const QChar letter : word) {
        if (letter.unicode() < 0x80)
            QTest::keyClick(search, letter.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, search, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    }
    QSet<int> opened;
    for (int row = 0; row < index->count(); ++row) {
        QListWidgetItem *entry = index->item(row);
        if (entry->isHidden() || !entry->text().startsWith(word, Qt::CaseInsensitive))
            continue;
        index->setCurrentItem(entry);
        QTest::keyClick(index, Qt::Key_Return);
        opened.insert(window->currentTopic());
    }
    return opened;
}

} // namespace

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
    void searchFindsTheScheduleAndTheExport_data();
    void searchFindsTheScheduleAndTheExport();
    void backAndForward_data();
    void backAndForward();
    void everyTopicLinksToTheContents();
    void indexHasOneEntryAWord();
    void translationsHaveEverySection_data();
    void translationsHaveEverySection();
    void indexOpensEveryTopicOfAWord_data();
    void indexOpensEveryTopicOfAWord();
    void sharedKeywordOpensEachOfItsTopics_data();
    void sharedKeywordOpensEachOfItsTopics();
    void helpFromAModalWindowTakesTheMouse();

private:
    // Lives from init to cleanup, so that each test counts only its own message boxes.
    std::unique_ptr<MessageBox::Recorder> m_boxes;
};

void tst_Help::init()
{
    // Set again before every test, since missingFile points it elsewhere.
    Help::setHelpFile(QCoreApplication::applicationDirPath() + QStringLiteral("/mrtpro.hlp"));
    m_boxes = std::make_unique<MessageBox::Recorder>();
}

void tst_Help::cleanup()
{
    // Help goes first, while the recorder is still there to take any message box.
    Help::quit();
    QVERIFY(!Help::window());
    m_boxes.reset();
}

void tst_Help::commands_data()
{
    // Commands travel as plain numbers and are cast back to Help::Command in the test. For the
    // Topic command the topic column is both the argument and the expected result; for the others
    // it is only the result.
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
    QVERIFY(Child<QTextBrowser>(window, "txtTopic")->toPlainText().startsWith(title));
    QVERIFY(window->windowTitle().endsWith(title));
    QVERIFY(m_boxes->requests.isEmpty());
    if (Help::Command(command) == Help::Command::Search) {
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>(window, "edtSearch"));
    }
}

void tst_Help::searchFindsKeywords()
{
    Help::search();
    THelpWindow *window = Help::window();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *edtSearch = Child<QLineEdit>(window, "edtSearch");
    QTest::keyClicks(edtSearch, QStringLiteral("zoo"));
    QCOMPARE(Child<QListWidget>(window, "lstIndex")->currentItem()->text(), QStringLiteral("zoom"));
    QTest::keyClick(edtSearch, Qt::Key_Return);
    QCOMPARE(window->currentTopic(), 35);

    edtSearch->clear();
    QTest::keyClicks(edtSearch, QStringLiteral("settings"));
    QTest::keyClick(edtSearch, Qt::Key_Return);
    QCOMPARE(window->currentTopic(), 40);
}

void tst_Help::everyLinkReachesATopic()
{
    Help::contents();
    THelpWindow *window = Help::window();
    const QString html = Child<QTextBrowser>(window, "txtTopic")->toHtml();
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
    // A file that cannot be read leaves no empty window behind, just one warning that names the
    // path in quotes.
    QVERIFY(!Help::window());
    QCOMPARE(m_boxes->requests.size(), 1);
    QCOMPARE(m_boxes->requests.first().icon, MessageBox::Icon::Warning);
    QVERIFY(m_boxes->requests.first().text.contains(QStringLiteral("\"/nonexistent/mrtpro.hlp\"")));
}

void tst_Help::missingTopic()
{
    // The file is fine here, but it has no topic of this number. The message must name the number,
    // and no window may stay open.
    Help::topic(9999);
    QVERIFY(!Help::window());
    QCOMPARE(m_boxes->requests.size(), 1);
    QVERIFY(m_boxes->requests.first().text.contains(QStringLiteral("9999")));
}

void tst_Help::searchFindsTheScheduleAndTheExport_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("amortization") << "amortization" << 70 << "month by month";
    QTest::newRow("schedule") << "schedule" << 70 << "Save as CSV...";
    QTest::newRow("extra payments") << "extra pay" << 71 << "One-off extra in month";
    QTest::newRow("copy") << "copy" << 72 << "Edit, Copy Table (Ctrl+C)";
    QTest::newRow("save table") << "save table" << 73 << "File, Save Table As...";
    QTest::newRow("csv, in capitals") << "CSV" << 74 << "a dot as the decimal";
    QTest::newRow("csv files") << "csv f" << 74 << "a dot as the decimal";
}

void tst_Help::searchFindsTheScheduleAndTheExport()
{
    QFETCH(QString, typed);
    QFETCH(int, topic);
    QFETCH(QString, mentions);
    Help::search();
    THelpWindow *window = Help::window();
    QVERIFY(QTest::qWaitForWindowActive(window));
    Search(window, typed);
    QCOMPARE(window->currentTopic(), topic);
    QVERIFY2(Child<QTextBrowser>(window, "txtTopic")->toPlainText().contains(mentions), qPrintable(mentions));
}

using Move = std::function<void(THelpWindow *)>;
// Lets the test table hold functions, so that a row carries its own way of going back and forward
// and the test body stays the same for all of them.
Q_DECLARE_METATYPE(Move)

void tst_Help::backAndForward_data()
{
    QTest::addColumn<Move>("back");
    QTest::addColumn<Move>("forward");
    QTest::newRow("buttons") << Move([](THelpWindow *w) { QTest::mouseClick(Child<QToolButton>(w, "btnBack"), Qt::LeftButton); })
                             << Move([](THelpWindow *w) { QTest::mouseClick(Child<QToolButton>(w, "btnForward"), Qt::LeftButton); });
    QTest::newRow("Alt+Left and Alt+Right in the search box")
        << Move([](THelpWindow *w) { QTest::keyClick(Child<QLineEdit>(w, "edtSearch"), Qt::Key_Left, Qt::AltModifier); })
        << Move([](THelpWindow *w) { QTest::keyClick(Child<QLineEdit>(w, "edtSearch"), Qt::Key_Right, Qt::AltModifier); });
    QTest::newRow("Alt+Left and Alt+Right in the topic")
        << Move([](THelpWindow *w) { QTest::keyClick(Child<QTextBrowser>(w, "txtTopic"), Qt::Key_Left, Qt::AltModifier); })
        << Move([](THelpWindow *w) { QTest::keyClick(Child<QTextBrowser>(w, "txtTopic"), Qt::Key_Right, Qt::AltModifier); });
    // Mouse events in a scrolling widget arrive at its viewport, so the extra buttons are pressed
    // there, unlike the keys above.
    QTest::newRow("mouse buttons over the topic")
        << Move([](THelpWindow *w) { QTest::mouseClick(Child<QTextBrowser>(w, "txtTopic")->viewport(), Qt::BackButton); })
        << Move([](THelpWindow *w) { QTest::mouseClick(Child<QTextBrowser>(w, "txtTopic")->viewport(), Qt::ForwardButton); });
    QTest::newRow("mouse buttons over the index")
        << Move([](THelpWindow *w) { QTest::mouseClick(Child<QListWidget>(w, "lstIndex")->viewport(), Qt::BackButton); })
        << Move([](THelpWindow *w) { QTest::mouseClick(Child<QListWidget>(w, "lstIndex")->viewport(), Qt::ForwardButton); });
}

void tst_Help::backAndForward()
{
    QFETCH(Move, back);
    QFETCH(Move, forward);
    Help::contents();
    THelpWindow *window = Help::window();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *btnBack = Child<QToolButton>(window, "btnBack");
    auto *btnForward = Child<QToolButton>(window, "btnForward");
    // A window that has shown one topic has nowhere to go in either direction.
    QVERIFY(!btnBack->isEnabled());
    QVERIFY(!btnForward->isEnabled());
    // Contents, a link to the schedule, then the preview through the index.
    QVERIFY(ClickLink(window, QStringLiteral("The amortization schedule")));
    QCOMPARE(window->currentTopic(), 70);
    Search(window, QStringLiteral("zoom"));
    QCOMPARE(window->currentTopic(), 35);
    QVERIFY(btnBack->isEnabled());

    // The history now reads 1, 70, 35 with 35 on show; two steps back lead to 70 and then to 1.
    back(window);
    QCOMPARE(window->currentTopic(), 70);
    QVERIFY(window->windowTitle().endsWith(QStringLiteral("The Amortization Schedule")));
    back(window);
    QCOMPARE(window->currentTopic(), 1);
    QVERIFY(!btnBack->isEnabled());
    QVERIFY(btnForward->isEnabled());
    // Going back from the first topic must change nothing, also by the keys and mouse buttons,
    // which do not depend on an enabled button.
    back(window);
    QCOMPARE(window->currentTopic(), 1);
    forward(window);
    QCOMPARE(window->currentTopic(), 70);
    QVERIFY(Child<QTextBrowser>(window, "txtTopic")->toPlainText().startsWith(QStringLiteral("The Amortization Schedule")));
    // A new topic ends the way forward.
    Search(window, QStringLiteral("settings"));
    // Topic 40 was opened from 70, after one step forward from 1, so it takes the place of 35 in
    // the history.
    QCOMPARE(window->currentTopic(), 40);
    QVERIFY(!btnForward->isEnabled());
    // Forward must not bring 35 back.
    forward(window);
    QCOMPARE(window->currentTopic(), 40);
}

void tst_Help::everyTopicLinksToTheContents()
{
    const QList<HelpTopic> topics = FileTopics();
    // FileTopics returns an empty list when it cannot read the file, and the loop below would then
    // check nothing.
    QVERIFY(topics.size() > 20);
    Help::contents();
    THelpWindow *window = Help::window();
    QVERIFY(QTest::qWaitForWindowActive(window));
    for (const HelpTopic &topic : topics) {
        if (topic.id == Help::ContentsTopic)
            continue;
        // The topic is opened by number, but the way back is a real click, so the link has to be
        // in the page with exactly this text. Each round ends on the contents page.
        QVERIFY(window->showTopic(topic.id));
        QVERIFY2(ClickLink(window, QStringLiteral("Contents")), qPrintable(topic.title));
        QCOMPARE(window->currentTopic(), Help::ContentsTopic);
    }
}

void tst_Help::indexHasOneEntryAWord()
{
    Help::search();
    THelpWindow *window = Help::window();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *index = Child<QListWidget>(window, "lstIndex");
    QSet<QString> seen;
    QStringList entries;
    // Runs before anything is typed, while no row has been filtered out. Entries are compared with
    // case folded, so "Zoom" beside "zoom" would count as a double entry.
    for (int row = 0; row < index->count(); ++row) {
        const QString entry = index->item(row)->text();
        QVERIFY2(!seen.contains(entry.toCaseFolded()), qPrintable(entry));
        seen.insert(entry.toCaseFolded());
        entries << entry;
    }
    // In the order of a dictionary, capitals or not.
    QStringList sorted = entries;
    // A stable sort leaves entries that compare equal in the order shown, so only a real break in
    // the order makes the lists differ.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QCOMPARE(entries, sorted);

    // Typing hides the rows that do not match instead of removing them, so the count stays and
    // isHidden tells what the reader sees.
    QTest::keyClicks(Child<QLineEdit>(window, "edtSearch"), QStringLiteral("contents"));
    QStringList shown;
    for (int row = 0; row < index->count(); ++row) {
        if (!index->item(row)->isHidden())
            shown << index->item(row)->text();
    }
    // The small letters typed find the entry with a capital, and it is the only one left.
    QCOMPARE(shown, QStringList{QStringLiteral("Contents")});
    QTest::keyClick(Child<QLineEdit>(window, "edtSearch"), Qt::Key_Return);
    QCOMPARE(window->currentTopic(), Help::ContentsTopic);
}

void tst_Help::translationsHaveEverySection_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("German") << "mrtpro_de.hlp";
    QTest::newRow("French") << "mrtpro_fr.hlp";
    QTest::newRow("Spanish") << "mrtpro_es.hlp";
}

// Each topic of a translation has the sections of the English one, and the schedule's topic
// names every column of its CSV file in their order.
void tst_Help::translationsHaveEverySection()
{
    QFETCH(QString, file);
    const QList<HelpTopic> english = ReadTopics(BuiltFile(QStringLiteral("mrtpro.hlp")));
    const QList<HelpTopic> topics = ReadTopics(BuiltFile(file));
    QCOMPARE(topics.size(), english.size());
    int sections = 0;
    for (qsizetype i = 0; i < topics.size(); ++i) {
        QCOMPARE(topics[i].id, english[i].id);
        QCOMPARE(SectionAnchors(topics[i]), SectionAnchors(english[i]));
        sections += int(SectionAnchors(english[i]).size());
    }
    QVERIFY(sections >= 3);

    QStringList columns = ScheduleCsvHeader();
    const QString last = columns.takeLast();
    const QRegularExpression named(QRegularExpression::escape(columns.join(QStringLiteral(", "))) + QStringLiteral("\\s+\\S+\\s+")
                                   + QRegularExpression::escape(last));
    for (const QList<HelpTopic> *help : {&english, &topics}) {
        const auto schedule = std::find_if(help->cbegin(), help->cend(), [](const HelpTopic &t) { return t.id == 70; });
        QVERIFY(schedule != help->cend());
        const QString text = QTextDocumentFragment::fromHtml(schedule->html).toPlainText().simplified();
        QVERIFY2(named.match(text).hasMatch(), qPrintable(schedule->title));
    }
}

void tst_Help::indexOpensEveryTopicOfAWord_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("English") << "mrtpro.hlp";
    QTest::newRow("German") << "mrtpro_de.hlp";
    QTest::newRow("French") << "mrtpro_fr.hlp";
    QTest::newRow("Spanish") << "mrtpro_es.hlp";
}

// Every title and keyword, typed into the search box, offers each topic that lists it.
void tst_Help::indexOpensEveryTopicOfAWord()
{
    QFETCH(QString, file);
    const QList<HelpTopic> topics = ReadTopics(BuiltFile(file));
    QMap<QString, QSet<int>> topicsOfWord;
    QMap<QString, QString> spelling;
    for (const HelpTopic &topic : topics) {
        for (const QString &word : QStringList(topic.title) + topic.keywords) {
            topicsOfWord[word.toCaseFolded()].insert(topic.id);
            spelling.insert(word.toCaseFolded(), word);
        }
    }
    THelpWindow window(BuiltFile(file), topics);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (auto word = topicsOfWord.cbegin(); word != topicsOfWord.cend(); ++word) {
        const QSet<int> opened = TopicsOpenedFor(&window, spelling.value(word.key()));
        QVERIFY2(opened.contains(word.value()), qPrintable(spelling.value(word.key())));
    }
}

void tst_Help::sharedKeywordOpensEachOfItsTopics_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QList<int>>("topics");
    // The directive's terms open the APRC's topic, never the US APR's.
    const QList<int> aprc{13, 81, 82};
    QTest::newRow("APR: rates, the APR, offers and the APRC beside it") << "mrtpro.hlp" << "APR" << QList<int>{13, 80, 81, 82};
    QTest::newRow("APRC: offers and the APRC") << "mrtpro.hlp" << "APRC" << QList<int>{81, 82};
    QTest::newRow("Effektiver Jahreszins: also the schedule, not the US APR")
        << "mrtpro_de.hlp" << "Effektiver Jahreszins" << QList<int>{13, 70, 81, 82};
    QTest::newRow("TAEG: rates, offers and the APRC") << "mrtpro_fr.hlp" << "TAEG" << aprc;
    QTest::newRow("TAE: rates, offers and the APRC") << "mrtpro_es.hlp" << "TAE" << aprc;
    QTest::newRow("APR nach US-Recht: its own topic") << "mrtpro_de.hlp" << "APR nach US-Recht" << QList<int>{80};
    QTest::newRow("CSV: the schedule, saving and the file format") << "mrtpro.hlp" << "CSV" << QList<int>{70, 73, 74};
}

void tst_Help::sharedKeywordOpensEachOfItsTopics()
{
    QFETCH(QString, file);
    QFETCH(QString, word);
    QFETCH(QList<int>, topics);
    THelpWindow window(BuiltFile(file), ReadTopics(BuiltFile(file)));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(TopicsOpenedFor(&window, word), QSet<int>(topics.cbegin(), topics.cend()));
}

void tst_Help::helpFromAModalWindowTakesTheMouse()
{
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("modal"));
    ModalDriver driver;
    // Stays 0 unless the step below runs to its end. A failed check inside the step leaves only
    // the step, not this test, so the value is compared again after the dialog.
    int topicWhileModal = 0;
    driver.steps << [&](QDialog &) {
        // What F1 in a modal window does.
        Help::topic(35);
        THelpWindow *window = Help::window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *index = Child<QListWidget>(window, "lstIndex");
        const QList<QListWidgetItem *> found = index->findItems(QStringLiteral("settings"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        // Scrolling has to come before visualItemRect, which tells where the row is at that
        // moment.
        index->scrollToItem(found.first());
        // Through the window system, which holds back what a modal window blocks.
        const QPoint spot = index->viewport()->mapTo(window, index->visualItemRect(found.first()).center());
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, spot);
        QCOMPARE(index->currentItem(), found.first());
        QTest::keyClick(index, Qt::Key_Return);
        topicWhileModal = window->currentTopic();
    };
    ShowModal(dialog);
    // Only the dialog went through the modal seam; the help window opened beside it.
    QCOMPARE(driver.shown, QStringList{"modal"});
    QCOMPARE(topicWhileModal, 40);
    // It stays open when the modal window has gone, on its own.
    THelpWindow *window = Help::window();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // A parent would tie the help window's life to that of another window.
    QVERIFY(!window->parentWidget());
    QCOMPARE(window->currentTopic(), 40);
}

MRT_TEST_MAIN(tst_Help)
#include "tst_help.moc"
