#pragma once
// TForm12: the summary window the tray icon opens. Fifteen running totals (time online,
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
template <typename T>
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
};

// What came of "Oppsett": the setup sequence around the setup dialog.
struct [[nodiscard]] SummarySetupResult {
    bool saved = false;   // the user saved; otherwise lm.ini is as it was before
    int language = 1;     // the language code in force now
    QString error;        // the settings could not be snapshot or put back; empty when all went well
};

class TForm12 : public QDialog {
    Q_OBJECT
public:
    // `code` is the program's language; the chosen periods are read from `lm.ini`.
    TForm12(const QString &dataDir, int code, const SummaryServices &services = {}, QWidget *parent = nullptr);
    ~TForm12() override;

    QLabel *Panel1;
    QLabel *mainLabel;
    QComboBox *Brukere;
    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3;
    QLabel *TidL1, *TidL2, *TidL3, *TidL4;
    QLabel *PrisL1, *PrisL2, *PrisL3, *PrisL4;
    QLabel *IspL1, *IspL2, *IspL3, *IspL4;
    QLineEdit *tid1, *tid2, *tid3, *tid4, *tid5;
    QLineEdit *Pris1, *Pris2, *Pris3, *Pris4, *Pris5;
    QLineEdit *Isp1, *Isp2, *Isp3, *Isp4, *Isp5;
    QLabel *perLab1, *PerLab2, *PerLab3;
    QPushButton *TidPfKnapp, *TidPTKnapp, *PrisPfknapp, *PrisPtknapp, *IspPfknapp, *IspPtknapp;
    QLabel *TidPf, *TidPt, *PrisPf, *PrisPt, *IspPf, *IspPt;
    QLabel *Panel2;
    QWidget *Panel6;
    QPushButton *BitBtn3, *BitBtn2, *BitBtn1, *BitBtn4, *lukk;
    QLabel *Panel3;
    QTimer *Timer1;   // refresh of the figures
    QTimer *Timer2;   // fill the user list
    QTimer *Timer3;   // retry of the user list

    // The fifteen figure fields, box by box, rows today, week, month, year, period.
    std::array<QLineEdit *, 5> timeFields() const { return {tid1, tid2, tid3, tid4, tid5}; }
    std::array<QLineEdit *, 5> phoneFields() const { return {Pris1, Pris2, Pris3, Pris4, Pris5}; }
    std::array<QLineEdit *, 5> netFields() const { return {Isp1, Isp2, Isp3, Isp4, Isp5}; }
    // The six period buttons and their date labels, in the order Fratid, Tiltid, Frapris,
    // Tilpris, Fraisp, Tilisp.
    std::array<QPushButton *, 6> periodButtons() const
    {
        return {TidPfKnapp, TidPTKnapp, PrisPfknapp, PrisPtknapp, IspPfknapp, IspPtknapp};
    }
    std::array<QLabel *, 6> periodLabels() const { return {TidPf, TidPt, PrisPf, PrisPt, IspPf, IspPt}; }

    int languageCode() const { return m_code; }
    // The chosen-period texts held in memory (empty where none is chosen).
    const std::array<QString, 6> &periods() const { return m_periods; }

    const QString &dataDir() const { return m_dataDir; }
    const SummaryServices &services() const { return m_services; }
    // The present moment by the window's clock.
    QDateTime now() const;

    // What the window opens. "Rapporter" has a default that shows the reports window; the
    // others are set by whoever opens the window (the program's wiring, or a test).
    // The date picker: the day chosen, or nothing when cancelled.
    std::function<std::optional<QDate>(QWidget *parent, const QString &header)> pickDate;
    std::function<void(TForm12 *)> openReports;    // "Rapporter"
    std::function<void(TForm12 *)> openEditData;   // "Endre data"
    std::function<void(TForm12 *)> openAbout;      // "Om Linjemon.."
    // "Oppsett": the whole setup sequence around the dialog, snapshot and restore included.
    std::function<SummarySetupResult(TForm12 *)> runSetup;
    // A warning box (the chosen period could not be stored, the settings could not be put
    // back); by default the program's message boxes of `services().boxes`.
    std::function<void(QWidget *parent, const QString &caption, const QString &text)> warn;

    // Handlers.
    void FormShow();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void BrukereChange();
    void FormDeactivate();
    void TidPfKnappClick(QPushButton *sender);
    void BitBtn3Click();
    void BitBtn2Click();
    void BitBtn1Click();
    void BitBtn4Click();
    void lukkClick();

    // Routines.
    void SummaryFigures();
    // A refresh computed off the user-interface thread has not come back yet.
    bool refreshRunning() const { return m_refreshing; }
    void FillUserList();
    // The date text of a chosen day: 05.09 1996.
    static QString PickedDateText(const QDate &date);

    // Esc closes the window as "Lukk vindu" does.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend void ApplySummaryTexts(int code, TForm12 *form);
    void openWindow(const std::function<void(TForm12 *)> &open);
    void storePeriods();
    void buildHeading();
    void buildBoxes();
    void buildBox(QGroupBox *box, int column);
    void buildFooter();
    void buildTimers();
    void connectHandlers();
    void installDefaults();
    // The user filter and period texts the window shows now.
    QByteArray chosenUser() const;
    std::array<QString, 6> chosenPeriods() const;
    void startRefresh(const SummaryInput &input);
    void refreshDone();
    void showFigures(const SummaryResult &result);

    QString m_dataDir;
    int m_code = 1;
    SummaryServices m_services;
    std::array<QString, 6> m_periods;
    bool m_childOpen = false;
    bool m_stoppedByDeactivation = false;
    QFutureWatcher<SummaryResult> *m_refresh = nullptr;
    bool m_refreshing = false;
    QByteArray m_refreshUser;                 // what the running refresh was asked for
    std::array<QString, 6> m_refreshPeriods;
};

// The summary window's texts in language `code` (1 Norwegian, 2 Swedish, 3 Danish), after the
// message table. A period date label shows the prompt "(velg dato)" of the language only where
// no date is chosen. Any other code changes nothing.
void ApplySummaryTexts(int code, TForm12 *form);

} // namespace linjemon
