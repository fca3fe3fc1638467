#include "gui/setup/setup_dialog.h"

#include "texts/messages.h"
#include "gui/maintenance/new_name_dialog.h"
#include "gui/setup/online_tab.h"
#include "monitor/settings.h"
#include "platform/autostart.h"
#include "storage/data_dir.h"
#include "storage/settings_file.h"
#include "tariff/bands.h"
#include "gui/widgets/widget_helpers.h"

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

const char *const kBadProperty = "linjemonBad";

} // namespace

void MarkField(QWidget *field, bool bad)
{
    QPalette p = field->palette();
    p.setColor(QPalette::Active, QPalette::Text, bad ? Qt::red : Qt::black);
    p.setColor(QPalette::Inactive, QPalette::Text, bad ? Qt::red : Qt::black);
    field->setPalette(p);
    field->setProperty(kBadProperty, bad);
}

bool SetupDialog::isMarkedBad(const QWidget *field) { return field->property(kBadProperty).toBool(); }

SetupDialog::SetupDialog(const QString &dataDir, int code, QWidget *parent)
    : QDialog(parent)
    , m_dataDir(dataDir)
    , m_code(IsLanguageCode(code) ? code : 1)
{
    setObjectName(QStringLiteral("TForm8"));
    setWindowTitle(QStringLiteral("Linjemon - Version 3.0"));
    setFixedSize(568, 379);
    QFont f = font();
    f.setPointSize(8);
    setFont(f);

    m_ui = BuildSetupDialogUi(this);
    m_hooks.autostartOn = [] { return XdgAutostart().isOn(); };
    m_hooks.setAutostart = [](bool on) { return XdgAutostart().setOn(on); };
    connectFrameAndStart();
    connectTariffTabs();
    connectOtherTabs();

    ApplySetupTexts(m_code, this);
}

SetupDialog::~SetupDialog() = default;

OnlineTab *SetupDialog::onlinePage() const { return m_ui.start.onlineDialog->page(); }

QString SetupDialog::wavDialogTitle() const { return m_ui.alarm.wavDialogTitle; }

void SetupDialog::connectFrameAndStart()
{
    connect(m_ui.frame.cancelButton, &QPushButton::clicked, this, &SetupDialog::onCancelClicked);
    connect(m_ui.frame.saveButton, &QPushButton::clicked, this, &SetupDialog::onSaveClicked);
    connect(m_ui.frame.tabs, &QTabWidget::currentChanged, this, &SetupDialog::onTabChanged);
    for (int row = 0; row < 4; ++row)
        connect(m_ui.start.titles[row].pickButton, &QPushButton::clicked, this,
                [this, row] { onPickTitleClicked(row); });
    connect(m_ui.start.onlineButton, &QPushButton::clicked, m_ui.start.onlineDialog, &OnlineDialog::exec);
}

void SetupDialog::connectTariffTabs()
{
    m_ui.phone.groups->installEventFilter(this);
    connect(m_ui.phone.groups, &QComboBox::activated, this, [this] { onPhoneGroupChosen(); });
    connect(m_ui.phone.deleteButton, &QPushButton::clicked, this, &SetupDialog::onDeletePhoneGroupClicked);

    m_ui.provider.providers->installEventFilter(this);
    connect(m_ui.provider.providers, &QComboBox::activated, this, [this] { onProviderChosen(); });
    connect(m_ui.provider.deleteButton, &QPushButton::clicked, this, &SetupDialog::onDeleteProviderClicked);
    // Both radio buttons run onPayerChanged when they become checked, from a click or from code.
    for (QRadioButton *r : {m_ui.provider.paysYes, m_ui.provider.paysNo})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                onPayerChanged();
        });
}

