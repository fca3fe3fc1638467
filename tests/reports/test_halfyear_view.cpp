// The half-year table, its month titles and the year stepping (its graph's y range: with the
// week's).
#include "reports/halfyear_view.h"
#include "reports/report_texts.h"
#include "support/temp_data_dir.h"

#include <QtTest>

using namespace linjemon;
using linjemon::testsupport::crlf;
using linjemon::testsupport::TempDataDir;

class TestHalfYearView : public QObject {
    Q_OBJECT
private slots:
    void sundayBandWhiteInEveryMonth();
    void internetFreeMinutesFromFirstOfMonth();
    void rowTitles_data();
    void rowTitles();
    void stepping();
    void halfOfDate();
};

void TestHalfYearView::sundayBandWhiteInEveryMonth()
{
    TempDataDir dir;
    // Tid1 is empty and Tid2 is set, so of the four band columns only the second is in use.
    dir.write(QStringLiteral("lm.ini"), crlf({"[TELE]", "Aktiv=Helg", "", "[Helg]", "Tid1=", "Tid2=0000/2359/60/0,22/0/0/1", ""}));
    // The Monday hour falls outside the band, so the band column shows only the July hour and the
    // one second in December: 3600 + 1 seconds make the total 1:00:01.
    dir.write(QStringLiteral("lm.tlf"), crlf({"19960707 100000 110000 60 0,22 0 PER",    // Sunday
                                              "19960708 100000 110000 60 0,22 0 PER",    // Monday: no band
                                              "19961229 100000 100001 60 0,22 0 PER"})); // Sunday
    ViewRequest r;
    r.dataDir = dir.path();
    r.date = QDate(1996, 9, 1);
    // The date is in September and the half is 2, so the table runs from July to December, as its
    // headline shows.
    const HalfYearFigures t = ComputeHalfYear(r, 2);
    QCOMPARE(t.inUse, (std::array<bool, 4> {false, true, false, false}));
    // Every month row marks the same band as applying, not only July and December, which have
    // records.
    for (const auto &row : t.applies)
        QCOMPARE(row, (std::array<bool, 4> {false, true, false, false}));
    QCOMPARE(t.cells[0][1], QStringLiteral("  1:00:00"));
    // A lone second is shown as a right-aligned 1, without the hours and minutes.
    QCOMPARE(t.cells[5][1], QStringLiteral("        1"));
    QCOMPARE(t.total, QStringLiteral("  1:00:01"));
    QCOMPARE(t.headline, QStringLiteral("1.jul 1996 - 31.des 1996"));
}

void TestHalfYearView::internetFreeMinutesFromFirstOfMonth()
{
    TempDataDir dir;
    dir.write(QStringLiteral("lm.ini"), crlf({"[INTERNET]", "Aktiv=Nett", "", "[Nett]", "Tid1=0000/2359/60/0,25/60/1/1/1", ""}));
    // The January record ends at 23:30 on the 31st, so its 30 minutes stay in January's 60 free
    // minutes. February's 100 + 10 minutes pass the allowance by 50, and the record priced at 0
    // adds no cost, which leaves 40 paid minutes at 0,25 = 10,00.
    dir.write(QStringLiteral("lm.isp"), crlf({"19960131 230000 233000 60 0,25 0 60 PER", "19960201 100000 114000 60 0,25 0 60 PER", "19960215 100000 101000 60 0 1,50 60 PER"}));
    ViewRequest r;
    r.dataDir = dir.path();
    r.measure = Measure::NetCost;
    // A March date with half 1 gives January to June.
    r.date = QDate(1996, 3, 1);
    const HalfYearFigures t = ComputeHalfYear(r, 1);
    QCOMPARE(t.cells[0][0], QString());                   // January: 30 of 60 free minutes
    QCOMPARE(t.cells[1][0], QStringLiteral("    10,00")); // February: 100 minutes, 40 paid; price 0 gives 0
    QCOMPARE(t.rowTitles[1], QStringLiteral("Februar  "));
}

void TestHalfYearView::rowTitles_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("half");
    QTest::addColumn<QStringList>("titles");
    // First-half titles end in two spaces and second-half titles in one; code 7 falls back to the
    // titles of code 1.
    QTest::newRow("no 1") << 1 << 1 << QStringList {"Januar  ", "Februar  ", "Mars  ", "April  ", "Mai  ", "Juni  "};
    QTest::newRow("sv 1") << 2 << 1 << QStringList {"Januari  ", "Februari  ", "Mars  ", "April  ", "Maj  ", "Juni  "};
    QTest::newRow("da 1") << 3 << 1 << QStringList {"Januar  ", "Februar  ", "Marts  ", "April  ", "Maj  ", "Juni  "};
    QTest::newRow("no 2") << 1 << 2 << QStringList {"Juli ", "August ", "September ", "Oktober ", "November ", "Desember "};
    QTest::newRow("sv 2") << 2 << 2 << QStringList {"Juli ", "Augusti ", "September ", "Oktober ", "November ", "December "};
    QTest::newRow("da 2") << 3 << 2 << QStringList {"Juli ", "August ", "September ", "Oktober ", "November ", "December "};
    QTest::newRow("other code") << 7 << 1 << QStringList {"Januar  ", "Februar  ", "Mars  ", "April  ", "Mai  ", "Juni  "};
}

void TestHalfYearView::rowTitles()
{
    QFETCH(int, language);
    QFETCH(int, half);
    QFETCH(QStringList, titles);
    QCOMPARE(HalfYearRowTitles(language, half), titles);
}

void TestHalfYearView::stepping()
{
    // The step is a whole year. 29 February becomes 28 February in a year that is not a leap year,
    // in both directions.
    QCOMPARE(StepHalfYear(QDate(1996, 2, 29), -1), QDate(1995, 2, 28));
    QCOMPARE(StepHalfYear(QDate(1996, 2, 29), 1), QDate(1997, 2, 28));
    QCOMPARE(StepHalfYear(QDate(1996, 9, 18), 1), QDate(1997, 9, 18));
    // The caption offers the half that is not shown.
    QCOMPARE(SwitchHalfCaption(1, 1), QStringLiteral("Vis andre halvår"));
    QCOMPARE(SwitchHalfCaption(2, 1), QStringLiteral("Vis første halvår"));
}

void TestHalfYearView::halfOfDate()
{
    // The halves part between 30 June and 1 July.
    QCOMPARE(HalfOf(QDate(1996, 7, 1)), 2);
    QCOMPARE(HalfOf(QDate(1996, 6, 30)), 1);
}

QTEST_GUILESS_MAIN(TestHalfYearView)
#include "test_halfyear_view.moc"
