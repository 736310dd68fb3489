#pragma once

#include "web/core/wfi_tags.h"

#include <QString>

// The items of a version information page, one for each tag of TWfiTags; empty where the page
// carries no line for the tag.
struct TWfiItems
{
    QString productName;
    QString readMe;
    QString readMeExt;
    QString version;
    QString dateText;
    QString author;
    QString authorEMail;
    QString downloadURL;
    QString redirectURL;
    QString runParams;
    QString size;
    QString sha256;
    QString signature;

    bool operator==(const TWfiItems &) const = default;
};

// The items `page` gives under the names of `tags`.
TWfiItems ReadInfoItems(const QString &page, const TWfiTags &tags);
