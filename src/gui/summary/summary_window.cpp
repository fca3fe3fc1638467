/*
 * Builds the summary dialog, keeps its fifteen figure fields filled from the usage logs, and opens
 * the other windows from its buttons. The constructor reads the stored periods, builds the widgets
 * top to bottom, wires the timers and buttons, and only then installs the default reports opener
 * and warning box. Three timers drive the window: the refresh timer computes the figures, the user
 * list timer fills the combo box from the log, and the retry timer refills the list after an
 * unreadable log. Figures are computed either in place or on the thread pool; with the thread
 * pool, a result for a user or period no longer chosen is dropped. While a child window runs, the
 * refresh timer is stopped and `m_childOpen` keeps activation changes from restarting it.
 * `ApplySummaryTexts` relabels the whole window for a language.
 */
#include "gui/summary/summary_window.h"

#include "texts/messages.h"
#include "reports/report_texts.h"
#include "desktop/message_boxes.h"
#include "storage/data_dir.h"
#include "storage/settings_file.h"
#include "monitor/settings.h"
#include "storage/text_file.h"
#include "reports/report_settings.h"
#include "gui/reports/reports_window.h"
#include "reports/summary_figures.h"
#include "gui/widgets/widget_helpers.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextStream>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace linjemon {

namespace {

// Navy shared by the title band, the headline, the box captions and the credit line.
const QColor kNavy(0, 0, 128);

// A figure field that only shows numbers: it is read-only, and NoFocus keeps tabbing from ever
// landing on it; the parent owns it.
QLineEdit *makeField(const QString &name, QWidget *parent, const QRect &geometry)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setGeometry(geometry);
    return field;
}

// The date text of a chosen day: 05.09 1996.
QString pickedDateText(const QDate &date)
{
    return date.toString(QStringLiteral("dd.MM yyyy"));
}

// A period date label that holds no chosen date: empty, or a prompt (which begins with "(").
bool notChosen(const QString &text) { return text.isEmpty() || text.startsWith(u'('); }

} // namespace