void SetupDialog::connectOtherTabs()
{
    const AlarmTabControls &alarm = m_ui.alarm;
    alarm.page->installEventFilter(this);
    // Check boxes update the alarm controls on every change, radio buttons when they become
    // checked, whether the user or the loading sets them.
    for (QCheckBox *c : {alarm.first, alarm.repeat, alarm.window})
        connect(c, &QCheckBox::toggled, this, [this] { updateAlarmControls(); });
    for (QRadioButton *r : {alarm.noSound, alarm.beep, alarm.wav})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                updateAlarmControls();
        });
    connect(alarm.wavFileButton, &QPushButton::clicked, this, &SetupDialog::onChooseWavFileClicked);
    connect(alarm.soundTestButton, &QPushButton::clicked, this, &SetupDialog::onSoundTestClicked);

    for (QRadioButton *r : {m_ui.users.noLogin, m_ui.users.login})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                updateUserControls();
        });
    connect(m_ui.users.addButton, &QPushButton::clicked, this, &SetupDialog::onAddUserClicked);
    connect(m_ui.users.renameButton, &QPushButton::clicked, this, &SetupDialog::onRenameUserClicked);
    connect(m_ui.users.deleteButton, &QPushButton::clicked, this, &SetupDialog::onDeleteUserClicked);

    connect(m_ui.delay.phoneDelay, &QSlider::valueChanged, this, &SetupDialog::onPhoneDelayChanged);
    connect(m_ui.delay.netDelay, &QSlider::valueChanged, this, &SetupDialog::onNetDelayChanged);

    const std::array<QRadioButton *, 3> languages = {m_ui.language.norwegian, m_ui.language.swedish,
                                                     m_ui.language.danish};
    for (int i = 0; i < 3; ++i)
        connect(languages[i], &QRadioButton::toggled, this, [this, code = i + 1](bool on) {
            if (on)
                onLanguageChosen(code);
        });
}

// A tab change the tab left refuses is undone; the tab shown is kept in m_currentTab. The tab
// left is put back in view while it is checked, so that its warnings show over it, and the
// change is made again only when it may go.
void SetupDialog::onTabChanged(int index)
{
    if (m_tabChangeRefused)
        return;
    const int leaving = m_currentTab;
    if (!m_suppressTabEvents && leaving != index && (leaving == TabPhone || leaving == TabProvider)) {
        m_tabChangeRefused = true;
        m_ui.frame.tabs->setCurrentIndex(leaving);
        const bool may = mayLeaveTab(leaving);
        if (may)
            m_ui.frame.tabs->setCurrentIndex(index);
        m_tabChangeRefused = false;
        if (!may)
            return;
    }
    m_currentTab = index;
    afterTabChange(index);
}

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

void SetupDialog::loadAll()
{
    m_suppressTabEvents = true;
    m_ui.frame.tabs->setCurrentIndex(TabStart);
    m_currentTab = TabStart;
    m_suppressTabEvents = false;
    loadSetupControls();
    loadTariffRows();
    updateAlarmControls();
    updateUserControls();
}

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
    const SetupRead loaded = ReadSetupFile(m_dataDir, m_code);
    const SetupValues &v = loaded.values;
    QStringList problems = loaded.problems;
    if (!loaded.tidied.ok)
        problems.append(QStringLiteral("lm.ini (%1)").arg(loaded.tidied.error));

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
    if (v.sound == 1)
        m_ui.alarm.noSound->setChecked(true);
    else if (v.sound == 2)
        m_ui.alarm.beep->setChecked(true);
    else if (v.sound == 3)
        m_ui.alarm.wav->setChecked(true);
    m_ui.alarm.beepSeconds->setValue(v.beepCount);
    m_ui.alarm.wavPlays->setValue(v.wavCount);

    m_ui.alarm.wavFileButton->setText(v.wavCaption);
    QString badWav;
    if (!v.wavFile.isEmpty()) {
        // A file the player cannot open is dropped: the button shows the prompt again and the
        // user is told, instead of the loading stopping here.
        const QString problem = m_hooks.checkWavFile ? m_hooks.checkWavFile(v.wavFile) : QString();
        if (problem.isEmpty()) {
            m_wavFile = v.wavFile;
        } else {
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
    m_ui.users.users->clear();
    m_ui.users.users->addItems(v.users);
    m_ui.delay.phoneDelay->setValue(v.phoneDelay);
    m_ui.delay.netDelay->setValue(v.netDelay);
    onPhoneDelayChanged();
    onNetDelayChanged();
    if (v.language == 1)
        m_ui.language.norwegian->setChecked(true);
    else if (v.language == 2)
        m_ui.language.swedish->setChecked(true);
    else if (v.language == 3)
        m_ui.language.danish->setChecked(true);

    onlinePage()->load(v.online);
    tellLoadProblems(problems, badWav);
}

void SetupDialog::tellLoadProblems(const QStringList &problems, const QString &badWav)
{
    QStringList parts;
    if (!problems.isEmpty())
        parts.append(SetupNoticeText(m_code, SetupNotice::LoadProblems) + QLatin1Char('\n') + problems.join(QStringLiteral(", ")));
    if (!badWav.isEmpty())
        parts.append(SetupNoticeText(m_code, SetupNotice::WavUnplayable) + QLatin1Char('\n') + badWav);
    if (!parts.isEmpty() && m_hooks.warn)
        m_hooks.warn(Message(1), parts.join(QStringLiteral("\n\n")));
}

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

// --- the tariff lists -----------------------------------------------------------------------

bool SetupDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A combo is entered when the user moves to it; focus that merely comes back to it when a
    // message box or its own drop-down list closes is no entering (it would warn again and again).
    const auto reason = event->type() == QEvent::FocusIn ? static_cast<QFocusEvent *>(event)->reason()
                                                         : Qt::OtherFocusReason;
    if (event->type() == QEvent::FocusIn && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        if (watched == m_ui.phone.groups)
            onPhoneGroupEntered();
        else if (watched == m_ui.provider.providers)
            onProviderEntered();
    } else if (event->type() == QEvent::Show && watched == m_ui.alarm.page) {
        updateAlarmControls();
    }
    return QDialog::eventFilter(watched, event);
}

