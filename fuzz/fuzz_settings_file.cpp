// Fuzzes the Settings-file engine: any bytes load, every operation runs, and the tidied file
// keeps its promises (no run of empty lines, a written key reads back, a second tidy changes
// nothing).
#include "storage/settings_file.h"

#include <cstdint>
#include <cstdlib>

using namespace linjemon;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // The first line of the input names the section and key to work on.
    const qsizetype nl = bytes.indexOf('\n');
    const QByteArray head = nl < 0 ? bytes.left(16) : bytes.left(std::min<qsizetype>(nl, 16));
    const QString section = fromCp1252(NthField(QByteArrayView(head), 1, '|'));
    const QString key = fromCp1252(NthField(QByteArrayView(head), 2, '|')).remove(u'=');

    SettingsFile ini;
    ini.IniLoad(bytes);
    ini.IniReadString(section, key, QStringLiteral("d"));
    QStringList names;
    ini.IniReadSection(section, names);
    ini.IniWriteString(section, key, QStringLiteral("value"));
    if (!key.contains(u'\r') && !key.contains(u'\n') && !section.contains(u'\r') && !section.contains(u'\n')
        && ini.IniReadString(section, key, QString()) != u"value"
        && !key.isEmpty())
        std::abort(); // a key just written must read back
    ini.IniWriteString(QStringLiteral("NY"), QStringLiteral("K"), QStringLiteral("1"));
    ini.IniEraseSection(section);
    const QByteArray tidied = ini.IniTidied();
    if (tidied.contains("\r\n\r\n\r\n"))
        std::abort(); // runs of empty lines are tidied away

    SettingsFile again;
    again.IniLoad(tidied);
    if (again.IniTidied() != tidied)
        std::abort(); // tidying is stable
    return 0;
}
