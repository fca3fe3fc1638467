/*
 * Connects the tray's main window to the summary, setup, edit-data, about and budget windows, and
 * to the budget warnings, by filling in the callbacks and hooks those windows call. The summary
 * opens modally through MainWindow::openSummary, and its buttons get openers from
 * ConnectSummaryButtons. Its setup button runs a SetupDialog whose hooks are set in order:
 * InstallSetupDefaults, then the summary's services, then ConnectSetupToMainWindow, then the
 * caller's prepare. A later assignment replaces an earlier hook of the same name. BudgetWarner
 * follows the Recorder's tick timer, and ShowRequestedWindow turns a window name from --show or a
 * second start into the window the user would open.
 */
#include "app/wiring.h"

#include "texts/messages.h"
#include "admin/ui/about_box.h"
#include "admin/ui/date_picker.h"
#include "admin/ui/edit_data_form.h"
#include "admin/ui/new_name_dialog.h"
#include "admin/ui/setup_dialog.h"
#include "monitor/alarm.h"
#include "monitor/recorder.h"
#include "monitor/ui/alarm_sounds.h"
#include "monitor/ui/main_texts.h"
#include "monitor/ui/main_window.h"
#include "monitor/ui/new_user_dialog.h"
#include "monitor/ui/program_picker.h"
#include "admin/ui/online_tab.h"
#include "platform/desktop_notifications.h"
#include "platform/message_boxes.h"
#include "platform/net_interfaces.h"
#include "platform/network_manager.h"
#include "platform/online_probe.h"
#include "platform/process_list.h"
#include "platform/sound.h"
#include "platform/window_list.h"
#include "reports/budget.h"
#include "reports/ui/budget_window.h"
#include "reports/ui/summary_window.h"
#include "platform/tray_icon.h"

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
    // The dialog's texts follow the applied language when it is a valid code; otherwise code 1 is
    // used.
    SetFileDialogTexts(dialog, IsLanguageCode(AppliedLanguage()) ? AppliedLanguage() : 1);
    // A cancel, or an accept with no file selected, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// The setup dialog's two questions that open windows of the main window's folder.
void installUserAndProgramDialogs(SetupDialog &form, MessageBoxes &boxes)
{
    // The hooks capture pointers to the form and the boxes, so both must outlive every call of
    // these hooks.
    SetupDialog *f = &form;
    MessageBoxes *shown = &boxes;
    form.hooks().askUserName = [f, shown](const QString &header, const QString &label, const QString &name) {
        // The wait cursor covers only the building of the dialog and is restored before exec, so
        // the modal dialog shows the normal cursor.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        NewUserDialog dialog(shown, f);
        dialog.setHeader(header);
        dialog.setPrompt(label);
        dialog.setName(name);
        QApplication::restoreOverrideCursor();
        dialog.exec();
        // The name is read after exec, however the dialog was closed.
        return dialog.name();
    };
    form.hooks().pickProgramTitle = [f](int code) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // A fresh window list is made for each pick and lives only while the picker runs.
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
SummarySetupResult runSetup(SummaryWindow *form, MessageBoxes *boxes, MainWindow *mainWindow,
                            const std::function<void(SetupDialog &)> &prepare)
{
    const SummaryServices &services = form->services();
    // Defaults come first, then the summary's applyMainTexts, then the main window's (which
    // replaces it), then the caller's prepare, so the caller has the last word on any hook.
    const SetupRunResult run = RunSetupDialog(form->dataDir(), form, services.reloadSettings, [&](SetupDialog &dialog) {
        InstallSetupDefaults(dialog, *boxes);
        if (services.applyMainTexts)
            dialog.hooks().applyMainTexts = services.applyMainTexts;
        if (mainWindow)
            ConnectSetupToMainWindow(dialog, *mainWindow);
        if (prepare)
            prepare(dialog);
    });
    // Only the saved flag, the language and the error of the run are passed on to the summary.
    SummarySetupResult result;
    result.saved = run.saved;
    result.language = run.language;
    result.error = run.error;
    return result;
}

// The summary window of the tray, on the main window's data and Monitor.
void openSummaryWindow(MainWindow *main, MessageBoxes *boxes, const Clock &clock)
{
    SummaryServices services;
    services.clock = clock;
    services.boxes = boxes;
    // The open lines are asked of the Monitor at the time the summary gives, so its figures
    // include what is still open.
    services.openPhoneLine = [main](const QDateTime &now) { return main->monitor().openPhoneLine(now); };
    services.openNetLine = [main](const QDateTime &now) { return main->monitor().openNetLine(now); };
    // The summary gets back the language in force after the reload, so it can follow a change made
    // in setup.
    services.reloadSettings = [main, clock] {
        // The dialog has told the user what it could not read; a failed tidy goes to stderr.
        const LoadReport load = main->monitor().reloadSettings(clock());
        if (!load.saved.ok)
            QTextStream(stderr) << "linjemon: lm.ini: " << load.saved.error << '\n';
        return main->monitor().settings().language;
    };
    services.applyMainTexts = [main](int code) { ApplyMainTexts(code, main, main->userChoice()); };
    services.refreshOffThread = true;

    const int code = main->monitor().settings().language;
    // The wait cursor covers building the form and applying its texts, and is restored before the
    // modal loop starts.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SummaryWindow form(main->monitor().dataDir(), code, services);
    // No extra setup preparation is passed from here; the main window is, so its hooks are
    // installed in setup.
    ConnectSummaryButtons(form, *boxes, {}, main);
    ApplyMainTexts(code, main, main->userChoice());
    ApplySummaryTexts(code, &form);
    form.fillUserListSoon();
    QApplication::restoreOverrideCursor();
    // exec blocks until the summary closes; the form lives only in this stack frame.
    form.exec();
}

} // namespace

