// The reports window under the offscreen platform: a data directory of real files, a clock the
// test sets, the controls driven and read back.
#include "reports/report_texts.h"
#include "chart/chart_control.h"
#include "gui/reports/reading_progress.h"
#include "chart/report_graphs.h"
#include "gui/reports/reports_window.h"
#include "support/temp_data_dir.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace linjemon;
using linjemon::testsupport::crlf;
using linjemon::testsupport::TempDataDir;

namespace {

// Band 1 weekdays by day, band 2 every evening and night, band 3 not in use, band 4 Saturdays
// by day.
const QByteArray kIni = crlf({"[TELE]", "Aktiv=Dag", "", "[Dag]", "Start=0,60", "Tid1=0800/1700/60/0,22/1/0/0",
                              "Tid2=1700/0800/60/0,11/1/1/1", "Tid3=", "Tid4=0800/1700/60/0,11/0/1/0", "",
                              "[INTERNET]", "Betaler=1", "Aktiv=Nett", "", "[Nett]", "Fritot=0", "Start=0",
                              "Tid1=0000/2359/60/0,25/0/1/1/1", "Tid2=", "Tid3=", "Tid4=", "", "[LAND]", "Valg=1", ""});

// Each line holds a date, a start and an end time, a rate per minute, a charge per call and the
// user. KARI and kari differ only in letter case. The lines are not in date order: the 21st comes
// before the 20th. The 2 Sep and 30 Dec calls fall outside the week the fixture opens on.
const QByteArray kPhoneLog = crlf({
    "19960902 100000 110000 60 0,22 0,60 KARI", // Monday 2 Sep: one hour
    "19960916 080000 090000 60 0,22 0,60 PER",  // Monday 16 Sep, band 1: 1:00:00
    "19960917 180000 183000 60 0,11 0,60 kari", // Tuesday, band 2: 30:00
    "19960921 100000 101000 60 0,11 0,60 PER",  // Saturday, band 4: 10:00
    "19960920 100000 110000 60 0,22 0,60 KARI", // Friday 20 Sep: one hour
    "19961230 100000 100500 60 0,22 0,60 PER",  // Monday 30 Dec
});

// Writes the settings, the phone log and the internet log to a fresh directory and builds a
// ReportsWindow over them. The context's clock and open-line callbacks capture this, so a test can
// change clock or openPhone after construction, and any change made before open() is what the
// window reads.
struct Fixture {
    TempDataDir dir;
    // Wednesday 18 Sep 1996 at noon, so the week shown on opening is 16–22 Sep.
    QDateTime clock = QDateTime(QDate(1996, 9, 18), QTime(12, 0));
    // Returned as the phone part of the open lines; empty here, so the table sums come only from
    // lm.tlf.
    QByteArray openPhone;
    std::unique_ptr<ReportsWindow> form;

