/*
 * Extends the Qt application object with one place for errors, a current hint and an adjustable
 * tooltip delay. Events pass through notify(), which sends escaped exceptions to
 * handleException(), turns status tips into the hint and counts key and mouse presses. Installed
 * handlers are told of errors and hint changes; without an error handler a message box appears.
 */
#include "platform/application.h"

#include "platform/message_box.h"

#include <QCursor>
#include <QProxyStyle>
#include <QStatusTipEvent>
#include <QWidget>

#include <utility>

namespace {

// Qt takes the tooltip delay from the style, so the pause is a style hint of a proxy over the
// style in use.
class HintPauseStyle : public QProxyStyle
{
public:
    HintPauseStyle(const QString &baseStyle, int pause)
        : QProxyStyle(baseStyle)
        , m_pause(pause)
    {
    }

    // Answers the tooltip delay itself and leaves all other hints to the base style.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return m_pause;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void setPause(int pause) { m_pause = pause; }

private:
    int m_pause;
};

} // namespace

// The part before the first bar: "Save|Saves the file" gives "Save". A hint without a bar serves
// whole as both short and long hint.
QString GetShortHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.left(bar);
}

// Splits at the first bar alone, so "A|B|C" gives "B|C".
QString GetLongHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

// Null when there is no application object or it is of another class.
TApplication *TApplication::instance()
{
    return qobject_cast<TApplication *>(QCoreApplication::instance());
}

// An empty handler brings back the plain message box.
TApplication::ExceptionHandler TApplication::setOnException(ExceptionHandler handler)
{
    return std::exchange(m_onException, std::move(handler));
}

void TApplication::handleException(QObject *sender, const std::exception &error)
{
    if (m_onException) {
        try {
            m_onException(sender, error);
            return;
        } catch (const std::exception &secondError) {
            // A handler that fails itself must not take the event loop down with it.
            showError(secondError);
            return;
        }
    }
    showError(error);
}

void TApplication::showError(const std::exception &error)
{
    MessageBox::show({applicationName(), QString::fromUtf8(error.what()),
                      MessageBox::Icon::Warning, MessageBox::Buttons::Ok});
}

void TApplication::setHint(const QString &hint)
{
    if (hint == m_hint)
        return;
    // Stored before the handler runs, so a nested call with the same text returns at once.
    m_hint = hint;
    if (m_onHint)
        m_onHint();
}

QString TApplication::hintUnderMouse()
{
    for (const QWidget *widget = widgetAt(QCursor::pos()); widget; widget = widget->parentWidget()) {
        if (!widget->statusTip().isEmpty())
            return widget->statusTip();
        // The window itself has been asked by now; its parent would be another window, whose hint
        // does not belong here.
        if (widget->isWindow())
            break;
    }
    return {};
}

TApplication::HintHandler TApplication::setOnHint(HintHandler handler)
{
    return std::exchange(m_onHint, std::move(handler));
}

int TApplication::HintPause() const
{
    return style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay);
}

void TApplication::setHintPause(int milliseconds)
{
    // Once the proxy is in place just its number changes, so repeated calls do not stack proxies.
    if (auto *current = dynamic_cast<HintPauseStyle *>(style())) {
        current->setPause(milliseconds);
        return;
    }
    setStyle(new HintPauseStyle(style()->name(), milliseconds));
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        // The application's hint replaces Qt's delivery of status tips to a main window's
        // status bar.
        switch (event->type()) {
        case QEvent::StatusTip:
            m_hintSource = qobject_cast<QWidget *>(receiver);
            setHint(static_cast<QStatusTipEvent *>(event)->tip());
            return true;
        case QEvent::Hide:
            // When the window that gave the hint hides, its hint would linger, so the widget now
            // under the mouse supplies the next one. A child widget hiding does not count.
            if (m_hintSource && receiver == m_hintSource->window()) {
                m_hintSource = nullptr;
                setHint(hintUnderMouse());
            }
            break;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Qt hands a press to the native window before the widget; the type check keeps it
            // from counting twice.
            if (receiver->isWidgetType() && !activeModalWidget())
                ++m_userActions;
            break;
        default:
            break;
        }
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        handleException(receiver, error);
    }
    // Reached after an exception: the event counts as not handled.
    return false;
}
