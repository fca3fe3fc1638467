#pragma once
// Telephone tariff groups, internet providers and their time bands.
//
// A tariff has a start cost and up to four time bands. A band is stored in the Settings file
// as a band string: from/to/tick/price/flags joined by "/" (telephone: weekdays, Saturday,
// Sunday flags; internet: the band's free minutes, then the three flags).

#include "storage/data_dir.h"
#include "storage/text_file.h"

#include <QDateTime>
#include <QString>
#include <array>

namespace linjemon {

struct BandRecord {
    QString from;
    QString to;
    int tick = 0;     // seconds per tick
    double price = 0; // amount per tick
    bool inUse = false;
    bool weekdays = false;
    bool saturday = false;
    bool sunday = false;
    // The from and to times as whole numbers hhmm, valid while inUse.
    int fromHhmm = 0;
    int toHhmm = 0;
};

using BandTable = std::array<BandRecord, 4>;

// The active telephone tariff group or internet provider as the Monitor holds it.
struct Tariff {
    QString name;
    QString startCost = QStringLiteral("0");   // as stored; empty becomes "0"
    QString freeMinutes = QStringLiteral("0"); // internet only: `Fritot` as stored
    BandTable bands;
};

// Fill `band` from a band string. A string shorter than 8 characters only marks the band as
// not in use. A band whose tick length is not a whole number, or whose from or to time is
// empty or not a whole number, is not in use either.
void ParsePhoneBand(const QString &text, BandRecord &band);
void ParseProviderBand(const QString &text, BandRecord &band);

class SettingsFile;
// Reads the tariff group (`Track::Phone`) or provider (`Track::Net`) `name` of `lm.ini` into
// `tariff`: its start cost, free minutes (provider only) and bands. Fields `lm.ini` does not
// set stay as they were, as the Monitor keeps them when it reloads its settings.
void ReadTariff(const SettingsFile &ini, Track track, const QString &name, Tariff &tariff);

// The matching test: weekday 1 = Sunday, 2 = Monday ... 7 = Saturday; t = hhmm.
// Both ends hold, except the end of a band that runs across midnight.
bool BandHolds(const BandRecord &band, int t, int weekday);

// The first band (1..4) in use that holds the moment, or 0.
int CurrentBand(const BandTable &bands, const QDateTime &now);
inline int CurrentPhoneBand(const BandTable &bands, const QDateTime &now) { return CurrentBand(bands, now); }
inline int CurrentNetBand(const BandTable &bands, const QDateTime &now) { return CurrentBand(bands, now); }

// Day of week numbered 1 = Sunday .. 7 = Saturday.
int SundayFirstWeekday(const QDate &date);

// Field n of a band string; a field past the last one is the empty text.
QString BandField(const QString &text, int n);

// One row of band controls in the setup dialog, as typed.
struct PhoneBandRow {
    QString from, to, tick, price;
    bool weekdays = false, saturday = false, sunday = false;
};
struct ProviderBandRow {
    QString from, to, tick, price, freeMinutes;
    bool weekdays = false, saturday = false, sunday = false;
};

QString PhoneBandString(const PhoneBandRow &row);
QString ProviderBandString(const ProviderBandRow &row);
PhoneBandRow PhoneBandRowFromString(const QString &text);
ProviderBandRow ProviderBandRowFromString(const QString &text);

// Field checks of the setup dialog: true when the field is invalid.
bool IsBadTime(const QString &text);
bool IsBadNumber(const QString &text);
// The tick length of a band row: a whole number of seconds, digits only. A row that is stored
// (its from, to, tick or price typed) needs one, or its band would silently be out of use.
bool IsBadTick(const QString &tick, const QString &from, const QString &to, const QString &price);

// Store a group or provider with its rows in `lm.ini` of `dataDir`, in one opening.
WriteResult WritePhoneGroup(const QString &dataDir, const QString &group, const QString &startCost,
                            const std::array<PhoneBandRow, 4> &rows);
WriteResult WriteProvider(const QString &dataDir, const QString &provider, const QString &freeMinutes,
                          const QString &startCost, const std::array<ProviderBandRow, 4> &rows);

} // namespace linjemon
