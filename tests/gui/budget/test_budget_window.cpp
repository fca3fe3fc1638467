// The budget window's fields and figures, and the reports window's "Sammenlign" tab, which
// reads the logs only once it is shown.
#include "reports/summary_figures.h"
#include "gui/budget/budget_window.h"
#include "gui/reports/compare_tab.h"
#include "gui/reports/reports_window.h"
#include "storage/data_dir.h"
#include "storage/settings_file.h"
#include "storage/settings_schema.h"
#include "support/temp_data_dir.h"
#include "texts/messages.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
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

// With LINJEMON_SOURCE_DIR unset, QDir of an empty string is the current directory, so the path
// then resolves against the directory the test runs in. The trailing slash lets callers append a
// file name by plain concatenation.
QString compareDir()
{
    return QDir(qEnvironmentVariable("LINJEMON_SOURCE_DIR")).filePath(QStringLiteral("tests/data/compare/"));
}

// A month of 30 days on its 10th: 2 h and 40 kr used, budgets as the ini holds them.
BudgetFigures figuresOf(const QString &dataDir)
{
    // Only this month's slots are filled: 7200 seconds, that is 2 h, and 40 kr of telephone costs;
    // every other period stays zero.
    SummaryResult summary;
    summary.seconds[ThisMonth] = 7200;
    summary.phoneAmount[ThisMonth] = 40;
    // The limits come from lm.ini each time, so a budget saved in the window shows up the next
    // time the window asks for its figures.
    return MakeBudgetFigures(BudgetLimitsOf(ReadBudgetTexts(dataDir)), summary, QDate(1996, 9, 10));
}

// A window of all four rows, each with a budget stored: Tid=5, Telefon=100, Internett=20, Data=5.
struct FourRows {
    // Language 1 by default; fieldsLineUp passes each of the three codes.
    explicit FourRows(int language = 1)
    {
        // The ini is written before the window is built, because the window reads its budgets when
        // it is constructed.
        dir.write(QStringLiteral("lm.ini"), "[BUDSJETT]\r\nTid=5\r\nTelefon=100\r\nInternett=20\r\nData=5\r\n\r\n");
        // The lambda captures this, so a FourRows must stay where it was built; copying or moving
        // it would leave the window reading through a stale pointer.
        form = std::make_unique<BudgetWindow>(dir.path(), language, [this] { return figuresOf(dir.path()); });
        // The Data row appears only once showDataBudget is given a way to compute it.
        form->showDataBudget([this] { return ComputeDataBudget(dir.path(), QDate(1996, 9, 10)); });
    }
    // Rows are numbered 1 to 4 from the top: Tid, Telefon, Internett, Data.
    QLineEdit *field(int row) const { return form->findChild<QLineEdit *>(QStringLiteral("budsjettFelt%1").arg(row)); }
    // The row's budget as lm.ini holds it.
    QString stored(int row) const { return row == 4 ? ReadDataBudgetText(dir.path()) : ReadBudgetTexts(dir.path())[row - 1]; }
    // Replaces the row's text key by key, as the user types.
    void type(int row, const QString &text) const
    {
        // Selecting all and pressing Backspace empties the field with a key press, so the window's
        // checks on each keystroke run just as they do for a user.
        field(row)->selectAll();
        QTest::keyClick(field(row), Qt::Key_Backspace);
        QTest::keyClicks(field(row), text);
    }

    // dir is declared before form, so form is destroyed first and the window never outlives the
    // directory it reads.
    TempDataDir dir;
    std::unique_ptr<BudgetWindow> form;
};

} // namespace

// The budget tests are declared first and defined one by one below; each builds its own temporary
// data directory, so no test sees the files of another.
class TestBudgetWindow : public QObject {
    Q_OBJECT
private slots:
    void fieldsAreChecked_data();
    void fieldsAreChecked();
    void figuresAndBars();
    void dataBudgetRow();
    void fieldsShowTheirLongestTexts_data();
    void fieldsShowTheirLongestTexts();
    void closingWithEditsAsks_data();
    void closingWithEditsAsks();
    void closingAsksForEachRow_data();
    void closingAsksForEachRow();
    void badNumberMarkedAsTyped_data();
    void badNumberMarkedAsTyped();
    void fieldsLineUp_data();
    void fieldsLineUp();
    void compareTabReadsWhenShown();
    void compareListsShowWholeNames_data();
    void compareListsShowWholeNames();
};

