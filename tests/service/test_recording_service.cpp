// The recording service as both programs put it together: alone (the headless recorder) and
// observed by the tray. The same service sounds the alarm and counts it done, and tells the user
// where it can: the tray's balloon while a host shows the icon, else the desktop's daemon.
#include "gui/tray/alarm_box.h"
#include "gui/tray/tray_controller.h"
#include "gui/tray/user_choice.h"
#include "support/fake_services.h"
#include "support/temp_data_dir.h"

#include <QtTest>

#include <optional>

using namespace linjemon;

class TestServiceModes : public QObject {
    Q_OBJECT
private slots:
    void bothModes_data()
    {
        QTest::addColumn<bool>("face");     // a tray observes the service
        QTest::addColumn<bool>("trayHost"); // a tray host shows the icon
        QTest::addColumn<QString>("told");  // where a message went: icon, desktop
        QTest::newRow("headless") << false << false << "desktop";
        QTest::newRow("tray with a host") << true << true << "icon";
        QTest::newRow("tray without a host") << true << false << "desktop";
    }
    void bothModes()
    {
        QFETCH(bool, face);
        QFETCH(bool, trayHost);
        QFETCH(QString, told);
        testsupport::TempDataDir dir;
        dir.write(QStringLiteral("lm.ini"), "[OPPSTART]\r\nAlt1=Oppringt nettverk\r\n\r\n[BRUKERE]\r\nLogin=2\r\nAntall=1\r\n1=PER\r\n\r\n"
                                            "[TELE]\r\nAktiv=Lokal\r\n\r\n[Lokal]\r\nStart=0,75\r\n"
                                            "Tid1=0000/2359/60/0,22/1/1/1\r\n\r\n"
                                            "[ALARM]\r\nVarsel-1=1\r\nLengde-1=1\r\nVarsel-2=1\r\nLengde-2=1\r\nVisuell=1\r\n"
                                            "VisuellLengde=1\r\nLydvalg=2\r\nBeep=1\r\n");
        FakeServices fakes;
        FakeNotifications desktop;
        fakes.tray.available = trayHost;
        fakes.clock.now = QDateTime(QDate(2024, 6, 11), QTime(12, 0));
        RecordingParts parts = fakes.recordingParts();
        parts.notifications = &desktop;
        RecordingService service(dir.path(), parts);
        std::optional<TrayController> tray;
        if (face)
            tray.emplace(service, fakes.trayParts());
        std::ignore = service.recorder().start();
        service.recorder().stopTicking();
        QCOMPARE(service.users(), QStringList {QStringLiteral("PER")});

        // A Session reaches its alarm: the box shows where a tray is, and the alarm is done when
        // it closes; alone, the alarm is done once its sound has started.
        fakes.windows.setTitles({QStringLiteral("Oppringt nettverk")});
        for (int i = 0; i <= 60; ++i) {
            fakes.clock.now = fakes.clock.now.addSecs(1);
            service.recorder().onConnectionTick();
            if (tray && tray->userChoice()->isVisible())
                tray->userChoice()->close();
        }
        QVERIFY(service.alarmSounds().beepTimer()->isActive());
        QCOMPARE(bool(tray && tray->alarmBox()), face);
        QCOMPARE(service.monitor().alarm().armed, !face);
        if (tray && tray->alarmBox())
            tray->alarmBox()->reject();
        QVERIFY(service.monitor().alarm().armed);

        service.tell(QStringLiteral("Budsjett"), QStringLiteral("80 %"), true, [] { QFAIL("nobody was told"); });
        QCOMPARE(fakes.tray.messages.size(), told == u"icon" ? 1 : 0);
        QCOMPARE(desktop.sent.size(), told == u"desktop" ? 1 : 0);
    }
};

QTEST_MAIN(TestServiceModes)
#include "test_recording_service.moc"
