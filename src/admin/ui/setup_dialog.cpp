/*
 * Runs the setup dialog TForm8 over the settings and tariff groups in lm.ini. On its first showing
 * it reads the setup file into the controls and the rows of the selected phone group and provider.
 * While it is open, entering a tariff combo, leaving a tariff tab and saving each check the rows,
 * mark bad fields red and write the selected group under its name. Dialogs, warnings, sounds and
 * autostart go through hook members set from outside. RunSetupDialog snapshots the settings before
 * the dialog runs, restores the snapshot unless the dialog saved, and then reloads the settings
 * and the language.
 */
#include "admin/ui/setup_dialog.h"

#include "texts/messages.h"
#include "admin/ui/new_name_dialog.h"
#include "admin/ui/online_tab.h"
#include "monitor/settings.h"
#include "storage/data_dir.h"
#include "storage/settings_file.h"
#include "tariff/bands.h"
#include "widgets/widget_helpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTextStream>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>

#include <optional>

namespace linjemon {

namespace {

// Name of the dynamic property in which MarkField records a field's mark, so IsMarkedBad can read
// it back without comparing colours.
const char *const kBadProperty = "linjemonBad";

} // namespace

// Bad fields get red text and good ones black; both the active and the inactive palette groups are
// set, so the red stays when the window loses focus.
void MarkField(QWidget *field, bool bad)
{
    QPalette p = field->palette();
    p.setColor(QPalette::Active, QPalette::Text, bad ? Qt::red : Qt::black);
    p.setColor(QPalette::Inactive, QPalette::Text, bad ? Qt::red : Qt::black);
    field->setPalette(p);
    field->setProperty(kBadProperty, bad);
}

// A field never marked has no such property, and its invalid value converts to false.
bool TForm8::IsMarkedBad(const QWidget *field) { return field->property(kBadProperty).toBool(); }

// --- activation and loading ---------------------------------------------------------------

void TForm8::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first showing activates the dialog: the windows opened from it do not.
    if (!m_activated) {
        m_activated = true;
        FormActivate();
    }
}

void TForm8::FormActivate()
{
    // Page events are suppressed while the tab switches to Tjeneste, so PageControl1Changing
    // neither checks nor writes the tariff tab being left.
    SuppressPageEvents = true;
    PageControl1->setCurrentIndex(TabTjeneste);
    m_currentTab = TabTjeneste;
    SuppressPageEvents = false;
    // Order matters: the setup controls fill the tariff combos first because LoadTariffRows reads
    // their current names, and the alarm and user controls are then enabled from the values just
    // loaded.
    LoadSetupControls();
    LoadTariffRows();
    UpdateAlarmControls();
    UpdateUserControls();
}

void TForm8::fillCombo(QComboBox *combo, const QStringList &names, const QString &active)
{
    combo->clear();
    combo->addItems(names);
    // The register-new entry always ends the list, at index names.size().
    combo->addItem(RegisterNewText(m_code));
    QStringList all = names;
    all.append(RegisterNewText(m_code));
    // The lookup runs over the same list the combo holds, register-new entry included, so the
    // index found points at the matching row.
    combo->setCurrentIndex(FindIgnoringCase(all, active));
}

