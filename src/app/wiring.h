#pragma once
// The connections between the program's windows: which window opens which, what it is handed
// (message boxes, the clock, the Monitor's open Segments), and the real windows and sounds
// behind the forms' hooks. The forms know nothing of one another; everything that joins them
// is here.

#include "monitor/online_sources.h"
#include "platform/clock.h"

#include <functional>

namespace linjemon {

class MessageBoxes;
class BudgetWindow;
class DesktopNotifications;
class MainWindow;
class Recorder;
class SetupDialog;
class SummaryWindow;
class TrayIcon;

// Makes the tray's "&Åpne", click and double-click open the summary window on the main
// window's data, with the open Segments of its Monitor, the buttons of ConnectSummaryButtons,
// and `boxes` (which must outlive `form1`). `clock` gives the present moment; the system
// clock when empty.
void ConnectSummaryWindow(MainWindow &window, MessageBoxes &boxes, const Clock &clock);

// Sets what the summary window's buttons open: the date picker for the period buttons, the data
// maintenance dialog, the about box, and the setup sequence around a setup dialog with
// InstallSetupDefaults, the language hook of the window's services, ConnectSetupToMainWindow
// when `mainWindow` is given (the tray's summary window always has one), and then
// `prepareSetup` (where a test answers the dialog) before it is shown.
void ConnectSummaryButtons(SummaryWindow &form, MessageBoxes &boxes,
                           const std::function<void(SetupDialog &)> &prepareSetup = {}, MainWindow *mainWindow = nullptr);

// Sets every hook of `form` to the real thing: the message boxes `boxes`, the new-name dialog
// NewNameDialog, the user-name dialog NewUserDialog, the program picker ProgramPicker over the X11 window list, the
// WAV file dialog, the WAV header check, and the lists of the Tilkobling tab
// (ListPresentOnlineCandidates). The sound test is the main window's
// (ConnectSetupToMainWindow): it shares the alarm's countdown, so a dialog without a main window
// has none.
void InstallSetupDefaults(SetupDialog &form, MessageBoxes &boxes);

// The interfaces, NetworkManager connections and running programs present now, and the state
// of each source, for the setup dialog's Tilkobling tab: `fill` has the interfaces and programs
// at once, and NetworkManager's connections when it has answered (never waited for).
void ListPresentOnlineCandidates(QObject *context, const std::function<void(const OnlineCandidates &)> &fill);

// Makes the sound test use the main window's beep timer and WAV player (they go on after the
// dialog has closed, as an alarm's do), and the language buttons re-apply the main window's
// texts at once.
void ConnectSetupToMainWindow(SetupDialog &form, MainWindow &mainWindow);

// The budget warnings of a Recorder, with or without a main window: the budget is checked at
// the first tick, every minute of a Session and at its end. A threshold newly reached is shown
// as a message of `tray`, or on stderr when there is none or no tray host. `clock` gives the
// present moment; the system clock when empty.
void ConnectBudgetWarnings(Recorder &recorder, TrayIcon *tray, DesktopNotifications *notifications,
                           const Clock &clock);

// The monthly budget in the tray program: the tray menu's "&Budsjett" opens the budget window
// (the main window's data and open Segments, `boxes` for its warnings; `prepare`, when given,
// is called with the window before it is shown, as a test answers it), and the budget is
// checked at the first tick, every minute of a Session and at its end. A threshold newly
// reached is shown as a tray message, or on stderr when there is no tray host. `clock` gives
// the present moment; the system clock when empty.
// A window a second start or the desktop asked for ("summary", "reports", "budget", "setup"):
// one already open is raised; otherwise it opens as from the tray (the summary, the budget) or
// from the summary's buttons (the reports, the setup).
void ShowRequestedWindow(MainWindow &window, const QString &name);

void ConnectBudget(MainWindow &window, MessageBoxes &boxes, const Clock &clock,
                   const std::function<void(BudgetWindow &)> &prepare = {});

} // namespace linjemon
