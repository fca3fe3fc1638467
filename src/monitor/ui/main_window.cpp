/*
 * Runs the tray program as a widget that never appears on screen. It owns a Recorder and reacts to
 * its signals: it animates the tray icon while the line is up and shows the Session time and
 * volume in the tool tip. It also shows the user-choice window when a Session begins, sounds
 * alarms and shows the alarm box, and passes write notices on to the user. The check whether the
 * line is up goes to the online probe when there is one and to the window titles otherwise.
 * Quitting and closing both finish the Recorder.
 */
#include "monitor/ui/main_window.h"
#include "platform/desktop_notifications.h"

#include "texts/messages.h"
#include "texts/volume_text.h"
#include "monitor/ui/alarm_box.h"
#include "monitor/ui/alarm_sounds.h"
#include "monitor/ui/main_texts.h"
#include "monitor/ui/user_choice.h"
#include "platform/message_boxes.h"
#include "platform/online_probe.h"
#include "platform/tray_icon.h"
#include "platform/window_list.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTimer>

namespace linjemon {

// The probe, when present, decides alone. Without it, the window titles are checked. With neither,
// the line is always down.
Recorder::ConnectionCheck ConnectionCheckOf(const MainWindowServices &services)
{
    OnlineProbe *online = services.online;
    WindowSystem *windows = services.windows;
    return [online, windows](const Settings &s) {
        if (online)
            return online->isConnected(s.titles, s.online);
        return windows && IsConnected(s.titles, *windows);
    };
}

QString MainWindow::ToolTipText(int language)
{
    return InLanguage(language, u"Linjemon - holder øye med tid og kostnad på nett",
                      u"Linjemon - håller koll på tid och kostnad på nätet",
                      u"Linjemon - holder øje med tid og udgifter på nettet");
}

MainWindow::MainWindow(const QString &dataDir, const MainWindowServices &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_tray(services.tray)
{
    // This must come before the Recorder is built, since the Recorder is given `m_services.clock`
    // and the tool tip reads the same clock.
    m_services.clock = OrSystemClock(services.clock);
    m_recorder = new Recorder(dataDir, ConnectionCheckOf(m_services), m_services.clock, this);
    // Only a probe reports rounds found down, so without one the Session ends at the failing tick
    // itself.
    if (OnlineProbe *online = m_services.online)
        m_recorder->setDownTicks([online] { return online->downRounds(); });
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Linjemon"));
    // Never on screen: no task-bar button, no window.
    setAttribute(Qt::WA_DontShowOnScreen);
    // Kept off-screen as well as never shown.
    move(-5000, 0);

    if (m_tray)
        m_tray->setObjectName(QStringLiteral("TrayIcon1"));
    buildMenu();

    m_animation = new QTimer(this);
    m_animation->setObjectName(QStringLiteral("Timer1"));
    m_animation->setInterval(200);
    connect(m_animation, &QTimer::timeout, this, &MainWindow::onIconAnimation);
    m_sounds = new AlarmSounds(services.beeper, services.wavPlayer, this);

    m_users = new QComboBox(this);
    m_users->setObjectName(QStringLiteral("brukere"));
    m_users->hide();

    // Fourteen pictures: 0 is the resting icon, and the animation cycles through 1 to 13.
    for (int i = 0; i <= 13; ++i)
        m_pictures[i] = TrayPicture(i);

    if (m_tray) {
        m_tray->setIcon(m_pictures[0]);
        m_tray->setToolTip(ToolTipText(1));
        m_tray->setContextMenu(m_menu);
        connect(m_tray, &TrayIcon::clicked, this, &MainWindow::onOpenSummary);
        connect(m_tray, &TrayIcon::doubleClicked, this, &MainWindow::onOpenSummary);
    }

    // The user-choice window lives as long as the main window.
    m_userChoice = std::make_unique<UserChoiceDialog>();
    // This replaces the source the Recorder set for running without a display, so a Session's
    // lines take the answer given in the dialog.
    monitor().setUserSource([this] {
        return UserChoice {m_userChoice->usersOffered(), m_userChoice->selectedUser()};
    });
    connectRecorder();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PopupMenu1"));
    m_openAction = m_menu->addAction(QStringLiteral("&Åpne"));
    m_openAction->setObjectName(QStringLiteral("Statistikk1"));
    m_budgetAction = m_menu->addAction(QStringLiteral("&Budsjett"));
    m_budgetAction->setObjectName(QStringLiteral("Budsjett1"));
    m_separator = m_menu->addSeparator();
    m_separator->setObjectName(QStringLiteral("sk1"));
    m_quitAction = m_menu->addAction(QStringLiteral("&Avslutt"));
    m_quitAction->setObjectName(QStringLiteral("Avslutt1"));
    connect(m_openAction, &QAction::triggered, this, &MainWindow::onOpenSummary);
    connect(m_quitAction, &QAction::triggered, this, &MainWindow::onQuit);
}

void MainWindow::connectRecorder()
{
    connect(m_recorder, &Recorder::started, this, &MainWindow::onStarted);
    connect(m_recorder, &Recorder::connectionChecked, this, &MainWindow::onConnectionChecked);
    connect(m_recorder, &Recorder::ticked, this, &MainWindow::onSessionTicked);
    connect(m_recorder, &Recorder::sessionStarted, this, &MainWindow::onSessionStarted);
    connect(m_recorder, &Recorder::alarmFired, this, &MainWindow::onAlarmFired);
    connect(m_recorder, &Recorder::writeNotice, this, &MainWindow::onWriteNotice);
    // When the Recorder finishes, the animation stops on whatever frame it last showed.
    connect(m_recorder, &Recorder::finished, m_animation, &QTimer::stop);
}

AlarmBox *MainWindow::alarmBox() const { return static_cast<AlarmBox *>(m_alarmBox.data()); }

void MainWindow::onStarted()
{
    hide();
    m_users->clear();
    m_users->addItems(monitor().settings().users);
    m_openAction->setText(OpenMenuText(monitor().settings().language));
    if (m_tray)
        m_tray->show();
}

void MainWindow::onConnectionChecked(bool connected)
{
    // It is started only when not already running, so each tick while online does not reset the
    // timer.
    if (connected && !m_animation->isActive())
        m_animation->start();
    else if (!connected)
        m_animation->stop();
}

void MainWindow::onSessionTicked()
{
    if (!m_tray)
        return;
    const int language = monitor().settings().language;
    // While online, the tool tip shows the seconds since the Session began, counted by the
    // services' clock. The flag makes the resting tool tip come back once, at the first tick
    // offline.
    if (monitor().online()) {
        const ByteCount volume = monitor().sessionVolume();
        m_tray->setToolTip(SessionToolTipText(language, monitor().sessionStart().secsTo(m_services.clock()),
                                              volume.known, volume.rx, volume.tx));
        m_sessionToolTip = true;
    } else if (std::exchange(m_sessionToolTip, false)) {
        // An unknown language code falls back to 1.
        m_tray->setToolTip(ToolTipText(IsLanguageCode(language) ? language : 1));
    }
}

void MainWindow::onSessionStarted()
{
    m_users->clear();
    m_users->addItems(monitor().settings().users);
    // The texts are applied before the visibility check, so a window kept open still gets the
    // Session's language.
    ApplyMainTexts(monitor().settings().language, this, m_userChoice.get());
    // A new connection while the window of the last one is still open keeps that window:
    // its answer is taken for the new Session.
    if (m_userChoice->isVisible())
        return;
    QStringList names;
    for (int i = 0; i < m_users->count(); ++i)
        names.append(m_users->itemText(i));
    m_userChoice->PrepareUserChoice(names);
    m_userChoice->startAnnouncement();
    m_userChoice->show();
    m_userChoice->raise();
    m_userChoice->activateWindow();
}

void MainWindow::onAlarmFired(const AlarmFire &fire)
{
    m_sounds->start(fire, monitor().settings().alarm.wavFile);
    // Without a box the alarm is done at once; with a box it is done when the box finishes.
    if (!fire.box) {
        monitor().alarmDone();
        return;
    }
    const int language = monitor().settings().language;
    auto *box = new AlarmBox;
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setMessage(MessageText(language, 39));
    box->setOnlineTime(DurationText(fire.onlineSeconds, language));
    box->setBoxSeconds(fire.boxSeconds);
    // Application-modal, so other windows of the program take no input while the box is up.
    box->setWindowModality(Qt::ApplicationModal);
    connect(box, &QDialog::finished, this, [this] { monitor().alarmDone(); });
    m_alarmBox = box;
    box->show();
}

void MainWindow::onWriteNotice(const QString &text, bool failed)
{
    // The Recorder has said it on stderr already.
    TellUser(m_tray, m_services.notifications, QStringLiteral("Linjemon"), text, failed, [] {});
}

void MainWindow::onIconAnimation()
{
    // Each timeout shows the current frame and moves on, wrapping from 13 back to 1. After frame 1
    // is shown, the wait becomes 500 ms, and the next timeout sets it back to 200 ms. So one cycle
    // takes 500 + 12 × 200 = 2900 ms.
    if (m_animation->interval() == 500)
        m_animation->setInterval(200);
    if (m_tray)
        m_tray->setIcon(m_pictures[m_iconFrame]);
    ++m_iconFrame;
    if (m_iconFrame > 13)
        m_iconFrame = 1;
    if (m_iconFrame == 2)
        m_animation->setInterval(500);
}

void MainWindow::onOpenSummary()
{
    // The flag stops a second summary from opening. The callback given to `openSummary` clears it,
    // and without a handler it is cleared at once.
    if (m_summaryOpen)
        return;
    m_summaryOpen = true;
    ApplyMainTexts(monitor().settings().language, this, m_userChoice.get());
    if (openSummary)
        openSummary([this] { m_summaryOpen = false; });
    else
        m_summaryOpen = false;
}

void MainWindow::onQuit()
{
    // The user is asked only while online and when a message-box service exists; a No answer
    // leaves the program running.
    if (monitor().online() && m_services.boxes) {
        if (!m_services.boxes->askYesNo(this, MessageOrNorwegian(1), MessageOrNorwegian(0)))
            return;
    }
    // The Recorder is finished before exit is requested. `closeEvent` may call `finish` again
    // afterwards, and the Recorder allows a second call.
    m_recorder->finish();
    emit exitRequested();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    m_recorder->finish();
    event->accept();
}

} // namespace linjemon
