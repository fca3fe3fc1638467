#pragma once
// TForm8: the setup dialog. It edits every setting in `lm.ini`: the watched window titles, the
// telephone tariff groups and internet providers with their bands, the alarm, the users, the
// start delays and the language. It works on the file while it is open; the opener keeps a
// snapshot (`temp.ini`) so that a cancel can be undone (see RunSetupDialog).

#include "admin/setup_model.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHeaderView;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace linjemon {

class OnlineDialog;

// One row of a band grid of the setup dialog: a time band, its tick and price, and its days.
struct BandRowControls {
    QLineEdit *from = nullptr;
    QLineEdit *to = nullptr;
    QLineEdit *tick = nullptr;
    QLineEdit *price = nullptr;
    QLineEdit *freeMinutes = nullptr;   // the internet grid only
    QCheckBox *weekdays = nullptr;
    QCheckBox *saturday = nullptr;
    QCheckBox *sunday = nullptr;
};

class TForm8 : public QDialog {
    Q_OBJECT
public:
    // `code` is the language in force when the dialog opens.
    TForm8(const QString &dataDir, int code, QWidget *parent = nullptr);
    ~TForm8() override;

    // The window.
    QLabel *Panel1;
    QTabWidget *PageControl1;
    QWidget *Panel6;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    QLabel *Panel3;

    // Oppstart.
    QWidget *Tjeneste;
    QLabel *Label1;
    QLabel *Norsk1, *Svensk1, *dansk1;
    QLabel *tiLab1, *tiLab2, *tiLab3, *tiLab4;
    QLineEdit *tittel1, *tittel2, *tittel3, *tittel4;
    QPushButton *Button2, *Button3, *Button4, *Button5;
    QCheckBox *autostartBox;   // start at login: the user's autostart entry, not lm.ini

    // Telefon.
    QWidget *Telefon;
    QLabel *Label38;
    QComboBox *tlfNavn;
    QLabel *tlfStartLabel;
    QLineEdit *tlfStart;
    QPushButton *tlfSlett;
    QHeaderView *tlfHead1, *tlfHead2;
    std::array<BandRowControls, 4> tlfRows{};   // tlfFra1 .. tlfSondag4, row by row

    // Betaling for internet.
    QWidget *Betaling;
    QLabel *Label5;
    QRadioButton *betJa, *betNei;
    QComboBox *betNavn;
    QLabel *betLabel2;
    QLineEdit *betStart;
    QLabel *betLabel1;
    QLineEdit *betFriTot;
    QPushButton *betSlett;
    QHeaderView *betHead1, *betHead2;
    std::array<BandRowControls, 4> betRows{};   // betFra1 .. betSondag4, row by row

    // Alarm.
    QWidget *Alarm;
    QLabel *Label9;
    QGroupBox *Aboksen;
    QCheckBox *alForst;
    QSpinBox *alForstLengde;
    QLabel *alForstLabel;
    QCheckBox *alEtter;
    QSpinBox *alEtterLengde;
    QLabel *alEtterLabel;
    QGroupBox *Lydvarsel;
    QRadioButton *alLydIngen, *alLydBeep, *alLydWav;
    QSpinBox *alLydBeepLengde;
    QLabel *alLydLabel1;
    QSpinBox *alLydWavLengde;
    QLabel *alLydLabel2;
    QPushButton *alLydWavVelgfil;
    QPushButton *alLydTest;
    QGroupBox *GroupBox1;
    QCheckBox *alBoks;
    QSpinBox *alBoksLengde;
    QLabel *alBoksLabel;

    // Brukere.
    QWidget *Brukere;
    QLabel *Label10;
    QRadioButton *brukIngen, *brukLogin;
    QLabel *brukLabel1;
    QListWidget *brukAlle;
    QPushButton *brukNy, *brukEndre, *brukSlett;
    QWidget *Norsk2, *Svensk2, *Dansk2;
    QLabel *Label23, *Label2, *Label4;

    // Forsinkelse.
    QWidget *Forsinkelse;
    QLabel *Label12;
    QLabel *Norsk3, *norsk3b, *Svensk3, *Svensk3b, *Dansk3, *Dansk3b;
    QGroupBox *GroupBox2, *GroupBox3;
    QSlider *forsTlfBryter, *forsBetBryter;
    QLabel *forsTlfSekund, *forsBetSekund;

    // Språk.
    QWidget *TabSheet1;
    QLabel *Label13;
    QRadioButton *norsk, *svensk, *dansk;
    QLabel *Panel14;

