// The week table, the y range of the week's and the half-year's graphs and the week stepping.
#include "reports/halfyear_view.h"
#include "reports/report_texts.h"
#include "reports/week_view.h"
#include "support/temp_data_dir.h"

#include <QtTest>

using namespace linjemon;
using linjemon::testsupport::crlf;
using linjemon::testsupport::TempDataDir;

namespace {

const QByteArray kIni = crlf({"[TELE]", "Aktiv=Dag", "", "[Dag]", "Start=0,60",
                              "Tid1=0800/1700/60/0,22/1/0/0", "Tid2=1700/0800/60/0,11/1/1/1", "Tid3=",
                              "Tid4=0800/1700/60/0,11/0/1/0", ""});

ViewRequest request(const TempDataDir &dir, const QDate &date, Measure m = Measure::Time)
{
    ViewRequest r;
    r.dataDir = dir.path();
    r.date = date;
    r.measure = m;
    return r;
}

} // namespace

class TestWeekView : public QObject {
    Q_OBJECT
private slots:
    void emptyWeekShowsBandsAndShading();
    void cellsSumsAndTotal();
    void openSegmentCounted();
    void userFilter();
    void missingSettingsUseKommunetakst();
    void yMax_data();
    void yMax();
    void stepping();
};

void TestWeekView::emptyWeekShowsBandsAndShading()
{
    TempDataDir dir;
    dir.write(QStringLiteral("lm.ini"), kIni);
    // 22 Sep 1996 is a Sunday, and the week shown runs Monday to Sunday, so it ends on the day
    // asked for.
    const TableFigures t = ComputeWeek(request(dir, QDate(1996, 9, 22)));
    QCOMPARE(t.range.first, QDate(1996, 9, 16));
    QCOMPARE(t.headline, QStringLiteral("16.sep 1996 - 22.sep 1996"));
    // Band titles are the start and end times of each Tid line; the empty Tid3 gives an empty
    // title and is marked not in use.
    QCOMPARE(t.bandTitles, (std::array<QString, 4> {"0800-1700", "1700-0800", "", "0800-1700"}));
    QCOMPARE(t.inUse, (std::array<bool, 4> {true, true, false, true}));
    // The row index counts from Monday, and each band's entry comes from its weekday, Saturday or
    // Sunday flag in the ini.
    QCOMPARE(t.applies[0], (std::array<bool, 4> {true, true, false, false}));  // Monday
    QCOMPARE(t.applies[5], (std::array<bool, 4> {false, true, false, true}));  // Saturday
    QCOMPARE(t.applies[6], (std::array<bool, 4> {false, true, false, false})); // Sunday
    // No lm.tlf is written, so nothing is found, and every cell and the total stay empty text
    // rather than a zero.
    QVERIFY(!t.recordsFound);
    for (const auto &row : t.cells)
        for (const QString &c : row)
            QVERIFY(c.isEmpty());
    QVERIFY(t.total.isEmpty());
    // With nothing recorded, the time graph still gets its floor of 600 seconds.
    QCOMPARE(WeekGraphYMax(t), qint64(600));
    QCOMPARE(t.rowTitles.first(), QStringLiteral("Mandag  "));
}

