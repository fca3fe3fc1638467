#pragma once
// MainWindow: the hidden main window. It shows what the Recorder tells: the tray icon and its
// animation, the menu, the alarm box and sound, and the user choice at each connection.

#include "monitor/recorder.h"
#include "monitor/ui/alarm_sounds.h"
#include "platform/clock.h"

#include <QIcon>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QMenu;
class QTimer;

namespace linjemon {

class AlarmBox;
class Beeper;
class DesktopNotifications;
class MessageBoxes;
class OnlineProbe;
class TrayIcon;
class UserChoiceDialog;
class WavPlayer;
class WindowSystem;

// What the main window works with; tests put fakes in every place.
struct MainWindowServices {
    WindowSystem *windows = nullptr;
    // Every sign of being online, the window titles included; when set it is asked instead
    // of `windows` alone.
    OnlineProbe *online = nullptr;
    TrayIcon *tray = nullptr;
    Beeper *beeper = nullptr;
    WavPlayer *wavPlayer = nullptr;
    MessageBoxes *boxes = nullptr;
    // Where messages go while no tray icon is shown; stderr alone when none.
    DesktopNotifications *notifications = nullptr;
    Clock clock; // the present moment; the system clock when empty
};

// Whether the line is up, as `services` tell it: the online probe, or the window titles alone.
Recorder::ConnectionCheck ConnectionCheckOf(const MainWindowServices &services);

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Makes the Recorder of `dataDir`, which ticks once it is started.
    MainWindow(const QString &dataDir, const MainWindowServices &services, QWidget *parent = nullptr);
    ~MainWindow() override;

    Recorder &recorder() { return *m_recorder; }
    Monitor &monitor() { return m_recorder->monitor(); }
    TrayIcon *trayIcon() const { return m_tray; }
    DesktopNotifications *notifications() const { return m_services.notifications; }
    QMenu *trayMenu() const { return m_menu; }
    QAction *openAction() const { return m_openAction; }
    QAction *budgetAction() const { return m_budgetAction; } // what it opens is set by the wiring
    QAction *menuSeparator() const { return m_separator; }
    QAction *quitAction() const { return m_quitAction; }
    QTimer *iconTimer() const { return m_animation; } // tray animation, 500/200 ms while connected
    AlarmSounds &alarmSounds() { return *m_sounds; }
    UserChoiceDialog *userChoice() const { return m_userChoice.get(); }
    AlarmBox *alarmBox() const;
    int iconFrame() const { return m_iconFrame; }
    bool summaryOpen() const { return m_summaryOpen; }

    void onIconAnimation();
    void onOpenSummary();
    void onQuit();

    // Opens the summary window. It is handed a function to call when that window has closed;
    // until then a click on the tray does nothing more.
    std::function<void(std::function<void()> closed)> openSummary;

    // The tray tooltip: the product name and a short line.
    static QString ToolTipText(int language);

signals:
    // The user chose "&Avslutt" (and confirmed): the program is to end.
    void exitRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenu();
    void connectRecorder();
    void onStarted(); // the user list, the menu in the language, the icon
    void onSessionTicked();
    void onConnectionChecked(bool connected);
    void onSessionStarted();
    void onAlarmFired(const AlarmFire &fire);
    void onWriteNotice(const QString &text, bool failed);

    MainWindowServices m_services;
    Recorder *m_recorder;
    bool m_sessionToolTip = false; // the tooltip shows the Session's time and volume
    TrayIcon *m_tray;
    QMenu *m_menu = nullptr;
    QAction *m_openAction = nullptr;
    QAction *m_budgetAction = nullptr;
    QAction *m_separator = nullptr;
    QAction *m_quitAction = nullptr;
    QTimer *m_animation;
    QComboBox *m_users;
    AlarmSounds *m_sounds;
    std::unique_ptr<UserChoiceDialog> m_userChoice;
    QPointer<QWidget> m_alarmBox;
    std::array<QIcon, 14> m_pictures;
    int m_iconFrame = 1;
    bool m_summaryOpen = false;
};

} // namespace linjemon
