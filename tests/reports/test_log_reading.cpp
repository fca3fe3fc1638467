// The shared reading of the Usage logs: line selection, bands and per-record steps.
#include "support/temp_data_dir.h"
#include "reports/log_reading.h"
#include "storage/text_file.h"

#include <QtTest>

using namespace linjemon;
using linjemon::testsupport::crlf;
using linjemon::testsupport::TempDataDir;

namespace {

// Copies each line view of the selection into its own QByteArray, so a whole selection can be
// compared with a QList literal in one QCOMPARE.
QList<QByteArray> linesOf(const PeriodRecords &r)
{
    QList<QByteArray> out;
    for (QByteArrayView v : r.lines)
        out << v.toByteArray();
    return out;
}

// Builds the four telephone band strings from up to four literals; positions not given stay empty
// strings, which the tests below use to mean a band not in use.
ReportBands phoneBands(std::initializer_list<const char *> strings)
{
    std::array<QString, 4> s;
    int i = 0;
    for (const char *x : strings)
        s[i++] = QString::fromLatin1(x);
    return ParseReportBands(s, Track::Phone);
}

} // namespace

class TestLogReading : public QObject {
    Q_OBJECT
private slots:
    void forEachLine_data();
    void forEachLine();
    void selectTakesPeriodAndUserSortedOnce();
    void selectCountsOpenLineOnce();
    void selectMissingLogGivesOnlyOpenLine();
    void selectSkipsShortAndNonDigitLines();
    void selectOnceGivesEachSelection_data();
    void selectOnceGivesEachSelection();
    void recordBand_data();
    void recordBand();
    void dayMask_data();
    void dayMask();
    void bandsNotInUse();
    void stepMidnightCrossingCountsOnRecordDate();
    void stepInternetZeroRules();
    void stepFreeMinutesInProcessingOrder();
    void stepWeekAcrossTwoMonthsStartsEachAllowanceFromZero();
    void freeMinutesOfEachYearAreTheirOwn();
    void freeMinutesBeyondRangeAreHeld();
    void stepSkipsBadLines_data();
    void stepSkipsBadLines();
};

// Each row is raw log bytes and the lines expected from them: CR LF, a lone LF and a lone CR each
// end a line, and a terminator at the very end adds no empty line. "\r\r\n" and "\n\r" give an
// empty line between, because the first CR or LF already ends its own line.
void TestLogReading::forEachLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QList<QByteArray> {"a", "b"};
    QTest::newRow("lf") << QByteArray("a\nb\n") << QList<QByteArray> {"a", "b"};
    QTest::newRow("lone cr") << QByteArray("a\rb\rc") << QList<QByteArray> {"a", "b", "c"};
    QTest::newRow("no final end") << QByteArray("a\r\nb") << QList<QByteArray> {"a", "b"};
    QTest::newRow("empty lines") << QByteArray("\r\n\r\na\r\n") << QList<QByteArray> {"", "", "a"};
    QTest::newRow("empty") << QByteArray() << QList<QByteArray> {};
    QTest::newRow("cr cr lf") << QByteArray("a\r\r\nb") << QList<QByteArray> {"a", "", "b"};
    QTest::newRow("final lone cr") << QByteArray("a\r") << QList<QByteArray> {"a"};
    QTest::newRow("lf cr") << QByteArray("a\n\rb") << QList<QByteArray> {"a", "", "b"};
}

void TestLogReading::forEachLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QByteArray>, lines);
    QList<QByteArray> got;
    // The callback receives one view per line, in order and without the terminator bytes; it is
    // copied at once because the test keeps it after the call.
    forEachSplitLine(bytes, [&](QByteArrayView l) { got << l.toByteArray(); });
    QCOMPARE(got, lines);
}

