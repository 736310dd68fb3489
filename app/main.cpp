#include "app/desktop_identity.h"
#include "app/program_folder.h"
#include "app/ui_language.h"
#include "dialogs/splash_screen.h"
#include "mainwindow/main_window.h"
#include "platform/widgets/first_drawing.h"
#include "platform/widgets/application.h"
#include "program_info.h"

#include <QLocale>
#include <QTimer>

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    InstallUiLanguage(app);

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
    AfterFirstPaint(&frmMain, useThemeWindowIcon);
    frmMain.show();
    // Above the main window also where no window manager keeps it on top.
    splash.raise();
    return app.exec();
}
