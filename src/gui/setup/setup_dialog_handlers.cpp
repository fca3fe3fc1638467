// The handlers of the setup dialog's tabs: the tariff lists and the checks of their rows, the
// window titles, the alarm, the users, the delays and the language.
#include "gui/setup/setup_dialog.h"

#include "texts/messages.h"
#include "gui/setup/setup_dialog_parts.h"
#include "tariff/bands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

namespace linjemon {

// --- the tariff lists -----------------------------------------------------------------------

bool SetupDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A combo is entered when the user moves to it; focus that merely comes back to it when a
    // message box or its own drop-down list closes is no entering (it would warn again and again).
    const auto reason = event->type() == QEvent::FocusIn ? static_cast<QFocusEvent *>(event)->reason()
                                                         : Qt::OtherFocusReason;
    // Only focus events and the alarm page's Show event are acted on here. Everything else passes
    // through.
    if (event->type() == QEvent::FocusIn && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        if (watched == m_ui.phone.groups)
            onPhoneGroupEntered();
        else if (watched == m_ui.provider.providers)
            onProviderEntered();
    } else if (event->type() == QEvent::Show && watched == m_ui.alarm.page) {
        // The alarm controls' enabled states are brought up to date each time the alarm page is
        // shown.
        updateAlarmControls();
    }
    // The event is handed on and never consumed here, so the watched widgets still get their focus
    // and show events.
    return QDialog::eventFilter(watched, event);
}

void SetupDialog::onPhoneGroupEntered() { tariffEnter(TariffKind::Phone); }
void SetupDialog::onProviderEntered() { tariffEnter(TariffKind::Provider); }

// Remembers the index the combo had on entry, then checks and writes the entry shown. tariffChange
// returns to that remembered index when a registration is cancelled.
void SetupDialog::tariffEnter(TariffKind kind)
{
    const bool phone = kind == TariffKind::Phone;
    QComboBox *combo = phone ? m_ui.phone.groups : m_ui.provider.providers;
    (phone ? m_previousPhoneIndex : m_previousProviderIndex) = combo->currentIndex();
    // Nothing to store under the register-new entry, nor when no entry is selected (a group
    // without a name would be written as an empty key and a section "[]").
    if (combo->currentIndex() < 0 || IsRegisterNewText(combo->currentText()))
        return;
    // Each check marks its bad fields and may warn, but the warnings do not stop the write below,
    // so an entry is stored even with marked rows.
    if (phone ? checkPhoneTimes() : checkProviderTimes())
        m_hooks.warn(Message(MessageId::Warning), Message(MessageId::InvalidTimes));
    if (phone ? checkPhoneNumbers() : checkProviderNumbers())
        m_hooks.warn(Message(MessageId::Warning), Message(MessageId::InvalidNumbers));
    if (phone ? checkPhoneCosts() : checkProviderCosts())
        m_hooks.warn(Message(MessageId::Warning), SetupNoticeText(m_code, SetupNotice::BlankInCost));
    if (phone)
        writePhoneGroup();
    else
        writeProvider();
}

// Collects the four rows' texts as typed and their day boxes, and writes them under the group name
// now shown in the combo.
void SetupDialog::writePhoneGroup()
{
    std::array<PhoneBandRow, 4> rows;
    for (int n = 0; n < 4; ++n) {
        rows[n].from = m_ui.phone.rows[n].from->text();
        rows[n].to = m_ui.phone.rows[n].to->text();
        rows[n].tick = m_ui.phone.rows[n].tick->text();
        rows[n].price = m_ui.phone.rows[n].price->text();
        rows[n].weekdays = m_ui.phone.rows[n].weekdays->isChecked();
        rows[n].saturday = m_ui.phone.rows[n].saturday->isChecked();
        rows[n].sunday = m_ui.phone.rows[n].sunday->isChecked();
    }
    // A failed write is reported but changes nothing in the dialog.
    const WriteResult r = linjemon::WritePhoneGroup(m_dataDir, m_ui.phone.groups->currentText(), m_ui.phone.startCost->text(), rows);
    if (!r.ok)
        m_hooks.warn(Message(MessageId::Error), r.error);
}

