// The chart's arithmetic: limits, pixel mapping, ticks and labels, and the mouse-action ranges.

#include "chart/chart_scale.h"

#include <QDate>
#include <QTest>

#include <climits>
#include <cmath>

using namespace linjemon;

namespace {

// The week chart as the reports window sets it up: 422 x 180, rims 60/10/14/9.
ChartScale WeekChart(double hiX = 7, double hiY = 600)
{
    // The plot area spans pixels 60 to 412 across (422 less the right rim of 10) and 14 to 171
    // down (180 less the bottom rim of 9), so 352 pixels carry the 7 days and 157 pixels carry the
    // 600 on y.
    ChartScale s;
    s.width = 422;
    s.height = 180;
    s.lRim = 60;
    s.rRim = 10;
    s.tRim = 14;
    s.bRim = 9;
    s.x.hi = hiX;
    s.y.hi = hiY;
    // The callers below call update() again after changing the size, the limits or the log flag,
    // and only then map points.
    s.update();
    return s;
}

// A chart whose plot area is exactly 100 x 100 pixels.
ChartScale SquareChart(double loX, double hiX, double loY, double hiY)
{
    // Width 110 less rims of 5 and 5, and height 120 less rims of 10 and 10, leave a plot from x 5
    // to 105 and y 10 to 110, so one pixel is a hundredth of each range.
    ChartScale s;
    s.width = 110;
    s.height = 120;
    s.lRim = 5;
    s.rRim = 5;
    s.tRim = 10;
    s.bRim = 10;
    s.x.lo = loX;
    s.x.hi = hiX;
    s.y.lo = loY;
    s.y.hi = hiY;
    s.update();
    return s;
}

// The tolerance is relative (1e-9 of the expected value) once that value exceeds 1 in size, and an
// absolute 1e-9 below that, so values near zero are not held to an impossibly tight match.
bool Near(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

} // namespace

// Qt Test runs each private slot as a test function; a slot ending in _data fills a table whose
// rows the slot of the same name reads with QFETCH, once per row.
class TestChartScale : public QObject {
    Q_OBJECT

private slots:
    void clamping_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("minTick");
        QTest::addColumn<int>("decPlace");
        // The rows agree with ClampMinTick bounding to 2..10 and ClampDecPlace bounding to -2..6:
        // 1 becomes a minimum of 2 ticks but stays 1 decimal place, and -1 passes through as a
        // decimal setting.
        QTest::newRow("below") << -5 << 2 << -2;
        QTest::newRow("lowest") << 2 << 2 << 2;
        QTest::newRow("one") << 1 << 2 << 1;
        QTest::newRow("inside") << 5 << 5 << 5;
        QTest::newRow("six") << 6 << 6 << 6;
        QTest::newRow("seven") << 7 << 7 << 6;
        QTest::newRow("above") << 11 << 10 << 6;
        QTest::newRow("minus one") << -1 << 2 << -1;
        QTest::newRow("minus three") << -3 << 2 << -2;
    }
    void clamping()
    {
        QFETCH(int, value);
        QFETCH(int, minTick);
        QFETCH(int, decPlace);
        QCOMPARE(ClampMinTick(value), minTick);
        QCOMPARE(ClampDecPlace(value), decPlace);
    }

