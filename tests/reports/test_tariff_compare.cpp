// The tariff comparison: Sessions split at another group's band edges and cut where their
// records pass into another period, a log the Monitor wrote priced again by its own group, and
// a small data directory worked out by hand.
#include "monitor/monitor.h"
#include "reports/summary_figures.h"
#include "reports/tariff_compare.h"
#include "support/temp_data_dir.h"

#include <QDir>
#include <QtTest>

using namespace linjemon;
using linjemon::testsupport::crlf;
using linjemon::testsupport::TempDataDir;

namespace {

QDateTime wallUtc(const char *text)
{
    QDateTime t = QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyyMMdd HHmmss"));
    return QDateTime(t.date(), t.time(), Qt::UTC);
}

BandTable bandsOf(std::initializer_list<const char *> strings)
{
    BandTable bands;
    int n = 0;
    for (const char *s : strings)
        ParsePhoneBand(QString::fromLatin1(s), bands[n++]);
    return bands;
}

QString compareDir()
{
    return QDir(qEnvironmentVariable("LINJEMON_SOURCE_DIR")).filePath(QStringLiteral("tests/data/compare/"));
}

const CompareRow *row(const QList<CompareRow> &rows, const QString &name)
{
    for (const CompareRow &r : rows)
        if (!r.recorded && r.name == name)
            return &r;
    return nullptr;
}

// Groups and providers whose bands change at midnight between a weekday and the weekend: Flat
// costs 1 a minute every day, Helg 1 on weekdays and 2 at the weekend; NettHelg 0,50 and 1
// with 30 free minutes a month. A costs 0,30 a minute every day and 0,75 a start; NettJevn
// 0,50 a minute every day with 10 free minutes a month.
const QByteArray kEdgeIni = "[TAKSTER]\r\nFlat=\r\nHelg=\r\nA=\r\n\r\n[TELE]\r\nAktiv=Flat\r\n\r\n"
                            "[Flat]\r\nStart=0\r\nTid1=0000/2359/60/1/1/1/1\r\n\r\n"
                            "[Helg]\r\nStart=0\r\nTid1=0000/2359/60/1/1/0/0\r\nTid2=0000/2359/60/2/0/1/1\r\n\r\n"
                            "[A]\r\nStart=0,75\r\nTid1=0000/2359/60/0,3/1/1/1\r\n\r\n"
                            "[LEVERANDOR]\r\nNettHelg=\r\nNettJevn=\r\n\r\n[INTERNET]\r\nBetaler=1\r\nAktiv=NettHelg\r\n\r\n"
                            "[NettHelg]\r\nFritot=30\r\nStart=0\r\n"
                            "Tid1=0000/2359/60/0,5/30/1/0/0\r\nTid2=0000/2359/60/1/30/0/1/1\r\n\r\n"
                            "[NettJevn]\r\nFritot=10\r\nStart=0\r\nTid1=0000/2359/60/0,5/10/1/1/1\r\n\r\n";

double amountOf(const QList<CompareRow> &rows, const QString &name)
{
    if (name.isEmpty())
        return rows.isEmpty() ? -1 : rows[0].amount;
    const CompareRow *r = row(rows, name);
    return r ? r->amount : -1;
}

} // namespace

class TestTariffCompare : public QObject {
    Q_OBJECT
private slots:
    void splitAtBandEdges_data();
    void splitAtBandEdges();
    void joinedSessions_data();
    void joinedSessions();
    void handComputed_data();
    void handComputed();
    void activeGroupReproducesWhatTheMonitorWrote();
    void secondsCountInTheirRecordsPeriod_data();
    void secondsCountInTheirRecordsPeriod();
    void recordedFreeMinutesInFileOrder_data();
    void recordedFreeMinutesInFileOrder();
};

