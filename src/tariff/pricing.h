#pragma once
// The pricing rule: what a record line costs. No amount is ever stored; every reader prices
// each record again from the tariff values the line carries.

#include "storage/data_dir.h"

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <utility>
#include <vector>

namespace linjemon {

// What a record costs when its tick length or price is 0.
enum class ZeroRule { StartCost, Nothing };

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
    void clear() { m_used.clear(); m_last = -1; }

private:
    std::vector<std::pair<int, int>> m_used; // (yyyymm, seconds), in order of first use
    int m_last = -1;                         // index of the entry used last
};

// A record line read into its values. Only lines whose date and times are digits are read.
struct RecordFields {
    int date = 0;         // yyyymmdd
    int month = 0;        // 1..12, characters 5-6
    int day = 0;          // 1..31, characters 7-8
    int startSeconds = 0; // seconds of the day of field 2
    int endSeconds = 0;   // seconds of the day of field 3
    int startHhmm = 0;    // characters 1-4 of field 2 as a number
    int tick = 0;
    double price = 0;
    double startCost = 0;
    int freeMinutes = 0;  // internet only
    QByteArrayView user;  // field 7 (telephone) or 8 (internet)
};

// Reads a record line of the given track. Fields are taken as the shared field splitter takes
// them (with fewer fields the last one stands for the missing ones). Returns false, and the
// line is to be skipped, when the date or a time is not digits or the tick length is not a
// whole number.
bool ParseRecordLine(QByteArrayView line, Track track, RecordFields &out);

// Seconds from start to end ("hhnnss" times of day, as seconds of the day); an end before the
// start means the record ran past midnight.
int RecordSeconds(int startSeconds, int endSeconds);
int RecordSeconds(QByteArrayView start, QByteArrayView end);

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
double InternetRecordCost(const RecordFields &record, FreeMinuteLedger &ledger, NetReader reader);

// The price per tick as a record line carries it: five decimals, decimal comma, trailing
// zeros removed ("0,29", "1,", "0,").
QByteArray FormatPrice(double price);

} // namespace linjemon