    // The page of interfaces, NetworkManager connections and programs (admin/ui/online_tab.h),
    // opened by the button under the titles; saved with the rest.
    QPushButton *tilkoblingKnapp;
    OnlineDialog *Tilkobling;

    // The title of the WAV file dialog `alLydWavFilopen`.
    QString alLydWavFilopenTitle;

    // Dialog state.
    bool SetupSaved = false;
    bool SuppressPageEvents = false;
    int PrevPhoneIndex = -1;
    int PrevProviderIndex = -1;
    int languageCode() const { return m_code; }
    // The file the alarm's WAV player is to use (`WavFil`).
    QString wavFile() const { return m_wavFile; }

    // What the dialog asks of the rest of the program. Whoever opens the dialog sets them: the
    // program's wiring to the real windows and sounds (app/wiring.h), tests to answers of their
    // own so that nothing blocks. The two message boxes must be set; the rest may be left empty.
    // A Yes/No question with the exclamation icon; `yesDefault` makes Yes the default button.
    std::function<bool(const QString &caption, const QString &text, bool yesDefault)> askYesNo;
    // A message with an OK button and the exclamation icon.
    std::function<void(const QString &caption, const QString &text)> warn;
    // TForm9: the name of a new group or provider, empty when cancelled.
    std::function<QString(const QString &header, const QString &label)> askNewName;
    // NewUserDialog: a user name (new or changed), empty when cancelled.
    std::function<QString(const QString &header, const QString &label, const QString &name)> askUserName;
    // ProgramPicker: the title picked from the open windows, empty when none.
    std::function<QString(int code)> pickProgramTitle;
    // The WAV file dialog: the file chosen, empty when cancelled.
    std::function<QString(const QString &title)> chooseWavFile;
    // Whether the alarm's player can open a file: empty when it can, else the reason.
    std::function<QString(const QString &path)> checkWavFile;
    // The sound test: `beeps` beeps (one a second) when above 0, else `plays` plays of `wavFile`.
    std::function<void(int beeps, int plays, const QString &wavFile)> playSoundTest;
    // The texts of the main window group and the message table, when the language changes.
    std::function<void(int code)> applyMainTexts;
    // Start at login: whether the autostart entry is there, and writing or removing it (empty
    // when done, else the reason). By default the user's XDG autostart entry for this program.
    std::function<bool()> autostartOn;
    std::function<QString(bool on)> setAutostart;

    // Handlers.
    void FormActivate();
    bool PageControl1Changing(int leaving);
    void PageControl1Change(int index);
    void Button2Click(QPushButton *sender);
    void tlfNavnEnter();
    void betNavnEnter();
    void tlfNavnChange();
    void betNavnChange();
    void tlfSlettClick();
    void betSlettClick();
    void betNeiClick();
    void alForstClick();
    void AlarmEnter();
    void alLydWavVelgfilClick();
    void alLydTestClick();
    void brukIngenClick();
    void brukNyClick();
    void brukEndreClick();
    void brukSlettClick();
    void forsTlfBryterChange();
    void forsBetBryterChange();
    void norskClick();
    void svenskClick();
    void danskClick();
    void BitBtn2Click();
    void BitBtn1Click();

    // Routines.
    void LoadSetupControls();
    // Writes every key but the tariff rows; false (and the user told) when lm.ini cannot be written.
    bool SaveSetupControls();
    void LoadTariffRows();
    void UpdateUserControls();
    void UpdateAlarmControls();
    void SetPhoneRowsEnabled(bool on);
    void SetProviderRowsEnabled(bool on);
    bool CheckPhoneTimes();
    bool CheckPhoneNumbers();
    bool CheckProviderTimes();
    bool CheckProviderNumbers();
    // The start costs and `betFriTot`: true when one holds a blank (painted red).
    bool CheckPhoneCosts();
    bool CheckProviderCosts();
    void WritePhoneGroup();
    void WriteProvider();

