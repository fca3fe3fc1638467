// The periods of the reports: month, half-year and year ranges and the week's Monday.
#include "reports/periods.h"

#include <QtTest>

using namespace linjemon;

class TestPeriods : public QObject {
    Q_OBJECT
private slots:
    void ranges();
    void weekStart_data();
    void weekStart();
};

void TestPeriods::ranges()
{
    // MonthRange ends on the month's real last day: February 1996 is a leap month of 29 days,
    // while February 1997 has 28.
    QCOMPARE(MonthRange(QDate(1996, 2, 10)).last, QDate(1996, 2, 29));
    QCOMPARE(MonthRange(QDate(1997, 2, 10)).last, QDate(1997, 2, 28));
    QCOMPARE(MonthRange(QDate(1996, 4, 30)).first, QDate(1996, 4, 1));
    QCOMPARE(MonthRange(QDate(1996, 4, 30)).last, QDate(1996, 4, 30));
    // HalfYearRange takes the year and the half, 1 or 2, and the Number accessors give its dates
    // as yyyymmdd integers.
    QCOMPARE(HalfYearRange(1996, 1).lastNumber(), 19960630);
    QCOMPARE(HalfYearRange(1996, 2).firstNumber(), 19960701);
    QCOMPARE(YearRange(QDate(1996, 7, 1)).lastNumber(), 19961231);
}

void TestPeriods::weekStart_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDate>("monday");
    // WeekStart gives the Monday on or before the date, so a Sunday belongs to the week begun six
    // days earlier, even across New Year.
    QTest::newRow("Sunday") << QDate(1996, 9, 22) << QDate(1996, 9, 16);
    QTest::newRow("Monday") << QDate(1996, 9, 16) << QDate(1996, 9, 16);
    QTest::newRow("Wednesday") << QDate(1996, 9, 18) << QDate(1996, 9, 16);
    QTest::newRow("across New Year") << QDate(1997, 1, 1) << QDate(1996, 12, 30);
}

void TestPeriods::weekStart()
{
    QFETCH(QDate, date);
    QFETCH(QDate, monday);
    QCOMPARE(WeekStart(date), monday);
    QCOMPARE(WeekRange(date).last, monday.addDays(6));
}

QTEST_GUILESS_MAIN(TestPeriods)
#include "test_periods.moc"
