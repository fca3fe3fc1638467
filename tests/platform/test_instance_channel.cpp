// A second start reaches the program of its own data directory only, and is told plainly when
// that program cannot show a window; messages go to the icon, the desktop or stderr.
#include "platform/desktop_notifications.h"
#include "platform/instance_channel.h"
#include "support/fake_platform.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <future>

using namespace linjemon;

class TestInstanceChannel : public QObject {
    Q_OBJECT
private:
    // The temporary folder stands in as XDG_RUNTIME_DIR for the whole test case and is deleted
    // when the object is destroyed.
    QTemporaryDir m_runtime;

private slots:
    void initTestCase()
    {
        // Only the socket: no session bus of the machine's is asked.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        // The bus address names a path that does not exist, so any attempt to reach a session bus
        // fails.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/linjemon-test-bus");
    }

    void handOver_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("canShow");
        QTest::addColumn<bool>("sameDir");
        QTest::addColumn<bool>("taken");
        // "why" is the exact text the asking side is given; an empty value leaves that text
        // unchecked, except in the other-directory row.
        QTest::addColumn<QString>("why");
        QTest::newRow("summary") << "summary" << true << true << true << "";
        QTest::newRow("each window") << "setup" << true << true << true << "";
        QTest::newRow("no such window") << "log" << true << true << false << "unknown window";
        QTest::newRow("headless") << "budget" << false << true << false << "it runs without a display";
        QTest::newRow("other data directory") << "summary" << true << false << false << "";
        // "summary" followed by 60 spaces is past the limit, and it must be refused whole rather
        // than cut down to a known window.
        QTest::newRow("a request past the limit, not cut to fit")
            << QStringLiteral("summary%1").arg(QString(60, u' ')) << true << true << false << "request too long";
    }
    void handOver()
    {
        QFETCH(QString, window);
        QFETCH(bool, canShow);
        QFETCH(bool, sameDir);
        QFETCH(bool, taken);
        QFETCH(QString, why);
        InstanceServer server(QStringLiteral("/data/kari/"), false);
        QVERIFY(server.socketListening());
        server.setCanShow(canShow);
        QSignalSpy shown(&server, &InstanceServer::showRequested);
        // A start for "/data/per/" finds no server, because only "/data/kari/" listens.
        const QString asked = sameDir ? QStringLiteral("/data/kari/") : QStringLiteral("/data/per/");
        QString said;
        // The asking side blocks as a second start does; the server answers from this loop.
        auto answer = std::async(std::launch::async, [&] { return HandToRunningProgram(asked, window, &said); });
        // The future is polled with a zero wait while events run in 10 ms slices; blocking on
        // get() here would stop the loop the server answers from.
        while (answer.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCOMPARE(answer.get(), taken);
        if (!why.isEmpty())
            QCOMPARE(said, why);
        if (!sameDir)
            QVERIFY(!said.isEmpty()); // nobody listens there
        // The window opens from the event loop, after the answer.
        QTRY_COMPARE(shown.count(), taken ? 1 : 0);
        if (taken)
            QCOMPARE(shown.first().first().toString(), window);
    }

    void tellUser_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::addColumn<bool>("trayAvailable");
        QTest::addColumn<bool>("daemon");
        // "where" names the one place the message must reach; the three checks below require
        // exactly one of them.
        QTest::addColumn<QString>("where");
        QTest::newRow("icon shown") << true << true << true << "icon";
        QTest::newRow("no tray host") << true << false << true << "desktop";
        QTest::newRow("headless") << false << false << true << "desktop";
        QTest::newRow("no daemon either") << true << false << false << "stderr";
    }
    void tellUser()
    {
        QFETCH(bool, tray);
        QFETCH(bool, trayAvailable);
        QFETCH(bool, daemon);
        QFETCH(QString, where);
        FakeTrayIcon icon;
        icon.available = trayAvailable;
        FakeNotifications desktop;
        desktop.daemon = daemon;
        bool unshown = false;
        TellUser(tray ? TrayBalloon(&icon) : MessageBalloon(), &desktop, QStringLiteral("Budsjett"), QStringLiteral("80 %"), true,
                 [&] { unshown = true; });
        QCOMPARE(icon.messages.size(), where == u"icon" ? 1 : 0);
        QCOMPARE(desktop.sent.size(), where == u"desktop" ? 1 : 0);
        QCOMPARE(unshown, where == u"stderr");
    }
};

QTEST_MAIN(TestInstanceChannel)
#include "test_instance_channel.moc"
