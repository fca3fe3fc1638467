#include "monitor/ui/main_window.h"

#include "texts/messages.h"
#include "monitor/ui/alarm_box.h"
#include "monitor/ui/main_texts.h"
#include "monitor/ui/user_choice.h"
#include "platform/message_boxes.h"
#include "platform/online_probe.h"
#include "platform/sound.h"
#include "platform/tray_icon.h"
#include "platform/window_list.h"
#include "storage/usage_log.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTextStream>
#include <QTimer>
#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace linjemon {

namespace {

QString writeFailedText(int code, const QString &error)
{
    switch (code) {
    case 2:
        return QStringLiteral("Loggfilen kan inte skrivas (%1). Linjemon försöker igen varje sekund; "
                              "inget går förlorat så länge programmet körs.").arg(error);
    case 3:
        return QStringLiteral("Logfilen kan ikke skrives (%1). Linjemon prøver igen hvert sekund; "
                              "intet går tabt, så længe programmet kører.").arg(error);
    default:
        return QStringLiteral("Loggfilen kan ikke skrives (%1). Linjemon prøver igjen hvert sekund; "
                              "ingenting går tapt så lenge programmet kjører.").arg(error);
    }
}

QString writeRecoveredText(int code)
{
    switch (code) {
    case 2: return QStringLiteral("Loggfilen skrivs igen som vanligt.");
    case 3: return QStringLiteral("Logfilen skrives igen som normalt.");
    default: return QStringLiteral("Loggfilen skrives igjen som normalt.");
    }
}

QTimer *makeTimer(const char *name, int interval, QObject *parent)
{
    auto *t = new QTimer(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(interval);
    return t;
}

} // namespace

QString TForm1::ToolTipText()
{
    return QStringLiteral("Linjemon - holder øye med tid og kostnad på nett");
}

TForm1::TForm1(const QString &dataDir, const MainWindowServices &services, QWidget *parent)
    : QWidget(parent), m_services(services), m_monitor(dataDir)
{
    m_services.clock = OrSystemClock(services.clock);
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Linjemon"));
    // Never on screen: no task-bar button, no window.
    setAttribute(Qt::WA_DontShowOnScreen);
    move(-5000, 0);

    TrayIcon1 = services.tray;
    if (TrayIcon1)
        TrayIcon1->setObjectName(QStringLiteral("TrayIcon1"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Statistikk1 = PopupMenu1->addAction(QStringLiteral("&Åpne"));
    Statistikk1->setObjectName(QStringLiteral("Statistikk1"));
    Budsjett1 = PopupMenu1->addAction(QStringLiteral("&Budsjett"));
    Budsjett1->setObjectName(QStringLiteral("Budsjett1"));
    sk1 = PopupMenu1->addSeparator();
    sk1->setObjectName(QStringLiteral("sk1"));
    Avslutt1 = PopupMenu1->addAction(QStringLiteral("&Avslutt"));
    Avslutt1->setObjectName(QStringLiteral("Avslutt1"));
    connect(Statistikk1, &QAction::triggered, this, &TForm1::Statistikk1Click);
    connect(Avslutt1, &QAction::triggered, this, &TForm1::Avslutt1Click);

    Timer1 = makeTimer("Timer1", 200, this);
    Timer2 = makeTimer("Timer2", 30000, this);
    Timer3 = makeTimer("Timer3", 1000, this);
    AlarmBeep = makeTimer("AlarmBeep", 1000, this);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    connect(Timer3, &QTimer::timeout, this, &TForm1::Timer3Timer);
    connect(AlarmBeep, &QTimer::timeout, this, &TForm1::AlarmBeepTimer);

    brukere = new QComboBox(this);
    brukere->setObjectName(QStringLiteral("brukere"));
    brukere->hide();

    alLydWavSpill = services.wavPlayer;
    if (alLydWavSpill) {
        alLydWavSpill->setObjectName(QStringLiteral("alLydWavSpill"));
        connect(alLydWavSpill, &WavPlayer::finished, this, &TForm1::alLydWavSpillNotify);
        // A player error makes the rest of that alarm silent.
        connect(alLydWavSpill, &WavPlayer::failed, this, [this] { m_sound.silence(); });
    }

    for (int i = 0; i <= 13; ++i)
        m_pictures[i] = TrayPicture(i);

    if (TrayIcon1) {
        TrayIcon1->setIcon(m_pictures[0]);
        TrayIcon1->setToolTip(ToolTipText());
        TrayIcon1->setContextMenu(PopupMenu1);
        connect(TrayIcon1, &TrayIcon::clicked, this, &TForm1::Statistikk1Click);
        connect(TrayIcon1, &TrayIcon::doubleClicked, this, &TForm1::Statistikk1Click);
    }

    // The user-choice window lives as long as the main window.
    m_form7 = std::make_unique<TForm7>();
    m_monitor.setUserSource([this] {
        return UserChoice{m_form7->usersOffered(), m_form7->selectedUser()};
    });
}

TForm1::~TForm1() = default;

TForm3 *TForm1::alarmBox() const { return static_cast<TForm3 *>(m_alarmBox.data()); }

QDateTime TForm1::now() const
{
    return m_services.clock();
}

StartupReport TForm1::FormCreate()
{
    hide();
    Timer3->start();
    StartupReport report = m_monitor.startUp();
    showStarted();
    // A start-up write that failed (settings, the merge of an interrupted Session, backups) is
    // told once; held lines are then merged at the ticks and their recovery told.
    tellWriteNotice(report.notice);
    return report;
}

void TForm1::showStarted()
{
    brukere->clear();
    brukere->addItems(m_monitor.settings().users);
    Statistikk1->setText(OpenMenuText(m_monitor.settings().language));
    if (TrayIcon1)
        TrayIcon1->show();
}

StartupReport TForm1::FormCreateBackupsLater(std::function<void(const StartupReport &)> done)
{
    hide();
    Timer3->start();
    auto report = std::make_shared<StartupReport>(m_monitor.startUpBeforeBackups());
    showStarted();
    tellWriteNotice(report->notice);
    // The copies of two large logs, each flushed to disk, take a good part of a second: they
    // are made on another thread while the icon is up. They only read the logs and write the
    // backups, which nothing else writes.
    auto *backups = new QFutureWatcher<QStringList>(this);
    connect(backups, &QFutureWatcherBase::finished, this, [this, backups, report, done = std::move(done)] {
        tellWriteNotice(m_monitor.finishStartUp(*report, backups->result()));
        backups->deleteLater();
        if (done)
            done(*report);
    });
    auto promise = std::make_shared<QPromise<QStringList>>();
    backups->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, dataDir = m_monitor.dataDir()] {
        promise->start();
        promise->addResult(BackupUsageLogs(dataDir));
        promise->finish();
    });
    return *report;
}

bool TForm1::probeConnected()
{
    const Settings &s = m_monitor.settings();
    if (m_services.online)
        return m_services.online->isConnected(s.titles, s.online);
    return m_services.windows && IsConnected(s.titles, *m_services.windows);
}

void TForm1::Timer3Timer()
{
    const bool connected = probeConnected();
    if (connected && !Timer1->isActive())
        Timer1->start();
    else if (!connected)
        Timer1->stop();

    const TickResult r = m_monitor.tick(now(), connected);
    const int language = m_monitor.settings().language;

    if (r.sessionStarted) {
        brukere->clear();
        brukere->addItems(m_monitor.settings().users);
        ApplyMainTexts(language, this, m_form7.get());
        Timer2->start();
        // A new connection while the window of the last one is still open keeps that window:
        // its answer is taken for the new Session.
        // Headless, the list is prepared and never shown: the Session goes to its first entry.
        if (!m_form7->isVisible()) {
            QStringList names;
            for (int i = 0; i < brukere->count(); ++i)
                names.append(brukere->itemText(i));
            m_form7->PrepareUserChoice(names);
        }
        if (!m_form7->isVisible() && !m_services.headless) {
            m_form7->Timer1->start();
            m_form7->show();
            m_form7->raise();
            m_form7->activateWindow();
        }
    }
    if (r.sessionEnded)
        Timer2->stop();
    if (r.alarm.fired)
        startAlarm(r.alarm);
    tellWriteNotice(r.notice);
}

void TForm1::startAlarm(const AlarmFire &fire)
{
    const AlarmSettings &settings = m_monitor.settings().alarm;
    if (fire.soundChoice == 2) {
        m_sound.startBeeps(fire.soundCount);
        AlarmBeep->start();
    } else if (fire.soundChoice == 3 && alLydWavSpill) {
        alLydWavSpill->setFile(settings.wavFile);
        if (m_sound.startPlays(fire.soundCount))
            alLydWavSpill->play();
    }
    if (!fire.box || m_services.headless) {
        m_monitor.alarmDone();
        return;
    }
    const int language = m_monitor.settings().language;
    auto *box = new TForm3;
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->Label1->setText(MessageText(language, 39));
    box->Label2->setText(DurationText(fire.onlineSeconds, language));
    box->Timer2->setInterval(qMax(0, fire.boxSeconds) * 1000);
    box->setWindowModality(Qt::ApplicationModal);
    connect(box, &QDialog::finished, this, [this] { m_monitor.alarmDone(); });
    m_alarmBox = box;
    box->show();
}

void TForm1::AlarmBeepTimer()
{
    if (m_services.beeper)
        m_services.beeper->beep();
    if (!m_sound.beepStep())
        AlarmBeep->stop();
}

void TForm1::alLydWavSpillNotify()
{
    if (m_sound.playEnded() && alLydWavSpill)
        alLydWavSpill->play();
}

void TForm1::tellWriteNotice(const WriteNotice &notice)
{
    const int language = m_monitor.settings().language;
    QString text;
    if (notice.failed)
        text = writeFailedText(language, notice.error);
    else if (notice.recovered)
        text = writeRecoveredText(language);
    else
        return;
    if (TrayIcon1 && TrayIcon1->isAvailable())
        TrayIcon1->showMessage(QStringLiteral("Linjemon"), text, notice.failed);
    QTextStream(stderr) << "linjemon: " << text << '\n';
}

void TForm1::Timer1Timer()
{
    if (Timer1->interval() == 500)
        Timer1->setInterval(200);
    if (TrayIcon1)
        TrayIcon1->setIcon(m_pictures[m_iconFrame]);
    ++m_iconFrame;
    if (m_iconFrame > 13)
        m_iconFrame = 1;
    if (m_iconFrame == 2)
        Timer1->setInterval(500);
}

void TForm1::Timer2Timer()
{
    tellWriteNotice(m_monitor.flush(now()));
}

void TForm1::Statistikk1Click()
{
    if (m_summaryOpen)
        return;
    m_summaryOpen = true;
    ApplyMainTexts(m_monitor.settings().language, this, m_form7.get());
    if (openSummary)
        openSummary([this] { m_summaryOpen = false; });
    else
        m_summaryOpen = false;
}

void TForm1::Avslutt1Click()
{
    if (m_monitor.online() && m_services.boxes) {
        if (!m_services.boxes->askYesNo(this, MessageOrNorwegian(1), MessageOrNorwegian(0)))
            return;
    }
    FormCloseQuery();
    emit exitRequested();
}

void TForm1::FormCloseQuery()
{
    const CloseReport report = m_monitor.close(now());
    Timer1->stop();
    Timer2->stop();
    for (int i = 0; i < report.unwritten.size(); ++i)
        QTextStream(stderr) << "linjemon: a record could not be written (" << report.errors.value(i)
                            << "): " << QString::fromLatin1(report.unwritten[i].line) << '\n';
    for (const QString &file : report.rescued)
        QTextStream(stderr) << "linjemon: the data directory could not be written; its records are kept in "
                            << file << " and go into the logs at the next start\n";
}

void TForm1::closeEvent(QCloseEvent *event)
{
    FormCloseQuery();
    event->accept();
}

} // namespace linjemon