void TestTariffCompare::splitAtBandEdges_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("pieces"); // "hhmmss-hhmmss/band"

    // 1996-09-10 is a Tuesday, 1996-09-13 a Friday.
    QTest::newRow("no edge") << "19960910 100000"
                             << "19960910 103000" << QStringList {"100000-103000/1"};
    QTest::newRow("edge at 17:00") << "19960910 165530"
                                   << "19960910 170510"
                                   << QStringList {"165530-170000/1", "170000-170510/2"};
    QTest::newRow("ends on the edge") << "19960910 165000"
                                      << "19960910 170000" << QStringList {"165000-170000/1"};
    // The end of a band across midnight does not hold: 07:59 is in no band.
    QTest::newRow("three edges") << "19960910 075800"
                                 << "19960910 170100"
                                 << QStringList {"075800-075900/2", "075900-080000/0", "080000-170000/1",
                                                 "170000-170100/2"};
    QTest::newRow("weekday to Saturday at midnight") << "19960913 235000"
                                                     << "19960914 001000"
                                                     << QStringList {"235000-000000/2", "000000-001000/3"};
}

void TestTariffCompare::splitAtBandEdges()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, pieces);
    // Day 08:00-16:59 on weekdays, evening 17:00-07:59 on weekdays, all of Saturday.
    const BandTable bands = bandsOf({"0800/1659/60/1/1/0/0", "1700/0759/120/0,5/1/0/0", "0000/2359/60/0,1/0/1/0"});
    const RecordedSession s {wallUtc(from.toLatin1().constData()), wallUtc(to.toLatin1().constData()), "PER"};
    QStringList got;
    for (const SessionPiece &p : SplitAtBands(s, bands))
        got << p.start.toString(QStringLiteral("HHmmss")) + u'-' + p.end.toString(QStringLiteral("HHmmss")) + u'/' + QString::number(p.band);
    QCOMPARE(got, pieces);
}

void TestTariffCompare::joinedSessions_data()
{
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QStringList>("sessions"); // "start end user"

    QTest::newRow("end meets start") << QByteArrayList {"19960910 165500 170000 60 1 0 PER", "19960910 170000 170530 120 1 0 PER"}
                                     << QStringList {"19960910 165500 19960910 170530 PER"};
    QTest::newRow("a gap") << QByteArrayList {"19960910 165500 170000 60 1 0 PER", "19960910 170001 170530 120 1 0 PER"}
                           << QStringList {"19960910 165500 19960910 170000 PER", "19960910 170001 19960910 170530 PER"};
    QTest::newRow("another user") << QByteArrayList {"19960910 165500 170000 60 1 0 PER", "19960910 170000 170530 120 1 0 KARI"}
                                  << QStringList {"19960910 165500 19960910 170000 PER", "19960910 170000 19960910 170530 KARI"};
    QTest::newRow("over midnight") << QByteArrayList {"19960913 235000 000000 60 1 0 PER", "19960914 000000 001000 60 1 0 PER"}
                                   << QStringList {"19960913 235000 19960914 001000 PER"};
    QTest::newRow("same time the next day") << QByteArrayList {"19960913 100000 110000 60 1 0 PER", "19960914 110000 111000 60 1 0 PER"}
                                            << QStringList {"19960913 100000 19960913 110000 PER", "19960914 110000 19960914 111000 PER"};
    QTest::newRow("unreadable line left out") << QByteArrayList {"19960913 1x0000 110000 60 1 0 PER"} << QStringList {};
}

void TestTariffCompare::joinedSessions()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QStringList, sessions);
    std::vector<QByteArrayView> views(lines.begin(), lines.end());
    QStringList got;
    for (const RecordedSession &s : JoinSessions(views, Track::Phone))
        got << s.start.toString(QStringLiteral("yyyyMMdd HHmmss ")) + s.end.toString(QStringLiteral("yyyyMMdd HHmmss ")) + QString::fromLatin1(s.user);
    QCOMPARE(got, sessions);
}

void TestTariffCompare::handComputed_data()
{
    QTest::addColumn<int>("track");
    QTest::addColumn<QString>("name"); // empty: as recorded
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("place"); // place in the list, 0 the recorded row

    // Telephone, September 1996 (tests/data/compare/README): as recorded 5,50 + 2,00 + 20,50 +
    // 21,00 (a group that is gone) = 49,00. Dagtakst again: the same three, and 15 September
    // (Sunday, band 1) 10 ticks + 0,50 = 10,50: 38,50. Flat, 30 s ticks at 0,25 without a split:
    // 630 s = 21 ticks 5,25; 1200 s 10,00; 600 s 5,00: 20,25.
    QTest::newRow("phone recorded") << 0 << QString() << 49.0 << 0;
    QTest::newRow("Flat") << 0 << "Flat" << 20.25 << 1;
    QTest::newRow("Dagtakst") << 0 << "Dagtakst" << 38.5 << 2;
    // Internet: NettA has 10 free minutes a month: 630 s - 600 s = 30 s, 1 tick 0,20; then 20
    // ticks 4,00. NettB: 600 s ticks at 1 plus 1 start: 2 + 1 and 2 + 1.
    QTest::newRow("internet recorded") << 1 << QString() << 4.2 << 0;
    QTest::newRow("NettA") << 1 << "NettA" << 4.2 << 1;
    QTest::newRow("NettB") << 1 << "NettB" << 6.0 << 2;
}

