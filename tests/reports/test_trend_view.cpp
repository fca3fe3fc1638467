// The month and year trends: day totals, the average over days with use, the y limit K and the
// month and year stepping.
#include "reports/trend_view.h"
#include "support/temp_data_dir.h"

#include <QtTest>

using namespace linjemon;
using linjemon::testsupport::crlf;
using linjemon::testsupport::TempDataDir;

class TestTrendView : public QObject {
    Q_OBJECT
private slots:
    void finish_data();
    void finish();
    void monthAverageOverDaysWithUse();
    void emptyMonthStaysUndrawn();
    void monthLengths();
    void yearTrendOf365Days();
    void everyBandCounts();
    void stepping_data();
    void stepping();
};

// Each row gives a day series, the y limit and average that FinishTrend should derive, and the
// average as shown: costs with a decimal comma, times as h:mm:ss or plain seconds, right-aligned
// to nine characters, empty when nothing was used.
void TestTrendView::finish_data()
{
    QTest::addColumn<int>("measure");
    QTest::addColumn<QList<double>>("days");
    QTest::addColumn<qint64>("yMax");
    QTest::addColumn<double>("average");
    QTest::addColumn<QString>("text");
    // The average counts only days with use, so {5, 0, 9} gives 7, not 14/3. The y limit rounds
    // the largest day up: 600 s gives 1200, 3600 s gives 5400, 9,40 gives 10. With nothing over
    // zero it stays at the 10 the empty month also gets.
    QTest::newRow("largest 600") << int(Measure::Time) << QList<double> {600, 300} << qint64(1200) << 450.0 << "     7:30";
    QTest::newRow("3599") << int(Measure::Time) << QList<double> {3599} << qint64(3600) << 3599.0 << "    59:59";
    QTest::newRow("3600") << int(Measure::Time) << QList<double> {3600} << qint64(5400) << 3600.0 << "  1:00:00";
    QTest::newRow("nothing over 9 s") << int(Measure::Time) << QList<double> {5, 0, 9} << qint64(600) << 7.0 << "        7";
    QTest::newRow("cost 9,40") << int(Measure::PhoneCost) << QList<double> {9.4} << qint64(10) << 9.4 << "     9,40";
    QTest::newRow("cost 99") << int(Measure::PhoneCost) << QList<double> {99} << qint64(100) << 99.0 << "    99,00";
    QTest::newRow("cost 123,40") << int(Measure::NetCost) << QList<double> {123.4, 0, 0} << qint64(150) << 123.4 << "   123,40";
    QTest::newRow("all zero") << int(Measure::NetCost) << QList<double> {0, 0} << qint64(10) << 0.0 << "";
}

void TestTrendView::finish()
{
    QFETCH(int, measure);
    QFETCH(QList<double>, days);
    QFETCH(qint64, yMax);
    QFETCH(double, average);
    QFETCH(QString, text);
    TrendFigures t;
    t.measure = Measure(measure);
    t.series.assign(days.begin(), days.end());
    FinishTrend(t);
    QCOMPARE(t.yMax, yMax);
    QCOMPARE(t.average, average);
    QCOMPARE(t.averageText, text);
    // The label sits a fifteenth of the y range above the average: yMax 1200 gives 450 + 80 = 530.
    QCOMPARE(t.averageLabelY, average + std::nearbyint(double(yMax) / 15));
}

// The October record falls outside September and is left out. The average divides the two
// hour-long days by 2, not by the month's 30 days.
void TestTrendView::monthAverageOverDaysWithUse()
{
    TempDataDir dir;
    dir.write(QStringLiteral("lm.tlf"), crlf({"19960903 100000 110000 60 0,22 0,60 PER", "19960920 100000 110000 60 0,22 0,60 PER", "19961001 100000 110000 60 0,22 0,60 PER"}));
    ViewRequest r;
    r.dataDir = dir.path();
    r.date = QDate(1996, 9, 30);
    TrendFigures t = ComputeMonthTrend(r);
    QVERIFY(t.drawn);
    QCOMPARE(t.days, 30);
    QCOMPARE(t.series.size(), std::size_t(30));
    // The series is indexed by day of month minus one, so the 3rd is index 2.
    QCOMPARE(t.series[2], 3600.0);
    QCOMPARE(t.series[19], 3600.0);
    QCOMPARE(t.average, 3600.0);
    QCOMPARE(t.averageText, QStringLiteral("  1:00:00"));
    QCOMPARE(t.averageLabelX, 3.5);
    QCOMPARE(t.headline, QStringLiteral("1.sep 1996 - 30.sep 1996"));

    r.measure = Measure::PhoneCost;
    t = ComputeMonthTrend(r);
    // A second ComputeMonthTrend on the same request, now with a cost measure, prices the same
    // records; this day's 13,80 gives a y limit of 20.
    QCOMPARE(t.series[2], 13.8); // 60 ticks of 0,22 plus 0,60
    QCOMPARE(t.yMax, qint64(20));
}

