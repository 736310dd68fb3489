#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The version information page: an HTML page whose lines of the form
//   <META HTTP-EQUIV="name" CONTENT="value">
// carry the items. Each line is read by itself; nothing spans lines.

// The page's lines, broken at CR, LF or both.
QStringList SplitPageLines(const QString &page);

struct InfoPageTag
{
    QString name;
    QString value;
};

// The tag of one line, or nothing when the line holds no "META HTTP-EQUIV" in any case.
std::optional<InfoPageTag> ReadTagLine(const QString &line);

// The value for each of `names`, in their order: each tag line whose name equals one of them
// (case-sensitively; an empty name equals an empty name) fills it, later lines winning. Names
// no line carries give empty values.
QStringList ReadInfoPage(const QString &page, const QStringList &names);