void TestBudgetWindow::fieldsAreChecked_data()
{
    // A text is tried in the Telefon row, whose stored budget is 100.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("saved");

    QTest::newRow("whole") << "12" << true;
    QTest::newRow("decimal comma") << "7,5" << true;
    // An empty field means no budget and is saved as such.
    QTest::newRow("empty: no budget") << "" << true;
    QTest::newRow("words") << "mye" << false;
    QTest::newRow("a blank inside") << "1 2" << false;
    // Negative numbers and zero are refused, as words and inner blanks are.
    QTest::newRow("negative") << "-2" << false;
    QTest::newRow("zero") << "0" << false;
}

void TestBudgetWindow::fieldsAreChecked()
{
    QFETCH(QString, text);
    QFETCH(bool, saved);
    TempDataDir dir;
    dir.write(QStringLiteral("lm.ini"), "[BUDSJETT]\r\nTid=5\r\nTelefon=100\r\n\r\n");
    BudgetWindow form(dir.path(), 1, [&] { return figuresOf(dir.path()); });
    QStringList warned;
    // The warning goes to a list instead of a message box, so the test neither blocks nor needs a
    // user.
    form.setWarn([&](const QString &, const QString &t) { warned << t; });
    form.findChild<QLineEdit *>(QStringLiteral("budsjettFelt2"))->setText(text);
    QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("LagreBtn")), Qt::LeftButton);
    // A refused text marks its field bad, and the field stays marked after Lagre.
    QCOMPARE(BudgetWindow::IsMarkedBad(form.findChild<QLineEdit *>(QStringLiteral("budsjettFelt2"))), !saved);
    QCOMPARE(warned.size(), saved ? 0 : 1);
    // Refused text leaves 100 stored; accepted text is stored exactly as typed, the decimal comma
    // kept.
    QCOMPARE(ReadBudgetTexts(dir.path())[1], saved ? text : QStringLiteral("100"));
    // Saving one row leaves the Tid row as it was, whether the save succeeds or not.
    QCOMPARE(ReadBudgetTexts(dir.path())[0], QStringLiteral("5"));
}

void TestBudgetWindow::figuresAndBars()
{
    TempDataDir dir;
    dir.write(QStringLiteral("lm.ini"), "[BUDSJETT]\r\nTid=2,5\r\nTelefon=30\r\nInternett=\r\n\r\n");
    // Code 3 gives the Danish words checked below.
    BudgetWindow form(dir.path(), 3, [&] { return figuresOf(dir.path()); });
    // Tid: 2 h used of 2,5 h, so 2 / 2,5 = 80 %, and the bar shows the same 80.
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("brukt1"))->text(), QStringLiteral("2:00:00"));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("prosent1"))->text(), QStringLiteral("80 %"));
    QCOMPARE(form.findChild<QProgressBar *>(QStringLiteral("stolpe1"))->value(), 80);
    // 2 h in 10 days is 12 min a day, and 12 min times 30 days gives the forecast of 6 h.
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("prognose1"))->text(), QStringLiteral("6:00:00"));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("tomDato1"))->text(), QStringLiteral("13.09.1996")); // 2,5 h at 12 min a day
    // Telefon: 40 kr of 30 kr is 133 %, but the bar stops at 100.
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("prosent2"))->text(), QStringLiteral("133 %"));
    QCOMPARE(form.findChild<QProgressBar *>(QStringLiteral("stolpe2"))->value(), 100);
    // Internett has an empty budget, so the percentage gives way to a word and the bar is
    // disabled.
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("prosent3"))->text(), QStringLiteral("(intet budget)"));
    QVERIFY(!form.findChild<QProgressBar *>(QStringLiteral("stolpe3"))->isEnabled());
    // A new budget is shown at once.
    form.findChild<QLineEdit *>(QStringLiteral("budsjettFelt3"))->setText(QStringLiteral("50"));
    // save() returns true once every field holds a budget, and the figures are read again from
    // lm.ini.
    QVERIFY(form.save());
    // Nothing was spent on Internett, so 0 % of 50, and the budget lasts the whole month.
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("prosent3"))->text(), QStringLiteral("0 %"));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("tomDato3"))->text(), QStringLiteral("holder måneden ud"));
}

