// The setup dialog's controls loaded from lm.ini when it is first shown, and saved to it by
// "Lagre"; the cancel that leaves it as it was.
#include "gui/setup/setup_dialog.h"

#include "texts/messages.h"
#include "gui/setup/online_tab.h"
#include "gui/setup/setup_dialog_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextStream>

namespace linjemon {

// --- activation and loading ---------------------------------------------------------------

void SetupDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first showing activates the dialog: the windows opened from it do not.
    if (!m_activated) {
        m_activated = true;
        loadAll();
    }
}

// Resets the tab with tab events suppressed, so switching from code does not run the tab-change
// handling. It then fills the setup controls before the tariff rows, because loadTariffRows reads
// the group and provider that fillCombo has just selected.
void SetupDialog::loadAll()
{
    m_suppressTabEvents = true;
    m_ui.frame.tabs->setCurrentIndex(TabStart);
    m_currentTab = TabStart;
    m_suppressTabEvents = false;
    // Must come before loadTariffRows: the rows are read for the combos' current text, which this
    // call sets.
    loadSetupControls();
    loadTariffRows();
    updateAlarmControls();
    updateUserControls();
}

// Appends the register-new entry after the names and looks up `active` in the same list, ignoring
// case, so the index matches the combo. For example, names {"Alpha", "Beta"} and active "beta"
// give index 1.
void SetupDialog::fillCombo(QComboBox *combo, const QStringList &names, const QString &active)
{
    combo->clear();
    combo->addItems(names);
    combo->addItem(RegisterNewText(m_code));
    QStringList all = names;
    all.append(RegisterNewText(m_code));
    combo->setCurrentIndex(FindIgnoringCase(all, active));
}

void SetupDialog::loadSetupControls()
{
    // Read problems and a failed tidy are gathered in one list, so the user is told about both
    // together once loading ends.
    const SetupRead loaded = ReadSetupFile(m_dataDir, m_code);
    const SetupValues &v = loaded.values;
    QStringList problems = loaded.problems;
    if (!loaded.tidied.ok)
        problems.append(QStringLiteral("lm.ini (%1)").arg(loaded.tidied.error));

    // The four title fields take the four stored titles, in order.
    for (int i = 0; i < 4; ++i)
        m_ui.start.titles[i].title->setText(v.titles[i]);
    loadAutostart();
    fillCombo(m_ui.phone.groups, v.phoneGroups, v.phoneActive);
    fillCombo(m_ui.provider.providers, v.providers, v.providerActive);

    // Setting a button from code runs its handler as a click does (the toggled connections).
    if (v.payer == 1)
        m_ui.provider.paysYes->setChecked(true);
    else if (v.payer == 2)
        m_ui.provider.paysNo->setChecked(true);
    m_ui.alarm.first->setChecked(v.firstAlarm);
    m_ui.alarm.firstMinutes->setValue(v.firstMinutes);
    m_ui.alarm.repeat->setChecked(v.repeatAlarm);
    m_ui.alarm.repeatMinutes->setValue(v.repeatMinutes);
    // Sound codes are 1 none, 2 beep and 3 WAV. Any other code checks no button, so the group
    // stays as it was; payer and login are handled the same way.
    if (v.sound == 1)
        m_ui.alarm.noSound->setChecked(true);
    else if (v.sound == 2)
        m_ui.alarm.beep->setChecked(true);
    else if (v.sound == 3)
        m_ui.alarm.wav->setChecked(true);
    m_ui.alarm.beepSeconds->setValue(v.beepCount);
    m_ui.alarm.wavPlays->setValue(v.wavCount);

    // The stored caption is shown first and is replaced by the prompt only if the file is
    // rejected. An empty file name leaves m_wavFile unchanged and keeps the caption.
    m_ui.alarm.wavFileButton->setText(v.wavCaption);
    QString badWav;
    if (!v.wavFile.isEmpty()) {
        // A file the player cannot open is dropped: the button shows the prompt again and the
        // user is told, instead of the loading stopping here.
        const QString problem = m_hooks.checkWavFile ? m_hooks.checkWavFile(v.wavFile) : QString();
        // Without a checkWavFile hook the problem is empty, so the file is taken without a check.
        if (problem.isEmpty()) {
            m_wavFile = v.wavFile;
        } else {
            // Kept so that the notice can name the file that was dropped.
            badWav = v.wavFile;
            m_wavFile.clear();
            m_ui.alarm.wavFileButton->setText(WavPrompt(m_code));
        }
    }

    m_ui.alarm.window->setChecked(v.box);
    m_ui.alarm.windowSeconds->setValue(v.boxSeconds);
    if (v.login == 1)
        m_ui.users.noLogin->setChecked(true);
    else if (v.login == 2)
        m_ui.users.login->setChecked(true);
    // Cleared first so that loading again does not add the users twice.
    m_ui.users.users->clear();
    m_ui.users.users->addItems(v.users);
    m_ui.delay.phoneDelay->setValue(v.phoneDelay);
    m_ui.delay.netDelay->setValue(v.netDelay);
    // Called directly because a slider signals nothing when setValue leaves its value unchanged,
    // so the handlers still run in that case.
    onPhoneDelayChanged();
    onNetDelayChanged();
    // lm.ini codes 1 to 4 map to choices index 0 to 3; code 3 checks index 2, Danish. A code
    // outside that range checks none.
    const auto languages = m_ui.language.choices();
    if (v.language >= 1 && v.language <= int(languages.size()))
        languages[size_t(v.language - 1)]->setChecked(true);

    // The online page is loaded last, and the problems are told only after every control has its
    // value.
    onlinePage()->load(v.online);
    tellLoadProblems(problems, badWav);
}

