/*
 * Builds the tray's windows when asked for and wires their hooks to the tray controller, the
 * message boxes and the platform services. Each window is a local object run modally with exec and
 * registered with keepOpenWindow, so its entry reads null again once the function returns. The
 * summary opens through TrayController::openSummary, and its buttons open the date picker, data
 * editing, the about box and setup. The budget opens from its tray menu item, and
 * ShowRequestedWindow raises a named window or opens it the way a user would.
 */
#include "gui/tray/wiring.h"

#include "texts/messages.h"
#include "gui/about/about_box.h"
#include "gui/maintenance/date_picker.h"
#include "gui/maintenance/edit_data_form.h"
#include "gui/maintenance/new_name_dialog.h"
#include "gui/setup/setup_dialog.h"
#include "monitor/alarm.h"
#include "monitor/recorder.h"
#include "platform/alarm_sounds.h"
#include "gui/tray/main_texts.h"
#include "gui/tray/tray_controller.h"
#include "gui/tray/new_user_dialog.h"
#include "gui/setup/program_picker.h"
#include "gui/setup/online_tab.h"
#include "platform/desktop_notifications.h"
#include "desktop/message_boxes.h"
#include "platform/net_interfaces.h"
#include "platform/network_manager.h"
#include "platform/online_probe.h"
#include "platform/process_list.h"
#include "platform/sound.h"
#include "desktop/x11_windows.h"
#include "reports/budget.h"
#include "gui/budget/budget_window.h"
#include "gui/summary/summary_window.h"
#include "desktop/tray_icon.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTextStream>
#include <QTimer>

