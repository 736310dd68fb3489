#pragma once

#include "tests/web/test_server.h"
#include "web/update/program_web_file_info.h"
#include "web/update/web_file_info.h"

#include <QString>

#include <memory>

// The program's own configuration of the version check, its home page one of the test server's.
inline std::unique_ptr<TWebFileInfo> ServedInfo(const TestServer &server, const QString &path)
{
    auto info = std::make_unique<TWebFileInfo>();
    ConfigureWebFileInfo(*info);
    info->setHomeURL(server.url(path));
    return info;
}
