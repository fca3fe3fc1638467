#pragma once
// The line-based engine that reads and writes the Settings file `lm.ini`.
//
// The file looks like an INI file but follows its own rules: a section ends at the first
// empty line after its header (not at the next header), section headers and keys match
// case-sensitively (a header also matches in upper case), and a write cycle loads the whole
// file, changes the line list and saves it back whole.

#include "storage/text_file.h"

#include <QString>
#include <QStringList>

namespace linjemon {

// The n-th field (1-based) of `text` split at `separator`. With fewer fields the last field
// is returned; the empty text gives the empty text.
QString NthField(const QString &text, int n, QChar separator);
QByteArrayView NthField(QByteArrayView text, int n, char separator);

class SettingsFile {
public:
    // Loads the file into the line list; an unreadable or missing file gives an empty list.
    void IniOpen(const QString &path);
    // Why the file given to IniOpen could not be read (naming it); empty when it was read or
    // is missing. Such a file is never saved over: IniClose fails and leaves it as it is.
    const QString &unreadable() const { return m_unreadable; }
    QString IniReadString(const QString &section, const QString &key, const QString &def) const;
    void IniWriteString(const QString &section, const QString &key, const QString &value);
    // Appends the key name of every line of the section, in file order.
    void IniReadSection(const QString &section, QStringList &names) const;
    void IniEraseSection(const QString &section);
    // Tidies runs of empty lines and saves the list to the path given to IniOpen.
    WriteResult IniClose();

    // The same engine on bytes in memory: load as IniOpen does, and tidy and encode as
    // IniClose does without saving.
    void IniLoad(const QByteArray &bytes);
    QByteArray IniTidied();

    const QStringList &lines() const { return m_lines; }

private:
    bool isHeader(const QString &line, const QString &section) const;
    int findKey(const QString &section, const QString &key) const;
    int lastHeader(const QString &section) const;
    // Index of the line that closes the section whose header is at `header`: its closing empty
    // line, else the file's last line; -1 when the header is the file's last line.
    int sectionLastLine(int header) const;

    QString m_path;
    QStringList m_lines;
    QByteArray m_loaded;
    bool m_existed = false;
    QString m_unreadable;
};

// Copies `from` to `to` line by line (line ends become CR LF); used for the `temp.ini`
// snapshot around the setup dialog and for restoring it.
WriteResult CopySettingsFile(const QString &from, const QString &to);

// The setup snapshot: copy `lm.ini` to `temp.ini`, restore it, and delete the snapshot.
WriteResult SnapshotSettings(const QString &dataDir);
WriteResult RestoreSettingsSnapshot(const QString &dataDir);
bool DeleteSettingsSnapshot(const QString &dataDir);

} // namespace linjemon