void TestTariffCompare::handComputed()
{
    QFETCH(int, track);
    QFETCH(QString, name);
    QFETCH(double, amount);
    QFETCH(int, place);
    const CompareResult r = CompareTariffs(CompareRequest {compareDir(), MonthRange(QDate(1996, 9, 20)), {}});
    const QList<CompareRow> &rows = track == 0 ? r.phone : r.internet;
    QCOMPARE(rows.size(), 3);
    const CompareRow &got = rows[place];
    QCOMPARE(got.recorded, name.isEmpty());
    QCOMPARE(got.name, name);
    QVERIFY2(qAbs(got.amount - amount) < 1e-9, qPrintable(QString::number(got.amount, 'f', 12)));
    QVERIFY(qAbs(got.difference - (place == 0 ? 0 : amount - rows[0].amount)) < 1e-9);
    QCOMPARE(got.active, name == u"Dagtakst" || name == u"NettA");
}

void TestTariffCompare::activeGroupReproducesWhatTheMonitorWrote()
{
    TempDataDir dir;
    dir.write(QStringLiteral("lm.ini"),
              "[OPPSTART]\r\nAlt1=Oppringt\r\n\r\n[TAKSTER]\r\nLokal=\r\nAnnen=\r\n\r\n[TELE]\r\nAktiv=Lokal\r\n\r\n"
              "[Lokal]\r\nStart=0,75\r\nTid1=0800/1659/60/0,22/1/0/0\r\nTid2=1700/0759/120/0,11/1/0/0\r\n"
              "Tid3=0000/2359/180/0,13333/0/1/1\r\n\r\n"
              "[Annen]\r\nStart=0,4\r\nTid1=0000/1729/45/0,17/1/1/1\r\nTid2=1730/2359/90/0,07/1/1/1\r\n\r\n"
              "[LEVERANDOR]\r\nNett=\r\n\r\n[INTERNET]\r\nBetaler=1\r\nAktiv=Nett\r\n\r\n"
              "[Nett]\r\nFritot=20\r\nStart=0,1\r\nTid1=0800/1759/60/0,25/0/1/1/1\r\nTid2=1800/0759/30/0,1/0/1/1/0\r\n"
              "Tid3=0000/2359/30/0,1/0/0/0/1\r\n\r\n");
    Monitor monitor(dir.path());
    (void)monitor.startUp();
    // Sessions across 17:00, 17:30, 18:00, midnight into a Saturday, and short ones (1996-09-13 is
    // a Friday); across a year end and a month end, into a Saturday (two telephone records, one
    // internet record) and from a Saturday into a Sunday (one telephone record, two internet).
    const std::pair<const char *, int> sessions[] = {{"19931231 235000", 1200}, {"19941231 235000", 1200}, {"19960531 235000", 1200}, {"19960910 165412", 2300}, {"19960911 075805", 190}, {"19960913 234517", 1500}, {"19960920 120000", 1333}, {"19960921 175958", 61}, {"19961130 235000", 1200}};
    for (const auto &[start, seconds] : sessions) {
        const QDateTime from = QDateTime::fromString(QString::fromLatin1(start), QStringLiteral("yyyyMMdd HHmmss"));
        for (int s = 0; s <= seconds; ++s)
            (void)monitor.tick(from.addSecs(s), true);
        (void)monitor.tick(from.addSecs(seconds + 1), false);
    }
    QVERIFY(readLines(dir.file(QStringLiteral("lm.tlf"))).size() > 13); // the Monitor did split
    // Every month and year a Session touches.
    for (const auto &[start, seconds] : sessions) {
        const QDateTime from = QDateTime::fromString(QString::fromLatin1(start), QStringLiteral("yyyyMMdd HHmmss"));
        for (const QDate &day : {from.date(), from.addSecs(seconds).date()}) {
            for (const DateRange &range : {MonthRange(day), YearRange(day)}) {
                const CompareResult r = CompareTariffs(CompareRequest {dir.path(), range, {}});
                const CompareRow *lokal = row(r.phone, QStringLiteral("Lokal"));
                const CompareRow *nett = row(r.internet, QStringLiteral("Nett"));
                QVERIFY(lokal && nett && lokal->active && nett->active);
                QCOMPARE(lokal->amount, r.phone[0].amount);
                QCOMPARE(nett->amount, r.internet[0].amount);
            }
        }
    }
    const CompareResult r = CompareTariffs(CompareRequest {dir.path(), MonthRange(QDate(1996, 9, 1)), {}});
    QVERIFY(r.phone[0].amount > 0 && r.internet[0].amount > 0);
    QCOMPARE(row(r.phone, QStringLiteral("Lokal"))->difference, 0.0);
    QVERIFY(row(r.phone, QStringLiteral("Annen"))->amount != r.phone[0].amount);
}

