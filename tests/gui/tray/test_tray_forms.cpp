// The windows of the tray program under the offscreen platform, with fake window system, tray,
// sound and message boxes.
#include "texts/messages.h"
#include "gui/tray/alarm_box.h"
#include "gui/tray/main_texts.h"
#include "gui/tray/tray_controller.h"
#include "gui/tray/new_user_dialog.h"
#include "gui/setup/program_picker.h"
#include "gui/tray/user_choice.h"
#include "storage/text_file.h"
#include "support/fake_services.h"
#include "support/temp_data_dir.h"

#include <QAction>
#include <optional>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <tuple>

using namespace linjemon;

namespace {

// The watched window title, the same text as the ini's Alt1 entry; a tick sees the connection as
// online only while the fake window system lists exactly this title, and a trailing space is
// already enough to miss it.
const QString kTitle = QStringLiteral("Oppringt nettverk");

// Builds an lm.ini with CRLF line ends and appends any extra sections after the three fixed ones;
// the "60 0,22 0,75" fields in the expected log lines come from the Lokal section here.
QByteArray iniText(const QByteArray &extra = QByteArray())
{
    return "[OPPSTART]\r\nAlt1=Oppringt nettverk\r\n\r\n"
           "[TELE]\r\nAktiv=Lokal\r\n\r\n"
           "[Lokal]\r\nStart=0,75\r\nTid1=0000/2359/60/0,22/1/1/1\r\n\r\n"
        + extra;
}

// A main window on a temporary data directory, with fakes and a clock the test moves.
struct Rig : FakeServices {
    // Each Rig gets its own data directory and fakes, and the Rig object itself serves as the
    // tray's services, so the tests reach the fakes as members: windows, tray, boxes, player,
    // beeper and clock.
    explicit Rig(const QByteArray &extra = QByteArray())
    {
        // The ini must be in place before the tray is built and started, because start reads it;
        // the extra text lets a test add sections such as BRUKERE or ALARM.
        dir.write(QStringLiteral("lm.ini"), iniText(extra));
        // A fixed noon start makes the stamps in the expected log lines predictable: the first
        // tick runs at 120001, the second at 120002, and so on.
        clock.now = QDateTime(QDate(2024, 6, 11), QTime(12, 0, 0));
        // TestTray gets the data directory path and *this as its services.
        form = std::make_unique<TestTray>(dir.path(), *this);
        // The report from start is dropped here; the test that checks a report calls
        // startBackupsLater on its own tray.
        std::ignore = form->recorder().start(); // the tests read the form and the logs
        // The test drives the ticks itself.
        form->recorder().stopTicking();
    }
    // Any alarm box still present is deleted here, while form still exists, because form is only
    // destroyed after this body has run.
    ~Rig()
    {
        if (form->alarmBox())
            delete form->alarmBox();
    }
    // The clock moves before each onConnectionTick, so the tick sees the new second. Three calls
    // from noon make ticks at 120001, 120002 and 120003.
    void tick(int seconds = 1)
    {
        for (int i = 0; i < seconds; ++i) {
            clock.now = clock.now.addSecs(1);
            form->recorder().onConnectionTick();
        }
    }
    // Reads one of the data directory's files, such as lm.tlf, lm.txx or lm.isp, as a list of
    // lines.
    QList<QByteArray> log(const char *name) const { return readLines(dir.file(QString::fromLatin1(name))); }

    // Declared before form, so it is destroyed after it: the directory outlives the tray that
    // writes into it.
    testsupport::TempDataDir dir;
    std::unique_ptr<TestTray> form;
};

} // namespace