void TestBudgetWindow::dataBudgetRow()
{
    TempDataDir dir;
    dir.write(QStringLiteral("lm.ini"), "[BUDSJETT]\r\nData=5\r\n\r\n");
    dir.write(QStringLiteral("lm.vol"), "I 19960902 100000 1500000000 500000000 Ola\r\n");
    // The Data row is absent until showDataBudget is called on the next line.
    BudgetWindow form(dir.path(), 1, [&] { return figuresOf(dir.path()); });
    form.showDataBudget([&] { return ComputeDataBudget(dir.path(), QDate(1996, 9, 10)); });
    QStringList warned;
    form.setWarn([&](const QString &, const QString &t) { warned << t; });
    auto *field = form.findChild<QLineEdit *>(QStringLiteral("budsjettFelt4"));
    // The field shows the Data budget stored in the ini.
    QCOMPARE(field->text(), QStringLiteral("5"));
    // The volume log's one record adds up to the 2,00 GB shown, which is 40 % of the 5 GB budget.
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("brukt4"))->text(), QStringLiteral("2,00 GB"));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("prosent4"))->text(), QStringLiteral("40 %"));
    // 2 GB in 10 days is 0,2 GB a day, 6 GB over 30 days, and 5 GB is used up after 25 days.
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("prognose4"))->text(), QStringLiteral("6,00 GB"));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("tomDato4"))->text(), QStringLiteral("25.09.1996"));
    field->setText(QStringLiteral("mye"));
    // A refused Data text makes save() fail and warn once, and the stored 5 stays.
    QVERIFY(!form.save());
    QVERIFY(BudgetWindow::IsMarkedBad(field));
    QCOMPARE(warned.size(), 1);
    QCOMPARE(ReadDataBudgetText(dir.path()), QStringLiteral("5"));
    field->setText(QStringLiteral("2,5"));
    QVERIFY(form.save());
    QCOMPARE(ReadDataBudgetText(dir.path()), QStringLiteral("2,5"));
    // After 2,5 is stored, the same 2 GB is 80 % of the new budget.
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("prosent4"))->text(), QStringLiteral("80 %"));
}

// Each language's window shows a budget of 112,5 hours or 99999,99 kroner whole, and its
// longest words where the figures stand.
void TestBudgetWindow::fieldsShowTheirLongestTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("budget");
    // Three languages, each with two of the widest budget texts: six rows.
    for (int code = 1; code <= 3; ++code)
        for (const char *budget : {"112,5", "99999,99"})
            QTest::addRow("%d, %s", code, budget) << code << QString::fromLatin1(budget);
}

void TestBudgetWindow::fieldsShowTheirLongestTexts()
{
    QFETCH(int, code);
    QFETCH(QString, budget);
    TempDataDir dir;
    dir.write(QStringLiteral("lm.ini"), "[BUDSJETT]\r\nTid=5\r\nTelefon=100\r\nInternett=20\r\n\r\n");
    BudgetWindow form(dir.path(), code, [&] { return figuresOf(dir.path()); });
    form.show();
    // Widths are only settled once the window is exposed; checked earlier, they would not be
    // final.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (int i = 1; i <= 3; ++i) {
        auto *field = form.findChild<QLineEdit *>(QStringLiteral("budsjettFelt%1").arg(i));
        field->setText(budget);
        // The cursor is put at the end, so a text too long for the field scrolls left.
        field->setCursorPosition(int(budget.size()));
        // repaint lays out the text at once, so the cursor rectangle read next fits the new text.
        field->repaint();
        // A text cut short is scrolled: its end then stands left of where the whole text ends.
        QVERIFY2(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() >= field->fontMetrics().horizontalAdvance(budget),
                 qPrintable(QStringLiteral("field %1 is %2 px").arg(i).arg(field->width())));
        // The widest words of the figures, set without the window laying itself out again.
        const QList<std::pair<QString, QString>> words {{QStringLiteral("prosent%1"), BudgetWordText(code, BudgetWord::NoBudget)},
                                                        {QStringLiteral("tomDato%1"), BudgetWordText(code, BudgetWord::Lasts)},
                                                        {QStringLiteral("prognose%1"), QStringLiteral("99999,99")}};
        // Each label gets its widest text after layout, and its size hint must fit the width it
        // already has.
        for (const auto &[name, text] : words) {
            auto *label = form.findChild<QLabel *>(name.arg(i));
            label->setText(text);
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName() + u' ' + text));
        }
    }
}

