#include "mainwindow/main_window.h"
#include "platform/application.h"

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    // The program's title; a display name would be appended to every window caption.
    TApplication::setApplicationName(QStringLiteral("Mirelton Pro"));

    TfrmMain frmMain;
    frmMain.show();
    return app.exec();
}
