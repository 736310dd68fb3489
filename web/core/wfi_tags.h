#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>

// The names of the page's tags, one for each item; all empty by default.
struct TWfiTags
{
    QString AuthorTag;
    QString AuthorEMailTag;
    QString DateTag;
    QString DownloadTag;
    QString ProductNameTag;
    QString ReadMeTag;
    QString ReadMeExtTag;
    QString RedirectTag;
    QString RunParamsTag;
    QString VersionTag;
    // What makes an update trustworthy: its length in bytes, its SHA-256 in hex and the
    // signature over the page's items.
    QString SizeTag;
    QString Sha256Tag;
    QString SignatureTag;

    // The names in the order in which a tag line's name is compared with them.
    QStringList MatchOrder() const
    {
        return {ProductNameTag, ReadMeTag,   ReadMeExtTag, VersionTag, DateTag,  AuthorTag,   AuthorEMailTag,
                DownloadTag,    RedirectTag, RunParamsTag, SizeTag,    Sha256Tag, SignatureTag};
    }

    bool AllEmpty() const
    {
        const QStringList names = MatchOrder();
        return std::all_of(names.begin(), names.end(), [](const QString &name) { return name.isEmpty(); });
    }

    bool operator==(const TWfiTags &) const = default;
};