void TestWeekView::cellsSumsAndTotal()
{
    TempDataDir dir;
    dir.write(QStringLiteral("lm.ini"), kIni);
    dir.write(QStringLiteral("lm.tlf"), crlf({
                                            "19960915 100000 110000 60 0,22 0,60 PER", // Sunday before: not in the week
                                            "19960916 170000 171000 60 0,22 0,60 PER", // Monday 17:00: band 1 (inclusive end)
                                            "19960916 220000 230000 60 0,11 0,60 PER", // Monday night: band 2
                                            "19960921 100000 100100 60 0,11 0,60 PER", // Saturday: band 4
                                            "19960922 100000 103000 60 0,22 0,60 PER", // Sunday 10:00: in no band
                                            "19960922 233000 003000 60 0,11 0,60 PER", // Sunday into Monday: Sunday, band 2
                                        }));
    // The 18th is a Wednesday, so this is the same Monday-to-Sunday week as in the first test.
    TableFigures t = ComputeWeek(request(dir, QDate(1996, 9, 18)));
    // Cells are right-aligned to nine characters; under an hour, a duration shows only minutes and
    // seconds.
    QCOMPARE(t.cells[0][0], QStringLiteral("    10:00"));
    QCOMPARE(t.cells[0][1], QStringLiteral("  1:00:00"));
    QCOMPARE(t.rowSums[0], QStringLiteral("  1:10:00"));
    QCOMPARE(t.cells[5][3], QStringLiteral("     1:00"));
    // The call from Sunday 23:30 to Monday 00:30 is counted whole on the day it started.
    QCOMPARE(t.cells[6][1], QStringLiteral("  1:00:00"));
    QCOMPARE(t.columnSums[1], QStringLiteral("  2:00:00"));
    // 10:00 + 1:00:00 + 1:00 + 1:00:00. The Sunday 10:00 call lies in no band that applies on
    // Sunday and adds nothing, and the 15th lies before the week.
    QCOMPARE(t.total, QStringLiteral("  2:11:00"));
    QCOMPARE(WeekGraphYMax(t), qint64(5400)); // 4200 s rounds up to a multiple of 1800

    // The same records priced as telephone cost: the band's rate per tick times the ticks, plus
    // 0,60 per call, shown with a decimal comma.
    t = ComputeWeek(request(dir, QDate(1996, 9, 18), Measure::PhoneCost));
    QCOMPARE(t.cells[0][0], QStringLiteral("     2,80")); // 10 ticks of 0,22 + 0,60
    QCOMPARE(t.cells[0][1], QStringLiteral("     7,20")); // 60 ticks of 0,11 + 0,60
    // values keeps the unformatted number: one tick of 0,11 plus 0,60 for Saturday's one-minute
    // call.
    QCOMPARE(t.values[5][3], 0.11 + 0.6);
    // 2,80 + 7,20 + 0,71, plus 7,20 for Sunday's hour in band 2; the Sunday call outside every
    // band adds nothing.
    QCOMPARE(t.total, QStringLiteral("    17,91"));
}

void TestWeekView::openSegmentCounted()
{
    TempDataDir dir;
    dir.write(QStringLiteral("lm.ini"), kIni);
    const QByteArray line = "19960917 100000 101000 60 0,22 0,60 PER";
    dir.write(QStringLiteral("lm.tlf"), crlf({line.constData()}));
    ViewRequest r = request(dir, QDate(1996, 9, 17));
    r.phoneOpenLine = line; // the same text as in the file is counted once
    QCOMPARE(ComputeWeek(r).total, QStringLiteral("    10:00"));
    r.phoneOpenLine = "19960917 120000 120500 60 0,22 0,60 PER";
    // An open line that differs from every file line is added to the records: 10 + 5 minutes.
    QCOMPARE(ComputeWeek(r).total, QStringLiteral("    15:00"));
    // The internet line does not count in the telephone views.
    r.phoneOpenLine.clear();
    // Given as the internet's open line instead, the same five minutes leave the total at ten.
    r.netOpenLine = "19960917 120000 120500 60 0,22 0 0 PER";
    QCOMPARE(ComputeWeek(r).total, QStringLiteral("    10:00"));
}

void TestWeekView::userFilter()
{
    TempDataDir dir;
    dir.write(QStringLiteral("lm.ini"), kIni);
    // Two records on the 17th: ten minutes for Per and one minute written for (ALLE).
    dir.write(QStringLiteral("lm.tlf"), crlf({"19960917 100000 101000 60 0,22 0,60 Per", "19960917 110000 110100 60 0,22 0,60 (ALLE)"}));
    ViewRequest r = request(dir, QDate(1996, 9, 17));
    r.user = UserFilter("Per");
    // Filtering on Per keeps only Per's record; the record written for (ALLE) is left out.
    QCOMPARE(ComputeWeek(r).total, QStringLiteral("    10:00"));
    r.user = UserFilter("per");
    // The user match is case-sensitive, so nothing counts, and the total is empty text.
    QCOMPARE(ComputeWeek(r).total, QString());
    // The all-users entry means every user; a record written for all users counts only then.
    r.user = UserFilter("(ALLA)");
    QVERIFY(r.user.isEmpty());
    // With no filter, both records count: 10 + 1 minutes.
    QCOMPARE(ComputeWeek(r).total, QStringLiteral("    11:00"));
}

