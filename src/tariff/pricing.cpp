#include "tariff/pricing.h"

#include "storage/settings_file.h"
#include "storage/number_text.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace linjemon {

namespace {

// "hhnnss" as seconds of the day, or -1.
int timeSeconds(QByteArrayView t)
{
    if (t.size() != 6)
        return -1;
    const int h = FixedDigits(t, 0, 2);
    const int m = FixedDigits(t, 2, 2);
    const int s = FixedDigits(t, 4, 2);
    if (h < 0 || m < 0 || s < 0 || h > 23 || m > 59 || s > 59)
        return -1;
    return h * 3600 + m * 60 + s;
}

} // namespace

bool ParseRecordLine(QByteArrayView line, Track track, RecordFields &out)
{
    // Split once into at most 9 fields; a missing field repeats the last one present.
    QByteArrayView fields[9];
    int count = 0;
    qsizetype from = 0;
    while (count < 9) {
        const qsizetype at = line.indexOf(' ', from);
        if (at < 0) {
            fields[count++] = line.sliced(from);
            break;
        }
        fields[count++] = line.sliced(from, at - from);
        from = at + 1;
    }
    auto field = [&](int n) { return fields[std::min(n, count) - 1]; };

    const QByteArrayView date = field(1);
    if (date.size() != 8)
        return false;
    const int year = FixedDigits(date, 0, 4);
    const int month = FixedDigits(date, 4, 2);
    const int day = FixedDigits(date, 6, 2);
    if (year < 0 || month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    const int start = timeSeconds(field(2));
    const int end = timeSeconds(field(3));
    if (start < 0 || end < 0)
        return false;
    const auto tick = WholeNumber(field(4));
    if (!tick || *tick < 0)
        return false;

    out.date = year * 10000 + month * 100 + day;
    out.month = month;
    out.day = day;
    out.startSeconds = start;
    out.endSeconds = end;
    out.startHhmm = FixedDigits(field(2), 0, 4);
    out.tick = *tick;
    out.price = DecimalPrefix(field(5));
    out.startCost = DecimalPrefix(field(6));
    if (track == Track::Net) {
        // Free minutes are a whole number; anything else counts as far as it converts. More
        // than ten million minutes (far beyond any month) is taken as ten million, so that the
        // seconds of the allowance stay within range.
        const double free = WholeNumber(field(7)).has_value() ? double(*WholeNumber(field(7)))
                                                              : DecimalPrefix(field(7));
        out.freeMinutes = static_cast<int>(std::clamp(free, -1.0e7, 1.0e7));
        out.user = field(8);
    } else {
        out.freeMinutes = 0;
        out.user = field(7);
    }
    return true;
}

int RecordSeconds(int startSeconds, int endSeconds)
{
    if (startSeconds > endSeconds)
        return (86399 - startSeconds) + endSeconds + 1;
    return endSeconds - startSeconds;
}

int RecordSeconds(QByteArrayView start, QByteArrayView end)
{
    const int a = timeSeconds(start);
    const int b = timeSeconds(end);
    if (a < 0 || b < 0)
        return 0;
    return RecordSeconds(a, b);
}

double TickAmount(int d, int t, double p, double s, ZeroRule rule)
{
    if (t == 0 || p == 0)
        return rule == ZeroRule::StartCost ? s : 0.0;
    const int ticks = d / t + (d % t > 0 ? 1 : 0);
    return p * ticks + s;
}

namespace {

// Takes the part of an allowance of `freeMinutes` not yet used (`used` seconds) off d.
int takeAllowance(int d, int freeMinutes, int &used)
{
    if (freeMinutes <= 0)
        return d;
    const long long allowance = static_cast<long long>(freeMinutes) * 60;
    if (used >= allowance)
        return d;
    const long long rest = static_cast<long long>(d) + used - allowance;
    if (rest < 0) {
        used += d;
        return 0;
    }
    used = static_cast<int>(std::min<long long>(allowance, INT_MAX));
    return static_cast<int>(rest);
}

} // namespace

int ApplyFreeMinutes(int d, int freeMinutes, int month, FreeMinuteCounters &counters)
{
    if (month < 1 || month > 12)
        return d;
    return takeAllowance(d, freeMinutes, counters[month - 1]);
}

int &FreeMinuteLedger::used(int year, int month)
{
    const int key = year * 100 + month;
    if (m_last >= 0 && m_used[m_last].first == key)
        return m_used[m_last].second;
    for (std::size_t i = 0; i < m_used.size(); ++i) {
        if (m_used[i].first == key) {
            m_last = static_cast<int>(i);
            return m_used[i].second;
        }
    }
    m_used.emplace_back(key, 0);
    m_last = static_cast<int>(m_used.size() - 1);
    return m_used.back().second;
}

int ApplyFreeMinutes(int d, int freeMinutes, int year, int month, FreeMinuteLedger &ledger)
{
    if (month < 1 || month > 12 || freeMinutes <= 0)
        return d;
    return takeAllowance(d, freeMinutes, ledger.used(year, month));
}

double PhoneRecordCost(const RecordFields &r)
{
    return TickAmount(RecordSeconds(r.startSeconds, r.endSeconds), r.tick, r.price, r.startCost,
                      ZeroRule::StartCost);
}

namespace {

// The internet pricing of every reader; `takeFree` applies the free minutes to d.
template <typename TakeFree>
double netRecordCost(const RecordFields &r, NetReader reader, TakeFree takeFree)
{
    int d = RecordSeconds(r.startSeconds, r.endSeconds);
    if (reader != NetReader::Summary && (r.tick == 0 || r.price == 0))
        return reader == NetReader::Table ? 0.0 : r.startCost;
    d = takeFree(d);
    return TickAmount(d, r.tick, r.price, r.startCost, ZeroRule::StartCost);
}

} // namespace

double InternetRecordCost(const RecordFields &r, FreeMinuteCounters &counters, NetReader reader)
{
    return netRecordCost(r, reader, [&](int d) { return ApplyFreeMinutes(d, r.freeMinutes, r.month, counters); });
}

double InternetRecordCost(const RecordFields &r, FreeMinuteLedger &ledger, NetReader reader)
{
    return netRecordCost(r, reader, [&](int d) {
        return ApplyFreeMinutes(d, r.freeMinutes, r.date / 10000, r.month, ledger);
    });
}

QByteArray FormatPrice(double price)
{
    // to_chars never follows the process locale, so the point is always a point here.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, price, std::chars_format::fixed, 5);
    QByteArray s(buf, res.ec == std::errc() ? res.ptr - buf : 0);
    if (const qsizetype dot = s.indexOf('.'); dot >= 0)
        s[dot] = ',';
    while (!s.isEmpty() && s.endsWith('0'))
        s.chop(1);
    return s;
}

} // namespace linjemon