// Besides the rows, which each carry their free minutes, the provider write also takes the tab's
// total free minutes and its start cost.
void SetupDialog::writeProvider()
{
    std::array<ProviderBandRow, 4> rows;
    for (int n = 0; n < 4; ++n) {
        rows[n].from = m_ui.provider.rows[n].from->text();
        rows[n].to = m_ui.provider.rows[n].to->text();
        rows[n].tick = m_ui.provider.rows[n].tick->text();
        rows[n].price = m_ui.provider.rows[n].price->text();
        rows[n].freeMinutes = m_ui.provider.rows[n].freeMinutes->text();
        rows[n].weekdays = m_ui.provider.rows[n].weekdays->isChecked();
        rows[n].saturday = m_ui.provider.rows[n].saturday->isChecked();
        rows[n].sunday = m_ui.provider.rows[n].sunday->isChecked();
    }
    const WriteResult r = linjemon::WriteProvider(m_dataDir, m_ui.provider.providers->currentText(), m_ui.provider.freeMinutes->text(),
                                                  m_ui.provider.startCost->text(), rows);
    if (!r.ok)
        m_hooks.warn(Message(MessageId::Error), r.error);
}

void SetupDialog::onPhoneGroupChosen() { tariffChange(TariffKind::Phone); }
void SetupDialog::onProviderChosen() { tariffChange(TariffKind::Provider); }

void SetupDialog::tariffChange(TariffKind kind)
{
    const bool phone = kind == TariffKind::Phone;
    QComboBox *combo = phone ? m_ui.phone.groups : m_ui.provider.providers;
    // A real entry was chosen, so its rows are loaded.
    if (!IsRegisterNewText(combo->currentText())) {
        loadTariffRows();
    } else {
        // Without an askNewName hook the name stays empty, which is handled as a cancelled
        // registration.
        QString name = m_hooks.askNewName ? m_hooks.askNewName(Message(phone ? MessageId::NewTariffGroup : MessageId::NewProvider), Message(phone ? MessageId::TariffGroupName : MessageId::ProviderName)) : QString();
        if (!name.isEmpty()) {
            QStringList groups, providers;
            // The loop stops one short of count, leaving out the last item, which is the
            // register-new entry (the insert below goes just before it). Both lists are gathered
            // because a new name is checked against groups and providers alike.
            for (int i = 0; i + 1 < m_ui.phone.groups->count(); ++i)
                groups.append(m_ui.phone.groups->itemText(i));
            for (int i = 0; i + 1 < m_ui.provider.providers->count(); ++i)
                providers.append(m_ui.provider.providers->itemText(i));
            const NameProblem problem = CheckNewTariffName(name, groups, providers);
            if (problem != NameProblem::None) {
                // Refused: told plainly, and handled as a cancelled registration.
                const SetupNotice notice = problem == NameProblem::Exists ? SetupNotice::NameExists
                    : problem == NameProblem::Reserved                    ? SetupNotice::NameReserved
                                                                          : SetupNotice::NameBadCharacter;
                m_hooks.warn(Message(MessageId::Warning), SetupNoticeText(m_code, notice));
                name.clear();
            }
        }
        if (!name.isEmpty()) {
            // The new name goes just before the register-new entry, which then stays last. For
            // example, with items A, B and the register-new entry (count 3), the name is inserted
            // at 2 and index 2 = 4 − 2 is selected.
            combo->insertItem(combo->count() - 1, name);
            combo->setCurrentIndex(combo->count() - 2);
            // The new entry is stored at once, with whatever rows the tab shows.
            if (phone)
                writePhoneGroup();
            else
                writeProvider();
        } else {
            // A cancelled or refused name returns to the index remembered by tariffEnter, and its
            // rows are loaded again.
            combo->setCurrentIndex(phone ? m_previousPhoneIndex : m_previousProviderIndex);
            loadTariffRows();
        }
    }
    // This runs on every path, so the rows and the delete button always match the final selection.
    updateDeleteAndRows(kind);
}

void SetupDialog::updateDeleteAndRows(TariffKind kind)
{
    const bool phone = kind == TariffKind::Phone;
    QComboBox *combo = phone ? m_ui.phone.groups : m_ui.provider.providers;
    // "Slett post" needs an entry to delete: a real group, not the register-new entry and not
    // the empty selection.
    const bool real = combo->currentIndex() >= 0 && !IsRegisterNewText(combo->currentText());
    // Telephone start cost and rows follow `real` through setPhoneRowsEnabled. The provider's
    // delete button is also in setProviderRowsEnabled's list.
    if (phone) {
        setPhoneRowsEnabled(real);
        m_ui.phone.deleteButton->setEnabled(real);
    } else {
        setProviderRowsEnabled(real);
        m_ui.provider.deleteButton->setEnabled(real);
    }
}

void SetupDialog::onDeletePhoneGroupClicked() { tariffDelete(TariffKind::Phone); }
void SetupDialog::onDeleteProviderClicked() { tariffDelete(TariffKind::Provider); }

