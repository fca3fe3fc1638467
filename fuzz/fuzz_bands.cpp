// Fuzzes the band-string parser, the matching test and the field checks.
#include "tariff/bands.h"
#include "storage/text_file.h"

#include <cstdint>
#include <cstdlib>

using namespace linjemon;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fromCp1252(QByteArrayView(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    BandTable phone;
    BandTable net;
    ParsePhoneBand(text, phone[0]);
    ParseProviderBand(text, net[0]);
    for (int t : {0, 759, 800, 1200, 1700, 2359, 2400})
        for (int day = 1; day <= 7; ++day) {
            BandHolds(phone[0], t, day);
            BandHolds(net[0], t, day);
        }
    const int band = CurrentBand(phone, QDateTime(QDate(1996, 9, 21), QTime(23, 59, 59)));
    if (band < 0 || band > 4)
        std::abort();

    // A good time is four digits not past 24:00 with minutes below 60.
    if (!IsBadTime(text) && !text.isEmpty()) {
        const int v = text.toInt();
        if (text.size() != 4 || v > 2400 || v % 100 > 59)
            std::abort();
    }
    IsBadNumber(text);

    // A row stored and loaded again gives the same band string.
    const PhoneBandRow row = PhoneBandRowFromString(text);
    const QString stored = PhoneBandString(row);
    if (PhoneBandString(PhoneBandRowFromString(stored)) != stored)
        std::abort();
    const ProviderBandRow prow = ProviderBandRowFromString(text);
    const QString pstored = ProviderBandString(prow);
    if (ProviderBandString(ProviderBandRowFromString(pstored)) != pstored)
        std::abort();
    return 0;
}
