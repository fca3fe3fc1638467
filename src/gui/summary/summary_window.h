#pragma once
// SummaryWindow: the summary window the tray icon opens. Fifteen running totals (time online,
// telephone cost, internet cost for today, this week, this month, this year and a chosen
// period), recomputed from the usage logs every five seconds while the window is active, for
// all users or one; and the buttons that open the reports, setup, data maintenance and about
// windows. What those buttons open is set by the program's wiring (app/wiring.h).

#include "platform/clock.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
template<typename T>
class QFutureWatcher;

namespace linjemon {

class MessageBoxes;
struct SummaryInput;
struct SummaryResult;

// What the window needs from the rest of the program. Every member may be left empty.
struct SummaryServices {
    // The present moment; the system clock when empty.
    Clock clock;
    // The program's message boxes (for `warn`); without them a warning goes to stderr.
    MessageBoxes *boxes = nullptr;
    // The open Segments' record lines up to `now`: empty while no Session is in progress (and
    // the internet line empty while the internet track is off).
    std::function<QByteArray(const QDateTime &now)> openPhoneLine;
    std::function<QByteArray(const QDateTime &now)> openNetLine;
    // Loads the settings into the program after the setup dialog and returns the language code.
    std::function<int()> reloadSettings;
    // Applies a language to the main window group (tray menu, user choice).
    std::function<void(int code)> applyMainTexts;
    // The figures are computed off the user-interface thread (the program sets this): the
    // window shows the last figures until the new ones are ready, and a refresh that finds the
    // last one still running is left out. Otherwise each refresh computes them in place.
    bool refreshOffThread = false;
    // Told the reports window once it is made (the tray keeps it, to raise it when asked again).
    std::function<void(QWidget *window)> reportsOpened;
};

// What came of "Oppsett": the setup sequence around the setup dialog.
struct [[nodiscard]] SummarySetupResult {
    bool saved = false; // the user saved; otherwise lm.ini is as it was before
    int language = 1;   // the language code in force now
    QString error;      // the settings could not be snapshot or put back; empty when all went well
};

class SummaryWindow : public QDialog {
    Q_OBJECT
public:
    // `code` is the program's language; the chosen periods are read from `lm.ini`.
    SummaryWindow(const QString &dataDir, int code, const SummaryServices &services = {}, QWidget *parent = nullptr);
    ~SummaryWindow() override;

    // The fifteen figure fields, box by box, rows today, week, month, year, period.
    std::array<QLineEdit *, 5> timeFields() const { return m_boxes[0].fields; }
    std::array<QLineEdit *, 5> phoneFields() const { return m_boxes[1].fields; }
    std::array<QLineEdit *, 5> netFields() const { return m_boxes[2].fields; }

    int languageCode() const { return m_code; }
    const QString &dataDir() const { return m_dataDir; }
    const SummaryServices &services() const { return m_services; }
    // The present moment by the window's clock.
    QDateTime now() const;
    // A refresh computed off the user-interface thread has not come back yet.
    bool refreshRunning() const { return m_refreshing; }

    // What the window opens. "Rapporter" has a default that shows the reports window; the
    // others are set by whoever opens the window (the program's wiring, or a test).
    using Opener = std::function<void(SummaryWindow *)>;
    // The date picker: the day chosen, or nothing when cancelled.
    using DatePicker = std::function<std::optional<QDate>(QWidget *parent, const QString &header)>;
    // "Oppsett": the whole setup sequence around the dialog, snapshot and restore included.
    using SetupRunner = std::function<SummarySetupResult(SummaryWindow *)>;
    // A warning box (the chosen period could not be stored, the settings could not be put
    // back); by default the program's message boxes of `services().boxes`.
    using Warning = std::function<void(QWidget *parent, const QString &caption, const QString &text)>;
    void setDatePicker(DatePicker pick) { m_pickDate = std::move(pick); }
    void setReportsOpener(Opener open) { m_openReports = std::move(open); }   // "Rapporter"
    void setEditDataOpener(Opener open) { m_openEditData = std::move(open); } // "Endre data"
    void setAboutOpener(Opener open) { m_openAbout = std::move(open); }       // "Om Linjemon.."
    void setSetupRunner(SetupRunner run) { m_runSetup = std::move(run); }
    void setWarning(Warning warn) { m_warn = std::move(warn); }

