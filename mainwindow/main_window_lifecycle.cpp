// The main window's life: what it reads when it is made, where the focus goes when it is
// active again, and what it asks and keeps when it closes.
#include "mainwindow/main_window.h"

#include "controls/fnp_numeric_edit.h"
#include "controls/num_edit.h"
#include "controls/radio_group.h"
#include "dialogs/farewell.h"
#include "dialogs/splash_screen.h"
#include "mainwindow/settings_file.h"
#include "platform/core/profile.h"
#include "platform/help/help.h"
#include "platform/widgets/event_guard.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/modal.h"
#include "platform/widgets/unsaved_windows.h"

#include <QCloseEvent>
#include <QDir>
#include <QMessageBox>
#include <QRandomGenerator>

#include <memory>
#include <utility>

namespace {

//: The name of the help file in this language
const char *const HelpFileName = QT_TRANSLATE_NOOP("TfrmMain", "mrtpro.hlp");

} // namespace

void TfrmMain::FormCreate()
{
    m_calcState.table.mode = CalcMode::Payments;
    m_calcState.LastLoan = m_calcState.LastInterest = m_calcState.LastTerm = m_calcState.LastPayment = 0;
    const TIniFile profile =
        m_folders.settings.isEmpty() ? TIniFile() : TIniFile(m_folders.settings + SettingsReadName);
    ReadLastValues(profile, m_locale, m_calcState);
    m_recentFiles = ReadRecentFiles(profile);
    showRecentFiles();
    edtLoan->setValue(m_calcState.LastLoan);
    edtInterest->setValue(m_calcState.LastInterest);
    edtTerm->setValue(m_calcState.LastTerm);
    edtPayment->setValue(m_calcState.LastPayment);

    m_calcState.table.LoanIncrementText = m_calcState.table.RateIncrementText =
        m_calcState.table.PaymentIncrementText = QStringLiteral(" ");
    AllowPrinting();
    markCentre();

    TApplication *app = TApplication::instance();
    connectGuarded(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            ApplicationActivate();
    });
    m_previousOnException =
        app->setOnException([this](QObject *sender, const std::exception &error) { AppOnException(sender, error); });
    m_previousOnHint = app->setOnHint([this] { DisplayHint(); });
    if (!m_folders.help.isEmpty())
        Help::setHelpFile(m_folders.help + tr(HelpFileName));
    app->setHintPause(500);

    // The grid's click handler computes the first table.
    ChooseMirelton();
}

void TfrmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !std::exchange(m_activated, true))
        RunGuarded(this, [this] { FormActivate(); });
}

bool TfrmMain::event(QEvent *event)
{
    // Qt tells the window when a modal window starts and stops blocking it, in step with the
    // modal window itself, whatever the desktop does with the activation. A message box hands
    // the focus back where its caller wants it; a dialog leaves it to the window.
    if (event->type() == QEvent::WindowBlocked) {
        QWidget *modal = QApplication::activeModalWidget();
        m_coveredByDialog = modal && !qobject_cast<QMessageBox *>(modal);
    } else if (event->type() == QEvent::WindowUnblocked && std::exchange(m_coveredByDialog, false)) {
        RunGuarded(this, [this] { FormActivate(); });
    }
    return QMainWindow::event(event);
}

void TfrmMain::FormActivate()
{
    if (rgCalculate->ItemIndex() == 1)
        edtPayment->setFocus();
    else
        edtLoan->setFocus();
}

void TfrmMain::ApplicationActivate()
{
    if (QWidget *active = QApplication::activeWindow())
        active->raise();
}

void TfrmMain::setFarewellDraw(FarewellDraw draw)
{
    m_farewellDraw = std::move(draw);
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // A loan or offers window still open asks about its changes first.
    if (!CloseModifiedWindows()) {
        event->ignore();
        return;
    }
    bool allowed = false;
    RunGuarded(this, [&] {
        bool canClose = true;
        FormCloseQuery(canClose);
        allowed = canClose;
    });
    if (!allowed) {
        event->ignore();
        return;
    }
    RunGuarded(this, [this] { FormClose(); });
    QMainWindow::closeEvent(event);
}

void TfrmMain::FormCloseQuery(bool &CanClose)
{
    // The splash stays on top of every window; it must not cover the farewell window's buttons.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *splash = qobject_cast<TSplashScreen *>(window); splash && splash->isVisible())
            splash->Timer1Timer();
    }
    const int draw = m_farewellDraw ? m_farewellDraw() : QRandomGenerator::global()->bounded(5);
    if (draw != 0)
        return;
    repaint();
    // Destroyed when it closes, also when showing it fails.
    const auto frmClose = std::make_unique<TfrmClose>(*UrlSuggest);
    const QRect bounds = frameGeometry();
    // Not shown yet, it has no frame: it gets one like the main window's.
    const QSize size = frmClose->size() + bounds.size() - geometry().size();
    frmClose->move(bounds.left() + (bounds.width() - size.width()) / 2,
                   bounds.top() + (bounds.height() - size.height()) / 2);
    ShowModal(*frmClose);
    CanClose = FarewellAnswer != 0;
}

void TfrmMain::FormClose()
{
    Help::quit();
    SaveValuesAtExit();
}

void TfrmMain::SaveValuesAtExit()
{
    if (m_folders.settings.isEmpty())
        return;
    // The configuration folder of an installed program may not exist yet.
    QDir().mkpath(m_folders.settings);
    TIniFile profile(m_folders.settings + SettingsWriteName);
    WriteLastValues(profile, m_calcState);
    WriteRecentFiles(profile, m_recentFiles);
    if (!profile.UpdateFile())
        MessageBox::show({tr("Warning"),
                          tr("Your last values could not be saved in \"%1\": %2.")
                              .arg(QDir::toNativeSeparators(profile.FileName()), profile.LastError()),
                          MessageBox::Icon::Warning, MessageBox::Buttons::Ok});
}
