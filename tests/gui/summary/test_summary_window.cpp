// The summary window on a data directory of real files, with the clock and the open Segments
// given by the test.
#include "texts/messages.h"
#include "gui/tray/wiring.h"
#include "gui/setup/setup_dialog.h"
#include "gui/tray/tray_controller.h"
#include "support/fake_services.h"
#include "gui/summary/summary_window.h"
#include "support/temp_data_dir.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <tuple>

using namespace linjemon;
using linjemon::testsupport::crlf;
using linjemon::testsupport::TempDataDir;

namespace {

// Tuesday 17 September 1996, noon. The week runs from Monday the 16th to Sunday the 22nd.
const QDateTime kNow(QDate(1996, 9, 17), QTime(12, 0, 0));

// One phone tariff, the language in [LAND], and a [PERIODE] section. Its time period is all of
// 1995 and its price period runs 01.09–16.09 1996. Its internet from-date holds the prompt and its
// to-date is empty, so both internet labels start as the language's prompt.
QByteArray iniText(int language = 1)
{
    return "[OPPSTART]\r\nAlt1=Oppringt nettverk\r\n\r\n"
           "[TELE]\r\nAktiv=Lokal\r\n\r\n"
           "[Lokal]\r\nStart=0,50\r\nTid1=0000/2359/60/1,00/1/1/1\r\n\r\n"
           "[LAND]\r\nValg="
        + QByteArray::number(language) + "\r\n\r\n"
                                         "[PERIODE]\r\nFratid=01.01 1995\r\nTiltid=31.12 1995\r\nFrapris=01.09 1996\r\nTilpris=16.09 1996\r\n"
                                         "Fraisp=(velg dato)\r\nTilisp=\r\n\r\n";
}

// Telephone: tick 60 s, price 1,00 a tick.
const QByteArray kPhoneLog = crlf({
    "19960917 100000 100100 60 1,00 0,50 PER",  // today: 60 s, 1,50
    "19960916 100000 100200 60 1,00 0,00 KARI", // Monday: 120 s, 2,00
    "19960902 100000 101000 60 1,00 0,00 PER",  // this month: 600 s, 10,00
    "19960115 100000 110000 60 1,00 0,00 PER",  // this year: 3600 s, 60,00
    "19950115 100000 100030 60 1,00 0,00 KARI", // last year, in the time period: 30 s
    "",                                         // an empty line is skipped
    "1996xx17 100000 100100 60 1,00 0,00 PER",  // so is a line without a date
});
// Internet: tick 60 s, price 0,10, no free minutes.
const QByteArray kNetLog = crlf({
    "19960917 100000 100100 60 0,10 0,00 0 PER",  // today: 0,10
    "19960910 100000 101000 60 0,10 0,00 0 KARI", // last week, this month: 1,00
});

// The window's controls by their design names.
QLineEdit *field(const QObject &form, const char *name) { return form.findChild<QLineEdit *>(QLatin1String(name)); }
QLabel *label(const QObject &form, const char *name) { return form.findChild<QLabel *>(QLatin1String(name)); }
QPushButton *pushButton(const QObject &form, const char *name) { return form.findChild<QPushButton *>(QLatin1String(name)); }
QGroupBox *groupBox(const QObject &form, const char *name) { return form.findChild<QGroupBox *>(QLatin1String(name)); }
QTimer *timer(const QObject &form, const char *name) { return form.findChild<QTimer *>(QLatin1String(name)); }
// The user list is the combo box named "Brukere". The other helpers look up controls of the given
// class by object name and give null when none matches.
QComboBox *userList(const QObject &form) { return form.findChild<QComboBox *>(QStringLiteral("Brukere")); }

// The five texts come in the order the window hands out its fields, and each row of expected
// figures follows that order.
QStringList texts(const std::array<QLineEdit *, 5> &fields)
{
    QStringList out;
    for (QLineEdit *f : fields)
        out << f->text();
    return out;
}

// Right-aligns to `width` with spaces, for example "1:00" at width 9 becomes five spaces and
// "1:00". An empty string stays empty, matching a field that shows nothing.
QString pad(const char *s, int width)
{
    const QString t = QString::fromLatin1(s);
    return t.isEmpty() ? t : QString(width - t.size(), u' ') + t;
}

QStringList times(std::initializer_list<const char *> l)
{
    QStringList out;
    for (const char *s : l)
        out << pad(s, 9);
    return out;
}

QStringList amounts(std::initializer_list<const char *> l)
{
    QStringList out;
    for (const char *s : l)
        out << pad(s, 8);
    return out;
}

// The services' lambdas capture `this` and read `clock`, `phoneOpen` and `netOpen` on every call.
// A test changes those members between refreshes to move the clock or grow an open line, and the
// Rig must outlive every window opened from it.
struct Rig {
    Rig(int language = 1)
    {
        dir.write(QStringLiteral("lm.ini"), iniText(language));
        dir.write(QStringLiteral("lm.tlf"), kPhoneLog);
        dir.write(QStringLiteral("lm.isp"), kNetLog);
        services.clock = [this] { return clock; };
        services.openPhoneLine = [this](const QDateTime &) { return phoneOpen; };
        services.openNetLine = [this](const QDateTime &) { return netOpen; };
    }
    // Texts come before the warning hook and the first fill, and each warning's text lands in
    // `warnings`. The list is filled and the figures refreshed once here, so a test starts from
    // shown figures without waiting for a timer.
    std::unique_ptr<SummaryWindow> open(int code = 1)
    {
        auto form = std::make_unique<SummaryWindow>(dir.path(), code, services);
        ApplySummaryTexts(code, form.get());
        form->setWarning([this](QWidget *, const QString &, const QString &text) { warnings << text; });
        form->show();
        form->fillUserList();
        form->refreshFigures();
        return form;
    }
    TempDataDir dir;
    SummaryServices services;
    QDateTime clock = kNow;
    QByteArray phoneOpen;
    QByteArray netOpen;
    QStringList warnings;
};

} // namespace

