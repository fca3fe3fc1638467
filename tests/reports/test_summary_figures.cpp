// The summary's fifteen figures, its own reading loop and its texts.
#include "reports/summary_figures.h"
#include "support/temp_data_dir.h"
#include "storage/record_line.h"

#include <QtTest>

using namespace linjemon;
using linjemon::testsupport::crlf;
using linjemon::testsupport::TempDataDir;

namespace {

// Sets only the data folder and today. The periods, the user and the open lines stay at their
// defaults, so only today, the week, the month and the year have dates.
SummaryInput input(const TempDataDir &dir, const QDate &today)
{
    SummaryInput in;
    in.dataDir = dir.path();
    in.today = today;
    return in;
}

} // namespace

class TestSummaryFigures : public QObject {
    Q_OBJECT
private slots:
    void periodDates_data();
    void periodDates();
    void inPeriodSet_data();
    void inPeriodSet();
    void phoneFigures();
    void weekAcrossNewYear();
    void fileOrderWithDuplicatesAndOpenLine();
    void freeMinutesPerMonthOfEachYear();
    void freeMinutesTakenAlsoAtPriceZero();
    void unreadableLogs();
    void formatSummaryAmount_data();
    void formatSummaryAmount();
    void userList();
    void captions();
};

void TestSummaryFigures::periodDates_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("numbers"); // from and to of the three boxes
    // The six texts are the from and to dates of three period boxes, written as dd.mm yyyy. A box
    // gets dates only when both of its texts are dates; otherwise both stay 0.
    QTest::newRow("time box") << QStringList {"05.09 1996", "30.09 1996", "", "", "", ""}
                              << QList<int> {19960905, 19960930, 0, 0, 0, 0};
    QTest::newRow("only from") << QStringList {"", "", "05.09 1996", "", "", ""} << QList<int> {0, 0, 0, 0, 0, 0};
    // The prompt text in place of a date leaves the internet box at 0.
    QTest::newRow("prompt") << QStringList {"", "", "", "", "(velg dato)", "01.01 1996"} << QList<int> {0, 0, 0, 0, 0, 0};
    QTest::newRow("internet box") << QStringList {"", "", "", "", "01.01 1995", "31.12 1995"}
                                  << QList<int> {0, 0, 0, 0, 19950101, 19951231};
    QTest::newRow("not a date") << QStringList {"xx.09 1996", "30.09 1996", "", "", "", ""}
                                << QList<int> {0, 0, 0, 0, 0, 0};
}

void TestSummaryFigures::periodDates()
{
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, numbers);
    std::array<QString, 6> t;
    for (int i = 0; i < 6; ++i)
        t[i] = texts[i];
    const auto p = PeriodDates(t);
    for (int box = 0; box < 3; ++box) {
        QCOMPARE(p[box].from, numbers[2 * box]);
        QCOMPARE(p[box].to, numbers[2 * box + 1]);
    }
}

void TestSummaryFigures::inPeriodSet_data()
{
    QTest::addColumn<int>("date");
    QTest::addColumn<bool>("phone");
    QTest::addColumn<bool>("net");
    // Today is Sunday 22 September 1996; time period in 1995, internet period in 1994.
    QTest::newRow("today") << 19960922 << true << true;
    QTest::newRow("Monday of the week") << 19960916 << true << true;
    QTest::newRow("month") << 19960901 << true << true;
    QTest::newRow("year") << 19960101 << true << true;
    QTest::newRow("time period") << 19950601 << true << false;
    QTest::newRow("internet period") << 19940601 << false << true;
    QTest::newRow("none") << 19930601 << false << false;
}

void TestSummaryFigures::inPeriodSet()
{
    QFETCH(int, date);
    QFETCH(bool, phone);
    QFETCH(bool, net);
    // Today, Sunday 22 September, gives the week from Monday 16 to Sunday 22. The first box holds
    // 1995 and the third holds 1994.
    const SummaryDates d = MakeSummaryDates(QDate(1996, 9, 22), {"01.01 1995", "31.12 1995", "", "", "01.01 1994", "31.12 1994"});
    QCOMPARE(d.weekFirst, 19960916);
    QCOMPARE(d.weekLast, 19960922);
    // A date counts for telephone when it lies in today, the week, the month, the year or the
    // first box, and for internet when it lies in those or the third box.
    QCOMPARE(InPeriodSet(date, Track::Phone, d), phone);
    QCOMPARE(InPeriodSet(date, Track::Net, d), net);
}

