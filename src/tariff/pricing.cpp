/*
 * Works out what a record costs from its tick length, price per tick, start cost and monthly
 * free-minute allowance. TickAmount rounds the duration up to whole ticks. takeAllowance takes the
 * unused free seconds off the duration and updates a counter, kept either per month
 * (FreeMinuteCounters) or per month of each year (FreeMinuteLedger). netRecordCost applies each
 * NetReader's order of zero test and allowance before TickAmount.
 */
#include "tariff/pricing.h"

#include <algorithm>
#include <climits>

namespace linjemon {

double TickAmount(int d, int t, double p, double s, ZeroRule rule)
{
    if (t == 0 || p == 0)
        return rule == ZeroRule::StartCost ? s : 0.0;
    // A partial tick counts as a whole one: d = 61 and t = 60 give 2 ticks; d = 0 gives only the
    // start cost.
    const int ticks = d / t + (d % t > 0 ? 1 : 0);
    return p * ticks + s;
}

namespace {

// Takes the part of an allowance of `freeMinutes` not yet used (`used` seconds) off d.
int takeAllowance(int d, int freeMinutes, int &used)
{
    if (freeMinutes <= 0)
        return d;
    // Done in long long so that freeMinutes * 60 cannot overflow int.
    const long long allowance = static_cast<long long>(freeMinutes) * 60;
    if (used >= allowance)
        return d;
    // With an allowance of 600 s and 500 used, d = 300 gives rest = 200, so 200 s are paid and
    // used becomes 600. d = 50 gives rest = -50, so 0 s are paid and used becomes 550.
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
    // The key is yyyymm; January 1996 gives 199601.
    const int key = year * 100 + month;
    // Records of the same month usually come in a row, so the entry used last is checked before
    // the search.
    if (m_last >= 0 && m_used[m_last].first == key)
        return m_used[m_last].second;
    for (std::size_t i = 0; i < m_used.size(); ++i) {
        if (m_used[i].first == key) {
            m_last = static_cast<int>(i);
            return m_used[i].second;
        }
    }
    // A month seen for the first time starts with 0 seconds used. A returned reference holds only
    // until a later call adds a month.
    m_used.emplace_back(key, 0);
    m_last = static_cast<int>(m_used.size() - 1);
    return m_used.back().second;
}

int ApplyFreeMinutes(int d, int freeMinutes, int year, int month, FreeMinuteLedger &ledger)
{
    // freeMinutes is tested before used() is called, so a tariff without free minutes adds no
    // entry.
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
template<typename TakeFree>
double netRecordCost(const RecordFields &r, NetReader reader, TakeFree takeFree, int *paidSeconds = nullptr)
{
    int d = RecordSeconds(r.startSeconds, r.endSeconds);
    if (paidSeconds)
        *paidSeconds = 0;
    // Table and Trend return before takeFree, so a record with zero tick or price uses none of the
    // allowance. Table returns 0 and Trend returns the start cost. Summary always takes free
    // minutes and then prices through TickAmount.
    if (reader != NetReader::Summary && (r.tick == 0 || r.price == 0))
        return reader == NetReader::Table ? 0.0 : r.startCost;
    d = takeFree(d);
    if (paidSeconds)
        *paidSeconds = d;
    return TickAmount(d, r.tick, r.price, r.startCost, ZeroRule::StartCost);
}

} // namespace

double InternetRecordCost(const RecordFields &r, FreeMinuteCounters &counters, NetReader reader)
{
    return netRecordCost(r, reader, [&](int d) { return ApplyFreeMinutes(d, r.freeMinutes, r.month, counters); });
}

double InternetRecordCost(const RecordFields &r, FreeMinuteLedger &ledger, NetReader reader, int *paidSeconds)
{
    return netRecordCost(
        r, reader, [&](int d) { return ApplyFreeMinutes(d, r.freeMinutes, r.date / 10000, r.month, ledger); },
        paidSeconds);
}

} // namespace linjemon