// Lukk, Escape and the close box with budgets edited and not saved ask whether to save them.
void TestBudgetWindow::closingWithEditsAsks_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("typed"); // in the Tid field; empty: nothing typed
    QTest::addColumn<int>("answer");    // BudgetWindow::CloseAnswer
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("stillOpen");
    QTest::addColumn<QString>("stored");

    const int save = int(BudgetWindow::CloseAnswer::Save), discard = int(BudgetWindow::CloseAnswer::Discard),
              stay = int(BudgetWindow::CloseAnswer::Stay);
    // Rows where nothing differs from the stored text, even when something was typed back, close
    // without a question.
    QTest::newRow("Lukk, nothing edited") << "Lukk"
                                          << "" << save << false << false << "5";
    QTest::newRow("Lukk, typed back as stored") << "Lukk"
                                                << "5" << save << false << false << "5";
    QTest::newRow("Lukk, save") << "Lukk"
                                << "7,5" << save << true << false << "7,5";
    QTest::newRow("Escape, do not save") << "Escape"
                                         << "7,5" << discard << true << false << "5";
    QTest::newRow("close box, cancel") << "close"
                                       << "7,5" << stay << true << true << "5";
    QTest::newRow("close box, save") << "close"
                                     << "7,5" << save << true << false << "7,5";
    // A bad number with Save: the save fails, so the window stays open and 5 stays stored.
    QTest::newRow("Lukk, save a bad number") << "Lukk"
                                             << "mye" << save << true << true << "5";
}

void TestBudgetWindow::closingWithEditsAsks()
{
    QFETCH(QString, how);
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, stillOpen);
    QFETCH(QString, stored);
    TempDataDir dir;
    dir.write(QStringLiteral("lm.ini"), "[BUDSJETT]\r\nTid=5\r\n\r\n");
    // Code 2 gives the Swedish question checked below.
    BudgetWindow form(dir.path(), 2, [&] { return figuresOf(dir.path()); });
    QStringList questions;
    // The warning about the bad number is silenced so that no message box opens and blocks the
    // test.
    form.setWarn([](const QString &, const QString &) {});
    // The question is recorded as caption and text joined by a bar, and the row's answer is
    // returned.
    form.setAskSave([&](const QString &caption, const QString &text) {
        questions << caption + u'|' + text;
        return BudgetWindow::CloseAnswer(answer);
    });
    form.show();
    // The close has to reach a shown window; isVisible is then what tells whether it closed.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (!typed.isEmpty())
        form.findChild<QLineEdit *>(QStringLiteral("budsjettFelt1"))->setText(typed);
    // Lukk, Escape and the close box all lead to the same question when an edit was not saved.
    if (how == u"Lukk")
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("LukkBtn")), Qt::LeftButton);
    else if (how == u"Escape")
        QTest::keyClick(&form, Qt::Key_Escape);
    else
        form.close();
    // At most one question per close; the question's caption is Budget.
    QCOMPARE(questions, asked ? QStringList {"Budget|Budgeten är ändrad. Vill du spara ändringarna?"} : QStringList());
    QCOMPARE(form.isVisible(), stillOpen);
    QCOMPARE(ReadBudgetTexts(dir.path())[0], stored);
}

// Every row's edit, the Data row's too, is asked about on closing; Ja stores it, Nei leaves the
// stored budget.
void TestBudgetWindow::closingAsksForEachRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("yes");
    for (int row = 1; row <= 4; ++row)
        for (bool yes : {true, false})
            QTest::addRow("row %d, %s", row, yes ? "Ja" : "Nei") << row << yes;
}

void TestBudgetWindow::closingAsksForEachRow()
{
    QFETCH(int, row);
    QFETCH(bool, yes);
    FourRows w;
    // The row's budget before editing, so a Nei answer can be checked against it.
    const QString before = w.stored(row);
    int asked = 0;
    w.form->setAskSave([&](const QString &, const QString &) {
        ++asked;
        return yes ? BudgetWindow::CloseAnswer::Save : BudgetWindow::CloseAnswer::Discard;
    });
    w.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    // 7,5 differs from every stored budget, 5, 100, 20 and 5, so the edit is always a change.
    w.type(row, QStringLiteral("7,5"));
    QTest::mouseClick(w.form->findChild<QPushButton *>(QStringLiteral("LukkBtn")), Qt::LeftButton);
    // One question for the edit, even though one row alone was changed.
    QCOMPARE(asked, 1);
    QVERIFY(!w.form->isVisible());
    QCOMPARE(w.stored(row), yes ? QStringLiteral("7,5") : before);
    // An answer for one row must not write 7,5 into any other row.
    for (int other = 1; other <= 4; ++other)
        if (other != row)
            QVERIFY(w.stored(other) != QStringLiteral("7,5"));
}