// Each slot builds its own windows. The _data slots feed rows to the slot of the same name, which
// runs once per row.
class TestTrayForms : public QObject {
    Q_OBJECT
private slots:
    // Checks the timer intervals, the menu texts and the tray set up at start; the tooltip must
    // begin with the program name and stay within 62 characters.
    void mainWindowComponents()
    {
        Rig rig;
        TrayController &f = *rig.form;
        QCOMPARE(f.recorder().findChild<QTimer *>(QStringLiteral("Timer3"))->interval(), 1000);
        QCOMPARE(f.recorder().findChild<QTimer *>(QStringLiteral("Timer2"))->interval(), 30000);
        QCOMPARE(f.alarmSounds().beepTimer()->interval(), 1000);
        QCOMPARE(f.iconTimer()->interval(), 200);
        QCOMPARE(f.openAction()->text(), QStringLiteral("&Åpne"));
        QCOMPARE(f.quitAction()->text(), QStringLiteral("&Avslutt"));
        QVERIFY(f.menuSeparator()->isSeparator());
        QCOMPARE(rig.tray.menu, f.trayMenu());
        QVERIFY(rig.tray.shown);
        QVERIFY(rig.tray.toolTip.startsWith(QStringLiteral("Linjemon")));
        QVERIFY(rig.tray.toolTip.size() <= 62);
    }

    // The tray program's start: the icon is up before the backups of the logs are made (off the
    // user-interface thread); a backup that cannot be written is told once, when known.
    void startUpShowsTheIconBeforeTheBackups_data()
    {
        // fault picks whether writing lm.tb fails.
        QTest::addColumn<bool>("fault");
        QTest::newRow("backups made") << false;
        QTest::newRow("a failed backup told once") << true;
    }
    // This tray is built without start; startBackupsLater returns an early report at once and
    // hands the whole report to the callback later.
    void startUpShowsTheIconBeforeTheBackups()
    {
        QFETCH(bool, fault);
        testsupport::TempDataDir dir;
        QByteArray log;
        // Eleven lines whose day part runs from 10 to 20, so each is distinct and all have the
        // same width.
        for (int i = 0; i < 11; ++i)
            log += "202406" + QByteArray::number(10 + i) + " 101500 101530 60 0,29 0 PER\r\n";
        for (const char *name : {"lm.ini", "lm.tlf"}) {
            // The QByteArrayView comparison checks contents, not the pointer, so lm.ini gets
            // iniText and lm.tlf gets the log.
            dir.write(QString::fromLatin1(name), name == QByteArrayView("lm.ini") ? iniText() : log);
        }
        FakeServices fakes;
        fakes.clock.now = QDateTime(QDate(2024, 6, 11), QTime(12, 0, 0));
        TestTray form(dir.path(), fakes);
        // The hook is set before the backups start; it returns "disk full" for a path ending in
        // lm.tb and an empty string for every other path.
        if (fault)
            setWriteFaultHook([](const QString &path) {
                return path.endsWith(QStringLiteral("lm.tb")) ? QStringLiteral("disk full") : QString();
            });
        // Stays empty until the callback runs, so the check below can tell whether the report came
        // at once or later.
        std::optional<StartupReport> whole;
        const StartupReport first = form.recorder().startBackupsLater([&](const StartupReport &r) { whole = r; });
        form.recorder().stopTicking();
        QVERIFY(fakes.tray.shown);
        QVERIFY(!first.notice.failed);
        // The callback has not run yet because it arrives through the event loop.
        QVERIFY(!whole); // told through the event loop
        // Spins the event loop until the callback has set whole.
        QTRY_VERIFY(whole.has_value());
        // Cleared before the comparisons, because a failing QCOMPARE returns at once and would
        // otherwise leave the hook set for later tests.
        setWriteFaultHook({});
        // With the fault there is exactly one failure, its text taken from the hook, and one tray
        // message. Without it lm.tb holds the same bytes as lm.tlf.
        QCOMPARE(whole->backupFailures, fault ? QStringList {QStringLiteral("disk full")} : QStringList());
        QCOMPARE(fakes.tray.messages.size(), fault ? 1 : 0);
        QCOMPARE(readFileBytes(dir.file(QStringLiteral("lm.tb"))), fault ? QByteArray() : log);
    }