// The interface and process lists live only for this call, while the NetworkManager watch is
// parented to context and is deleted with it. The first source of the set is left null.
void ListPresentOnlineCandidates(QObject *context, const std::function<void(const OnlineCandidates &)> &fill)
{
    SystemInterfaceList interfaces;
    ProcFsProcessList processes;
    // NetworkManager answers later; its watch lives as long as the question.
    auto *networkManager = new DBusNetworkManagerWatch(context);
    ListOnlineCandidates(OnlineSourceSet {nullptr, &interfaces, networkManager, &processes}, context, fill);
}

void ConnectSummaryWindow(MainWindow &window, MessageBoxes &boxes, const Clock &clock)
{
    MainWindow *main = &window;
    MessageBoxes *shown = &boxes;
    // The clock is resolved once here and copied into the opener.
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
                           MainWindow *mainWindow)
{
    MessageBoxes *shown = &boxes;
    SummaryWindow *window = &form;
    // The date picker starts at the summary's current date.
    form.setDatePicker([window](QWidget *parent, const QString &header) {
        return PickDate(parent, header, window->now().date());
    });
    form.setEditDataOpener([shown](SummaryWindow *summary) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        EditDataForm dialog(summary->dataDir(), summary);
        EditDataBoxes boxes = EditDataBoxes::standard(*shown, [summary] { return summary->now(); });
        const int code = summary->languageCode();
        // The standard file chooser is wrapped so the file dialog's texts use the language code
        // the summary had when the editor was opened.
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
    // prepareSetup is captured by value so it outlives this call. A null mainWindow makes runSetup
    // skip the main window's hooks.
    form.setSetupRunner([shown, prepareSetup, mainWindow](SummaryWindow *summary) {
        return runSetup(summary, shown, mainWindow, prepareSetup);
    });
}

void InstallSetupDefaults(SetupDialog &form, MessageBoxes &boxes)
{
    SetupDialog *f = &form;
    MessageBoxes *shown = &boxes;
    // The bool picks which button is the default.
    form.hooks().askYesNo = [f, shown](const QString &caption, const QString &text, bool yesDefault) {
        return shown->askYesNo(f, caption, text, yesDefault ? MessageBoxes::Default::Yes : MessageBoxes::Default::No);
    };
    form.hooks().warn = [f, shown](const QString &caption, const QString &text) { shown->warn(f, caption, text); };
    form.hooks().askNewName = [f](const QString &header, const QString &label) { return AskNewName(f, header, label); };
    installUserAndProgramDialogs(form, boxes);
    form.hooks().chooseWavFile = [f](const QString &title) { return chooseWavFile(f, title); };
    form.onlinePage()->setCandidateSource(ListPresentOnlineCandidates);
    form.hooks().checkWavFile = [](const QString &path) { return WavFileProblem(path); };
    // ApplyLanguage is only the fallback; runSetup replaces it with the summary's or the main
    // window's hook.
    form.hooks().applyMainTexts = [](int code) { ApplyLanguage(code); };
}

void ConnectSetupToMainWindow(SetupDialog &form, MainWindow &mainWindow)
{
    MainWindow *w = &mainWindow;
    // The sound test plays through the main window's own alarm sounds.
    form.hooks().playSoundTest = [w](int beeps, int plays, const QString &file) {
        w->alarmSounds().playTest(beeps, plays, file);
    };
    form.hooks().applyMainTexts = [w](int code) { ApplyMainTexts(code, w, w->userChoice()); };
}

// ---- the monthly budget ----------------------------------------------------------------------

namespace {

// Checks the budget as the Monitor's ticks go: at the first tick, every minute while online
// (the open Segments' lines grow the figures), at a Session's end and at a new day.
class BudgetWarner : public QObject {
public:
    // Parented to the recorder, so Qt deletes the warner together with it.
    BudgetWarner(Recorder *recorder, TrayIcon *tray, DesktopNotifications *notifications, Clock clock)
        : QObject(recorder)
        , m_recorder(recorder)
        , m_tray(tray)
        , m_notifications(notifications)
        , m_clock(std::move(clock))
        , m_watch(recorder->monitor().dataDir())
        , m_dataWatch(recorder->monitor().dataDir())
    {
    }
    void tick();

private:
    void tell(const BudgetWatch::Check &check);
    void tellData(const DataBudgetWatch::Check &check);
    Recorder *m_recorder;
    TrayIcon *m_tray;
    DesktopNotifications *m_notifications;
    // Called for the time at each tick.
    Clock m_clock;
    // Checks the money budget from lm.bud and the open phone and net lines.
    BudgetWatch m_watch;
    // Checks the data budget against the volume lines not yet written.
    DataBudgetWatch m_dataWatch;
    // Time of the last check; it stays invalid until the first tick, which makes that tick due.
    QDateTime m_last;
    // Online state at the previous tick; it is updated on every tick, due or not, so a session end
    // is caught at the very next tick.
    bool m_wasOnline = false;
    // A failed save of the money budget has been reported, and not yet followed by a success.
    bool m_failureTold = false;
    // The same as m_failureTold, for the data budget.
    bool m_dataFailureTold = false;
};

void BudgetWarner::tick()
{
    const QDateTime now = m_clock();
    const Monitor &monitor = m_recorder->monitor();
    const bool online = monitor.online();
    // Example: last check at 10:00:00 while online; a tick at 10:00:59 is not due, and one at
    // 10:01:00 is. Going offline is due once. While offline on the same day, no further check is
    // due. qAbs makes a clock set back 60 seconds or more count too.
    const bool due = !m_last.isValid() || m_last.date() != now.date() || (m_wasOnline && !online) || (online && qAbs(m_last.secsTo(now)) >= 60);
    m_wasOnline = online;
    if (!due)
        return;
    m_last = now;
    // Both watches are checked with the same moment.
    tell(m_watch.check(now.date(), monitor.openPhoneLine(now), monitor.openNetLine(now)));
    tellData(m_dataWatch.check(now.date(), monitor.unwrittenVolumeLines(now)));
}

void BudgetWarner::tellData(const DataBudgetWatch::Check &check)
{
    const int language = m_recorder->monitor().settings().language;
    // A positive threshold means this check has a warning to give.
    if (check.threshold > 0) {
        const QString text = DataWarningText(check.budget, language);
        TellUser(m_tray, m_notifications, BudgetWarningTitle(language), text, true,
                 [text] { QTextStream(stderr) << "linjemon: " << text << '\n'; });
    }
    // A failure is reported once per run of failures: a success clears the flag, so a later
    // failure is reported again.
    if (!check.saved.ok && !m_dataFailureTold)
        QTextStream(stderr) << "linjemon: " << BudgetWarningsPath(m_recorder->monitor().dataDir()) << ": "
                            << check.saved.error << '\n';
    m_dataFailureTold = !check.saved.ok;
}

void BudgetWarner::tell(const BudgetWatch::Check &check)
{
    const int language = m_recorder->monitor().settings().language;
    QTextStream err(stderr);
    // Each warning of the check is told separately, under the same title.
    for (const BudgetWarning &w : check.warnings) {
        const QString text = BudgetWarningText(w, language);
        TellUser(m_tray, m_notifications, BudgetWarningTitle(language), text, true,
                 [text] { QTextStream(stderr) << "linjemon: " << text << '\n'; });
    }
    // lm.bud is written again at the next check; its failure is told once.
    if (!check.saved.ok && !m_failureTold)
        err << "linjemon: " << BudgetWarningsPath(m_recorder->monitor().dataDir()) << ": " << check.saved.error << '\n';
    m_failureTold = !check.saved.ok;
}

void openBudgetWindow(MainWindow *main, MessageBoxes *boxes, const Clock &clock,
                      const std::function<void(BudgetWindow &)> &prepare)
{
    const Monitor &monitor = main->monitor();
    // The figures are computed anew with the clock's time each time the window asks for them.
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
    // The hooks capture the form by reference; this holds because they are called only while exec
    // below runs.
    form.setWarn([&form, boxes](const QString &caption, const QString &text) { boxes->warn(&form, caption, text); });
    form.setAskSave([&form, boxes](const QString &caption, const QString &text) {
        // Yes saves and No discards; Cancel, or any answer not listed, keeps the window open.
        switch (boxes->askYesNoCancel(&form, caption, text)) {
        case MessageBoxes::Answer::Yes: return BudgetWindow::CloseAnswer::Save;
        case MessageBoxes::Answer::No: return BudgetWindow::CloseAnswer::Discard;
        case MessageBoxes::Answer::Cancel: break;
        }
        return BudgetWindow::CloseAnswer::Stay;
    });
    // prepare runs after every hook is set, so it may replace any of them.
    if (prepare)
        prepare(form);
    form.exec();
}

} // namespace

void ConnectBudgetWarnings(Recorder &recorder, TrayIcon *tray, DesktopNotifications *notifications,
                           const Clock &clock)
{
    // The recorder owns the warner through Qt's parenting; nothing else keeps it.
    auto *warner = new BudgetWarner(&recorder, tray, notifications, OrSystemClock(clock));
    // After the Recorder's own handler: the Monitor has ticked.
    QObject::connect(recorder.tickTimer(), &QTimer::timeout, warner, &BudgetWarner::tick);
}

void ConnectBudget(MainWindow &window, MessageBoxes &boxes, const Clock &clock,
                   const std::function<void(BudgetWindow &)> &prepare)
{
    MainWindow *main = &window;
    MessageBoxes *shown = &boxes;
    const Clock now = OrSystemClock(clock);
    ConnectBudgetWarnings(window.recorder(), window.trayIcon(), window.notifications(), now);
    // The menu text is set now and again each time the tray menu opens, so a language changed in
    // setup shows there.
    auto menuText = [main] {
        main->budgetAction()->setText(BudgetWordText(main->monitor().settings().language, BudgetWord::MenuItem));
    };
    menuText();
    QObject::connect(window.trayMenu(), &QMenu::aboutToShow, main, menuText);
    // The flag is shared by every copy of the handler. A second trigger while the modal budget
    // window's loop runs returns without opening another window.
    auto open = std::make_shared<bool>(false);
    QObject::connect(window.budgetAction(), &QAction::triggered, main, [main, shown, now, prepare, open] {
        if (*open)
            return;
        *open = true;
        openBudgetWindow(main, shown, now, prepare);
        *open = false;
    });
}

namespace {

// The open top-level window of this design name, if any.
QWidget *openWindow(const QString &designName)
{
    // Only visible top-level windows count, and the first one with that name is returned.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() == designName)
            return w;
    }
    return nullptr;
}

} // namespace

