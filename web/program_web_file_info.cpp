/*
 * Sets up a TWebFileInfo for this program: the tag names its version page uses, the page's address
 * on the maker's host, and the formats of its date and version.
 */
#include "web/program_web_file_info.h"

#include "program_info.h"
#include "web/web_file_info.h"

TWfiTags ProgramInfoTags()
{
    // ReadMeExtTag is left empty, so no tag line that has a name can fill that item.
    TWfiTags tags;
    tags.ProductNameTag = QStringLiteral("name");
    tags.ReadMeTag = QStringLiteral("readme");
    tags.VersionTag = QStringLiteral("version");
    tags.DateTag = QStringLiteral("date");
    tags.AuthorTag = QStringLiteral("author");
    tags.AuthorEMailTag = QStringLiteral("email");
    tags.DownloadTag = QStringLiteral("url");
    tags.RedirectTag = QStringLiteral("redirect");
    tags.RunParamsTag = QStringLiteral("runparams");
    tags.SizeTag = QStringLiteral("size");
    tags.Sha256Tag = QStringLiteral("sha256");
    tags.SignatureTag = QStringLiteral("signature");
    return tags;
}

void ConfigureWebFileInfo(TWebFileInfo &info, const MakerSite &site)
{
    info.setCurrentVersion(QStringLiteral(MRT_VERSION));
    info.setHomeURL(QStringLiteral("http://") + site.host + QStringLiteral("/MrtPro/MrtPro.htm"));
    info.setInfoTags(ProgramInfoTags());
    info.setOptions(wfioDisplayUI | wfioDisplayReadMe | wfioRunUpdate | wfioExitDuringUpdate);
    info.setDateFormat(TWfiDateFormat::wfidMonthDayYear);
    // This format needs numbers parted by dots; a part that is no number counts as 0.
    info.setVersionFormat(TWfiVersionFormat::wfivBuildNumber);
    info.setProxyHost(QString());
    info.setProxyPort(80);
    QFont font(QStringLiteral("Arial"));
    // A size in pixels does not follow the screen's DPI as one in points would.
    font.setPixelSize(11);
    info.setUIFont(font);
    info.setUIOwnerFont(true);
}
