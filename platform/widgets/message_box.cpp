#include "platform/widgets/message_box.h"

#include "platform/widgets/modal.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace {

// Qt sizes its box from the text and caps the room for the title by the screen's width less a
// margin, so on a small or dense screen a box with a short text cuts its title. This box is at
// least as wide as its title bar needs: the title in the window manager's title font (the
// application font where the desktop names none) and room for the frame's picture and buttons.
class TMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

    int titleBarWidth() const
    {
        const QFontMetrics metrics(QFontDatabase::systemFont(QFontDatabase::TitleFont));
        const int button = std::max(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this), metrics.height() + 8);
        // The window's picture on the left; minimise, maximise and close on the right.
        constexpr int FrameButtons = 4;
        return metrics.horizontalAdvance(windowTitle()) + FrameButtons * button + 2 * metrics.averageCharWidth();
    }

protected:
    bool event(QEvent *event) override
    {
        const bool result = QMessageBox::event(event);
        // Qt fixes the box's size anew on these.
        if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
            widen();
        return result;
    }

private:
    void widen()
    {
        const QScreen *screen = this->screen();
        const int wanted = std::min(titleBarWidth(), screen ? screen->availableGeometry().width() : titleBarWidth());
        if (width() < wanted)
            setFixedWidth(wanted);
    }
};

} // namespace

MessageBox::Answer MessageBox::show(const Request &request)
{
    if (Recorder *recorder = Recorder::current()) {
        recorder->requests.append(request);
        if (!recorder->answers.isEmpty())
            return recorder->answers.takeFirst();
        switch (request.buttons) {
        case Buttons::YesNo: return Answer::Yes;
        case Buttons::SaveDiscardCancel: return Answer::Discard;
        case Buttons::Ok: break;
        }
        return Answer::Ok;
    }

    TMessageBox box(QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setWindowTitle(request.title);
    // Texts may break lines with a carriage return beside the line feed; Qt would show
    // each of the two as a break.
    QString text = request.text;
    text.replace(QLatin1String("\n\r"), QLatin1String("\n")).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    box.setText(text);
    switch (request.icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    }
    switch (request.buttons) {
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case Buttons::SaveDiscardCancel:
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Save);
        // Escape and the frame's close button keep the window open.
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    ShowModal(box);
    const QMessageBox::StandardButton clicked =
        box.clickedButton() ? box.standardButton(box.clickedButton()) : QMessageBox::NoButton;
    switch (request.buttons) {
    case Buttons::YesNo: return clicked == QMessageBox::Yes ? Answer::Yes : Answer::No;
    case Buttons::SaveDiscardCancel:
        return clicked == QMessageBox::Save ? Answer::Save : clicked == QMessageBox::Discard ? Answer::Discard : Answer::Cancel;
    case Buttons::Ok: break;
    }
    return Answer::Ok;
}

void MessageBox::information(const QString &text)
{
    show({QCoreApplication::translate("MessageBox", "Information"), text, Icon::Information, Buttons::Ok});
}