namespace linjemon {

namespace {

// The WAV file dialog of the alarm's sound.
QString chooseWavFile(QWidget *parent, const QString &title)
{
    QFileDialog dialog(parent, title);
    dialog.setObjectName(QStringLiteral("alLydWavFilopen"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("wav"));
    dialog.setNameFilters({QStringLiteral("WAV-filer (*.wav)"), QStringLiteral("Alle filer (*)")});
    dialog.selectFile(QStringLiteral("*.wav"));
    // The file dialog texts fall back to language 1 when the applied code is not a language.
    SetFileDialogTexts(dialog, IsLanguageCode(AppliedLanguage()) ? AppliedLanguage() : 1);
    // Cancelling, or accepting with no file, yields an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// The setup dialog's two questions that open windows of the main window's folder.
void installUserAndProgramDialogs(SetupDialog &form, MessageBoxes &boxes)
{
    SetupDialog *f = &form;
    MessageBoxes *shown = &boxes;
    form.hooks().askUserName = [f, shown](const QString &header, const QString &label, const QString &name) {
        // The busy cursor covers the dialog's construction and is restored before exec, so it is
        // not shown while the user types.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        NewUserDialog dialog(shown, f);
        dialog.setHeader(header);
        dialog.setPrompt(label);
        dialog.setName(name);
        QApplication::restoreOverrideCursor();
        dialog.exec();
        // The exec result is not needed: a cancelled dialog has emptied its field, so the name
        // returned is empty.
        return dialog.name();
    };
    form.hooks().pickProgramTitle = [f](int code) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The window list lives until the picker's exec has returned.
        X11WindowSystem windows;
        ProgramPicker picker(&windows, f);
        ApplyPickerTexts(code, &picker);
        QApplication::restoreOverrideCursor();
        picker.exec();
        return picker.chosenTitle();
    };
}

// "Oppsett" of the summary window: the setup sequence around a dialog with the real hooks, the
// main window's texts re-applied as the language buttons change it.
SummarySetupResult runSetup(SummaryWindow *form, MessageBoxes *boxes, TrayController *tray,
                            const std::function<void(SetupDialog &)> &prepare)
{
    const SummaryServices &services = form->services();
    // The preparing order matters, as later hooks replace earlier ones. The defaults set a
    // language-only applyMainTexts and the summary's service replaces it. ConnectSetupToTray then
    // replaces it with the tray's, and prepare runs last.
    const SetupRunResult run = RunSetupDialog(form->dataDir(), form, services.reloadSettings, [&](SetupDialog &dialog) {
        InstallSetupDefaults(dialog, *boxes);
        if (services.applyMainTexts)
            dialog.hooks().applyMainTexts = services.applyMainTexts;
        if (tray) {
            ConnectSetupToTray(dialog, *tray);
            // Registering the dialog lets ShowRequestedWindow raise setup instead of opening it
            // again.
            tray->keepOpenWindow(TrayWindow::Setup, &dialog);
        }
        if (prepare)
            prepare(dialog);
    });
    SummarySetupResult result;
    result.saved = run.saved;
    result.language = run.language;
    result.error = run.error;
    return result;
}

// The summary window of the tray, on the main window's data and Monitor.
void openSummaryWindow(TrayController *main, MessageBoxes *boxes, const Clock &clock)
{
    SummaryServices services;
    services.clock = clock;
    services.boxes = boxes;
    // The open phone and net lines are read from the Monitor at the time the summary asks.
    services.openPhoneLine = [main](const QDateTime &now) { return main->monitor().openPhoneLine(now); };
    services.openNetLine = [main](const QDateTime &now) { return main->monitor().openNetLine(now); };
    services.reloadSettings = [main, clock] {
        // The dialog has told the user what it could not read; a failed tidy goes to stderr.
        const LoadReport load = main->monitor().reloadSettings(clock());
        if (!load.saved.ok)
            QTextStream(stderr) << "linjemon: lm.ini: " << load.saved.error << '\n';
        // The reloaded settings' language is returned to the caller.
        return main->monitor().settings().language;
    };
    services.applyMainTexts = [main](int code) { ApplyMainTexts(code, main, main->userChoice()); };
    services.refreshOffThread = true;
    services.reportsOpened = [main](QWidget *window) { main->keepOpenWindow(TrayWindow::Reports, window); };

    const int code = main->monitor().settings().language;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The window is local, so its registration under Summary lapses when this function returns.
    SummaryWindow form(main->monitor().dataDir(), code, services);
    main->keepOpenWindow(TrayWindow::Summary, &form);
    // An empty prepare function: setup opened from here gets no extra preparing.
    ConnectSummaryButtons(form, *boxes, {}, main);
    ApplyMainTexts(code, main, main->userChoice());
    ApplySummaryTexts(code, &form);
    form.fillUserListSoon();
    QApplication::restoreOverrideCursor();
    // exec blocks until the summary closes; windows opened from its buttons run nested inside it.
    form.exec();
}

} // namespace

void ListPresentOnlineCandidates(QObject *context, const std::function<void(const OnlineCandidates &)> &fill)
{
    SystemInterfaceList interfaces;
    ProcFsProcessList processes;
    // NetworkManager answers later; its watch lives as long as the question.
    auto *networkManager = new DBusNetworkManagerWatch(context);
    ListOnlineCandidates(OnlineSourceSet {nullptr, &interfaces, networkManager, &processes}, context, fill);
}

void ConnectSummaryWindow(TrayController &window, MessageBoxes &boxes, const Clock &clock)
{
    TrayController *main = &window;
    MessageBoxes *shown = &boxes;
    const Clock now = OrSystemClock(clock);
    window.openSummary = [main, shown, now](std::function<void()> closed) {
        // Whatever happens in the window, the tray may open it again afterwards.
        struct Closed {
            std::function<void()> done;
            ~Closed()
            {
                if (done)
                    done();
            }
        } guard {std::move(closed)};
        openSummaryWindow(main, shown, now);
    };
}

void ConnectSummaryButtons(SummaryWindow &form, MessageBoxes &boxes, const std::function<void(SetupDialog &)> &prepareSetup,
                           TrayController *tray)
{
    MessageBoxes *shown = &boxes;
    SummaryWindow *window = &form;
    form.setDatePicker([window](QWidget *parent, const QString &header) {
        // The picker starts at the summary's current date.
        return PickDate(parent, header, window->now().date());
    });
    form.setEditDataOpener([shown](SummaryWindow *summary) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        EditDataForm dialog(summary->dataDir(), summary);
        EditDataBoxes boxes = EditDataBoxes::standard(*shown, [summary] { return summary->now(); });
        const int code = summary->languageCode();
        // Wraps the standard chooser so each file dialog first gets texts in the summary's
        // language, read once when the editor opens.
        boxes.chooseFile = [code, choose = boxes.chooseFile](QFileDialog *files) {
            SetFileDialogTexts(*files, code);
            return choose(files);
        };
        dialog.setBoxes(boxes);
        ApplyEditDataTexts(summary->languageCode(), &dialog);
        QApplication::restoreOverrideCursor();
        dialog.exec();
    });
    form.setAboutOpener([](SummaryWindow *summary) { ShowAboutBox(summary, summary->languageCode()); });
    form.setSetupRunner([shown, prepareSetup, tray](SummaryWindow *summary) {
        return runSetup(summary, shown, tray, prepareSetup);
    });
}

void InstallSetupDefaults(SetupDialog &form, MessageBoxes &boxes)
{
    SetupDialog *f = &form;
    MessageBoxes *shown = &boxes;
    form.hooks().askYesNo = [f, shown](const QString &caption, const QString &text, bool yesDefault) {
        // yesDefault picks which button is the default in the message box.
        return shown->askYesNo(f, caption, text, yesDefault ? MessageBoxes::Default::Yes : MessageBoxes::Default::No);
    };
    form.hooks().warn = [f, shown](const QString &caption, const QString &text) { shown->warn(f, caption, text); };
    form.hooks().askNewName = [f](const QString &header, const QString &label) { return AskNewName(f, header, label); };
    installUserAndProgramDialogs(form, boxes);
    form.hooks().chooseWavFile = [f](const QString &title) { return chooseWavFile(f, title); };
    // Online candidates are listed from the system's interfaces, NetworkManager and its running
    // processes.
    form.onlinePage()->setCandidateSource(ListPresentOnlineCandidates);
    form.hooks().checkWavFile = [](const QString &path) { return WavFileProblem(path); };
    // This hook only switches the message table; runSetup and ConnectSetupToTray may replace it.
    form.hooks().applyMainTexts = [](int code) { ApplyLanguage(code); };
}

void ConnectSetupToTray(SetupDialog &form, TrayController &tray)
{
    TrayController *w = &tray;
    form.hooks().playSoundTest = [w](int beeps, int plays, const QString &file) {
        // The setup's sound test plays through the tray's alarm sounds.
        w->alarmSounds().playTest(beeps, plays, file);
    };
    form.hooks().applyMainTexts = [w](int code) { ApplyMainTexts(code, w, w->userChoice()); };
}

// ---- the monthly budget ----------------------------------------------------------------------

namespace {

void openBudgetWindow(TrayController *main, MessageBoxes *boxes, const Clock &clock,
                      const std::function<void(BudgetWindow &)> &prepare)
{
    const Monitor &monitor = main->monitor();
    // The budget is computed by a callback, so each time the window asks it reads the clock and
    // the open lines anew.
    BudgetWindow form(monitor.dataDir(), monitor.settings().language, [main, clock] {
        const QDateTime now = clock();
        const Monitor &m = main->monitor();
        return ComputeBudget(m.dataDir(), now.date(), m.openPhoneLine(now), m.openNetLine(now));
    });
    form.showDataBudget([main, clock] {
        const QDateTime now = clock();
        const Monitor &m = main->monitor();
        return ComputeDataBudget(m.dataDir(), now.date(), m.unwrittenVolumeLines(now));
    });
    // The window is captured by reference, so these hooks must not outlive this function's exec.
    form.setWarn([&form, boxes](const QString &caption, const QString &text) { boxes->warn(&form, caption, text); });
    form.setAskSave([&form, boxes](const QString &caption, const QString &text) {
        // Yes saves, No discards, and Cancel falls through to Stay.
        switch (boxes->askYesNoCancel(&form, caption, text)) {
        case MessageBoxes::Answer::Yes: return BudgetWindow::CloseAnswer::Save;
        case MessageBoxes::Answer::No: return BudgetWindow::CloseAnswer::Discard;
        case MessageBoxes::Answer::Cancel: break;
        }
        return BudgetWindow::CloseAnswer::Stay;
    });
    if (prepare)
        prepare(form);
    form.exec();
}

} // namespace

void ConnectBudget(TrayController &window, MessageBoxes &boxes, const Clock &clock,
                   const std::function<void(BudgetWindow &)> &prepare)
{
    TrayController *main = &window;
    MessageBoxes *shown = &boxes;
    const Clock now = OrSystemClock(clock);
    auto menuText = [main] {
        main->budgetAction()->setText(BudgetWordText(main->monitor().settings().language, BudgetWord::MenuItem));
    };
    menuText();
    // The item's text is refreshed each time the menu is about to show, so a language change
    // appears on the next opening.
    QObject::connect(window.trayMenu(), &QMenu::aboutToShow, main, menuText);
    // A flag shared by every copy of the slot drops triggers while the budget window is open, as
    // m_summaryOpen does for the summary.
    auto open = std::make_shared<bool>(false);
    QObject::connect(window.budgetAction(), &QAction::triggered, main, [main, shown, now, prepare, open] {
        if (*open)
            return;
        *open = true;
        openBudgetWindow(main, shown, now, [main, prepare](BudgetWindow &form) {
            // Registered before prepare so ShowRequestedWindow can raise the budget window while
            // it runs.
            main->keepOpenWindow(TrayWindow::Budget, &form);
            if (prepare)
                prepare(form);
        });
        *open = false;
    });
}

void ShowRequestedWindow(TrayController &window, const QString &name)
{
    static const QHash<QString, TrayWindow> windows {{QStringLiteral("summary"), TrayWindow::Summary},
                                                     {QStringLiteral("reports"), TrayWindow::Reports},
                                                     {QStringLiteral("budget"), TrayWindow::Budget},
                                                     {QStringLiteral("setup"), TrayWindow::Setup}};
    // An unknown name opens the summary.
    const TrayWindow which = windows.value(name, TrayWindow::Summary);
    // A visible window of that kind is just brought forward.
    if (QWidget *open = window.openWindow(which); open && open->isVisible()) {
        open->raise();
        open->activateWindow();
        return;
    }
    if (which == TrayWindow::Budget) {
        // Going through the menu item keeps its open guard and the window's registration.
        window.budgetAction()->trigger();
        return;
    }
    // The reports and the setup open from the summary's buttons, as the user opens them.
    TrayController *tray = &window;
    auto press = [tray, which] {
        auto *summary = qobject_cast<SummaryWindow *>(tray->openWindow(TrayWindow::Summary));
        // press runs later, so it checks again that the summary is there and visible.
        if (!summary || !summary->isVisible())
            return;
        if (which == TrayWindow::Reports)
            summary->openReportsWindow();
        else if (which == TrayWindow::Setup)
            summary->openSetup();
    };
    if (QWidget *summary = window.openWindow(TrayWindow::Summary); summary && summary->isVisible()) {
        press();
        return;
    }
    // The summary is modal: the button is pressed from inside its loop, once it shows.
    if (which != TrayWindow::Summary)
        QTimer::singleShot(0, &window, press);
    // With ConnectSummaryWindow's opener, trigger returns only after the summary has closed.
    window.openAction()->trigger();
}

} // namespace linjemon
