#pragma once

#include "maker_site.h"
#include "web/core/wfi_tags.h"

#include <QByteArray>

class TWebFileInfo;

// The public key the program's updates are signed with (32 bytes).
QByteArray MakerUpdateKey();

// The tag names of the maker's version information page.
TWfiTags ProgramInfoTags();

// Sets up the program's one version information component: the running version, the maker's
// product page on `site`'s host, its tags and the usual options.
void ConfigureWebFileInfo(TWebFileInfo &info, const MakerSite &site = DefaultMakerSite());
