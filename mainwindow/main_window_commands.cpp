/*
 * Runs the window's commands for web and mail links, help, printer setup and modal dialogs. The
 * click handlers use link objects without testing them, so createLinks must run before any of
 * them. Dialogs go through showDialog, which notes the open one in m_dialog; deferToDialog relies
 * on that note to hold back an error until the dialogs have closed.
 */
#include "mainwindow/main_window.h"

#include "dialogs/about_box.h"
#include "dialogs/disclaimer.h"
#include "maker_site.h"
#include "platform/help/help.h"
#include "platform/print/printer_setup.h"
#include "platform/widgets/modal.h"
#include "web/links/url.h"
#include "web/update/program_web_file_info.h"
#include "web/update/update_center.h"
#include "web/update/web_file_info.h"

#include <QDialog>
#include <QScopeGuard>

#include <memory>
#include <utility>

void TfrmMain::createLinks()
{
    const MakerSite site = DefaultMakerSite();
    auto link = [this](const char *name, TURLType type, const QString &url) {
        auto *item = new TURL(type, url, this);
        item->setObjectName(QLatin1String(name));
        return item;
    };
    UrlBrannoway = link("UrlBrannoway", utHttp, site.host);
    UrlApplication = link("UrlApplication", utHttp, site.host + QStringLiteral("/MrtPro/MrtPro.htm"));
    UrlFreeware = link("UrlFreeware", utHttp, site.host + QStringLiteral("/freeware.htm"));
    // The farewell window is handed this link too, so it must exist before the main window can
    // close.
    UrlSuggest = link("UrlSuggest", utHttp, site.host + QStringLiteral("/suggest.htm"));
    UrlEmailSuggest = link("UrlEmailSuggest", utMailto, site.suggestMail);
    UrlEmailSupport = link("UrlEmailSupport", utMailto, site.supportMail);
    WebFileInfo = std::make_unique<TWebFileInfo>(this);
    WebFileInfo->setObjectName(QStringLiteral("WebFileInfo"));
    ConfigureWebFileInfo(*WebFileInfo, site);
}

void TfrmMain::mnuFilePrinterSetupClick()
{
    // Whether the user chose or cancelled, the printer is as the dialog left it.
    PrinterSetup::execute(this);
}

template <typename Dialog, typename... Args>
void TfrmMain::showDialog(Args &&...args)
{
    // Fully drawn under the dialog, not half way through a repaint.
    repaint();
    {
        const auto dialog = std::make_unique<Dialog>(std::forward<Args>(args)...);
        QDialog *outer = std::exchange(m_dialog, dialog.get());
        // Declared after the dialog and so run before its destruction, also when ShowModal throws:
        // m_dialog goes back to the outer dialog, or to null, and is not left dangling.
        const auto restore = qScopeGuard([this, outer] { m_dialog = outer; });
        ShowModal(*dialog);
    }
    // With nested dialogs the kept error waits for the outermost one to close. The exchange
    // empties m_dialogFailure, so the next dialog does not throw it again.
    if (m_dialogFailure && !m_dialog)
        std::rethrow_exception(std::exchange(m_dialogFailure, nullptr));
}

// AppOnException asks this first: true means the error is kept and no message is shown yet, false
// that it must be answered now.
bool TfrmMain::deferToDialog()
{
    // Only an error being handled can be kept; one handed over otherwise is answered at once.
    std::exception_ptr failure = std::current_exception();
    if (!m_dialog || !failure)
        return false;
    // The first error wins; one that follows while the dialog is closing is dropped.
    if (!m_dialogFailure)
        m_dialogFailure = std::move(failure);
    m_dialog->reject();
    return true;
}

void TfrmMain::ShowAbout()
{
    showDialog<TAboutBox>();
}

void TfrmMain::ShowDisclaim()
{
    showDialog<TfrmDisclaim>();
}

void TfrmMain::ShowUpdate()
{
    showDialog<TfrmUpdate>(*WebFileInfo);
}

void TfrmMain::mnuHelpContentsClick()
{
    Help::contents();
}

void TfrmMain::mnuHelpSearchClick()
{
    Help::search();
}

void TfrmMain::mnuHelpHowClick()
{
    Help::howToUse();
}

void TfrmMain::mnuInternetWebHomeClick()
{
    UrlBrannoway->Execute();
}

void TfrmMain::mnuInternetWebApplicationClick()
{
    UrlApplication->Execute();
}

void TfrmMain::mnuInternetWebFreewareClick()
{
    UrlFreeware->Execute();
}

void TfrmMain::mnuInternetWebSuggestClick()
{
    UrlSuggest->Execute();
}

void TfrmMain::mnuInternetEmailSuggestClick()
{
    UrlEmailSuggest->Execute();
}

void TfrmMain::mnuInternetEmailSupportClick()
{
    UrlEmailSupport->Execute();
}