void TestWeekView::missingSettingsUseKommunetakst()
{
    TempDataDir dir;
    // There is no [TELE] section here, only [Kommunetakst]; the week takes its bands from that
    // section.
    dir.write(QStringLiteral("lm.ini"), crlf({"[Kommunetakst]", "Tid1=0000/2359/60/0,22/1/1/1", ""}));
    dir.write(QStringLiteral("lm.tlf"), crlf({"19960917 100000 101000 60 0,22 0,60 PER"}));
    const TableFigures t = ComputeWeek(request(dir, QDate(1996, 9, 17)));
    QCOMPARE(t.bandTitles[0], QStringLiteral("0000-2359"));
    // The call is counted in that section's single all-day band.
    QCOMPARE(t.total, QStringLiteral("    10:00"));
}

// One rule for the y range of both graphs; the half-year's has the floor of the week's.
void TestWeekView::yMax_data()
{
    QTest::addColumn<bool>("halfYear");
    QTest::addColumn<int>("measure");
    QTest::addColumn<QStringList>("rowSums");
    QTest::addColumn<qint64>("yMax");
    const int time = int(Measure::Time), phone = int(Measure::PhoneCost), net = int(Measure::NetCost);
    // QStringList(7) is seven empty row sums; nothing recorded gives the time floor of 600 s.
    QTest::newRow("empty time") << false << time << QStringList(7) << qint64(600);
    // 59 minutes rounds up to the next multiple of 1800 seconds, which is 3600.
    QTest::newRow("59 minutes") << false << time << QStringList {FormatDuration(3540)} << qint64(3600);
    QTest::newRow("1 hour 10") << false << time << QStringList {"", "", FormatDuration(4200)} << qint64(5400);
    QTest::newRow("exactly 600") << false << time << QStringList {FormatDuration(600)} << qint64(600);
    // Costs have a floor of 10; 123,40 goes up to 150, and 99,40 goes up to 100.
    QTest::newRow("empty cost") << false << phone << QStringList(7) << qint64(10);
    QTest::newRow("123,40") << false << phone << QStringList {FormatAmount(123.4)} << qint64(150);
    QTest::newRow("99,40") << false << net << QStringList {FormatAmount(99.4)} << qint64(100);
    // The amount is first rounded to a whole 11, and the range for that is 20.
    QTest::newRow("10,60 rounds to 11") << false << net << QStringList {FormatAmount(10.6)} << qint64(20);
    QTest::newRow("half-year: empty time") << true << time << QStringList(6) << qint64(600);
    QTest::newRow("half-year: 10 hours") << true << time << QStringList {"", "", FormatDuration(36000), "", "", ""} << qint64(36000);
    // One second over ten hours goes up to 37800, the next multiple of 1800.
    QTest::newRow("half-year: 10 hours and 1 second") << true << time << QStringList {FormatDuration(36001)} << qint64(37800);
    QTest::newRow("half-year: empty cost") << true << phone << QStringList(6) << qint64(10);
    // 250,10 rounds to a whole 250, and the range stays at 250.
    QTest::newRow("half-year: 250,10") << true << phone << QStringList {FormatAmount(250.1)} << qint64(250);
}

void TestWeekView::yMax()
{
    QFETCH(bool, halfYear);
    QFETCH(int, measure);
    QFETCH(QStringList, rowSums);
    QFETCH(qint64, yMax);
    // This TableFigures has only the measure and the formatted row sums filled in, so the y range
    // is worked out from that text alone.
    TableFigures t;
    t.measure = Measure(measure);
    t.rowSums.assign(rowSums.begin(), rowSums.end());
    QCOMPARE(halfYear ? HalfYearGraphYMax(t) : WeekGraphYMax(t), yMax);
}

void TestWeekView::stepping()
{
    // Stepping moves by whole weeks of seven days, across the year's end in either direction.
    QCOMPARE(StepWeek(QDate(1997, 1, 2), -1), QDate(1996, 12, 26));
    QCOMPARE(StepWeek(QDate(1996, 12, 30), 1), QDate(1997, 1, 6));
    ViewRequest r;
    r.date = QDate(1997, 1, 1);
    TempDataDir dir;
    r.dataDir = dir.path();
    // 1 Jan 1997 is a Wednesday; its week starts in December, and the headline gives both years.
    QCOMPARE(ComputeWeek(r).headline, QStringLiteral("30.des 1996 - 5.jan 1997"));
    r.language = 2;
    r.date = QDate(1997, 3, 5);
    QCOMPARE(ComputeWeek(r).headline, QStringLiteral("3.mars 1997 - 9.mars 1997"));
    QCOMPARE(ComputeWeek(r).rowTitles.first(), QStringLiteral("Måndag  "));
}

QTEST_GUILESS_MAIN(TestWeekView)
#include "test_week_view.moc"
