/*
 * Shows help topics in a text browser beside a searchable index, both fed from the topic list the
 * window holds. Index entries, links and outside callers all go through showTopic, which sets a
 * browser source made from the topic's number. The browser then asks loadResource for the HTML and
 * reports the change to topicShown, which updates the current number and the title. Back and
 * Forward take the same last step, so both stay right whichever way a topic is reached.
 */
#include "platform/help/help_window.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QSet>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

constexpr int TopicRole = Qt::UserRole;
// The word an entry stands for, without the topic it may name.
constexpr int WordRole = Qt::UserRole + 1;
const QString TopicScheme = QStringLiteral("help-topic");

// Topic 12 becomes a URL with the path "12", which loadResource and topicShown turn back into the
// number.
QUrl TopicUrl(int contextId)
{
    QUrl url;
    url.setScheme(TopicScheme);
    url.setPath(QString::number(contextId));
    return url;
}

// The browser keeps the history of the topics shown; it reads them from the help file's topics
// and nothing from anywhere else.
class TTopicBrowser : public QTextBrowser
{
public:
    using FindTopic = std::function<const HelpTopic *(int contextId)>;

    explicit TTopicBrowser(FindTopic findTopic)
        : m_findTopic(std::move(findTopic))
    {
    }

    // QTextBrowser calls this for a new source and for whatever the page refers to. Anything but a
    // known topic gets an empty result, so no file is read.
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type == QTextDocument::HtmlResource && name.scheme() == TopicScheme) {
            if (const HelpTopic *topic = m_findTopic(name.path().toInt()))
                return topic->html;
        }
        return {};
    }

private:
    FindTopic m_findTopic;
};

// The index sorts as a reader expects, "contents" beside "Contents".
class TIndexEntry : public QListWidgetItem
{
public:
    using QListWidgetItem::QListWidgetItem;

    // sortItems uses this order. Words that differ only in case are then compared exactly, which
    // gives them a fixed order: "Contents" comes before "contents".
    bool operator<(const QListWidgetItem &other) const override
    {
        const int order = text().compare(other.text(), Qt::CaseInsensitive);
        return order != 0 ? order < 0 : text() < other.text();
    }
};

} // namespace

THelpWindow::THelpWindow(const QString &fileName, QList<HelpTopic> topics, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_fileName(fileName)
    , m_topics(std::move(topics))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("%1 Help").arg(QCoreApplication::applicationName()));

    auto *index = new QWidget;
    auto *indexLayout = new QVBoxLayout(index);
    indexLayout->setContentsMargins(0, 0, 0, 0);
    auto *searchLabel = new QLabel(tr("&Type the first letters of the word you are looking for:"));
    searchLabel->setWordWrap(true);
    edtSearch = new QLineEdit;
    edtSearch->setObjectName(QStringLiteral("edtSearch"));
    edtSearch->setClearButtonEnabled(true);
    searchLabel->setBuddy(edtSearch);
    lstIndex = new QListWidget;
    lstIndex->setObjectName(QStringLiteral("lstIndex"));
    indexLayout->addWidget(searchLabel);
    indexLayout->addWidget(edtSearch);
    indexLayout->addWidget(lstIndex);

    // The browser holds no topics itself; it looks them up in m_topics through this window.
    txtTopic = new TTopicBrowser([this](int contextId) { return findTopic(contextId); });
    txtTopic->setObjectName(QStringLiteral("txtTopic"));
    // Links name topics of this file; the browser would look for files of that name.
    txtTopic->setOpenLinks(false);
    // Needs txtTopic, whose signals and slots it connects, and must come before the layout below,
    // which takes the buttons it makes.
    createNavigation();

    auto *splitter = new QSplitter;
    splitter->addWidget(index);
    splitter->addWidget(txtTopic);
    // Extra width goes to the topic, while the index keeps its own.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({200, 480});
    auto *navigation = new QHBoxLayout;
    navigation->addWidget(btnBack);
    navigation->addWidget(btnForward);
    navigation->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(navigation);
    layout->addWidget(splitter);
    // Within the screen, its frame and task bar included.
    const QRect screen = this->screen()->availableGeometry();
    // A screen area of 640 by 480 gives a window of 600 by 400; a large one gives 720 by 520.
    resize(std::min(720, screen.width() - 40), std::min(520, screen.height() - 80));

    fillIndex();
    connect(edtSearch, &QLineEdit::textChanged, this, &THelpWindow::filterIndex);
    connect(edtSearch, &QLineEdit::returnPressed, this, &THelpWindow::openSelected);
    connect(lstIndex, &QListWidget::itemActivated, this, &THelpWindow::openSelected);
    // A link to "#topic-12" has the fragment "topic-12", and the text after its six-character
    // prefix gives 12. Other links, and numbers the file lacks, leave the topic as it is.
    connect(txtTopic, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        const QString fragment = url.fragment();
        if (fragment.startsWith(QLatin1String("topic-")))
            showTopic(fragment.mid(6).toInt());
    });
    connect(txtTopic, &QTextBrowser::sourceChanged, this, &THelpWindow::topicShown);
    // Up and Down in the search box move through the index.
    edtSearch->installEventFilter(this);
    // The mouse's back and forward buttons work over every part of the window.
    qApp->installEventFilter(this);
}