void TForm8::LoadSetupControls()
{
    const SetupRead loaded = ReadSetupFile(m_dataDir, m_code);
    const SetupValues &v = loaded.values;
    QStringList problems = loaded.problems;
    // A tidy of the file that could not be saved is reported with the other load problems instead
    // of stopping the load.
    if (!loaded.tidied.ok)
        problems.append(QStringLiteral("lm.ini (%1)").arg(loaded.tidied.error));

    const auto titles = tittel();
    for (int i = 0; i < 4; ++i)
        titles[i]->setText(v.titles[i]);
    loadAutostart();
    fillCombo(tlfNavn, v.phoneGroups, v.phoneActive);
    fillCombo(betNavn, v.providers, v.providerActive);

    // Setting a button from code runs its handler as a click does (the toggled connections).
    if (v.payer == 1)
        betJa->setChecked(true);
    else if (v.payer == 2)
        betNei->setChecked(true);
    alForst->setChecked(v.firstAlarm);
    alForstLengde->setValue(v.firstMinutes);
    alEtter->setChecked(v.repeatAlarm);
    alEtterLengde->setValue(v.repeatMinutes);
    // As with payer, a sound value other than 1, 2 or 3 checks no button and leaves the group as
    // it was.
    if (v.sound == 1)
        alLydIngen->setChecked(true);
    else if (v.sound == 2)
        alLydBeep->setChecked(true);
    else if (v.sound == 3)
        alLydWav->setChecked(true);
    alLydBeepLengde->setValue(v.beepCount);
    alLydWavLengde->setValue(v.wavCount);

    // The stored caption goes up first; it is replaced by the prompt below when the stored file
    // fails the check.
    alLydWavVelgfil->setText(v.wavCaption);
    QString badWav;
    if (!v.wavFile.isEmpty()) {
        // A file the player cannot open is dropped: the button shows the prompt again and the
        // user is told, instead of the loading stopping here.
        const QString problem = checkWavFile ? checkWavFile(v.wavFile) : QString();
        // With no checkWavFile hook the stored file is taken as it is.
        if (problem.isEmpty()) {
            m_wavFile = v.wavFile;
        } else {
            badWav = v.wavFile;
            m_wavFile.clear();
            alLydWavVelgfil->setText(WavPrompt(m_code));
        }
    }

    alBoks->setChecked(v.box);
    alBoksLengde->setValue(v.boxSeconds);
    if (v.login == 1)
        brukIngen->setChecked(true);
    else if (v.login == 2)
        brukLogin->setChecked(true);
    brukAlle->clear();
    brukAlle->addItems(v.users);
    forsTlfBryter->setValue(v.phoneDelay);
    forsBetBryter->setValue(v.netDelay);
    // The delay labels are set by hand because setValue emits no change signal when the value is
    // unchanged, so the handlers would not run then.
    forsTlfBryterChange();
    forsBetBryterChange();
    if (v.language == 1)
        norsk->setChecked(true);
    else if (v.language == 2)
        svensk->setChecked(true);
    else if (v.language == 3)
        dansk->setChecked(true);

    // The connection page gets the stored names here; its drop-down lists are filled later, when
    // it is first shown.
    Tilkobling->page->load(v.online);
    // Problems are told in one box at the end, so one bad entry does not stop the rest from
    // loading.
    tellLoadProblems(problems, badWav);
}

void TForm8::tellLoadProblems(const QStringList &problems, const QString &badWav)
{
    QStringList parts;
    if (!problems.isEmpty())
        parts.append(SetupNoticeText(m_code, SetupNotice::LoadProblems) + QLatin1Char('\n') +
                     problems.join(QStringLiteral(", ")));
    if (!badWav.isEmpty())
        parts.append(SetupNoticeText(m_code, SetupNotice::WavUnplayable) + QLatin1Char('\n') + badWav);
    // Nothing is shown when everything loaded, or when no warn hook is set.
    if (!parts.isEmpty() && warn)
        warn(Message(1), parts.join(QStringLiteral("\n\n")));
}

void TForm8::LoadTariffRows()
{
    // Rows are read for whatever names the two combos show now, so this must follow any change of
    // selection.
    const TariffRows rows = ReadTariffRows(m_dataDir, tlfNavn->currentText(), betNavn->currentText());
    const std::array<PhoneBandRow, 4> &phone = rows.phone;
    const std::array<ProviderBandRow, 4> &net = rows.net;
    tlfStart->setText(rows.phoneStart);
    betFriTot->setText(rows.freeMinutes);
    betStart->setText(rows.providerStart);
    // Only read here: a tidy that cannot be saved loses nothing, and the next save says why.
    if (!rows.tidied.ok)
        QTextStream(stderr) << "linjemon: lm.ini: " << rows.tidied.error << '\n';

    // Both tables hold exactly four rows; row n of each goes to the n-th controls of its column
    // arrays.
    for (int n = 0; n < 4; ++n) {
        tlfFra()[n]->setText(phone[n].from);
        tlfTil()[n]->setText(phone[n].to);
        tlfSek()[n]->setText(phone[n].tick);
        tlfPris()[n]->setText(phone[n].price);
        tlfHverdag()[n]->setChecked(phone[n].weekdays);
        tlfLordag()[n]->setChecked(phone[n].saturday);
        tlfSondag()[n]->setChecked(phone[n].sunday);
        betFra()[n]->setText(net[n].from);
        betTil()[n]->setText(net[n].to);
        betSek()[n]->setText(net[n].tick);
        betPris()[n]->setText(net[n].price);
        betFri()[n]->setText(net[n].freeMinutes);
        betHverdag()[n]->setChecked(net[n].weekdays);
        betLordag()[n]->setChecked(net[n].saturday);
        betSondag()[n]->setChecked(net[n].sunday);
    }
}

// --- the tariff lists -----------------------------------------------------------------------