void TestLogReading::selectTakesPeriodAndUserSortedOnce()
{
    TempDataDir dir;
    dir.write(QStringLiteral("lm.tlf"), crlf({
                                            "19960918 100000 101000 60 0,22 0,60 Per",
                                            "19960915 235900 000100 60 0,22 0,60 Per",
                                            "19960916 080000 090000 60 0,22 0,60 per",
                                            "19960916 080000 090000 60 0,22 0,60 PER",
                                            "19960923 080000 090000 60 0,22 0,60 Per",
                                            "19960922 080000 090000 60 0,22 0,60 Per",
                                        }));
    // Every user: the period's lines, sorted, the two lines equal but for case taken once.
    PeriodRecords all = SelectPeriodRecords(dir.path(), Track::Phone, 19960916, 19960922, {}, {});
    // The 19960915 line ends at 00:01 on the 16th yet is left out, so the record's first field
    // alone decides the period. The 19960922 line is kept, so the last date is inclusive. Of the
    // "per" and "PER" pair, the lowercase line is the one that remains.
    QCOMPARE(linesOf(all), (QList<QByteArray> {"19960916 080000 090000 60 0,22 0,60 per", "19960918 100000 101000 60 0,22 0,60 Per", "19960922 080000 090000 60 0,22 0,60 Per"}));
    // A user filter matches letter case exactly.
    PeriodRecords per = SelectPeriodRecords(dir.path(), Track::Phone, 19960916, 19960922, "PER", {});
    // The filtered call gets back the "PER" line that the unfiltered call dropped, so the user
    // filter is applied before lines equal but for case are merged.
    QCOMPARE(linesOf(per), (QList<QByteArray> {"19960916 080000 090000 60 0,22 0,60 PER"}));
}

void TestLogReading::selectCountsOpenLineOnce()
{
    TempDataDir dir;
    dir.write(QStringLiteral("lm.isp"), crlf({"19960916 080000 090000 60 0,25 0 60 PER"}));
    const QByteArray open = "19960916 080000 090000 60 0,25 0 60 per";
    // The open line differs from the file's only in the case of the user, so it merges with it and
    // one line results.
    PeriodRecords r = SelectPeriodRecords(dir.path(), Track::Net, 19960901, 19960930, {}, open);
    QCOMPARE(r.lines.size(), std::size_t(1));
    const QByteArray later = "19960917 100000 100500 60 0,25 0 60 PER";
    // A later open line is kept in addition to the file's lines and comes last.
    r = SelectPeriodRecords(dir.path(), Track::Net, 19960901, 19960930, {}, later);
    QCOMPARE(linesOf(r).last(), later);
    // The internet user is field 8.
    r = SelectPeriodRecords(dir.path(), Track::Net, 19960901, 19960930, "PER", later);
    QCOMPARE(r.lines.size(), std::size_t(2));
}

void TestLogReading::selectMissingLogGivesOnlyOpenLine()
{
    TempDataDir dir;
    // No log was written, so the selection reports the file unreadable and holds nothing.
    PeriodRecords r = SelectPeriodRecords(dir.path(), Track::Phone, 19960901, 19960930, {}, {});
    QVERIFY(!r.logReadable);
    QVERIFY(r.lines.empty());
    // The open line is still selected on its own even though the log is missing.
    r = SelectPeriodRecords(dir.path(), Track::Phone, 19960901, 19960930, {},
                            "19960917 100000 100500 60 0,22 0,60 PER");
    QCOMPARE(r.lines.size(), std::size_t(1));
}

void TestLogReading::selectSkipsShortAndNonDigitLines()
{
    TempDataDir dir;
    dir.write(QStringLiteral("lm.tlf"), crlf({"", "19960", "1996091x 100000 101000 60 0,22 0,60 PER", "garbage", "19960917 100000 101000 60 0,22 0,60 PER"}));
    // The range 0 to 99999999 takes in every eight-digit date, so only the form of a line decides
    // here. The empty line, the five-character line, the date with a letter and "garbage" are all
    // dropped.
    PeriodRecords r = SelectPeriodRecords(dir.path(), Track::Phone, 0, 99999999, {}, {});
    QCOMPARE(linesOf(r), (QList<QByteArray> {"19960917 100000 101000 60 0,22 0,60 PER"}));
}

