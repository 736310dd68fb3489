#pragma once

#include <QByteArray>

// The version page as the server publishes it: one META line per item, in a plain page.
inline QByteArray Tag(const QByteArray &name, const QByteArray &value)
{
    return "  <META HTTP-EQUIV=\"" + name + "\" CONTENT=\"" + value + "\">\r\n";
}

inline QByteArray Page(const QByteArray &tags)
{
    return "<html><head>\r\n" + tags + "</head><body>Mirelton Pro</body></html>\r\n";
}
