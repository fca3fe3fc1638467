// The report views, the user list, the reports window's opening and the start-up backups over
// generated Usage logs of 10^4, 10^5 and 10^6 lines per track, spread over ten years with
// several users, against a baseline that only reads both logs and counts their lines.
//
// Set LINJEMON_BENCH_DATA_DIR to keep the generated data directories there (one per size,
// named lines-N), for example to measure `linjemon report summary` with /usr/bin/time -v, and
// LINJEMON_BENCH_LINES=10000000 to add the decade case (two logs of 420 MB).
#include "bench_support.h"
#include "storage/text_file.h"
#include "storage/usage_log.h"
#include "reports/halfyear_view.h"
#include "reports/report_settings.h"
#include "reports/summary_figures.h"
#include "reports/trend_view.h"
#include "reports/week_view.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>

using namespace linjemon;

namespace {

const QDate kFirstDay(1987, 1, 1);
const QDate kToday(1996, 9, 18);

const char *const kUsers[] = {"PER", "KARI", "OLA", "(GJEST)", "(ALLE)"};

// A data directory whose two logs hold `lines` records each, in the order the program keeps
// them, spread evenly from 1 January 1987 to 31 December 1996.
class BenchData {
public:
    explicit BenchData(int lines)
    {
        const QByteArray keep = qgetenv("LINJEMON_BENCH_DATA_DIR");
        if (keep.isEmpty()) {
            m_temp = std::make_unique<QTemporaryDir>();
            m_dir = m_temp->path() + u'/';
        } else {
            m_dir = QDir(QString::fromLocal8Bit(keep)).filePath(QStringLiteral("lines-%1/").arg(lines));
            QDir().mkpath(m_dir);
        }
        WriteFixture(m_dir + QStringLiteral("lm.ini"),
                     "[TELE]\r\nAktiv=Kommunetakst\r\n\r\n[Kommunetakst]\r\nStart=0,60\r\n"
                     "Tid1=0800/1700/60/0,22/1/0/0\r\nTid2=1700/0800/120/0,22/1/1/1\r\n"
                     "Tid3=0800/1700/120/0,22/0/1/1\r\nTid4=\r\n\r\n"
                     "[INTERNET]\r\nBetaler=1\r\nAktiv=Nett\r\n\r\n[Nett]\r\nFritot=60\r\nStart=0\r\n"
                     "Tid1=0000/2359/60/0,25/60/1/1/1\r\n\r\n"
                     "[LAND]\r\nValg=1\r\n\r\n"
                     "[PERIODE]\r\nFratid=01.03 1994\r\nTiltid=31.03 1994\r\nFrapris=01.01 1995\r\n"
                     "Tilpris=31.01 1995\r\nFraisp=01.06 1993\r\nTilisp=30.06 1993\r\n");
        const int days = int(kFirstDay.daysTo(QDate(1996, 12, 31))) + 1;
        QByteArray phone, net;
        phone.reserve(qsizetype(lines) * 44);
        net.reserve(qsizetype(lines) * 48);
        char buf[96];
        for (int i = 0; i < lines; ++i) {
            const int dayIndex = int(qint64(i) * days / lines);
            const QDate d = kFirstDay.addDays(dayIndex);
            // The records of one day follow each other through the day, 10 to 30 minutes long:
            // 157 s apart, or closer where a day holds more than fits (the decade case), so
            // that the log stays in time order.
            const int firstOfDay = int((qint64(dayIndex) * lines + days - 1) / days);
            const int k = i - firstOfDay;
            const int perDay = int((qint64(lines) + days - 1) / days);
            const int start = perDay * 157 < 86000 ? k * 157 : int(qint64(k) * 86000 / perDay);
            const int end = (start + 600 + (i % 7) * 180) % 86400;
            const char *user = kUsers[i % 5];
            const int date = d.year() * 10000 + d.month() * 100 + d.day();
            int n = std::snprintf(buf, sizeof buf, "%08d %02d%02d%02d %02d%02d%02d 60 0,22 0,60 %s\r\n", date,
                                  start / 3600, start / 60 % 60, start % 60, end / 3600, end / 60 % 60, end % 60,
                                  user);
            phone.append(buf, n);
            n = std::snprintf(buf, sizeof buf, "%08d %02d%02d%02d %02d%02d%02d 60 0,25 0 60 %s\r\n", date,
                              start / 3600, start / 60 % 60, start % 60, end / 3600, end / 60 % 60, end % 60, user);
            net.append(buf, n);
        }
        WriteFixture(PhoneLogPath(m_dir), phone);
        WriteFixture(NetLogPath(m_dir), net);
    }
    const QString &dir() const { return m_dir; }

private:
    std::unique_ptr<QTemporaryDir> m_temp;
    QString m_dir;
};

const BenchData &data(int lines)
{
    static std::map<int, std::unique_ptr<BenchData>> cache;
    auto &slot = cache[lines];
    if (!slot)
        slot = std::make_unique<BenchData>(lines);
    return *slot;
}

ViewRequest request(int lines, Measure m)
{
    ViewRequest r;
    r.dataDir = data(lines).dir();
    r.measure = m;
    r.date = kToday;
    return r;
}

void BM_Baseline(benchmark::State &state)
{
    const QString dir = data(int(state.range(0))).dir();
    for (auto _ : state) {
        qsizetype count = 0;
        for (const QString &path : {PhoneLogPath(dir), NetLogPath(dir)}) {
            const QByteArray bytes = readFileBytes(path);
            count += std::count(bytes.begin(), bytes.end(), '\n');
        }
        benchmark::DoNotOptimize(count);
    }
}

void BM_Summary(benchmark::State &state)
{
    const QString dir = data(int(state.range(0))).dir();
    const ReportSettings settings = ReadReportSettings(dir);
    for (auto _ : state) {
        SummaryInput in;
        in.dataDir = dir;
        in.today = kToday;
        in.periods = settings.periods;
        benchmark::DoNotOptimize(SummaryFigures(in));
    }
}

template<typename Compute>
void runView(benchmark::State &state, Compute compute)
{
    const ViewRequest r = request(int(state.range(0)), Measure(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(compute(r));
}

void BM_Week(benchmark::State &state)
{
    runView(state, [](const ViewRequest &r) { return ComputeWeek(r); });
}
void BM_HalfYear(benchmark::State &state)
{
    runView(state, [](const ViewRequest &r) { return ComputeHalfYear(r, 2); });
}
void BM_Month(benchmark::State &state)
{
    runView(state, [](const ViewRequest &r) { return ComputeMonthTrend(r); });
}
void BM_Year(benchmark::State &state)
{
    runView(state, [](const ViewRequest &r) { return ComputeYearTrend(r); });
}

// The reports window's opening: the user list and the four tabs' first figures. Once as the
// window does it, each log read once; once as it did, a read for the list and one per tab.
std::vector<PeriodQuery> openingQueries()
{
    std::vector<PeriodQuery> queries;
    for (const DateRange &range : {WeekRange(kToday), HalfYearRange(kToday.year(), HalfOf(kToday)),
                                   MonthRange(kToday), YearRange(kToday)})
        queries.push_back({Track::Phone, range.firstNumber(), range.lastNumber(), {}, {}});
    return queries;
}

void BM_ReportsOpeningOneRead(benchmark::State &state)
{
    const ViewRequest r = request(int(state.range(0)), Measure::Time);
    const ReportBands bands = LoadReportBands(r.dataDir, r.measure);
    for (auto _ : state) {
        UserNameScan names;
        const std::vector<PeriodRecords> records = SelectPeriodRecordsOnce(
            r.dataDir, openingQueries(), [&](QByteArrayView line) { names.addLine(line); });
        benchmark::DoNotOptimize(names.names());
        benchmark::DoNotOptimize(ComputeWeek(r, bands, records[0]));
        benchmark::DoNotOptimize(ComputeHalfYear(r, HalfOf(kToday), bands, records[1]));
        benchmark::DoNotOptimize(ComputeMonthTrend(r, records[2]));
        benchmark::DoNotOptimize(ComputeYearTrend(r, records[3]));
    }
}

void BM_ReportsOpeningReadPerTab(benchmark::State &state)
{
    const ViewRequest r = request(int(state.range(0)), Measure::Time);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ScanUserNames(r.dataDir, {}));
        benchmark::DoNotOptimize(ComputeWeek(r));
        benchmark::DoNotOptimize(ComputeHalfYear(r, HalfOf(kToday)));
        benchmark::DoNotOptimize(ComputeMonthTrend(r));
        benchmark::DoNotOptimize(ComputeYearTrend(r));
    }
}

void BM_UserNames(benchmark::State &state)
{
    const QString dir = data(int(state.range(0))).dir();
    for (auto _ : state)
        benchmark::DoNotOptimize(ScanUserNames(dir, {}));
}

// The start-up backups of both logs (each copied and flushed to disk).
void BM_StartupBackups(benchmark::State &state)
{
    const QString dir = data(int(state.range(0))).dir();
    for (auto _ : state)
        benchmark::DoNotOptimize(BackupUsageLogs(dir));
}

// The sizes measured, and LINJEMON_BENCH_LINES (the decade case, 10^7) when set.
std::vector<int> lineCounts()
{
    std::vector<int> counts {10'000, 100'000, 1'000'000};
    const int extra = qEnvironmentVariableIntValue("LINJEMON_BENCH_LINES");
    if (extra > 0 && std::find(counts.begin(), counts.end(), extra) == counts.end())
        counts.push_back(extra);
    return counts;
}

void sizes(benchmark::internal::Benchmark *b)
{
    for (int n : lineCounts())
        b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

void sizesAndMeasures(benchmark::internal::Benchmark *b)
{
    for (int n : lineCounts())
        for (Measure m : {Measure::Time, Measure::PhoneCost, Measure::NetCost})
            b->Args({n, int(m)});
    b->ArgNames({"lines", "measure"});
    b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_Baseline)->Apply(sizes);
BENCHMARK(BM_Summary)->Apply(sizes);
BENCHMARK(BM_Week)->Apply(sizesAndMeasures);
BENCHMARK(BM_HalfYear)->Apply(sizesAndMeasures);
BENCHMARK(BM_Month)->Apply(sizesAndMeasures);
BENCHMARK(BM_Year)->Apply(sizesAndMeasures);
BENCHMARK(BM_UserNames)->Apply(sizes);
BENCHMARK(BM_ReportsOpeningOneRead)->Apply(sizes);
BENCHMARK(BM_ReportsOpeningReadPerTab)->Apply(sizes);
BENCHMARK(BM_StartupBackups)->Apply(sizes);

BENCHMARK_MAIN();