    // The LAND Valg codes 1, 2 and 3 and the open text each is expected to give.
    void menuTextByLanguage_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QString>("open");
        QTest::newRow("no") << QByteArray("1") << QStringLiteral("&Åpne");
        QTest::newRow("sv") << QByteArray("2") << QStringLiteral("&Öppna");
        QTest::newRow("da") << QByteArray("3") << QStringLiteral("&Åbne");
    }
    // Only the open text depends on the language; the quit text is "&Avslutt" in all three rows.
    void menuTextByLanguage()
    {
        QFETCH(QByteArray, code);
        QFETCH(QString, open);
        Rig rig("[LAND]\r\nValg=" + code + "\r\n");
        QCOMPARE(rig.form->openAction()->text(), open);
        QCOMPARE(rig.form->quitAction()->text(), QStringLiteral("&Avslutt"));
    }

    // Runs a whole Session through the fake window list: offline, online, a flush, then offline
    // again.
    void sessionThroughTheWindow()
    {
        Rig rig;
        TrayController &f = *rig.form;
        // No titles are listed yet, so the tick at 120001 leaves the monitor offline and the icon
        // still.
        rig.tick();
        QVERIFY(!f.monitor().online());
        QVERIFY(!f.iconTimer()->isActive());

        // The watched title among others is enough; the tick at 120002 starts the Session.
        rig.windows.setTitles({QStringLiteral("xterm"), kTitle});
        rig.tick();
        QVERIFY(f.monitor().online());
        QVERIFY(f.iconTimer()->isActive());
        QVERIFY(f.recorder().flushing());
        QCOMPARE(f.recorder().findChild<QTimer *>(QStringLiteral("Timer2"))->interval(), 30000);
        // With no users configured, OK stays disabled and the IngenBruker notice shows.
        QVERIFY(f.userChoice()->isVisible());
        QVERIFY(f.userChoice()->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
        QVERIFY(!f.userChoice()->findChild<QPushButton *>(QStringLiteral("BitBtn1"))->isEnabled());
        QVERIFY(f.userChoice()->findChild<QLabel *>(QStringLiteral("IngenBruker"))->isVisibleTo(f.userChoice()));

        // The first flush, when Timer2 fires, writes the open Segment.
        rig.tick(29);
        // Ticking was stopped in the Rig, so the flush timer's slot is called by hand; the open
        // Segment is written with the current second, 120031, as its end.
        f.recorder().onFlushTimer();
        QCOMPARE(rig.log("lm.txx"), QList<QByteArray> {"20240611 120002 120031 60 0,22 0,75 (ALLE)"});

        // A title that differs by a trailing space is not the watched one.
        rig.windows.setTitles({kTitle + QLatin1Char(' ')});
        // The tick at 120032 ends the Session, and lm.tlf gets the closed line with 120032 as its
        // end.
        rig.tick();
        QVERIFY(!f.monitor().online());
        QVERIFY(!f.iconTimer()->isActive());
        QVERIFY(!f.recorder().flushing());
        QCOMPARE(rig.log("lm.tlf"), QList<QByteArray> {"20240611 120002 120032 60 0,22 0,75 (ALLE)"});
        // Closed so the dialog does not stay open after the test.
        f.userChoice()->close();
    }

    // Login=2 with two users: the combo box lists "(GJEST)" first and then the users in ini order.
    void usersOfferedAtConnection()
    {
        Rig rig("[BRUKERE]\r\nLogin=2\r\nAntall=2\r\n1=BRUKER1\r\n2=BRUKER2\r\n");
        TrayController &f = *rig.form;
        rig.windows.setTitles({kTitle});
        rig.tick();
        UserChoiceDialog *w = f.userChoice();
        auto *users = w->findChild<QComboBox *>(QStringLiteral("Brukere"));
        auto *ok = w->findChild<QPushButton *>(QStringLiteral("BitBtn1"));
        QCOMPARE(users->count(), 3);
        QCOMPARE(users->itemText(0), QStringLiteral("(GJEST)"));
        QCOMPARE(users->itemText(1), QStringLiteral("BRUKER1"));
        QCOMPARE(users->itemText(2), QStringLiteral("BRUKER2"));
        QCOMPARE(users->currentIndex(), 0);
        QVERIFY(ok->isEnabled());
        QVERIFY(!w->findChild<QLabel *>(QStringLiteral("IngenBruker"))->isVisibleTo(w));
        // Picks BRUKER2 and confirms with OK; the dialog closes and the chosen name goes into the
        // Session's log line.
        users->setCurrentIndex(2);
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        // Five ticks reach 120006, and the tick with no titles at 120007 ends the Session that
        // began at 120001.
        rig.tick(5);
        rig.windows.setTitles({});
        rig.tick();
        QCOMPARE(rig.log("lm.tlf"), QList<QByteArray> {"20240611 120001 120007 60 0,22 0,75 BRUKER2"});
    }

    // With an empty user list the dialog closes by itself after about 3 s.
    void userWindowClosesByItselfWithoutUsers()
    {
        UserChoiceDialog w;
        w.PrepareUserChoice({});
        QElapsedTimer clock;
        // The clock starts before startAnnouncement so the whole wait is measured; 2850 ms is 3000
        // ms less 5 %.
        clock.start();
        w.startAnnouncement();
        w.show();
        QVERIFY(w.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 5000);
        // A coarse timer may fire up to 5 % early.
        QVERIFY2(clock.elapsed() >= 2850, qPrintable(QString::number(clock.elapsed())));
    }

    // With a user in the list, the 3 s close does not happen: Timer1 is stopped and only OK closes
    // the dialog.
    void userWindowWaitsForOkWithUsers()
    {
        UserChoiceDialog w;
        w.PrepareUserChoice({QStringLiteral("KARI")});
        w.startAnnouncement();
        w.show();
        QTest::qWait(3400); // time is the scenario: past the 3 s after which it closes without users
        QVERIFY(w.isVisible());
        QVERIFY(!w.findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }

    // The user picks KARI. The connection drops at 120002 and comes back at 120004, and the dialog
    // stays open meanwhile.
    void reconnectWhileUserWindowOpenKeepsIt()
    {
        Rig rig("[BRUKERE]\r\nLogin=2\r\nAntall=1\r\n1=KARI\r\n");
        TrayController &f = *rig.form;
        rig.windows.setTitles({kTitle});
        rig.tick();
        f.userChoice()->findChild<QComboBox *>(QStringLiteral("Brukere"))->setCurrentIndex(1);
        rig.windows.setTitles({});
        rig.tick(2);
        rig.windows.setTitles({kTitle});
        rig.tick();
        QVERIFY(f.monitor().online());
        // Still open, with the choice the user was making; it counts for the new Session.
        QVERIFY(f.userChoice()->isVisible());
        // The choice made before the reconnect counts for the second Session, whose line in lm.tlf
        // ends at 120005 with KARI; that line is the second of two.
        QCOMPARE(f.userChoice()->selectedUser(), QStringLiteral("KARI"));
        rig.windows.setTitles({});
        rig.tick();
        const QList<QByteArray> lines = rig.log("lm.tlf");
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[1].endsWith(" KARI"));
        f.userChoice()->close();
    }

    // ApplyLanguage(1) sets the Norwegian texts that the expected warning uses.
    void newUserDialogRefusesAllUsersName()
    {
        FakeMessageBoxes boxes;
        ApplyLanguage(1);
        NewUserDialog d(&boxes);
        auto *edit = d.findChild<QLineEdit *>(QStringLiteral("Edit1"));
        auto *ok = d.findChild<QPushButton *>(QStringLiteral("BitBtn1"));
        d.show();
        // The field turns typed text into capitals, so "(alle)" becomes "(ALLE)" and is refused
        // with a warning while the dialog stays open.
        QTest::keyClicks(edit, QStringLiteral("(alle)"));
        QCOMPARE(edit->text(), QStringLiteral("(ALLE)"));
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(d.isVisible());
        QCOMPARE(boxes.warned, QStringList {QStringLiteral("Feilmelding|Navnet \"(ALLE)\" kan ikke brukes! Dette brukes for total-beregninger.")});
        // A second name is refused as well, giving a second warning.
        edit->setText(QStringLiteral("(ALLA)"));
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(d.isVisible());
        QCOMPARE(boxes.warned.size(), 2);

        // An empty name keeps the dialog open.
        edit->clear();
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(d.isVisible()); // empty: nothing happens

        edit->clear();
        // A name that is allowed is accepted, and it is kept in capitals in the field for the
        // caller to read.
        QTest::keyClicks(edit, QStringLiteral("kari"));
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(edit->text(), QStringLiteral("KARI"));
    }

    // Both the Cancel button and Escape leave the name field empty; a second dialog is used for
    // the Escape path.
    void newUserDialogCancelEmptiesName()
    {
        FakeMessageBoxes boxes;
        NewUserDialog d(&boxes);
        auto *edit = d.findChild<QLineEdit *>(QStringLiteral("Edit1"));
        edit->setText(QStringLiteral("OLA"));
        d.show();
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("BitBtn2")), Qt::LeftButton);
        QVERIFY(edit->text().isEmpty());
        NewUserDialog e(&boxes);
        auto *otherEdit = e.findChild<QLineEdit *>(QStringLiteral("Edit1"));
        otherEdit->setText(QStringLiteral("OLA"));
        e.show();
        QTest::keyClick(&e, Qt::Key_Escape);
        QVERIFY(otherEdit->text().isEmpty());
    }

    // With setBoxSeconds(1) the box closes after 1 + 1 = 2 s; 1900 ms is 2000 ms less 5 %, and the
    // 4000 ms timeout leaves room.
    void alarmBoxClosesAfterBoxSecondsPlusOne()
    {
        AlarmBox box;
        box.setBoxSeconds(1);
        QElapsedTimer clock;
        clock.start();
        box.show();
        QTRY_VERIFY_WITH_TIMEOUT(!box.isVisible(), 4000);
        QVERIFY2(clock.elapsed() >= 1900, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(box.size(), QSize(399, 115));
        QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(box.windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void alarmFromTheMonitorShowsBoxAndBeeps()
    {
        // Sets a one-minute alarm with a visual box (VisuellLengde 1) and three beeps (Lydvalg 2,
        // Beep 3).
        Rig rig("[ALARM]\r\nVarsel-1=1\r\nLengde-1=1\r\nVarsel-2=1\r\nLengde-2=1\r\nVisuell=1\r\n"
                "VisuellLengde=1\r\nLydvalg=2\r\nBeep=3\r\n");
        TrayController &f = *rig.form;
        rig.windows.setTitles({kTitle});
        rig.tick();
        // The user window is closed so only the alarm box can open.
        f.userChoice()->close();
        // The Session started at 120001; 59 more ticks reach 120100, which is still short of the
        // minute.
        rig.tick(59);
        QVERIFY(!f.alarmBox());
        rig.tick(); // 60 s after the Session start
        // The 60th second after the start opens the box with "1 minutt".
        QVERIFY(f.alarmBox());
        QCOMPARE(f.alarmBox()->findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("1 minutt"));
        QCOMPARE(f.alarmBox()->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Du har nå vært logget på i"));
        QCOMPARE(f.alarmBox()->findChild<QTimer *>(QStringLiteral("Timer2"))->interval(), 1000);
        QVERIFY(f.alarmSounds().beepTimer()->isActive());
        // The alarm is disarmed while the box is up.
        QVERIFY(!f.monitor().alarm().armed);
        // The beeps: three, then the timer stops.
        for (int i = 0; i < 3; ++i)
            f.alarmSounds().onAlarmBeep();
        // Three calls of the beep slot match Beep=3, and the timer stops after the third.
        QCOMPARE(rig.beeper.beeps, 3);
        QVERIFY(!f.alarmSounds().beepTimer()->isActive());
        // When the box has closed, the repeat is armed.
        QTRY_VERIFY_WITH_TIMEOUT(!f.alarmBox(), 4000);
        // The box closes by itself after about two seconds, as in the test above, and then the
        // alarm is armed again for its repeat.
        QVERIFY(f.monitor().alarm().armed);
    }

    void wavAlarmPlaysCountTimesAndErrorSilences()
    {
        // A WAV alarm with no box (Visuell=0), played Wav=2 times from WavFil.
        Rig rig("[ALARM]\r\nVarsel-1=1\r\nLengde-1=1\r\nVisuell=0\r\nLydvalg=3\r\nWav=2\r\nWavFil=/x/alarm.wav\r\n");
        TrayController &f = *rig.form;
        rig.windows.setTitles({kTitle});
        // 61 ticks: online at 120001, and the minute ends at the 61st tick.
        rig.tick(61);
        QCOMPARE(rig.player.path, QStringLiteral("/x/alarm.wav"));
        QCOMPARE(rig.player.plays, 1);
        // Each endPlay starts the next play until two plays have been made; a third endPlay starts
        // nothing.
        rig.player.endPlay();
        QCOMPARE(rig.player.plays, 2);
        rig.player.endPlay();
        QCOMPARE(rig.player.plays, 2);
        QVERIFY(!f.alarmBox());

        // A player that fails: the alarm is silent and nothing is retried.
        FakeWavPlayer &p = rig.player;
        // With the fake broken, the play fails and the countdown drops from 3 to 0 rather than
        // being retried.
        p.broken = true;
        f.alarmSounds().sound().startPlays(3);
        p.play();
        QCOMPARE(f.alarmSounds().sound().countdown(), 0);
        f.userChoice()->close();
    }

    // The icon starts on frame 1, and each onIconAnimation call moves one frame and sets the
    // interval for the frame shown.
    void trayAnimationRhythm()
    {
        Rig rig;
        TrayController &f = *rig.form;
        QCOMPARE(f.iconFrame(), 1);
        QList<int> intervals;
        for (int i = 0; i < 14; ++i) {
            f.onIconAnimation();
            intervals.append(f.iconTimer()->interval());
        }
        // ICON_1 stays 500 ms, ICON_2 .. ICON_13 200 ms each: one cycle lasts 2900 ms.
        QCOMPARE(intervals, (QList<int> {500, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 500}));
        QCOMPARE(f.iconFrame(), 2);
        // One icon change is made when the tray is built and one more for each of the 14 calls.
        QCOMPARE(rig.tray.iconChanges, 1 + 14);
    }

    void exitQuestionWhileOnline()
    {
        // Adds an internet provider section, so a closed Session writes to lm.isp as well as
        // lm.tlf.
        Rig rig("[INTERNET]\r\nBetaler=1\r\nAktiv=Nett\r\n\r\n[Nett]\r\nFritot=300\r\nStart=0\r\nTid1=0000/2359/60/0,25/0/1/1/1\r\n");
        TrayController &f = *rig.form;
        QSignalSpy exit(&f, &TrayController::exitRequested);
        rig.windows.setTitles({kTitle});
        // Online from 120001; the clock now reads 120010.
        rig.tick(10);
        // No to the question: no exit signal, the Session stays open and nothing is logged.
        rig.boxes.answer = false;
        f.quitAction()->trigger();
        QCOMPARE(rig.boxes.asked, QStringList {QStringLiteral("Advarsel!|Du er koblet opp mot nettet, ønsker du likevel å avslutte?")});
        QCOMPARE(exit.count(), 0);
        QVERIFY(f.monitor().online());
        QVERIFY(rig.log("lm.tlf").isEmpty());

        // Yes: the Session is closed at the current second, 120010, and written to both logs
        // before exitRequested is emitted; the lm.isp line carries the Nett fields.
        rig.boxes.answer = true;
        f.quitAction()->trigger();
        QCOMPARE(exit.count(), 1);
        QVERIFY(!f.monitor().online());
        QCOMPARE(rig.log("lm.tlf"), QList<QByteArray> {"20240611 120001 120010 60 0,22 0,75 (ALLE)"});
        QCOMPARE(rig.log("lm.isp"), QList<QByteArray> {"20240611 120001 120010 60 0,25 0 300 (ALLE)"});
        f.userChoice()->close();
    }

    // With no Session, quitting asks nothing and logs nothing.
    void exitWhileIdleAsksNothing()
    {
        Rig rig;
        QSignalSpy exit(rig.form.get(), &TrayController::exitRequested);
        rig.tick(3);
        rig.form->quitAction()->trigger();
        QVERIFY(rig.boxes.asked.isEmpty());
        QCOMPARE(exit.count(), 1);
        QVERIFY(rig.log("lm.tlf").isEmpty());
    }

    void writeFailureToldOnceThroughTray()
    {
        Rig rig;
        TrayController &f = *rig.form;
        rig.windows.setTitles({kTitle});
        rig.tick(5);
        // The full path is captured by value in the hook, so only lm.tlf fails.
        const QString log = rig.dir.file(QStringLiteral("lm.tlf"));
        setWriteFaultHook([log](const QString &p) { return p == log ? QStringLiteral("disk full") : QString(); });
        // The Session ends at 120006, and four ticks try to write it while the hook fails, yet the
        // tray tells the failure only once.
        rig.windows.setTitles({});
        rig.tick(4);
        QCOMPARE(rig.tray.messages.size(), 1);
        QVERIFY(rig.tray.messages[0].contains(QStringLiteral("disk full")));
        // After the hook is cleared, the next tick writes the line with its end still at 120006
        // and gives a second tray message.
        setWriteFaultHook({});
        rig.tick();
        QCOMPARE(rig.tray.messages.size(), 2);
        QCOMPARE(rig.log("lm.tlf"), QList<QByteArray> {"20240611 120001 120006 60 0,22 0,75 (ALLE)"});
        f.userChoice()->close();
    }

    void summaryOpensOnceAtATime()
    {
        Rig rig;
        TrayController &f = *rig.form;
        int opened = 0;
        std::function<void()> closeIt;
        // The hook stands in for the summary window and keeps the callback that reports it closed.
        f.openSummary = [&](std::function<void()> closed) {
            ++opened;
            closeIt = closed;
        };
        // A click, a double click and the open action while the window is open together give only
        // one opening.
        emit rig.tray.clicked();
        emit rig.tray.doubleClicked();
        f.openAction()->trigger();
        QCOMPARE(opened, 1);
        QVERIFY(f.summaryOpen());
        // After the close callback, a click opens the window again.
        closeIt();
        QVERIFY(!f.summaryOpen());
        emit rig.tray.clicked();
        QCOMPARE(opened, 2);
    }

    // Of fifteen titles seven are shown, in their given order. The empty title, "Linjemon",
    // "Linjemon - Alarm", "OleMainThreadWndName", "DDE Server", "my.DLL", "Finn tittel" and
    // "MinOleTing" are dropped. "LINJEMON", "ole", "Console", "Controle" and both "xterm" entries
    // stay, so duplicates are kept.
    void pickerFiltersWords()
    {
        FakeWindowSystem windows;
        windows.setTitles({QStringLiteral("Oppringt nettverk"), QStringLiteral(""), QStringLiteral("Linjemon"),
                           QStringLiteral("Linjemon - Alarm"), QStringLiteral("OleMainThreadWndName"),
                           QStringLiteral("Console"), QStringLiteral("DDE Server"), QStringLiteral("my.DLL"),
                           QStringLiteral("Finn tittel"), QStringLiteral("Controle"), QStringLiteral("ole"),
                           QStringLiteral("MinOleTing"), QStringLiteral("LINJEMON"),
                           QStringLiteral("xterm"), QStringLiteral("xterm")});
        ProgramPicker picker(&windows);
        ApplyPickerTexts(1, &picker);
        picker.show();
        auto *list = picker.findChild<QListWidget *>(QStringLiteral("lb"));
        auto *ok = picker.findChild<QPushButton *>(QStringLiteral("BitBtn2"));
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown.append(list->item(i)->text());
        QCOMPARE(shown, (QStringList {QStringLiteral("Oppringt nettverk"), QStringLiteral("Console"), QStringLiteral("Controle"), QStringLiteral("ole"), QStringLiteral("LINJEMON"), QStringLiteral("xterm"), QStringLiteral("xterm")}));

        // OK without a selection does nothing; with one it closes and tells the title.
        QTest::mouseClick(ok, Qt::LeftButton);
        // OK with no selected row leaves the picker open.
        QVERIFY(picker.isVisible());
        list->setCurrentRow(0);
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!picker.isVisible());
        QCOMPARE(picker.chosenTitle(), QStringLiteral("Oppringt nettverk"));
    }

    // Cancel closes the picker with no title chosen, even with a row selected, and empties the
    // list.
    void pickerCancelLeavesNoChoice()
    {
        FakeWindowSystem windows;
        windows.setTitles({QStringLiteral("a"), QStringLiteral("b")});
        ProgramPicker picker(&windows);
        picker.show();
        auto *list = picker.findChild<QListWidget *>(QStringLiteral("lb"));
        list->setCurrentRow(1);
        QTest::mouseClick(picker.findChild<QPushButton *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
        QVERIFY(!picker.isVisible());
        QVERIFY(picker.chosenTitle().isEmpty());
        QCOMPARE(list->count(), 0);
    }

    // For each language code, the picker texts expected and the name of the one flag label that
    // should show.
    void pickerTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("label2");
        QTest::addColumn<QString>("panel1");
        QTest::addColumn<QString>("oppdater");
        QTest::addColumn<QString>("visible");
        QTest::newRow("no") << 1 << "Dobbelklikk på den riktige tittelen som du ønsker å bruke"
                            << "Aktive program"
                            << "Oppdater"
                            << "Norsk1";
        QTest::newRow("sv") << 2 << "Dubbelklicka på den titel du vill använda"
                            << "Aktiva program"
                            << "Uppdatera"
                            << "Svensk1";
        QTest::newRow("da") << 3 << "Dobbeltklik på det program du ønsker at bruge"
                            << "Aktive programmer"
                            << "Opdatér"
                            << "Dansk1";
    }
    void pickerTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, label2);
        QFETCH(QString, panel1);
        QFETCH(QString, oppdater);
        QFETCH(QString, visible);
        FakeWindowSystem windows;
        ProgramPicker picker(&windows);
        ApplyPickerTexts(code, &picker);
        auto *header = picker.findChild<QLabel *>(QStringLiteral("Panel1"));
        QCOMPARE(picker.findChild<QLabel *>(QStringLiteral("Label2"))->text(), label2);
        QCOMPARE(header->text(), panel1);
        QCOMPARE(picker.findChild<QPushButton *>(QStringLiteral("Oppdater"))->text(), oppdater);
        // Only the flag label named in the row is visible.
        for (const char *name : {"Norsk1", "Svensk1", "Dansk1"}) {
            QLabel *l = picker.findChild<QLabel *>(QLatin1String(name));
            QCOMPARE(l->isVisibleTo(&picker), l->objectName() == visible);
        }
        // ApplyPickerTexts also sets the language the program reports as applied.
        QCOMPARE(AppliedLanguage(), code);
        // An unknown code changes nothing.
        ApplyPickerTexts(7, &picker);
        QCOMPARE(header->text(), panel1);
    }

    // For each language code, the texts expected in the menu, the user window and the reading
    // window.
    void mainTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("reading");
        QTest::newRow("no") << 1 << "&Åpne"
                            << "Linjemon - Oppstart"
                            << "Oppkopling registrert...."
                            << "Velg bruker:"
                            << "Leser datafilen...";
        QTest::newRow("sv") << 2 << "&Öppna"
                            << "Linjemon"
                            << "Uppkoppling registrerad"
                            << "Välj användare:"
                            << "Läser datafilen...";
        QTest::newRow("da") << 3 << "&Åbne"
                            << "Linjemon - Start"
                            << "Tilkobling registreret...."
                            << "Vælg bruger:"
                            << "Læser datafilen...";
    }
    void mainTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, open);
        QFETCH(QString, header);
        QFETCH(QString, notice);
        QFETCH(QString, label);
        QFETCH(QString, reading);
        Rig rig;
        // A bare widget with a Label1 child stands in for the reading window, so ApplyMainTexts
        // has a label to set.
        QWidget lesDatFil;
        auto *l = new QLabel(&lesDatFil);
        l->setObjectName(QStringLiteral("Label1"));
        ApplyMainTexts(code, rig.form.get(), rig.form->userChoice(), &lesDatFil);
        QCOMPARE(rig.form->openAction()->text(), open);
        UserChoiceDialog *choice = rig.form->userChoice();
        QCOMPARE(choice->findChild<QLabel *>(QStringLiteral("Panel1"))->text(), header);
        QCOMPARE(choice->findChild<QLabel *>(QStringLiteral("IngenBruker"))->text(), notice);
        QCOMPARE(choice->findChild<QLabel *>(QStringLiteral("Label1"))->text(), label);
        QCOMPARE(l->text(), reading);
        // The message table in use is switched to the chosen language as well.
        QCOMPARE(Message(0), MessageText(code, 0));
        // Code 0 leaves the open text as it was.
        ApplyMainTexts(0, rig.form.get(), rig.form->userChoice(), &lesDatFil);
        QCOMPARE(rig.form->openAction()->text(), open);
    }
};

// QTEST_MAIN creates the application and runs each private slot in turn.
QTEST_MAIN(TestTrayForms)
#include "test_tray_forms.moc"
