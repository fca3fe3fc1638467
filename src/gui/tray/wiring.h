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
class Recorder;
class SetupDialog;
class SummaryWindow;
class TrayController;

// Makes the tray's "&Åpne", click and double-click open the summary window on the tray's
// data, with the open Segments of its Monitor, the buttons of ConnectSummaryButtons,
// and `boxes` (which must outlive `form1`). `clock` gives the present moment; the system
// clock when empty.
void ConnectSummaryWindow(TrayController &window, MessageBoxes &boxes, const Clock &clock);

// Sets what the summary window's buttons open: the date picker for the period buttons, the data
// maintenance dialog, the about box, and the setup sequence around a setup dialog with
// InstallSetupDefaults, the language hook of the window's services, ConnectSetupToTray
// when `tray` is given (the tray's summary window always has it), and then
// `prepareSetup` (where a test answers the dialog) before it is shown.
void ConnectSummaryButtons(SummaryWindow &form, MessageBoxes &boxes,
                           const std::function<void(SetupDialog &)> &prepareSetup = {}, TrayController *tray = nullptr);

// Sets every hook of `form` to the real thing: the message boxes `boxes`, the new-name dialog
// NewNameDialog, the user-name dialog NewUserDialog, the program picker ProgramPicker over the X11 window list, the
// WAV file dialog, the WAV header check, and the lists of the Tilkobling tab
// (ListPresentOnlineCandidates). The sound test is the tray's
// (ConnectSetupToTray): it shares the alarm's countdown, so a dialog without the tray
// has none.
void InstallSetupDefaults(SetupDialog &form, MessageBoxes &boxes);

// The interfaces, NetworkManager connections and running programs present now, and the state
// of each source, for the setup dialog's Tilkobling tab: `fill` has the interfaces and programs
// at once, and NetworkManager's connections when it has answered (never waited for).
void ListPresentOnlineCandidates(QObject *context, const std::function<void(const OnlineCandidates &)> &fill);

// Makes the sound test use the recording service's beep timer and WAV player (they go on after the
// dialog has closed, as an alarm's do), and the language buttons re-apply the tray's
// texts at once.
void ConnectSetupToTray(SetupDialog &form, TrayController &tray);

// The monthly budget in the tray program: the tray menu's "&Budsjett" opens the budget window
// (the service's data and open Segments, `boxes` for its warnings; `prepare`, when given, is
// called with the window before it is shown, as a test answers it). The warnings themselves are
// the recording service's. `clock` gives the present moment; the system clock when empty.
void ConnectBudget(TrayController &window, MessageBoxes &boxes, const Clock &clock,
                   const std::function<void(BudgetWindow &)> &prepare = {});

// A window a second start or the desktop asked for ("summary", "reports", "budget", "setup"):
// one already open is raised; otherwise it opens as from the tray (the summary, the budget) or
// from the summary's buttons (the reports, the setup).
void ShowRequestedWindow(TrayController &window, const QString &name);

} // namespace linjemon