// A code that `IsLanguageCode` rejects falls back to 1, so for example 7 becomes 1.
SummaryWindow::SummaryWindow(const QString &dataDir, int code, const SummaryServices &services, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_dataDir(dataDir)
    , m_code(IsLanguageCode(code) ? code : 1)
    , m_services(services)
{
    // The clock is filled in at construction, so `now()` can call it without checking whether it
    // is empty.
    m_services.clock = OrSystemClock(services.clock);
    setObjectName(QStringLiteral("TForm12"));
    setWindowTitle(QStringLiteral("Linjemon - Version 3.0 - 96.09.17"));
    setFixedSize(540, 365);

    // Only the periods are taken from the settings; they must be read before the boxes exist,
    // because `showCaptionsAndRefresh` and `ApplySummaryTexts` read `m_periods`.
    const ReportSettings stored = ReadReportSettings(m_dataDir);
    m_periods = stored.periods;

    // The controls are made in the order of the window, top to bottom: the tab order follows it.
    buildHeading();
    buildBoxes();
    buildFooter();
    // The timers and the boxes must exist before `connectHandlers`, which connects to the timers
    // and to the buttons `periodButtons` reads from `m_boxes`.
    buildTimers();
    connectHandlers();
    // Last, so that setters called after construction replace these defaults rather than being
    // overwritten by them.
    installDefaults();
}

// The title bar panel, the headline and the user list.
void SummaryWindow::buildHeading()
{
    QLabel *titleBand = MakeLabel(this, QStringLiteral("Panel1"), QStringLiteral("Linjemon 3.0"), QRect(0, 0, 540, 41));
    titleBand->setAlignment(Qt::AlignCenter);
    titleBand->setAutoFillBackground(true);
    {
        QPalette pal = titleBand->palette();
        pal.setColor(QPalette::Window, kNavy);
        pal.setColor(QPalette::WindowText, Qt::yellow);
        titleBand->setPalette(pal);
        QFont f = titleBand->font();
        f.setPixelSize(29);
        f.setBold(true);
        titleBand->setFont(f);
    }

    // Left empty here; `showCaptionsAndRefresh` sets it from today's date.
    m_headline = MakeLabel(this, QStringLiteral("mainLabel"), QString(), QRect(12, 46, 360, 24));
    {
        QPalette pal = m_headline->palette();
        pal.setColor(QPalette::WindowText, kNavy);
        m_headline->setPalette(pal);
        QFont f = m_headline->font();
        f.setPixelSize(16);
        f.setBold(true);
        m_headline->setFont(f);
    }
    // Entry 0 is never treated as a chosen user: `fillUserList` keeps only a choice above index 0,
    // and `chosenUser` gives an empty filter for the all-users name.
    m_userList = new QComboBox(this);
    m_userList->setObjectName(QStringLiteral("Brukere"));
    m_userList->setEditable(false);
    m_userList->setGeometry(380, 46, 148, 24);
}

void SummaryWindow::buildBoxes()
{
    // The three boxes first, then their contents: the tab order follows.
    const QString titles[3] = {MeasureCaption(Measure::Time, 1), MeasureCaption(Measure::PhoneCost, 1),
                               MeasureCaption(Measure::NetCost, 1)};
    std::array<QGroupBox *, 3> boxes {};
    for (int i = 0; i < 3; ++i) {
        // Box index 0 is time, 1 is telephone cost and 2 is internet cost; `timeFields`,
        // `phoneFields` and `netFields` rely on this order.
        boxes[i] = new QGroupBox(titles[i], this);
        boxes[i]->setObjectName(QStringLiteral("GroupBox%1").arg(i + 1));
    }
    for (int i = 0; i < 3; ++i)
        m_boxes[i] = buildBox(boxes[i], i);
}

// The sponsor line, the button panel and the credit line.
void SummaryWindow::buildFooter()
{
    m_sponsorLine = MakeLabel(this, QStringLiteral("Panel2"), QStringLiteral("Bli sponsor av programmet, jeg trenger ny PC!"),
                              QRect(0, 281, 540, 20));
    m_sponsorLine->setAlignment(Qt::AlignCenter);
    m_sponsorLine->setAutoFillBackground(true);
    {
        QPalette pal = m_sponsorLine->palette();
        pal.setColor(QPalette::Window, QColor(255, 192, 192));
        pal.setColor(QPalette::WindowText, Qt::black);
        m_sponsorLine->setPalette(pal);
        QFont f = m_sponsorLine->font();
        f.setBold(true);
        m_sponsorLine->setFont(f);
    }

    auto *buttonPanel = new QWidget(this);
    buttonPanel->setObjectName(QStringLiteral("Panel6"));
    buttonPanel->setGeometry(0, 301, 540, 44);
    m_reportsButton = MakeButton(buttonPanel, QStringLiteral("BitBtn3"), In(1).translate("Summary", "Reports"), QRect(8, 8, 96, 28));
    m_setupButton = MakeButton(buttonPanel, QStringLiteral("BitBtn2"), QStringLiteral("Oppsett"), QRect(112, 8, 96, 28));
    m_editDataButton = MakeButton(buttonPanel, QStringLiteral("BitBtn1"), QStringLiteral("Endre data"), QRect(216, 8, 96, 28));
    m_aboutButton = MakeButton(buttonPanel, QStringLiteral("BitBtn4"), In(1).translate("Summary", "About.."), QRect(320, 8, 104, 28));
    m_closeButton = MakeButton(buttonPanel, QStringLiteral("lukk"), In(1).translate("Summary", "Close window"), QRect(432, 8, 100, 28));
    // Every button is first made non-auto-default, so the Reports button alone stays default and
    // Enter triggers it.
    for (QPushButton *b : {m_reportsButton, m_setupButton, m_editDataButton, m_aboutButton, m_closeButton})
        b->setAutoDefault(false);
    m_reportsButton->setAutoDefault(true);
    m_reportsButton->setDefault(true);

    m_creditLine = MakeLabel(this, QStringLiteral("Panel3"), CreditLine(m_code), QRect(0, 345, 540, 20));
    m_creditLine->setAlignment(Qt::AlignCenter);
    m_creditLine->setAutoFillBackground(true);
    {
        QPalette pal = m_creditLine->palette();
        pal.setColor(QPalette::Window, kNavy);
        pal.setColor(QPalette::WindowText, Qt::yellow);
        m_creditLine->setPalette(pal);
    }
}

void SummaryWindow::buildTimers()
{
    // The first tick comes 1 s after a start; `refreshFigures` then widens the interval to 5 s.
    // `onUserChosen`, `fillUserList` and `refreshDone` shorten it again for a prompt recompute.
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setObjectName(QStringLiteral("Timer1"));
    m_refreshTimer->setInterval(1000);
    // A 10 ms delay that `fillUserList` stops on entry, so each start fills the list once.
    m_userListTimer = new QTimer(this);
    m_userListTimer->setObjectName(QStringLiteral("Timer2"));
    m_userListTimer->setInterval(10);
    // Started only when the log could not be read; after 5 s it hands over to the user list timer.
    m_userListRetryTimer = new QTimer(this);
    m_userListRetryTimer->setObjectName(QStringLiteral("Timer3"));
    m_userListRetryTimer->setInterval(5000);
}

void SummaryWindow::connectHandlers()
{
    connect(m_refreshTimer, &QTimer::timeout, this, &SummaryWindow::refreshFigures);
    connect(m_userListTimer, &QTimer::timeout, this, &SummaryWindow::fillUserList);
    connect(m_userListRetryTimer, &QTimer::timeout, this, &SummaryWindow::retryUserList);
    // A new user only shortens the refresh interval; the figures follow on the next tick, and
    // `refreshFigures` then restores 5 s.
    connect(m_userList, &QComboBox::currentIndexChanged, this, &SummaryWindow::onUserChosen);
    for (QPushButton *b : periodButtons())
        connect(b, &QPushButton::clicked, this, [this, b] { pickPeriodDate(b); });
    connect(m_reportsButton, &QPushButton::clicked, this, &SummaryWindow::openReportsWindow);
    connect(m_setupButton, &QPushButton::clicked, this, &SummaryWindow::openSetup);
    connect(m_editDataButton, &QPushButton::clicked, this, &SummaryWindow::openEditData);
    connect(m_aboutButton, &QPushButton::clicked, this, &SummaryWindow::openAboutBox);
    connect(m_closeButton, &QPushButton::clicked, this, &SummaryWindow::closeWindow);
}

// The reports window, which lives beside this one, and the warning box of the program's
// message boxes. The windows of the other folders are set by the wiring.
void SummaryWindow::installDefaults()
{
    // The context's lambdas keep the window pointer and ask it at call time, so the reports window
    // sees the current clock and the open lines at the moment of each query.
    m_openReports = [](SummaryWindow *form) {
        ReportsContext context;
        context.dataDir = form->m_dataDir;
        context.language = form->languageCode();
        context.now = [form] { return form->now(); };
        context.openLines = [form] {
            const QDateTime moment = form->now();
            OpenLines lines;
            if (form->m_services.openPhoneLine)
                lines.phone = form->m_services.openPhoneLine(moment);
            if (form->m_services.openNetLine)
                lines.net = form->m_services.openNetLine(moment);
            return lines;
        };
        context.opened = form->m_services.reportsOpened;
        ShowReportsWindow(form, context);
    };
    // `boxes` is captured by value now; the lambda keeps that pointer and never reads `m_services`
    // again.
    m_warn = [boxes = m_services.boxes](QWidget *parent, const QString &caption, const QString &text) {
        if (boxes)
            boxes->warn(parent, caption, text);
        else
            QTextStream(stderr) << "linjemon: " << caption << ' ' << text << '\n';
    };
}

SummaryWindow::~SummaryWindow() = default;

SummaryWindow::FigureBox SummaryWindow::buildBox(QGroupBox *box, int column)
{
    // The columns sit 178 px apart: x is 12, 190 and 368, each 160 px wide.
    box->setGeometry(12 + column * 178, 74, 160, 201);
    QFont f = box->font();
    f.setBold(true);
    box->setFont(f);
    QPalette pal = box->palette();
    pal.setColor(QPalette::WindowText, kNavy);
    box->setPalette(pal);
    // The contents keep the window's ordinary weight and colour (set outright, so that the
    // caption's bold navy does not reach them).
    QFont plain = font();
    plain.setBold(false);
    QPalette plainPal = palette();
    plainPal.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));

    // Object-name prefixes per column; for example column 1, row 2 gives the label "PrisL2" and
    // the field "Pris2".
    static const char *const prefixes[3][2] = {{"TidL", "tid"}, {"PrisL", "Pris"}, {"IspL", "Isp"}};
    const QString labelPrefix = QString::fromLatin1(prefixes[column][0]);
    const QString fieldPrefix = QString::fromLatin1(prefixes[column][1]);
    std::array<QLabel *, 4> labels {};
    std::array<QLineEdit *, 5> fields {};
    // Four caption rows at y 20, 45, 70 and 95; the fifth, period field sits at y 122, beside the
    // period caption.
    for (int row = 0; row < 4; ++row) {
        labels[row] = MakeLabel(box, labelPrefix + QString::number(row + 1), QString(), QRect(5, 20 + row * 25, 83, 21));
        fields[row] = makeField(fieldPrefix + QString::number(row + 1), box, QRect(88, 20 + row * 25, 66, 21));
    }
    // Today and week captions need no date; the month and year captions depend on today and are
    // set in `showCaptionsAndRefresh`.
    labels[0]->setText(SummaryTodayCaption(1));
    labels[1]->setText(SummaryWeekCaption(1));
    fields[4] = makeField(fieldPrefix + QStringLiteral("5"), box, QRect(88, 122, 66, 21));

    static const char *const periodNames[3][6] = {
        {"perLab1", "TidPfKnapp", "TidPTKnapp", "TidPf", "TidPt", ""},
        {"PerLab2", "PrisPfknapp", "PrisPtknapp", "PrisPf", "PrisPt", ""},
        {"PerLab3", "IspPfknapp", "IspPtknapp", "IspPf", "IspPt", ""}};
    // The object names come from `periodNames`, indexed by column.
    QLabel *per = MakeLabel(box, QString::fromLatin1(periodNames[column][0]), QStringLiteral("Periode:"),
                            QRect(6, 122, 82, 21));
    QPushButton *from = MakeButton(box, QString::fromLatin1(periodNames[column][1]), In(1).translate("Summary", "From"),
                                   QRect(6, 148, 40, 21));
    from->setAutoDefault(false);
    QPushButton *to = MakeButton(box, QString::fromLatin1(periodNames[column][2]), In(1).translate("Summary", "To"),
                                 QRect(6, 172, 40, 21));
    to->setAutoDefault(false);
    QLabel *fromLabel = MakeLabel(box, QString::fromLatin1(periodNames[column][3]), QString(), QRect(52, 148, 100, 21));
    QLabel *toLabel = MakeLabel(box, QString::fromLatin1(periodNames[column][4]), QString(), QRect(52, 172, 100, 21));

    // This must run after every child of the box exists; otherwise a widget made later would
    // inherit the bold navy of the caption.
    for (QWidget *w : box->findChildren<QWidget *>()) {
        w->setFont(plain);
        w->setPalette(plainPal);
    }

    // The four row labels become `captions`, in the order of the `FigureBox` members.
    return {box, labels, fields, per, from, to, fromLabel, toLabel};
}

