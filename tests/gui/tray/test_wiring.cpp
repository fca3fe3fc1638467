// The wiring of the windows, driven as the user does: the tray opens the summary window, its
// "Oppsett" opens the setup dialog with the program's hooks, and the message boxes are answered
// by the fake.
#include "gui/tray/wiring.h"
#include "texts/messages.h"
#include "gui/setup/setup_dialog.h"
#include "gui/tray/tray_controller.h"
#include "gui/tray/user_choice.h"
#include "gui/summary/summary_window.h"
#include "support/fake_services.h"
#include "support/temp_data_dir.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace linjemon;
using linjemon::testsupport::TempDataDir;

Q_DECLARE_METATYPE(linjemon::MessageBoxes::Default)

namespace {

const QByteArray kIni = "[OPPSTART]\r\nAlt1=Oppringt nettverk\r\n\r\n"
                        "[TELE]\r\nAktiv=Lokal\r\n\r\n"
                        "[Lokal]\r\nStart=0,50\r\nTid1=0000/2359/60/1,00/1/1/1\r\n\r\n"
                        "[BRUKERE]\r\nLogin=2\r\nAntall=2\r\n1=OLA\r\n2=KARI\r\n\r\n"
                        "[LAND]\r\nValg=1\r\n\r\n";

template<typename T>
T *visible()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// The main window of the tray program on a data directory, with fakes, wired as the program
// wires it.
struct Program : FakeServices {
    explicit Program(const QByteArray &extra = QByteArray())
    {
        dir.write(QStringLiteral("lm.ini"), kIni + extra);
        ApplyLanguage(1);
        main = std::make_unique<TestTray>(dir.path(), *this);
        const StartupReport report = main->recorder().start();
        QVERIFY(report.load.saved.ok);
        main->recorder().stopTicking();
        ConnectSummaryWindow(*main, boxes, clock.clock());
    }

    TempDataDir dir;
    std::unique_ptr<TestTray> main;

    // The Monitor's ticks, one a second.
    void tick(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            clock.now = clock.now.addSecs(1);
            main->recorder().onConnectionTick();
        }
    }
};

// An alarm a minute into the Session: five beeps, no box.
const QByteArray kBeepAlarm = "[ALARM]\r\nVarsel-1=1\r\nLengde-1=1\r\nVisuell=0\r\nLydvalg=2\r\nBeep=5\r\n\r\n";

} // namespace

class TestWiring : public QObject {
    Q_OBJECT
private slots:
    // Tray → summary window → "Oppsett": a language button re-applies the main window's texts
    // while the dialog is open, the cancel question is one of the program's message boxes
    // (No the default), and after the cancel the stored language is back everywhere.
    void setupFromTheTrayReachesTheMainWindow()
    {
        Program p;
        p.boxes.answer = true;
        QString menuWhileSwedish;
        bool dialogSeen = false;
        QTimer::singleShot(50, p.main.get(), [&] {
            SummaryWindow *summary = visible<SummaryWindow>();
            QVERIFY(summary);
            QTimer::singleShot(50, summary, [&] {
                SetupDialog *dialog = visible<SetupDialog>();
                QVERIFY(dialog);
                dialogSeen = true;
                dialog->findChild<QRadioButton *>("svensk")->click();
                menuWhileSwedish = p.main->openAction()->text();
                dialog->onCancelClicked();
                if (dialog->isVisible())
                    dialog->reject();
            });
            summary->openSetup();
            summary->closeWindow();
        });
        p.main->onOpenSummary();
        QVERIFY(dialogSeen);
        QCOMPARE(menuWhileSwedish, QStringLiteral("&Öppna"));
        // Asked in the language chosen at that moment.
        QCOMPARE(p.boxes.asked, QStringList {MessageText(2, 1) + QLatin1Char('|') + MessageText(2, 19)});
        QCOMPARE(p.boxes.presets, QList<MessageBoxes::Default> {MessageBoxes::Default::No});
        QCOMPARE(p.main->openAction()->text(), QStringLiteral("&Åpne"));
        QCOMPARE(AppliedLanguage(), 1);
        QVERIFY(!p.main->summaryOpen());
    }

