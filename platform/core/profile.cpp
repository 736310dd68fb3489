/*
 * Keeps an INI text as a list of lines and finds sections and keys by scanning it anew at each
 * call, so no index has to follow the edits. Reads and writes both look for the header line first,
 * then for the key among the lines up to the next header. Writes change only the lines in memory;
 * UpdateFile puts them on disk.
 */
#include "platform/core/profile.h"

#include "platform/core/file_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool isComment(QStringView line)
{
    return line.startsWith(u';') || line.startsWith(u'#');
}

bool isHeader(QStringView line)
{
    return line.trimmed().startsWith(u'[');
}

// The name of a section header line: the text between the brackets.
QStringView headerName(QStringView line)
{
    // Text after the closing bracket is ignored, and a missing bracket is tolerated: "[Main" and
    // "[ Main ] x" both give "Main".
    QStringView name = line.trimmed().mid(1);
    if (const qsizetype close = name.indexOf(u']'); close >= 0)
        name = name.first(close);
    return name.trimmed();
}

// The key of a "key=value" line, or an empty view.
QStringView keyOf(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    if (trimmed.isEmpty() || isComment(trimmed) || trimmed.startsWith(u'['))
        return {};
    // The first '=' divides the line, so a value may hold more of them: "a=b=c" has the key "a".
    // Lines without '=' or with nothing before it give an empty key, which findKey skips.
    const qsizetype equals = trimmed.indexOf(u'=');
    return equals < 0 ? QStringView() : trimmed.first(equals).trimmed();
}

} // namespace

// Finds a file on a case-sensitive disk although its name is spelled in another case. Without a
// match the given name is returned, so a later save creates the file under it.
QString MatchFileName(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return dir.filePath(name);
}

TIniFile::TIniFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    m_fileName = MatchFileName(info.path(), info.fileName());
    QFile file(m_fileName);
    if (file.open(QIODevice::ReadOnly))
        setText(file.readAll());
}

QString TIniFile::ReadString(const QString &section, const QString &ident, const QString &defaultValue) const
{
    const qsizetype header = findSection(section);
    if (header < 0)
        return defaultValue;
    const qsizetype line = findKey(header, ident);
    if (line < 0)
        return defaultValue;
    // A key with nothing after '=' yields an empty string, not the default.
    const QStringView text = QStringView(m_lines.at(line)).trimmed();
    return text.mid(text.indexOf(u'=') + 1).trimmed().toString();
}

void TIniFile::WriteString(const QString &section, const QString &ident, const QString &value)
{
    const QString entry = ident + u'=' + value;
    qsizetype header = findSection(section);
    if (header < 0) {
        // A blank line parts the new section from the text before it.
        while (!m_lines.isEmpty() && m_lines.last().trimmed().isEmpty())
            m_lines.removeLast();
        if (!m_lines.isEmpty())
            m_lines.append(QString());
        m_lines.append(u'[' + section + u']');
        m_lines.append(entry);
        return;
    }
    // The line is rebuilt from its trimmed key, so an indent and blanks around '=' are lost: "
    // Width = 5" becomes "Width=7".
    if (const qsizetype line = findKey(header, ident); line >= 0) {
        // The key keeps its own spelling.
        m_lines[line] = keyOf(m_lines.at(line)).toString() + u'=' + value;
        return;
    }
    // Blank lines before the next header stay behind the new entry and go on parting the two
    // sections.
    m_lines.insert(sectionEnd(header), entry);
}

bool TIniFile::UpdateFile()
{
    // Cleared first, so that LastError is empty after a successful save.
    m_lastError.clear();
    try {
        SaveFile(m_fileName, text());
    } catch (const EFileSave &error) {
        m_lastError = error.reason();
        return false;
    }
    return true;
}

// Every line gets a line end, the last one too, even if the text read had none there.
QByteArray TIniFile::text() const
{
    QString text;
    for (const QString &line : m_lines)
        text += line + m_lineEnd;
    return text.toUtf8();
}

void TIniFile::setText(const QByteArray &text)
{
    const QString decoded = QString::fromUtf8(text);
    // A single CR LF makes the whole text be written with CR LF; mixed line ends do not survive a
    // save.
    m_lineEnd = decoded.contains(u"\r\n") ? QStringLiteral("\r\n") : QStringLiteral("\n");
    m_lines = decoded.split(u'\n');
    for (QString &line : m_lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    // The last line end closes the last line; it opens no empty one.
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
}

qsizetype TIniFile::findSection(const QString &section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (isHeader(m_lines.at(i)) && headerName(m_lines.at(i)).compare(section.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

qsizetype TIniFile::findKey(qsizetype header, const QString &ident) const
{
    const QString wanted = ident.trimmed();
    for (qsizetype i = header + 1; i < m_lines.size() && !isHeader(m_lines.at(i)); ++i) {
        const QStringView key = keyOf(m_lines.at(i));
        if (!key.isEmpty() && key.compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

qsizetype TIniFile::sectionEnd(qsizetype header) const
{
    // For "[A]", "x=1", "", "[B]" with header 0 the result is 2, the index of the blank line. A
    // section without entries gives the line right after its header.
    qsizetype end = header + 1;
    for (qsizetype i = header + 1; i < m_lines.size() && !isHeader(m_lines.at(i)); ++i) {
        if (!m_lines.at(i).trimmed().isEmpty())
            end = i + 1;
    }
    return end;
}