    // Handlers, as the timers and buttons call them.
    void refreshFigures();    // the refresh timer: the figures anew, every five seconds after the first
    void fillUserList();      // the user list timer: the list from the telephone log
    void retryUserList();     // the log could not be read: the list is tried again
    void fillUserListSoon();  // the list is filled once the window is up
    void pauseRefresh();      // another window of the program took the focus
    void openReportsWindow(); // "Rapporter"
    void openSetup();         // "Oppsett"
    void openEditData();      // "Endre data"
    void openAboutBox();      // "Om Linjemon.."
    void closeWindow();       // "Lukk vindu"

    // Esc closes the window as "Lukk vindu" does.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend void ApplySummaryTexts(int code, SummaryWindow *form);

    // One of the three boxes (time, telephone cost, internet cost): the row captions today,
    // week, month, year, the five figure fields, and the chosen period's caption, buttons and
    // date labels.
    struct FigureBox {
        QGroupBox *box = nullptr;
        std::array<QLabel *, 4> captions {};
        std::array<QLineEdit *, 5> fields {};
        QLabel *periodCaption = nullptr;
        QPushButton *fromButton = nullptr;
        QPushButton *toButton = nullptr;
        QLabel *fromDate = nullptr;
        QLabel *toDate = nullptr;
    };

    // The six period buttons and their date labels, in the order Fratid, Tiltid, Frapris,
    // Tilpris, Fraisp, Tilisp.
    std::array<QPushButton *, 6> periodButtons() const;
    std::array<QLabel *, 6> periodLabels() const;

    void showCaptionsAndRefresh();
    void onUserChosen();
    void pickPeriodDate(QPushButton *sender);
    void openWindow(const Opener &open);
    void storePeriods();
    void buildHeading();
    void buildBoxes();
    FigureBox buildBox(QGroupBox *box, int column);
    void buildFooter();
    void buildTimers();
    void connectHandlers();
    void installDefaults();
    // The user filter and period texts the window shows now.
    QByteArray chosenUser() const;
    std::array<QString, 6> chosenPeriods() const;
    void computeFigures();
    void startRefresh(const SummaryInput &input);
    void refreshDone();
    void showFigures(const SummaryResult &result);

    QLabel *m_headline = nullptr;
    QComboBox *m_userList = nullptr;
    std::array<FigureBox, 3> m_boxes {};
    QLabel *m_sponsorLine = nullptr;
    QPushButton *m_reportsButton = nullptr;
    QPushButton *m_setupButton = nullptr;
    QPushButton *m_editDataButton = nullptr;
    QPushButton *m_aboutButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QLabel *m_creditLine = nullptr;
    QTimer *m_refreshTimer = nullptr;
    QTimer *m_userListTimer = nullptr;
    QTimer *m_userListRetryTimer = nullptr;

    DatePicker m_pickDate;
    Opener m_openReports;
    Opener m_openEditData;
    Opener m_openAbout;
    SetupRunner m_runSetup;
    Warning m_warn;

    QString m_dataDir;
    int m_code = 1;
    SummaryServices m_services;
    std::array<QString, 6> m_periods;
    bool m_childOpen = false;
    bool m_stoppedByDeactivation = false;
    QFutureWatcher<SummaryResult> *m_refresh = nullptr;
    bool m_refreshing = false;
    QByteArray m_refreshUser; // what the running refresh was asked for
    std::array<QString, 6> m_refreshPeriods;
};

// The summary window's texts in language `code` (1 Norwegian, 2 Swedish, 3 Danish), after the
// message table. A period date label shows the prompt "(velg dato)" of the language only where
// no date is chosen. Any other code changes nothing.
void ApplySummaryTexts(int code, SummaryWindow *form);

} // namespace linjemon
