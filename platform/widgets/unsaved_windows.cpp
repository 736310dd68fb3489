/*
 * Closes the windows marked as modified one by one and ties that to the end of the desktop session
 * through Qt's commitDataRequest.
 */
#include "platform/widgets/unsaved_windows.h"

#include <QApplication>
#include <QSessionManager>
#include <QWidget>

bool CloseModifiedWindows()
{
    // The newest window first, as it is the one in front of the others.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto window = windows.crbegin(); window != windows.crend(); ++window) {
        if ((*window)->isVisible() && (*window)->isWindowModified() && !(*window)->close())
            return false;
    }
    return true;
}

void AskAboutUnsavedWorkAtSessionEnd(QGuiApplication &application)
{
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &application, [](QSessionManager &manager) {
        if (manager.allowsInteraction()) {
            const bool closed = CloseModifiedWindows();
            // The session manager waits while the program interacts, so the permission goes back
            // once the windows are done, ahead of a cancel.
            manager.release();
            if (!closed)
                manager.cancel();
        }
    });
}
