// The online alarm: when it fires, how it re-arms, the sound counts and the duration text.
#include "monitor/alarm.h"

#include <QtTest>

using namespace linjemon;

namespace {

// Every tick time in this file is an offset from this moment, and it is also passed to CheckAlarm
// as the Session start.
const QDateTime kStart(QDate(2024, 6, 11), QTime(10, 0, 0));

// Only the four timing fields vary per row. The box (on, 5 s) and the sound (choice 2, count 3)
// are fixed so that every timing row shares the rest.
AlarmSettings alarmSettings(bool first, int firstMinutes, bool repeat, int repeatMinutes)
{
    AlarmSettings s;
    s.firstOn = first;
    s.firstMinutes = firstMinutes;
    s.repeatOn = repeat;
    s.repeatMinutes = repeatMinutes;
    s.boxOn = true;
    s.boxSeconds = 5;
    s.soundChoice = 2;
    s.soundCount = 3;
    return s;
}

// Ticks once a second for `seconds` from the Session start and returns the minutes (from the
// start, with seconds as a fraction) at which alarms fired. The box closes `boxSeconds` + 1
// after each alarm; until then the alarm stays disarmed.
QList<double> firingMinutes(const AlarmSettings &s, int seconds, int boxSeconds)
{
    // Arming takes kStart as the reference. fireCarriesSettingsAndDuration shows that the
    // reference later moves to each firing moment.
    AlarmState state = ArmAlarm(s, kStart);
    QList<double> fired;
    // -1 means no box is open; `t` starts at 0, so it never matches.
    int boxClosesAt = -1;
    // The bound is inclusive, so the Session's last second is still checked. For "session shorter
    // than the first alarm", 59 minutes gives t up to 3540, which never reaches 3600, so nothing
    // fires.
    for (int t = 0; t <= seconds; ++t) {
        // Re-arming comes before the check on the same tick. This lets an alarm whose due time has
        // already passed fire on the very tick the box closes.
        if (t == boxClosesAt) {
            RearmAlarm(state, s);
            boxClosesAt = -1;
        }
        // While disarmed, due times pass unchecked. In "a box longer than the repeat delays it",
        // the alarm fires at t=60 and the box closes at 60+119+1=180. The next alarm was due at
        // 120, so it fires at 180 (minute 3), and likewise at 300 (minute 5).
        if (!state.armed)
            continue;
        const AlarmFire f = CheckAlarm(state, s, kStart.addSecs(t), kStart);
        if (f.fired) {
            // Seconds become fractional minutes, e.g. 3600 gives 60.0, so a late firing would show
            // as 60.0167 and fail the comparison.
            fired.append(t / 60.0);
            // The +1 means a 5 s box opened at 3600 closes at 3606, the tick after its five
            // seconds are up.
            boxClosesAt = t + boxSeconds + 1;
        }
    }
    return fired;
}

} // namespace

class TestAlarm : public QObject {
    Q_OBJECT
private slots:
    void alarmTimes_data()
    {
        QTest::addColumn<bool>("first");
        QTest::addColumn<int>("firstMinutes");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<int>("repeatMinutes");
        QTest::addColumn<int>("boxSeconds");
        QTest::addColumn<int>("sessionMinutes");
        QTest::addColumn<QList<double>>("minutes");
        QTest::newRow("60 then every 30") << true << 60 << true << 30 << 5 << 125 << QList<double> {60, 90, 120};
        // A 600 s box ends well before the 30-minute repeat, so the repeats stay at 90 and 120.
        QTest::newRow("the box time does not delay the next") << true << 60 << true << 30 << 600 << 125
                                                              << QList<double> {60, 90, 120};
        QTest::newRow("a box longer than the repeat delays it") << true << 1 << true << 1 << 119 << 6
                                                                << QList<double> {1, 3, 5};
        QTest::newRow("no repeat: one alarm") << true << 60 << false << 30 << 5 << 200 << QList<double> {60};
        QTest::newRow("repeat without first alarm: none") << false << 60 << true << 30 << 5 << 200 << QList<double> {};
        QTest::newRow("session shorter than the first alarm") << true << 60 << true << 30 << 5 << 59 << QList<double> {};
        // 1500 minutes is 25 hours, so the first alarm is counted in minutes past a day without
        // wrapping.
        QTest::newRow("over a day") << true << 1500 << false << 1 << 5 << 1501 << QList<double> {1500};
    }
    void alarmTimes()
    {
        QFETCH(bool, first);
        QFETCH(int, firstMinutes);
        QFETCH(bool, repeat);
        QFETCH(int, repeatMinutes);
        QFETCH(int, boxSeconds);
        QFETCH(int, sessionMinutes);
        QFETCH(QList<double>, minutes);
        QCOMPARE(firingMinutes(alarmSettings(first, firstMinutes, repeat, repeatMinutes), sessionMinutes * 60, boxSeconds),
                 minutes);
    }

