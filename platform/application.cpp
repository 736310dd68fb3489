#include "platform/application.h"

#include "platform/message_box.h"

#include <utility>

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

TApplication *TApplication::instance()
{
    return qobject_cast<TApplication *>(QCoreApplication::instance());
}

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

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        handleException(receiver, error);
    }
    return false;
}
