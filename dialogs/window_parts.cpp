/*
 * Builds the panels, labels and flat buttons that several dialogs share, and routes Enter to a
 * chosen button. The Make functions return a child of the given parent, which owns and deletes it.
 * ClickOnEnter() installs an EnterClicks filter on the window, so that an Enter press the focused
 * widget leaves unhandled ends as a button click.
 */
#include "dialogs/window_parts.h"

#include "platform/widgets/design_font.h"

#include <QAbstractButton>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace {

// Sees the keys that reach the window, those its focused child leaves included.
class EnterClicks : public QObject
{
public:
    EnterClicks(QAbstractButton &button, QObject *parent)
        : QObject(parent)
        , m_button(button)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // click() does nothing on a disabled button, but the key is still consumed, so the
                // window's own handling does not see it.
                m_button.click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Not owned; it has to live as long as the filter, that is, as long as the window.
    QAbstractButton &m_button;
};

} // namespace

QFrame *MakeBevelledPanel(const char *name, const QRect &geometry, QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    // A sunken box of one-pixel lines is the lowered outer and raised inner bevel.
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setMidLineWidth(0);
    panel->setGeometry(geometry);
    QPalette colors = panel->palette();
    colors.setColor(QPalette::Window, Qt::white);
    panel->setPalette(colors);
    panel->setAutoFillBackground(true);
    return panel;
}

QLabel *MakeLabel(const char *name, const QString &text, const QRect &geometry, Qt::Alignment alignment,
                  bool wordWrap, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // QLabel would otherwise guess from the content whether it is rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    // QLabel centres vertically by default; callers pass the horizontal part.
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(wordWrap);
    label->setGeometry(geometry);
    return label;
}

QToolButton *MakeFlatButton(const char *name, const QString &caption, const QIcon &icon, const QRect &geometry,
                            QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIcon(icon);
    button->setIconSize(QSize(16, 16));
    button->setText(caption);
    button->setGeometry(geometry);
    return button;
}

void ClickOnEnter(QWidget &window, QAbstractButton &button)
{
    // The window is the filter's parent and deletes it.
    window.installEventFilter(new EnterClicks(button, &window));
}

void SetPixelFont(QWidget &widget, int pixelSize)
{
    widget.setFont(DesignFont(pixelSize));
}
