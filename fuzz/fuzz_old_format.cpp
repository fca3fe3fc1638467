// Fuzzes the converter of the previous version's data file, line by line: any line is either
// refused or gives nothing or one record line that the log readers take.
#include "admin/data_maintenance.h"
#include "storage/record_line.h"

#include <cstdint>
#include <cstdlib>

using namespace linjemon;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray line(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    ConversionValues values;
    QByteArray record;
    if (!ConvertOldLine(line, values, "(ALLE)", record) || record.isEmpty())
        return 0;
    RecordFields r;
    if (!ParseRecordLine(record, Track::Phone, r))
        std::abort(); // a converted record must be a record the readers take
    if (record.count(' ') != 6)
        std::abort();
    return 0;
}