std::array<QPushButton *, 6> SummaryWindow::periodButtons() const
{
    // The order here is from/to per box, and `periodLabels` uses the same order, so one index maps
    // a button to its label.
    const auto &[time, phone, net] = m_boxes;
    return {time.fromButton, time.toButton, phone.fromButton, phone.toButton, net.fromButton, net.toButton};
}

std::array<QLabel *, 6> SummaryWindow::periodLabels() const
{
    const auto &[time, phone, net] = m_boxes;
    return {time.fromDate, time.toDate, phone.fromDate, phone.toDate, net.fromDate, net.toDate};
}

QDateTime SummaryWindow::now() const
{
    return m_services.clock();
}

void SummaryWindow::showEvent(QShowEvent *event)
{
    // Only a show the program asks for centres the window and refreshes it; a spontaneous show
    // from the window system, such as a restore, leaves both alone.
    if (!event->spontaneous()) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        showCaptionsAndRefresh();
    }
    QDialog::showEvent(event);
}

void SummaryWindow::changeEvent(QEvent *event)
{
    // The base class handles the event first; only activation changes concern this window.
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (!isActiveWindow()) {
        // Another window of the program took the focus; a switch to another program keeps the
        // figures running.
        QWidget *active = QApplication::activeWindow();
        // With no active window, focus went to another program, and the figures keep running.
        if (active && active != this)
            pauseRefresh();
    } else if (m_stoppedByDeactivation && !m_childOpen) {
        // Back from a window of the program that this one did not open (the alarm box, say).
        m_stoppedByDeactivation = false;
        m_refreshTimer->start();
    }
}

