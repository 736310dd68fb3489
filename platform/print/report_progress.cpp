/*
 * Shows a modal progress window, or writes to a Recorder if one is current at construction. That
 * choice holds for the object's life, and step() follows it.
 */
#include "platform/print/report_progress.h"

#include <QApplication>
#include <QProgressDialog>

ReportProgress::ReportProgress(const QString &caption, const QString &text)
{
    if (Recorder::current()) {
        m_recorder = Recorder::current();
        m_recorder->windows.append({caption, text, 0, false});
        // An index is kept because a reference could dangle once the list grows.
        m_recorded = m_recorder->windows.size() - 1;
        return;
    }
    // Equal limits of 0 give a busy indicator, since the number of steps is not known.
    m_dialog = std::make_unique<QProgressDialog>(text, QCoreApplication::translate("ReportProgress", "Cancel"), 0, 0,
                                                 QApplication::activeWindow());
    m_dialog->setWindowTitle(caption);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setMinimumDuration(0);
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
    m_dialog->show();
    QCoreApplication::processEvents();
}

// Defined here, where QProgressDialog is a complete type, as unique_ptr needs that to delete it.
ReportProgress::~ReportProgress() = default;

bool ReportProgress::step()
{
    if (m_recorder) {
        Window &window = m_recorder->windows[m_recorded];
        ++window.steps;
        if (m_recorder->cancelAtStep > 0 && window.steps >= m_recorder->cancelAtStep)
            window.cancelled = true;
        return !window.cancelled;
    }
    // Lets the Cancel button and the window's painting through between steps.
    QCoreApplication::processEvents();
    return !m_dialog->wasCanceled();
}
