#include "platform/widgets/form_scroll_area.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollArea>

namespace {

bool IsBox(const QObject *object)
{
    return qobject_cast<const QComboBox *>(object) || qobject_cast<const QAbstractSpinBox *>(object);
}

// Qt hands the focus to a box the wheel turns over before anything sees the wheel; a box of the
// form takes it only by a click or the keyboard.
void NoWheelFocus(QWidget *box)
{
    if (box->focusPolicy() == Qt::WheelFocus)
        box->setFocusPolicy(Qt::StrongFocus);
}

class WheelScrollsForm : public QObject
{
public:
    explicit WheelScrollsForm(QScrollArea *area) : QObject(area), m_area(area)
    {
        for (QWidget *box : area->widget()->findChildren<QWidget *>())
            if (IsBox(box))
                NoWheelFocus(box);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() != QEvent::Wheel && event->type() != QEvent::Polish) || !IsBox(watched))
            return false;
        auto *box = static_cast<QWidget *>(watched);
        if (!m_area->widget()->isAncestorOf(box))
            return false;
        if (event->type() == QEvent::Polish) {
            NoWheelFocus(box);
            return false;
        }
        const QWidget *focus = QApplication::focusWidget();
        if (focus && (focus == box || box->isAncestorOf(focus)))
            return false;
        QCoreApplication::sendEvent(m_area->viewport(), event);
        return true;
    }

private:
    QScrollArea *m_area;
};

} // namespace

QScrollArea *MakeFormScrollArea(QWidget *form, const QString &name, QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setObjectName(name);
    area->setWidget(form);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    QObject::connect(qApp, &QApplication::focusChanged, area, [area, form](QWidget *, QWidget *now) {
        if (now && form->isAncestorOf(now))
            area->ensureWidgetVisible(now);
    });
    // Boxes come with the form (an offer added), so the application's events are watched.
    qApp->installEventFilter(new WheelScrollsForm(area));
    return area;
}