// The reports window's opening reads each log once for several periods: each result is the
// selection of its own, and the telephone log's every line is given for the user list.
void TestLogReading::selectOnceGivesEachSelection_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("phoneOpen");
    QTest::newRow("a week, every user") << 19960916 << 19960922 << QByteArray() << QByteArray();
    QTest::newRow("a month, one user") << 19960901 << 19960930 << QByteArray("PER") << QByteArray();
    QTest::newRow("a year, with the open line")
        << 19960101 << 19961231 << QByteArray() << QByteArray("19960917 120000 120500 60 0,22 0,60 ANNE");
    // Nothing in either log falls in 1980, so each selection of this row comes back without lines.
    QTest::newRow("a period without records") << 19800101 << 19801231 << QByteArray() << QByteArray();
}

void TestLogReading::selectOnceGivesEachSelection()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, phoneOpen);
    TempDataDir dir;
    const QByteArray phone = crlf({"19950301 100000 101000 60 0,22 0,60 PER", "19960916 080000 090000 60 0,22 0,60 per",
                                   "19960916 080000 090000 60 0,22 0,60 PER", "19960918 100000 101000 60 0,22 0,60 KARI",
                                   "garbage", "19961231 235900 000100 60 0,22 0,60 PER"});
    dir.write(QStringLiteral("lm.tlf"), phone);
    dir.write(QStringLiteral("lm.isp"), crlf({"19960917 100000 100500 60 0,25 0 60 PER", "19960920 100000 100500 60 0,25 0 60 KARI"}));
    // Queries 0 and 1 take the row's period on both logs. Query 2 is a fixed telephone query for
    // all of 1996, so one reading of the telephone log serves two selections.
    std::vector<PeriodQuery> queries(3);
    queries[0] = {Track::Phone, first, last, user, phoneOpen};
    queries[1] = {Track::Net, first, last, user, {}};
    queries[2] = {Track::Phone, 19960101, 19961231, {}, {}};
    QList<QByteArray> given;
    QList<int> progress;
    const std::vector<PeriodRecords> once = SelectPeriodRecordsOnce(
        dir.path(), queries, [&](QByteArrayView line) { given << line.toByteArray(); },
        [&](int p) { progress << p; });
    QCOMPARE(once.size(), queries.size());
    for (std::size_t i = 0; i < queries.size(); ++i) {
        const PeriodQuery &q = queries[i];
        // Each result of the single reading must equal what a separate SelectPeriodRecords call
        // gives for the same query, in its lines and in its readability.
        const PeriodRecords alone = SelectPeriodRecords(dir.path(), q.track, q.firstDate, q.lastDate, q.user, q.openLine);
        QCOMPARE(linesOf(once[i]), linesOf(alone));
        QCOMPARE(once[i].logReadable, alone.logReadable);
    }
    // The line callback gets every line of the telephone log exactly once and in file order, the
    // garbage line included and the open line not, even though two telephone queries share the
    // reading.
    QCOMPARE(given, splitLines(phone));
    QCOMPARE(progress.first(), 0);
    QCOMPARE(progress.last(), 100);
    // Progress is given as percentages that start at 0, end at 100 and never go back.
    QVERIFY(std::is_sorted(progress.begin(), progress.end()));
}

