// Fuzzes the reader of the per-user setting Hovedsti: any file reads without fault, and a
// plain value written by hand comes back exactly as written, whatever it holds.
#include "storage/data_dir.h"
#include "storage/text_file.h"

#include <cstdint>
#include <cstdlib>

using namespace linjemon;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    [[maybe_unused]] const std::optional<QString> any = ParseDataDirSetting(bytes);

    // The first line as a value written plain (it is taken whole; only the blanks around it go).
    QByteArray value = bytes.left(bytes.indexOf('\n') < 0 ? bytes.size() : bytes.indexOf('\n'));
    value.replace('\r', ' ').replace('\0', ' ');
    value = value.trimmed();
    if (value.startsWith('"') && value.endsWith('"') && value.size() >= 2)
        return 0; // that is Qt's quoted form
    const QByteArray file = "; by hand\r\n[Oppstart]\r\nHovedsti = " + value + "\r\n[Annet]\r\nHovedsti=/x\r\n";
    const std::optional<QString> read = ParseDataDirSetting(file);
    if (!read)
        std::abort();
    const QByteArray back = read->toUtf8();
    if (back != value && toCp1252(*read) != value)
        std::abort(); // read as written: the same bytes, as UTF-8 or Windows-1252
    return 0;
}
