#pragma once
// SetupDialog: the setup dialog. It edits every setting in `lm.ini`: the watched window titles, the
// telephone tariff groups and internet providers with their bands, the alarm, the users, the
// start delays and the language. It works on the file while it is open; the opener keeps a
// snapshot (`temp.ini`) so that a cancel can be undone (see RunSetupDialog).

#include "admin/setup_model.h"
#include "gui/setup/setup_dialog_ui.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

namespace linjemon {

class OnlineDialog;
class OnlineTab;

// What the dialog asks of the rest of the program. Whoever opens the dialog sets them: the
// program's wiring to the real windows and sounds (app/wiring.h), tests to answers of their
// own so that nothing blocks. The two message boxes must be set; the rest may be left empty.
struct SetupHooks {
    // A Yes/No question with the exclamation icon; `yesDefault` makes Yes the default button.
    std::function<bool(const QString &caption, const QString &text, bool yesDefault)> askYesNo;
    // A message with an OK button and the exclamation icon.
    std::function<void(const QString &caption, const QString &text)> warn;
    // NewNameDialog: the name of a new group or provider, empty when cancelled.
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
};

class SetupDialog : public QDialog {
    Q_OBJECT
public:
    // `code` is the language in force when the dialog opens.
    SetupDialog(const QString &dataDir, int code, QWidget *parent = nullptr);
    ~SetupDialog() override;

    SetupHooks &hooks() { return m_hooks; }
    // The page of interfaces, NetworkManager connections and programs (gui/setup/online_tab.h),
    // opened by the button under the titles; saved with the rest.
    OnlineTab *onlinePage() const;

    // Whether the user saved.
    bool saved() const { return m_saved; }
    int languageCode() const { return m_code; }
    // The file the alarm's WAV player is to use (`WavFil`).
    QString wavFile() const { return m_wavFile; }
    // The title of the WAV file dialog in the language shown.
    QString wavDialogTitle() const;
    // The entry the tariff group list held when it was last entered; a cancelled registration
    // goes back to it.
    int previousPhoneIndex() const { return m_previousPhoneIndex; }

    // The texts in language `code`; see ApplySetupTexts.
    void applyTexts(int code);

    // Handlers, as the user's actions run them.
    void onPhoneGroupEntered();
    void onProviderEntered();
    void onPhoneGroupChosen();
    void onProviderChosen();
    void onDeletePhoneGroupClicked();
    void onDeleteProviderClicked();
    void onChooseWavFileClicked();
    void onSoundTestClicked();
    void onAddUserClicked();
    void onRenameUserClicked();
    void onDeleteUserClicked();
    void onSaveClicked();
    // "Avbryt" (and Escape): asks, then closes without saving.
    void onCancelClicked();

    // True when a field is painted red by a check.
    static bool isMarkedBad(const QWidget *field);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Index of each tab sheet in the tabs.
    enum Tab { TabStart,
               TabPhone,
               TabProvider,
               TabAlarm,
               TabUsers,
               TabDelay,
               TabLanguage };

    void connectFrameAndStart();
    void connectTariffTabs();
    void connectOtherTabs();
    void onTabChanged(int index);
    // The first showing: the Oppstart tab and every control loaded from lm.ini.
    void loadAll();
    // Whether the tab `leaving` may be left: the rows of a tariff tab are stored and checked.
    bool mayLeaveTab(int leaving);
    void afterTabChange(int index);
    void onPickTitleClicked(int row);
    void onPayerChanged();
    void onPhoneDelayChanged();
    void onNetDelayChanged();
    void onLanguageChosen(int code);

    void loadSetupControls();
    // Writes every key but the tariff rows; false (and the user told) when lm.ini cannot be written.
    bool saveSetupControls();
    void loadTariffRows();
    void updateUserControls();
    void updateAlarmControls();
    void setPhoneRowsEnabled(bool on);
    void setProviderRowsEnabled(bool on);
    bool checkPhoneTimes();
    bool checkPhoneNumbers();
    bool checkProviderTimes();
    bool checkProviderNumbers();
    // The start costs and the free minutes: true when one holds a blank (painted red).
    bool checkPhoneCosts();
    bool checkProviderCosts();
    void writePhoneGroup();
    void writeProvider();

    void fillCombo(QComboBox *combo, const QStringList &names, const QString &active);
    void tariffEnter(TariffKind kind);
    void tariffChange(TariffKind kind);
    void tariffDelete(TariffKind kind);
    void updateDeleteAndRows(TariffKind kind);
    bool checkTimes(const std::array<BandRowControls, 4> &rows);
    bool checkNumbers(const std::array<BandRowControls, 4> &rows);
    void tellLoadProblems(const QStringList &problems, const QString &badWav);
    void loadAutostart();
    void saveAutostart();

    SetupDialogUi m_ui;
    SetupHooks m_hooks;
    QString m_dataDir;
    int m_code = 1;
    QString m_wavFile;
    bool m_saved = false;
    bool m_suppressTabEvents = false;
    int m_previousPhoneIndex = -1;
    int m_previousProviderIndex = -1;
    bool m_activated = false;
    bool m_tabChangeRefused = false;
    int m_currentTab = 0;
    std::optional<bool> m_autostartShown; // the entry as it was when the box was set
};

// Paints a field's text red (bad) or black.
void MarkField(QWidget *field, bool bad);

// Every text of the dialog in the language `code`, the message table first. A code other than
// 1, 2 or 3 changes nothing.
void ApplySetupTexts(int code, SetupDialog *form);

// What came of a run of the setup dialog.
struct [[nodiscard]] SetupRunResult {
    bool saved = false; // the user saved; otherwise lm.ini is as it was before
    int languageBefore = 1;
    int language = 1; // the language code in force now (message table applied)
    QString error;    // the snapshot could not be taken or put back; empty when all went well
    bool languageChanged() const { return language != languageBefore; }
};

// The whole setup sequence around the dialog: snapshot `lm.ini` to `temp.ini`, show SetupDialog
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
                              const std::function<void(SetupDialog &)> &prepare = {});

} // namespace linjemon