void SummaryWindow::showCaptionsAndRefresh()
{
    // All captions are derived from the window clock's date: rows 2 and 3 take the month and year
    // captions.
    const QDate today = now().date();
    m_headline->setText(SummaryHeadline(today, m_code));
    const QString month = SummaryMonthCaption(today, m_code);
    for (const FigureBox &b : m_boxes)
        b.captions[2]->setText(month);
    const QString year = SummaryYearCaption(today, m_code);
    for (const FigureBox &b : m_boxes)
        b.captions[3]->setText(year);
    const auto labels = periodLabels();
    // An empty or prompt value in `m_periods` is passed on as an empty text; a chosen date is
    // passed as stored.
    for (int i = 0; i < 6; ++i)
        labels[i]->setText(PeriodDateLabel(notChosen(m_periods[i]) ? QString() : m_periods[i], m_code));
    // `start` restarts the timer from zero with its current interval.
    m_refreshTimer->start();
}

void SummaryWindow::refreshFigures()
{
    // Whatever short interval started this tick, later ticks come every 5 s.
    m_refreshTimer->setInterval(5000);
    computeFigures();
}

void SummaryWindow::retryUserList()
{
    // The retry runs once per failure; the next failure starts it again.
    m_userListRetryTimer->stop();
    m_userListTimer->start();
}