void TestTariffCompare::secondsCountInTheirRecordsPeriod_data()
{
    QTest::addColumn<QByteArray>("phoneLog");
    QTest::addColumn<QByteArray>("netLog");
    QTest::addColumn<QString>("period"); // yyyymm or yyyy
    QTest::addColumn<int>("track");
    QTest::addColumn<QString>("name"); // empty: as recorded
    QTest::addColumn<double>("amount");

    // 31 May 1996 is a Friday, 1 June a Saturday; 30 June a Sunday, 1 July a Monday.
    const QByteArray overMidnight = crlf({"19960531 235000 001000 60 1 0 PER"});
    QTest::newRow("recorded in May") << overMidnight << QByteArray() << "199605" << 0 << QString() << 20.0;
    // Helg: 10 weekday minutes at 1 and 10 Saturday minutes at 2, all in May.
    QTest::newRow("re-priced in May") << overMidnight << QByteArray() << "199605" << 0 << "Helg" << 30.0;
    QTest::newRow("nothing re-priced in June") << overMidnight << QByteArray() << "199606" << 0 << "Helg" << 0.0;
    QTest::newRow("no split, nothing in June") << overMidnight << QByteArray() << "199606" << 0 << "Flat" << 0.0;
    // A Session of two records, one each side of midnight: each piece where its record is.
    const QByteArray twoRecords = crlf({"19960630 235000 000000 60 1 0 PER", "19960701 000000 001000 60 1 0 PER"});
    QTest::newRow("two records, June") << twoRecords << QByteArray() << "199606" << 0 << "Helg" << 20.0;
    QTest::newRow("two records, July") << twoRecords << QByteArray() << "199607" << 0 << "Helg" << 10.0;
    // An hour over midnight: 30 free minutes of May on the Friday half, the Saturday half paid.
    const QByteArray netHour = crlf({"19960531 233000 003000 60 0,5 0 30 PER"});
    QTest::newRow("internet recorded in May") << QByteArray() << netHour << "199605" << 1 << QString() << 15.0;
    QTest::newRow("May's free minutes") << QByteArray() << netHour << "199605" << 1 << "NettHelg" << 30.0;
    QTest::newRow("internet, nothing in June") << QByteArray() << netHour << "199606" << 1 << "NettHelg" << 0.0;
    // A Session that its group (0,20 a weekday minute, 0,05 at the weekend, 0,10 a start) split
    // at midnight, re-priced by A as one piece: cut where the records are, 10 minutes each side,
    // the start cost where it began. 31 December 1993 is a Friday, 1 January 1994 a Saturday.
    // Recorded by A as one record, it all stays in the year it began.
    const QByteArray monthEnd = crlf({"19960531 235000 000000 60 0,2 0,10 PER", "19960601 000000 001000 60 0,05 0,10 PER"});
    QTest::newRow("A, month end, May") << monthEnd << QByteArray() << "199605" << 0 << "A" << 3.75;
    QTest::newRow("A, month end, June") << monthEnd << QByteArray() << "199606" << 0 << "A" << 3.0;
    const QByteArray yearEnd = crlf({"19931231 235000 000000 60 0,2 0,10 PER", "19940101 000000 001000 60 0,05 0,10 PER"});
    QTest::newRow("A, year end, 1993") << yearEnd << QByteArray() << "1993" << 0 << "A" << 3.75;
    QTest::newRow("A, year end, 1994") << yearEnd << QByteArray() << "1994" << 0 << "A" << 3.0;
    const QByteArray yearEndOne = crlf({"19931231 235000 001000 60 0,3 0,75 PER"});
    QTest::newRow("one record, 1993") << yearEndOne << QByteArray() << "1993" << 0 << "A" << 6.75;
    QTest::newRow("one record, 1994") << yearEndOne << QByteArray() << "1994" << 0 << "A" << 0.0;
    // Each side of the cut spends its own month's 10 free minutes, also in the year's figure:
    // 20 of each 30 minutes paid.
    const QByteArray netTwo = crlf({"19960531 233000 000000 60 0,5 0 30 PER", "19960601 000000 003000 60 1 0 30 PER"});
    QTest::newRow("free minutes, May") << QByteArray() << netTwo << "199605" << 1 << "NettJevn" << 10.0;
    QTest::newRow("free minutes, June") << QByteArray() << netTwo << "199606" << 1 << "NettJevn" << 10.0;
    QTest::newRow("free minutes, 1996") << QByteArray() << netTwo << "1996" << 1 << "NettJevn" << 20.0;
}