    void niceTicks_data()
    {
        QTest::addColumn<int>("minTick");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("subdivisions");
        // The rows agree with taking the largest step of the 1, 2, 5 series that still leaves at
        // least minTick intervals. For 0..7 with 4, a step of 2 gives only 3.5 intervals, so 1 is
        // used; for 0..31 with 8, a step of 5 gives 6.2, so 2 is used. Steps led by 2 split into 4
        // subdivisions, those led by 1 or 5 into 5.
        QTest::newRow("week 0..7") << 4 << 0.0 << 7.0 << 0.0 << 1.0 << 5;
        QTest::newRow("0..60 by 6") << 6 << 0.0 << 60.0 << 0.0 << 10.0 << 5;
        QTest::newRow("month 0..31") << 8 << 0.0 << 31.0 << 0.0 << 2.0 << 4;
        QTest::newRow("0..10 by 6") << 6 << 0.0 << 10.0 << 0.0 << 1.0 << 5;
        QTest::newRow("year 0..366") << 6 << 0.0 << 366.0 << 0.0 << 50.0 << 5;
        QTest::newRow("exactly 2 per tick") << 5 << 0.0 << 10.0 << 0.0 << 2.0 << 4;
        QTest::newRow("exactly 5 per tick") << 2 << 0.0 << 10.0 << 0.0 << 5.0 << 5;
        QTest::newRow("fractions") << 3 << 0.0 << 1.0 << 0.0 << 0.2 << 4;
        // first is the first multiple of step at or beyond lo, so 0.05 moves up to 0.2, but a lo
        // within a thousandth of a multiple, as 2.0005, still starts at that multiple.
        QTest::newRow("first beyond lo") << 3 << 0.05 << 1.0 << 0.2 << 0.2 << 4;
        QTest::newRow("within a thousandth") << 4 << 2.0005 << 10.0 << 2.0 << 1.0 << 5;
        QTest::newRow("negative lo") << 4 << -7.0 << 7.0 << -6.0 << 2.0 << 4;
        // A falling axis starts at lo (here 7) with a negative step, and equal limits give a step
        // of 0 with one subdivision.
        QTest::newRow("falling axis") << 4 << 7.0 << 0.0 << 7.0 << -1.0 << 5;
        QTest::newRow("equal limits") << 5 << 3.0 << 3.0 << 3.0 << 0.0 << 1;
        // For 1000..250000 with 3, a step of 50000 leaves 4.98 intervals while 100000 leaves only
        // 2.49, and the first multiple of 50000 at or above 1000 is 50000 itself.
        QTest::newRow("large") << 3 << 1000.0 << 250000.0 << 50000.0 << 50000.0 << 5;
    }
    void niceTicks()
    {
        QFETCH(int, minTick);
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(double, first);
        QFETCH(double, step);
        QFETCH(int, subdivisions);
        // NiceTicks hands back the first tick, the step and the subdivision count; on failure the
        // actual value is printed to 17 significant digits.
        const NiceTickResult r = NiceTicks(minTick, lo, hi);
        QVERIFY2(Near(r.first, first), qPrintable(QString::number(r.first, 'g', 17)));
        QVERIFY2(Near(r.step, step), qPrintable(QString::number(r.step, 'g', 17)));
        QCOMPARE(r.subdivisions, subdivisions);
    }

    // Far from zero a small step vanishes against the value; the search for the first tick
    // must still end.
    void niceTicksFarFromZero()
    {
        // nextafter gives the adjacent double above 1e20, so the range is one representable gap;
        // at that size adding a small step can leave a value unchanged, and only a positive step
        // and a finite first tick are demanded.
        const double lo = 1e20;
        const double hi = std::nextafter(lo, 1e21);
        const NiceTickResult r = NiceTicks(10, lo, hi);
        QVERIFY(r.step > 0);
        QVERIFY(std::isfinite(r.first));
    }

    void timeStep_data()
    {
        QTest::addColumn<bool>("yTable");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<int>("minTick");
        QTest::addColumn<int>("step"); // 0: drawn as numbers
        // The rows agree with taking the largest table entry that leaves at least minTick
        // intervals: the zoomed 480 seconds take 60 (8 intervals) because 120 would give only 4.
        // An empty result means numbers instead: below one second per tick on y, below five on x,
        // and at a full day per tick, while 86399 x 6 still takes 43200.
        QTest::newRow("0..600 by 6") << true << 0.0 << 600.0 << 6 << 60;
        QTest::newRow("0..60 by 6") << true << 0.0 << 60.0 << 6 << 10;
        QTest::newRow("ten hours") << true << 0.0 << 36000.0 << 6 << 3600;
        QTest::newRow("below a second") << true << 0.0 << 5.0 << 6 << 0;
        QTest::newRow("exactly one second") << true << 0.0 << 6.0 << 6 << 1;
        QTest::newRow("a day per tick") << true << 0.0 << 86400.0 * 6 << 6 << 0;
        QTest::newRow("just under a day") << true << 0.0 << 86399.0 * 6 << 6 << 43200;
        QTest::newRow("zoomed") << true << 130.0 << 610.0 << 6 << 60;
        QTest::newRow("x below five") << false << 0.0 << 24.0 << 6 << 0;
        QTest::newRow("x five") << false << 0.0 << 30.0 << 6 << 5;
        QTest::newRow("x 0..600") << false << 0.0 << 600.0 << 6 << 60;
    }
    void timeStep()
    {
        QFETCH(bool, yTable);
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(int, minTick);
        QFETCH(int, step);
        const auto r = TimeStep(yTable ? TimeStepsY() : TimeStepsX(), lo, hi, minTick);
        // value_or(0) folds an empty result into the 0 of the step column.
        QCOMPARE(r.value_or(0), step);
    }

