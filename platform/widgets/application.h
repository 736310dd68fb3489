#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>

// A hint has a short form for tooltips and a long form for the status line, parted by the first
// "|"; a hint without one is both.
QString GetShortHint(const QString &hint);
QString GetLongHint(const QString &hint);

// The one application object. notify() catches every exception that escapes an event handler
// and hands it to the installed handler, so a failure never unwinds out of the event loop.
//
// It also keeps the application's current hint: the status tip of the control under the mouse,
// or of its nearest parent that has one, empty where there is none. Qt sends a status tip event
// when the mouse enters a control with a status tip and an empty one when it leaves it; every
// window's status tip events end here, so a dialog's controls feed the same status line. A window
// that hides under the mouse sends no such event, so when the window of the current hint hides,
// the hint becomes that of the control now under the mouse.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    using ExceptionHandler = std::function<void(QObject *sender, const std::exception &error)>;
    using HintHandler = std::function<void()>;

    TApplication(int &argc, char **argv);

    static TApplication *instance();

    // Returns the handler it replaces, so a component can stand in front of it and pass on
    // what it does not handle itself.
    ExceptionHandler setOnException(ExceptionHandler handler);

    // The installed handler, or a message box with the error's text when none is installed.
    void handleException(QObject *sender, const std::exception &error);

    const QString &Hint() const { return m_hint; }
    // Calls the hint handler when the text changes.
    void setHint(const QString &hint);
    // Returns the handler it replaces.
    HintHandler setOnHint(HintHandler handler);

    // True, once, for the first message of the current user action, so that one action shows at
    // most one message box, whichever window or control has one to show. Each key or mouse
    // button pressed outside a modal window starts an action; what the action sets off, its
    // releases included, belongs to it; the keys and clicks that answer a modal window do not
    // count.
    bool FirstMessageOfAction();

    // The delay in milliseconds before a tooltip shows.
    int HintPause() const;
    void setHintPause(int milliseconds);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    static void showError(const std::exception &error);
    // The status tip of the widget under the mouse or of its nearest parent that has one.
    static QString hintUnderMouse();

    // The widget whose status tip is the current hint.
    QPointer<QWidget> m_hintSource;

    ExceptionHandler m_onException;
    HintHandler m_onHint;
    QString m_hint;
    quint64 m_userActions = 0;
    quint64 m_messageAction = ~quint64(0);
};