    explicit Fixture(int language = 1, const QByteArray &ini = kIni)
    {
        dir.write(QStringLiteral("lm.ini"), ini);
        dir.write(QStringLiteral("lm.tlf"), kPhoneLog);
        // One hour for PER on 16 Sep at 0,25 a minute: 60 × 0,25 gives the 15,00 that the
        // internet-cost measure shows.
        dir.write(QStringLiteral("lm.isp"), crlf({"19960916 080000 090000 60 0,25 0 0 PER"}));
        ReportsContext ctx;
        ctx.dataDir = dir.path();
        ctx.language = language;
        ctx.now = [this] { return clock; };
        ctx.openLines = [this] { return OpenLines {openPhone, QByteArray()}; };
        // A zero pause keeps the reading-progress step from slowing every test.
        ctx.progressPauseMs = 0;
        form = std::make_unique<ReportsWindow>(ctx);
        // The language texts are set at construction, so texts() can check them without calling
        // open().
        ApplyReportTexts(language, form.get());
    }
    // Shows the window and waits for its first computations.
    bool open()
    {
        form->show();
        // Gives up after 5000 ms and then returns false, which the tests pass to QVERIFY.
        return QTest::qWaitFor([this] { return form->firstComputationsDone(); }, 5000);
    }
    // A control of the window by its design name.
    template<typename T>
    T *child(const char *name) const
    {
        return form->findChild<T *>(QLatin1String(name));
    }
    // The week table's cell u1a .. u5h and the half-year table's m1a .. m5g.
    QLineEdit *u(int band, int row) const { return cell('u', band, row); }
    QLineEdit *m(int band, int row) const { return cell('m', band, row); }
    QLineEdit *cell(char table, int band, int row) const
    {
        // Builds the design name from table letter, band number and a row letter counted from 'a'.
        // For example, cell('u', 5, 7) is "u5h". In the week table rows 0–6 are Monday to Sunday
        // and row 7 is the week total; band 5 holds the sums over the bands.
        return form->findChild<QLineEdit *>(QStringLiteral("%1%2%3").arg(QLatin1Char(table)).arg(band).arg(QChar(u'a' + row)));
    }
};

// A non-white base colour marks a cell whose band does not apply on that day or is not in use.
bool isWhite(const QLineEdit *e) { return e->palette().color(QPalette::Base) == QColor(Qt::white); }

QStringList items(const QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so the
// signal is emitted by hand to make the window react as it would to a user. A name that is not in
// the list gives index -1.
void selectUser(QComboBox *list, const QString &name)
{
    list->setCurrentIndex(list->findText(name));
    emit list->activated(list->currentIndex());
}

} // namespace

// Each test builds its own Fixture, and with it a new data directory and window, so no state
// carries from one test to the next.
class TestReportsWindow : public QObject {
    Q_OBJECT
private slots:
    void openingFillsListsOnce();
    void progressWindowAddsOpenSegmentAndSwedishAllUsers();
    void weekCellsSumsAndShading();
    void userFilterAndMeasures();
    void navigation_data();
    void navigation();
    void halfYearAndSkiftHalv();
    void openingInJulyShowsSecondHalf();
    void weekGraphToggleAndBars();
    void halfYearGraphRange();
    void trendAverage();
    void normalSizeRestoresRanges();
    void zoomMenusReachTheirPanels();
    void texts_data();
    void texts();
};

void TestReportsWindow::openingFillsListsOnce()
{
    Fixture f;
    // Panel4 stays hidden until the window has opened.
    QVERIFY(f.child<QFrame>("Panel4")->isHidden());
    // The page chosen before opening does not survive: opening selects the tabell page.
    f.child<QTabWidget>("PageControl1")->setCurrentIndex(2);
    QVERIFY(f.open());
    QCOMPARE(f.child<QTabWidget>("PageControl1")->currentWidget(), f.child<QWidget>("tabell"));
    QVERIFY(!f.child<QFrame>("Panel4")->isHidden());
    QStringList got = items(f.child<QComboBox>("uBruker"));
    // Names equal but for letter case are one name to the scan; which spelling stays is the
    // scan's affair.
    QCOMPARE(got.size(), 3);
    // The list holds the all-users entry, one spelling of KARI/kari and PER, in that order.
    QCOMPARE(got.first(), QStringLiteral("(ALLE)"));
    QCOMPARE(got.last(), QStringLiteral("PER"));
    // The other three user lists get exactly the same items, and each starts on the all-users
    // entry.
    for (QComboBox *c : {f.child<QComboBox>("mBruker"), f.child<QComboBox>("tmBruker"), f.child<QComboBox>("taBruker")}) {
        QCOMPARE(items(c), got);
        QCOMPARE(c->currentIndex(), 0);
    }
    // Being activated again (as when the progress window closes) is no new opening.
    f.child<QTabWidget>("PageControl1")->setCurrentIndex(1);
    // Calling onActivated a second time must neither restart Timer1 nor move the page set by hand.
    f.form->onActivated();
    QVERIFY(!f.child<QTimer>("Timer1")->isActive());
    QCOMPARE(f.child<QTabWidget>("PageControl1")->currentIndex(), 1);
}

// ReadingProgress reads lm.tlf together with the open segment given as text, in language 2, and
// fills the combo boxes it is given.
void TestReportsWindow::progressWindowAddsOpenSegmentAndSwedishAllUsers()
{
    TempDataDir dir;
    // The log holds a user literally named "(ALLA)", the same as the Swedish all-users entry. The
    // list still shows it only once.
    dir.write(QStringLiteral("lm.tlf"), crlf({"19960916 080000 090000 60 0,22 0,60 PER", "19960916 100000 110000 60 0,22 0,60 (ALLA)"}));
    QComboBox a, b;
    ReadingProgress progress(dir.path(), "19960917 080000 081000 60 0,22 0,60 ZED", 2, {&a, &b});
    QCOMPARE(progress.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Läser datafilen..."));
    QVERIFY(progress.windowFlags() & Qt::FramelessWindowHint);
    progress.setPauseMs(0);
    // Runs once exec() has started its loop, and checks that the bar starts at 0 before reading
    // has moved it.
    QTimer::singleShot(0, &progress, [&] { QCOMPARE(progress.findChild<QProgressBar *>(QStringLiteral("pb1"))->value(), 0); });
    progress.exec();
    QCOMPARE(progress.findChild<QProgressBar *>(QStringLiteral("pb1"))->value(), 100);
    // ZED comes only from the open segment, so that segment is read as part of the data.
    QCOMPARE(items(&a), (QStringList {"(ALLA)", "PER", "ZED"}));
    QCOMPARE(items(&b), items(&a));
    QCOMPARE(b.currentIndex(), 0);
}

void TestReportsWindow::weekCellsSumsAndShading()
{
    Fixture f;
    QVERIFY(f.open());
    // The clock's date of 18 Sep gives the week from Monday 16 to Sunday 22 Sep.
    QCOMPARE(f.child<QLabel>("PeriodeLabel")->text(), QStringLiteral("16.sep 1996 - 22.sep 1996"));
    QCOMPARE(f.child<QLabel>("uh1")->text(), QStringLiteral("0800-1700"));
    // Tid3 is empty in the settings, so the band 3 header stays blank.
    QCOMPARE(f.child<QLabel>("uh3")->text(), QString());
    // Durations are right-aligned in nine characters, so 30:00 has four leading spaces.
    QCOMPARE(f.u(1, 0)->text(), QStringLiteral("  1:00:00"));
    QCOMPARE(f.u(2, 1)->text(), QStringLiteral("    30:00"));
    QCOMPARE(f.u(4, 5)->text(), QStringLiteral("    10:00"));
    QCOMPARE(f.u(1, 4)->text(), QStringLiteral("  1:00:00"));
    QCOMPARE(f.u(5, 0)->text(), QStringLiteral("  1:00:00")); // Monday's sum
    QCOMPARE(f.u(1, 7)->text(), QStringLiteral("  2:00:00")); // band 1 over the week
    // The total is 1:00 (Mon) + 0:30 (Tue) + 1:00 (Fri) + 0:10 (Sat) = 2:40:00; the KARI and kari
    // calls both count.
    QCOMPARE(f.u(5, 7)->text(), QStringLiteral("  2:40:00")); // grand total
    // Sunday has no band 1 time, and a zero is shown as an empty cell, not as 0:00.
    QVERIFY(f.u(1, 6)->text().isEmpty());
    // Shading: band 1 on weekdays only, band 3 nowhere, band 4 on Saturday only.
    QVERIFY(isWhite(f.u(1, 0)));
    QVERIFY(!isWhite(f.u(1, 5)));
    QVERIFY(!isWhite(f.u(1, 6)));
    // The total row is white even for band 1, although band 1 is shaded on Saturday and Sunday.
    QVERIFY(isWhite(f.u(1, 7)));
    for (int r = 0; r < 8; ++r)
        QVERIFY(!isWhite(f.u(3, r)));
    QVERIFY(isWhite(f.u(4, 5)));
    QVERIFY(!isWhite(f.u(4, 0)));
    // Band 2 applies every day, so its Sunday cell is white even though it is empty.
    QVERIFY(isWhite(f.u(2, 6)));
    // Text colours: grey band cells, black sums, red grand total; 12-pixel fixed font.
    QCOMPARE(f.u(1, 0)->palette().color(QPalette::Text), QColor(128, 128, 128));
    QCOMPARE(f.u(5, 0)->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(f.u(1, 7)->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(f.u(5, 7)->palette().color(QPalette::Text), QColor(Qt::red));
    QCOMPARE(f.u(1, 0)->font().pixelSize(), 12);
    QCOMPARE(f.u(1, 0)->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(f.u(1, 0)->objectName(), QStringLiteral("u1a"));
    QCOMPARE(f.u(5, 7)->objectName(), QStringLiteral("u5h"));
}

void TestReportsWindow::userFilterAndMeasures()
{
    Fixture f;
    QVERIFY(f.open());
    selectUser(f.child<QComboBox>("uBruker"), QStringLiteral("PER"));
    // For PER only: 1:00 on Monday + 0:10 on Saturday = 1:10:00.
    QCOMPARE(f.u(5, 7)->text(), QStringLiteral("  1:10:00"));
    // The Friday hour belongs to KARI, so PER's Friday cell is empty.
    QVERIFY(f.u(1, 4)->text().isEmpty());
    // Telephone cost: one hour at 0,22 a minute plus 0,60, and ten minutes at 0,11 plus 0,60.
    f.child<QToolButton>("ukePris")->click();
    // 60 × 0,22 + 0,60 = 13,80, written with a decimal comma and right-aligned in nine characters.
    QCOMPARE(f.u(1, 0)->text(), QStringLiteral("    13,80"));
    // 10 × 0,11 + 0,60 = 1,70.
    QCOMPARE(f.u(4, 5)->text(), QStringLiteral("     1,70"));
    // Internet cost reads the internet log with the same name.
    f.child<QToolButton>("ukeISP")->click();
    QCOMPARE(f.u(1, 0)->text(), QStringLiteral("    15,00"));
    // The internet settings fill only Tid1, so the band 2 header is blank for this measure.
    QCOMPARE(f.child<QLabel>("uh2")->text(), QString());
    // Back to all users.
    selectUser(f.child<QComboBox>("uBruker"), f.child<QComboBox>("uBruker")->itemText(0));
    f.child<QToolButton>("ukeTid")->click();
    // Item 0 is the all-users entry; after going back to it with the time measure the grand total
    // is 2:40:00 again.
    QCOMPARE(f.u(5, 7)->text(), QStringLiteral("  2:40:00"));
}

// Each row sets the clock's date, clicks one navigation button and reads the period label of that
// view.
void TestReportsWindow::navigation_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");
    // 1 Jan 1997 is a Wednesday, so its week starts on 30 Dec. One week back gives 23–29 Dec.
    QTest::newRow("week back across the year end") << QDate(1997, 1, 1) << "ukeOpp"
                                                   << "PeriodeLabel"
                                                   << "23.des 1996 - 29.des 1996";
    // 25 Dec 1996 lies in the week 23–29 Dec; one week forward reaches into 1997.
    QTest::newRow("week forward across the year end") << QDate(1996, 12, 25) << "ukeNed"
                                                      << "PeriodeLabel"
                                                      << "30.des 1996 - 5.jan 1997";
    // Opening on 29 Feb shows the first half-year. One year back lands in 1995, which has no 29
    // February, and the label covers January to June 1995.
    QTest::newRow("year back from 29 February") << QDate(1996, 2, 29) << "mndOpp"
                                                << "MNDLabel"
                                                << "1.jan 1995 - 30.jun 1995";
    // Moving forward a month from 31 January gives all of February, which in 1996 has 29 days.
    QTest::newRow("month forward from 31 January") << QDate(1996, 1, 31) << "tmNed"
                                                   << "tmLabel"
                                                   << "1.feb 1996 - 29.feb 1996";
    // Moving back a month from 31 March 1997 gives February, which in 1997 has 28 days.
    QTest::newRow("month back from 31 March 1997") << QDate(1997, 3, 31) << "tmOpp"
                                                   << "tmLabel"
                                                   << "1.feb 1997 - 28.feb 1997";
    // From June 1997 the year trend goes back to the whole of 1996.
    QTest::newRow("year trend back") << QDate(1997, 6, 5) << "taOpp"
                                     << "taLabel"
                                     << "1.jan 1996 - 31.des 1996";
}

void TestReportsWindow::navigation()
{
    QFETCH(QDate, today);
    QFETCH(QString, button);
    QFETCH(QString, label);
    QFETCH(QString, expected);
    Fixture f;
    f.clock = QDateTime(today, QTime(9, 0));
    QVERIFY(f.open());
    f.form->findChild<QAbstractButton *>(button)->click();
    QCOMPARE(f.form->findChild<QLabel *>(label)->text(), expected);
}

void TestReportsWindow::halfYearAndSkiftHalv()
{
    Fixture f;
    f.clock = QDateTime(QDate(1996, 2, 29), QTime(9, 0));
    QVERIFY(f.open());
    // A date in February opens on the first half-year.
    QCOMPARE(f.form->half(), 1);
    QCOMPARE(f.child<QPushButton>("SkiftHalv")->text(), QStringLiteral("Vis andre halvår"));
    f.child<QPushButton>("mndNed")->click();
    // One year forward from 29 Feb 1996 clamps to 28 Feb 1997.
    QCOMPARE(f.form->yearDate(), QDate(1997, 2, 28));
    f.child<QPushButton>("mndOpp")->click();
    f.child<QPushButton>("mndOpp")->click();
    // Going back twice keeps the 28th and does not return to the 29th: 28 Feb 1996, then 28 Feb
    // 1995.
    QCOMPARE(f.form->yearDate(), QDate(1995, 2, 28));
    // resetMND returns to the clock's year before the half is switched, so the label below covers
    // 1996.
    f.child<QPushButton>("resetMND")->click();
    f.child<QPushButton>("SkiftHalv")->click();
    QCOMPARE(f.form->half(), 2);
    QCOMPARE(f.child<QPushButton>("SkiftHalv")->text(), QStringLiteral("Vis første halvår"));
    QVERIFY(f.child<QLabel>("halv1Label")->isHidden());
    QVERIFY(!f.child<QLabel>("halv2Label")->isHidden());
    QCOMPARE(f.child<QLabel>("mm1")->text(), QStringLiteral("Juli "));
    QCOMPARE(f.child<QLabel>("MNDLabel")->text(), QStringLiteral("1.jul 1996 - 31.des 1996"));
    // September: two hours in band 1, half an hour in band 2, ten minutes in band 4.
    QCOMPARE(f.m(1, 2)->text(), QStringLiteral("  3:00:00"));
    QCOMPARE(f.m(2, 2)->text(), QStringLiteral("    30:00"));
    // 3:00 + 0:30 + 0:10 = 3:40:00.
    QCOMPARE(f.m(5, 2)->text(), QStringLiteral("  3:40:00"));
    // The 30 Dec call adds five minutes in December, so the total is 3:40 + 0:05 = 3:45:00.
    QCOMPARE(f.m(5, 5)->text(), QStringLiteral("     5:00"));
    QCOMPARE(f.m(5, 6)->text(), QStringLiteral("  3:45:00"));
    // Band 3 is not in use, so its cells are shaded. Band 4 is in use, so its July cell is white
    // although band 4 applies only on Saturdays.
    QVERIFY(!isWhite(f.m(3, 0)));
    QVERIFY(isWhite(f.m(4, 0)));
    QCOMPARE(f.m(5, 6)->palette().color(QPalette::Text), QColor(Qt::red));
    f.child<QPushButton>("SkiftHalv")->click();
    QCOMPARE(f.form->half(), 1);
    QCOMPARE(f.child<QLabel>("mm1")->text(), QStringLiteral("Januar  "));
    // No calls fall in January–June 1996, so the first half-year's total is empty.
    QVERIFY(f.m(5, 6)->text().isEmpty());
}

void TestReportsWindow::openingInJulyShowsSecondHalf()
{
    // Language 2: the month names and the all-users entry appear in Swedish.
    Fixture f(2);
    // Midnight on 1 July is already in the second half-year.
    f.clock = QDateTime(QDate(1996, 7, 1), QTime(0, 0));
    QVERIFY(f.open());
    QCOMPARE(f.form->half(), 2);
    QCOMPARE(f.child<QPushButton>("SkiftHalv")->text(), SwitchHalfCaption(2, 2));
    QCOMPARE(f.child<QLabel>("mm2")->text(), QStringLiteral("Augusti "));
    QVERIFY(!f.child<QLabel>("halv2Label")->isHidden());
    QVERIFY(f.child<QLabel>("halv1Label")->isHidden());
    QCOMPARE(f.child<QComboBox>("uBruker")->itemText(0), QStringLiteral("(ALLA)"));
}

void TestReportsWindow::weekGraphToggleAndBars()
{
    Fixture f;
    QVERIFY(f.open());
    QVERIFY(f.child<QFrame>("ukeGraf")->isHidden());
    // The graph button shows the graph frame and moves both switch buttons into it; the table
    // button moves them back to Panel4.
    f.child<QToolButton>("ukeGrafKnapp")->click();
    QVERIFY(!f.child<QFrame>("ukeGraf")->isHidden());
    QCOMPARE(f.child<QToolButton>("ukeTabKnapp")->parentWidget(), f.child<QFrame>("ukeGraf"));
    QCOMPARE(f.child<QToolButton>("ukeGrafKnapp")->parentWidget(), f.child<QFrame>("ukeGraf"));
    QCOMPARE(f.child<QLabel>("PeriodeLabelGraf")->text(), f.child<QLabel>("PeriodeLabel")->text());
    ChartControl *c = f.child<ChartControl>("ukeGrafikk");
    QCOMPARE(c->size(), QSize(422, 180));
    QCOMPARE(c->RangeLoX(), 0.0);
    QCOMPARE(c->RangeHiX(), 7.0);
    // The top of the time axis is 3600, the one hour of Monday and of Friday, the largest days.
    QCOMPARE(c->RangeHiY(), 3600.0);
    QCOMPARE(c->YLabelType(), FigType::Time);
    // 28 bars: seven days × four bands, one bar per band each day, including the bands that are
    // empty or not in use.
    QCOMPARE(c->Items().size(), 28);
    // Monday, band 1: the first bar; Tuesday's band 2 bar stands on Tuesday's empty band 1 bar.
    const ChartItem monday = c->Items().at(0);
    QCOMPARE(monday.kind, ChartItem::Bar);
    QCOMPARE(monday.color, QColor(255, 0, 0));
    // Day d spans x from d to d+1, and its bar is inset by 0.1 on each side.
    QCOMPARE(monday.x1, 0.1);
    QCOMPARE(monday.x2, 0.9);
    QCOMPARE(monday.y1, 0.0);
    QCOMPARE(monday.y2, 3600.0);
    // Index 5 is day 1 (Tuesday), band 2 (4 × 1 + 1). Band 1 is empty on Tuesday, so the bar
    // starts at 0.
    const ChartItem tuesday = c->Items().at(5);
    QCOMPARE(tuesday.color, QColor(0, 255, 0));
    QCOMPARE(tuesday.y1, 0.0);
    QCOMPARE(tuesday.y2, 1800.0);
    // The legend shows the bands in use.
    QVERIFY(!f.child<QFrame>("ugF1")->isHidden());
    QVERIFY(f.child<QFrame>("ugF3")->isHidden());
    QCOMPARE(f.child<QLabel>("ugL4")->text(), QStringLiteral("0800-1700"));
    // The graph follows the table: a measure change redraws it as amounts.
    f.child<QToolButton>("ukePris")->click();
    // Switching the table to amounts also switches the graph. The largest day costs 13,80, which
    // gives an axis top of 20.
    QCOMPARE(c->YLabelType(), FigType::Num);
    QCOMPARE(c->RangeHiY(), 20.0);
    f.child<QToolButton>("ukeTabKnapp")->click();
    QVERIFY(f.child<QFrame>("ukeGraf")->isHidden());
    QCOMPARE(f.child<QToolButton>("ukeTabKnapp")->parentWidget(), f.child<QFrame>("Panel4"));
    QCOMPARE(f.child<QToolButton>("ukeGrafKnapp")->parentWidget(), f.child<QFrame>("Panel4"));
}

void TestReportsWindow::halfYearGraphRange()
{
    Fixture f;
    QVERIFY(f.open());
    f.child<QToolButton>("mndGrafKnapp")->click();
    // The graph button moves the switch button into mndGraf; the table button below returns it to
    // Panel16.
    QCOMPARE(f.child<QToolButton>("mndTabKnapp")->parentWidget(), f.child<QFrame>("mndGraf"));
    ChartControl *c = f.child<ChartControl>("MNDGrafikk");
    QCOMPARE(c->size(), QSize(422, 163));
    // Six units, one per month of the half shown.
    QCOMPARE(c->RangeHiX(), 6.0);
    // September's 3:40:00 is the largest month: 13200 rounded up to a multiple of 1800.
    QCOMPARE(c->RangeHiY(), 14400.0);
    // 24 bars: six months × four bands.
    QCOMPARE(c->Items().size(), 24);
    QCOMPARE(f.child<QLabel>("MNDLabelGraf")->text(), f.child<QLabel>("MNDLabel")->text());
    f.child<QToolButton>("mndTabKnapp")->click();
    QVERIFY(f.child<QFrame>("mndGraf")->isHidden());
    QCOMPARE(f.child<QToolButton>("mndGrafKnapp")->parentWidget(), f.child<QFrame>("Panel16"));
}

void TestReportsWindow::trendAverage()
{
    Fixture f;
    QVERIFY(f.open());
    // September 1996 (30 days): 2, 16, 17, 20 and 21 September were used.
    const TrendFigures &t = f.form->monthTrend();
    // September 1996 has 30 days; the x axis runs from 1 to 30.1.
    QCOMPARE(t.days, 30);
    ChartControl *c = f.child<ChartControl>("tmGrafikk");
    QCOMPARE(c->RangeLoX(), 1.0);
    QCOMPARE(c->RangeHiX(), 30.1);
    QCOMPARE(c->IdAbscissa(), QStringLiteral("Dager i måneden"));
    // Blue average line, its label, then the red line with a mark at each day.
    QCOMPARE(c->Items().size(), 3 + 1 + 2 * 30);
    QCOMPARE(c->Items().at(0).color, QColor(0, 0, 255));
    QCOMPARE(c->Items().at(2).kind, ChartItem::Text);
    QCOMPARE(c->Items().at(2).size, 10);
    QCOMPARE(c->Items().at(5).kind, ChartItem::Mark);
    QCOMPARE(c->Items().at(5).style, 7);
    QCOMPARE(c->Items().at(5).color, QColor(255, 0, 0));

    // Only the two one-hour days of KARI: the average is one hour, not a thirtieth of two.
    selectUser(f.child<QComboBox>("tmBruker"), QStringLiteral("KARI"));
    // KARI used 2 and 20 Sep, one hour each: 7200 / 2 days = 3600, not 7200 / 30 = 240. Only days
    // with use are counted.
    QCOMPARE(f.form->monthTrend().average, 3600.0);
    QCOMPARE(c->Items().at(0).y1, 3600.0);
    // The label is padded on the left, so trimming leaves only the figure.
    QCOMPARE(c->Items().at(2).text.trimmed(), QStringLiteral("1:00:00"));
    f.child<QToolButton>("tmPris")->click();
    QCOMPARE(f.child<QLabel>("tmL1")->text(), QStringLiteral("Samlet telefonkostnad"));
    QCOMPARE(c->YLabelType(), FigType::Num);
    // An empty month: no items, ranges of the period and 0..10.
    f.child<QPushButton>("tmNed")->click();
    f.child<QPushButton>("tmNed")->click();
    QVERIFY(c->Items().isEmpty());
    QCOMPARE(c->RangeHiY(), 10.0);
    QCOMPARE(c->RangeHiX(), 30.1);
    // The year trend plots 366 days in every year.
    QCOMPARE(f.form->yearTrend().days, 366);
    QCOMPARE(f.child<ChartControl>("taGrafikk")->RangeHiX(), 366.0);
}

void TestReportsWindow::normalSizeRestoresRanges()
{
    Fixture f;
    QVERIFY(f.open());
    f.child<QToolButton>("ukeGrafKnapp")->click();
    // Zooming the week graph hides the label7 header, and normal size shows it again.
    f.child<QAction>("m1_2")->trigger();
    QVERIFY(f.child<QLabel>("label7")->isHidden());
    QCOMPARE(f.child<ChartControl>("ukeGrafikk")->MouseAction(), maZoomWindPos);
    f.child<ChartControl>("ukeGrafikk")->SetRange(1, 100, 3, 900);
    // Normal size drops the mouse mode and puts back the ranges the graph had before SetRange
    // changed them: 0–7 and 0–3600.
    f.child<QAction>("m1_1")->trigger();
    QVERIFY(!f.child<QLabel>("label7")->isHidden());
    QCOMPARE(f.child<ChartControl>("ukeGrafikk")->MouseAction(), maNone);
    QCOMPARE(f.child<ChartControl>("ukeGrafikk")->RangeLoX(), 0.0);
    QCOMPARE(f.child<ChartControl>("ukeGrafikk")->RangeHiX(), 7.0);
    QCOMPARE(f.child<ChartControl>("ukeGrafikk")->RangeLoY(), 0.0);
    QCOMPARE(f.child<ChartControl>("ukeGrafikk")->RangeHiY(), 3600.0);

    f.child<QToolButton>("mndGrafKnapp")->click();
    // The half-year graph does the same with halv2Label, returning to six months and a bottom of
    // 0.
    f.child<QAction>("m2_2")->trigger();
    QVERIFY(f.child<QLabel>("halv2Label")->isHidden());
    f.child<ChartControl>("MNDGrafikk")->SetRange(1, 100, 3, 900);
    f.child<QAction>("m2_1")->trigger();
    QVERIFY(!f.child<QLabel>("halv2Label")->isHidden());
    QCOMPARE(f.child<ChartControl>("MNDGrafikk")->RangeHiX(), 6.0);
    QCOMPARE(f.child<ChartControl>("MNDGrafikk")->RangeLoY(), 0.0);

    struct Case {
        ChartControl *chart;
        QAction *pan, *drag, *window, *normal;
        double hiX;
    };
    // The two trend charts share one sequence of steps: pan, drag zoom and window zoom each set
    // their mouse mode, and normal size restores x from 1 to the period's top and y from 0 to the
    // top recorded before zooming.
    for (const Case &k : {Case {f.child<ChartControl>("tmGrafikk"), f.child<QAction>("m3_2"), f.child<QAction>("m3_3"), f.child<QAction>("m3_4"), f.child<QAction>("m3_1"), 30.1},
                          Case {f.child<ChartControl>("taGrafikk"), f.child<QAction>("m4_2"), f.child<QAction>("m4_3"), f.child<QAction>("m4_4"), f.child<QAction>("m4_1"), 366.0}}) {
        const double hiY = k.chart->RangeHiY();
        k.pan->trigger();
        QCOMPARE(k.chart->MouseAction(), maPan);
        k.drag->trigger();
        QCOMPARE(k.chart->MouseAction(), maZoomDrag);
        k.window->trigger();
        QCOMPARE(k.chart->MouseAction(), maZoomWindPos);
        k.chart->SetRange(5, 10, 8, 20);
        k.normal->trigger();
        QCOMPARE(k.chart->MouseAction(), maNone);
        QCOMPARE(k.chart->RangeLoX(), 1.0);
        QCOMPARE(k.chart->RangeHiX(), k.hiX);
        QCOMPARE(k.chart->RangeLoY(), 0.0);
        QCOMPARE(k.chart->RangeHiY(), hiY);
    }
}

void TestReportsWindow::zoomMenusReachTheirPanels()
{
    Fixture f;
    QVERIFY(f.open());
    // Each zoom menu is parented to the panel it opens over.
    QCOMPARE(f.child<QMenu>("Pop1")->parentWidget(), f.child<QFrame>("ukeGraf"));
    QCOMPARE(f.child<QMenu>("pop2")->parentWidget(), f.child<QFrame>("mndGraf"));
    QCOMPARE(f.child<QMenu>("Pop3")->parentWidget(), f.child<QFrame>("Panel17"));
    QCOMPARE(f.child<QMenu>("pop4")->parentWidget(), f.child<QFrame>("Panel20"));
    // With Qt::CustomContextMenu, a right click on these panels emits customContextMenuRequested
    // instead of a default menu.
    for (QWidget *panel : {static_cast<QWidget *>(f.child<QFrame>("ukeGraf")), static_cast<QWidget *>(f.child<QFrame>("Panel17"))})
        QCOMPARE(panel->contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(f.child<QAction>("m3_3")->text(), QStringLiteral("Dra og zoom"));
}

// One row per language code; an unknown code such as 7 falls back to the Norwegian texts.
void TestReportsWindow::texts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("weekTab");
    QTest::addColumn<QString>("monday");
    QTest::addColumn<QString>("yearAbscissa");
    QTest::addColumn<QString>("tabHint");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("months2");
    QTest::newRow("Norwegian") << 1 << "Lukk vindu"
                               << "Uke"
                               << "Mandag  "
                               << "Dager i året"
                               << "Se data i tabellform"
                               << "  Mandag      Tirsdag     Onsdag    Torsdag     Fredag      Lørdag      Søndag"
                               << "       Juli            August      September     Oktober     November    Desember";
    QTest::newRow("Swedish") << 2 << "Stäng fönster"
                             << "Vecka"
                             << "Måndag  "
                             << "Dagar på året"
                             << "Se data i tabellform"
                             << "  Måndag      Tisdag     Onsdag    Torsdag     Fredag      Lördag      Söndag"
                             << "       Juli            Augusti     September     Oktober     November    December";
    QTest::newRow("Danish") << 3 << "Luk vindue"
                            << "Uge"
                            << "Mandag  "
                            << "Dage i året"
                            << "Viser data i tabelform"
                            << "  Mandag      Tirsdag     Onsdag    Torsdag     Fredag      Lørdag      Søndag"
                            << "       Juli            August      September     Oktober     November    December";
    QTest::newRow("unknown code keeps Norwegian") << 7 << "Lukk vindu"
                                                  << "Uke"
                                                  << "Mandag  "
                                                  << "Dager i året"
                                                  << "Se data i tabellform"
                                                  << "  Mandag      Tirsdag     Onsdag    Torsdag     Fredag      Lørdag      Søndag"
                                                  << "       Juli            August      September     Oktober     November    Desember";
}

void TestReportsWindow::texts()
{
    QFETCH(int, code);
    // open() is not called, so the texts checked here come from construction alone.
    Fixture f(code);
    QFETCH(QString, close);
    QFETCH(QString, weekTab);
    QCOMPARE(f.child<QPushButton>("BitBtn2")->text(), close);
    QCOMPARE(f.child<QTabWidget>("PageControl1")->tabText(0), weekTab);
    QFETCH(QString, monday);
    QFETCH(QString, yearAbscissa);
    QFETCH(QString, tabHint);
    QFETCH(QString, days);
    QFETCH(QString, months2);
    QCOMPARE(f.child<QLabel>("pandag1")->text(), monday);
    // The Wednesday label is the same in all three languages.
    QCOMPARE(f.child<QLabel>("pandag3")->text(), QStringLiteral("Onsdag  "));
    QCOMPARE(f.child<ChartControl>("taGrafikk")->IdAbscissa(), yearAbscissa);
    QCOMPARE(f.child<QToolButton>("ukeTabKnapp")->toolTip(), tabHint);
    QCOMPARE(f.child<QLabel>("label7")->text(), days);
    QCOMPARE(f.child<QLabel>("halv2Label")->text(), months2);
    QCOMPARE(f.child<QTabWidget>("PageControl1")->tabText(1), QStringLiteral("År"));
    // The Panel2 caption ends in 24 spaces for Danish and in 20 for every other code.
    QVERIFY(f.child<QLabel>("Panel2")->text().endsWith(QString(code == 3 ? 24 : 20, u' ')));
}

QTEST_MAIN(TestReportsWindow)
#include "test_reports_window.moc"
