#include "platform/widgets/form_scroll_area.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollArea>

namespace {

class WheelScrollsForm : public QObject
{
public:
    explicit WheelScrollsForm(QScrollArea *area) : QObject(area), m_area(area) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel || !(qobject_cast<QComboBox *>(watched) || qobject_cast<QAbstractSpinBox *>(watched)))
            return false;
        auto *box = static_cast<QWidget *>(watched);
        const QWidget *focus = QApplication::focusWidget();
        if (!m_area->widget()->isAncestorOf(box) || (focus && (focus == box || box->isAncestorOf(focus))))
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
    // Boxes come and go with the form (an offer added), so the application's events are watched.
    qApp->installEventFilter(new WheelScrollsForm(area));
    return area;
}
