// The data budget: GB as 10^9 bytes, its projection and run-out day, and its warnings kept in
// lm.bud beside the other budgets' marks.
#include "reports/data_budget.h"
#include "storage/data_dir.h"
#include "support/temp_data_dir.h"

#include <QtTest>

using namespace linjemon;
using linjemon::testsupport::TempDataDir;

class TestDataBudget : public QObject {
    Q_OBJECT
private slots:
    void projection_data();
    void projection();
    void warnings_data();
    void warnings();
    void hugeCountsDoNotWrap();
};

void TestDataBudget::projection_data()
{
    QTest::addColumn<QString>("budget");
    QTest::addColumn<double>("used");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("budgetBytes"); // -1: no budget
    QTest::addColumn<double>("projected");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QDate>("runsOut");
    // December 2026 has 31 days and the 10th is day 10, so the projection is used × 31 / 10: 3e9
    // becomes 9.3e9, which stays under a 10 GB budget, so no run-out day is given.
    const QDate dec10(2026, 12, 10);
    QTest::newRow("10 GB, 3 GB in 10 of 31 days") << "10" << 3e9 << dec10 << 1e10 << 9.3e9 << "30" << QDate();
    // A 7,5 GB budget used at 0,3 GB a day is reached after 25 days, on 25 December, and 3 of 7,5
    // GB floors to 40 %.
    QTest::newRow("decimal comma") << "7,5" << 3e9 << dec10 << 7.5e9 << 9.3e9 << "40" << QDate(2026, 12, 25);
    // At 0,1 GB a day over 10 days, 1 GB is reached on the 10th itself, so the run-out day is the
    // date of the check.
    QTest::newRow("run out on the day itself") << "1" << 1e9 << dec10 << 1e9 << 3.1e9 << "100" << dec10;
    // February 2026 has 28 days, so 1 GB on its first day projects to 28 GB, and 5 GB is reached
    // on the 5th.
    QTest::newRow("first day") << "5" << 1e9 << QDate(2026, 2, 1) << 5e9 << 28e9 << "20" << QDate(2026, 2, 5);
    QTest::newRow("last day of the month") << "5" << 4e9 << QDate(2026, 4, 30) << 5e9 << 4e9 << "80" << QDate();
    QTest::newRow("nothing used") << "5" << 0.0 << dec10 << 5e9 << 0.0 << "0" << QDate();
    QTest::newRow("no budget") << "" << 2e9 << dec10 << -1.0 << 6.2e9 << "" << QDate();
    QTest::newRow("zero is none") << "0" << 2e9 << dec10 << -1.0 << 6.2e9 << "" << QDate();
    QTest::newRow("text is none") << "mye" << 2e9 << dec10 << -1.0 << 6.2e9 << "" << QDate();
    // A budget of -2 marks a row whose exact figures are not compared; projection() checks only
    // that the percent is finite and that a warning text can be written.
    QTest::newRow("tiny budget stays a number") << "1e-300" << 2e9 << dec10 << -2.0 << 6.2e9 << "" << QDate();
}

void TestDataBudget::projection()
{
    QFETCH(QString, budget);
    QFETCH(double, used);
    QFETCH(QDate, date);
    QFETCH(double, budgetBytes);
    QFETCH(double, projected);
    QFETCH(QString, percent);
    QFETCH(QDate, runsOut);
    const DataBudget b = MakeDataBudget(budget, false, used, date);
    if (budgetBytes == -2.0) { // whatever the text reads as, the percent is a finite number
        QVERIFY(!b.line.percent || std::isfinite(*b.line.percent));
        QVERIFY(!DataWarningText(b, 1).isEmpty());
        return;
    }
    // shown holds exactly where the text gave a positive number of bytes, so the rows with -1
    // expect no budget shown.
    QCOMPARE(b.shown, budgetBytes > 0);
    QCOMPARE(b.line.budget.value_or(-1), budgetBytes);
    QCOMPARE(b.line.projected, projected);
    // The percent is compared as its whole part in text, and as an empty text where there is none.
    QCOMPARE(b.line.percent ? QString::number(int(std::floor(*b.line.percent))) : QString(), percent);
    QCOMPARE(b.line.runsOut, runsOut);
}