bool TForm8::eventFilter(QObject *watched, QEvent *event)
{
    // A combo is entered when the user moves to it; focus that merely comes back to it when a
    // message box or its own drop-down list closes is no entering (it would warn again and again).
    const auto reason = event->type() == QEvent::FocusIn ? static_cast<QFocusEvent *>(event)->reason()
                                                          : Qt::OtherFocusReason;
    if (event->type() == QEvent::FocusIn && reason != Qt::ActiveWindowFocusReason &&
        reason != Qt::PopupFocusReason) {
        if (watched == tlfNavn)
            tlfNavnEnter();
        else if (watched == betNavn)
            betNavnEnter();
    } else if (event->type() == QEvent::Show && watched == Alarm) {
        // The Alarm page is refreshed each time it is shown, not only when its tab is chosen.
        AlarmEnter();
    }
    // Events are never consumed here; the base class handles them as usual.
    return QDialog::eventFilter(watched, event);
}

void TForm8::tlfNavnEnter() { tariffEnter(TariffKind::Phone); }
void TForm8::betNavnEnter() { tariffEnter(TariffKind::Provider); }

void TForm8::tariffEnter(TariffKind kind)
{
    const bool phone = kind == TariffKind::Phone;
    // The combo's index is recorded first, before any early return, so a cancelled registration in
    // tariffChange can go back to the entry selected when the combo was entered.
    QComboBox *combo = phone ? tlfNavn : betNavn;
    (phone ? PrevPhoneIndex : PrevProviderIndex) = combo->currentIndex();
    // Nothing to store under the register-new entry, nor when no entry is selected (a group
    // without a name would be written as an empty key and a section "[]").
    if (combo->currentIndex() < 0 || IsRegisterNewText(combo->currentText()))
        return;
    // The checks only warn and mark fields; the rows are written below even when they hold bad
    // values.
    if (phone ? CheckPhoneTimes() : CheckProviderTimes())
        warn(Message(1), Message(20));
    if (phone ? CheckPhoneNumbers() : CheckProviderNumbers())
        warn(Message(1), Message(21));
    if (phone ? CheckPhoneCosts() : CheckProviderCosts())
        warn(Message(1), SetupNoticeText(m_code, SetupNotice::BlankInCost));
    if (phone)
        WritePhoneGroup();
    else
        WriteProvider();
}

void TForm8::WritePhoneGroup()
{
    std::array<PhoneBandRow, 4> rows;
    for (int n = 0; n < 4; ++n) {
        rows[n].from = tlfFra()[n]->text();
        rows[n].to = tlfTil()[n]->text();
        rows[n].tick = tlfSek()[n]->text();
        rows[n].price = tlfPris()[n]->text();
        rows[n].weekdays = tlfHverdag()[n]->isChecked();
        rows[n].saturday = tlfLordag()[n]->isChecked();
        rows[n].sunday = tlfSondag()[n]->isChecked();
    }
    // The qualified name calls the free storage function, not this member of the same name; the
    // group is written under the name the combo shows.
    const WriteResult r = linjemon::WritePhoneGroup(m_dataDir, tlfNavn->currentText(), tlfStart->text(), rows);
    if (!r.ok)
        warn(Message(10), r.error);
}

void TForm8::WriteProvider()
{
    std::array<ProviderBandRow, 4> rows;
    for (int n = 0; n < 4; ++n) {
        rows[n].from = betFra()[n]->text();
        rows[n].to = betTil()[n]->text();
        rows[n].tick = betSek()[n]->text();
        rows[n].price = betPris()[n]->text();
        rows[n].freeMinutes = betFri()[n]->text();
        rows[n].weekdays = betHverdag()[n]->isChecked();
        rows[n].saturday = betLordag()[n]->isChecked();
        rows[n].sunday = betSondag()[n]->isChecked();
    }
    // As for phone groups, the provider is written under the combo's current name, with the
    // free-total and start fields beside the four rows.
    const WriteResult r = linjemon::WriteProvider(m_dataDir, betNavn->currentText(), betFriTot->text(),
                                                  betStart->text(), rows);
    if (!r.ok)
        warn(Message(10), r.error);
}

void TForm8::tlfNavnChange() { tariffChange(TariffKind::Phone); }
void TForm8::betNavnChange() { tariffChange(TariffKind::Provider); }