void SetupDialog::tariffDelete(TariffKind kind)
{
    const bool phone = kind == TariffKind::Phone;
    QComboBox *combo = phone ? m_ui.phone.groups : m_ui.provider.providers;
    const int i = combo->currentIndex();
    const QString name = combo->currentText();
    // There is nothing to delete on the register-new entry or on an empty selection.
    if (i < 0 || IsRegisterNewText(name))
        return;
    if (!m_hooks.askYesNo(Message(MessageId::Warning), Message(phone ? MessageId::DeleteTariffGroup : MessageId::DeleteProvider), false))
        return;
    // The item goes from the combo before the file is changed.
    combo->removeItem(i);
    // Selects the item before the deleted one, or the first when index 0 was deleted. Deleting
    // index 2 selects 1. When only the register-new entry is left, index 0 is that entry.
    const int select = i <= 0 ? 0 : i - 1;
    combo->setCurrentIndex(select);
    // The store is told both the deleted name and the name now selected.
    const WriteResult r = DeleteTariffEntry(m_dataDir, kind, name, combo->currentText());
    if (!r.ok)
        m_hooks.warn(Message(MessageId::Error), r.error);
    combo->setCurrentIndex(select);
    // The rows are reloaded for the new selection, then the enabled states are set to match it.
    loadTariffRows();
    updateDeleteAndRows(kind);
}

void SetupDialog::onPayerChanged()
{
    // "No" disables the provider combo and every provider field, including the delete button that
    // setProviderRowsEnabled covers.
    if (m_ui.provider.paysNo->isChecked()) {
        setProviderRowsEnabled(false);
        m_ui.provider.providers->setEnabled(false);
    } else {
        // "Yes" enables the fields only when the selection is not the register-new entry. The
        // combo is enabled in both cases.
        if (!IsRegisterNewText(m_ui.provider.providers->currentText()))
            setProviderRowsEnabled(true);
        m_ui.provider.providers->setEnabled(true);
    }
}

void SetupDialog::setPhoneRowsEnabled(bool on)
{
    // The telephone delete button is not in this list; updateDeleteAndRows sets it apart.
    m_ui.phone.startCost->setEnabled(on);
    m_ui.phone.startCostLabel->setEnabled(on);
    for (const BandRowControls &row : m_ui.phone.rows)
        for (QWidget *w : std::initializer_list<QWidget *> {row.from, row.to, row.tick, row.price, row.weekdays,
                                                            row.saturday, row.sunday})
            w->setEnabled(on);
}

void SetupDialog::setProviderRowsEnabled(bool on)
{
    const ProviderTabControls &p = m_ui.provider;
    for (QWidget *w : std::initializer_list<QWidget *> {p.freeMinutesLabel, p.freeMinutes, p.deleteButton, p.startCost,
                                                        p.startCostLabel})
        w->setEnabled(on);
    for (const BandRowControls &row : p.rows)
        for (QWidget *w : std::initializer_list<QWidget *> {row.from, row.to, row.tick, row.price, row.freeMinutes,
                                                            row.weekdays, row.saturday, row.sunday})
            w->setEnabled(on);
}

// --- row checks -----------------------------------------------------------------------------

bool SetupDialog::checkTimes(const std::array<BandRowControls, 4> &rows)
{
    // There is no early exit: every time field is checked and marked, first all "from" fields and
    // then all "to" fields, so each bad field is shown, not just the first.
    bool bad = false;
    for (QLineEdit *BandRowControls::*field : {&BandRowControls::from, &BandRowControls::to})
        for (const BandRowControls &row : rows) {
            QLineEdit *e = row.*field;
            const bool b = IsBadTime(e->text());
            MarkField(e, b);
            bad = bad || b;
        }
    return bad;
}

bool SetupDialog::checkNumbers(const std::array<BandRowControls, 4> &rows)
{
    bool bad = false;
    for (const BandRowControls &row : rows) {
        // Whether a tick is bad depends on the row's from, to and price as well as the tick text,
        // so all four are passed.
        const bool badTick = IsBadTick(row.tick->text(), row.from->text(), row.to->text(), row.price->text());
        MarkField(row.tick, badTick);
        const bool badPrice = IsBadNumber(row.price->text());
        MarkField(row.price, badPrice);
        // As in checkTimes, every row is checked and marked before the result is returned.
        bad = bad || badTick || badPrice;
    }
    return bad;
}