void TestLogReading::recordBand_data()
{
    QTest::addColumn<QStringList>("bands");
    QTest::addColumn<int>("hhmm");
    QTest::addColumn<int>("weekday");
    QTest::addColumn<int>("band");
    // The last three fields of a band are its weekday, Saturday and Sunday flags (see
    // dayMask_data). Weekday runs from 1 for Monday to 7 for Sunday, and the expected band is
    // numbered from 1, with 0 for none.
    const QStringList dayNight {"0800/1700/60/0,22/1/1/1", "1700/0800/60/0,22/1/1/1", "", ""};
    // Both ends of a band are inclusive: 17:00 lies in band 1 and also where band 2 starts, and
    // 08:00 likewise. The lower-numbered band wins each time.
    QTest::newRow("17:00 ends band 1") << dayNight << 1700 << 1 << 1;
    QTest::newRow("08:00 starts band 1") << dayNight << 800 << 3 << 1;
    QTest::newRow("17:01 in band 2") << dayNight << 1701 << 3 << 2;
    QTest::newRow("07:59 in band 2") << dayNight << 759 << 3 << 2;
    // A band whose start is after its end wraps past midnight: it holds 22:00 to 23:59 and 00:00
    // to 06:00, with 06:00 included.
    const QStringList night {"2200/0600/60/0,22/1/1/1", "", "", ""};
    QTest::newRow("2200-0600 holds 23:00") << night << 2300 << 2 << 1;
    QTest::newRow("2200-0600 holds 05:00") << night << 500 << 2 << 1;
    QTest::newRow("2200-0600 holds 06:00") << night << 600 << 2 << 1;
    QTest::newRow("2200-0600 not 12:00") << night << 1200 << 2 << 0;
    // Band 1 covers the whole day but only Monday to Friday, and band 2 only Sunday, so a Saturday
    // at 10:00 falls in no band.
    const QStringList weekdaysOnly {"0000/2359/60/0,22/1/0/0", "0800/1700/60/0,22/0/0/1", "", ""};
    QTest::newRow("Saturday in no band") << weekdaysOnly << 1000 << 6 << 0;
    QTest::newRow("Sunday band") << weekdaysOnly << 1000 << 7 << 2;
    QTest::newRow("Friday") << weekdaysOnly << 1000 << 5 << 1;
    const QStringList gap {"", "0800/1700/60/0,22/1/1/1", "", ""};
    // An empty band 1 is skipped without renumbering the others, so 09:00 lands in band 2.
    QTest::newRow("band 1 not in use") << gap << 900 << 1 << 2;
}

void TestLogReading::recordBand()
{
    QFETCH(QStringList, bands);
    QFETCH(int, hhmm);
    QFETCH(int, weekday);
    QFETCH(int, band);
    std::array<QString, 4> s;
    for (int i = 0; i < 4; ++i)
        s[i] = bands[i];
    QCOMPARE(RecordBand(hhmm, weekday, ParseReportBands(s, Track::Phone)), band);
}

void TestLogReading::dayMask_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("days"); // Monday..Sunday, 1 where the band applies
    // The mask is 1000, plus 100 for the weekday flag, 10 for Saturday and 1 for Sunday. A band
    // with no day still has 1000, while an unused band has 0 (see bandsNotInUse).
    QTest::newRow("weekdays") << "0800/1700/60/0,22/1/0/0" << 1100 << "1111100";
    QTest::newRow("Saturday") << "0800/1700/60/0,22/0/1/0" << 1010 << "0000010";
    QTest::newRow("Sunday") << "0800/1700/60/0,22/0/0/1" << 1001 << "0000001";
    QTest::newRow("weekend") << "0800/1700/60/0,22/0/1/1" << 1011 << "0000011";
    QTest::newRow("every day") << "0800/1700/60/0,22/1/1/1" << 1111 << "1111111";
    QTest::newRow("no day") << "0800/1700/60/0,22/0/0/0" << 1000 << "0000000";
    // Only a flag field that is exactly "1" counts: "1 " and "01" do not, so only the Sunday flag
    // is set.
    QTest::newRow("flag not exactly 1") << "0800/1700/60/0,22/1 /01/1" << 1001 << "0000001";
}