// Setting the interval of a running timer restarts it, so the next tick comes after 10 ms; a
// stopped timer stays stopped.
void SummaryWindow::onUserChosen() { m_refreshTimer->setInterval(10); }

void SummaryWindow::fillUserListSoon() { m_userListTimer->start(); }

void SummaryWindow::pauseRefresh()
{
    // The flag is set only if the timer was running, so reactivation never starts a timer that was
    // stopped for another reason.
    if (m_refreshTimer->isActive())
        m_stoppedByDeactivation = true;
    m_refreshTimer->stop();
}

void SummaryWindow::fillUserList()
{
    m_userListTimer->stop();
    bool readable = true;
    // An unreadable log still rebuilds the list from whatever names came back; the retry fills it
    // again 5 s later.
    const QList<QByteArray> names = SummaryUserList(m_dataDir, m_code, &readable);
    if (!readable)
        m_userListRetryTimer->start();
    // The user chosen before stays chosen while the log still has that name.
    const QString chosen = m_userList->currentIndex() > 0 ? m_userList->currentText() : QString();
    QStringList entries;
    for (const QByteArray &name : names)
        entries.append(fromCp1252(name));
    {
        // With the signals blocked, `clear` and `addItems` do not reach `onUserChosen` on every
        // change.
        const QSignalBlocker block(m_userList);
        m_userList->clear();
        m_userList->addItems(SortedUserList(m_code, entries));
        // The old choice is kept when it is found above index 0; not found (-1) or index 0 falls
        // back to the first entry.
        int index = chosen.isEmpty() ? -1 : m_userList->findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive);
        m_userList->setCurrentIndex(index > 0 ? index : 0);
    }
    // The figures for the rebuilt list follow after 100 ms.
    m_refreshTimer->setInterval(100);
    m_refreshTimer->start();
}

QByteArray SummaryWindow::chosenUser() const
{
    const QString user = m_userList->currentText();
    // A blank entry or the all-users name gives an empty filter; any other name is encoded in
    // CP1252.
    return !user.isEmpty() && !IsAllUsersName(user) ? toCp1252(user) : QByteArray();
}

std::array<QString, 6> SummaryWindow::chosenPeriods() const
{
    // These are the label texts as shown, prompts included, not `m_periods`.
    std::array<QString, 6> periods;
    const auto labels = periodLabels();
    for (int i = 0; i < 6; ++i)
        periods[i] = labels[i]->text();
    return periods;
}

void SummaryWindow::computeFigures()
{
    // One refresh at a time: a tick that finds the last one still running leaves it to finish
    // (the next tick asks again) rather than queue another behind it.
    if (m_refreshing)
        return;
    // One moment serves both the date and the open lines, so they agree even across midnight.
    const QDateTime moment = now();
    SummaryInput input;
    input.dataDir = m_dataDir;
    input.today = moment.date();
    input.user = chosenUser();
    input.periods = chosenPeriods();
    if (m_services.openPhoneLine)
        input.phoneOpenLine = m_services.openPhoneLine(moment);
    if (m_services.openNetLine)
        input.netOpenLine = m_services.openNetLine(moment);
    if (m_services.refreshOffThread)
        startRefresh(input);
    else
        showFigures(linjemon::SummaryFigures(input));
}