void TestDataBudget::warnings_data()
{
    QTest::addColumn<QByteArray>("budFile");   // lm.bud before
    QTest::addColumn<QList<double>>("checks"); // GB used at each check
    QTest::addColumn<QList<int>>("warned");    // the warning of each check
    QTest::addColumn<QByteArray>("budAfter");
    const QByteArray other = "202612 Telefon 80\r\n";
    // With a 1 GB budget, 0,5 GB warns of nothing, 0,85 GB warns at 80 and 0,86 GB stays within
    // the 80 band, then 0,95 GB warns at 90, 1,2 GB at 100, and 1,3 GB finds nothing new.
    QTest::newRow("each threshold once") << QByteArray() << QList<double> {0.5, 0.85, 0.86, 0.95, 1.2, 1.3}
                                         << QList<int> {0, 80, 0, 90, 100, 0}
                                         << QByteArray("202612 Data 80\r\n202612 Data 90\r\n202612 Data 100\r\n");
    // 1,5 GB at the first check crosses 80, 90 and 100 % at once: one warning, at 100, is given,
    // but all three marks are written to lm.bud.
    QTest::newRow("several at once give the highest") << QByteArray() << QList<double> {1.5, 2.0} << QList<int> {100, 0}
                                                      << QByteArray("202612 Data 80\r\n202612 Data 90\r\n202612 Data 100\r\n");
    QTest::newRow("given before a restart") << QByteArray("202612 Data 80\r\n") << QList<double> {0.85, 0.91}
                                            << QList<int> {0, 90} << QByteArray("202612 Data 80\r\n202612 Data 90\r\n");
    // The 202611 marks belong to November and the checks are dated December, so 80 % is warned
    // again, and the old line stays in front of the new one.
    QTest::newRow("last month's marks do not count")
        << QByteArray("202611 Data 80\r\n") << QList<double> {0.85} << QList<int> {80}
        << QByteArray("202611 Data 80\r\n202612 Data 80\r\n");
    // The Telefon mark stays where it was and the Data mark is added after it.
    QTest::newRow("the other budgets' marks are kept") << other << QList<double> {0.81} << QList<int> {80}
                                                       << other + "202612 Data 80\r\n";
}

void TestDataBudget::warnings()
{
    QFETCH(QByteArray, budFile);
    QFETCH(QList<double>, checks);
    QFETCH(QList<int>, warned);
    QFETCH(QByteArray, budAfter);
    TempDataDir dir;
    // Data=1 is a budget of 1 GB, that is 10^9 bytes.
    dir.write(QStringLiteral("lm.ini"), "[BUDSJETT]\r\nData=1\r\n");
    // 0,1 GB is in lm.vol already; the rest is the open Segment's.
    dir.write(QStringLiteral("lm.vol"), "I 20261201 080000 60000000 40000000 Ola\r\n");
    if (!budFile.isEmpty())
        dir.write(QStringLiteral("lm.bud"), budFile);
    DataBudgetWatch watch(dir.path());
    QList<int> got;
    for (const double gb : checks) {
        // lm.vol already holds 60000000 + 40000000 = 100000000 bytes, so the open line carries the
        // rest: at 0,85 GB that is 750000000. Every check is at least 0,5 GB, so the subtraction
        // stays positive.
        const quint64 open = quint64(gb * 1e9) - 100000000;
        const QByteArray line = "I 20261209 120000 " + QByteArray::number(open) + " 0 Ola\r\n";
        // The open Segment's line is given as text to the check and is not in lm.vol, yet the use
        // compared on the next line is the sum of both.
        const DataBudgetWatch::Check c = watch.check(QDate(2026, 12, 9), line);
        QVERIFY(c.saved.ok);
        QCOMPARE(c.budget.line.used, gb * 1e9);
        got.append(c.threshold);
        // A warning in lm.bud is not given again by a fresh watch: a restart.
        if (c.threshold > 0)
            QCOMPARE(DataBudgetWatch(dir.path()).check(QDate(2026, 12, 9), line).threshold, 0);
    }
    QCOMPARE(got, warned);
    QCOMPARE(dir.read(QStringLiteral("lm.bud")), budAfter);
}

void TestDataBudget::hugeCountsDoNotWrap()
{
    TempDataDir dir;
    // The first count is the largest unsigned 64-bit value. A 64-bit sum with the 2 of the next
    // line would wrap to 1, so a use of at least 1.8e19 shows that the sum does not wrap.
    dir.write(QStringLiteral("lm.vol"), "I 20261201 080000 18446744073709551615 0 Ola\r\nI 20261202 080000 2 0 Ola\r\n");
    QVERIFY(ComputeDataBudget(dir.path(), QDate(2026, 12, 9)).line.used >= 1.8e19);
}

QTEST_GUILESS_MAIN(TestDataBudget)
#include "test_data_budget.moc"
