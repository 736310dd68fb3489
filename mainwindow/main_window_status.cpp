/*
 * Shows the application's current long hint in the status bar.
 */
#include "mainwindow/main_window.h"

#include <QStatusBar>

void TfrmMain::DisplayHint()
{
    StatusBar1->showMessage(GetLongHint(TApplication::instance()->Hint()));
}