    // An alarm is beeping when the user opens setup from the tray and tests a sound: the test
    // takes over the alarm's countdown in the main window (no second countdown of its own), and
    // a WAV test silences the alarm's beeps.
    void soundTestDuringAnAlarmTakesOverItsCountdown_data()
    {
        QTest::addColumn<bool>("wav");
        QTest::addColumn<int>("count");
        QTest::newRow("beeps") << false << 2;
        QTest::newRow("wav file") << true << 3;
    }
    void soundTestDuringAnAlarmTakesOverItsCountdown()
    {
        QFETCH(bool, wav);
        QFETCH(int, count);
        Program p(kBeepAlarm);
        p.windows.setTitles({QStringLiteral("Oppringt nettverk")});
        p.tick(1);
        p.main->userChoice()->close();
        p.tick(60);
        QVERIFY(p.main->alarmSounds().beepTimer()->isActive());
        p.main->alarmSounds().onAlarmBeep();
        QCOMPARE(p.main->alarmSounds().sound().countdown(), 4);

        const QString wavFile = p.dir.file(QStringLiteral("PIP.WAV"));
        bool tested = false;
        QTimer::singleShot(50, p.main.get(), [&] {
            SummaryWindow *summary = visible<SummaryWindow>();
            QVERIFY(summary);
            QTimer::singleShot(50, summary, [&] {
                SetupDialog *dialog = visible<SetupDialog>();
                QVERIFY(dialog);
                if (wav) {
                    dialog->hooks().chooseWavFile = [&](const QString &) { return wavFile; };
                    dialog->hooks().checkWavFile = [](const QString &) { return QString(); };
                    dialog->findChild<QRadioButton *>("alLydWav")->click();
                    dialog->onChooseWavFileClicked();
                    dialog->findChild<QSpinBox *>("alLydWavLengde")->setValue(count);
                } else {
                    dialog->findChild<QRadioButton *>("alLydBeep")->click();
                    dialog->findChild<QSpinBox *>("alLydBeepLengde")->setValue(count);
                }
                dialog->onSoundTestClicked();
                tested = true;
                dialog->reject();
            });
            summary->openSetup();
            summary->closeWindow();
        });
        p.main->onOpenSummary();
        QVERIFY(tested);
        QCOMPARE(p.main->alarmSounds().sound().countdown(), count);
        QCOMPARE(p.main->alarmSounds().beepTimer()->isActive(), !wav);
        QCOMPARE(p.player.plays, wav ? 1 : 0);
        QCOMPARE(p.player.path, wav ? wavFile : QString());
        // The countdown goes on in the main window after the dialog has closed.
        if (!wav) {
            p.main->alarmSounds().onAlarmBeep();
            p.main->alarmSounds().onAlarmBeep();
            QVERIFY(!p.main->alarmSounds().beepTimer()->isActive());
            QCOMPARE(p.beeper.beeps, 3);
        }
    }

    // The setup dialog's questions reach the program's message boxes with the default button
    // the dialog asks for.
    void setupQuestionsKeepTheirDefault_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("message");
        QTest::addColumn<MessageBoxes::Default>("preset");
        QTest::newRow("delete a user") << "user" << 18 << MessageBoxes::Default::Yes;
        QTest::newRow("cancel the dialog") << "cancel" << 19 << MessageBoxes::Default::No;
    }
    void setupQuestionsKeepTheirDefault()
    {
        QFETCH(QString, question);
        QFETCH(int, message);
        QFETCH(MessageBoxes::Default, preset);
        TempDataDir dir;
        dir.write(QStringLiteral("lm.ini"), kIni);
        ApplyLanguage(1);
        FakeMessageBoxes boxes;
        SetupDialog dialog(dir.path(), 1);
        InstallSetupDefaults(dialog, boxes);
        dialog.show();
        if (question == u"user") {
            dialog.findChild<QListWidget *>("brukAlle")->setCurrentRow(1);
            dialog.onDeleteUserClicked();
        } else {
            dialog.onCancelClicked();
        }
        QCOMPARE(boxes.asked.size(), 1);
        QVERIFY(boxes.asked.constFirst().endsWith(MessageText(1, message)));
        QCOMPARE(boxes.presets, QList<MessageBoxes::Default> {preset});
    }
};

QTEST_MAIN(TestWiring)
#include "test_wiring.moc"
