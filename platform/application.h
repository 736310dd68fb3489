#pragma once

#include <QApplication>

#include <exception>
#include <functional>

// The one application object. notify() catches every exception that escapes an event handler
// and hands it to the installed handler, so a failure never unwinds out of the event loop.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    using ExceptionHandler = std::function<void(QObject *sender, const std::exception &error)>;

    TApplication(int &argc, char **argv);

    static TApplication *instance();

    // Returns the handler it replaces, so a component can stand in front of it and pass on
    // what it does not handle itself.
    ExceptionHandler setOnException(ExceptionHandler handler);

    // The installed handler, or a message box with the error's text when none is installed.
    void handleException(QObject *sender, const std::exception &error);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    static void showError(const std::exception &error);

    ExceptionHandler m_onException;
};
