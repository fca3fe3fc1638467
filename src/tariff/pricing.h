#pragma once
// The pricing rule: what a record line costs. No amount is ever stored; every reader prices
// each record again from the tariff values the line carries (read by storage/record_line).

#include "storage/record_line.h"

#include <array>
#include <utility>
#include <vector>

namespace linjemon {

// What a record costs when its tick length or price is 0.
enum class ZeroRule { StartCost,
                      Nothing };

// The readers of the internet log, each with its own order of free minutes and zero rule.
enum class NetReader {
    Table,   // week and half-year tables: zero test first, then free minutes; zero rule nothing
    Trend,   // month and year trends: zero test first, then free minutes; zero rule start cost
    Summary, // summary window: free minutes on every record, then the amount
};

// Seconds of free allowance already used, per month 1..12 (index 0 is January). Holds one
// year only: a computation that reads records of several years uses FreeMinuteLedger.
using FreeMinuteCounters = std::array<int, 12>;

// Seconds of free allowance already used, per month of each year: January 1995 and January
// 1996 each have their own allowance. Every reader of the internet log keeps one per
// computation, so that records of another year never use up this year's allowance.
class FreeMinuteLedger {
public:
    // The counter of a month (1..12) of a year.
    int &used(int year, int month);
    void clear()
    {
        m_used.clear();
        m_last = -1;
    }

private:
    std::vector<std::pair<int, int>> m_used; // (yyyymm, seconds), in order of first use
    int m_last = -1;                         // index of the entry used last
};

// The amount of d seconds at tick length t, price p per tick and start cost s.
double TickAmount(int d, int t, double p, double s, ZeroRule rule);

// Takes the part of the month's free allowance not yet used off d; updates the counters.
int ApplyFreeMinutes(int d, int freeMinutes, int month, FreeMinuteCounters &counters);
int ApplyFreeMinutes(int d, int freeMinutes, int year, int month, FreeMinuteLedger &ledger);

// The amount of one telephone record, as every reader prices it.
double PhoneRecordCost(const RecordFields &record);

// The amount of one internet record for the given reader; updates the free-minute counters.
double InternetRecordCost(const RecordFields &record, FreeMinuteCounters &counters, NetReader reader);
// The same with the allowance kept per month of each year (the year is that of the record date).
// `paidSeconds`, when given, receives the seconds left to pay for once the free minutes are
// taken off (0 when the reader prices the record by its zero rule alone).
double InternetRecordCost(const RecordFields &record, FreeMinuteLedger &ledger, NetReader reader,
                          int *paidSeconds = nullptr);

} // namespace linjemon
