/*
 * Turns the Settings file's band strings into BandRecord values and finds the band that covers a
 * moment. It also converts the setup dialog's rows to band strings and back. parseBand reads both
 * kinds of string; a provider string has a free-minutes field at position 5, which moves the day
 * flags one field on. BandHolds and CurrentBand choose the first band in use that covers a time.
 * The dialog side splits strings with BandField, checks fields with the IsBad functions, and
 * stores a whole tariff in one open and close of the settings file. ReadTariff reads a tariff back
 * through parseBand.
 */
#include "tariff/bands.h"

#include "storage/settings_file.h"
#include "storage/settings_schema.h"
#include "storage/data_dir.h"
#include "storage/number_text.h"

namespace linjemon {

namespace {

void parseBand(const QString &text, BandRecord &band, bool provider)
{
    // A short string clears only inUse; every other field keeps its earlier value, which
    // ReadTariff relies on.
    if (text.size() < 8) {
        band.inUse = false;
        return;
    }
    const QChar sep(u'/');
    band.from = NthField(text, 1, sep);
    band.to = NthField(text, 2, sep);
    const auto tick = WholeNumber(NthField(text, 3, sep));
    const auto from = WholeNumber(band.from);
    const auto to = WholeNumber(band.to);
    QString price = NthField(text, 4, sep);
    // An empty provider price is read as "0" before DecimalPrefix sees it.
    if (provider && price.isEmpty())
        price = QStringLiteral("0");
    band.price = DecimalPrefix(price);
    // Provider strings carry free minutes at field 5, so their flags start at 6; telephone flags
    // start at 5.
    const int first = provider ? 6 : 5;
    // Only the exact text "1" sets a flag.
    band.weekdays = NthField(text, first, sep) == u"1";
    band.saturday = NthField(text, first + 1, sep) == u"1";
    band.sunday = NthField(text, first + 2, sep) == u"1";
    // A band that cannot be matched or priced is treated as not in use instead of stopping
    // the whole load.
    band.inUse = tick.has_value() && from.has_value() && to.has_value();
    // The zero defaults keep the numbers defined when the band is not in use.
    band.tick = tick.value_or(0);
    band.fromHhmm = from.value_or(0);
    band.toHhmm = to.value_or(0);
}

QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

QString emptyWhenNoEdits(const QString &s)
{
    // A row whose from, to, tick and price are all empty builds a string starting with "////",
    // such as "////0/1/0". It is stored empty whatever its later fields say, so parseBand later
    // marks the band as not in use.
    return s.startsWith(QLatin1String("////")) ? QString() : s;
}

} // namespace

void ParsePhoneBand(const QString &text, BandRecord &band) { parseBand(text, band, false); }
void ParseProviderBand(const QString &text, BandRecord &band) { parseBand(text, band, true); }

bool BandHolds(const BandRecord &band, int t, int weekday)
{
    bool day = false;
    // Weekday values outside 1..7 match no band.
    if (weekday >= 2 && weekday <= 6)
        day = band.weekdays;
    else if (weekday == 7)
        day = band.saturday;
    else if (weekday == 1)
        day = band.sunday;
    if (!day)
        return false;
    const int f = band.fromHhmm;
    const int u = band.toHhmm;
    // For a band from 0800 to 1700, t = 1700 still holds.
    if (f <= t && t <= u)
        return true;
    // For a band from 2200 to 0600, t = 2330 and t = 0559 hold, but t = 0600 does not.
    return f > u && (t >= f || t < u);
}

int SundayFirstWeekday(const QDate &date)
{
    // Sunday 7 becomes 7 % 7 + 1 = 1, Monday becomes 2, and Saturday becomes 6 % 7 + 1 = 7.
    return date.dayOfWeek() % 7 + 1; // Qt: Monday 1 .. Sunday 7
}

int CurrentBand(const BandTable &bands, const QDateTime &now)
{
    const QTime time = now.time();
    // Seconds are ignored: 14:05:59 gives t = 1405.
    const int t = time.hour() * 100 + time.minute();
    const int weekday = SundayFirstWeekday(now.date());
    // Bands are tried in order, so when bands overlap the lower number wins.
    for (int n = 0; n < 4; ++n)
        if (bands[n].inUse && BandHolds(bands[n], t, weekday))
            return n + 1;
    return 0;
}

QString BandField(const QString &text, int n)
{
    // Walks to the field instead of splitting the whole string: a row is read field by field,
    // and each split would build every field again.
    if (text.isEmpty() || n < 1)
        return {};
    // BandField("0800/1700/60", 2) skips one slash to start = 5, finds end = 9, and returns
    // "1700".
    qsizetype start = 0;
    for (int i = 1; i < n; ++i) {
        const qsizetype slash = text.indexOf(u'/', start);
        if (slash < 0)
            return {};
        start = slash + 1;
    }
    const qsizetype end = text.indexOf(u'/', start);
    // The last field runs to the end of the text, so "a/" with n = 2 gives an empty field.
    return text.sliced(start, (end < 0 ? text.size() : end) - start);
}

QString PhoneBandString(const PhoneBandRow &row)
{
    const QString s = row.from + u'/' + row.to + u'/' + row.tick + u'/' + row.price + u'/'
        + flag(row.weekdays) + u'/' + flag(row.saturday) + u'/' + flag(row.sunday);
    return emptyWhenNoEdits(s);
}

QString ProviderBandString(const ProviderBandRow &row)
{
    const QString s = row.from + u'/' + row.to + u'/' + row.tick + u'/' + row.price + u'/'
        + row.freeMinutes + u'/' + flag(row.weekdays) + u'/' + flag(row.saturday)
        + u'/' + flag(row.sunday);
    return emptyWhenNoEdits(s);
}

PhoneBandRow PhoneBandRowFromString(const QString &text)
{
    PhoneBandRow r;
    r.from = BandField(text, 1);
    r.to = BandField(text, 2);
    r.tick = BandField(text, 3);
    r.price = BandField(text, 4);
    r.weekdays = BandField(text, 5) == u"1";
    r.saturday = BandField(text, 6) == u"1";
    r.sunday = BandField(text, 7) == u"1";
    return r;
}

ProviderBandRow ProviderBandRowFromString(const QString &text)
{
    ProviderBandRow r;
    r.from = BandField(text, 1);
    r.to = BandField(text, 2);
    r.tick = BandField(text, 3);
    r.price = BandField(text, 4);
    r.freeMinutes = BandField(text, 5);
    r.weekdays = BandField(text, 6) == u"1";
    r.saturday = BandField(text, 7) == u"1";
    r.sunday = BandField(text, 8) == u"1";
    return r;
}

bool IsBadTime(const QString &text)
{
    // An empty field is allowed.
    if (text.isEmpty())
        return false;
    if (text.size() != 4)
        return true;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return true; // a clock time has four digits and no sign
    const int v = text.toInt();
    // "2400" passes, while "2401" (over 2400) and "1260" (minutes over 59) are refused.
    return v > 2400 || QStringView(text).mid(2).toInt() > 59;
}

bool IsBadNumber(const QString &text)
{
    if (text.isEmpty())
        return false;
    // The text is checked as Windows-1252 bytes by IsWholeDecimal.
    const QByteArray bytes = toCp1252(text);
    return !IsWholeDecimal(bytes);
}

bool IsBadTick(const QString &tick, const QString &from, const QString &to, const QString &price)
{
    // An empty tick is allowed only in a row that is fully empty, which is then stored as not in
    // use.
    if (tick.isEmpty())
        return !(from.isEmpty() && to.isEmpty() && price.isEmpty());
    for (QChar c : tick)
        if (c < u'0' || c > u'9')
            return true; // no sign, no decimals: the band reads its tick as a whole number
    // WholeNumber is the same reader parseBand uses, so a tick that passes here is one parseBand
    // can read.
    return !WholeNumber(tick).has_value();
}

WriteResult WritePhoneGroup(const QString &dataDir, const QString &group, const QString &startCost,
                            const std::array<PhoneBandRow, 4> &rows)
{
    // All writes go through a single opening; the result of IniClose is the write's result.
    SettingsFile ini;
    ini.IniOpen(SettingsPath(dataDir));
    lmini::AddTariffName(ini, lmini::TariffList::PhoneGroups, group);
    lmini::write(ini, lmini::Setting::ActivePhoneGroup, group);
    lmini::write(ini, {lmini::Setting::StartCost, group}, startCost);
    for (int n = 0; n < 4; ++n)
        lmini::write(ini, {lmini::Setting::Band, group, n + 1}, PhoneBandString(rows[n]));
    return ini.IniClose();
}

WriteResult WriteProvider(const QString &dataDir, const QString &provider, const QString &freeMinutes,
                          const QString &startCost, const std::array<ProviderBandRow, 4> &rows)
{
    SettingsFile ini;
    ini.IniOpen(SettingsPath(dataDir));
    lmini::AddTariffName(ini, lmini::TariffList::Providers, provider);
    lmini::write(ini, lmini::Setting::ActiveProvider, provider);
    lmini::write(ini, {lmini::Setting::FreeMinutes, provider}, freeMinutes);
    lmini::write(ini, {lmini::Setting::StartCost, provider}, startCost);
    for (int n = 0; n < 4; ++n)
        lmini::write(ini, {lmini::Setting::Band, provider, n + 1}, ProviderBandString(rows[n]));
    return ini.IniClose();
}

void ReadTariff(const SettingsFile &ini, Track track, const QString &name, Tariff &tariff)
{
    tariff.name = name;
    tariff.startCost = lmini::read(ini, {lmini::Setting::StartCost, name});
    // A telephone tariff keeps its freeMinutes as it was.
    if (track == Track::Net)
        tariff.freeMinutes = lmini::read(ini, {lmini::Setting::FreeMinutes, name});
    for (int n = 0; n < lmini::kBandCount; ++n) {
        const QString band = lmini::read(ini, {lmini::Setting::Band, name, n + 1});
        if (track == Track::Phone)
            ParsePhoneBand(band, tariff.bands[n]);
        else
            ParseProviderBand(band, tariff.bands[n]);
    }
}

} // namespace linjemon
