/*
 * Turns the recording service's signals into what the tray shows: the icon and its animation,
 * tooltips, the menu, the user-choice window at each session and the alarm box. The constructor
 * builds the menu, loads the 14 icon pictures and creates the user-choice window. It then lets the
 * Monitor read that window's answer and connects the Recorder. Windows opened from the tray are
 * registered by TrayWindow, and m_summaryOpen keeps a second tray click from opening the summary
 * while it runs.
 */
#include "gui/tray/tray_controller.h"

#include "platform/desktop_notifications.h"

#include "texts/messages.h"
#include "texts/volume_text.h"
#include "gui/tray/alarm_box.h"
#include "gui/tray/main_texts.h"
#include "gui/tray/user_choice.h"
#include "desktop/message_boxes.h"
#include "desktop/tray_icon.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTimer>

namespace linjemon {

QString TrayController::ToolTipText(int language)
{
    return In(language).translate("Tray", "Linjemon - keeps an eye on time and cost online");
}

TrayController::TrayController(RecordingService &service, const TrayParts &parts, QObject *parent)
    : QObject(parent)
    , m_service(service)
    , m_tray(parts.tray)
    , m_boxes(parts.boxes)
{
    setObjectName(QStringLiteral("TForm1"));
    if (m_tray)
        m_tray->setObjectName(QStringLiteral("TrayIcon1"));
    buildMenu();

    m_animation = new QTimer(this);
    m_animation->setObjectName(QStringLiteral("Timer1"));
    m_animation->setInterval(200);
    connect(m_animation, &QTimer::timeout, this, &TrayController::onIconAnimation);

    // Pictures 0 to 13 fill all 14 slots; 0 is the idle icon, 1 to 13 are the animation frames.
    for (int i = 0; i <= 13; ++i)
        m_pictures[i] = TrayPicture(i);

    if (m_tray) {
        m_tray->setIcon(m_pictures[0]);
        m_tray->setToolTip(ToolTipText(1));
        m_tray->setContextMenu(m_menu.get());
        connect(m_tray, &TrayIcon::clicked, this, &TrayController::onOpenSummary);
        connect(m_tray, &TrayIcon::doubleClicked, this, &TrayController::onOpenSummary);
    }

    // The user-choice window lives as long as the tray.
    m_userChoice = std::make_unique<UserChoiceDialog>();
    // The Monitor calls this when it needs the user: usersOffered tells whether the window offered
    // names, selectedUser the entry chosen in it at that moment.
    monitor().setUserSource([this] {
        return UserChoice {m_userChoice->usersOffered(), m_userChoice->selectedUser()};
    });
    connectService();
}

TrayController::~TrayController() = default;

void TrayController::buildMenu()
{
    m_menu = std::make_unique<QMenu>();
    m_menu->setObjectName(QStringLiteral("PopupMenu1"));
    // Menu texts start in language 1 until onStarted or ApplyMainTexts sets the settings'
    // language.
    m_openAction = m_menu->addAction(OpenMenuText(1));
    m_openAction->setObjectName(QStringLiteral("Statistikk1"));
    m_budgetAction = m_menu->addAction(BudgetWordText(1, BudgetWord::MenuItem));
    m_budgetAction->setObjectName(QStringLiteral("Budsjett1"));
    m_separator = m_menu->addSeparator();
    m_separator->setObjectName(QStringLiteral("sk1"));
    m_quitAction = m_menu->addAction(QuitMenuText(1));
    m_quitAction->setObjectName(QStringLiteral("Avslutt1"));
    connect(m_openAction, &QAction::triggered, this, &TrayController::onOpenSummary);
    connect(m_quitAction, &QAction::triggered, this, &TrayController::onQuit);
}

void TrayController::connectService()
{
    Recorder *recorder = &m_service.recorder();
    connect(recorder, &Recorder::started, this, &TrayController::onStarted);
    connect(recorder, &Recorder::connectionChecked, this, &TrayController::onConnectionChecked);
    connect(recorder, &Recorder::ticked, this, &TrayController::onSessionTicked);
    connect(recorder, &Recorder::sessionStarted, this, &TrayController::onSessionStarted);
    connect(recorder, &Recorder::writeNotice, this, &TrayController::onWriteNotice);
    connect(recorder, &Recorder::finished, m_animation, &QTimer::stop);
    m_service.setAlarmBoxOpener(
        [this](const AlarmFire &fire, std::function<void()> done) { openAlarmBox(fire, std::move(done)); });
    // A message goes to the icon's balloon while a tray host shows the icon.
    m_service.setBalloon(TrayBalloon(m_tray));
}

// TrayWindow values 0 to 3 index the four slots; an entry reads null once its window has been
// destroyed.
QWidget *TrayController::openWindow(TrayWindow which) const { return m_windows[size_t(which)].data(); }

void TrayController::keepOpenWindow(TrayWindow which, QWidget *window) { m_windows[size_t(which)] = window; }

AlarmBox *TrayController::alarmBox() const { return m_alarmBox.data(); }

void TrayController::onStarted()
{
    m_openAction->setText(OpenMenuText(monitor().settings().language));
    m_quitAction->setText(QuitMenuText(monitor().settings().language));
    if (m_tray)
        m_tray->show();
}

void TrayController::onConnectionChecked(bool connected)
{
    // Starting only when idle keeps each check from restarting the frame timing.
    if (connected && !m_animation->isActive())
        m_animation->start();
    else if (!connected)
        m_animation->stop();
}

void TrayController::onSessionTicked()
{
    if (!m_tray)
        return;
    const int language = monitor().settings().language;
    if (monitor().online()) {
        const ByteCount volume = monitor().sessionVolume();
        // Seconds from the session start to the service clock's now, with the session's volume and
        // whether it is known.
        m_tray->setToolTip(SessionToolTipText(language, monitor().sessionStart().secsTo(m_service.clock()()),
                                              volume.known, volume.rx, volume.tx));
        m_sessionToolTip = true;
    } else if (std::exchange(m_sessionToolTip, false)) {
        // A settings code that is not a language falls back to 1.
        m_tray->setToolTip(ToolTipText(IsLanguageCode(language) ? language : 1));
    }
}

void TrayController::onSessionStarted()
{
    ApplyMainTexts(monitor().settings().language, this, m_userChoice.get());
    // A new connection while the window of the last one is still open keeps that window:
    // its answer is taken for the new Session.
    if (m_userChoice->isVisible())
        return;
    m_userChoice->PrepareUserChoice(m_service.users());
    m_userChoice->startAnnouncement();
    m_userChoice->show();
    m_userChoice->raise();
    m_userChoice->activateWindow();
}

void TrayController::openAlarmBox(const AlarmFire &fire, std::function<void()> done)
{
    const int language = monitor().settings().language;
    auto *box = new AlarmBox;
    // The box deletes itself once closed, and m_alarmBox then reads null.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setMessage(MessageText(language, MessageId::OnlineFor));
    box->setOnlineTime(DurationText(fire.onlineSeconds, language));
    box->setBoxSeconds(fire.boxSeconds);
    box->setWindowModality(Qt::ApplicationModal);
    // done runs when the box finishes; with this as context, the connection ends if the controller
    // is destroyed first.
    connect(box, &QDialog::finished, this, std::move(done));
    m_alarmBox = box;
    box->show();
}

void TrayController::onWriteNotice(const QString &text, bool failed)
{
    // The Recorder has said it on stderr already.
    m_service.tell(QStringLiteral("Linjemon"), text, failed, [] {});
}

void TrayController::onIconAnimation()
{
    // Frame 1 stays up 500 ms and every other frame 200 ms. Showing frame 1 sets m_iconFrame to 2
    // and the interval to 500, and the next tick sets 200 back. One round is 500 + 12 × 200 = 2900
    // ms.
    if (m_animation->interval() == 500)
        m_animation->setInterval(200);
    if (m_tray)
        m_tray->setIcon(m_pictures[m_iconFrame]);
    ++m_iconFrame;
    // After 13 the count wraps to 1, never 0, so the idle picture is not part of the cycle.
    if (m_iconFrame > 13)
        m_iconFrame = 1;
    if (m_iconFrame == 2)
        m_animation->setInterval(500);
}

void TrayController::onOpenSummary()
{
    // openSummary runs the window modally, so clicks during it come back here and are dropped
    // until the closed callback clears the flag.
    if (m_summaryOpen)
        return;
    m_summaryOpen = true;
    ApplyMainTexts(monitor().settings().language, this, m_userChoice.get());
    // Without a summary opener the flag is cleared at once.
    if (openSummary)
        openSummary([this] { m_summaryOpen = false; });
    else
        m_summaryOpen = false;
}

void TrayController::onQuit()
{
    // Only a session in progress asks for confirmation; with no message boxes the program quits
    // without asking.
    if (monitor().online() && m_boxes) {
        if (!m_boxes->askYesNo(nullptr, MessageOrNorwegian(MessageId::Warning), MessageOrNorwegian(MessageId::QuitWhileOnline)))
            return;
    }
    recorder().finish();
    emit exitRequested();
}

} // namespace linjemon
