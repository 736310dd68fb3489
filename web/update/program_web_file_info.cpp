/*
 * Gives a TWebFileInfo the program's own settings for update checks: version, page address, tag
 * names, options and the decoded public key.
 */
#include "web/update/program_web_file_info.h"

#include "platform/widgets/design_font.h"
#include "program_info.h"
#include "web/update/web_file_info.h"

namespace {

// The maker's Ed25519 public key for update signatures; its private half never leaves the maker.
constexpr char kMakerUpdateKey[] = "HQ6zD6z0lsSEpUXO2zObETqR5eo3uHJ4p9QlzZpmahY=";

} // namespace

QByteArray MakerUpdateKey()
{
    // The default decoding skips characters outside Base64 instead of failing, so a mistyped key
    // gives different bytes and no error.
    return QByteArray::fromBase64(QByteArray(kMakerUpdateKey));
}

TWfiTags ProgramInfoTags()
{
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
    // As TUpdateDownload::Update reads them, the readme is offered before the download, a
    // validated file is offered for installation, and the exit handler runs once that file has
    // started.
    info.setOptions(wfioDisplayUI | wfioDisplayReadMe | wfioRunUpdate | wfioExitDuringUpdate);
    info.setDateFormat(TWfiDateFormat::wfidMonthDayYear);
    // TfrmUpdate::IsUpdateAvailable compares with this same format; change both together, or the
    // two may disagree on what is newer.
    info.setVersionFormat(TWfiVersionFormat::wfivBuildNumber);
    info.setProxyHost(QString());
    info.setProxyPort(80);
    info.setUIFont(DesignFont());
    info.setUIOwnerFont(true);
    info.setUpdatePublicKey(MakerUpdateKey());
}