void SetupDialog::onPhoneGroupEntered() { tariffEnter(TariffKind::Phone); }
void SetupDialog::onProviderEntered() { tariffEnter(TariffKind::Provider); }

void SetupDialog::tariffEnter(TariffKind kind)
{
    const bool phone = kind == TariffKind::Phone;
    QComboBox *combo = phone ? m_ui.phone.groups : m_ui.provider.providers;
    (phone ? m_previousPhoneIndex : m_previousProviderIndex) = combo->currentIndex();
    // Nothing to store under the register-new entry, nor when no entry is selected (a group
    // without a name would be written as an empty key and a section "[]").
    if (combo->currentIndex() < 0 || IsRegisterNewText(combo->currentText()))
        return;
    if (phone ? checkPhoneTimes() : checkProviderTimes())
        m_hooks.warn(Message(1), Message(20));
    if (phone ? checkPhoneNumbers() : checkProviderNumbers())
        m_hooks.warn(Message(1), Message(21));
    if (phone ? checkPhoneCosts() : checkProviderCosts())
        m_hooks.warn(Message(1), SetupNoticeText(m_code, SetupNotice::BlankInCost));
    if (phone)
        writePhoneGroup();
    else
        writeProvider();
}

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
    const WriteResult r = linjemon::WritePhoneGroup(m_dataDir, m_ui.phone.groups->currentText(), m_ui.phone.startCost->text(), rows);
    if (!r.ok)
        m_hooks.warn(Message(10), r.error);
}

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
        m_hooks.warn(Message(10), r.error);
}

void SetupDialog::onPhoneGroupChosen() { tariffChange(TariffKind::Phone); }
void SetupDialog::onProviderChosen() { tariffChange(TariffKind::Provider); }

void SetupDialog::tariffChange(TariffKind kind)
{
    const bool phone = kind == TariffKind::Phone;
    QComboBox *combo = phone ? m_ui.phone.groups : m_ui.provider.providers;
    if (!IsRegisterNewText(combo->currentText())) {
        loadTariffRows();
    } else {
        QString name = m_hooks.askNewName ? m_hooks.askNewName(Message(phone ? 12 : 14), Message(phone ? 13 : 15)) : QString();
        if (!name.isEmpty()) {
            QStringList groups, providers;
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
                m_hooks.warn(Message(1), SetupNoticeText(m_code, notice));
                name.clear();
            }
        }
        if (!name.isEmpty()) {
            combo->insertItem(combo->count() - 1, name);
            combo->setCurrentIndex(combo->count() - 2);
            if (phone)
                writePhoneGroup();
            else
                writeProvider();
        } else {
            combo->setCurrentIndex(phone ? m_previousPhoneIndex : m_previousProviderIndex);
            loadTariffRows();
        }
    }
    updateDeleteAndRows(kind);
}