void TForm8::tariffChange(TariffKind kind)
{
    const bool phone = kind == TariffKind::Phone;
    QComboBox *combo = phone ? tlfNavn : betNavn;
    // A real entry just reloads its rows; only the register-new entry asks for a name.
    if (!IsRegisterNewText(combo->currentText())) {
        LoadTariffRows();
    } else {
        QString name = askNewName ? askNewName(Message(phone ? 12 : 14), Message(phone ? 13 : 15)) : QString();
        if (!name.isEmpty()) {
            QStringList groups, providers;
            // i + 1 < count leaves out the last entry, the register-new one, so only real names
            // are compared.
            for (int i = 0; i + 1 < tlfNavn->count(); ++i)
                groups.append(tlfNavn->itemText(i));
            for (int i = 0; i + 1 < betNavn->count(); ++i)
                providers.append(betNavn->itemText(i));
            // CheckNewTariffName sees the phone groups and the providers alike, whichever kind is
            // being registered.
            const NameProblem problem = CheckNewTariffName(name, groups, providers);
            if (problem != NameProblem::None) {
                // Refused: told plainly, and handled as a cancelled registration.
                const SetupNotice notice = problem == NameProblem::Exists     ? SetupNotice::NameExists
                                           : problem == NameProblem::Reserved ? SetupNotice::NameReserved
                                                                              : SetupNotice::NameBadCharacter;
                warn(Message(1), SetupNoticeText(m_code, notice));
                name.clear();
            }
        }
        if (!name.isEmpty()) {
            // Inserted just before the register-new entry and selected: with A, B and the
            // register-new entry (count 3), C goes to index 2, and after the insert count - 2 is 2
            // again.
            combo->insertItem(combo->count() - 1, name);
            combo->setCurrentIndex(combo->count() - 2);
            // The new group is written at once with whatever the rows hold now, so it exists in
            // the file.
            if (phone)
                WritePhoneGroup();
            else
                WriteProvider();
        } else {
            // On cancel or a refused name, the entry selected when the combo was entered comes
            // back with its rows.
            combo->setCurrentIndex(phone ? PrevPhoneIndex : PrevProviderIndex);
            LoadTariffRows();
        }
    }
    // Runs on every path, so the rows and Slett match what is selected now.
    updateSlettAndRows(kind);
}

void TForm8::updateSlettAndRows(TariffKind kind)
{
    const bool phone = kind == TariffKind::Phone;
    QComboBox *combo = phone ? tlfNavn : betNavn;
    // "Slett post" needs an entry to delete: a real group, not the register-new entry and not
    // the empty selection.
    const bool real = combo->currentIndex() >= 0 && !IsRegisterNewText(combo->currentText());
    if (phone) {
        SetPhoneRowsEnabled(real);
        tlfSlett->setEnabled(real);
    } else {
        SetProviderRowsEnabled(real);
        betSlett->setEnabled(real);
    }
}

void TForm8::tlfSlettClick() { tariffDelete(TariffKind::Phone); }
void TForm8::betSlettClick() { tariffDelete(TariffKind::Provider); }

void TForm8::tariffDelete(TariffKind kind)
{
    const bool phone = kind == TariffKind::Phone;
    QComboBox *combo = phone ? tlfNavn : betNavn;
    const int i = combo->currentIndex();
    const QString name = combo->currentText();
    if (i < 0 || IsRegisterNewText(name))
        return;
    // The question defaults to No, so Enter keeps the entry.
    if (!askYesNo(Message(1), Message(phone ? 11 : 16), false))
        return;
    combo->removeItem(i);
    // The entry above the deleted one is selected, or the first entry when the first was deleted:
    // deleting B from A, B, C selects A at 0; deleting A selects B, now at 0.
    const int select = i <= 0 ? 0 : i - 1;
    combo->setCurrentIndex(select);
    // The storage call gets both the deleted name and the name now selected.
    const WriteResult r = DeleteTariffEntry(m_dataDir, kind, name, combo->currentText());
    if (!r.ok)
        warn(Message(10), r.error);
    combo->setCurrentIndex(select);
    LoadTariffRows();
    updateSlettAndRows(kind);
}

void TForm8::betNeiClick()
{
    if (betNei->isChecked()) {
        SetProviderRowsEnabled(false);
        betNavn->setEnabled(false);
    } else {
        // Unchecking re-enables the rows only when a real provider is selected; the combo comes
        // back in any case.
        if (!IsRegisterNewText(betNavn->currentText()))
            SetProviderRowsEnabled(true);
        betNavn->setEnabled(true);
    }
}

void TForm8::SetPhoneRowsEnabled(bool on)
{
    tlfStart->setEnabled(on);
    tlfStartLabel->setEnabled(on);
    for (int n = 0; n < 4; ++n)
        for (QWidget *w : std::initializer_list<QWidget *>{tlfFra()[n], tlfTil()[n], tlfSek()[n], tlfPris()[n],
                                                         tlfHverdag()[n], tlfLordag()[n], tlfSondag()[n]})
            w->setEnabled(on);
}

