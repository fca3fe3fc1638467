// The monthly budget and the tariff comparison over generated Usage logs of 10^4, 10^5 and
// 10^6 lines per track: a first budget check (both logs read), the checks of a Session (the
// logs unchanged, only the open Segment's line new), and the comparison of a year, each next to
// the summary of the same data (the goals are ratios to it: the first check within 2x, a year's
// comparison within 5x).
#include "bench_support.h"
#include "reports/budget.h"
#include "reports/periods.h"
#include "reports/summary_figures.h"
#include "reports/tariff_compare.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace linjemon;

namespace {

const QDate kFirstDay(1987, 1, 1);
const QDate kToday(1996, 9, 18);

// A data directory with `lines` records per log, spread evenly up to kToday, three telephone
// groups and two providers.
class BudgetData {
public:
    explicit BudgetData(int lines)
    {
        m_dir = m_temp.path() + u'/';
        WriteFixture(m_dir + QStringLiteral("lm.ini"),
                     "[TAKSTER]\r\nLokal=\r\nHelg=\r\nRiks=\r\n\r\n[TELE]\r\nAktiv=Lokal\r\n\r\n"
                     "[Lokal]\r\nStart=0,60\r\nTid1=0800/1659/60/0,22/1/0/0\r\nTid2=1700/0759/120/0,22/1/1/1\r\n\r\n"
                     "[Helg]\r\nStart=0\r\nTid1=0000/2359/300/0,22/0/1/1\r\nTid2=0000/2359/60/0,3/1/0/0\r\n\r\n"
                     "[Riks]\r\nStart=1\r\nTid1=0000/2359/30/0,5/1/1/1\r\n\r\n"
                     "[LEVERANDOR]\r\nNett=\r\nAnnet=\r\n\r\n[INTERNET]\r\nBetaler=1\r\nAktiv=Nett\r\n\r\n"
                     "[Nett]\r\nFritot=60\r\nStart=0\r\nTid1=0000/2359/60/0,25/60/1/1/1\r\n\r\n"
                     "[Annet]\r\nFritot=0\r\nStart=0,5\r\nTid1=0000/2359/600/1/0/1/1/1\r\n\r\n"
                     "[BUDSJETT]\r\nTid=40\r\nTelefon=300\r\nInternett=200\r\n\r\n");
        const int days = int(kFirstDay.daysTo(kToday)) + 1;
        QByteArray phone, net;
        for (int i = 0; i < lines; ++i) {
            const QDate day = kFirstDay.addDays(qint64(i) * days / lines);
            const int start = 8 * 3600 + (i * 7919) % (12 * 3600);
            const int end = start + 60 + (i * 31) % 3000;
            const QByteArray head = day.toString(QStringLiteral("yyyyMMdd")).toLatin1() + ' ' + hhmmss(start) + ' ' + hhmmss(end);
            phone += head + " 60 0,22 0,6 PER\r\n";
            net += head + " 60 0,25 0 60 PER\r\n";
        }
        WriteFixture(m_dir + QStringLiteral("lm.tlf"), phone);
        WriteFixture(m_dir + QStringLiteral("lm.isp"), net);
    }
    const QString &dir() const { return m_dir; }

private:
    static QByteArray hhmmss(int s)
    {
        return QByteArray::number(100 * (100 * (s / 3600) + s % 3600 / 60) + s % 60).rightJustified(6, '0');
    }
    QTemporaryDir m_temp;
    QString m_dir;
};

const BudgetData &data(int lines)
{
    static std::map<int, std::unique_ptr<BudgetData>> made;
    auto &d = made[lines];
    if (!d)
        d = std::make_unique<BudgetData>(lines);
    return *d;
}

void BM_Summary(benchmark::State &state)
{
    SummaryInput in;
    in.dataDir = data(int(state.range(0))).dir();
    in.today = kToday;
    for (auto _ : state)
        benchmark::DoNotOptimize(SummaryFigures(in));
}

// The tray program's first check: a new watch reads the month's lines of both logs.
void BM_BudgetWatchFirstCheck(benchmark::State &state)
{
    const BudgetData &d = data(int(state.range(0)));
    for (auto _ : state) {
        BudgetWatch watch(d.dir());
        benchmark::DoNotOptimize(watch.check(kToday, QByteArray(), QByteArray()).figures.lines[1].used);
    }
}

void BM_BudgetFirstCheck(benchmark::State &state)
{
    const BudgetData &d = data(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeBudget(d.dir(), kToday));
}

void BM_BudgetCheckInASession(benchmark::State &state)
{
    const BudgetData &d = data(int(state.range(0)));
    BudgetWatch watch(d.dir());
    const QByteArray open = "19960918 120000 121500 60 0,22 0,6 PER";
    (void)watch.check(kToday, open, QByteArray());
    for (auto _ : state) {
        const BudgetWatch::Check c = watch.check(kToday, open, QByteArray());
        benchmark::DoNotOptimize(c.figures.lines[1].used);
    }
}

void BM_CompareYear(benchmark::State &state)
{
    const BudgetData &d = data(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CompareTariffs(CompareRequest {d.dir(), YearRange(kToday), {}}));
}

} // namespace

BENCHMARK(BM_Summary)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BudgetWatchFirstCheck)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BudgetFirstCheck)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BudgetCheckInASession)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompareYear)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