void TestLogReading::dayMask()
{
    QFETCH(QString, band);
    QFETCH(int, mask);
    QFETCH(QString, days);
    const ReportBands b = ParseReportBands({band, {}, {}, {}}, Track::Phone);
    QCOMPARE(b[0].dayMask, mask);
    // BandAppliesOn reads the mask back per day; days 1 to 5 all follow the weekday digit.
    for (int d = 1; d <= 7; ++d)
        QCOMPARE(BandAppliesOn(mask, d), days[d - 1] == u'1');
    // An internet band carries its free minutes first: its flags are fields 6 to 8.
    const QStringList f = band.split(u'/');
    // Inserts a free-minutes field of 60 after the price, which shifts the three flags to fields 6
    // to 8, and expects the same mask from the internet parse.
    const QString net = QStringList {f[0], f[1], f[2], f[3], QStringLiteral("60"), f[4], f[5], f[6]}.join(u'/');
    QCOMPARE(ParseReportBands({net, {}, {}, {}}, Track::Net)[0].dayMask, mask);
}

void TestLogReading::bandsNotInUse()
{
    // Band 1 is cut short, band 2 is empty and band 3 has letters in its start time, so only band
    // 4 is in use.
    const ReportBands b = phoneBands({"0800/170", "", "aa00/1700/60/0,22/1/1/1", "0800/1700/60/0,22/1/1/1"});
    QVERIFY(!b[0].inUse);
    QVERIFY(!b[1].inUse);
    QVERIFY(!b[2].inUse);
    QVERIFY(b[3].inUse);
    // A band in use keeps its from and to texts as written.
    QCOMPARE(b[3].from, QStringLiteral("0800"));
    QCOMPARE(b[3].to, QStringLiteral("1700"));
    QCOMPARE(b[0].dayMask, 0);
    // With bands 1 to 3 unused, 09:00 on a Monday falls to band 4, which keeps its own position
    // number.
    QCOMPARE(RecordBand(900, 1, b), 4);
}

void TestLogReading::stepMidnightCrossingCountsOnRecordDate()
{
    const ReportBands bands = phoneBands({"0800/1700/60/0,22/1/1/1", "1700/0800/60/0,22/1/1/1"});
    RecordStep step;
    // With the measure left at its default the value is in seconds, and the week view numbers its
    // rows from 1 for the Monday in first.
    step.view = PeriodView::Week;
    step.first = QDate(1996, 9, 16);
    step.bands = &bands;
    int row = 0, band = 0;
    double value = 0;
    // Sunday 23:30 to Monday 00:30: one hour, all on Sunday, in the band of 23:30.
    QVERIFY(step.add("19960922 233000 003000 60 0,22 0,60 PER", row, band, value));
    // Sunday 22 September is six days after the Monday in first, giving row 7. The end, 00:30, is
    // before the start, so a day is added: 24:00 - 23:30 + 0:30 = 3600 seconds.
    QCOMPARE(row, 7);
    QCOMPARE(band, 2);
    QCOMPARE(value, 3600.0);
    // 23:59:59 to 00:00:00 crosses midnight by one second, giving a value of 1.
    QVERIFY(step.add("19960916 235959 000000 60 0,22 0,60 PER", row, band, value));
    QCOMPARE(value, 1.0);
    // Start equal to end counts 0 but is still a record of its band.
    QVERIFY(step.add("19960916 120000 120000 60 0,22 0,60 PER", row, band, value));
    QCOMPARE(value, 0.0);

    // In the year trend the rows are days of the year counted from first: 31 December of the leap
    // year 1996 is day 366. Trends report band 0 even when bands are set.
    step.view = PeriodView::YearTrend;
    step.first = QDate(1996, 1, 1);
    QVERIFY(step.add("19961231 233000 003000 60 0,22 0,60 PER", row, band, value));
    QCOMPARE(row, 366);
    QCOMPARE(band, 0);
    // A trend takes no record of 0 seconds.
    QVERIFY(!step.add("19960916 120000 120000 60 0,22 0,60 PER", row, band, value));
}