void TForm8::SetProviderRowsEnabled(bool on)
{
    // The provider's own fields, Slett included, follow the rows, so enabling the rows enables
    // Slett as well.
    for (QWidget *w : std::initializer_list<QWidget *>{betLabel1, betFriTot, betSlett, betStart, betLabel2})
        w->setEnabled(on);
    for (int n = 0; n < 4; ++n)
        for (QWidget *w : std::initializer_list<QWidget *>{betFra()[n], betTil()[n], betSek()[n], betPris()[n],
                                                         betFri()[n], betHverdag()[n], betLordag()[n],
                                                         betSondag()[n]})
            w->setEnabled(on);
}

// --- row checks -----------------------------------------------------------------------------

bool TForm8::checkTimes(const std::array<QLineEdit *, 4> &from, const std::array<QLineEdit *, 4> &to)
{
    bool bad = false;
    for (const auto &fields : {from, to})
        for (QLineEdit *e : fields) {
            // Every field is checked and marked, not only up to the first bad one, so all bad
            // times turn red at once; b is computed before the ||, so it is never skipped.
            const bool b = IsBadTime(e->text());
            MarkField(e, b);
            bad = bad || b;
        }
    return bad;
}

bool TForm8::checkNumbers(const std::array<BandRowControls, 4> &rows)
{
    bool bad = false;
    for (const BandRowControls &row : rows) {
        // The tick is judged together with the row's from, to and price texts; the price is judged
        // on its own.
        const bool badTick = IsBadTick(row.tick->text(), row.from->text(), row.to->text(), row.price->text());
        MarkField(row.tick, badTick);
        const bool badPrice = IsBadNumber(row.price->text());
        MarkField(row.price, badPrice);
        bad = bad || badTick || badPrice;
    }
    return bad;
}

bool TForm8::CheckPhoneTimes() { return checkTimes(tlfFra(), tlfTil()); }
bool TForm8::CheckPhoneNumbers() { return checkNumbers(tlfRows); }
bool TForm8::CheckProviderTimes() { return checkTimes(betFra(), betTil()); }
bool TForm8::CheckProviderNumbers() { return checkNumbers(betRows); }

bool TForm8::CheckPhoneCosts()
{
    const bool bad = HasBlank(tlfStart->text());
    // The field is marked either way, so a corrected field turns black again.
    MarkField(tlfStart, bad);
    return bad;
}

bool TForm8::CheckProviderCosts()
{
    bool bad = false;
    // Both the start and the free-total field are checked and marked, whatever the first one
    // gives.
    for (QLineEdit *e : {betStart, betFriTot}) {
        const bool b = HasBlank(e->text());
        MarkField(e, b);
        bad = bad || b;
    }
    return bad;
}

// --- tabs -----------------------------------------------------------------------------------

bool TForm8::PageControl1Changing(int leaving)
{
    // Returning true lets the tab change go ahead; while events are suppressed, and for tabs other
    // than the two tariff tabs, it always does.
    if (SuppressPageEvents)
        return true;
    if (leaving != TabTelefon && leaving != TabBetaling)
        return true;
    const bool phone = leaving == TabTelefon;
    QComboBox *combo = phone ? tlfNavn : betNavn;
    // The enter steps warn only when they store the rows; otherwise the warnings come here, so
    // that a refused change always says why.
    const bool entered = combo->currentIndex() >= 0 && !IsRegisterNewText(combo->currentText());
    tariffEnter(phone ? TariffKind::Phone : TariffKind::Provider);
    // The checks run again after tariffEnter to get their results; they mark the fields the same
    // way.
    const bool badTimes = phone ? CheckPhoneTimes() : CheckProviderTimes();
    const bool badNumbers = phone ? CheckPhoneNumbers() : CheckProviderNumbers();
    const bool badCosts = phone ? CheckPhoneCosts() : CheckProviderCosts();
    if (!entered) {
        if (badTimes)
            warn(Message(1), Message(20));
        if (badNumbers)
            warn(Message(1), Message(21));
        if (badCosts)
            warn(Message(1), SetupNoticeText(m_code, SetupNotice::BlankInCost));
    }
    // Any bad field keeps the user on the tab, even when the rows have already been stored.
    return !(badTimes || badNumbers || badCosts);
}

void TForm8::PageControl1Change(int index)
{
    if (SuppressPageEvents)
        return;
    // Entering a tariff tab reloads its rows from the file, so what was stored on leaving is what
    // is shown.
    if (index == TabAlarm)
        UpdateAlarmControls();
    else if (index == TabTelefon || index == TabBetaling)
        LoadTariffRows();
}

// --- Oppstart -------------------------------------------------------------------------------

