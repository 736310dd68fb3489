/*
 * Tests an address by strict QUrl parsing, then by scheme and host.
 */
#include "web/core/web_address.h"

#include <QUrl>

bool IsWebAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
}