bool SetupDialog::checkPhoneTimes() { return checkTimes(m_ui.phone.rows); }
bool SetupDialog::checkPhoneNumbers() { return checkNumbers(m_ui.phone.rows); }
bool SetupDialog::checkProviderTimes() { return checkTimes(m_ui.provider.rows); }
bool SetupDialog::checkProviderNumbers() { return checkNumbers(m_ui.provider.rows); }

bool SetupDialog::checkPhoneCosts()
{
    // The start cost is marked bad only when HasBlank finds a blank in it.
    const bool bad = HasBlank(m_ui.phone.startCost->text());
    MarkField(m_ui.phone.startCost, bad);
    return bad;
}

bool SetupDialog::checkProviderCosts()
{
    bool bad = false;
    // Both the start cost and the total free minutes are marked, and either one makes the result
    // bad.
    for (QLineEdit *e : {m_ui.provider.startCost, m_ui.provider.freeMinutes}) {
        const bool b = HasBlank(e->text());
        MarkField(e, b);
        bad = bad || b;
    }
    return bad;
}

// --- Oppstart -------------------------------------------------------------------------------

void SetupDialog::onPickTitleClicked(int row)
{
    // Without the hook the Find buttons do nothing.
    if (!m_hooks.pickProgramTitle)
        return;
    const QString title = m_hooks.pickProgramTitle(m_code);
    // An empty title means nothing was picked, so the old title stays.
    if (title.isEmpty())
        return;
    // The row is 0 to 3, one per title row.
    m_ui.start.titles[row].title->setText(title);
}

// --- Alarm ----------------------------------------------------------------------------------

void SetupDialog::updateAlarmControls()
{
    // When the first alarm is off, every other alarm control is disabled. The check box for the
    // first alarm stays as it is, so it can be switched on again.
    if (!m_ui.alarm.first->isChecked()) {
        for (QWidget *w : std::initializer_list<QWidget *> {
                 m_ui.alarm.firstMinutes, m_ui.alarm.firstMinutesLabel, m_ui.alarm.beep, m_ui.alarm.repeat, m_ui.alarm.wav, m_ui.alarm.noSound, m_ui.alarm.window,
                 m_ui.alarm.repeatMinutes, m_ui.alarm.repeatMinutesLabel, m_ui.alarm.beepSeconds, m_ui.alarm.beepSecondsLabel, m_ui.alarm.wavPlays,
                 m_ui.alarm.wavPlaysLabel, m_ui.alarm.wavFileButton, m_ui.alarm.soundTestButton, m_ui.alarm.windowSeconds, m_ui.alarm.windowSecondsLabel})
            w->setEnabled(false);
        return;
    }
    // With the first alarm on, the options are enabled. Each spin box and its label then follow
    // their own option below.
    for (QWidget *w : std::initializer_list<QWidget *> {m_ui.alarm.firstMinutes, m_ui.alarm.firstMinutesLabel, m_ui.alarm.repeat, m_ui.alarm.beep,
                                                        m_ui.alarm.wav, m_ui.alarm.noSound, m_ui.alarm.window})
        w->setEnabled(true);
    m_ui.alarm.repeatMinutes->setEnabled(m_ui.alarm.repeat->isChecked());
    m_ui.alarm.repeatMinutesLabel->setEnabled(m_ui.alarm.repeat->isChecked());
    m_ui.alarm.beepSeconds->setEnabled(m_ui.alarm.beep->isChecked());
    m_ui.alarm.beepSecondsLabel->setEnabled(m_ui.alarm.beep->isChecked());
    m_ui.alarm.wavPlays->setEnabled(m_ui.alarm.wav->isChecked());
    m_ui.alarm.wavPlaysLabel->setEnabled(m_ui.alarm.wav->isChecked());
    m_ui.alarm.wavFileButton->setEnabled(m_ui.alarm.wav->isChecked());
    // The test button is enabled for either beep or WAV.
    m_ui.alarm.soundTestButton->setEnabled(!m_ui.alarm.noSound->isChecked());
    m_ui.alarm.windowSeconds->setEnabled(m_ui.alarm.window->isChecked());
    m_ui.alarm.windowSecondsLabel->setEnabled(m_ui.alarm.window->isChecked());
}

