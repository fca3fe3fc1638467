/*
 * Computes the summary's figures by reading the telephone and internet logs, keeping the lines
 * that pass the period-set and user filters, and adding each record's seconds and cost to five
 * rows: today, week, month, year and chosen period. Dates are yyyymmdd numbers, so a row's test is
 * a comparison or an integer division. The file-reading SummaryFigures streams the internet log on
 * a second thread while the calling thread reads the telephone log. The in-memory SummaryFigures
 * reads the internet log only after the telephone log succeeds. The remaining functions build the
 * summary's texts in the program's language.
 */
#include "reports/summary_figures.h"

#include "texts/messages.h"
#include "storage/settings_file.h"
#include "storage/usage_log.h"
#include "reports/periods.h"
#include "reports/report_texts.h"
#include "storage/number_text.h"
#include "storage/record_line.h"
#include "storage/text_file.h"

#include "storage/streamed_file.h"

#include <thread>

namespace linjemon {

namespace {

// "dd.mm yyyy" as yyyymmdd, or 0.
int periodNumber(const QString &text)
{
    // A prompt such as "(velg dato)" begins with "(" and gives 0, as does a negative FixedDigits
    // result. Offsets 0, 3 and 6 skip the separators of "dd.mm yyyy", so "16.09 1996" gives
    // 19960916.
    if (text.isEmpty() || text.startsWith(u'('))
        return 0;
    const QByteArray b = text.toLatin1();
    const int day = FixedDigits(b, 0, 2);
    const int month = FixedDigits(b, 3, 2);
    const int year = FixedDigits(b, 6, 4);
    if (day < 0 || month < 0 || year < 0)
        return 0;
    return year * 10000 + month * 100 + day;
}

} // namespace

std::array<PeriodNumbers, 3> PeriodDates(const std::array<QString, 6> &texts)
{
    std::array<PeriodNumbers, 3> out;
    // Box i reads texts 2i and 2i+1; a box with only one readable date keeps {0, 0} and is not
    // chosen.
    for (int box = 0; box < 3; ++box) {
        const int from = periodNumber(texts[2 * box]);
        const int to = periodNumber(texts[2 * box + 1]);
        if (from > 0 && to > 0)
            out[box] = {from, to};
    }
    return out;
}

SummaryDates MakeSummaryDates(const QDate &today, const std::array<QString, 6> &periodTexts)
{
    SummaryDates d;
    // Dividing the date number gives the month and year: 19960916 gives 199609 and 1996.
    d.today = DateNumber(today);
    d.month = d.today / 100;
    d.year = d.today / 10000;
    const DateRange week = WeekRange(today);
    d.weekFirst = week.firstNumber();
    d.weekLast = week.lastNumber();
    d.periods = PeriodDates(periodTexts);
    return d;
}

namespace {

// Adds one record's seconds or amount to the rows its date belongs to.
template<typename T>
void addToRows(std::array<T, 5> &rows, T value, int date, const SummaryDates &d, const PeriodNumbers &period)
{
    // The tests are independent, so one record dated today adds to today, week, month and year,
    // and also to the period when the period holds it.
    if (date == d.today)
        rows[Today] += value;
    if (d.weekFirst <= date && date <= d.weekLast)
        rows[ThisWeek] += value;
    if (period.holds(date))
        rows[ChosenPeriod] += value;
    if (date / 100 == d.month)
        rows[ThisMonth] += value;
    if (date / 10000 == d.year)
        rows[ThisYear] += value;
}

// A log to read: the bytes already in memory, or the file streamed through a small buffer.
struct LogSource {
    const QByteArray *bytes = nullptr;
    QString path;
    bool bytesReadable = false;
};

// Calls f(record) for every line of the log and then the open line that is of the user and in
// the period set. Lines whose date or times are not digits are skipped. Returns whether the
// log could be read.
template<typename F>
bool readSummaryLog(const LogSource &log, const QByteArray &openLine, Track track, const QByteArray &user,
                    const SummaryDates &dates, F &&f)
{
    // The cheap date test runs before the full parse; an empty user lets every user's lines
    // through.
    auto take = [&](QByteArrayView line) {
        const int date = RecordDateNumber(line);
        if (date < 0 || !InPeriodSet(date, track, dates))
            return;
        RecordFields rec;
        if (!ParseRecordLine(line, track, rec))
            return;
        if (!user.isEmpty() && rec.user != QByteArrayView(user))
            return;
        f(rec);
    };
    // In-memory bytes take their readability from the caller; a streamed file counts as readable
    // only when it was read through and stayed open. The open line is taken even when the log
    // could not be read.
    bool readable = log.bytesReadable;
    if (log.bytes) {
        forEachSplitLine(*log.bytes, take);
    } else {
        StreamedFile file(log.path);
        readable = file.forEachLine(take) && file.isOpen();
    }
    if (!openLine.isEmpty())
        take(QByteArrayView(openLine));
    return readable;
}

// The telephone figures; false when the log could not be read and there was nothing to read.
bool phoneFigures(SummaryResult &r, const SummaryInput &in, const SummaryDates &dates, const LogSource &log)
{
    const bool readable = readSummaryLog(log, in.phoneOpenLine, Track::Phone, in.user, dates,
                                         [&](const RecordFields &rec) {
                                             const qint64 d = RecordSeconds(rec.startSeconds, rec.endSeconds);
                                             addToRows<qint64>(r.seconds, d, rec.date, dates, dates.periods[0]);
                                             addToRows<double>(r.phoneAmount, PhoneRecordCost(rec), rec.date, dates, dates.periods[1]);
                                         });
    // Resetting the whole result leaves phoneComputed false, and the internet figures are then
    // dropped. An open line alone still counts as computed.
    if (!readable && in.phoneOpenLine.isEmpty()) {
        r = SummaryResult();
        return false;
    }
    r.phoneComputed = true;
    for (int i = 0; i < 5; ++i) {
        r.timeTexts[i] = FormatSummaryTime(r.seconds[i]);
        r.phoneTexts[i] = FormatSummaryAmount(r.phoneAmount[i]);
    }
    return true;
}

void countMonthUse(NetMonthUse &month, const RecordFields &rec, int paid, double amount, const BandTable &bands)
{
    const int seconds = RecordSeconds(rec.startSeconds, rec.endSeconds);
    month.seconds += seconds;
    month.paidSeconds += paid;
    // The start cost is kept apart from the paid amount. freeMinutes is overwritten, so the last
    // record of the month decides it.
    month.paidAmount += amount - rec.startCost;
    month.startCosts += rec.startCost;
    month.freeMinutes = rec.freeMinutes;
    // A record with an invalid date still adds its seconds but joins no band. Otherwise the first
    // in-use band that holds its start time gets all of its seconds.
    const QDate day(rec.date / 10000, rec.month, rec.day);
    if (!day.isValid())
        return;
    const int weekday = SundayFirstWeekday(day);
    for (int b = 0; b < int(bands.size()); ++b) {
        if (bands[b].inUse && BandHolds(bands[b], rec.startHhmm, weekday)) {
            month.bandSeconds[b] += seconds;
            return;
        }
    }
}

void netFigures(SummaryResult &r, const SummaryInput &in, const SummaryDates &dates, const LogSource &log)
{
    std::array<double, 5> amounts {};
    NetMonthUse month;
    FreeMinuteLedger freeMinutes;
    const bool readable = readSummaryLog(log, in.netOpenLine, Track::Net, in.user, dates, [&](const RecordFields &rec) {
        int paid = 0;
        // One ledger is shared by all records in file order, so the free minutes spent earlier
        // change the later amounts; `paid` receives the seconds left to pay.
        const double amount = InternetRecordCost(rec, freeMinutes, NetReader::Summary, &paid);
        addToRows<double>(amounts, amount, rec.date, dates, dates.periods[2]);
        if (rec.date / 100 == dates.month)
            countMonthUse(month, rec, paid, amount, in.netBands);
    });
    // An unreadable log with no open line leaves r untouched, so netComputed stays false.
    if (!readable && in.netOpenLine.isEmpty())
        return;
    r.netComputed = true;
    r.netAmount = amounts;
    r.netMonth = month;
    for (int i = 0; i < 5; ++i)
        r.netTexts[i] = FormatSummaryAmount(r.netAmount[i]);
}

} // namespace

SummaryResult SummaryFigures(const SummaryInput &input)
{
    // The two logs are read at the same time, each streamed by a thread of its own. The
    // internet figures count only when the telephone log could be read.
    SummaryDates dates = MakeSummaryDates(input.today, input.periods);
    // A lastDate of 0 lets records of every date count.
    dates.last = input.lastDate;
    SummaryResult net;
    // The thread captures by reference; it writes only `net` and only reads `input` and `dates`.
    // The calling thread writes only `r`, and `net` is read only after the join.
    std::thread netReader([&] {
        LogSource log;
        log.path = NetLogPath(input.dataDir);
        netFigures(net, input, dates, log);
    });
    SummaryResult r;
    LogSource phoneLog;
    phoneLog.path = PhoneLogPath(input.dataDir);
    const bool phone = phoneFigures(r, input, dates, phoneLog);
    netReader.join();
    // The internet figures are kept only when the telephone figures were computed.
    if (phone && net.netComputed) {
        r.netComputed = true;
        r.netAmount = net.netAmount;
        r.netTexts = net.netTexts;
        r.netMonth = net.netMonth;
    }
    return r;
}

SummaryResult SummaryFigures(const SummaryInput &in, const QByteArray &phoneLog, bool phoneReadable,
                             const QByteArray &netLog, bool netReadable)
{
    SummaryResult r;
    SummaryDates dates = MakeSummaryDates(in.today, in.periods);
    dates.last = in.lastDate;
    // The internet log is read only when the telephone log gave figures, so a failure leaves
    // netComputed false as well.
    if (phoneFigures(r, in, dates, LogSource {&phoneLog, {}, phoneReadable}))
        netFigures(r, in, dates, LogSource {&netLog, {}, netReadable});
    return r;
}

QString FormatSummaryTime(qint64 seconds)
{
    return FormatDuration(seconds);
}

QString FormatSummaryAmount(double amount)
{
    if (amount == 0)
        return {};
    const QString s = FixedTwoDecimals(amount);
    // "12,50" has five characters and gets three spaces in front; a text of eight or more
    // characters is returned as it is.
    return s.size() >= 8 ? s : QString(8 - s.size(), u' ') + s;
}

QList<QByteArray> SummaryUserList(const QString &dataDir, int language, bool *readable)
{
    // Readability is judged only by whether the telephone log opens.
    if (readable)
        *readable = StreamedFile(PhoneLogPath(dataDir)).isOpen();
    QList<QByteArray> list = ScanUserNames(dataDir, QByteArray());
    // The all-users entry is converted to cp1252 bytes so that it matches the byte names of the
    // log.
    list.prepend(toCp1252(AllUsersText(language)));
    return list;
}

QString SummaryHeadline(const QDate &today, int language)
{
    const QLocale locale = LanguageLocale(language);
    // The arguments are the long day name, the day number without a leading zero, and the long
    // month name, all from the language's locale.
    return In(language)
        .translate("ReportTexts", "Summary - %1 %2 %3")
        .arg(locale.dayName(today.dayOfWeek(), QLocale::LongFormat), QString::number(today.day()),
             locale.monthName(today.month(), QLocale::LongFormat));
}

QString SummaryMonthCaption(const QDate &today, int language)
{
    QString name = LanguageLocale(language).monthName(today.month(), QLocale::LongFormat);
    // Only the first letter is made upper case; an empty name leaves just the colon.
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name + u':';
}

QString SummaryYearCaption(const QDate &today, int language)
{
    return In(language).translate("ReportTexts", "Year %1:").arg(today.year());
}

QString PeriodDateLabel(const QString &text, int language)
{
    if (!text.isEmpty())
        return text;
    // A code that is not a language code falls back to language 1.
    return MessageText(IsLanguageCode(language) ? language : 1, MessageId::ChooseDateEntry);
}

} // namespace linjemon