void SetupDialog::updateDeleteAndRows(TariffKind kind)
{
    const bool phone = kind == TariffKind::Phone;
    QComboBox *combo = phone ? m_ui.phone.groups : m_ui.provider.providers;
    // "Slett post" needs an entry to delete: a real group, not the register-new entry and not
    // the empty selection.
    const bool real = combo->currentIndex() >= 0 && !IsRegisterNewText(combo->currentText());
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
    if (i < 0 || IsRegisterNewText(name))
        return;
    if (!m_hooks.askYesNo(Message(1), Message(phone ? 11 : 16), false))
        return;
    combo->removeItem(i);
    const int select = i <= 0 ? 0 : i - 1;
    combo->setCurrentIndex(select);
    const WriteResult r = DeleteTariffEntry(m_dataDir, kind, name, combo->currentText());
    if (!r.ok)
        m_hooks.warn(Message(10), r.error);
    combo->setCurrentIndex(select);
    loadTariffRows();
    updateDeleteAndRows(kind);
}

void SetupDialog::onPayerChanged()
{
    if (m_ui.provider.paysNo->isChecked()) {
        setProviderRowsEnabled(false);
        m_ui.provider.providers->setEnabled(false);
    } else {
        if (!IsRegisterNewText(m_ui.provider.providers->currentText()))
            setProviderRowsEnabled(true);
        m_ui.provider.providers->setEnabled(true);
    }
}

void SetupDialog::setPhoneRowsEnabled(bool on)
{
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
        const bool badTick = IsBadTick(row.tick->text(), row.from->text(), row.to->text(), row.price->text());
        MarkField(row.tick, badTick);
        const bool badPrice = IsBadNumber(row.price->text());
        MarkField(row.price, badPrice);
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
    const bool bad = HasBlank(m_ui.phone.startCost->text());
    MarkField(m_ui.phone.startCost, bad);
    return bad;
}

bool SetupDialog::checkProviderCosts()
{
    bool bad = false;
    for (QLineEdit *e : {m_ui.provider.startCost, m_ui.provider.freeMinutes}) {
        const bool b = HasBlank(e->text());
        MarkField(e, b);
        bad = bad || b;
    }
    return bad;
}

// --- tabs -----------------------------------------------------------------------------------

bool SetupDialog::mayLeaveTab(int leaving)
{
    if (m_suppressTabEvents)
        return true;
    if (leaving != TabPhone && leaving != TabProvider)
        return true;
    const bool phone = leaving == TabPhone;
    QComboBox *combo = phone ? m_ui.phone.groups : m_ui.provider.providers;
    // The enter steps warn only when they store the rows; otherwise the warnings come here, so
    // that a refused change always says why.
    const bool entered = combo->currentIndex() >= 0 && !IsRegisterNewText(combo->currentText());
    tariffEnter(phone ? TariffKind::Phone : TariffKind::Provider);
    const bool badTimes = phone ? checkPhoneTimes() : checkProviderTimes();
    const bool badNumbers = phone ? checkPhoneNumbers() : checkProviderNumbers();
    const bool badCosts = phone ? checkPhoneCosts() : checkProviderCosts();
    if (!entered) {
        if (badTimes)
            m_hooks.warn(Message(1), Message(20));
        if (badNumbers)
            m_hooks.warn(Message(1), Message(21));
        if (badCosts)
            m_hooks.warn(Message(1), SetupNoticeText(m_code, SetupNotice::BlankInCost));
    }
    return !(badTimes || badNumbers || badCosts);
}

void SetupDialog::afterTabChange(int index)
{
    if (m_suppressTabEvents)
        return;
    if (index == TabAlarm)
        updateAlarmControls();
    else if (index == TabPhone || index == TabProvider)
        loadTariffRows();
}

// --- Oppstart -------------------------------------------------------------------------------

void SetupDialog::onPickTitleClicked(int row)
{
    if (!m_hooks.pickProgramTitle)
        return;
    const QString title = m_hooks.pickProgramTitle(m_code);
    if (title.isEmpty())
        return;
    m_ui.start.titles[row].title->setText(title);
}

// --- Alarm ----------------------------------------------------------------------------------

