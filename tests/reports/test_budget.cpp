// The monthly budget: its numbers, its projection and run-out day, and the warnings as a
// Session's figures grow, across a restart and into a new month.
#include "monitor/monitor.h"
#include "reports/budget.h"
#include "reports/summary_figures.h"
#include "storage/data_dir.h"
#include "storage/settings_file.h"
#include "storage/settings_schema.h"
#include "support/temp_data_dir.h"

#include <QtTest>

using namespace linjemon;
using linjemon::testsupport::TempDataDir;

namespace {

// One band round the clock: 1,00 a minute, no start cost; so the cost is the minutes begun.
QByteArray iniWithBudget(const QByteArray &budget)
{
    return "[OPPSTART]\r\nAlt1=Oppringt\r\n\r\n[TAKSTER]\r\nMinutt=\r\n\r\n[TELE]\r\nAktiv=Minutt\r\n\r\n"
           "[Minutt]\r\nStart=0\r\nTid1=0000/2359/60/1/1/1/1\r\n\r\n[INTERNET]\r\nBetaler=0\r\n\r\n"
           "[BUDSJETT]\r\n"
        + budget + "\r\n";
}

struct Given {
    int minute; // minutes into the Session
    QString what;
};

// A Session from `start` for `minutes`, the budget checked at every whole minute as the tray
// program checks it, the open Segment's line included; a fresh watch stands for a restart.
QList<Given> runSession(const QString &dir, const QDateTime &start, int minutes, BudgetWatch &watch)
{
    Monitor monitor(dir);
    (void)monitor.startUp();
    QList<Given> given;
    for (int s = 0; s <= minutes * 60; ++s) {
        const QDateTime now = start.addSecs(s);
        (void)monitor.tick(now, true);
        if (s % 60 != 0)
            continue;
        const BudgetWatch::Check c = watch.check(now.date(), monitor.openPhoneLine(now), monitor.openNetLine(now));
        if (!c.saved.ok)
            return {};
        for (const BudgetWarning &w : c.warnings)
            given.append({s / 60, lmini::SettingKey(lmini::kBudgets[std::size_t(w.track)]).key() + u' ' + QString::number(w.threshold)});
    }
    (void)monitor.tick(start.addSecs(minutes * 60 + 1), false);
    return given;
}

// The resident memory of this process in kB: now ("VmRSS") or at its peak ("VmHWM").
qint64 memoryKb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Starts a new peak of resident memory at the present use; false where the kernel cannot.
bool resetMemoryPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

QStringList texts(const QList<Given> &given)
{
    QStringList out;
    for (const Given &g : given)
        out << QStringLiteral("%1: %2").arg(g.minute).arg(g.what);
    return out;
}

} // namespace

class TestBudget : public QObject {
    Q_OBJECT
private slots:
    void budgetAmount_data();
    void budgetAmount();
    void projectionAndRunOut_data();
    void projectionAndRunOut();
    void figuresAtTheirLimits_data();
    void figuresAtTheirLimits();
    void warningsThroughSessionsAndMonths();
    void largeLedgerFile_data();
    void largeLedgerFile();
    void readsWhatTheSchemaWrites();
};

void TestBudget::budgetAmount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("amount"); // -1: no budget

    QTest::newRow("whole") << "12" << 12.0;
    QTest::newRow("decimal comma") << "7,5" << 7.5;
    QTest::newRow("decimal point") << "7.5" << 7.5;
    QTest::newRow("spaces around") << " 4 " << 4.0;
    QTest::newRow("empty") << "" << -1.0;
    QTest::newRow("words") << "mye" << -1.0;
    QTest::newRow("number and words") << "12 kr" << -1.0;
    QTest::newRow("zero") << "0" << -1.0;
    QTest::newRow("negative") << "-3" << -1.0;
    QTest::newRow("85 zeros, then 1") << QString(85, u'0') + u'1' << 1.0;
    QTest::newRow("1 after 85 decimals of 0") << "0," + QString(85, u'0') + u'1' << -1.0;
    QTest::newRow("below 0,01: too small to show") << "0,009" << -1.0;
    QTest::newRow("0,01: the smallest") << "0,01" << 0.01;
    QTest::newRow("a thousand million: the largest") << "1000000000" << 1e9;
    QTest::newRow("above a thousand million") << "1000000000,5" << -1.0;
    QTest::newRow("400 digits") << u'1' + QString(399, u'0') << -1.0;
}

void TestBudget::budgetAmount()
{
    QFETCH(QString, text);
    QFETCH(double, amount);
    const std::optional<double> got = BudgetAmount(text);
    QCOMPARE(got.has_value(), amount >= 0);
    if (got)
        QCOMPARE(*got, amount);
}