void TestLogReading::stepInternetZeroRules()
{
    const ReportBands bands = ParseReportBands({QStringLiteral("0000/2359/60/0,25/60/1/1/1")}, Track::Net);
    // A 10-minute internet record with price 0, a start cost of 1,50 and 60 free minutes.
    const QByteArray line = "19960917 100000 101000 60 0 1,50 60 PER";
    int row = 0, band = 0;
    double value = -1;
    RecordStep table;
    table.view = PeriodView::HalfYear;
    table.measure = Measure::NetCost;
    table.first = QDate(1996, 7, 1);
    table.bands = &bands;
    QVERIFY(table.add(line, row, band, value));
    // The half-year table counts this price-0 record as 0 despite its start cost; row 3 is
    // September, the third month from July.
    QCOMPARE(value, 0.0);
    QCOMPARE(row, 3);

    RecordStep trend;
    trend.view = PeriodView::MonthTrend;
    trend.measure = Measure::NetCost;
    trend.first = QDate(1996, 9, 1);
    QVERIFY(trend.add(line, row, band, value));
    // The month trend counts the same record's start cost, 1,50, on row 17, its day of the month.
    QCOMPARE(value, 1.5);
    QCOMPARE(row, 17);

    // Telephone, tick length 0 and start cost 1,50: the start cost in every view.
    RecordStep phone;
    phone.view = PeriodView::MonthTrend;
    phone.measure = Measure::PhoneCost;
    phone.first = QDate(1996, 9, 1);
    QVERIFY(phone.add("19960917 100000 110000 0 0,22 1,50 PER", row, band, value));
    QCOMPARE(value, 1.5);
}

void TestLogReading::stepFreeMinutesInProcessingOrder()
{
    RecordStep step;
    step.view = PeriodView::MonthTrend;
    step.measure = Measure::NetCost;
    step.first = QDate(1996, 9, 1);
    int row = 0, band = 0;
    double value = 0;
    // 60 free minutes, two records of 40 minutes: the first is free, the second pays 20 minutes.
    QVERIFY(!step.add("19960910 100000 104000 60 0,25 0 60 PER", row, band, value));
    QCOMPARE(value, 0.0);
    // Only 20 of the 60 free minutes remain, so 20 of the 40 minutes are paid: 20 ticks of 60
    // seconds at 0,25 make 5,00. The first call returned false because a trend takes no record
    // whose value is 0.
    QVERIFY(step.add("19960911 100000 104000 60 0,25 0 60 PER", row, band, value));
    QCOMPARE(value, 5.0);
    // A price of 0 leaves the allowance untouched in the trends.
    step.freeMinutes.clear();
    QVERIFY(step.add("19960909 100000 110000 60 0 0,50 60 PER", row, band, value));
    // The 40 minutes after the price-0 hour still fit the untouched 60 free minutes, so their
    // value is 0 and the trend refuses them.
    QVERIFY(!step.add("19960910 100000 104000 60 0,25 0 60 PER", row, band, value));
}

void TestLogReading::stepWeekAcrossTwoMonthsStartsEachAllowanceFromZero()
{
    const ReportBands bands = ParseReportBands({QStringLiteral("0000/2359/60/0,25/60/1/1/1")}, Track::Net);
    RecordStep step;
    step.view = PeriodView::Week;
    step.measure = Measure::NetCost;
    step.first = QDate(1996, 10, 28);
    step.bands = &bands;
    int row = 0, band = 0;
    double value = 0;
    // 28 October uses the whole of October's 60 free minutes, so it costs 0; the table view still
    // returns true for a value of 0.
    QVERIFY(step.add("19961028 100000 110000 60 0,25 0 60 PER", row, band, value));
    QCOMPARE(value, 0.0);
    QVERIFY(step.add("19961101 100000 110000 60 0,25 0 60 PER", row, band, value));
    // Friday 1 November is row 5. November's allowance starts from zero, so its hour is free as
    // well.
    QCOMPARE(row, 5);
    QCOMPARE(value, 0.0);
    QVERIFY(step.add("19961102 100000 101000 60 0,25 0 60 PER", row, band, value));
    // November's free minutes are used up, so the 10 minutes pay 10 ticks at 0,25, which makes
    // 2,50.
    QCOMPARE(value, 2.5);
}

