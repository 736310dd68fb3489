/*
 * Opens links, files and programs through Shell. TURL keeps an address and its kind; Execute puts
 * the scheme from URLPrefix in front and passes the result to ShellRun, which chooses between
 * starting a program and opening an address or local file.
 */
#include "web/links/url.h"

#include "platform/widgets/shell.h"

#include <QDir>
#include <QUrl>

QString URLPrefix(TURLType type)
{
    switch (type) {
    case utFile: return QStringLiteral("file://");
    case utFtp: return QStringLiteral("ftp://");
    case utGopher: return QStringLiteral("gopher://");
    case utHttp: return QStringLiteral("http://");
    case utHttps: return QStringLiteral("https://");
    case utMailto: return QStringLiteral("mailto:");
    case utNews: return QStringLiteral("news:");
    case utTelnet: return QStringLiteral("telnet:");
    case utWais: return QStringLiteral("wais:");
    }
    return QString();
}

bool ShellRun(const QString &fileName, const QStringList &parameters, const QString &directory)
{
    // With parameters fileName is a program, so it is not parsed as an address.
    if (!parameters.isEmpty())
        return Shell::start(fileName, parameters, directory);
    // The whole text, however long: a cut address would open another page.
    const QUrl address(fileName, QUrl::TolerantMode);
    if (!address.scheme().isEmpty())
        return Shell::open(address);
    // Without a scheme the name is a path: "readme.htm" is resolved against directory, while an
    // absolute path stays as it is.
    return Shell::open(QUrl::fromLocalFile(QDir(directory).absoluteFilePath(fileName)));
}

TURL::TURL(QObject *owner)
    : QObject(owner)
{
}

TURL::TURL(TURLType type, const QString &url, QObject *owner)
    : QObject(owner)
    , m_url(url)
    , m_urlType(type)
{
}

void TURL::setURL(const QString &url)
{
    m_url = url;
}

void TURL::setURLType(TURLType type)
{
    m_urlType = type;
}

bool TURL::Execute() const
{
    if (m_url.isEmpty())
        return false;
    return ShellRun(URLPrefix(m_urlType) + m_url, {}, {});
}