void ShowRequestedWindow(MainWindow &window, const QString &name)
{
    static const QHash<QString, QString> designNames {{QStringLiteral("summary"), QStringLiteral("TForm12")},
                                                      {QStringLiteral("reports"), QStringLiteral("Form11")},
                                                      {QStringLiteral("budget"), QStringLiteral("TBudsjettForm")},
                                                      {QStringLiteral("setup"), QStringLiteral("TForm8")}};
    // An open window is only raised and activated; nothing is opened.
    if (QWidget *open = openWindow(designNames.value(name))) {
        open->raise();
        open->activateWindow();
        return;
    }
    // The budget goes through the menu action, so its guard against opening twice applies.
    if (name == u"budget") {
        window.budgetAction()->trigger();
        return;
    }
    // The reports and the setup open from the summary's buttons, as the user opens them.
    const QString button = name == u"reports" ? QStringLiteral("BitBtn3")
        : name == u"setup"                    ? QStringLiteral("BitBtn2")
                                              : QString();
    // The summary and its button are looked up when press runs; if either is missing, nothing
    // happens.
    auto press = [button] {
        if (QWidget *summary = openWindow(QStringLiteral("TForm12")))
            if (auto *b = summary->findChild<QAbstractButton *>(button))
                b->click();
    };
    // With the summary already open, only reports and setup are left to do, by clicking the button
    // now.
    if (openWindow(QStringLiteral("TForm12"))) {
        if (!button.isEmpty())
            press();
        return;
    }
    // The summary is modal: the button is pressed from inside its loop, once it shows.
    if (!button.isEmpty())
        QTimer::singleShot(0, &window, press);
    // The queued press is placed before this trigger because the trigger blocks in the summary's
    // modal loop. The press then fires from inside that loop once it runs. Queued after the
    // trigger, it would fire only after the summary had closed.
    window.openAction()->trigger();
}

} // namespace linjemon