class TestSummaryWindow : public QObject {
    Q_OBJECT
private slots:
    // The window is built without `open()`, so no texts are applied, no list is filled, no refresh
    // runs and neither timer has started.
    void layout()
    {
        Rig rig;
        SummaryWindow form(rig.dir.path(), 1, rig.services);
        QCOMPARE(form.windowTitle(), QStringLiteral("Linjemon - Version 3.0 - 96.09.17"));
        QCOMPARE(form.size(), QSize(540, 365));
        QCOMPARE(label(form, "Panel1")->text(), QStringLiteral("Linjemon 3.0"));
        QCOMPARE(label(form, "Panel1")->height(), 41);
        for (QGroupBox *box : {groupBox(form, "GroupBox1"), groupBox(form, "GroupBox2"), groupBox(form, "GroupBox3")})
            QCOMPARE(box->size(), QSize(160, 201));
        QCOMPARE(groupBox(form, "GroupBox2")->title(), QStringLiteral("Telefonkostnad"));
        QVERIFY(pushButton(form, "BitBtn3")->isDefault());
        QVERIFY(!userList(form)->isEditable());
        for (QLineEdit *f : form.timeFields())
            QVERIFY(f->isReadOnly());
        // Controls are found by their names.
        QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("Isp5")), form.netFields()[4]);
        QVERIFY(form.findChild<QPushButton *>(QStringLiteral("PrisPtknapp")));
        QVERIFY(form.findChild<QLabel *>(QStringLiteral("TidPf")));
        QVERIFY(!timer(form, "Timer1")->isActive());
        QVERIFY(!timer(form, "Timer2")->isActive());
    }

    void showSetsHeadlineAndLabels_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("Norwegian") << 1 << "Sammendrag - tirsdag 17.september"
                                   << "September:"
                                   << "Hele 1996:"
                                   << "(velg dato)";
        QTest::newRow("Swedish") << 2 << "Sammandrag - tisdag 17.september"
                                 << "September:"
                                 << "Hela 1996:"
                                 << "(välj datum)";
        QTest::newRow("Danish") << 3 << "Sammendrag - tirsdag 17.september"
                                << "September:"
                                << "Hele 1996:"
                                << "(Vælg dato)";
    }
    void showSetsHeadlineAndLabels()
    {
        QFETCH(int, code);
        Rig rig;
        auto form = rig.open(code);
        QTEST(label(*form, "mainLabel")->text(), "headline");
        QTEST(label(*form, "TidL3")->text(), "month");
        QTEST(label(*form, "IspL3")->text(), "month");
        QTEST(label(*form, "PrisL4")->text(), "year");
        QCOMPARE(label(*form, "TidPf")->text(), QStringLiteral("01.01 1995"));
        QCOMPARE(label(*form, "PrisPt")->text(), QStringLiteral("16.09 1996"));
        QTEST(label(*form, "IspPf")->text(), "prompt");
        QTEST(label(*form, "IspPt")->text(), "prompt");
        QCOMPARE(userList(*form)->itemText(0), AllUsersName(code));
    }

    void fifteenFigures_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QStringList>("time");
        QTest::addColumn<QStringList>("phone");
        QTest::addColumn<QStringList>("net");
        // Worked from the logs with the clock on Tuesday the 17th. Time for all users: today 60 s,
        // this week plus Monday's 120 s gives 3:00, the month plus 600 s gives 13:00, and the year
        // plus 3600 s gives 1:13:00. The period holds only the 1995 record of 30 s. Phone period:
        // the price period 01.09–16.09 takes the 2nd (10,00) and the 16th (2,00), 12,00 in all.
        // Net period stays empty because no internet dates are chosen.
        QTest::newRow("all users") << "(ALLE)" << times({"1:00", "3:00", "13:00", "1:13:00", "30"})
                                   << amounts({"1,50", "3,50", "13,50", "73,50", "12,00"})
                                   << amounts({"0,10", "0,10", "1,10", "1,10", ""});
        QTest::newRow("PER") << "PER" << times({"1:00", "1:00", "11:00", "1:11:00", ""})
                             << amounts({"1,50", "1,50", "11,50", "71,50", "10,00"})
                             << amounts({"0,10", "0,10", "0,10", "0,10", ""});
        QTest::newRow("KARI") << "KARI" << times({"", "2:00", "2:00", "2:00", "30"})
                              << amounts({"", "2,00", "2,00", "2,00", "2,00"})
                              << amounts({"", "", "1,00", "1,00", ""});
    }
    void fifteenFigures()
    {
        QFETCH(QString, user);
        Rig rig;
        auto form = rig.open();
        QCOMPARE(userList(*form)->count(), 3);
        QCOMPARE(userList(*form)->itemText(1), QStringLiteral("KARI"));
        QCOMPARE(userList(*form)->itemText(2), QStringLiteral("PER"));
        // Choosing "(ALLE)" again does not change the current index, so the quick interval is
        // checked only for another user.
        userList(*form)->setCurrentText(user);
        // Another user brings the figures almost at once.
        if (user != QStringLiteral("(ALLE)"))
            QCOMPARE(timer(*form, "Timer1")->interval(), 10);
        form->refreshFigures();
        // After a refresh the timer is back at its 5-second interval.
        QCOMPARE(timer(*form, "Timer1")->interval(), 5000);
        QTEST(texts(form->timeFields()), "time");
        QTEST(texts(form->phoneFields()), "phone");
        QTEST(texts(form->netFields()), "net");
    }

    void openSegmentGrowsEveryRefresh()
    {
        Rig rig;
        // The open line runs from 11:59:00 to 12:00:00, 60 s at one tick. Added to today's log
        // this gives 1:00 + 1:00 = 2:00 and 1,50 + 1,00 = 2,50 on the phone, and 0,10 + 0,10 =
        // 0,20 on the net.
        rig.phoneOpen = "19960917 115900 120000 60 1,00 0,00 PER";
        rig.netOpen = "19960917 115900 120000 60 0,10 0,00 0 PER";
        auto form = rig.open();
        QCOMPARE(field(*form, "tid1")->text(), pad("2:00", 9));
        QCOMPARE(field(*form, "Pris1")->text(), pad("2,50", 8));
        QCOMPARE(field(*form, "Isp1")->text(), pad("0,20", 8));
        QVERIFY(timer(*form, "Timer1")->isActive());
        QCOMPARE(timer(*form, "Timer1")->interval(), 5000);
        // Five seconds later the Monitor's open line has grown.
        rig.clock = rig.clock.addSecs(5);
        // Now 65 s: time 2:05. Two ticks at 1,00 added to the log's 1,50 give 3,50, so a started
        // tick counts in full.
        rig.phoneOpen = "19960917 115900 120005 60 1,00 0,00 PER";
        form->refreshFigures();
        QCOMPARE(field(*form, "tid1")->text(), pad("2:05", 9));
        QCOMPARE(field(*form, "Pris1")->text(), pad("3,50", 8));
        // The Session ends: only the logs count.
        rig.phoneOpen.clear();
        rig.netOpen.clear();
        form->refreshFigures();
        QCOMPARE(field(*form, "tid1")->text(), pad("1:00", 9));
        QCOMPARE(field(*form, "Isp1")->text(), pad("0,10", 8));
    }

    void newDayAndWeekFollowTheClock()
    {
        Rig rig;
        auto form = rig.open();
        // Monday 23 September: a new week, the same month.
        rig.clock = QDateTime(QDate(1996, 9, 23), QTime(8, 0));
        form->refreshFigures();
        // No record falls on the 23rd or in its week, so those two fields empty. The month, the
        // year and the 1995 period keep 13:00, 1:13:00 and 30.
        QCOMPARE(texts(form->timeFields()), times({"", "", "13:00", "1:13:00", "30"}));
    }

    void periodButtonsStoreThePeriod()
    {
        Rig rig;
        auto form = rig.open();
        QList<QDate> answers {QDate(1996, 9, 1), QDate(1996, 9, 30)};
        QStringList headers;
        // Each click takes the next date from `answers`. Once they are used up the picker returns
        // nothing, which acts as a cancel; `headers` records the title each picker was shown with.
        form->setDatePicker([&](QWidget *, const QString &header) -> std::optional<QDate> {
            headers << header;
            if (answers.isEmpty())
                return std::nullopt;
            return answers.takeFirst();
        });
        QTest::mouseClick(pushButton(*form, "IspPfknapp"), Qt::LeftButton);
        QCOMPARE(headers, QStringList {QStringLiteral("Velg dato")});
        QCOMPARE(label(*form, "IspPf")->text(), QStringLiteral("01.09 1996"));
        // The chosen date is written to lm.ini at once, not only when the window closes.
        QVERIFY(rig.dir.read(QStringLiteral("lm.ini")).contains("Fraisp=01.09 1996\r\n"));
        // The to-date is still the prompt, and is stored so.
        QVERIFY(rig.dir.read(QStringLiteral("lm.ini")).contains("Tilisp=(velg dato)\r\n"));
        form->refreshFigures();
        // With only one end of the internet period chosen, the period field stays empty.
        QCOMPARE(field(*form, "Isp5")->text(), QString());

        QTest::mouseClick(pushButton(*form, "IspPtknapp"), Qt::LeftButton);
        QCOMPARE(label(*form, "IspPt")->text(), QStringLiteral("30.09 1996"));
        QVERIFY(timer(*form, "Timer1")->isActive());
        form->refreshFigures();
        // Period 01.09–30.09 covers the 17th (0,10) and the 10th (1,00): 1,10.
        QCOMPARE(field(*form, "Isp5")->text(), pad("1,10", 8));
        const QByteArray ini = rig.dir.read(QStringLiteral("lm.ini"));
        QVERIFY(ini.contains("[PERIODE]\r\nFratid=01.01 1995\r\nTiltid=31.12 1995\r\nFrapris=01.09 1996\r\n"
                             "Tilpris=16.09 1996\r\nFraisp=01.09 1996\r\nTilisp=30.09 1996\r\n"));

        // A cancelled picker changes nothing.
        QTest::mouseClick(pushButton(*form, "TidPfKnapp"), Qt::LeftButton);
        QCOMPARE(label(*form, "TidPf")->text(), QStringLiteral("01.01 1995"));
        QCOMPARE(rig.dir.read(QStringLiteral("lm.ini")), ini);
        QVERIFY(rig.warnings.isEmpty());
        form->closeWindow();

        // Opened again, the window shows the chosen period.
        auto again = rig.open();
        QCOMPARE(label(*again, "IspPf")->text(), QStringLiteral("01.09 1996"));
        QCOMPARE(label(*again, "IspPt")->text(), QStringLiteral("30.09 1996"));
        QCOMPARE(field(*again, "Isp5")->text(), pad("1,10", 8));
    }

    void periodBackwardsIsEmpty()
    {
        Rig rig;
        auto form = rig.open();
        // Exactly two answers for exactly two clicks, since `takeFirst` is never reached with an
        // empty list here. The from-date falls after the to-date.
        QList<QDate> answers {QDate(1996, 9, 30), QDate(1996, 9, 1)};
        form->setDatePicker([&](QWidget *, const QString &) -> std::optional<QDate> { return answers.takeFirst(); });
        pushButton(*form, "PrisPfknapp")->click();
        pushButton(*form, "PrisPtknapp")->click();
        form->refreshFigures();
        QCOMPARE(field(*form, "Pris5")->text(), QString());
    }

    void languageKeepsChosenDates()
    {
        Rig rig;
        auto form = rig.open(1);
        // Switching to code 2 retranslates the buttons, titles and prompt labels, but a label
        // holding a real date, TidPf here, keeps it.
        ApplySummaryTexts(2, form.get());
        QCOMPARE(label(*form, "TidPf")->text(), QStringLiteral("01.01 1995"));
        QCOMPARE(label(*form, "IspPf")->text(), QStringLiteral("(välj datum)"));
        QCOMPARE(pushButton(*form, "lukk")->text(), QStringLiteral("Stäng fönster"));
        QCOMPARE(pushButton(*form, "TidPfKnapp")->text(), QStringLiteral("Från"));
        QCOMPARE(pushButton(*form, "IspPtknapp")->text(), QStringLiteral("Till"));
        QCOMPARE(groupBox(*form, "GroupBox1")->title(), QStringLiteral("Tidsförbrukning"));
        QCOMPARE(pushButton(*form, "BitBtn1")->text(), QStringLiteral("Ändra data"));
        // An unknown code changes nothing.
        ApplySummaryTexts(9, form.get());
        QCOMPARE(pushButton(*form, "lukk")->text(), QStringLiteral("Stäng fönster"));
        QCOMPARE(form->languageCode(), 2);
    }

    void unreadableLogIsTriedAgain()
    {
        Rig rig;
        // A directory under the log's name makes the log unreadable while the name still exists.
        // The window then shows only the all-users entry and empty figures, and starts Timer3 to
        // try again.
        QFile::remove(rig.dir.file(QStringLiteral("lm.tlf")));
        QVERIFY(QDir().mkdir(rig.dir.file(QStringLiteral("lm.tlf"))));
        auto form = rig.open();
        QVERIFY(timer(*form, "Timer3")->isActive());
        QCOMPARE(userList(*form)->count(), 1);
        QCOMPARE(texts(form->timeFields()), QStringList(5));
        // The log comes back; the retry finds its users.
        QVERIFY(QDir().rmdir(rig.dir.file(QStringLiteral("lm.tlf"))));
        rig.dir.write(QStringLiteral("lm.tlf"), kPhoneLog);
        // A successful retry stops Timer3 and starts Timer2. The test then calls `fillUserList`
        // itself instead of waiting for Timer2.
        form->retryUserList();
        QVERIFY(!timer(*form, "Timer3")->isActive());
        QVERIFY(timer(*form, "Timer2")->isActive());
        form->fillUserList();
        QCOMPARE(userList(*form)->count(), 3);
        form->refreshFigures();
        QCOMPARE(field(*form, "tid1")->text(), pad("1:00", 9));
    }

    void otherWindowsStopAndRestartTheRefresh()
    {
        Rig rig;
        auto form = rig.open();
        userList(*form)->setCurrentText(QStringLiteral("PER"));
        bool refreshing = true;
        // The opener runs while the child window is open, so it can see Timer1 stopped. It also
        // writes a new user to the log for the rebuild after closing.
        form->setAboutOpener([&](SummaryWindow *f) {
            refreshing = timer(*f, "Timer1")->isActive();
            // Meanwhile a new user's record arrives.
            rig.dir.write(QStringLiteral("lm.tlf"), kPhoneLog + "19960917 110000 110100 60 1,00 0,00 ANNE\r\n");
        });
        form->openAboutBox();
        QVERIFY(!refreshing);
        QVERIFY(timer(*form, "Timer1")->isActive());
        QVERIFY(timer(*form, "Timer2")->isActive());
        form->fillUserList();
        // ANNE sorts ahead of KARI and PER; the list is rebuilt from the file once the child
        // window has gone.
        QCOMPARE(userList(*form)->count(), 4);
        QCOMPARE(userList(*form)->itemText(1), QStringLiteral("ANNE"));
        // The rebuilt list starts from its first entry.
        QCOMPARE(userList(*form)->currentIndex(), 0);

        // `pauseRefresh` stops Timer1 on its own, without any child window.
        form->pauseRefresh();
        QVERIFY(!timer(*form, "Timer1")->isActive());
    }

    // A child window closed: the list is rebuilt and its first entry chosen, whether or not the
    // window removed the user chosen before.
    void childWindowRebuildsTheListFromItsFirstEntry_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("removesPer");
        QTest::addColumn<QStringList>("users");
        QTest::newRow("data maintenance removed PER") << "BitBtn1" << true << QStringList {"(ALLE)", "KARI"};
        QTest::newRow("reports") << "BitBtn3" << false << QStringList {"(ALLE)", "KARI", "PER"};
        QTest::newRow("about box") << "BitBtn4" << false << QStringList {"(ALLE)", "KARI", "PER"};
    }
    void childWindowRebuildsTheListFromItsFirstEntry()
    {
        QFETCH(QString, button);
        QFETCH(bool, removesPer);
        Rig rig;
        auto form = rig.open();
        userList(*form)->setCurrentText(QStringLiteral("PER"));
        form->refreshFigures();
        QCOMPARE(field(*form, "tid2")->text(), pad("1:00", 9));
        // One callback serves all three openers. Only the data-maintenance row rewrites lm.tlf,
        // leaving KARI's Monday record alone.
        const auto child = [&](SummaryWindow *) {
            if (removesPer)
                rig.dir.write(QStringLiteral("lm.tlf"), crlf({"19960916 100000 100200 60 1,00 0,00 KARI"}));
        };
        form->setReportsOpener(child);
        form->setEditDataOpener(child);
        form->setAboutOpener(child);
        form->findChild<QPushButton *>(button)->click();
        form->fillUserList();
        QStringList users;
        for (int i = 0; i < userList(*form)->count(); ++i)
            users << userList(*form)->itemText(i);
        QTEST(users, "users");
        QCOMPARE(userList(*form)->currentIndex(), 0);
        // The figures are those of the first entry: this week's of all users.
        form->refreshFigures();
        // This week for all users is PER's 60 s plus KARI's 120 s, 3:00. With PER removed only
        // KARI's 120 s remain, 2:00.
        QCOMPARE(field(*form, "tid2")->text(), pad(removesPer ? "2:00" : "3:00", 9));
    }

    // The list in the alphabet of the window's language, the all-users entry first.
    void userListInTheLanguagesAlphabet_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("users");
        // Norwegian and Danish put ÅSE last, Swedish right after ZORRO. In each language ÄNGEL
        // precedes ÆRLIG, ÖRJAN precedes ØYVIND, and the all-users entry keeps the first place.
        QTest::newRow("Norwegian") << 1 << QStringList {"(ALLE)", "ANNE", "PER", "ZORRO", "ÄNGEL", "ÆRLIG", "ÖRJAN", "ØYVIND", "ÅSE"};
        QTest::newRow("Swedish") << 2 << QStringList {"(ALLA)", "ANNE", "PER", "ZORRO", "ÅSE", "ÄNGEL", "ÆRLIG", "ÖRJAN", "ØYVIND"};
        QTest::newRow("Danish") << 3 << QStringList {"(ALLE)", "ANNE", "PER", "ZORRO", "ÄNGEL", "ÆRLIG", "ÖRJAN", "ØYVIND", "ÅSE"};
    }
    void userListInTheLanguagesAlphabet()
    {
        QFETCH(int, code);
        // The stored language matches the code the window opens with.
        Rig rig(code);
        QByteArray log;
        // Windows-1252: ÄNGEL, ÅSE, ÆRLIG, ÖRJAN, ØYVIND; in byte order as the log file keeps them.
        for (const QByteArray &name : {QByteArray("ANNE"), QByteArray("PER"), QByteArray("ZORRO"),
                                       QByteArray("\xC4NGEL"), QByteArray("\xC5SE"),
                                       QByteArray("\xC6RLIG"), QByteArray("\xD6RJAN"), QByteArray("\xD8YVIND")})
            log += "19960916 100000 100200 60 1,00 0,00 " + name + "\r\n";
        // Every name gets a Monday record in the listed byte order, so the expected order can only
        // come from the window's own sorting.
        rig.dir.write(QStringLiteral("lm.tlf"), log);
        auto form = rig.open(code);
        QStringList users;
        for (int i = 0; i < userList(*form)->count(); ++i)
            users << userList(*form)->itemText(i);
        QTEST(users, "users");
    }

    // Off the user-interface thread: the last figures stay until the new ones come back, a tick
    // while a refresh runs starts none, and figures of a user no longer chosen are not shown.
    void refreshOffThread()
    {
        Rig rig;
        rig.services.refreshOffThread = true;
        int asked = 0;
        // `asked` counts the refreshes that actually reached the open-line service, one per
        // refresh started.
        rig.services.openPhoneLine = [&](const QDateTime &) {
            ++asked;
            return QByteArray();
        };
        auto form = rig.open();
        timer(*form, "Timer1")->stop(); // the test makes every tick itself
        // Off thread, `open()` returns with the first refresh still running and the fields still
        // empty.
        QVERIFY(form->refreshRunning());
        QCOMPARE(texts(form->timeFields()), QStringList(5));
        QTRY_VERIFY(!form->refreshRunning());
        QCOMPARE(texts(form->timeFields()), times({"1:00", "3:00", "13:00", "1:13:00", "30"}));

        // ANNE's extra 60 s today lifts the all-users today figure from 1:00 to 2:00 once a
        // refresh completes.
        rig.dir.write(QStringLiteral("lm.tlf"), kPhoneLog + "19960917 110000 110100 60 1,00 0,00 ANNE\r\n");
        asked = 0;
        form->refreshFigures();
        form->refreshFigures();
        form->refreshFigures();
        // Three calls while a refresh runs start only one, and the old 1:00 stays shown until its
        // result comes back.
        QCOMPARE(asked, 1);
        QCOMPARE(field(*form, "tid1")->text(), pad("1:00", 9));
        QTRY_COMPARE(field(*form, "tid1")->text(), pad("2:00", 9));

        // Another user is chosen while a refresh for all runs: its figures are dropped and the
        // chosen user's follow.
        form->refreshFigures();
        timer(*form, "Timer1")->stop();
        // Changing the user mid-refresh discards that refresh's all-users result, so the field
        // still shows the last applied 2:00.
        userList(*form)->setCurrentText(QStringLiteral("KARI"));
        QTRY_VERIFY(!form->refreshRunning());
        QCOMPARE(field(*form, "tid1")->text(), pad("2:00", 9));
        // The restarted timer brings KARI's own figures: nothing today, Monday's 2:00 in the week,
        // month and year, and the 1995 30 s in the period.
        timer(*form, "Timer1")->start();
        QTRY_COMPARE(texts(form->timeFields()), times({"", "2:00", "2:00", "2:00", "30"}));
    }

    void escapeCloses()
    {
        Rig rig;
        auto form = rig.open();
        QVERIFY(form->isVisible());
        QTest::keyClick(form.get(), Qt::Key_Escape);
        // Escape hides the window and stops both the refresh and the list timer, so a hidden
        // window does no more work.
        QVERIFY(!form->isVisible());
        QVERIFY(!timer(*form, "Timer1")->isActive());
        QVERIFY(!timer(*form, "Timer2")->isActive());
    }

    void cancelledSetupLeavesSettingsAsTheyWere()
    {
        // The stored language is Swedish; the window was opened in Norwegian.
        Rig rig(2);
        const QByteArray before = rig.dir.read(QStringLiteral("lm.ini"));
        auto form = rig.open(1);
        bool shown = false;
        FakeMessageBoxes boxes;
        ConnectSummaryButtons(*form, boxes, [&](SetupDialog &dialog) {
            dialog.hooks().askYesNo = [](const QString &, const QString &, bool) { return true; };
            dialog.hooks().warn = [](const QString &, const QString &) {};
            // A zero-delay shot runs only once the dialog's own event loop has started. `reject`
            // closes it if the cancel alone did not, so the opener returns.
            QTimer::singleShot(0, &dialog, [&] {
                shown = true;
                // The dialog works on lm.ini while it is open.
                rig.dir.write(QStringLiteral("lm.ini"), "[LAND]\r\nValg=3\r\n\r\n");
                dialog.onCancelClicked();
                if (dialog.isVisible())
                    dialog.reject();
            });
        });
        form->openSetup();
        QVERIFY(shown);
        // The file the dialog overwrote is put back byte for byte, and the snapshot file is gone.
        QCOMPARE(rig.dir.read(QStringLiteral("lm.ini")), before);
        QVERIFY(!rig.dir.exists(QStringLiteral("temp.ini")));
        // The language of the settings put back is applied.
        QCOMPARE(form->languageCode(), 2);
        QCOMPARE(pushButton(*form, "lukk")->text(), QStringLiteral("Stäng fönster"));
        QVERIFY(timer(*form, "Timer2")->isActive());
        QVERIFY(timer(*form, "Timer1")->isActive());
        QCOMPARE(label(*form, "TidPf")->text(), QStringLiteral("01.01 1995"));
    }

    void secondTrayClickDoesNothing()
    {
        TempDataDir dir;
        dir.write(QStringLiteral("lm.ini"), iniText());
        dir.write(QStringLiteral("lm.tlf"), kPhoneLog);
        FakeServices fakes;
        fakes.clock.now = kNow;
        TestTray form1(dir.path(), fakes);
        // The recorder's start result is ignored and its ticking stopped, so only the timers of
        // this test drive events.
        std::ignore = form1.recorder().start(); // the test reads the windows
        form1.recorder().stopTicking();
        ConnectSummaryWindow(form1, fakes.boxes, fakes.clock.clock());

        int windowsWhileOpen = -1;
        QString headline;
        QTimer::singleShot(50, &form1, [&] {
            // Called while the first window is still open: no second window must appear, so
            // exactly one visible window is counted.
            form1.onOpenSummary(); // ignored: the window is open
            const auto summaries = QApplication::topLevelWidgets();
            windowsWhileOpen = 0;
            for (QWidget *w : summaries) {
                if (auto *f = qobject_cast<SummaryWindow *>(w); f && f->isVisible()) {
                    ++windowsWhileOpen;
                    headline = label(*f, "mainLabel")->text();
                    f->closeWindow();
                }
            }
        });
        form1.onOpenSummary();
        // This check sees the count from the timer, so the test relies on `onOpenSummary` not
        // returning before its window has closed.
        QCOMPARE(windowsWhileOpen, 1);
        QCOMPARE(headline, QStringLiteral("Sammendrag - tirsdag 17.september"));
        QVERIFY(!form1.summaryOpen());
        // Closed, the window opens again.
        bool reopened = false;
        QTimer::singleShot(50, &form1, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *f = qobject_cast<SummaryWindow *>(w); f && f->isVisible()) {
                    reopened = true;
                    f->closeWindow();
                }
        });
        // A second window opens normally once the first has closed and `summaryOpen` has turned
        // false.
        form1.onOpenSummary();
        QVERIFY(reopened);
    }
};

QTEST_MAIN(TestSummaryWindow)
#include "test_summary_window.moc"
