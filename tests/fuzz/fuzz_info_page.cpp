// Feeds arbitrary text to the version page's reader, the date conversion and the version
// comparison: none may crash, hang or trip a sanitizer; a date that does not convert throws
// EConvertError and nothing else.

#include "platform/core/exceptions.h"
#include "web/core/info_date.h"
#include "web/core/info_page.h"
#include "web/core/version_compare.h"

#include <cstddef>
#include <cstdint>

namespace {

void ConvertDate(const QString &text)
{
    try {
        ConvertMonthDayYear(text);
    } catch (const EConvertError &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString page = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList names{QStringLiteral("name"), QStringLiteral("version"), QStringLiteral("date"),
                            QString(), QStringLiteral("url"), QStringLiteral("redirect")};
    const QStringList values = ReadInfoPage(page, names);
    if (values.size() != names.size())
        __builtin_trap();

    ConvertDate(page.left(64));
    ConvertDate(values.at(2));

    const qsizetype split = page.indexOf(u'\n');
    const QString current = split < 0 ? page : page.left(split);
    const QString offered = split < 0 ? QString() : page.mid(split + 1);
    VersionIsNewer(current, offered, TWfiVersionFormat::wfivBuildNumber);
    VersionIsNewer(current, offered, TWfiVersionFormat::wfivSimpleString);
    return 0;
}