void TestSummaryFigures::phoneFigures()
{
    TempDataDir dir;
    dir.write(QStringLiteral("lm.tlf"), crlf({
                                            "19960101 100000 101000 60 0,22 0,60 PER",
                                            "19960902 100000 100105 60 0,22 0,60 PER",
                                            "19960916 100000 100007 60 0,22 0,60 PER",
                                            "19960917 100000 120304 60 0,22 0,60 PER",
                                            "19960917 120000 120000 0 0 1,50 KARI",
                                        }));
    SummaryInput in = input(dir, QDate(1996, 9, 17));
    // The time box runs from 2 to 16 September, the second box holds only 1 January, and the
    // internet box is empty.
    in.periods = {"02.09 1996", "16.09 1996", "01.01 1996", "01.01 1996", "", ""};
    SummaryResult r = SummaryFigures(in);
    QVERIFY(r.phoneComputed);
    // Today's 10:00:00 to 12:03:04 is 7384 seconds; KARI's record adds no time.
    QCOMPARE(r.timeTexts[Today], QStringLiteral("  2:03:04"));
    QCOMPARE(r.seconds[ThisWeek], qint64(7384 + 7));
    QCOMPARE(r.seconds[ThisMonth], qint64(7384 + 7 + 65));
    QCOMPARE(r.seconds[ThisYear], qint64(7384 + 7 + 65 + 600));
    QCOMPARE(r.timeTexts[ChosenPeriod], QStringLiteral("     1:12")); // 65 + 7 seconds
    QCOMPARE(r.phoneTexts[ChosenPeriod], QStringLiteral("    2,80")); // only 1 January
    // 124 ticks of 0,22 plus 0,60, and 1,50 for the record of tick length 0.
    QCOMPARE(r.phoneAmount[Today], 124 * 0.22 + 0.6 + 1.5);
    // No internet log was written, so its texts stay empty.
    QVERIFY(r.netTexts[Today].isEmpty());

    in.user = "KARI";
    r = SummaryFigures(in);
    // KARI's only record lasts 0 seconds, so the time cell is empty while its start cost still
    // shows.
    QCOMPARE(r.timeTexts[Today], QString());
    QCOMPARE(r.phoneTexts[Today], QStringLiteral("    1,50"));
}

void TestSummaryFigures::weekAcrossNewYear()
{
    TempDataDir dir;
    dir.write(QStringLiteral("lm.tlf"), crlf({"19961230 100000 100100 60 0,22 0 PER", "19970101 100000 100001 60 0,22 0 PER"}));
    const SummaryResult r = SummaryFigures(input(dir, QDate(1997, 1, 1)));
    // Wednesday 1 January 1997 is in the week from Monday 30 December, so the week holds both
    // records, 60 + 1 seconds. The month and the year hold only the 1 second of 1997.
    QCOMPARE(r.seconds[ThisWeek], qint64(61));
    QCOMPARE(r.seconds[ThisYear], qint64(1));
    QCOMPARE(r.seconds[ThisMonth], qint64(1));
}

void TestSummaryFigures::fileOrderWithDuplicatesAndOpenLine()
{
    TempDataDir dir;
    const char *line = "19960917 100000 100100 60 0,22 0 PER";
    // The empty, garbage and short lines add nothing to the total.
    dir.write(QStringLiteral("lm.tlf"), crlf({line, line, "", "garbage", "1996091"}));
    SummaryInput in = input(dir, QDate(1996, 9, 17));
    in.phoneOpenLine = line;
    // The summary neither sorts nor drops duplicates: three minutes.
    QCOMPARE(SummaryFigures(in).seconds[Today], qint64(180));
}

void TestSummaryFigures::freeMinutesPerMonthOfEachYear()
{
    TempDataDir dir;
    dir.write(QStringLiteral("lm.tlf"), QByteArray());
    dir.write(QStringLiteral("lm.isp"), crlf({"19950110 100000 113000 60 0,10 0 60 PER", "19960110 100000 113000 60 0,10 0 60 PER", "19960917 100000 103000 60 0,10 0 60 PER"}));
    SummaryInput in = input(dir, QDate(1996, 9, 17));
    in.periods = {"", "", "", "", "01.01 1995", "31.01 1995"};
    const SummaryResult r = SummaryFigures(in);
    QVERIFY(r.netComputed);
    // January pays 30 of its 90 minutes, the present month's record is free.
    QCOMPARE(r.netTexts[ThisMonth], QString());
    // January 1996 also pays for 30 minutes: 30 ticks of 60 seconds at 0,10 make 3,00. 17
    // September's 30 minutes fit within September's allowance.
    QCOMPARE(r.netTexts[ThisYear], QStringLiteral("    3,00"));
    // January 1995 had its own allowance: the chosen period does not use up January 1996's.
    QCOMPARE(r.netTexts[ChosenPeriod], QStringLiteral("    3,00"));
}

