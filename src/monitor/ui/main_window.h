#pragma once
// TForm1: the hidden main window. It holds the tray icon and its menu, and the timers that
// drive the Monitor, the tray animation, the pending-record flush and the alarm beeps.

#include "monitor/alarm.h"
#include "monitor/monitor.h"
#include "platform/clock.h"

#include <QDateTime>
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

class Beeper;
class MessageBoxes;
class OnlineProbe;
class TForm3;
class TForm7;
class TrayIcon;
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
    Clock clock;   // the present moment; the system clock when empty
    // No display: no window is shown. The user choice is not asked (a Session goes to the
    // list's first entry, as when nobody answers), the alarm box is left out, its sound plays.
    bool headless = false;
};

class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1(const QString &dataDir, const MainWindowServices &services, QWidget *parent = nullptr);
    ~TForm1() override;

    // Components, named as the program knows them.
    TrayIcon *TrayIcon1;
    QMenu *PopupMenu1;
    QAction *Statistikk1;
    QAction *Budsjett1;   // the budget window; what it opens is set by the wiring
    QAction *sk1;
    QAction *Avslutt1;
    QTimer *Timer1;   // tray animation, 500/200 ms while connected
    QTimer *Timer2;   // pending-record flush, 30 s while online
    QTimer *Timer3;   // the Monitor tick, 1 s
    QTimer *AlarmBeep;
    QComboBox *brukere;
    WavPlayer *alLydWavSpill;

    // The start-up: settings, merge of pending records, backups; then the Monitor ticks.
    StartupReport FormCreate();
    // The tray program's start-up: as FormCreate, but the icon shows before the start-up
    // backups are made, off the user-interface thread. Returns the report without the backups;
    // `done` has the whole report once they are made.
    StartupReport FormCreateBackupsLater(std::function<void(const StartupReport &)> done);

    void Timer3Timer();
    void Timer1Timer();
    void Timer2Timer();
    void AlarmBeepTimer();
    void alLydWavSpillNotify();
    void Statistikk1Click();
    void Avslutt1Click();
    // Writes the open Segments and says on stderr what could not be written; safe to call more
    // than once.
    void FormCloseQuery();

    Monitor &monitor() { return m_monitor; }
    TForm7 *form7() const { return m_form7.get(); }
    TForm3 *alarmBox() const;
    AlarmSound &alarmSound() { return m_sound; }
    int iconFrame() const { return m_iconFrame; }
    bool summaryOpen() const { return m_summaryOpen; }

    // Opens the summary window. It is handed a function to call when that window has closed;
    // until then a click on the tray does nothing more.
    std::function<void(std::function<void()> closed)> openSummary;

    // The tray tooltip: the product name and a short line.
    static QString ToolTipText();

signals:
    // The user chose "&Avslutt" (and confirmed): the program is to end.
    void exitRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool probeConnected();
    void showStarted(); // the user list, the menu in the language, the icon
    void startAlarm(const AlarmFire &fire);
    void tellWriteNotice(const WriteNotice &notice);
    QDateTime now() const;

    MainWindowServices m_services;
    Monitor m_monitor;
    std::unique_ptr<TForm7> m_form7;
    QPointer<QWidget> m_alarmBox;
    AlarmSound m_sound;
    std::array<QIcon, 14> m_pictures;
    int m_iconFrame = 1;
    bool m_summaryOpen = false;
};

} // namespace linjemon