// Builds up to two parts, separated by a blank line. Problems {"a", "b"} give the load-problems
// notice, a newline, then "a, b". Nothing is shown when both are empty or when there is no warn
// hook.
void SetupDialog::tellLoadProblems(const QStringList &problems, const QString &badWav)
{
    QStringList parts;
    if (!problems.isEmpty())
        parts.append(SetupNoticeText(m_code, SetupNotice::LoadProblems) + QLatin1Char('\n') + problems.join(QStringLiteral(", ")));
    if (!badWav.isEmpty())
        parts.append(SetupNoticeText(m_code, SetupNotice::WavUnplayable) + QLatin1Char('\n') + badWav);
    if (!parts.isEmpty() && m_hooks.warn)
        m_hooks.warn(Message(MessageId::Warning), parts.join(QStringLiteral("\n\n")));
}

// Reads the tariff bands for whichever group and provider the combos show now, so a change of
// selection needs another call.
void SetupDialog::loadTariffRows()
{
    const TariffRows rows = ReadTariffRows(m_dataDir, m_ui.phone.groups->currentText(), m_ui.provider.providers->currentText());
    const std::array<PhoneBandRow, 4> &phone = rows.phone;
    const std::array<ProviderBandRow, 4> &net = rows.net;
    m_ui.phone.startCost->setText(rows.phoneStart);
    m_ui.provider.freeMinutes->setText(rows.freeMinutes);
    m_ui.provider.startCost->setText(rows.providerStart);
    // Only read here: a tidy that cannot be saved loses nothing, and the next save says why.
    if (!rows.tidied.ok)
        QTextStream(stderr) << "linjemon: lm.ini: " << rows.tidied.error << '\n';

    // Both grids have four rows, so one pass fills the same row index in each.
    for (int n = 0; n < 4; ++n) {
        m_ui.phone.rows[n].from->setText(phone[n].from);
        m_ui.phone.rows[n].to->setText(phone[n].to);
        m_ui.phone.rows[n].tick->setText(phone[n].tick);
        m_ui.phone.rows[n].price->setText(phone[n].price);
        m_ui.phone.rows[n].weekdays->setChecked(phone[n].weekdays);
        m_ui.phone.rows[n].saturday->setChecked(phone[n].saturday);
        m_ui.phone.rows[n].sunday->setChecked(phone[n].sunday);
        m_ui.provider.rows[n].from->setText(net[n].from);
        m_ui.provider.rows[n].to->setText(net[n].to);
        m_ui.provider.rows[n].tick->setText(net[n].tick);
        m_ui.provider.rows[n].price->setText(net[n].price);
        m_ui.provider.rows[n].freeMinutes->setText(net[n].freeMinutes);
        m_ui.provider.rows[n].weekdays->setChecked(net[n].weekdays);
        m_ui.provider.rows[n].saturday->setChecked(net[n].saturday);
        m_ui.provider.rows[n].sunday->setChecked(net[n].sunday);
    }
}

// --- save and cancel ------------------------------------------------------------------------

void SetupDialog::onSaveClicked()
{
    // Settings that became unreadable while the dialog was open are not saved over: told once.
    if (const QString unreadable = SettingsUnreadable(m_dataDir); !unreadable.isEmpty()) {
        m_hooks.warn(Message(MessageId::Error), SettingsUnreadableText(m_code) + QStringLiteral("\n\n") + unreadable);
        return;
    }
    // The entered group and provider are taken in first, and the rows are then reread for what
    // they now select, before anything is written.
    onPhoneGroupEntered();
    onProviderEntered();
    loadTariffRows();
    // The setup values are written before the checks, so they are saved even when a check later
    // keeps the dialog open.
    const bool saved = saveSetupControls();
    // Bitwise | rather than || so that every check runs and none is skipped once an earlier one
    // fails.
    const bool badTimes = checkPhoneTimes() | checkProviderTimes();
    const bool badNumbers = checkPhoneNumbers() | checkProviderNumbers();
    const bool badCosts = checkPhoneCosts() | checkProviderCosts();
    // The dialog is accepted, and autostart written, only when the save succeeded and no check
    // failed.
    if (saved && !badTimes && !badNumbers && !badCosts) {
        m_saved = true;
        saveAutostart();
        accept();
    }
}