void TestSummaryFigures::freeMinutesTakenAlsoAtPriceZero()
{
    TempDataDir dir;
    dir.write(QStringLiteral("lm.tlf"), QByteArray());
    dir.write(QStringLiteral("lm.isp"), crlf({"19960916 100000 103000 0 0 1,50 60 PER", "19960917 100000 104000 60 0,25 0 60 PER"}));
    const SummaryResult r = SummaryFigures(input(dir, QDate(1996, 9, 17)));
    // Unlike the RecordStep trends, the summary draws the 30 price-0 minutes from the allowance,
    // which leaves 30 free minutes. The 40-minute record then pays 10 ticks at 0,25 on top of the
    // 1,50 start cost.
    QCOMPARE(r.netAmount[ThisWeek], 1.5 + 10 * 0.25);
}

void TestSummaryFigures::unreadableLogs()
{
    TempDataDir dir;
    // Neither log exists, so neither set of figures is computed.
    SummaryResult r = SummaryFigures(input(dir, QDate(1996, 9, 17)));
    QVERIFY(!r.phoneComputed);
    QVERIFY(!r.netComputed);
    // With a Session in progress its lines are read even without the files.
    SummaryInput in = input(dir, QDate(1996, 9, 17));
    in.phoneOpenLine = "19960917 100000 100005 60 0,22 0 PER";
    r = SummaryFigures(in);
    QVERIFY(r.phoneComputed);
    QVERIFY(!r.netComputed);
    // Five seconds show as a bare figure in the nine-character time cell.
    QCOMPARE(r.timeTexts[Today], QStringLiteral("        5"));
    in.netOpenLine = "19960917 100000 100005 60 0,22 0 0 PER";
    QVERIFY(SummaryFigures(in).netComputed);
}

void TestSummaryFigures::formatSummaryAmount_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");
    // Summary amounts are right-aligned in eight characters, one fewer than FormatAmount, and
    // widen past that rather than being cut; 0 gives an empty cell.
    QTest::newRow("0") << 0.0 << QString();
    QTest::newRow("12.5") << 12.5 << QStringLiteral("   12,50");
    QTest::newRow("12345.678") << 12345.678 << QStringLiteral("12345,68");
    QTest::newRow("123456.7") << 123456.7 << QStringLiteral("123456,70");
}

void TestSummaryFigures::formatSummaryAmount()
{
    QFETCH(double, amount);
    QFETCH(QString, text);
    QCOMPARE(FormatSummaryAmount(amount), text);
}

void TestSummaryFigures::userList()
{
    TempDataDir dir;
    dir.write(QStringLiteral("lm.tlf"), crlf({"19960917 100000 100100 60 0,22 0 per", "19960917 110000 110100 60 0,22 0 KARI", "19960917 120000 120100 60 0,22 0 Per", "19960917 130000 130100 60 0,22 0 (ALLE)"}));
    dir.write(QStringLiteral("lm.isp"), crlf({"19960917 100000 100100 60 0,22 0 0 OLA"}));
    bool readable = false;
    // The user list comes from the telephone log only, since OLA from the internet log is absent.
    // Names equal but for case appear once, as "per", and the list starts with the language's
    // all-users label, "(ALLA)" for language 2. The log's own "(ALLE)" name is not listed.
    QCOMPARE(SummaryUserList(dir.path(), 2, &readable), (QList<QByteArray> {"(ALLA)", "KARI", "per"}));
    QVERIFY(readable);
    TempDataDir empty;
    // Without logs the list holds only the label, here in its language 1 form, and readable is set
    // to false.
    QCOMPARE(SummaryUserList(empty.path(), 1, &readable), (QList<QByteArray> {"(ALLE)"}));
    QVERIFY(!readable);
}

void TestSummaryFigures::captions()
{
    const QDate d(1996, 6, 14);
    // The headline gives the weekday and month in full and in lower case. The captions capitalise
    // the month, and the year caption names the whole year.
    QCOMPARE(SummaryHeadline(d, 1), QStringLiteral("Sammendrag - fredag 14.juni"));
    QCOMPARE(SummaryMonthCaption(d, 1), QStringLiteral("Juni:"));
    QCOMPARE(SummaryYearCaption(d, 1), QStringLiteral("Hele 1996:"));
    QCOMPARE(SummaryMonthCaption(QDate(1996, 3, 1), 3), QStringLiteral("Marts:"));
    // An empty date text shows the language's prompt; any other text is shown as it stands.
    QCOMPARE(PeriodDateLabel(QString(), 2), QStringLiteral("(välj datum)"));
    QCOMPARE(PeriodDateLabel(QStringLiteral("05.09 1996"), 2), QStringLiteral("05.09 1996"));
}

QTEST_GUILESS_MAIN(TestSummaryFigures)
#include "test_summary_figures.moc"
