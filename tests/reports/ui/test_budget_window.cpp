// The budget window's fields and figures, and the reports window's "Sammenlign" tab, which
// reads the logs only once it is shown.
#include "reports/summary_figures.h"
#include "reports/ui/budget_window.h"
#include "reports/ui/compare_tab.h"
#include "reports/ui/reports_window.h"
#include "storage/data_dir.h"
#include "storage/settings_file.h"
#include "storage/settings_schema.h"
#include "support/temp_data_dir.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

using namespace linjemon;
using linjemon::testsupport::TempDataDir;

namespace {

// The comparison fixtures live under the source tree, which is found through LINJEMON_SOURCE_DIR.
QString compareDir()
{
    return QDir(qEnvironmentVariable("LINJEMON_SOURCE_DIR")).filePath(QStringLiteral("tests/data/compare/"));
}

// A month of 30 days on its 10th: 2 h and 40 kr used, budgets as the ini holds them.
BudgetFigures figuresOf(const QString &dataDir)
{
    SummaryResult summary;
    summary.seconds[ThisMonth] = 7200;
    summary.phoneAmount[ThisMonth] = 40;
    // The budgets come from the ini the test wrote, read through the same texts that the window
    // saves.
    return MakeBudgetFigures(BudgetLimitsOf(ReadBudgetTexts(dataDir)), summary, QDate(1996, 9, 10));
}

} // namespace

class TestBudgetWindow : public QObject {
    Q_OBJECT
private slots:
    void fieldsAreChecked_data();
    void fieldsAreChecked();
    void figuresAndBars();
    void compareTabReadsWhenShown();
};

void TestBudgetWindow::fieldsAreChecked_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("saved");

    QTest::newRow("whole") << "12" << true;
    QTest::newRow("decimal comma") << "7,5" << true;
    QTest::newRow("empty: no budget") << "" << true;
    QTest::newRow("words") << "mye" << false;
    QTest::newRow("a blank inside") << "1 2" << false;
    QTest::newRow("negative") << "-2" << false;
    QTest::newRow("zero") << "0" << false;
}

void TestBudgetWindow::fieldsAreChecked()
{
    QFETCH(QString, text);
    QFETCH(bool, saved);
    TempDataDir dir;
    // Before the test types, field 1 holds 5 and field 2 holds 100.
    dir.write(QStringLiteral("lm.ini"), "[BUDSJETT]\r\nTid=5\r\nTelefon=100\r\n\r\n");
    BudgetWindow form(dir.path(), 1, [&] { return figuresOf(dir.path()); });
    QStringList warned;
    // Warnings are collected instead of shown, so that a rejected entry can be counted.
    form.setWarn([&](const QString &, const QString &t) { warned << t; });
    form.findChild<QLineEdit *>(QStringLiteral("budsjettFelt2"))->setText(text);
    QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("LagreBtn")), Qt::LeftButton);
    // A rejected entry marks its field as bad; an accepted one, including the empty text, leaves
    // it unmarked.
    QCOMPARE(BudgetWindow::IsMarkedBad(form.findChild<QLineEdit *>(QStringLiteral("budsjettFelt2"))), !saved);
    QCOMPARE(warned.size(), saved ? 0 : 1);
    // An accepted text is stored as typed, decimal comma and all; a rejected one leaves the old
    // 100 in place.
    QCOMPARE(ReadBudgetTexts(dir.path())[1], saved ? text : QStringLiteral("100"));
    // Saving one field does not change the others.
    QCOMPARE(ReadBudgetTexts(dir.path())[0], QStringLiteral("5"));
}

