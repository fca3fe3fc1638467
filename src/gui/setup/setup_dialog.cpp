// The setup dialog: its construction and connections, the change of tabs and the sequence
// around the dialog. Loading and saving the controls are in setup_dialog_load_save.cpp, the
// handlers of the tabs' controls in setup_dialog_handlers.cpp.
#include "gui/setup/setup_dialog.h"

#include "texts/messages.h"
#include "gui/setup/online_tab.h"
#include "monitor/settings.h"
#include "platform/autostart.h"
#include "storage/settings_file.h"
#include "gui/widgets/widget_helpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTextStream>

#include <array>

namespace linjemon {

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

    const auto languages = m_ui.language.choices();
    for (size_t i = 0; i < languages.size(); ++i)
        connect(languages[i], &QRadioButton::toggled, this, [this, code = int(i) + 1](bool on) {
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
            m_hooks.warn(Message(MessageId::Warning), Message(MessageId::InvalidTimes));
        if (badNumbers)
            m_hooks.warn(Message(MessageId::Warning), Message(MessageId::InvalidNumbers));
        if (badCosts)
            m_hooks.warn(Message(MessageId::Warning), SetupNoticeText(m_code, SetupNotice::BlankInCost));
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
