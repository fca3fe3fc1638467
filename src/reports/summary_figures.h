#pragma once
// The fifteen figures of the summary: time online, telephone cost and internet cost for today,
// this week, this month, this year and a chosen period, for one user or all.
//
// The summary reads the logs with its own loop: lines in file order, neither sorted nor freed
// of duplicates, the open Segment's line after the file's lines, no minimum line length, and
// the internet free minutes taken off every record that passes the filters before its amount
// is computed (also when its tick length or price is 0).

#include "tariff/bands.h"
#include "tariff/pricing.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <array>

namespace linjemon {

// A chosen period as yyyymmdd numbers; both 0 when not chosen.
struct PeriodNumbers {
    int from = 0;
    int to = 0;
    bool chosen() const { return from > 0 && to > 0; }
    bool holds(int date) const { return chosen() && from <= date && date <= to; }
};

// The three boxes' periods (time, telephone, internet) from the six period texts (Fratid,
// Tiltid, Frapris, Tilpris, Fraisp, Tilisp), each "dd.mm yyyy". A box whose from- or to-text
// is empty, a prompt beginning with "(", or no such date has no period.
std::array<PeriodNumbers, 3> PeriodDates(const std::array<QString, 6> &texts);

// The dates one computation tests records against; month and year are those of today.
struct SummaryDates {
    int today = 0;                        // yyyymmdd
    int month = 0;                        // yyyymm
    int year = 0;                         // yyyy
    int weekFirst = 0;                    // Monday, yyyymmdd
    int weekLast = 0;                     // Sunday
    std::array<PeriodNumbers, 3> periods; // time, telephone, internet box
    int last = 0;                         // records dated after it do not count; 0: all do
};
SummaryDates MakeSummaryDates(const QDate &today, const std::array<QString, 6> &periodTexts);

// Whether a record dated `date` (yyyymmdd) counts in any figure of the track: today, this
// month, this year, this week, or (telephone) the time or telephone period, (internet) the
// internet period.
inline bool InPeriodSet(int date, Track track, const SummaryDates &d)
{
    if (d.last > 0 && date > d.last)
        return false;
    // Every reader asks this of every line. Today and this month lie within this year, so for a
    // date of digits the year's span of numbers answers for all three.
    const bool thisYear = date >= 0 ? unsigned(date - d.year * 10000) <= 9999u
                                    : date == d.today || date / 100 == d.month || date / 10000 == d.year;
    if (thisYear)
        return true;
    if (d.weekFirst <= date && date <= d.weekLast)
        return true;
    if (track == Track::Phone)
        return d.periods[0].holds(date) || d.periods[1].holds(date);
    return d.periods[2].holds(date);
}

enum SummaryRow { Today = 0,
                  ThisWeek,
                  ThisMonth,
                  ThisYear,
                  ChosenPeriod };

struct SummaryInput {
    QString dataDir;
    QDate today;                    // the present moment's date
    QByteArray user;                // the user field to match; empty for all users
    std::array<QString, 6> periods; // the chosen-period texts
    QByteArray phoneOpenLine;       // the open Segments' lines while a Session is in progress
    QByteArray netOpenLine;         // (only while the internet track is on)
    int lastDate = 0;               // yyyymmdd: records dated after it do not count; 0: all do
    BandTable netBands;             // the bands NetMonthUse::bandSeconds counts in
};

// This month's internet use as the budget projects it, counted with the summary's figures: the
// seconds online, the part of them left to pay for once the free minutes are spent and what that
// part cost without the start costs, the start costs, the free minutes the month's last record
// carries, and the seconds of the records that start in each of SummaryInput::netBands.
struct NetMonthUse {
    qint64 seconds = 0;
    qint64 paidSeconds = 0;
    double paidAmount = 0;
    double startCosts = 0;
    int freeMinutes = 0;
    std::array<qint64, 4> bandSeconds {};
};

struct SummaryResult {
    // False when the log could not be read and there was nothing to read: its fields are to be
    // emptied. A telephone log that cannot be read ends the computation before the internet
    // log, so then both are false and the cost fields keep what they showed.
    bool phoneComputed = false;
    bool netComputed = false;
    std::array<qint64, 5> seconds {};     // today, week, month, year, time period
    std::array<double, 5> phoneAmount {}; // today, week, month, year, telephone period
    std::array<double, 5> netAmount {};   // today, week, month, year, internet period
    std::array<QString, 5> timeTexts;     // as shown: FormatSummaryTime
    std::array<QString, 5> phoneTexts;    // FormatSummaryAmount
    std::array<QString, 5> netTexts;
    NetMonthUse netMonth;
};

SummaryResult SummaryFigures(const SummaryInput &input);
// The same over logs already read.
SummaryResult SummaryFigures(const SummaryInput &input, const QByteArray &phoneLog, bool phoneReadable,
                             const QByteArray &netLog, bool netReadable);

// The figure texts: time as the tables show it (h:mm:ss, m:ss or s, padded to 9); amounts with
// two decimals and a decimal comma, padded to 8. Both empty for 0.
QString FormatSummaryTime(qint64 seconds);
QString FormatSummaryAmount(double amount);

// The user list: the all-users entry of the language first, then the user names of the
// telephone log, sorted without regard to letter case, each once. `readable` tells whether the
// log could be read (the window tries again later when not).
QList<QByteArray> SummaryUserList(const QString &dataDir, int language, bool *readable = nullptr);

// The headline "Sammendrag - mandag 14.juni", the month row's caption "Juni:" and the year
// row's "Hele 1996:", in the program's language.
QString SummaryHeadline(const QDate &today, int language);
QString SummaryMonthCaption(const QDate &today, int language);
QString SummaryYearCaption(const QDate &today, int language);

// A chosen period's date label: the stored text, or the prompt "(velg dato)" when none.
QString PeriodDateLabel(const QString &text, int language);

} // namespace linjemon