void TForm8::Button2Click(QPushButton *sender)
{
    if (!pickProgramTitle)
        return;
    // An empty title means nothing was picked, and the field is left alone.
    const QString title = pickProgramTitle(m_code);
    if (title.isEmpty())
        return;
    // The four pick buttons share this handler; the sender's position decides which of the four
    // title fields receives the title.
    const std::array<QPushButton *, 4> buttons = {Button2, Button3, Button4, Button5};
    for (int i = 0; i < 4; ++i)
        if (buttons[i] == sender)
            tittel()[i]->setText(title);
}

// --- Alarm ----------------------------------------------------------------------------------

void TForm8::alForstClick() { UpdateAlarmControls(); }
void TForm8::AlarmEnter() { UpdateAlarmControls(); }

void TForm8::UpdateAlarmControls()
{
    // Without the first alarm, the whole rest of the alarm page is greyed out, whatever the other
    // buttons hold.
    if (!alForst->isChecked()) {
        for (QWidget *w : std::initializer_list<QWidget *>{
                 alForstLengde, alForstLabel, alLydBeep, alEtter, alLydWav, alLydIngen, alBoks,
                 alEtterLengde, alEtterLabel, alLydBeepLengde, alLydLabel1, alLydWavLengde,
                 alLydLabel2, alLydWavVelgfil, alLydTest, alBoksLengde, alBoksLabel})
            w->setEnabled(false);
        return;
    }
    for (QWidget *w : std::initializer_list<QWidget *>{alForstLengde, alForstLabel, alEtter, alLydBeep,
                                                     alLydWav, alLydIngen, alBoks})
        w->setEnabled(true);
    // With the first alarm on, each length field follows its own check or radio button, and the
    // test button needs a sound other than none.
    alEtterLengde->setEnabled(alEtter->isChecked());
    alEtterLabel->setEnabled(alEtter->isChecked());
    alLydBeepLengde->setEnabled(alLydBeep->isChecked());
    alLydLabel1->setEnabled(alLydBeep->isChecked());
    alLydWavLengde->setEnabled(alLydWav->isChecked());
    alLydLabel2->setEnabled(alLydWav->isChecked());
    alLydWavVelgfil->setEnabled(alLydWav->isChecked());
    alLydTest->setEnabled(!alLydIngen->isChecked());
    alBoksLengde->setEnabled(alBoks->isChecked());
    alBoksLabel->setEnabled(alBoks->isChecked());
}

void TForm8::alLydWavVelgfilClick()
{
    // The caption is kept so that a cancelled or refused choice shows it again.
    const QString remembered = alLydWavVelgfil->text();
    const QString file = chooseWavFile ? chooseWavFile(alLydWavFilopenTitle) : QString();
    if (file.isEmpty()) {
        alLydWavVelgfil->setText(remembered);
        return;
    }
    const QString problem = checkWavFile ? checkWavFile(file) : QString();
    if (!problem.isEmpty()) {
        // The player could not open it: keep the file chosen before and say why.
        warn(Message(1), SetupNoticeText(m_code, SetupNotice::WavUnplayable) + QLatin1Char('\n') + file +
                             QStringLiteral("\n(") + problem + QLatin1Char(')'));
        alLydWavVelgfil->setText(remembered);
        return;
    }
    // The full path is kept for saving and testing, while the button shows only the file name.
    m_wavFile = file;
    alLydWavVelgfil->setText(FileNamePart(file));
}

void TForm8::alLydTestClick()
{
    if (!playSoundTest)
        return;
    // Beeps go with a plays count of 0 and WAV plays with a beep count of 0, because the test
    // hooks give a beep count above zero priority; a WAV count of 0 starts nothing.
    if (alLydBeep->isChecked())
        playSoundTest(alLydBeepLengde->value(), 0, m_wavFile);
    else if (alLydWav->isChecked() && alLydWavLengde->value() > 0)
        playSoundTest(0, alLydWavLengde->value(), m_wavFile);
}

// --- Brukere --------------------------------------------------------------------------------

void TForm8::UpdateUserControls()
{
    // Every user control is greyed out while no login is chosen.
    const bool on = !brukIngen->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{brukAlle, brukLabel1, brukNy, brukEndre, brukSlett})
        w->setEnabled(on);
}

void TForm8::brukIngenClick() { UpdateUserControls(); }

