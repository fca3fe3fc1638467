#pragma once
// TrayController: the tray program's face. It observes the recording service and shows what it
// tells: the tray icon and its animation, the menu, the alarm box, the user choice at each
// connection; and it keeps the windows opened from the tray, to raise one asked for again.

#include "service/recording_service.h"

#include <QIcon>
#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QTimer;
class QWidget;

namespace linjemon {

class AlarmBox;
class MessageBoxes;
class TrayIcon;
class UserChoiceDialog;

// What the tray works with besides the service; tests put fakes in both places.
struct TrayParts {
    TrayIcon *tray = nullptr;
    MessageBoxes *boxes = nullptr;
};

// The windows the tray opens, directly or from the summary's buttons.
enum class TrayWindow { Summary,
                        Reports,
                        Budget,
                        Setup };

class TrayController : public QObject {
    Q_OBJECT
public:
    TrayController(RecordingService &service, const TrayParts &parts, QObject *parent = nullptr);
    ~TrayController() override;

    RecordingService &service() { return m_service; }
    Recorder &recorder() { return m_service.recorder(); }
    Monitor &monitor() { return m_service.monitor(); }
    AlarmSounds &alarmSounds() { return m_service.alarmSounds(); }
    TrayIcon *trayIcon() const { return m_tray; }
    MessageBoxes *boxes() const { return m_boxes; }
    QMenu *trayMenu() const { return m_menu.get(); }
    QAction *openAction() const { return m_openAction; }
    QAction *budgetAction() const { return m_budgetAction; } // what it opens is set by the wiring
    QAction *menuSeparator() const { return m_separator; }
    QAction *quitAction() const { return m_quitAction; }
    QTimer *iconTimer() const { return m_animation; } // tray animation, 500/200 ms while connected
    UserChoiceDialog *userChoice() const { return m_userChoice.get(); }
    AlarmBox *alarmBox() const;
    int iconFrame() const { return m_iconFrame; }
    bool summaryOpen() const { return m_summaryOpen; }

    // A window opened from the tray, kept while it is open; null when it is not.
    QWidget *openWindow(TrayWindow which) const;
    void keepOpenWindow(TrayWindow which, QWidget *window);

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

private:
    void buildMenu();
    void connectService();
    void onStarted(); // the menu in the language, the icon
    void onSessionTicked();
    void onConnectionChecked(bool connected);
    void onSessionStarted();
    void openAlarmBox(const AlarmFire &fire, std::function<void()> done);
    void onWriteNotice(const QString &text, bool failed);

    RecordingService &m_service;
    TrayIcon *m_tray;
    MessageBoxes *m_boxes;
    bool m_sessionToolTip = false; // the tooltip shows the Session's time and volume
    std::unique_ptr<QMenu> m_menu;
    QAction *m_openAction = nullptr;
    QAction *m_budgetAction = nullptr;
    QAction *m_separator = nullptr;
    QAction *m_quitAction = nullptr;
    QTimer *m_animation;
    std::unique_ptr<UserChoiceDialog> m_userChoice;
    QPointer<AlarmBox> m_alarmBox;
    std::array<QPointer<QWidget>, 4> m_windows;
    std::array<QIcon, 14> m_pictures;
    int m_iconFrame = 1;
    bool m_summaryOpen = false;
};

} // namespace linjemon
