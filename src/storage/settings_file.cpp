/*
 * Holds the Settings file as a list of decoded text lines that all reads and edits work on:
 * IniOpen or IniLoad fills the list, the Ini read and write calls search and change it in memory,
 * and IniClose or IniTidied shrinks runs of empty lines and encodes the list back with CR LF after
 * each line. A section is every block under a matching header, running up to the next empty line.
 * Inserts and erasures use the block of the last matching header. The snapshot functions copy the
 * file line by line between two paths of the data folder.
 */
#include "storage/settings_file.h"

#include "storage/data_dir.h"

namespace linjemon {

QString NthField(const QString &text, int n, QChar separator)
{
    QStringView rest(text);
    QStringView field;
    // For "a b c", an n of 3 or more gives "c". An n of 0 or less skips the loop and gives the
    // empty text.
    for (int i = 0; i < n; ++i) {
        const qsizetype at = rest.indexOf(separator);
        if (at < 0) {
            field = rest; // no separator left: the last field, returned again from now on
            break;
        } else {
            field = rest.left(at);
            rest = rest.mid(at + 1);
        }
    }
    return field.toString();
}

QByteArrayView NthField(QByteArrayView text, int n, char separator)
{
    QByteArrayView rest = text;
    QByteArrayView field;
    for (int i = 0; i < n; ++i) {
        const qsizetype at = rest.indexOf(separator);
        if (at < 0) {
            field = rest;
            break;
        } else {
            field = rest.first(at);
            rest = rest.sliced(at + 1);
        }
    }
    return field;
}

void SettingsFile::IniOpen(const QString &path)
{
    m_path = path;
    FileContent content = readDataFile(path);
    IniLoad(content.bytes);
    // IniLoad has just set m_existed and cleared m_unreadable, so these two lines must follow it
    // to record how the read went. Any read that did not succeed leaves m_existed false, so
    // IniClose will write.
    m_existed = content.status == ReadStatus::Read;
    m_unreadable = content.status == ReadStatus::Unreadable ? content.error : QString();
}

void SettingsFile::IniLoad(const QByteArray &bytes)
{
    // The raw bytes are kept so that IniClose can tell whether anything changed.
    m_loaded = bytes;
    m_existed = true;
    m_unreadable.clear();
    m_lines.clear();
    forEachSplitLine(m_loaded, [this](QByteArrayView l) { m_lines.append(fromCp1252(l)); });
}

bool SettingsFile::isHeader(const QString &line, const QString &section) const
{
    if (line.size() != section.size() + 2 || !line.startsWith(QLatin1Char('['))
        || !line.endsWith(QLatin1Char(']')))
        return false;
    const QStringView name = QStringView(line).mid(1, section.size());
    // For section "Tele", the headers "[Tele]" and "[TELE]" match, but "[tele]" does not.
    return name == section || name == section.toUpper();
}

int SettingsFile::findKey(const QString &section, const QString &key) const
{
    bool inside = false;
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString &line = m_lines[i];
        // Only an empty line closes a block. Another header does not, so keys under it still count
        // as inside. The first match in file order wins.
        if (isHeader(line, section)) {
            inside = true;
            continue;
        }
        if (line.isEmpty()) {
            inside = false;
            continue;
        }
        // The key must be followed directly by "=": key "Start" does not match "Start =1" or
        // "Starttid=1".
        if (inside && line.size() > key.size() && line.startsWith(key)
            && line[key.size()] == QLatin1Char('='))
            return i;
    }
    return -1;
}

int SettingsFile::lastHeader(const QString &section) const
{
    for (int i = m_lines.size() - 1; i >= 0; --i)
        if (isHeader(m_lines[i], section))
            return i;
    return -1;
}

int SettingsFile::sectionLastLine(int header) const
{
    for (int i = header + 1; i < m_lines.size(); ++i)
        if (m_lines[i].isEmpty())
            return i;
    // The -1 lets IniWriteString insert right after a header that ends the file, instead of in
    // front of it.
    if (header == m_lines.size() - 1)
        return -1;
    return m_lines.size() - 1;
}