void SummaryWindow::startRefresh(const SummaryInput &input)
{
    // The watcher is made once and reused; each `setFuture` replaces the future it watches.
    if (!m_refresh) {
        m_refresh = new QFutureWatcher<SummaryResult>(this);
        connect(m_refresh, &QFutureWatcherBase::finished, this, &SummaryWindow::refreshDone);
    }
    m_refreshing = true;
    // What this refresh was asked for; `refreshDone` compares it with the current choice.
    m_refreshUser = input.user;
    m_refreshPeriods = input.periods;
    // The task holds its own copy of what it reads; the window may close before it is done.
    auto promise = std::make_shared<QPromise<SummaryResult>>();
    m_refresh->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, input] {
        promise->start();
        promise->addResult(linjemon::SummaryFigures(input));
        promise->finish();
    });
}

void SummaryWindow::refreshDone()
{
    m_refreshing = false;
    // A finished future without a result leaves the old figures in place.
    if (m_refresh->future().resultCount() == 0)
        return;
    // Figures of a user or period no longer chosen are not shown; the next refresh comes at once.
    if (m_refreshUser != chosenUser() || m_refreshPeriods != chosenPeriods()) {
        if (m_refreshTimer->isActive())
            m_refreshTimer->setInterval(10);
        return;
    }
    showFigures(m_refresh->future().result());
}

void SummaryWindow::showFigures(const SummaryResult &r)
{
    const auto time = timeFields();
    const auto phone = phoneFields();
    const auto net = netFields();
    // Without telephone figures, only the time fields are cleared; the cost fields keep their last
    // texts.
    if (!r.phoneComputed) {
        for (QLineEdit *f : time)
            f->clear();
        return;
    }
    for (int i = 0; i < 5; ++i) {
        time[i]->setText(r.timeTexts[i]);
        phone[i]->setText(r.phoneTexts[i]);
    }
    for (int i = 0; i < 5; ++i)
        net[i]->setText(r.netComputed ? r.netTexts[i] : QString());
}

void SummaryWindow::pickPeriodDate(QPushButton *sender)
{
    const auto buttons = periodButtons();
    const auto labels = periodLabels();
    const auto it = std::find(buttons.begin(), buttons.end(), sender);
    // A sender that is none of the six buttons changes nothing and does not restart the timer.
    if (it == buttons.end())
        return;
    // With no picker, or when the user cancels, no date is set, but the timer below is still
    // restarted.
    const std::optional<QDate> date = m_pickDate ? m_pickDate(this, MessageText(m_code, MessageId::ChooseDate)) : std::nullopt;
    if (date && date->isValid()) {
        labels[it - buttons.begin()]->setText(pickedDateText(*date));
        // All six texts are copied, prompts included; `notChosen` tells them apart later.
        for (int i = 0; i < 6; ++i)
            m_periods[i] = labels[i]->text();
        storePeriods();
    }
    // The picker may have paused the refresh on deactivation; the timer is restarted here, so the
    // flag is cleared to stop `changeEvent` from starting it again.
    m_stoppedByDeactivation = false;
    m_refreshTimer->start();
}

void SummaryWindow::storePeriods()
{
    const WriteResult written = StorePeriods(m_dataDir, m_periods);
    // On failure the user is warned; the new period stays in `m_periods` in memory.
    if (!written.ok && m_warn) {
        m_warn(this, MessageText(m_code, MessageId::Warning),
               In(m_code).translate("Summary", "The period could not be saved in lm.ini (%1). It applies until the window is closed.").arg(written.error));
    }
}

void SummaryWindow::openWindow(const std::function<void(SummaryWindow *)> &open)
{
    m_refreshTimer->stop();
    // While set, `changeEvent` does not restart the refresh as focus moves to and from the child.
    m_childOpen = true;
    if (open)
        open(this);
    m_childOpen = false;
    m_stoppedByDeactivation = false;
    // The list is rebuilt from its first entry: the window just closed (data maintenance) may
    // have removed the user chosen before. The figures of that entry follow at once.
    m_userList->setCurrentIndex(0);
    m_userListTimer->start();
    showCaptionsAndRefresh();
}

