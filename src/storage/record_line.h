#pragma once
// The record line: one line of a Usage log per Segment, and the pending file's line of the open
// Segment. Its fields, separated by single spaces:
//
//   1 date "yyyymmdd"   2 start "hhnnss"   3 end "hhnnss"   4 tick length in seconds
//   5 price per tick    6 start cost       7 free minutes (internet only)   7/8 user
//
// The line carries everything needed to price it again later; no amount is stored. This is the
// one place that knows where the fields are: every writer builds its line here and every
// reader takes the fields from here.

#include "storage/number_text.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

namespace linjemon {

// The two tracks a Session is recorded on, each with a Usage log of its own.
enum class Track { Phone,
                   Net };

// The number of the user field: 7 on the telephone track, 8 on the internet track.
inline int UserFieldNumber(Track track) { return track == Track::Net ? 8 : 7; }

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
    int freeMinutes = 0; // internet only
    QByteArrayView user; // field 7 (telephone) or 8 (internet)
};

// Reads a record line of the given track. Fields are taken as the shared field splitter takes
// them (with fewer fields the last one stands for the missing ones). Returns false, and the
// line is to be skipped, when the date or a time is not digits or the tick length is not a
// whole number.
bool ParseRecordLine(QByteArrayView line, Track track, RecordFields &out);

// The record date of a line, characters 1 to 8 read as yyyymmdd; -1 when they are not digits.
// Every reader tests the date of every line of a log first, so this is inline: the eight
// characters are read at once, as one 64-bit word (first character in the low byte).
inline int RecordDateNumber(QByteArrayView line)
{
    if (line.size() < 8)
        return -1;
    if constexpr (std::endian::native != std::endian::little)
        return FixedDigits(line, 0, 8);
    std::uint64_t x;
    std::memcpy(&x, line.data(), 8);
    // Each byte is a digit: its high half is 3 and its low half (plus 6) stays below 16.
    const std::uint64_t digits = x - 0x3030303030303030ULL;
    if ((x & 0xF0F0F0F0F0F0F0F0ULL) != 0x3030303030303030ULL
        || ((digits + 0x0606060606060606ULL) & 0xF0F0F0F0F0F0F0F0ULL) != 0)
        return -1;
    // Pairs of digits into bytes, then pairs of pairs, then the two halves.
    std::uint64_t v = digits * 10 + (digits >> 8);
    v = ((v & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32))
         + ((v >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32)))
        >> 32;
    return static_cast<int>(v);
}

// The first field of a line as it stands (the date of a record line), with no test of its
// digits: data maintenance reads it as a whole number of any length.
QByteArrayView RecordDateField(QByteArrayView line);

// The user field of a line of `track`'s log, split as the shared field splitter splits it.
QByteArrayView RecordUser(QByteArrayView line, Track track);

// Seconds from start to end ("hhnnss" times of day, as seconds of the day); an end before the
// start means the record ran past midnight. Every reader prices every record of its period
// with this, so the seconds form is inline.
inline int RecordSeconds(int startSeconds, int endSeconds)
{
    if (startSeconds > endSeconds)
        return (86399 - startSeconds) + endSeconds + 1;
    return endSeconds - startSeconds;
}
int RecordSeconds(QByteArrayView start, QByteArrayView end);

// The record head of a moment: "yyyymmdd hhnnss" (fields 1 and 2).
QByteArray RecordHead(const QDateTime &moment);

// The end time of a moment as field 3 carries it: "hhnnss".
QByteArray RecordEndTime(const QDateTime &moment);

// The user field as written: spaces become no-break spaces (0xA0) so that a line always has
// exactly its 7 or 8 fields; an empty name becomes `fallback`.
QByteArray UserField(const QString &user, const QString &fallback);

// The price per tick as a record line carries it: five decimals, decimal comma, trailing
// zeros removed ("0,29", "1,", "0,").
QByteArray FormatPrice(double price);

// A tariff text (start cost, free minutes) as a record line carries it: without spaces, so that
// the line keeps its fields, and "0" when nothing is left.
QByteArray RecordTariffText(const QString &text);

// The texts of a line's fields, joined by BuildRecordLine. `head` is fields 1 and 2
// ("yyyymmdd hhnnss"); `freeMinutes` is written on the internet track only.
struct RecordLineTexts {
    QByteArrayView head;
    QByteArrayView end;
    QByteArrayView tick;
    QByteArrayView price;
    QByteArrayView startCost;
    QByteArrayView freeMinutes;
    QByteArrayView user;
};
QByteArray BuildRecordLine(Track track, const RecordLineTexts &fields);

// The Segment a line records: its head and what follows the end time (the tariff values and
// the user). Two lines of one Segment differ only in their end time.
struct SegmentKey {
    QByteArrayView head; // "yyyymmdd hhnnss"
    QByteArrayView tail; // after "yyyymmdd hhnnss hhnnss "
};

// The Segment of a line that has a head, a space and an end time with its space after it.
std::optional<SegmentKey> RecordSegmentKey(QByteArrayView line);

// Whether `line`, which starts with `key.head`, records the same Segment: it has an end time
// and the rest equals `key.tail` without regard to letter case.
bool RecordsSegment(QByteArrayView line, const SegmentKey &key);

} // namespace linjemon
