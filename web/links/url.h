#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The kind of a link's address; it chooses the scheme put in front of the address. Its fixed
// base type keeps a value outside the list a well-defined one, which gets no scheme.
enum TURLType : int { utFile, utFtp, utGopher, utHttp, utHttps, utMailto, utNews, utTelnet, utWais };

// The scheme of each kind, "" for a value outside the enumeration.
QString URLPrefix(TURLType type);

// Hands a file or address to the desktop: with no parameters it opens in the program the
// desktop has for it, with parameters it is a program started with them as its arguments.
// True when the desktop accepted it.
bool ShellRun(const QString &fileName, const QStringList &parameters, const QString &directory);

// A link to a web page or mail address, kept without its scheme; Execute opens it.
class TURL : public QObject
{
    Q_OBJECT

public:
    explicit TURL(QObject *owner = nullptr);
    TURL(TURLType type, const QString &url, QObject *owner = nullptr);

    const QString &URL() const { return m_url; }
    void setURL(const QString &url);
    TURLType URLType() const { return m_urlType; }
    void setURLType(TURLType type);

    // The scheme of the kind and the address as it stands; false for an empty address, which
    // is not handed on, and when the desktop refuses.
    bool Execute() const;

private:
    QString m_url;
    TURLType m_urlType = utHttp;
};