void TestLogReading::freeMinutesOfEachYearAreTheirOwn()
{
    FreeMinuteLedger ledger;
    // ApplyFreeMinutes returns the seconds left to pay: 5400 s less 60 free minutes (3600 s)
    // leaves 1800 s for January 1995.
    QCOMPARE(ApplyFreeMinutes(5400, 60, 1995, 1, ledger), 1800);
    // January 1996 has its own allowance: the 2400 s are free, and 1200 s of that allowance are
    // left.
    QCOMPARE(ApplyFreeMinutes(2400, 60, 1996, 1, ledger), 0);
    // Only the remaining 1200 s are free, so 2400 - 1200 = 1200 s are paid.
    QCOMPARE(ApplyFreeMinutes(2400, 60, 1996, 1, ledger), 1200);
    // January 1995's allowance is already used up, so all 600 s are paid.
    QCOMPARE(ApplyFreeMinutes(600, 60, 1995, 1, ledger), 600);
    QCOMPARE(ApplyFreeMinutes(600, 60, 1996, 2, ledger), 0);
    // The ledger counts used seconds per year and month: February 1996 took 600.
    QCOMPARE(ledger.used(1996, 2), 600);
    ledger.clear();
    // After clear, every month starts again from its full allowance.
    QCOMPARE(ApplyFreeMinutes(600, 60, 1995, 1, ledger), 0);
}

void TestLogReading::freeMinutesBeyondRangeAreHeld()
{
    RecordStep step;
    step.view = PeriodView::MonthTrend;
    step.measure = Measure::NetCost;
    step.first = QDate(1996, 9, 1);
    int row = 0, band = 0;
    double value = -1;
    // More free minutes than an int holds: the whole hour is free.
    QVERIFY(!step.add("19960917 100000 110000 60 0,25 0 99999999999 PER", row, band, value));
    QCOMPARE(value, 0.0);
    // Far below: no allowance at all.
    QVERIFY(step.add("19960917 100000 110000 60 0,25 0 -99999999999 PER", row, band, value));
    // The negative figure gives no free seconds, so all 60 minutes are paid at 0,25 per 60-second
    // tick, which makes 15,00.
    QCOMPARE(value, 15.0);
}

void TestLogReading::stepSkipsBadLines_data()
{
    QTest::addColumn<QByteArray>("line");
    // Each row is a line that no view may take: letters in the start time, a tick length that is
    // not a whole number, 31 September, a line holding only a date, and an empty line.
    QTest::newRow("letters in time") << QByteArray("19960917 10a000 101000 60 0,22 0,60 PER");
    QTest::newRow("tick not whole") << QByteArray("19960917 100000 101000 6x 0,22 0,60 PER");
    QTest::newRow("no such date") << QByteArray("19960931 100000 101000 60 0,22 0,60 PER");
    QTest::newRow("too short") << QByteArray("19960917");
    QTest::newRow("empty") << QByteArray();
}

void TestLogReading::stepSkipsBadLines()
{
    QFETCH(QByteArray, line);
    const ReportBands bands = phoneBands({"0000/2359/60/0,22/1/1/1"});
    // The same line is tried in two table views and two trend views, each with a fresh RecordStep
    // so that no ledger state carries over.
    for (PeriodView view : {PeriodView::Week, PeriodView::HalfYear, PeriodView::MonthTrend, PeriodView::YearTrend}) {
        RecordStep step;
        step.view = view;
        step.first = QDate(1996, 9, 16);
        step.bands = &bands;
        int row = 0, band = 0;
        double value = 0;
        QVERIFY(!step.add(line, row, band, value));
    }
}

QTEST_GUILESS_MAIN(TestLogReading)
#include "test_log_reading.moc"
