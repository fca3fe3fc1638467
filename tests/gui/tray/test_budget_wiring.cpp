// The budget in the tray program: warnings as a Session's cost grows, through the tray, and the
// tray menu's "&Budsjett" opening the budget window on the main window's data.
#include "gui/tray/wiring.h"
#include "gui/tray/tray_controller.h"
#include "gui/budget/budget_window.h"
#include "storage/data_dir.h"
#include "storage/text_file.h"
#include "support/fake_platform.h"
#include "support/fake_services.h"
#include "support/fake_traffic.h"
#include "support/temp_data_dir.h"
#include "texts/messages.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace linjemon;
using linjemon::testsupport::TempDataDir;

namespace {

// 0,50 to start and 1,00 a minute begun; a telephone budget of 3 kr.
const QByteArray kIni = "[OPPSTART]\r\nAlt1=Oppringt nettverk\r\n\r\n"
                        "[TELE]\r\nAktiv=Lokal\r\n\r\n"
                        "[Lokal]\r\nStart=0,50\r\nTid1=0000/2359/60/1,00/1/1/1\r\n\r\n"
                        "[BUDSJETT]\r\nTelefon=3\r\n\r\n";

struct Program : FakeServices {
    explicit Program(const QByteArray &language, const std::function<void(BudgetWindow &)> &prepare = {})
    {
        dir.write(QStringLiteral("lm.ini"), kIni + "[LAND]\r\nValg=" + language + "\r\n\r\n");
        start(prepare);
    }

    // The tray program starting on the data directory (again).
    void start(const std::function<void(BudgetWindow &)> &prepare = {})
    {
        main.reset();
        main = std::make_unique<TestTray>(dir.path(), *this);
        ConnectBudget(*main, boxes, clock.clock(), prepare);
        (void)main->recorder().start();
        main->recorder().stopTicking();
    }

    // The Monitor's timer, once a second: the tray's handler, then the budget's.
    void tick(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            clock.now = clock.now.addSecs(1);
            main->recorder().onConnectionTick();
        }
    }

    TempDataDir dir;
    std::unique_ptr<TestTray> main;
};

} // namespace

class TestBudgetWiring : public QObject {
    Q_OBJECT
private slots:
    void warningsInTheProgramsLanguage_data();
    void warningsInTheProgramsLanguage();
    void menuOpensTheWindowOnTheSession();
    void dataBudgetOfTheOpenSegment();
};

void TestBudgetWiring::warningsInTheProgramsLanguage_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QStringList>("messages");

    // Checked at the Session's first tick and every minute: 0,50, 1,50, 2,50 (83 %), 3,50
    // (116 %: 90 and 100 % at once, told once).
    QTest::newRow("Norwegian") << QByteArray("1")
                               << QStringList {"Linjemon - budsjett: Telefon: 83 % av månedens budsjett er brukt (2,50 av 3,00).",
                                               "Linjemon - budsjett: Telefon: 116 % av månedens budsjett er brukt (3,50 av 3,00)."};
    QTest::newRow("Swedish") << QByteArray("2")
                             << QStringList {"Linjemon - budget: Telefon: 83 % av månadens budget är använd (2,50 av 3,00).",
                                             "Linjemon - budget: Telefon: 116 % av månadens budget är använd (3,50 av 3,00)."};
    QTest::newRow("Danish") << QByteArray("3")
                            << QStringList {"Linjemon - budget: Telefon: 83 % af månedens budget er brugt (2,50 af 3,00).",
                                            "Linjemon - budget: Telefon: 116 % af månedens budget er brugt (3,50 af 3,00)."};
}

void TestBudgetWiring::warningsInTheProgramsLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(QStringList, messages);
    Program p(language);
    p.tray.messages.clear();
    p.windows.setTitles({QStringLiteral("Oppringt nettverk")});
    p.tick(200);
    QCOMPARE(p.tray.messages, messages);
    // Ended; the program starts again in the same month and a new Session goes on: nothing more.
    p.windows.setTitles({});
    p.tick(2);
    p.start();
    p.tray.messages.clear();
    p.windows.setTitles({QStringLiteral("Oppringt nettverk")});
    p.tick(130);
    QCOMPARE(p.tray.messages, QStringList());
    QCOMPARE(readLines(BudgetWarningsPath(p.dir.path())),
             (QList<QByteArray> {"199609 Telefon 80", "199609 Telefon 90", "199609 Telefon 100"}));
}

void TestBudgetWiring::menuOpensTheWindowOnTheSession()
{
    QStringList used;
    Program p("2", [&](BudgetWindow &form) {
        used << form.findChild<QLabel *>(QStringLiteral("brukt2"))->text()
             << form.findChild<QLineEdit *>(QStringLiteral("budsjettFelt2"))->text();
        QTimer::singleShot(0, &form, &QDialog::accept);
    });
    QMetaObject::invokeMethod(p.main->trayMenu(), "aboutToShow"); // the menu takes the language as it opens
    QCOMPARE(p.main->budgetAction()->text(), QStringLiteral("&Budget"));
    QVERIFY(p.main->trayMenu()->actions().indexOf(p.main->budgetAction()) == 1);
    p.windows.setTitles({QStringLiteral("Oppringt nettverk")});
    p.tick(90);
    // The window counts the open Segment: 90 s is 2 minutes begun and the start.
    p.main->budgetAction()->trigger();
    QCOMPARE(used, (QStringList {QStringLiteral("2,50"), QStringLiteral("3")}));
}

void TestBudgetWiring::dataBudgetOfTheOpenSegment()
{
    QStringList shown;
    const auto look = [&](BudgetWindow &form) {
        shown << form.findChild<QLabel *>(QStringLiteral("brukt4"))->text()
              << form.findChild<QLabel *>(QStringLiteral("prosent4"))->text();
        QTimer::singleShot(0, &form, &QDialog::accept);
    };
    Program p("1");
    // 10 MB a month; lm.vol holds 1 MB of this month already.
    p.dir.write(QStringLiteral("lm.ini"), kIni + "[INTERNET]\r\nBetaler=1\r\nAktiv=Nett\r\n\r\n[Nett]\r\nFritot=0\r\n"
                                                 "Start=0\r\nTid1=0000/2359/60/0,25/0/1/1/1\r\n\r\n[BUDSJETT]\r\nData=0,01\r\n");
    p.dir.write(QStringLiteral("lm.vol"), "I 19960902 100000 600000 400000 PER\r\n");
    p.start(look);
    testsupport::FakeTraffic traffic;
    traffic.set(QStringLiteral("ppp0"), 0, 0);
    p.main->monitor().setTrafficSource(traffic.source());
    p.tray.messages.clear();
    p.windows.setTitles({QStringLiteral("Oppringt nettverk")});
    p.tick(1);
    traffic.set(QStringLiteral("ppp0"), 6000000, 1000000);
    p.tick(60);
    QCOMPARE(p.tray.messages.filter(QStringLiteral("Data")),
             QStringList {"Linjemon - budsjett: Data: 80 % av månedens budsjett er brukt (8,0 MB av 10,0 MB)."});
    p.main->budgetAction()->trigger();
    QCOMPARE(shown, (QStringList {QStringLiteral("8,0 MB"), QStringLiteral("80 %")}));
    QVERIFY(readLines(BudgetWarningsPath(p.dir.path())).contains("199609 Data 80"));
}

QTEST_MAIN(TestBudgetWiring)
#include "test_budget_wiring.moc"