void SetupDialog::updateAlarmControls()
{
    if (!m_ui.alarm.first->isChecked()) {
        for (QWidget *w : std::initializer_list<QWidget *> {
                 m_ui.alarm.firstMinutes, m_ui.alarm.firstMinutesLabel, m_ui.alarm.beep, m_ui.alarm.repeat, m_ui.alarm.wav, m_ui.alarm.noSound, m_ui.alarm.window,
                 m_ui.alarm.repeatMinutes, m_ui.alarm.repeatMinutesLabel, m_ui.alarm.beepSeconds, m_ui.alarm.beepSecondsLabel, m_ui.alarm.wavPlays,
                 m_ui.alarm.wavPlaysLabel, m_ui.alarm.wavFileButton, m_ui.alarm.soundTestButton, m_ui.alarm.windowSeconds, m_ui.alarm.windowSecondsLabel})
            w->setEnabled(false);
        return;
    }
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
    m_ui.alarm.soundTestButton->setEnabled(!m_ui.alarm.noSound->isChecked());
    m_ui.alarm.windowSeconds->setEnabled(m_ui.alarm.window->isChecked());
    m_ui.alarm.windowSecondsLabel->setEnabled(m_ui.alarm.window->isChecked());
}

void SetupDialog::onChooseWavFileClicked()
{
    const QString remembered = m_ui.alarm.wavFileButton->text();
    const QString file = m_hooks.chooseWavFile ? m_hooks.chooseWavFile(m_ui.alarm.wavDialogTitle) : QString();
    if (file.isEmpty()) {
        m_ui.alarm.wavFileButton->setText(remembered);
        return;
    }
    const QString problem = m_hooks.checkWavFile ? m_hooks.checkWavFile(file) : QString();
    if (!problem.isEmpty()) {
        // The player could not open it: keep the file chosen before and say why.
        m_hooks.warn(Message(1), SetupNoticeText(m_code, SetupNotice::WavUnplayable) + QLatin1Char('\n') + file + QStringLiteral("\n(") + problem + QLatin1Char(')'));
        m_ui.alarm.wavFileButton->setText(remembered);
        return;
    }
    m_wavFile = file;
    m_ui.alarm.wavFileButton->setText(FileNamePart(file));
}

void SetupDialog::onSoundTestClicked()
{
    if (!m_hooks.playSoundTest)
        return;
    if (m_ui.alarm.beep->isChecked())
        m_hooks.playSoundTest(m_ui.alarm.beepSeconds->value(), 0, m_wavFile);
    else if (m_ui.alarm.wav->isChecked() && m_ui.alarm.wavPlays->value() > 0)
        m_hooks.playSoundTest(0, m_ui.alarm.wavPlays->value(), m_wavFile);
}

// --- Brukere --------------------------------------------------------------------------------

void SetupDialog::updateUserControls()
{
    const bool on = !m_ui.users.noLogin->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *> {m_ui.users.users, m_ui.users.listLabel, m_ui.users.addButton, m_ui.users.renameButton, m_ui.users.deleteButton})
        w->setEnabled(on);
}