namespace {

QStringList ListEntries(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

} // namespace

void TForm8::brukNyClick()
{
    if (!askUserName)
        return;
    // Blanks at either end are not part of a name; a name of blanks only is no name.
    const QString name = askUserName(Message(22), Message(38), QString()).trimmed();
    if (name.isEmpty())
        return;
    // When HasUser finds the name in the list, it is not added again.
    if (!HasUser(ListEntries(brukAlle), name))
        brukAlle->addItem(name);
}

void TForm8::brukEndreClick()
{
    QListWidgetItem *item = brukAlle->currentItem();
    // The current item must also be selected, so a row that is only current after a deselect does
    // not count.
    if (!item || !item->isSelected() || !askUserName)
        return;
    const QString name = askUserName(Message(17), Message(38), item->text()).trimmed();
    if (name.isEmpty())
        return;
    // The rename is made on a copy of the names, the list is rebuilt from it, and then its last
    // row becomes current.
    QStringList users = ListEntries(brukAlle);
    RenameUser(users, brukAlle->row(item), name);
    brukAlle->clear();
    brukAlle->addItems(users);
    brukAlle->setCurrentRow(int(users.size()) - 1);
}

void TForm8::brukSlettClick()
{
    QListWidgetItem *item = brukAlle->currentItem();
    if (!item || !item->isSelected())
        return;
    // Here the question defaults to Yes; takeItem hands the item over, so it is deleted here.
    if (askYesNo(Message(1), Message(18), true))
        delete brukAlle->takeItem(brukAlle->row(item));
}

// --- Forsinkelse, Språk ---------------------------------------------------------------------

void TForm8::forsTlfBryterChange() { forsTlfSekund->setText(DelayText(forsTlfBryter->value())); }
void TForm8::forsBetBryterChange() { forsBetSekund->setText(DelayText(forsBetBryter->value())); }

void TForm8::setLanguage(int code)
{
    // m_code is set first, so the texts applied next, and later ones such as the register-new
    // entry, use the new language.
    m_code = code;
    ApplySetupTexts(code, this);
    if (applyMainTexts)
        applyMainTexts(code);
}

void TForm8::norskClick() { setLanguage(1); }
void TForm8::svenskClick() { setLanguage(2); }
void TForm8::danskClick() { setLanguage(3); }

// --- save and cancel ------------------------------------------------------------------------

void TForm8::BitBtn2Click()
{
    // Settings that became unreadable while the dialog was open are not saved over: told once.
    if (const QString unreadable = SettingsUnreadable(m_dataDir); !unreadable.isEmpty()) {
        warn(Message(10), SettingsUnreadableText(m_code) + QStringLiteral("\n\n") + unreadable);
        return;
    }
    // Both combos are treated as entered, which checks and writes the selected groups, and the
    // rows are then read back from the file.
    tlfNavnEnter();
    betNavnEnter();
    LoadTariffRows();
    // The settings are written before the checks, so they stand even when a bad field keeps the
    // dialog open.
    const bool saved = SaveSetupControls();
    // Bitwise | runs every check, so the fields of both tariff tabs are marked; || would stop at
    // the first bad result.
    const bool badTimes = CheckPhoneTimes() | CheckProviderTimes();
    const bool badNumbers = CheckPhoneNumbers() | CheckProviderNumbers();
    const bool badCosts = CheckPhoneCosts() | CheckProviderCosts();
    if (saved && !badTimes && !badNumbers && !badCosts) {
        SetupSaved = true;
        // Autostart changes only once the dialog is sure to close.
        saveAutostart();
        accept();
    }
}

// The start-at-login box shows whether the autostart entry is there.
void TForm8::loadAutostart()
{
    // The optional always receives a value here (false without the hook); it stays empty only
    // until this has run, and saveAutostart then does nothing.
    m_autostartShown = autostartOn && autostartOn();
    autostartBox->setChecked(*m_autostartShown);
}

// Writes or removes the autostart entry when the box was changed; says so when that fails.
void TForm8::saveAutostart()
{
    const bool wanted = autostartBox->isChecked();
    // The entry is touched only when the box differs from what was shown, so an untouched box
    // never writes or removes it.
    if (!m_autostartShown || *m_autostartShown == wanted || !setAutostart)
        return;
    // On success the new state counts as shown, so it is not written twice; on failure the user is
    // warned and the shown state stays.
    if (const QString error = setAutostart(wanted); !error.isEmpty())
        warn(Message(1), AutostartFailedText(m_code).arg(error));
    else
        m_autostartShown = wanted;
}

bool TForm8::SaveSetupControls()
{
    SetupValues v;
    const auto titles = tittel();
    for (int i = 0; i < 4; ++i)
        v.titles[i] = titles[i]->text();
    // Payer is 0 when neither payer button is checked.
    v.payer = betJa->isChecked() ? 1 : betNei->isChecked() ? 2 : 0;
    // interpretText takes over a number typed but not yet confirmed, so value() below sees what
    // the field shows.
    for (QSpinBox *s : {alForstLengde, alEtterLengde, alLydBeepLengde, alLydWavLengde, alBoksLengde})
        s->interpretText();
    v.firstAlarm = alForst->isChecked();
    v.firstMinutes = alForstLengde->value();
    v.repeatAlarm = alEtter->isChecked();
    v.repeatMinutes = alEtterLengde->value();
    v.sound = alLydIngen->isChecked() ? 1 : alLydBeep->isChecked() ? 2 : alLydWav->isChecked() ? 3 : 0;
    v.beepCount = alLydBeepLengde->value();
    v.wavCount = alLydWavLengde->value();
    v.wavCaption = alLydWavVelgfil->text();
    v.wavFile = m_wavFile;
    v.box = alBoks->isChecked();
    v.boxSeconds = alBoksLengde->value();
    // Login is 1 when no login is chosen and 2 otherwise, so unlike payer, sound and language it
    // is never 0.
    v.login = brukIngen->isChecked() ? 1 : 2;
    v.users = ListEntries(brukAlle);
    v.phoneDelay = forsTlfBryter->value();
    v.netDelay = forsBetBryter->value();
    v.language = norsk->isChecked() ? 1 : svensk->isChecked() ? 2 : dansk->isChecked() ? 3 : 0;
    v.phoneActive = tlfNavn->currentText();
    v.providerActive = betNavn->currentText();
    v.online = Tilkobling->page->values();

    const WriteResult r = SaveSetupValues(m_dataDir, v);
    if (!r.ok)
        warn(Message(10), r.error);
    // False when the write failed; the caller then keeps the dialog open.
    return r.ok;
}

void TForm8::BitBtn1Click()
{
    // Cancelling asks first, and the question defaults to No.
    if (!askYesNo(Message(1), Message(19), false))
        return;
    // The tab is reset with page events suppressed, so leaving a tariff tab this way neither
    // checks nor writes its rows.
    SuppressPageEvents = true;
    PageControl1->setCurrentIndex(TabTjeneste);
    m_currentTab = TabTjeneste;
    SuppressPageEvents = false;
    reject();
}

void TForm8::keyPressEvent(QKeyEvent *event)
{
    // Escape asks as "Avbryt" does; the window's close box closes without a question.
    if (event->key() == Qt::Key_Escape) {
        BitBtn1Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// --- the sequence around the dialog ---------------------------------------------------------

SetupRunResult RunSetupDialog(const QString &dataDir, QWidget *parent, const std::function<int()> &reloadSettings,
                              const std::function<void(TForm8 &)> &prepare)
{
    SetupRunResult result;
    // An applied language of 0 falls back to the first language, 1.
    result.languageBefore = AppliedLanguage() != 0 ? AppliedLanguage() : 1;
    result.language = result.languageBefore;

    // Settings that cannot be read cannot be changed: the dialog would save its defaults over them.
    if (const QString unreadable = SettingsUnreadable(dataDir); !unreadable.isEmpty()) {
        result.error = SettingsUnreadableText(result.languageBefore) + QStringLiteral("\n\n") + unreadable;
        return result;
    }
    // The dialog writes tariff groups to the settings while it is open, so a copy is taken first
    // and cancelling puts it back.
    const WriteResult snapshot = SnapshotSettings(dataDir);
    if (!snapshot.ok) {
        result.error = snapshot.error;
        // Whatever the failed snapshot left behind is removed before the dialog is refused.
        DeleteSettingsSnapshot(dataDir);
        return result;
    }

    {
        // The dialog lives in its own block, so it is destroyed before the snapshot is restored
        // and the settings are reloaded.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        TForm8 dialog(dataDir, result.languageBefore, parent);
        // prepare runs after construction and before exec, where the dialog's hooks can be set
        // before its first showing.
        if (prepare)
            prepare(dialog);
        QApplication::restoreOverrideCursor();
        dialog.exec();
        result.saved = dialog.SetupSaved;
    }

    if (!result.saved) {
        // Unsaved means cancelled or closed: the copy taken before is put back over anything
        // written in the meantime.
        const WriteResult restored = RestoreSettingsSnapshot(dataDir);
        if (!restored.ok)
            result.error = restored.error;
    }
    // The caller's reload gives the language to apply; without it, the settings are loaded into a
    // scratch object only to read the language.
    if (reloadSettings) {
        result.language = reloadSettings();
    } else {
        Settings scratch;
        const LoadReport load = LoadSettings(dataDir, scratch);
        if (!load.saved.ok)
            QTextStream(stderr) << "linjemon: lm.ini: " << load.saved.error << '\n';
        result.language = scratch.language;
    }
    ApplyLanguage(result.language);
    // The snapshot stays when it could not be put back: it is then the only copy of the old file.
    if (result.saved || result.error.isEmpty())
        DeleteSettingsSnapshot(dataDir);
    return result;
}

} // namespace linjemon