// One action for each direction drives the button, the shortcut and the mouse button, so all three
// share its enabled state. Both start disabled and follow what the browser reports about its
// history.
void THelpWindow::createNavigation()
{
    auto command = [this](const char *name, const QString &caption, const char *themeIcon,
                          QStyle::StandardPixmap fallback, Qt::Key arrow) {
        auto *action = new QAction(QIcon::fromTheme(QLatin1String(themeIcon), style()->standardIcon(fallback)), caption, this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(QKeySequence(Qt::ALT | arrow));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(false);
        // The shortcut works only once the action belongs to a widget of the window.
        addAction(action);
        return action;
    };
    auto button = [](const char *name, QAction *action) {
        auto *tool = new QToolButton;
        tool->setObjectName(QLatin1String(name));
        // The button takes its text, icon, tool tip and enabled state from the action, later
        // changes included.
        tool->setDefaultAction(action);
        tool->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        tool->setAutoRaise(true);
        return tool;
    };
    actBack = command("actBack", tr("&Back"), "go-previous", QStyle::SP_ArrowBack, Qt::Key_Left);
    actForward = command("actForward", tr("&Forward"), "go-next", QStyle::SP_ArrowForward, Qt::Key_Right);
    btnBack = button("btnBack", actBack);
    btnForward = button("btnForward", actForward);
    actBack->setToolTip(tr("Back to the topic shown before (Alt+Left)"));
    actForward->setToolTip(tr("Forward to the topic shown next (Alt+Right)"));
    connect(actBack, &QAction::triggered, txtTopic, &QTextBrowser::backward);
    connect(actForward, &QAction::triggered, txtTopic, &QTextBrowser::forward);
    connect(txtTopic, &QTextBrowser::backwardAvailable, actBack, &QAction::setEnabled);
    connect(txtTopic, &QTextBrowser::forwardAvailable, actForward, &QAction::setEnabled);
}

// If a number occurs twice, the first topic wins. The pointer stays valid because m_topics is not
// changed after construction.
const HelpTopic *THelpWindow::findTopic(int contextId) const
{
    const auto topic = std::find_if(m_topics.cbegin(), m_topics.cend(),
                                    [contextId](const HelpTopic &t) { return t.id == contextId; });
    return topic == m_topics.cend() ? nullptr : &*topic;
}

bool THelpWindow::showTopic(int contextId)
{
    // Checked before the source is set, so an unknown number does not enter the browser's history.
    if (!findTopic(contextId))
        return false;
    txtTopic->setSource(TopicUrl(contextId), QTextDocument::HtmlResource);
    return true;
}

// m_current stays 0 until a first topic is shown; Help::send relies on that to tell an empty
// window.
void THelpWindow::topicShown(const QUrl &source)
{
    const int contextId = source.path().toInt();
    const HelpTopic *topic = findTopic(contextId);
    if (!topic)
        return;
    m_current = contextId;
    setWindowTitle(tr("%1 Help - %2").arg(QCoreApplication::applicationName(), topic->title));
}

void THelpWindow::showIndex()
{
    edtSearch->setFocus(Qt::OtherFocusReason);
    edtSearch->selectAll();
}

// Sees the events of the whole application, so each case must first make sure that the event
// concerns this window. Returning true keeps the event from its receiver.
bool THelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The type check must come before the cast, as objects other than widgets receive mouse events
    // too.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == this) {
        const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
        if (button == Qt::BackButton || button == Qt::ForwardButton) {
            (button == Qt::BackButton ? actBack : actForward)->trigger();
            return true;
        }
    }
    if (watched == edtSearch && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            // The list moves its current row while the focus stays in the search box. The event
            // sent passes this filter again, but with the list as its receiver, so it is not
            // forwarded twice.
            QCoreApplication::sendEvent(lstIndex, event);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Works in two passes, because an entry's text depends on how many topics share its word, which is
// known only when all are collected. Matching ignores case, while the entry keeps the spelling of
// the file.
void THelpWindow::fillIndex()
{
    // One entry a word in each topic that has it, whatever its case: a topic's title before its
    // keywords. A word that several topics explain names the topic of each of its entries.
    struct Entry
    {
        QString word;
        const HelpTopic *topic;
    };
    QList<Entry> entries;
    QSet<std::pair<QString, int>> seen;
    QHash<QString, int> topicsOfWord;
    auto add = [&](const QString &word, const HelpTopic &topic) {
        const QString folded = word.toCaseFolded();
        if (seen.contains({folded, topic.id}))
            return;
        seen.insert({folded, topic.id});
        ++topicsOfWord[folded];
        entries.append({word, &topic});
    };
    for (const HelpTopic &topic : std::as_const(m_topics)) {
        add(topic.title, topic);
        for (const QString &keyword : topic.keywords)
            add(keyword, topic);
    }
    for (const Entry &entry : std::as_const(entries)) {
        // If topic 4 is titled "Print" and topic 7, "Reports", has the keyword "print", the word
        // counts 2. Topic 7's entry then names "Reports", while topic 4's stays plain, since its
        // word is already the title.
        const bool named = topicsOfWord.value(entry.word.toCaseFolded()) > 1
                        && entry.word.compare(entry.topic->title, Qt::CaseInsensitive) != 0;
        auto *item = new TIndexEntry(named ? QStringLiteral("%1 \u2013 %2").arg(entry.word, entry.topic->title) : entry.word,
                                     lstIndex);
        item->setData(TopicRole, entry.topic->id);
        // Kept apart from the text shown, so a search does not match a topic title that was added
        // to the word.
        item->setData(WordRole, entry.word);
    }
    // Sorted before the first row is chosen, so that Enter opens the top entry even when nothing
    // was typed.
    lstIndex->sortItems();
    if (lstIndex->count() > 0)
        lstIndex->setCurrentRow(0);
}

// An empty search shows every entry and selects the first. When nothing matches, the selection is
// cleared, and openSelected then does nothing.
void THelpWindow::filterIndex(const QString &text)
{
    const QString wanted = text.trimmed();
    QListWidgetItem *first = nullptr;
    for (int row = 0; row < lstIndex->count(); ++row) {
        QListWidgetItem *item = lstIndex->item(row);
        const bool match = item->data(WordRole).toString().contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!match);
        if (match && !first)
            first = item;
    }
    // A word that begins an entry goes before one found inside it.
    for (int row = 0; row < lstIndex->count(); ++row) {
        QListWidgetItem *item = lstIndex->item(row);
        if (item->data(WordRole).toString().startsWith(wanted, Qt::CaseInsensitive)) {
            first = item;
            break;
        }
    }
    lstIndex->setCurrentItem(first);
}

void THelpWindow::openSelected()
{
    if (const QListWidgetItem *item = lstIndex->currentItem(); item && !item->isHidden())
        showTopic(item->data(TopicRole).toInt());
}
