#include "app/desktop_identity.h"
#include "app/program_folder.h"
#include "dialogs/splash_screen.h"
#include "language/ui_language.h"
#include "mainwindow/main_window.h"
#include "platform/widgets/first_drawing.h"
#include "platform/widgets/application.h"
#include "platform/widgets/unsaved_windows.h"
#include "program_info.h"

#include <QLocale>
#include <QStringList>
#include <QTimer>

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    InstallUiLanguage(app);
    AskAboutUnsavedWorkAtSessionEnd(app);

    // On screen while the rest starts; it closes itself when its time is up.
    TSplashScreen splash;
    splash.Timer1->start();
    splash.show();
    splash.repaint();
    TApplication::processEvents();

    // The program's title for the task bar and the desktop; no display name, which the desktop
    // would append to every window caption.
    TApplication::setApplicationName(QStringLiteral(MRT_PRODUCT_NAME));
    TApplication::setApplicationVersion(QStringLiteral(MRT_VERSION));
    setDesktopIdentity();

    // The user's regional settings, read once here and handed on.
    TfrmMain frmMain{QLocale(), ProgramFolder(TApplication::applicationDirPath())};
    AfterFirstPaint(&frmMain, setWindowIcon);
    frmMain.show();
    // Above the main window also where no window manager keeps it on top.
    splash.raise();
    // The files the desktop hands over (Qt has taken its own options out), each in its window
    // once the splash has gone, so that it covers none of them.
    const QStringList files = TApplication::arguments().mid(1);
    if (!files.isEmpty())
        QObject::connect(splash.Timer1, &QTimer::timeout, &frmMain, [&frmMain, files] { frmMain.OpenFiles(files); },
                         Qt::QueuedConnection);
    return app.exec();
}