void TestBudgetWindow::figuresAndBars()
{
    TempDataDir dir;
    // The budgets are 2,5 h of time, 30 kr of phone and no Internet budget.
    dir.write(QStringLiteral("lm.ini"), "[BUDSJETT]\r\nTid=2,5\r\nTelefon=30\r\nInternett=\r\n\r\n");
    BudgetWindow form(dir.path(), 3, [&] { return figuresOf(dir.path()); });
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("brukt1"))->text(), QStringLiteral("2:00:00"));
    // 2 h used of 2,5 h is 80 %.
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("prosent1"))->text(), QStringLiteral("80 %"));
    QCOMPARE(form.findChild<QProgressBar *>(QStringLiteral("stolpe1"))->value(), 80);
    // 2 h in 10 days is 12 minutes a day; over the 30-day month, that comes to 6 h.
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("prognose1"))->text(), QStringLiteral("6:00:00"));
    // 150 minutes at 12 a day last 12,5 days from the month's start, so the budget runs out on the
    // 13th.
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("tomDato1"))->text(), QStringLiteral("13.09.1996")); // 2,5 h at 12 min a day
    // 40 kr of a 30 kr budget is 133 %, while the bar stops at its maximum of 100.
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("prosent2"))->text(), QStringLiteral("133 %"));
    QCOMPARE(form.findChild<QProgressBar *>(QStringLiteral("stolpe2"))->value(), 100);
    // An empty budget shows no percentage and disables its bar.
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("prosent3"))->text(), QStringLiteral("(intet budget)"));
    QVERIFY(!form.findChild<QProgressBar *>(QStringLiteral("stolpe3"))->isEnabled());
    // A new budget is shown at once.
    form.findChild<QLineEdit *>(QStringLiteral("budsjettFelt3"))->setText(QStringLiteral("50"));
    QVERIFY(form.save());
    // The figures hold no Internet amount, so the new 50 kr budget shows 0 % and lasts the month.
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("prosent3"))->text(), QStringLiteral("0 %"));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("tomDato3"))->text(), QStringLiteral("holder måneden ud"));
}

void TestBudgetWindow::compareTabReadsWhenShown()
{
    ReportsContext ctx;
    ctx.dataDir = compareDir();
    ctx.language = 1;
    // A fixed clock makes the periods and headlines the same on every run.
    ctx.now = [] { return QDateTime(QDate(1996, 9, 20), QTime(12, 0)); };
    ctx.progressPauseMs = 0;
    ReportsWindow form(ctx);
    form.show();
    // The test waits up to five seconds for the window's first computations; the compare tab, not
    // yet current, must have run none.
    QVERIFY(QTest::qWaitFor([&] { return form.firstComputationsDone(); }, 5000));
    auto *pages = form.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    auto *tab = pages->findChild<CompareTab *>();
    QVERIFY(tab);
    QCOMPARE(tab->computations(), 0);
    // With no delay, the progress bar shows as soon as a computation starts.
    tab->setProgressDelayMs(0);
    pages->setCurrentWidget(tab);
    // Making the tab current starts exactly one computation.
    QCOMPARE(tab->computations(), 1);
    // The logs are read off the user-interface thread, its progress showing meanwhile.
    auto *progress = tab->findChild<QProgressBar *>(QStringLiteral("fremdrift"));
    QVERIFY(tab->computing() && progress->isVisible());
    // QTRY_VERIFY keeps the event loop running until the background read has ended.
    QTRY_VERIFY(!tab->computing());
    QVERIFY(!progress->isVisible());
    auto *phone = tab->findChild<QTreeWidget *>(QStringLiteral("telefonListe"));
    auto *periods = tab->findChild<QComboBox *>(QStringLiteral("periodeValg"));
    QCOMPARE(phone->topLevelItemCount(), 3);
    QCOMPARE(phone->topLevelItem(1)->text(0), QStringLiteral("Flat"));
    QCOMPARE(phone->topLevelItem(1)->text(2), QStringLiteral("-28,75"));
    QCOMPARE(tab->findChild<QTreeWidget *>(QStringLiteral("nettListe"))->topLevelItem(1)->text(0), QStringLiteral("NettA (aktiv)"));
    // The year: the same records; the summary's period: none chosen in this directory. A
    // period chosen while one is computed is computed after it.
    periods->setCurrentIndex(1);
    periods->setCurrentIndex(0);
    periods->setCurrentIndex(1);
    QTRY_VERIFY(!tab->computing());
    // Three computations in all: the first, the year, and the year again. The 0 chosen in between
    // is not computed on its own.
    QCOMPARE(tab->computations(), 3);
    // The year's heading names its last day.
    QVERIFY(tab->findChild<QLabel *>(QStringLiteral("Overskrift"))->text().contains(QStringLiteral("31.12.1996")));
    QCOMPARE(phone->topLevelItem(0)->text(1), QStringLiteral("49,00"));
    periods->setCurrentIndex(2);
    // With no period chosen, the list empties at once, with no reading to wait for.
    QCOMPARE(phone->topLevelItemCount(), 0);
    QVERIFY(tab->findChild<QLabel *>(QStringLiteral("Overskrift"))->text().startsWith(QStringLiteral("Ingen periode")));
}

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(TestBudgetWindow)
#include "test_budget_window.moc"
