
/*
 * Turns each help command into a request that is either recorded for a test or carried out on one
 * shared window. The public commands all go through send, which gets the window from openWindow,
 * shows the topic and brings the window to the front. s_window clears itself when the window is
 * deleted, so the next command reads the help file again. When a modal window is active, a
 * ModalOwner makes it the help window's parent before the window is shown.
 */
#include "platform/help/help.h"
#include "platform/help/help_file.h"
#include "platform/help/help_window.h"
#include "platform/widgets/message_box.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>

namespace {

QString s_helpFile;
QPointer<THelpWindow> s_window;

// Moves the help window to another parent, or none; one on show stays where it stood.
void Reparent(THelpWindow *window, QWidget *parent)
{
    // setParent hides the window, so its place and visibility are read first. Passing the present
    // flags keeps it a window of its own instead of a child drawn inside the parent.
    const QRect place = window->geometry();
    const bool shown = window->isVisible();
    window->setParent(parent, window->windowFlags());
    if (shown) {
        window->setGeometry(place);
        window->show();
    }
}

// A modal window blocks every window but its own: while the help window is opened from one, it
// belongs to it; once that window hides, it belongs to the modal window below, or stands alone.
class ModalOwner : public QObject
{
public:
    // The object is a child of the help window and is deleted with it.
    explicit ModalOwner(THelpWindow *window, QWidget *modal)
        : QObject(window)
        , m_modal(modal)
    {
        Reparent(window, modal);
        modal->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Dialogs may nest: if help is opened from A and then from B above it, hiding B hands the
        // window back to A through a new ModalOwner. The older one on A then finds another parent
        // in place, or none, and only removes itself.
        if (watched == m_modal && event->type() == QEvent::Hide) {
            m_modal->removeEventFilter(this);
            auto *window = static_cast<THelpWindow *>(parent());
            if (window->parentWidget() == m_modal) {
                if (QWidget *below = QApplication::activeModalWidget())
                    new ModalOwner(window, below);
                else
                    Reparent(window, nullptr);
            }
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_modal;
};

void warn(const QString &text)
{
    MessageBox::show(
        {QCoreApplication::translate("Help", "Help"), text, MessageBox::Icon::Warning, MessageBox::Buttons::Ok});
}

} // namespace

void Help::setHelpFile(const QString &fileName)
{
    s_helpFile = fileName;
}

const QString &Help::HelpFile()
{
    return s_helpFile;
}

void Help::contents()
{
    send(Command::Contents, ContentsTopic);
}

void Help::search()
{
    send(Command::Search);
}

void Help::howToUse()
{
    send(Command::HowToUse, HowToUseTopic);
}

void Help::topic(int contextId)
{
    send(Command::Topic, contextId);
}

void Help::quit()
{
    send(Command::Quit);
}

THelpWindow *Help::window()
{
    return s_window;
}

void Help::send(Command command, int topic)
{
    if (Recorder *recorder = Recorder::current()) {
        recorder->requests.append({command, topic, s_helpFile});
        return;
    }
    // Handled before openWindow, so that quitting does not open a window first; deleting a null
    // pointer does nothing.
    if (command == Command::Quit) {
        delete s_window;
        return;
    }
    THelpWindow *window = openWindow();
    if (!window)
        return;
    // The index is usable without a topic, so a missing contents topic gives no warning here.
    if (command == Command::Search) {
        if (window->currentTopic() == 0)
            window->showTopic(ContentsTopic);
    } else if (!window->showTopic(topic)) {
        warn(QCoreApplication::translate("Help", "The help file \"%1\" has no topic number %2.")
                 .arg(s_helpFile)
                 .arg(topic));
        // A window that never showed a topic is not left behind empty.
        if (window->currentTopic() == 0)
            delete window;
        return;
    }
    if (QWidget *modal = QApplication::activeModalWidget(); modal && window->parentWidget() != modal)
        new ModalOwner(window, modal);
    window->show();
    window->raise();
    window->activateWindow();
    if (command == Command::Search)
        window->showIndex();
}

THelpWindow *Help::openWindow()
{
    if (s_window)
        return s_window;
    QFile file(s_helpFile);
    if (s_helpFile.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        const QString reason =
            s_helpFile.isEmpty() ? QCoreApplication::translate("Help", "no help file is set") : file.errorString();
        warn(QCoreApplication::translate("Help", "The help file \"%1\" cannot be opened: %2.").arg(s_helpFile, reason));
        return nullptr;
    }
    QList<HelpTopic> topics = ParseHelpTopics(QString::fromUtf8(file.readAll()));
    if (file.error() != QFileDevice::NoError || topics.isEmpty()) {
        warn(QCoreApplication::translate("Help", "The help file \"%1\" holds no help topics.").arg(s_helpFile));
        return nullptr;
    }
    s_window = new THelpWindow(s_helpFile, std::move(topics));
    // Closing the window deletes it, which sets s_window back to null.
    s_window->setAttribute(Qt::WA_DeleteOnClose);
    return s_window;
}