namespace {

QStringList ListEntries(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

} // namespace

void SetupDialog::onAddUserClicked()
{
    if (!m_hooks.askUserName)
        return;
    // Blanks at either end are not part of a name; a name of blanks only is no name.
    const QString name = m_hooks.askUserName(Message(22), Message(38), QString()).trimmed();
    if (name.isEmpty())
        return;
    if (!HasUser(ListEntries(m_ui.users.users), name))
        m_ui.users.users->addItem(name);
}

void SetupDialog::onRenameUserClicked()
{
    QListWidgetItem *item = m_ui.users.users->currentItem();
    if (!item || !item->isSelected() || !m_hooks.askUserName)
        return;
    const QString name = m_hooks.askUserName(Message(17), Message(38), item->text()).trimmed();
    if (name.isEmpty())
        return;
    QStringList users = ListEntries(m_ui.users.users);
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
    if (m_hooks.askYesNo(Message(1), Message(18), true))
        delete m_ui.users.users->takeItem(m_ui.users.users->row(item));
}

// --- Forsinkelse, Språk ---------------------------------------------------------------------

void SetupDialog::onPhoneDelayChanged() { m_ui.delay.phoneSeconds->setText(DelayText(m_ui.delay.phoneDelay->value())); }
void SetupDialog::onNetDelayChanged() { m_ui.delay.netSeconds->setText(DelayText(m_ui.delay.netDelay->value())); }

void SetupDialog::onLanguageChosen(int code)
{
    m_code = code;
    ApplySetupTexts(code, this);
    if (m_hooks.applyMainTexts)
        m_hooks.applyMainTexts(code);
}

// --- save and cancel ------------------------------------------------------------------------

void SetupDialog::onSaveClicked()
{
    // Settings that became unreadable while the dialog was open are not saved over: told once.
    if (const QString unreadable = SettingsUnreadable(m_dataDir); !unreadable.isEmpty()) {
        m_hooks.warn(Message(10), SettingsUnreadableText(m_code) + QStringLiteral("\n\n") + unreadable);
        return;
    }
    onPhoneGroupEntered();
    onProviderEntered();
    loadTariffRows();
    const bool saved = saveSetupControls();
    const bool badTimes = checkPhoneTimes() | checkProviderTimes();
    const bool badNumbers = checkPhoneNumbers() | checkProviderNumbers();
    const bool badCosts = checkPhoneCosts() | checkProviderCosts();
    if (saved && !badTimes && !badNumbers && !badCosts) {
        m_saved = true;
        saveAutostart();
        accept();
    }
}

// The start-at-login box shows whether the autostart entry is there.
void SetupDialog::loadAutostart()
{
    m_autostartShown = m_hooks.autostartOn && m_hooks.autostartOn();
    m_ui.start.autostartBox->setChecked(*m_autostartShown);
}

// Writes or removes the autostart entry when the box was changed; says so when that fails.
void SetupDialog::saveAutostart()
{
    const bool wanted = m_ui.start.autostartBox->isChecked();
    if (!m_autostartShown || *m_autostartShown == wanted || !m_hooks.setAutostart)
        return;
    if (const QString error = m_hooks.setAutostart(wanted); !error.isEmpty())
        m_hooks.warn(Message(1), AutostartFailedText(m_code).arg(error));
    else
        m_autostartShown = wanted;
}

bool SetupDialog::saveSetupControls()
{
    SetupValues v;
    for (int i = 0; i < 4; ++i)
        v.titles[i] = m_ui.start.titles[i].title->text();
    v.payer = m_ui.provider.paysYes->isChecked() ? 1 : m_ui.provider.paysNo->isChecked() ? 2
                                                                                         : 0;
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
    v.login = m_ui.users.noLogin->isChecked() ? 1 : 2;
    v.users = ListEntries(m_ui.users.users);
    v.phoneDelay = m_ui.delay.phoneDelay->value();
    v.netDelay = m_ui.delay.netDelay->value();
    v.language = m_ui.language.norwegian->isChecked() ? 1 : m_ui.language.swedish->isChecked() ? 2
        : m_ui.language.danish->isChecked()                                                    ? 3
                                                                                               : 0;
    v.phoneActive = m_ui.phone.groups->currentText();
    v.providerActive = m_ui.provider.providers->currentText();
    v.online = onlinePage()->values();

    const WriteResult r = SaveSetupValues(m_dataDir, v);
    if (!r.ok)
        m_hooks.warn(Message(10), r.error);
    return r.ok;
}

void SetupDialog::onCancelClicked()
{
    if (!m_hooks.askYesNo(Message(1), Message(19), false))
        return;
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
    QDialog::keyPressEvent(event);
}

// --- the sequence around the dialog ---------------------------------------------------------

SetupRunResult RunSetupDialog(const QString &dataDir, QWidget *parent, const std::function<int()> &reloadSettings,
                              const std::function<void(SetupDialog &)> &prepare)
{
    SetupRunResult result;
    result.languageBefore = AppliedLanguage() != 0 ? AppliedLanguage() : 1;
    result.language = result.languageBefore;

    // Settings that cannot be read cannot be changed: the dialog would save its defaults over them.
    if (const QString unreadable = SettingsUnreadable(dataDir); !unreadable.isEmpty()) {
        result.error = SettingsUnreadableText(result.languageBefore) + QStringLiteral("\n\n") + unreadable;
        return result;
    }
    const WriteResult snapshot = SnapshotSettings(dataDir);
    if (!snapshot.ok) {
        result.error = snapshot.error;
        DeleteSettingsSnapshot(dataDir);
        return result;
    }

    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        SetupDialog dialog(dataDir, result.languageBefore, parent);
        if (prepare)
            prepare(dialog);
        QApplication::restoreOverrideCursor();
        dialog.exec();
        result.saved = dialog.saved();
    }

    if (!result.saved) {
        const WriteResult restored = RestoreSettingsSnapshot(dataDir);
        if (!restored.ok)
            result.error = restored.error;
    }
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
