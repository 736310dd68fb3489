#pragma once

#include "platform/widgets/test_seam.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// The desktop's shell: addresses and documents open in the program the desktop has registered
// for them, programs start on their own. Every call goes through here, so a test installs a
// Shell::Recorder and nothing is opened or started.
class Shell
{
public:
    struct Call
    {
        enum class Kind { Open, Start };
        Kind kind = Kind::Open;
        QUrl address;          // Open
        QString program;       // Start
        QStringList arguments; // Start
        QString directory;     // Start: the working directory, empty for the current one

        bool operator==(const Call &) const = default;
    };

    // A web or mail address, or a document (a file: address); true when the desktop took it.
    static bool open(const QUrl &address);

    // The arguments reach the program as they are: no shell reads them.
    static bool start(const QString &program, const QStringList &arguments, const QString &directory = {});

    // While one exists, calls are recorded and answered from `answers` (front first); when it
    // runs dry, every call succeeds. Recorders nest like message-box recorders.
    class Recorder : public SeamStandIn<Recorder>
    {
    public:

        QList<Call> calls;
        QList<bool> answers;

    private:
        bool answer(Call call);

        friend class Shell;
    };
};
