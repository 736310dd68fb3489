#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A settings file in the INI text format: sections in brackets, "key=value" lines, comments
// starting with ';' or '#'. QSettings reorders keys and drops comments, hence this reader of our
// own: a write changes the one line it concerns and keeps every other line where it stood.
// Section and key names are matched without regard to case; the first match counts.
class TIniFile
{
public:
    // An empty profile, as for a missing file.
    TIniFile() = default;
    // Reads the file, whose name is matched without regard to case in its folder. A file that
    // is missing or cannot be read gives an empty profile.
    explicit TIniFile(const QString &fileName);

    // The file as read: its own name when one matched, else the name given.
    const QString &FileName() const { return m_fileName; }

    // The value of a key, surrounding blanks removed, or the default when the section or the
    // key is missing.
    QString ReadString(const QString &section, const QString &ident, const QString &defaultValue) const;
    // Replaces the value of the key, or adds the key at the end of its section, or the section
    // at the end of the text.
    void WriteString(const QString &section, const QString &ident, const QString &value);

    // Saves the text whole or not at all (SaveFile). False, with the reason in the user's words
    // in LastError, when that fails; the old file then stays as it was.
    bool UpdateFile();
    const QString &LastError() const { return m_lastError; }

    // The profile as text, and a profile from text: UTF-8, lines ending in CR LF or LF.
    QByteArray text() const;
    void setText(const QByteArray &text);

private:
    // The index of the section's header line, or -1.
    qsizetype findSection(const QString &section) const;
    // The index of the key's line within the section starting at `header`, or -1.
    qsizetype findKey(qsizetype header, const QString &ident) const;
    // The index after the section's last line that is no blank line.
    qsizetype sectionEnd(qsizetype header) const;

    QString m_fileName;
    QStringList m_lines;
    QString m_lineEnd = QStringLiteral("\n");
    QString m_lastError;
};

// The file in `folder` whose name equals `name` but for letter case, or folder + name when there
// is none.
QString MatchFileName(const QString &folder, const QString &name);