void SummaryWindow::openReportsWindow() { openWindow(m_openReports); }
void SummaryWindow::openEditData() { openWindow(m_openEditData); }
void SummaryWindow::openAboutBox() { openWindow(m_openAbout); }

void SummaryWindow::openSetup()
{
    const int before = m_code;
    m_refreshTimer->stop();
    m_childOpen = true;
    SummarySetupResult result;
    // With no setup runner the result keeps the current language and `saved` stays false, so the
    // texts are reapplied in the same language.
    result.language = before;
    if (m_runSetup)
        result = m_runSetup(this);
    m_childOpen = false;
    m_stoppedByDeactivation = false;
    if (!result.error.isEmpty() && m_warn)
        m_warn(this, MessageText(m_code, MessageId::Warning), result.error);
    // An invalid language in the result keeps the code from before.
    const int code = IsLanguageCode(result.language) ? result.language : before;
    // The periods as the settings now hold them (a cancel may have put an older file back).
    m_periods = ReadReportSettings(m_dataDir).periods;
    // Texts are reapplied when the user did not save or the language changed; a save in the same
    // language skips this.
    if (!result.saved || code != before) {
        m_code = code;
        if (m_services.applyMainTexts)
            m_services.applyMainTexts(code);
        // This also updates `m_code`.
        ApplySummaryTexts(code, this);
    }
    update();
    m_userListTimer->start();
    showCaptionsAndRefresh();
}

void SummaryWindow::closeWindow()
{
    // All three timers stop, so no tick or list fill runs after the dialog is hidden.
    m_refreshTimer->stop();
    m_userListTimer->stop();
    m_userListRetryTimer->stop();
    QDialog::reject();
}

// Esc takes the same path as the close button, so the timers stop too.
void SummaryWindow::reject() { closeWindow(); }

void ApplySummaryTexts(int code, SummaryWindow *form)
{
    // An invalid code or a null window changes nothing, not even the application language.
    if (!IsLanguageCode(code) || !form)
        return;
    ApplyLanguage(code);
    form->m_code = code;
    // Box 0 takes its title straight from the translation; boxes 1 and 2 use `MeasureCaption`.
    form->m_boxes[0].box->setTitle(In(code).translate("Summary", "Time online"));
    form->m_boxes[1].box->setTitle(MeasureCaption(Measure::PhoneCost, code));
    form->m_boxes[2].box->setTitle(MeasureCaption(Measure::NetCost, code));
    const QString today = SummaryTodayCaption(code);
    for (const SummaryWindow::FigureBox &b : form->m_boxes)
        b.captions[0]->setText(today);
    const QString week = In(code).translate("Summary", "This week:");
    for (const SummaryWindow::FigureBox &b : form->m_boxes)
        b.captions[1]->setText(week);
    const QString period = In(code).translate("Summary", "Period:");
    for (const SummaryWindow::FigureBox &b : form->m_boxes)
        b.periodCaption->setText(period);
    const QString from = In(code).translate("Summary", "From");
    for (const SummaryWindow::FigureBox &b : form->m_boxes)
        b.fromButton->setText(from);
    const QString to = In(code).translate("Summary", "To");
    for (const SummaryWindow::FigureBox &b : form->m_boxes)
        b.toButton->setText(to);
    // A chosen date stays; only the labels without one show the prompt of the language.
    const auto labels = form->periodLabels();
    for (int i = 0; i < 6; ++i) {
        // The check reads `m_periods`, not the labels, so a chosen date keeps its label.
        if (notChosen(form->m_periods[i]))
            labels[i]->setText(MessageText(code, MessageId::ChooseDateEntry));
    }
    form->m_sponsorLine->setText(In(code).translate("Summary", "Sponsor this program, I need a new PC!"));
    form->m_closeButton->setText(In(code).translate("Summary", "Close window"));
    form->m_editDataButton->setText(In(code).translate("Summary", "Edit data"));
    form->m_setupButton->setText(In(code).translate("Summary", "Setup"));
    form->m_reportsButton->setText(In(code).translate("Summary", "Reports"));
    form->m_aboutButton->setText(In(code).translate("Summary", "About.."));
    form->m_creditLine->setText(CreditLine(code));
    form->update();
}

} // namespace linjemon
