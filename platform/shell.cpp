/*
 * Opens addresses and starts detached programs through Qt, unless a Recorder is installed, which
 * then notes the call and supplies the result. Recorders form a stack through s_recorder and
 * m_outer, so they must be destroyed in the reverse order of their construction.
 */
#include "platform/shell.h"

#include <QDesktopServices>
#include <QProcess>

#include <utility>

Shell::Recorder *Shell::s_recorder = nullptr;

Shell::Recorder::Recorder()
    : m_outer(std::exchange(s_recorder, this))
{
}

Shell::Recorder::~Recorder()
{
    s_recorder = m_outer;
}

bool Shell::Recorder::answer(Call call)
{
    calls.append(std::move(call));
    // Answers are used up from the front; with none left the call reports success.
    return answers.isEmpty() || answers.takeFirst();
}

bool Shell::open(const QUrl &address)
{
    if (s_recorder)
        return s_recorder->answer({Call::Kind::Open, address, {}, {}, {}});
    return QDesktopServices::openUrl(address);
}

bool Shell::start(const QString &program, const QStringList &arguments, const QString &directory)
{
    if (s_recorder)
        return s_recorder->answer({Call::Kind::Start, {}, program, arguments, directory});
    return QProcess::startDetached(program, arguments, directory);
}