void TestBudget::projectionAndRunOut_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("used");
    QTest::addColumn<double>("budget");
    QTest::addColumn<double>("projected");
    QTest::addColumn<QDate>("runsOut");

    // September has 30 days, February 1996 29.
    QTest::newRow("the 1st") << QDate(1996, 9, 1) << 10.0 << 100.0 << 300.0 << QDate(1996, 9, 10);
    QTest::newRow("the 1st, reached exactly on the 2nd") << QDate(1996, 9, 1) << 50.0 << 100.0 << 1500.0
                                                         << QDate(1996, 9, 2);
    QTest::newRow("the last day, lasts") << QDate(1996, 9, 30) << 90.0 << 100.0 << 90.0 << QDate();
    QTest::newRow("the last day, over") << QDate(1996, 9, 30) << 120.0 << 100.0 << 120.0 << QDate(1996, 9, 25);
    QTest::newRow("leap February, lasts to its end") << QDate(1996, 2, 10) << 10.0 << 29.0 << 29.0
                                                     << QDate(1996, 2, 29);
    QTest::newRow("nothing used") << QDate(1996, 9, 15) << 0.0 << 100.0 << 0.0 << QDate();
}

void TestBudget::projectionAndRunOut()
{
    QFETCH(QDate, date);
    QFETCH(double, used);
    QFETCH(double, budget);
    QFETCH(double, projected);
    QFETCH(QDate, runsOut);
    QCOMPARE(ProjectedUse(used, date.day(), date.daysInMonth()), projected);
    QCOMPARE(RunOutDate(used, budget, date), runsOut);
}

// A budget limit or a use far outside what the files should hold still shows as a figure: the
// percent and the values are kept within what their texts can show, in the window, the report
// and the warning.
void TestBudget::figuresAtTheirLimits_data()
{
    QTest::addColumn<int>("track");
    QTest::addColumn<double>("limit"); // seconds or kroner
    QTest::addColumn<double>("used");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("budgetShown");

    QTest::newRow("a tiny telephone budget") << int(BudgetTrack::Phone) << 1e-300 << 5.0
                                             << "Telefon: 1000000 % av månedens budsjett er brukt (5,00 av 0,00)."
                                             << "0,00";
    QTest::newRow("a huge time budget") << int(BudgetTrack::Time) << 3.6e303 << 7200.0 << ""
                                        << "277777777777:46:40";
    QTest::newRow("a huge use of time") << int(BudgetTrack::Time) << 3600.0 << 1e300
                                        << "Tid: 1000000 % av månedens budsjett er brukt (277777777777:46:40 av 1:00:00)."
                                        << "1:00:00";
    QTest::newRow("a negative use of time") << int(BudgetTrack::Time) << 3600.0 << -90.0 << ""
                                            << "1:00:00";
}

void TestBudget::figuresAtTheirLimits()
{
    QFETCH(int, track);
    QFETCH(double, limit);
    QFETCH(double, used);
    QFETCH(QString, warning);
    QFETCH(QString, budgetShown);
    BudgetLimits limits;
    limits.limit[track] = limit;
    SummaryResult summary;
    summary.phoneComputed = summary.netComputed = true;
    summary.seconds[ThisMonth] = track == int(BudgetTrack::Time) ? qint64(std::clamp(used, -1e18, 1e18)) : 0;
    summary.phoneAmount[ThisMonth] = track == int(BudgetTrack::Phone) ? used : 0;
    const BudgetFigures f = MakeBudgetFigures(limits, summary, QDate(1996, 9, 15));
    const BudgetLine &line = f.lines[track];
    QVERIFY(line.percent);
    QVERIFY(std::abs(*line.percent) <= kLargestPercent);
    QCOMPARE(BudgetValueText(BudgetTrack(track), *line.budget), budgetShown);
    for (const double v : {line.used, line.projected})
        QVERIFY2(!BudgetValueText(BudgetTrack(track), v).contains(u":-"), qPrintable(BudgetValueText(BudgetTrack(track), v)));
    BudgetWarningLedger ledger;
    const QList<BudgetWarning> due = TakeDueWarnings(f, ledger);
    QCOMPARE(due.isEmpty() ? QString() : BudgetWarningText(due.first(), 1), warning);
}