// With no log at all the trend is not drawn, yet the axes still get their empty-month limits: y at
// 10 and x at the day count plus 0,1.
void TestTrendView::emptyMonthStaysUndrawn()
{
    TempDataDir dir;
    ViewRequest r;
    r.dataDir = dir.path();
    r.date = QDate(1996, 9, 30);
    const TrendFigures t = ComputeMonthTrend(r);
    QVERIFY(!t.drawn);
    QCOMPARE(t.yMax, qint64(10));
    QCOMPARE(t.averageText, QString());
    QCOMPARE(t.xMax, 30.1);
}

void TestTrendView::monthLengths()
{
    TempDataDir dir;
    ViewRequest r;
    r.dataDir = dir.path();
    // February 1996 is a leap month, so x ends at 29,1.
    r.date = QDate(1996, 2, 10);
    QCOMPARE(ComputeMonthTrend(r).xMax, 29.1);
    r.date = QDate(1997, 2, 10);
    QCOMPARE(ComputeMonthTrend(r).days, 28);
    r.date = QDate(1997, 1, 10);
    QCOMPARE(ComputeMonthTrend(r).xMax, 31.1);
}

void TestTrendView::yearTrendOf365Days()
{
    TempDataDir dir;
    // The record from 23:30 to 00:30 counts its full 3600 s on 31 December. The zero-length record
    // beside it adds a day with use only if it has seconds, and the average of 1805 = (10 + 3600)
    // / 2 shows it does not.
    dir.write(QStringLiteral("lm.tlf"), crlf({"19970101 100000 100010 60 0,22 0,60 PER", "19971231 233000 003000 60 0,22 0,60 PER", "19971231 100000 100000 60 0,22 0,60 PER"}));
    ViewRequest r;
    r.dataDir = dir.path();
    r.date = QDate(1997, 6, 1);
    const TrendFigures t = ComputeYearTrend(r);
    QCOMPARE(t.days, 366);
    QCOMPARE(t.series[0], 10.0);
    QCOMPARE(t.series[364], 3600.0);
    QCOMPARE(t.series[365], 0.0);
    QCOMPARE(t.average, 1805.0);
    QCOMPARE(t.averageLabelX, 35.0);
    QCOMPARE(t.xMax, 366.0);
}

void TestTrendView::everyBandCounts()
{
    // The trends take every record, also one in no band of the tariff.
    TempDataDir dir;
    // The only band runs 08:00-17:00 on weekdays. The record below is on a Saturday and outside
    // every band, yet it still appears in the series.
    dir.write(QStringLiteral("lm.ini"), crlf({"[TELE]", "Aktiv=Dag", "", "[Dag]", "Tid1=0800/1700/60/0,22/1/0/0", ""}));
    dir.write(QStringLiteral("lm.tlf"), crlf({"19960921 100000 110000 60 0,22 0,60 PER"})); // a Saturday
    ViewRequest r;
    r.dataDir = dir.path();
    r.date = QDate(1996, 9, 1);
    // Index 20 is 21 September.
    QCOMPARE(ComputeMonthTrend(r).series[20], 3600.0);
}

void TestTrendView::stepping_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QDate>("to");
    // StepMonth keeps the day of month where it can and otherwise takes the new month's last day:
    // 31 January goes to 29 February 1996.
    QTest::newRow("31 Jan + 1") << QDate(1996, 1, 31) << 1 << QDate(1996, 2, 29);
    QTest::newRow("31 Mar 1997 - 1") << QDate(1997, 3, 31) << -1 << QDate(1997, 2, 28);
    QTest::newRow("January - 1") << QDate(1997, 1, 15) << -1 << QDate(1996, 12, 15);
    QTest::newRow("December + 1") << QDate(1996, 12, 31) << 1 << QDate(1997, 1, 31);
    QTest::newRow("31 May + 1") << QDate(1996, 5, 31) << 1 << QDate(1996, 6, 30);
}

void TestTrendView::stepping()
{
    QFETCH(QDate, from);
    QFETCH(int, direction);
    QFETCH(QDate, to);
    QCOMPARE(StepMonth(from, direction), to);
    // Stepping the year trend always lands on 1 January of the next or previous year, whatever day
    // it starts from.
    QCOMPARE(StepYearTrend(from, direction), QDate(from.year() + direction, 1, 1));
}

QTEST_GUILESS_MAIN(TestTrendView)
#include "test_trend_view.moc"