// A field turns red as soon as its text is no budget, and back once it is one, before Lagre.
void TestBudgetWindow::badNumberMarkedAsTyped_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("marked");
    QTest::newRow("Tid, words") << 1 << "abc" << true;
    QTest::newRow("Tid, decimal comma") << 1 << "12,5" << false;
    QTest::newRow("Telefon, words") << 2 << "abc" << true;
    QTest::newRow("Telefon, zero") << 2 << "0" << true;
    QTest::newRow("Internett, a blank inside") << 3 << "1 2" << true;
    QTest::newRow("Internett, emptied: no budget") << 3 << "" << false;
    QTest::newRow("Data, a letter after") << 4 << "7,5x" << true;
    QTest::newRow("Data, negative") << 4 << "-2" << true;
    QTest::newRow("Data, decimal comma") << 4 << "7,5" << false;
}

void TestBudgetWindow::badNumberMarkedAsTyped()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(bool, marked);
    FourRows w;
    int warned = 0;
    w.form->setWarn([&](const QString &, const QString &) { ++warned; });
    const QString before = w.stored(row);
    // The field is made bad first, so a valid text typed next must clear the mark as well as set
    // it.
    w.type(row, QStringLiteral("mye"));
    QVERIFY(BudgetWindow::IsMarkedBad(w.field(row)));
    w.type(row, typed);
    QCOMPARE(BudgetWindow::IsMarkedBad(w.field(row)), marked);
    // The mark shows as red text in the field's palette.
    QCOMPARE(w.field(row)->palette().color(QPalette::Text) == Qt::red, marked);
    // Marking happens while typing only: no warning and nothing stored until Lagre.
    QCOMPARE(warned, 0);
    QCOMPARE(w.stored(row), before);
}

// The four fields end at one line in every language, so their units stand in line.
void TestBudgetWindow::fieldsLineUp_data()
{
    QTest::addColumn<int>("code");
    for (int code = 1; code <= 3; ++code)
        QTest::addRow("%d", code) << code;
}

void TestBudgetWindow::fieldsLineUp()
{
    QFETCH(int, code);
    FourRows w(code);
    w.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    // Every row's field must end where the Tid field ends, whatever the language's word lengths.
    for (int row = 2; row <= 4; ++row)
        QCOMPARE(w.field(row)->geometry().right(), w.field(1)->geometry().right());
}