QString SettingsFile::IniReadString(const QString &section, const QString &key,
                                    const QString &def) const
{
    const int i = findKey(section, key);
    if (i < 0)
        return def;
    return m_lines[i].mid(key.size() + 1);
}

void SettingsFile::IniWriteString(const QString &section, const QString &key, const QString &value)
{
    const QString line = key + QLatin1Char('=') + value;
    if (const int i = findKey(section, key); i >= 0) {
        m_lines[i] = line;
        return;
    }
    if (const int h = lastHeader(section); h >= 0) {
        const int last = sectionLastLine(h);
        // The key goes before the closing empty line or, when there is none, before the file's
        // last line: in ["[A]", "x=1"], writing y=2 gives ["[A]", "y=2", "x=1"].
        m_lines.insert(last < 0 ? h + 1 : last, line);
        return;
    }
    // The empty line also closes whatever section ended the file.
    if (!m_lines.isEmpty())
        m_lines.append(QString());
    m_lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
    m_lines.append(line);
}

void SettingsFile::IniReadSection(const QString &section, QStringList &names) const
{
    bool inside = false;
    for (const QString &line : m_lines) {
        if (isHeader(line, section)) {
            inside = true;
            continue;
        }
        if (line.isEmpty()) {
            inside = false;
            continue;
        }
        // A line without "=" adds an empty name. The names list is appended to, not cleared.
        if (inside) {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            names.append(eq < 0 ? QString() : line.left(eq));
        }
    }
}

void SettingsFile::IniEraseSection(const QString &section)
{
    const int h = lastHeader(section);
    if (h < 0)
        return;
    const int last = sectionLastLine(h);
    if (last < 0)
        return; // a header that is the file's last line stays
    // Only the last header's block is removed, including its closing empty line (or the file's
    // last line). Earlier blocks with the same name stay.
    m_lines.remove(h, last - h + 1);
}

QByteArray SettingsFile::IniTidied()
{
    QStringList tidy;
    tidy.reserve(m_lines.size());
    for (int i = 0; i < m_lines.size(); ++i) {
        // Only the first of consecutive empty lines survives, so blocks stay separated.
        if (i > 0 && m_lines[i].isEmpty() && m_lines[i - 1].isEmpty())
            continue;
        tidy.append(m_lines[i]);
    }
    m_lines = tidy;
    qsizetype size = 0;
    for (const QString &l : m_lines)
        size += l.size() + 2;
    QByteArray out;
    if (size > 0)
        out.reserve(size);
    for (const QString &l : m_lines) {
        appendCp1252(out, l);
        out.append("\r\n", 2);
    }
    return out;
}

WriteResult SettingsFile::IniClose()
{
    const QByteArray out = IniTidied();
    if (!m_unreadable.isEmpty())
        return WriteResult::failure(m_unreadable + QStringLiteral("; it is left as it is"));
    WriteResult result;
    // Reading alone leaves a tidy file as it is: the bytes would not change.
    if (!m_existed || out != m_loaded)
        result = writeFileAtomic(m_path, out);
    if (result.ok) {
        // Once the written bytes are recorded, a second IniClose without edits writes nothing.
        m_loaded = out;
        m_existed = true;
    }
    return result;
}

WriteResult CopySettingsFile(const QString &from, const QString &to)
{
    const FileContent source = readDataFile(from);
    // Only an unreadable source fails. Any other status goes on to write whatever lines the read
    // gave.
    if (source.status == ReadStatus::Unreadable)
        return WriteResult::failure(source.error);
    return writeLinesAtomic(to, splitLines(source.bytes));
}

WriteResult SnapshotSettings(const QString &dataDir)
{
    return CopySettingsFile(SettingsPath(dataDir), SnapshotPath(dataDir));
}

WriteResult RestoreSettingsSnapshot(const QString &dataDir)
{
    return CopySettingsFile(SnapshotPath(dataDir), SettingsPath(dataDir));
}

bool DeleteSettingsSnapshot(const QString &dataDir)
{
    return removeFile(SnapshotPath(dataDir));
}

} // namespace linjemon