    void fireCarriesSettingsAndDuration()
    {
        AlarmSettings s = alarmSettings(true, 60, false, 1);
        s.soundChoice = 3;
        s.soundCount = 2;
        s.boxSeconds = 7;
        AlarmState state = ArmAlarm(s, kStart);
        // One second before the 60-minute mark nothing fires and the state stays armed.
        QVERIFY(!CheckAlarm(state, s, kStart.addSecs(3599), kStart).fired);
        QVERIFY(state.armed);
        // A check 5 s late still fires. onlineSeconds counts from the Session start (3605, not
        // 3600), and the reference moves to the check time, not to the due time.
        const AlarmFire f = CheckAlarm(state, s, kStart.addSecs(3605), kStart);
        QVERIFY(f.fired);
        QCOMPARE(f.soundChoice, 3);
        QCOMPARE(f.soundCount, 2);
        QVERIFY(f.box);
        QCOMPARE(f.boxSeconds, 7);
        QCOMPARE(f.onlineSeconds, 3605);
        QCOMPARE(state.reference, kStart.addSecs(3605));
        QVERIFY(!state.armed);
        // Disarmed: nothing more until re-armed.
        QVERIFY(!CheckAlarm(state, s, kStart.addSecs(99999), kStart).fired);
    }

    void durationText_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        // Language 1 is Norwegian, 2 Swedish and 3 Danish, as the row names say. Zero parts are
        // left out, and the last two parts are joined with "og".
        QTest::newRow("no, all three") << 1 << qint64(21 * 3600 + 15 * 60 + 10) << "21 timer, 15 minutter og 10 sekunder";
        QTest::newRow("no, hour and seconds") << 1 << qint64(3605) << "1 time og 5 sekunder";
        QTest::newRow("no, two hours") << 1 << qint64(7200) << "2 timer";
        QTest::newRow("no, minutes and one second") << 1 << qint64(121) << "2 minutter og 1 sekund";
        QTest::newRow("no, singulars") << 1 << qint64(3661) << "1 time, 1 minutt og 1 sekund";
        QTest::newRow("no, zero") << 1 << qint64(0) << "";
        // Whole days are dropped: 86460 s gives only "1 minutt", and exactly 86400 gives the same
        // empty text as zero.
        QTest::newRow("no, a day and more") << 1 << qint64(86400 + 60) << "1 minutt";
        QTest::newRow("no, exactly a day") << 1 << qint64(86400) << "";
        QTest::newRow("sv, all three") << 2 << qint64(3600 + 120 + 1) << "1 timma, 2 minuter og 1 sekund";
        QTest::newRow("sv, plural hours") << 2 << qint64(2 * 3600 + 60) << "2 timmar og 1 minut";
        QTest::newRow("sv, seconds") << 2 << qint64(59) << "59 sekunder";
        QTest::newRow("da, all three") << 3 << qint64(5 * 3600 + 60 + 2) << "5 timer, 1 minut og 2 sekunder";
        QTest::newRow("da, minutes") << 3 << qint64(30 * 60) << "30 minutter";
        QTest::newRow("da, one hour") << 3 << qint64(3600) << "1 time";
    }
    void durationText()
    {
        QFETCH(int, language);
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(DurationText(seconds, language), text);
    }

    void beepCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("beeps");
        QTest::newRow("three") << 3 << 3;
        QTest::newRow("one") << 1 << 1;
        // A count below one still gives a single beep, unlike wavCount, where zero plays nothing.
        QTest::newRow("zero still beeps once") << 0 << 1;
        QTest::newRow("negative still beeps once") << -2 << 1;
    }
    void beepCount()
    {
        QFETCH(int, count);
        QFETCH(int, beeps);
        AlarmSound sound;
        sound.startBeeps(count);
        // The beep timer beeps at every step and stops when told to.
        int n = 0;
        bool goOn = true;
        // `n` counts each beepStep call, including the one that returns false. For count 3 the
        // calls return true, true, false, so n is 3. The cap of 100 ends the loop if the steps
        // never stop.
        while (goOn && n < 100) {
            ++n;
            goOn = sound.beepStep();
        }
        QCOMPARE(n, beeps);
    }

    void wavCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("plays");
        QTest::newRow("three") << 3 << 3;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("zero plays nothing") << 0 << 0;
    }
    void wavCount()
    {
        QFETCH(int, count);
        QFETCH(int, plays);
        AlarmSound sound;
        int n = 0;
        // A true from startPlays counts the first play. Each later playEnded that returns true
        // counts one more play.
        if (sound.startPlays(count)) {
            ++n;
            while (sound.playEnded() && n < 100)
                ++n;
        }
        QCOMPARE(n, plays);
    }

    void silencedAlarmStops()
    {
        AlarmSound sound;
        QVERIFY(sound.startPlays(5));
        sound.silence();
        // After silence, the end of the current play starts no further one, and the countdown is
        // left at or below zero.
        QVERIFY(!sound.playEnded());
        QCOMPARE(sound.countdown() <= 0, true);
    }
};

QTEST_GUILESS_MAIN(TestAlarm)
#include "test_alarm.moc"