void TestBudgetWindow::compareTabReadsWhenShown()
{
    ReportsContext ctx;
    ctx.dataDir = compareDir();
    ctx.language = 1;
    // The clock is pinned so the periods and their headings do not depend on when the test runs.
    ctx.now = [] { return QDateTime(QDate(1996, 9, 20), QTime(12, 0)); };
    // No pause while progress shows, so the computation is not slowed down.
    ctx.progressPauseMs = 0;
    ReportsWindow form(ctx);
    form.show();
    // The window computes its first tabs once shown; the compare tab is not among them.
    QVERIFY(QTest::qWaitFor([&] { return form.firstComputationsDone(); }, 5000));
    auto *pages = form.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    auto *tab = pages->findChild<CompareTab *>();
    QVERIFY(tab);
    // Computing starts only when the compare tab is made current, not when the window opens.
    QCOMPARE(tab->computations(), 0);
    // With no delay before the progress bar appears, the bar is visible at once while computing.
    tab->setProgressDelayMs(0);
    pages->setCurrentWidget(tab);
    // The computation starts as the tab is made current, before any events are processed.
    QCOMPARE(tab->computations(), 1);
    // The logs are read off the user-interface thread, its progress showing meanwhile.
    auto *progress = tab->findChild<QProgressBar *>(QStringLiteral("fremdrift"));
    // Still computing right after the start, since the logs are read on another thread.
    QVERIFY(tab->computing() && progress->isVisible());
    // QTRY_VERIFY lets events run, so the finished result comes back to the tab.
    QTRY_VERIFY(!tab->computing());
    QVERIFY(!progress->isVisible());
    auto *phone = tab->findChild<QTreeWidget *>(QStringLiteral("telefonListe"));
    auto *periods = tab->findChild<QComboBox *>(QStringLiteral("periodeValg"));
    QCOMPARE(phone->topLevelItemCount(), 3);
    QCOMPARE(phone->topLevelItem(1)->text(0), QStringLiteral("Flat"));
    // Differences are shown with a decimal comma and a minus sign.
    QCOMPARE(phone->topLevelItem(1)->text(2), QStringLiteral("-28,75"));
    // The active internet provider's name carries the suffix (aktiv).
    QCOMPARE(tab->findChild<QTreeWidget *>(QStringLiteral("nettListe"))->topLevelItem(1)->text(0), QStringLiteral("NettA (aktiv)"));
    // The year: the same records; the summary's period: none chosen in this directory. A
    // period chosen while one is computed is computed after it.
    periods->setCurrentIndex(1);
    // Three choices in quick succession, each while the one before it is still computing.
    periods->setCurrentIndex(0);
    periods->setCurrentIndex(1);
    QTRY_VERIFY(!tab->computing());
    // The three choices started two computations between them, not three, added to the first one.
    QCOMPARE(tab->computations(), 3);
    QVERIFY(tab->findChild<QLabel *>(QStringLiteral("Overskrift"))->text().contains(QStringLiteral("31.12.1996")));
    QCOMPARE(phone->topLevelItem(0)->text(1), QStringLiteral("49,00"));
    periods->setCurrentIndex(2);
    // Index 2 empties the list at once, without waiting for a computation.
    QCOMPARE(phone->topLevelItemCount(), 0);
    QVERIFY(tab->findChild<QLabel *>(QStringLiteral("Overskrift"))->text().startsWith(QStringLiteral("Ingen periode")));
}

// A long provider's name, bold as the active one, shows whole in every language beside the
// telephone list.
void TestBudgetWindow::compareListsShowWholeNames_data()
{
    QTest::addColumn<int>("code");
    for (int code = 1; code <= 3; ++code)
        QTest::addRow("%d", code) << code;
}

void TestBudgetWindow::compareListsShowWholeNames()
{
    QFETCH(int, code);
    TempDataDir dir;
    // The fixture files are copied into a temporary directory with one provider's name made
    // longer, so the originals stay unchanged.
    for (const char *name : {"lm.tlf", "lm.isp", "lm.ini"}) {
        QFile f(compareDir() + QLatin1String(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The name goes into the files as bytes; the list must show it with ø, as checked below.
        dir.write(QLatin1String(name), f.readAll().replace("NettA", "Nettleverand\xf8ren"));
    }
    ReportsContext ctx;
    ctx.dataDir = dir.path();
    ctx.language = code;
    ctx.now = [] { return QDateTime(QDate(1996, 9, 20), QTime(12, 0)); };
    ctx.progressPauseMs = 0;
    ReportsWindow form(ctx);
    form.show();
    QVERIFY(QTest::qWaitFor([&] { return form.firstComputationsDone(); }, 5000));
    auto *pages = form.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    pages->setCurrentWidget(pages->findChild<CompareTab *>());
    auto *net = form.findChild<QTreeWidget *>(QStringLiteral("nettListe"));
    // Waiting for all three rows and a visible list, so column widths are based on the final
    // items.
    QVERIFY(QTest::qWaitFor([&] { return net->topLevelItemCount() == 3 && net->isVisible(); }));
    // Lets pending layout events run before the widths are read.
    QCoreApplication::processEvents();
    // MatchStartsWith, because the active provider's entry carries a suffix after the name.
    QVERIFY(net->findItems(QStringLiteral("Nettleverand\u00f8ren"), Qt::MatchStartsWith).size() == 1);
    for (QTreeWidget *list : form.findChildren<QTreeWidget *>()) {
        // QTreeView declares sizeHintForColumn protected; the cast reaches the public declaration
        // of QAbstractItemView, and the call still runs the tree view's override.
        const int needed = static_cast<QAbstractItemView *>(list)->sizeHintForColumn(0);
        // Every list's first column must be at least as wide as its widest entry.
        QVERIFY2(list->header()->sectionSize(0) >= needed,
                 qPrintable(QStringLiteral("%1: %2 < %3").arg(list->objectName()).arg(list->header()->sectionSize(0)).arg(needed)));
    }
}

QTEST_MAIN(TestBudgetWindow)
#include "test_budget_window.moc"