    void timeLabel_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        // Labels start with a space, or a minus for negatives, then hours:minutes:seconds rounded
        // to a whole second; hours run past 24 and widen past two digits, and -0.2 rounds to zero
        // and so loses its minus.
        QTest::newRow("ten minutes") << 600.0 << " 00:10:00";
        QTest::newRow("over a day") << 90061.0 << " 25:01:01";
        QTest::newRow("zero") << 0.0 << " 00:00:00";
        QTest::newRow("negative") << -600.0 << "-00:10:00";
        QTest::newRow("rounded up") << 59.6 << " 00:01:00";
        QTest::newRow("hair below zero") << -0.2 << " 00:00:00";
        QTest::newRow("two digits") << 359999.0 << " 99:59:59";
        QTest::newRow("three digit hours") << 360000.0 << " 100:00:00";
    }
    void timeLabel()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(TimeLabel(seconds), text);
    }

    void numLabel_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("range");
        QTest::addColumn<QString>("text");
        // The rows show text cut to eight characters, values tiny beside a wide range printed as
        // zero, no minus on a value that rounds to zero, and decimals -1 asking for the shortest
        // form.
        QTest::newRow("one decimal") << 10.0 << 1 << 10.0 << "10.0";
        QTest::newRow("zero") << 0.0 << 1 << 10.0 << "0.0";
        QTest::newRow("no decimals") << 7.0 << 0 << 7.0 << "7";
        QTest::newRow("two decimals") << 1.25 << 2 << 2.0 << "1.25";
        QTest::newRow("negative") << -0.5 << 1 << 10.0 << "-0.5";
        QTest::newRow("cut to eight") << 123456789.0 << 1 << 1e9 << "12345678";
        QTest::newRow("long decimals cut") << 1234.567891 << 6 << 10.0 << "1234.567";
        QTest::newRow("near zero, wide, decimals") << 0.0004 << 2 << 200000.0 << "0.0";
        QTest::newRow("near zero, wide, none") << -0.0004 << 0 << 200000.0 << "0";
        QTest::newRow("near zero, narrow") << 0.0004 << 4 << 10.0 << "0.0004";
        QTest::newRow("no minus zero") << -1e-17 << 1 << 10.0 << "0.0";
        QTest::newRow("shortest form") << 0.125 << -1 << 10.0 << "0.125";
        QTest::newRow("shortest whole") << 7.0 << -1 << 10.0 << "7";
    }
    void numLabel()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(double, range);
        QFETCH(QString, text);
        QCOMPARE(NumLabel(value, decimals, range), text);
    }

    void scaleDecimals_data()
    {
        QTest::addColumn<int>("decPlace");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("decimals");
        // A decPlace of 0 or more is returned as it stands; -2 derives the count from the step's
        // size, ignoring its sign and capping at 6, so 0.02 needs 2 and 1e-9 gives 6.
        QTest::newRow("fixed") << 3 << 0.5 << 3;
        QTest::newRow("auto half") << -2 << 0.5 << 1;
        QTest::newRow("auto ten") << -2 << 10.0 << 0;
        QTest::newRow("auto hundredths") << -2 << 0.02 << 2;
        QTest::newRow("auto one") << -2 << 1.0 << 0;
        QTest::newRow("auto tiny") << -2 << 1e-9 << 6;
        QTest::newRow("auto falling") << -2 << -0.1 << 1;
    }
    void scaleDecimals()
    {
        QFETCH(int, decPlace);
        QFETCH(double, step);
        QFETCH(int, decimals);
        QCOMPARE(ScaleDecimals(decPlace, step), decimals);
    }

    void singleLimits_data()
    {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<bool>("log");
        QTest::addColumn<bool>("setLow");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<double>("newLo");
        QTest::addColumn<double>("newHi");
        // The rows show an end set onto the other being pushed apart: on a linear axis by one unit
        // (setHi 3 on 3..5 gives 2..3, setLo 3 on 1..3 gives 2..4), on a log axis by a factor of
        // ten. 1.0 + 1e-31 equals 1.0 in double, so that row is the hi-onto-lo case again.
        QTest::newRow("hi onto lo") << 3.0 << 5.0 << false << false << 3.0 << true << 2.0 << 3.0;
        QTest::newRow("lo onto hi") << 1.0 << 3.0 << false << true << 3.0 << true << 2.0 << 4.0;
        QTest::newRow("plain lo") << 0.0 << 1.0 << false << true << 0.5 << true << 0.5 << 1.0;
        QTest::newRow("plain hi") << 0.0 << 1.0 << false << false << 60.0 << true << 0.0 << 60.0;
        QTest::newRow("hi nearly lo") << 1.0 << 2.0 << false << false << 1.0 + 1e-31 << true << 0.0 << 1.0;
        // A low end set above the high end is kept, leaving a falling axis; NaN, and zero or
        // negative values on a log axis, are refused and leave both ends as they were.
        QTest::newRow("lo past hi mirrors") << 0.0 << 1.0 << false << true << 5.0 << true << 5.0 << 1.0;
        QTest::newRow("not a number") << 0.0 << 1.0 << false << true << qQNaN() << false << 0.0 << 1.0;
        QTest::newRow("log refuses zero") << 1.0 << 100.0 << true << true << 0.0 << false << 1.0 << 100.0;
        QTest::newRow("log refuses negative hi") << 1.0 << 100.0 << true << false << -5.0 << false << 1.0 << 100.0;
        QTest::newRow("log takes positive") << 1.0 << 100.0 << true << true << 0.01 << true << 0.01 << 100.0;
        QTest::newRow("log hi onto lo") << 1.0 << 100.0 << true << false << 1.0 << true << 0.1 << 1.0;
        QTest::newRow("log lo onto hi") << 1.0 << 100.0 << true << true << 100.0 << true << 10.0 << 1000.0;
    }
    void singleLimits()
    {
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(bool, log);
        QFETCH(bool, setLow);
        QFETCH(double, value);
        QFETCH(bool, changed);
        QFETCH(double, newLo);
        QFETCH(double, newHi);
        // ChartAxis takes lo, hi and the log flag in that order; setLo and setHi return whether
        // the axis took the value.
        ChartAxis a {lo, hi, log};
        QCOMPARE(setLow ? a.setLo(value) : a.setHi(value), changed);
        QVERIFY2(Near(a.lo, newLo), qPrintable(QString::number(a.lo)));
        QVERIFY2(Near(a.hi, newHi), qPrintable(QString::number(a.hi)));
        // Every row, refused or accepted, must leave the two limits distinct.
        QVERIFY(a.lo != a.hi);
    }

    void pairOfLimits_data()
    {
        QTest::addColumn<bool>("log");
        QTest::addColumn<double>("newLo");
        QTest::addColumn<double>("newHi");
        QTest::addColumn<bool>("changed");
        // From 1..3, setPair accepts a mirrored pair as given but refuses equal limits, a pair
        // only 1e-31 apart, an infinite end and a zero on a log axis, keeping 1..3 in those rows.
        QTest::newRow("plain") << false << 2.0 << 5.0 << true;
        QTest::newRow("mirrored") << false << 5.0 << 2.0 << true;
        QTest::newRow("equal") << false << 2.0 << 2.0 << false;
        QTest::newRow("all but equal") << false << 0.0 << 1e-31 << false;
        QTest::newRow("infinite") << false << 0.0 << qInf() << false;
        QTest::newRow("log with zero") << true << 0.0 << 10.0 << false;
        QTest::newRow("log positive") << true << 0.5 << 10.0 << true;
    }
    void pairOfLimits()
    {
        QFETCH(bool, log);
        QFETCH(double, newLo);
        QFETCH(double, newHi);
        QFETCH(bool, changed);
        ChartAxis a {1, 3, log};
        QCOMPARE(a.setPair(newLo, newHi), changed);
        // The comparison is exact: an accepted pair is stored without adjustment.
        QCOMPARE(a.lo, changed ? newLo : 1.0);
        QCOMPARE(a.hi, changed ? newHi : 3.0);
    }

    void corners_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QPoint>("pixel");
        // The pixels follow from WeekChart's plot area: 0.1 day lands at 60 + 0.1 x 352/7 = 65.03,
        // shown as 65, and 150 lands at 171 - 150 x 157/600 = 131.75, shown as 132, so y grows
        // downward and toPixel rounds to the nearest pixel.
        QTest::newRow("low low") << 0.0 << 0.0 << QPoint(60, 171);
        QTest::newRow("high high") << 7.0 << 600.0 << QPoint(412, 14);
        QTest::newRow("low high") << 0.0 << 600.0 << QPoint(60, 14);
        QTest::newRow("high low") << 7.0 << 0.0 << QPoint(412, 171);
        QTest::newRow("a day's bar") << 0.1 << 150.0 << QPoint(65, 132);
    }
    void corners()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QPoint, pixel);
        const ChartScale s = WeekChart();
        QCOMPARE(s.toPixel(x, y), pixel);
        // And back again.
        QVERIFY(std::fabs(s.dataX(s.toPixelF(x, y).x()) - x) < 1e-9);
        // toPixelF keeps the fraction, so mapping back with dataX and dataY must recover the value
        // to within 1e-9.
        QVERIFY(std::fabs(s.dataY(s.toPixelF(x, y).y()) - y) < 1e-9);
    }

    void zeroWidthPutsPointsInTheMiddle()
    {
        ChartScale s = WeekChart();
        // A width of 70 leaves a plot width of 0 and a height of 18 leaves a plot height of -5;
        // every point then lands at half the control's width and height, (35, 9), however far out
        // it lies.
        s.width = s.lRim + s.rRim; // no plot width
        s.height = s.tRim + s.bRim - 5;
        s.update();
        QCOMPARE(s.toPixel(0, 0), QPoint(35, 9));
        QCOMPARE(s.toPixel(1e6, -1e6), QPoint(35, 9));
        // The inverse gives the middle of the range.
        QCOMPARE(s.dataX(0), 3.5);
    }

    void clampedPixels()
    {
        const ChartScale s = WeekChart();
        // toDrawPixel bounds each coordinate to plus or minus kDrawLimit, and a y far below the
        // range goes to the positive, downward limit; toPixel alone saturates at INT_MAX and
        // -INT_MAX. Points inside the range come out the same through both.
        QCOMPARE(s.toDrawPixel(1e9, -1e9), QPoint(kDrawLimit, kDrawLimit));
        QCOMPARE(s.toDrawPixel(-1e9, 1e9), QPoint(-kDrawLimit, -kDrawLimit));
        QCOMPARE(s.toPixel(1e12, 0).x(), INT_MAX);
        QCOMPARE(s.toPixel(-1e12, 0).x(), -INT_MAX);
        QCOMPARE(s.toDrawPixel(7, 600), QPoint(412, 14));
    }

    void logarithmicMapping()
    {
        // The log flag is set after SquareChart's update(), so update() runs again; over 1..100
        // the 100 pixels hold two decades, so 10 sits one decade in, at 5 + 50 = 55, and 0, which
        // has no logarithm, maps far to the left.
        ChartScale s = SquareChart(1, 100, 0, 1);
        s.x.log = true;
        s.update();
        QCOMPARE(s.toPixel(10, 0).x(), 55);
        QCOMPARE(s.toPixel(1, 0).x(), 5);
        QVERIFY(Near(s.dataX(55), 10));
        // A value the axis cannot show lies far off to the left.
        QVERIFY(s.toDrawPixel(0, 0).x() < -1000);
    }

    void plotAreaTest_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<bool>("inside");
        // Both edges of the plot area count as inside, columns 60 through 412 and rows 14 through
        // 171; one pixel beyond any edge is outside.
        QTest::newRow("top left") << QPoint(60, 14) << true;
        QTest::newRow("bottom right") << QPoint(412, 171) << true;
        QTest::newRow("left of it") << QPoint(59, 100) << false;
        QTest::newRow("right of it") << QPoint(413, 100) << false;
        QTest::newRow("above") << QPoint(100, 13) << false;
        QTest::newRow("below") << QPoint(100, 172) << false;
    }
    void plotAreaTest()
    {
        QFETCH(QPoint, pixel);
        QFETCH(bool, inside);
        QCOMPARE(WeekChart().inPlotArea(pixel.x(), pixel.y()), inside);
    }

    void weekScale()
    {
        ChartAxis x {0, 7};
        // With minTick 4 the step is 1, and decPlace 0 gives whole-number labels. Minor ticks
        // split each of the 7 steps into 5 and include the major positions, so there are 7 x 5 + 1
        // = 36 values, 4 of them strictly between 0 and 1.
        const ScaleTicks t = ComputeScaleTicks(ScaleAxis::X, x, FigType::Num, 4, 0);
        QCOMPARE(t.major, QList<double>({0, 1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(t.labels, QStringList({"0", "1", "2", "3", "4", "5", "6", "7"}));
        int between = 0;
        for (double v : t.minor)
            between += v > 1e-9 && v < 1 - 1e-9;
        QCOMPARE(between, 4);
        QCOMPARE(t.minor.first(), 0.0);
        QVERIFY(Near(t.minor.last(), 7.0));
        QCOMPARE(t.minor.size(), 36);
    }

    void timeScale()
    {
        ChartAxis y {0, 600};
        // 600 seconds with minTick 6 take a 60-second step, so 0, 60, ..., 600 make 11 ticks; a
        // time scale on y carries no minor ticks.
        const ScaleTicks t = ComputeScaleTicks(ScaleAxis::Y, y, FigType::Time, 6, 0);
        QCOMPARE(t.major.size(), 11);
        QCOMPARE(t.major[1], 60.0);
        QCOMPARE(t.labels.first(), QStringLiteral(" 00:00:00"));
        QCOMPARE(t.labels.last(), QStringLiteral(" 00:10:00"));
        QVERIFY(t.minor.isEmpty());

        // A zoomed range keeps to ticks inside it.
        const ScaleTicks z = ComputeScaleTicks(ScaleAxis::Y, ChartAxis {130, 610}, FigType::Time, 6, 0);
        // Only multiples of 60 within 130..610 are kept, so the ticks run from 180 to 600.
        QCOMPARE(z.major, QList<double>({180, 240, 300, 360, 420, 480, 540, 600}));

        // The x time scale has minor ticks between the labelled ones.
        const ScaleTicks xt = ComputeScaleTicks(ScaleAxis::X, y, FigType::Time, 6, 0);
        QCOMPARE(xt.major.size(), 11);
        // On x the same 10 intervals split into 4 each, giving 10 x 4 + 1 = 41 minor values.
        QCOMPARE(xt.minor.size(), 41);
    }

    void timeScaleFallsBackToNumbers()
    {
        // 0..5 seconds would need a step under a second, so numeric ticks take over: a step of 0.5
        // (10 intervals, where 1 would give only 5) with the one decimal that decPlace 1 asks for.
        const ScaleTicks small = ComputeScaleTicks(ScaleAxis::Y, ChartAxis {0, 5}, FigType::Time, 6, 1);
        QCOMPARE(small.labels, QStringList({"0.0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0"}));
        // Six days at a day per tick have no time step, so numbers again: 518400 / 50000 is 10.4
        // intervals, while 100000 would give only 5.18.
        const ScaleTicks large = ComputeScaleTicks(ScaleAxis::Y, ChartAxis {0, 86400.0 * 6}, FigType::Time, 6, 0);
        QCOMPARE(large.labels.first(), QStringLiteral("0"));
        QCOMPARE(large.labels[1], QStringLiteral("50000"));
    }

    void numericScale()
    {
        // A numeric y scale has no minor ticks either, and its labels keep decPlace 1 even on
        // whole numbers.
        const ScaleTicks t = ComputeScaleTicks(ScaleAxis::Y, ChartAxis {0, 10}, FigType::Num, 6, 1);
        QCOMPARE(t.labels, QStringList({"0.0", "1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0", "8.0", "9.0", "10.0"}));
        QVERIFY(t.minor.isEmpty());

        // A falling axis lists its ticks from lo, 7, down to 0.
        const ScaleTicks falling = ComputeScaleTicks(ScaleAxis::Y, ChartAxis {7, 0}, FigType::Num, 4, 0);
        QCOMPARE(falling.labels, QStringList({"7", "6", "5", "4", "3", "2", "1", "0"}));

        // decPlace -2 derives the decimals from the 0.2 step, giving one.
        const ScaleTicks automatic = ComputeScaleTicks(ScaleAxis::Y, ChartAxis {0, 1}, FigType::Num, 3, -2);
        QCOMPARE(automatic.labels, QStringList({"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}));
    }

    void labelKinds()
    {
        // NoFigs keeps every major and minor tick but gives each an empty label; NoScales produces
        // no ticks and no labels.
        const ScaleTicks nofigs = ComputeScaleTicks(ScaleAxis::X, ChartAxis {0, 7}, FigType::NoFigs, 4, 0);
        QCOMPARE(nofigs.major.size(), 8);
        QCOMPARE(nofigs.labels.size(), 8);
        for (const QString &l : nofigs.labels)
            QVERIFY(l.isEmpty());
        QVERIFY(!nofigs.minor.isEmpty());

        const ScaleTicks none = ComputeScaleTicks(ScaleAxis::X, ChartAxis {0, 7}, FigType::NoScales, 4, 0);
        QVERIFY(none.major.isEmpty() && none.minor.isEmpty() && none.labels.isEmpty());
    }

    void logarithmicScale()
    {
        // A log axis over three decades labels each power of ten, and its 24 minor ticks match
        // eight per decade across the three decades. Under one decade, as 2..8, the ticks are
        // spaced as on a linear axis, with a step of 2 giving 3 intervals.
        const ScaleTicks t = ComputeScaleTicks(ScaleAxis::X, ChartAxis {1, 1000, true}, FigType::Num, 3, 0);
        QCOMPARE(t.labels, QStringList({"1", "10", "100", "1000"}));
        QCOMPARE(t.minor.size(), 24);
        // Less than a decade: ticks as on a linear scale.
        const ScaleTicks narrow = ComputeScaleTicks(ScaleAxis::Y, ChartAxis {2, 8, true}, FigType::Num, 3, 0);
        QCOMPARE(narrow.labels, QStringList({"2", "4", "6", "8"}));
    }

    void dateTimeNotices()
    {
        // DateTime values are days counted from the epoch the QDate arithmetic below uses; limits
        // of 0..60, a falling range and a hi of 3000001 all return this three-word notice.
        const QStringList invalid = {"invalid", "DateTime", "scale"};
        QCOMPARE(ComputeScaleTicks(ScaleAxis::Y, ChartAxis {0, 60}, FigType::DateTime, 6, 0).notice, invalid);
        QCOMPARE(ComputeScaleTicks(ScaleAxis::Y, ChartAxis {10, 5}, FigType::DateTime, 6, 0).notice, invalid);
        QCOMPARE(ComputeScaleTicks(ScaleAxis::Y, ChartAxis {10, 3000001}, FigType::DateTime, 6, 0).notice, invalid);
        // 3 / 86400 of a day is three seconds; that range returns its own four-line notice and no
        // major ticks.
        const ScaleTicks tiny = ComputeScaleTicks(ScaleAxis::Y, ChartAxis {35000, 35000 + 3.0 / 86400}, FigType::DateTime, 6, 0);
        QCOMPARE(tiny.notice, QStringList({"DateTime", "range is", "below 1", "second"}));
        QVERIFY(tiny.major.isEmpty());
    }

    void dateTimeHours()
    {
        TDTLabel f;
        f.MonthName = false;
        // One day with minTick 4 gives a tick every six hours, 5 in all; a tick at midnight adds
        // its date on a second line, as dd-MM-yyyy because MonthName is off, while the others show
        // only the time.
        const ScaleTicks t = ComputeScaleTicks(ScaleAxis::X, ChartAxis {35000, 35001}, FigType::DateTime, 4, 0, f);
        QCOMPARE(t.major.size(), 5);
        const QString day1 = QDate(1899, 12, 30).addDays(35000).toString("dd-MM-yyyy");
        const QString day2 = QDate(1899, 12, 30).addDays(35001).toString("dd-MM-yyyy");
        QCOMPARE(t.labels.first(), "00:00:00\n" + day1);
        QCOMPARE(t.labels[1], QStringLiteral("06:00:00"));
        QCOMPARE(t.labels.last(), "00:00:00\n" + day2);
    }

    void dateTimeMonths()
    {
        TDTLabel f;
        f.MonthName = false;
        f.DateOrder = doYYMMDD;
        // A 366-day range puts its ticks on the first of months, and doYYMMDD with MonthName off
        // labels them yyyy-MM; the loop checks each tick, so only a count of at least 6 is
        // required.
        const ScaleTicks t = ComputeScaleTicks(ScaleAxis::X, ChartAxis {35000, 35366}, FigType::DateTime, 6, 0, f);
        QVERIFY(t.major.size() >= 6);
        for (qsizetype i = 0; i < t.major.size(); ++i) {
            const QDate d = QDate(1899, 12, 30).addDays(qint64(t.major[i]));
            QCOMPARE(d.day(), 1);
            QCOMPARE(t.labels[i], d.toString("yyyy-MM"));
        }
    }

    void gridValues()
    {
        // GridValues yields the multiples of the step inside the axis, both ends included (0..7
        // gives 8) but only interior ones when the ends fall between (0.5..2.5 gives 1 and 2); a
        // zero step, or one that would need a billion lines, yields none.
        QCOMPARE(GridValues(ChartAxis {0, 7}, 1).size(), 8);
        QCOMPARE(GridValues(ChartAxis {0.5, 2.5}, 1), QList<double>({1, 2}));
        QVERIFY(GridValues(ChartAxis {0, 1}, 0).isEmpty());
        QVERIFY(GridValues(ChartAxis {0, 1e9}, 1).isEmpty());
    }

    void windowZoom()
    {
        const ChartScale s = WeekChart();
        // A drag from the bottom right to the top left corner of the plot area with sorting on
        // recovers the full ranges, since those corners map exactly to the axis limits.
        const auto all = ZoomWindowRanges(s, QPoint(412, 171), QPoint(60, 14), true);
        QVERIFY(all);
        QVERIFY(Near(all->loX, 0) && Near(all->hiX, 7) && Near(all->loY, 0) && Near(all->hiY, 600));

        // A rectangle of zero height, or of zero width, gives no ranges, whether sorted or not.
        QVERIFY(!ZoomWindowRanges(s, QPoint(100, 50), QPoint(200, 50), true));
        QVERIFY(!ZoomWindowRanges(s, QPoint(100, 50), QPoint(100, 150), false));

        // Unsorted: drawn rightwards and downwards keeps the axes; leftwards and upwards mirrors.
        const auto natural = ZoomWindowRanges(s, QPoint(60, 14), QPoint(412, 171), false);
        QVERIFY(Near(natural->loX, 0) && Near(natural->hiX, 7) && Near(natural->loY, 0) && Near(natural->hiY, 600));
        const auto mirrored = ZoomWindowRanges(s, QPoint(412, 171), QPoint(60, 14), false);
        // Dragged from bottom right to top left without sorting, both axes come out falling: x
        // runs 7..0 and y 600..0.
        QVERIFY(Near(mirrored->loX, 7) && Near(mirrored->hiX, 0) && Near(mirrored->loY, 600) && Near(mirrored->hiY, 0));
    }

    void pan()
    {
        // In SquareChart one pixel is 0.1 on x and 1 on y. Moving 10 pixels right lowers x by 1
        // and moving 10 pixels down raises y by 10, so the data moves with the mouse.
        const ChartScale s = SquareChart(0, 10, 0, 100);
        const ChartRanges r = PanRanges(s, s.ranges(), 10, 10);
        QVERIFY(Near(r.loX, -1) && Near(r.hiX, 9));
        QVERIFY(Near(r.loY, 10) && Near(r.hiY, 110));

        // On a log x axis over two decades, 50 pixels are one decade, so the range divides by ten:
        // 0.1..10.
        ChartScale l = SquareChart(1, 100, 0, 100);
        l.x.log = true;
        l.update();
        const ChartRanges lr = PanRanges(l, l.ranges(), 50, 0);
        QVERIFY(Near(lr.loX, 0.1) && Near(lr.hiX, 10));
    }

    void zoomDrag()
    {
        ChartScale s = SquareChart(0, 10, 0, 100);
        s.width = 200; // the half-ranges follow the control's size, not the plot's
        s.height = 100;
        // Each end moves by the axis's half-range times the drag over the control's size: x's 5
        // times 50/200 is 1.25, giving 1.25..8.75, and y's 50 times 20/100 is 10, giving 10..90;
        // positive x and negative y drags zoom in.
        const ChartRanges in = ZoomDragRanges(s, s.ranges(), 50, -20);
        QVERIFY(Near(in.loX, 1.25) && Near(in.hiX, 8.75));
        QVERIFY(Near(in.loY, 10) && Near(in.hiY, 90));
        // The opposite drags widen by the same rule: 5 x 100/200 = 2.5 on x and 50 x 50/100 = 25
        // on y.
        const ChartRanges out = ZoomDragRanges(s, s.ranges(), -100, 50);
        QVERIFY(Near(out.loX, -2.5) && Near(out.hiX, 12.5));
        QVERIFY(Near(out.loY, -25) && Near(out.hiY, 125));
    }
};

// QTEST_GUILESS_MAIN supplies main() without a GUI application object, and the .moc include
// provides the meta-object code that Q_OBJECT needs for a class defined in a .cpp file.
QTEST_GUILESS_MAIN(TestChartScale)
#include "test_chart_scale.moc"
