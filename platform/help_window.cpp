/*
 * Shows help topics beside a searchable index of their titles and keywords. The constructor builds
 * the widgets, fills the index once from the topic list and connects the signals; after that,
 * typing only hides or shows entries. The topic id ties the parts together: each index entry
 * carries one, links in a page name one, and both end in showTopic, which looks the page up. The
 * search box keeps the focus while the arrow keys move through the list.
 */
#include "platform/help_window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The item data slot for the topic's id; several entries can hold the same id.
constexpr int TopicRole = Qt::UserRole;

} // namespace

THelpWindow::THelpWindow(const QString &fileName, QList<HelpTopic> topics, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_fileName(fileName)
    , m_topics(std::move(topics))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QCoreApplication::applicationName() + QStringLiteral(" Help"));

    // Widgets here are made without a parent: the layouts and the splitter adopt them when they
    // are added, so the window deletes them in the end.
    auto *index = new QWidget;
    auto *indexLayout = new QVBoxLayout(index);
    indexLayout->setContentsMargins(0, 0, 0, 0);
    auto *searchLabel = new QLabel(QStringLiteral("&Type the first letters of the word you are looking for:"));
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

    txtTopic = new QTextBrowser;
    txtTopic->setObjectName(QStringLiteral("txtTopic"));
    // Links name topics of this file; the browser would look for files of that name.
    txtTopic->setOpenLinks(false);

    auto *splitter = new QSplitter;
    splitter->addWidget(index);
    splitter->addWidget(txtTopic);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({200, 480});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    resize(720, 520);

    fillIndex();
    connect(edtSearch, &QLineEdit::textChanged, this, &THelpWindow::filterIndex);
    connect(edtSearch, &QLineEdit::returnPressed, this, &THelpWindow::openSelected);
    connect(lstIndex, &QListWidget::itemActivated, this, &THelpWindow::openSelected);
    connect(txtTopic, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        // A link to "#topic-12" has the fragment "topic-12"; past the six characters of the
        // prefix, 12 is left as the id. Links without the prefix are ignored.
        const QString fragment = url.fragment();
        if (fragment.startsWith(QLatin1String("topic-")))
            showTopic(fragment.mid(6).toInt());
    });
    // Up and Down in the search box move through the index.
    edtSearch->installEventFilter(this);
}

bool THelpWindow::showTopic(int contextId)
{
    const auto topic = std::find_if(m_topics.cbegin(), m_topics.cend(),
                                    [contextId](const HelpTopic &t) { return t.id == contextId; });
    // An unknown id leaves the page, the title and m_current as they were.
    if (topic == m_topics.cend())
        return false;
    m_current = contextId;
    txtTopic->setHtml(topic->html);
    setWindowTitle(QCoreApplication::applicationName() + QStringLiteral(" Help - ") + topic->title);
    return true;
}

void THelpWindow::showIndex()
{
    edtSearch->setFocus(Qt::OtherFocusReason);
    // With the old search selected, the next letter typed replaces it.
    edtSearch->selectAll();
}

bool THelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtSearch && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            // The list handles the key although it has no focus; returning true then keeps the
            // search box from acting on it as well.
            QCoreApplication::sendEvent(lstIndex, event);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void THelpWindow::fillIndex()
{
    for (const HelpTopic &topic : std::as_const(m_topics)) {
        auto add = [this, &topic](const QString &entry) {
            auto *item = new QListWidgetItem(entry, lstIndex);
            item->setData(TopicRole, topic.id);
        };
        add(topic.title);
        for (const QString &keyword : topic.keywords)
            add(keyword);
    }
    // Sorting mixes titles and keywords into one alphabetical list, so row 0 is known only
    // afterwards.
    lstIndex->sortItems();
    if (lstIndex->count() > 0)
        lstIndex->setCurrentRow(0);
}

void THelpWindow::filterIndex(const QString &text)
{
    // An empty search is contained in every entry and begins every entry, so all rows show again
    // and the first becomes current.
    const QString wanted = text.trimmed();
    QListWidgetItem *first = nullptr;
    for (int row = 0; row < lstIndex->count(); ++row) {
        QListWidgetItem *item = lstIndex->item(row);
        const bool match = item->text().contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!match);
        if (match && !first)
            first = item;
    }
    // A word that begins an entry goes before one found inside it.
    for (int row = 0; row < lstIndex->count(); ++row) {
        QListWidgetItem *item = lstIndex->item(row);
        // An entry that begins with the text also contains it, so the row chosen here was not
        // hidden by the loop above.
        if (item->text().startsWith(wanted, Qt::CaseInsensitive)) {
            first = item;
            break;
        }
    }
    // Without a match this is null; openSelected checks for that and for a hidden item, so Enter
    // then opens nothing.
    lstIndex->setCurrentItem(first);
}

void THelpWindow::openSelected()
{
    if (const QListWidgetItem *item = lstIndex->currentItem(); item && !item->isHidden())
        showTopic(item->data(TopicRole).toInt());
}