void TestBudget::warningsThroughSessionsAndMonths()
{
    TempDataDir dir;
    // Telefon 10 kr: 80 % at 8:00 (8 minutes begun). Tid 0,1 h = 6 min: 80 % at 4:48, checked at
    // 5:00 (83 %); at 6:00 90 and 100 % are crossed in one step and warned once, as 100 %.
    // Internett is empty: never a warning.
    dir.write(QStringLiteral("lm.ini"), iniWithBudget("Tid=0,1\r\nTelefon=10\r\nInternett=\r\n"));
    {
        BudgetWatch watch(dir.path());
        QCOMPARE(texts(runSession(dir.path(), QDateTime(QDate(1996, 9, 10), QTime(20, 0, 0)), 10, watch)),
                 (QStringList {"5: Tid 80", "6: Tid 100", "8: Telefon 80", "9: Telefon 90", "10: Telefon 100"}));
        // Eleven checks, the logs read once: only the open Segment's line was new.
        QCOMPARE(watch.logReads(), 2);
        QCOMPARE(texts(runSession(dir.path(), QDateTime(QDate(1996, 9, 11), QTime(9, 0, 0)), 2, watch)),
                 QStringList());
        QCOMPARE(watch.logReads(), 3); // the telephone log had the first Session's record
    }
    QCOMPARE(readLines(BudgetWarningsPath(dir.path())).size(), 6);
    // A restart: the file says what was given.
    BudgetWatch restarted(dir.path());
    QCOMPARE(texts(runSession(dir.path(), QDateTime(QDate(1996, 9, 12), QTime(9, 0, 0)), 1, restarted)),
             QStringList());
    // A new month starts from nothing and warns anew; the lines of September stay.
    QCOMPARE(texts(runSession(dir.path(), QDateTime(QDate(1996, 10, 1), QTime(9, 0, 0)), 8, restarted)),
             (QStringList {"5: Tid 80", "6: Tid 100", "8: Telefon 80"}));
    QCOMPARE(readLines(BudgetWarningsPath(dir.path())).size(), 10);
}

// An lm.bud far larger than its few lines a month: its lines are all kept, this month's marks
// are read from it, and it is read and written as a stream, without holding it.
void TestBudget::largeLedgerFile_data()
{
    QTest::addColumn<QByteArray>("filler"); // repeated to about 30 MB
    QTest::addColumn<QByteArray>("tail");   // after the filler, before this month's mark
    QTest::newRow("short lines") << QByteArray("ab\r\n") << QByteArray();
    QTest::newRow("marks of other months") << QByteArray("199609 Telefon 80\r\n") << QByteArray();
    QTest::newRow("one line without an end") << QByteArray("abcdefgh") << QByteArray("\r\n");
}

void TestBudget::largeLedgerFile()
{
    QFETCH(QByteArray, filler);
    QFETCH(QByteArray, tail);
    TempDataDir dir(TempDataDir::InMemory {});
    dir.write(QStringLiteral("lm.ini"), iniWithBudget("Telefon=1"));
    dir.write(QStringLiteral("lm.tlf"), "20240601 100000 100500 60 5 0 (ALLE)\r\n");
    {
        const QByteArray before = filler.repeated(30'000'000 / filler.size()) + tail + "202406 Telefon 80\r\n";
        dir.write(QStringLiteral("lm.bud"), before);
    }
    const QByteArray before = dir.read(QStringLiteral("lm.bud"));
    const qint64 baseline = memoryKb("VmRSS");
    const bool peakReset = resetMemoryPeak();
    BudgetWatch watch(dir.path());
    const BudgetWatch::Check c = watch.check(QDate(2024, 6, 11), {}, {});
    const qint64 peak = memoryKb("VmHWM");
    QVERIFY(c.saved.ok);
    QCOMPARE(c.warnings.size(), 1); // 80 % was given before: 90 and 100 % now, told as one
    QCOMPARE(c.warnings.first().threshold, 100);
    QVERIFY(watch.check(QDate(2024, 6, 11), {}, {}).warnings.isEmpty());
    QVERIFY(dir.read(QStringLiteral("lm.bud")) == before + "202406 Telefon 90\r\n202406 Telefon 100\r\n");
    if (!peakReset)
        QSKIP("the peak of resident memory cannot be reset here");
    // Two buffers of the stream, and room for the doubling of one that holds a line of 30 MB.
    QVERIFY2(peak - baseline < 120 * 1024, qPrintable(QStringLiteral("%1 kB more").arg(peak - baseline)));
}

void TestBudget::readsWhatTheSchemaWrites()
{
    TempDataDir dir;
    dir.write(QStringLiteral("lm.ini"), iniWithBudget("Tid=3\r\n"));
    QVERIFY(StoreBudgetTexts(dir.path(), {QStringLiteral("12,5"), QStringLiteral("250"), QString()}).ok);
    const auto texts = ReadBudgetTexts(dir.path());
    QCOMPARE(texts[0], QStringLiteral("12,5"));
    QCOMPARE(texts[1], QStringLiteral("250"));
    QCOMPARE(texts[2], QString());
    const BudgetLimits limits = BudgetLimitsOf(texts);
    QCOMPARE(*limits.limit[0], 12.5 * 3600);
    QVERIFY(!limits.limit[2]);
    // The other sections are as they were.
    SettingsFile ini;
    ini.IniOpen(SettingsPath(dir.path()));
    QCOMPARE(lmini::read(ini, lmini::Setting::ActivePhoneGroup), QStringLiteral("Minutt"));
}

QTEST_GUILESS_MAIN(TestBudget)
#include "test_budget.moc"
