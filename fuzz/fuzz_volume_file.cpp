// Fuzzes the reader of the volume file: any bytes read as lm.vol give lines that read back the
// same once written, and the report figures over them add up.
#include "reports/volume_figures.h"
#include "storage/volume_file.h"

#include <cstdint>
#include <cstdlib>

using namespace linjemon;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    quint64 rx = 0;
    bool wrapped = false;
    ForEachVolumeLine(bytes, [&](const VolumeLine &v) {
        const std::optional<VolumeLine> again = ParseVolumeLine(BuildVolumeLine(v));
        if (!again || again->track != v.track || again->head != v.head || again->user != v.user || again->rx != v.rx
            || again->tx != v.tx)
            std::abort();
        if (v.date() < 0)
            std::abort(); // a volume line always has a date of digits
        if (v.track == Track::Net) {
            wrapped = wrapped || rx + v.rx < rx;
            rx += v.rx;
        }
    });
    const VolumeTotal all = VolumeBetween(bytes, 0, 99999999);
    if (all.rx != rx && !wrapped)
        std::abort();
    const VolumeFigures f = ComputeVolumeFigures(bytes, QDate(2024, 6, 11), QByteArray(), {});
    if (!wrapped && (f.rx[Today] > f.rx[ThisMonth] || f.rx[ThisMonth] > f.rx[ThisYear] || f.rx[ThisYear] > rx))
        std::abort();
    return 0;
}