// The start-at-login box shows whether the autostart entry is there.
void SetupDialog::loadAutostart()
{
    // Always given a value here, false when there is no hook, so saveAutostart compares against
    // what the box showed.
    m_autostartShown = m_hooks.autostartOn && m_hooks.autostartOn();
    m_ui.start.autostartBox->setChecked(*m_autostartShown);
}

// Writes or removes the autostart entry when the box was changed; says so when that fails.
void SetupDialog::saveAutostart()
{
    const bool wanted = m_ui.start.autostartBox->isChecked();
    // Nothing happens if the state was never loaded, the box is unchanged or there is no hook.
    // With shown false and the box checked, setAutostart(true) runs; on success shown becomes
    // true, so a second save does nothing.
    if (!m_autostartShown || *m_autostartShown == wanted || !m_hooks.setAutostart)
        return;
    if (const QString error = m_hooks.setAutostart(wanted); !error.isEmpty())
        m_hooks.warn(Message(MessageId::Warning), AutostartFailedText(m_code).arg(error));
    else
        m_autostartShown = wanted;
}

// Builds fresh SetupValues from the controls, mirroring the codes used by loading, writes them and
// returns whether the write succeeded.
bool SetupDialog::saveSetupControls()
{
    SetupValues v;
    for (int i = 0; i < 4; ++i)
        v.titles[i] = m_ui.start.titles[i].title->text();
    v.payer = m_ui.provider.paysYes->isChecked() ? 1 : m_ui.provider.paysNo->isChecked() ? 2
                                                                                         : 0;
    // interpretText commits text typed into a spin box but not yet accepted, so value() below
    // returns what the user sees.
    for (QSpinBox *s : {m_ui.alarm.firstMinutes, m_ui.alarm.repeatMinutes, m_ui.alarm.beepSeconds, m_ui.alarm.wavPlays, m_ui.alarm.windowSeconds})
        s->interpretText();
    v.firstAlarm = m_ui.alarm.first->isChecked();
    v.firstMinutes = m_ui.alarm.firstMinutes->value();
    v.repeatAlarm = m_ui.alarm.repeat->isChecked();
    v.repeatMinutes = m_ui.alarm.repeatMinutes->value();
    v.sound = m_ui.alarm.noSound->isChecked() ? 1 : m_ui.alarm.beep->isChecked() ? 2
        : m_ui.alarm.wav->isChecked()                                            ? 3
                                                                                 : 0;
    v.beepCount = m_ui.alarm.beepSeconds->value();
    v.wavCount = m_ui.alarm.wavPlays->value();
    v.wavCaption = m_ui.alarm.wavFileButton->text();
    v.wavFile = m_wavFile;
    v.box = m_ui.alarm.window->isChecked();
    v.boxSeconds = m_ui.alarm.windowSeconds->value();
    // Any state other than noLogin checked is stored as 2, even when neither button is checked.
    v.login = m_ui.users.noLogin->isChecked() ? 1 : 2;
    v.users = ListEntries(m_ui.users.users);
    v.phoneDelay = m_ui.delay.phoneDelay->value();
    v.netDelay = m_ui.delay.netDelay->value();
    // Stays 0 when no language is checked; otherwise it is the checked index plus one.
    v.language = 0;
    const auto languages = m_ui.language.choices();
    for (size_t i = 0; i < languages.size(); ++i)
        if (languages[i]->isChecked())
            v.language = int(i) + 1;
    v.phoneActive = m_ui.phone.groups->currentText();
    v.providerActive = m_ui.provider.providers->currentText();
    v.online = onlinePage()->values();

    // On failure the error is shown and false is returned, which keeps the dialog open.
    const WriteResult r = SaveSetupValues(m_dataDir, v);
    if (!r.ok)
        m_hooks.warn(Message(MessageId::Error), r.error);
    return r.ok;
}

void SetupDialog::onCancelClicked()
{
    // The question defaults to no; declining leaves the dialog open and unchanged.
    if (!m_hooks.askYesNo(Message(MessageId::Warning), Message(MessageId::LeaveSetupUnsaved), false))
        return;
    // The start tab is restored with tab events suppressed, so the next showing begins there.
    m_suppressTabEvents = true;
    m_ui.frame.tabs->setCurrentIndex(TabStart);
    m_currentTab = TabStart;
    m_suppressTabEvents = false;
    reject();
}

void SetupDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape asks as "Avbryt" does; the window's close box closes without a question.
    if (event->key() == Qt::Key_Escape) {
        onCancelClicked();
        return;
    }
    // Every key other than Escape gets the dialog's usual handling.
    QDialog::keyPressEvent(event);
}

} // namespace linjemon