void SetupDialog::onChooseWavFileClicked()
{
    // Keeps the button's text so that a cancelled or refused choice leaves it unchanged.
    const QString remembered = m_ui.alarm.wavFileButton->text();
    const QString file = m_hooks.chooseWavFile ? m_hooks.chooseWavFile(m_ui.alarm.wavDialogTitle) : QString();
    if (file.isEmpty()) {
        m_ui.alarm.wavFileButton->setText(remembered);
        return;
    }
    // An empty problem text, or a missing checkWavFile hook, lets the file through.
    const QString problem = m_hooks.checkWavFile ? m_hooks.checkWavFile(file) : QString();
    if (!problem.isEmpty()) {
        // The player could not open it: keep the file chosen before and say why.
        m_hooks.warn(Message(MessageId::Warning), SetupNoticeText(m_code, SetupNotice::WavUnplayable) + QLatin1Char('\n') + file + QStringLiteral("\n(") + problem + QLatin1Char(')'));
        m_ui.alarm.wavFileButton->setText(remembered);
        return;
    }
    // m_wavFile keeps the full path, while the button shows only its file-name part.
    m_wavFile = file;
    m_ui.alarm.wavFileButton->setText(FileNamePart(file));
}

void SetupDialog::onSoundTestClicked()
{
    if (!m_hooks.playSoundTest)
        return;
    // A beep test passes seconds and zero plays. A WAV test passes zero seconds and the number of
    // plays. With "none" checked nothing is played.
    if (m_ui.alarm.beep->isChecked())
        m_hooks.playSoundTest(m_ui.alarm.beepSeconds->value(), 0, m_wavFile);
    else if (m_ui.alarm.wav->isChecked() && m_ui.alarm.wavPlays->value() > 0)
        m_hooks.playSoundTest(0, m_ui.alarm.wavPlays->value(), m_wavFile);
}

// --- Brukere --------------------------------------------------------------------------------

void SetupDialog::updateUserControls()
{
    // The list, its label and its three buttons are enabled only when login is chosen.
    const bool on = !m_ui.users.noLogin->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *> {m_ui.users.users, m_ui.users.listLabel, m_ui.users.addButton, m_ui.users.renameButton, m_ui.users.deleteButton})
        w->setEnabled(on);
}

void SetupDialog::onAddUserClicked()
{
    if (!m_hooks.askUserName)
        return;
    // Blanks at either end are not part of a name; a name of blanks only is no name.
    const QString name = m_hooks.askUserName(Message(MessageId::NewUser), Message(MessageId::UserNameLabel), QString()).trimmed();
    if (name.isEmpty())
        return;
    // A name already in the list is not added again, and no warning is given.
    if (!HasUser(ListEntries(m_ui.users.users), name))
        m_ui.users.users->addItem(name);
}

void SetupDialog::onRenameUserClicked()
{
    QListWidgetItem *item = m_ui.users.users->currentItem();
    // An item must be current and also selected before it can be renamed.
    if (!item || !item->isSelected() || !m_hooks.askUserName)
        return;
    const QString name = m_hooks.askUserName(Message(MessageId::RenameUser), Message(MessageId::UserNameLabel), item->text()).trimmed();
    if (name.isEmpty())
        return;
    QStringList users = ListEntries(m_ui.users.users);
    // RenameUser changes the copied list at the item's row. The widget is then refilled from that
    // list and its last row is made current.
    RenameUser(users, m_ui.users.users->row(item), name);
    m_ui.users.users->clear();
    m_ui.users.users->addItems(users);
    m_ui.users.users->setCurrentRow(int(users.size()) - 1);
}

void SetupDialog::onDeleteUserClicked()
{
    QListWidgetItem *item = m_ui.users.users->currentItem();
    if (!item || !item->isSelected())
        return;
    // The item is removed from the list only on a yes, and the taken item is deleted here.
    if (m_hooks.askYesNo(Message(MessageId::Warning), Message(MessageId::DeleteUser), true))
        delete m_ui.users.users->takeItem(m_ui.users.users->row(item));
}

// --- Forsinkelse, Språk ---------------------------------------------------------------------

void SetupDialog::onPhoneDelayChanged() { m_ui.delay.phoneSeconds->setText(DelayText(m_ui.delay.phoneDelay->value())); }
// The internet delay label follows its slider in the same way as the telephone delay label above,
// with DelayText turning the value into text.
void SetupDialog::onNetDelayChanged() { m_ui.delay.netSeconds->setText(DelayText(m_ui.delay.netDelay->value())); }

void SetupDialog::onLanguageChosen(int code)
{
    // m_code is set first, so notices shown after this call use the new language. The setup texts
    // are applied, then the main window's texts through the hook when one is given.
    m_code = code;
    ApplySetupTexts(code, this);
    if (m_hooks.applyMainTexts)
        m_hooks.applyMainTexts(code);
}

} // namespace linjemon
