/*
 * Passes a request to open or start something to the current recorder, or to Qt when there is
 * none.
 */
#include "platform/widgets/shell.h"

#include <QDesktopServices>
#include <QProcess>

#include <utility>

bool Shell::Recorder::answer(Call call)
{
    calls.append(std::move(call));
    // An empty list gives true before takeFirst() is reached, which needs a non-empty list.
    return answers.isEmpty() || answers.takeFirst();
}

bool Shell::open(const QUrl &address)
{
    if (Recorder *recorder = Recorder::current())
        return recorder->answer({Call::Kind::Open, address, {}, {}, {}});
    return QDesktopServices::openUrl(address);
}

bool Shell::start(const QString &program, const QStringList &arguments, const QString &directory)
{
    if (Recorder *recorder = Recorder::current())
        return recorder->answer({Call::Kind::Start, {}, program, arguments, directory});
    return QProcess::startDetached(program, arguments, directory);
}
