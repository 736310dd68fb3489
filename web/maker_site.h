#pragma once

#include <QString>

// The maker's web site and mail addresses, each kept once here; links, the update check and the
// about window take them from this table.
struct MakerSite
{
    QString host;        // without scheme, e.g. for "http://" + host + "/suggest.htm"
    QString supportMail; // technical support
    QString suggestMail; // suggestions
};

inline MakerSite DefaultMakerSite()
{
    return {QStringLiteral("www.brannoway.example"), QStringLiteral("support@brannoway.example"),
            QStringLiteral("suggest@brannoway.example")};
}
