#include "web/core/info_items.h"

#include "web/core/info_page.h"

TWfiItems ReadInfoItems(const QString &page, const TWfiTags &tags)
{
    // The values come in the order of MatchOrder, which is the order of the items.
    const QStringList values = ReadInfoPage(page, tags.MatchOrder());
    return {
        .productName = values.at(0),
        .readMe = values.at(1),
        .readMeExt = values.at(2),
        .version = values.at(3),
        .dateText = values.at(4),
        .author = values.at(5),
        .authorEMail = values.at(6),
        .downloadURL = values.at(7),
        .redirectURL = values.at(8),
        .runParams = values.at(9),
        .size = values.at(10),
        .sha256 = values.at(11),
        .signature = values.at(12),
    };
}
