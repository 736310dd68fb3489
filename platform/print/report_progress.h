#pragma once

#include "platform/widgets/test_seam.h"

#include <QList>
#include <QString>

#include <memory>

class QProgressDialog;

// The report engine's progress window: the caller's caption over the engine's text and a Cancel
// button. A test installs a ReportProgress::Recorder, which records every window and cancels at
// a chosen step, so no window appears.
class ReportProgress
{
public:
    ReportProgress(const QString &caption, const QString &text);
    ~ReportProgress();
    ReportProgress(const ReportProgress &) = delete;
    ReportProgress &operator=(const ReportProgress &) = delete;

    // One more step done; false once the user has cancelled.
    bool step();

    struct Window
    {
        QString caption;
        QString text;
        int steps = 0;
        bool cancelled = false;
    };

    // Recorders nest: the innermost one records.
    class Recorder : public SeamStandIn<Recorder>
    {
    public:

        QList<Window> windows;
        // The step of each window (from 1) at which Cancel is pressed; 0 never.
        int cancelAtStep = 0;
    };

private:
    std::unique_ptr<QProgressDialog> m_dialog;
    Recorder *m_recorder = nullptr;
    qsizetype m_recorded = -1;
};