    // One control of each band row, row by row.
    std::array<QLineEdit *, 4> tlfFra() const { return column(tlfRows, &BandRowControls::from); }
    std::array<QLineEdit *, 4> tlfTil() const { return column(tlfRows, &BandRowControls::to); }
    std::array<QLineEdit *, 4> tlfSek() const { return column(tlfRows, &BandRowControls::tick); }
    std::array<QLineEdit *, 4> tlfPris() const { return column(tlfRows, &BandRowControls::price); }
    std::array<QCheckBox *, 4> tlfHverdag() const { return column(tlfRows, &BandRowControls::weekdays); }
    std::array<QCheckBox *, 4> tlfLordag() const { return column(tlfRows, &BandRowControls::saturday); }
    std::array<QCheckBox *, 4> tlfSondag() const { return column(tlfRows, &BandRowControls::sunday); }
    std::array<QLineEdit *, 4> betFra() const { return column(betRows, &BandRowControls::from); }
    std::array<QLineEdit *, 4> betTil() const { return column(betRows, &BandRowControls::to); }
    std::array<QLineEdit *, 4> betSek() const { return column(betRows, &BandRowControls::tick); }
    std::array<QLineEdit *, 4> betPris() const { return column(betRows, &BandRowControls::price); }
    std::array<QLineEdit *, 4> betFri() const { return column(betRows, &BandRowControls::freeMinutes); }
    std::array<QCheckBox *, 4> betHverdag() const { return column(betRows, &BandRowControls::weekdays); }
    std::array<QCheckBox *, 4> betLordag() const { return column(betRows, &BandRowControls::saturday); }
    std::array<QCheckBox *, 4> betSondag() const { return column(betRows, &BandRowControls::sunday); }
    std::array<QLineEdit *, 4> tittel() const { return {tittel1, tittel2, tittel3, tittel4}; }

    // True when a field is painted red by a check.
    static bool IsMarkedBad(const QWidget *field);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Index of each tab sheet in PageControl1.
    enum Tab { TabTjeneste, TabTelefon, TabBetaling, TabAlarm, TabBrukere, TabForsinkelse, TabSpraak };
    template <typename W>
    static std::array<W *, 4> column(const std::array<BandRowControls, 4> &rows, W *BandRowControls::*control)
    {
        return {rows[0].*control, rows[1].*control, rows[2].*control, rows[3].*control};
    }

    void buildOppstart();
    void buildTelefon();
    void buildBetaling();
    void buildAlarm();
    void buildBrukere();
    void buildForsinkelse();
    void buildSpraak();
    void fillCombo(QComboBox *combo, const QStringList &names, const QString &active);
    void setLanguage(int code);
    void tariffEnter(TariffKind kind);
    void tariffChange(TariffKind kind);
    void tariffDelete(TariffKind kind);
    void updateSlettAndRows(TariffKind kind);
    bool checkTimes(const std::array<QLineEdit *, 4> &from, const std::array<QLineEdit *, 4> &to);
    bool checkNumbers(const std::array<BandRowControls, 4> &rows);
    void tellLoadProblems(const QStringList &problems, const QString &badWav);
    void loadAutostart();
    void saveAutostart();

    QString m_dataDir;
    int m_code = 1;
    QString m_wavFile;
    bool m_activated = false;
    bool m_tabChangeRefused = false;
    int m_currentTab = 0;
    std::optional<bool> m_autostartShown; // the entry as it was when the box was set
};

// Paints a field's text red (bad) or black.
void MarkField(QWidget *field, bool bad);

// Every text of the dialog in the language `code`, the message table first. A code other than
// 1, 2 or 3 changes nothing.
void ApplySetupTexts(int code, TForm8 *form);

// What came of a run of the setup dialog.
struct [[nodiscard]] SetupRunResult {
    bool saved = false;       // the user saved; otherwise lm.ini is as it was before
    int languageBefore = 1;
    int language = 1;         // the language code in force now (message table applied)
    QString error;            // the snapshot could not be taken or put back; empty when all went well
    bool languageChanged() const { return language != languageBefore; }
};

// The whole setup sequence around the dialog: snapshot `lm.ini` to `temp.ini`, show TForm8
// modally, put the snapshot back unless the user saved, reload the settings, apply the
// language code now stored to the message table, and delete the snapshot. The caller then
// re-applies the texts of its own windows (always after a cancel, after a save when
// `languageChanged()`).
// `reloadSettings` runs LoadSettings for the program and returns the language code it found;
// by default the settings are loaded into a scratch copy just for the language code.
// `prepare` may set the dialog's hooks (sound, message boxes) before it is shown.
// When no snapshot can be taken the dialog is not shown: without one a cancel could not be
// undone.
SetupRunResult RunSetupDialog(const QString &dataDir, QWidget *parent,
                              const std::function<int()> &reloadSettings = {},
                              const std::function<void(TForm8 &)> &prepare = {});

} // namespace linjemon