void TestTariffCompare::secondsCountInTheirRecordsPeriod()
{
    QFETCH(QByteArray, phoneLog);
    QFETCH(QByteArray, netLog);
    QFETCH(QString, period);
    QFETCH(int, track);
    QFETCH(QString, name);
    QFETCH(double, amount);
    TempDataDir dir;
    dir.write(QStringLiteral("lm.ini"), kEdgeIni);
    dir.write(QStringLiteral("lm.tlf"), phoneLog);
    dir.write(QStringLiteral("lm.isp"), netLog);
    const QDate first(period.left(4).toInt(), period.size() == 4 ? 1 : period.mid(4).toInt(), 1);
    const DateRange range = period.size() == 4 ? YearRange(first) : MonthRange(first);
    const CompareResult r = CompareTariffs(CompareRequest {dir.path(), range, {}});
    QCOMPARE(amountOf(track == 0 ? r.phone : r.internet, name), amount);
}

void TestTariffCompare::recordedFreeMinutesInFileOrder_data()
{
    QTest::addColumn<QByteArray>("netLog");
    QTest::addColumn<double>("recorded");
    QTest::addColumn<double>("nettHelg");

    // 30 free minutes: the 40 minutes at 1 of the 20th spend them first when they come first
    // in the file (10 paid, then 10 minutes at 0,25), as the summary spends them.
    const char *later = "19960920 100000 104000 60 1 0 30 PER";
    const char *earlier = "19960910 100000 101000 60 0,25 0 30 PER";
    // NettHelg re-prices the Sessions in time order whatever the file's order: 10 free on
    // the 10th, then 20 free and 20 at 0,50 on the 20th (a Friday).
    QTest::newRow("out of order") << crlf({later, earlier}) << 12.5 << 10.0;
    QTest::newRow("in order") << crlf({earlier, later}) << 20.0 << 10.0;
}

void TestTariffCompare::recordedFreeMinutesInFileOrder()
{
    QFETCH(QByteArray, netLog);
    QFETCH(double, recorded);
    QFETCH(double, nettHelg);
    TempDataDir dir;
    dir.write(QStringLiteral("lm.ini"), kEdgeIni);
    dir.write(QStringLiteral("lm.tlf"), QByteArray());
    dir.write(QStringLiteral("lm.isp"), netLog);
    const CompareResult r = CompareTariffs(CompareRequest {dir.path(), MonthRange(QDate(1996, 9, 1)), {}});
    QCOMPARE(amountOf(r.internet, QString()), recorded);
    QCOMPARE(amountOf(r.internet, QStringLiteral("NettHelg")), nettHelg);
    SummaryInput in;
    in.dataDir = dir.path();
    in.today = QDate(1996, 9, 30);
    QCOMPARE(SummaryFigures(in).netAmount[ThisMonth], recorded);
}

QTEST_GUILESS_MAIN(TestTariffCompare)
#include "test_tariff_compare.moc"
