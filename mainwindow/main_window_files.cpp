// The loan and offers files: opened from the command line or the list of recent files, each in
// its own window, and the list kept of the last ones opened or saved.
#include "mainwindow/main_window.h"

#include "mainwindow/document_kind.h"
#include "mainwindow/settings_file.h"
#include "platform/widgets/event_guard.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/modal.h"
#include "schedule/schedule_window.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

const char *const OpenFileTitle = QT_TRANSLATE_NOOP("TfrmMain", "Open File");

void warn(const QString &text)
{
    MessageBox::show({TfrmMain::tr(OpenFileTitle), text, MessageBox::Icon::Warning, MessageBox::Buttons::Ok});
}

} // namespace

void TfrmMain::createFileCommands()
{
    mnuFileOpenLoan = makeCommand("mnuFileOpenLoan", tr("Open &Loan..."), &TfrmMain::mnuFileOpenLoanClick);
    mnuFileOpenLoan->setStatusTip(tr("Opens a loan kept as a file in its amortization schedule"));
    mnuFileRecent = new QMenu(tr("Recent &Files"), mnuFile);
    mnuFileRecent->setObjectName(QStringLiteral("mnuFileRecent"));
    // The files in a group of their own just above Exit.
    mnuFile->insertAction(mnuFileExit, mnuFileOpenLoan);
    mnuFile->insertMenu(mnuFileExit, mnuFileRecent);
    mnuFile->insertSeparator(mnuFileExit);
    showRecentFiles();
}

void TfrmMain::mnuFileOpenLoanClick()
{
    const QString file = TfrmSchedule::AskLoanFile(this);
    if (!file.isEmpty())
        OpenFile(file);
}

void TfrmMain::showRecentFiles()
{
    mnuFileRecent->clear();
    for (qsizetype i = 0; i < m_recentFiles.size(); ++i) {
        const QString file = m_recentFiles.at(i);
        QString name = QFileInfo(file).fileName();
        auto *action = mnuFileRecent->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(name.replace(u'&', QLatin1String("&&"))));
        action->setObjectName(QStringLiteral("mnuFileRecent%1").arg(i + 1));
        action->setStatusTip(QDir::toNativeSeparators(file));
        // Queued: the menu that holds the action is rebuilt when the list changes.
        connectGuarded(action, &QAction::triggered, this, [this, file] { OpenFile(file); }, Qt::QueuedConnection);
    }
    mnuFileRecent->setEnabled(!m_recentFiles.isEmpty());
}

void TfrmMain::rememberFile(const QString &path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    m_recentFiles.removeAll(file);
    m_recentFiles.prepend(file);
    while (m_recentFiles.size() > MaxRecentFiles)
        m_recentFiles.removeLast();
    showRecentFiles();
}

void TfrmMain::OpenFiles(const QStringList &paths)
{
    for (const QString &path : paths)
        RunGuarded(this, [this, &path] { OpenFile(path); });
}

void TfrmMain::OpenFile(const QString &path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    const QString shown = QDir::toNativeSeparators(file);
    if (!QFileInfo(file).isFile()) {
        // A file the list offers and that has gone is no use there any more.
        if (m_recentFiles.removeAll(file) > 0) {
            showRecentFiles();
            warn(tr("The file \"%1\" no longer exists. It is taken off the recent files.").arg(shown));
        } else {
            warn(tr("The file \"%1\" does not exist.").arg(shown));
        }
        return;
    }
    switch (DocumentKindOf(file)) {
    case DocumentKind::Loan:
        openLoanFile(file);
        return;
    case DocumentKind::Offers:
        showOffers(file);
        return;
    case DocumentKind::Foreign:
        warn(tr("The file \"%1\" is neither a loan nor an offers file of Mirelton Pro.").arg(shown));
        return;
    }
}

void TfrmMain::openLoanFile(const QString &file)
{
    // The window starts on the last inputs and takes every choice from the file; a file it
    // refuses is told in a box and no window stays.
    AmortizationTerms start;
    start.principal = m_calcState.LastLoan;
    start.annualPercent = m_calcState.LastInterest;
    start.months = int(m_calcState.LastTerm);
    showSchedule(start, file);
}
