#include "app/desktop_identity.h"
#include "mainwindow/main_window.h"
#include "platform/application.h"
#include "program_info.h"

#include <QLocale>

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    // The program's title; a display name would be appended to every window caption.
    TApplication::setApplicationName(QStringLiteral(MRT_PRODUCT_NAME));
    TApplication::setApplicationVersion(QStringLiteral(MRT_VERSION));
    setDesktopIdentity();

    // The user's regional settings, read once here and handed on.
    TfrmMain frmMain{QLocale()};
    frmMain.show();
    return app.exec();
}
