/*
 * Runs the summary window, which shows three boxes of figures for time, phone cost and internet
 * cost: today, this week, this month, this year and a chosen period, for every user or for the one
 * picked in the list. Three timers drive it. Timer2 fills the user list once per start, and Timer3
 * retries that fill 5 s later when the log could not be read. Timer1 refreshes the figures, first
 * after a short interval and then every 5 s, either inline or on the global thread pool, where
 * results for a choice that has since changed are dropped. Timer1 is stopped while a child window
 * runs or another window of the program has the focus, and the child-window buttons then refill
 * the list and rerun FormShow. The six period dates are read from, and written back to, the report
 * settings in the data dir.
 */
#include "reports/ui/summary_window.h"

#include "texts/messages.h"
#include "platform/message_boxes.h"
#include "storage/data_dir.h"
#include "storage/settings_file.h"
#include "monitor/settings.h"
#include "storage/text_file.h"
#include "reports/report_settings.h"
#include "reports/ui/reports_window.h"
#include "reports/summary_figures.h"
#include "widgets/widget_helpers.h"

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

const QColor kNavy(0, 0, 128);

// A figure field is read-only, right-aligned and takes no focus, so the tab order passes over it.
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

// With autoDefault off, a focused button does not take Enter; buildFooter makes BitBtn3 the one
// default button.
QPushButton *makeButton(const QString &name, const QString &text, QWidget *parent, const QRect &geometry)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

// A period date label that holds no chosen date: empty, or a prompt (which begins with "(").
bool notChosen(const QString &text) { return text.isEmpty() || text.startsWith(u'('); }

} // namespace

// An unknown language code falls back to 1.
TForm12::TForm12(const QString &dataDir, int code, const SummaryServices &services, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      m_dataDir(dataDir), m_code(IsLanguageCode(code) ? code : 1), m_services(services)
{
    // now() calls this clock with no check, so it is filled before any handler can ask for the
    // time.
    m_services.clock = OrSystemClock(services.clock);
    setObjectName(QStringLiteral("TForm12"));
    setWindowTitle(QStringLiteral("Linjemon - Version 3.0 - 96.09.17"));
    setFixedSize(540, 365);

    // The stored periods only seed FormShow's label texts; from then on the figures read the
    // labels.
    const ReportSettings stored = ReadReportSettings(m_dataDir);
    m_periods = stored.periods;

    // The controls are made in the order of the window, top to bottom: the tab order follows it.
    buildHeading();
    buildBoxes();
    buildFooter();
    buildTimers();
    connectHandlers();
    installDefaults();
}

// The title bar panel, the headline and the user list.
void TForm12::buildHeading()
{
    Panel1 = MakeLabel(this, QStringLiteral("Panel1"), QStringLiteral("Linjemon 3.0"), QRect(0, 0, 540, 41));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setAutoFillBackground(true);
    {
        QPalette pal = Panel1->palette();
        pal.setColor(QPalette::Window, kNavy);
        pal.setColor(QPalette::WindowText, Qt::yellow);
        Panel1->setPalette(pal);
        QFont f = Panel1->font();
        f.setPixelSize(29);
        f.setBold(true);
        Panel1->setFont(f);
    }

    // FormShow gives this label its text, built from the date of the clock.
    mainLabel = MakeLabel(this, QStringLiteral("mainLabel"), QString(), QRect(12, 46, 360, 24));
    {
        QPalette pal = mainLabel->palette();
        pal.setColor(QPalette::WindowText, kNavy);
        mainLabel->setPalette(pal);
        QFont f = mainLabel->font();
        f.setPixelSize(16);
        f.setBold(true);
        mainLabel->setFont(f);
    }
    Brukere = new QComboBox(this);
    Brukere->setObjectName(QStringLiteral("Brukere"));
    Brukere->setEditable(false);
    Brukere->setGeometry(380, 46, 148, 24);
}

void TForm12::buildBoxes()
{
    GroupBox1 = new QGroupBox(QStringLiteral("Tidsforbruk"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox2 = new QGroupBox(QStringLiteral("Telefonkostnad"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox3 = new QGroupBox(QStringLiteral("Internetkostnad"), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    buildBox(GroupBox1, 0);
    buildBox(GroupBox2, 1);
    buildBox(GroupBox3, 2);
}

// The sponsor line, the button panel and the credit line.
void TForm12::buildFooter()
{
    Panel2 = MakeLabel(this, QStringLiteral("Panel2"), QStringLiteral("Bli sponsor av programmet, jeg trenger ny PC!"),
                       QRect(0, 281, 540, 20));
    Panel2->setAlignment(Qt::AlignCenter);
    Panel2->setAutoFillBackground(true);
    {
        QPalette pal = Panel2->palette();
        pal.setColor(QPalette::Window, QColor(255, 192, 192));
        pal.setColor(QPalette::WindowText, Qt::black);
        Panel2->setPalette(pal);
        QFont f = Panel2->font();
        f.setBold(true);
        Panel2->setFont(f);
    }

    Panel6 = new QWidget(this);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    Panel6->setGeometry(0, 301, 540, 44);
    BitBtn3 = makeButton(QStringLiteral("BitBtn3"), QStringLiteral("Rapporter"), Panel6, QRect(8, 8, 96, 28));
    BitBtn2 = makeButton(QStringLiteral("BitBtn2"), QStringLiteral("Oppsett"), Panel6, QRect(112, 8, 96, 28));
    BitBtn1 = makeButton(QStringLiteral("BitBtn1"), QStringLiteral("Endre data"), Panel6, QRect(216, 8, 96, 28));
    BitBtn4 = makeButton(QStringLiteral("BitBtn4"), QStringLiteral("Om Linjemon.."), Panel6, QRect(320, 8, 104, 28));
    lukk = makeButton(QStringLiteral("lukk"), QStringLiteral("Lukk vindu"), Panel6, QRect(432, 8, 100, 28));
    // Enter anywhere in the window presses "Rapporter", the only default button.
    BitBtn3->setAutoDefault(true);
    BitBtn3->setDefault(true);

    // The credit line depends on the language, so ApplySummaryTexts sets it again.
    Panel3 = MakeLabel(this, QStringLiteral("Panel3"), CreditLine(m_code), QRect(0, 345, 540, 20));
    Panel3->setAlignment(Qt::AlignCenter);
    Panel3->setAutoFillBackground(true);
    {
        QPalette pal = Panel3->palette();
        pal.setColor(QPalette::Window, kNavy);
        pal.setColor(QPalette::WindowText, Qt::yellow);
        Panel3->setPalette(pal);
    }
}

void TForm12::buildTimers()
{
    // Nothing here starts the timers. Timer1 begins at 1000 ms, so the first refresh after
    // FormShow comes a second later.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    // Each start of Timer2 leads to one FillUserList, which stops it again.
    Timer2->setInterval(10);
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    // Timer3 is the delay before another try at an unreadable user list.
    Timer3->setInterval(5000);
}

void TForm12::connectHandlers()
{
    connect(Timer1, &QTimer::timeout, this, &TForm12::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TForm12::Timer2Timer);
    connect(Timer3, &QTimer::timeout, this, &TForm12::Timer3Timer);
    // This also fires for openWindow's setCurrentIndex; FillUserList blocks it while rebuilding
    // the list.
    connect(Brukere, &QComboBox::currentIndexChanged, this, &TForm12::BrukereChange);
    // Each of the six period buttons passes itself, so one handler can find the label that belongs
    // to it.
    for (QPushButton *b : periodButtons())
        connect(b, &QPushButton::clicked, this, [this, b] { TidPfKnappClick(b); });
    connect(BitBtn3, &QPushButton::clicked, this, &TForm12::BitBtn3Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm12::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm12::BitBtn1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm12::BitBtn4Click);
    connect(lukk, &QPushButton::clicked, this, &TForm12::lukkClick);
}

// The reports window, which lives beside this one, and the warning box of the program's
// message boxes. The windows of the other folders are set by the wiring.
void TForm12::installDefaults()
{
    // The reports window reads the time through this window's clock, so both use the same injected
    // clock. The open lines are asked for on each call, at the moment that clock gives.
    openReports = [](TForm12 *form) {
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
        ShowReportsWindow(form, context);
    };
    // The lambda holds the boxes pointer as it was at install time; without boxes, the caption and
    // text go to stderr on one line.
    warn = [boxes = m_services.boxes](QWidget *parent, const QString &caption, const QString &text) {
        if (boxes)
            boxes->warn(parent, caption, text);
        else
            QTextStream(stderr) << "linjemon: " << caption << ' ' << text << '\n';
    };
}

TForm12::~TForm12() = default;

void TForm12::buildBox(QGroupBox *box, int column)
{
    // Columns stand 178 px apart, at x 12, 190 and 368 for columns 0..2, and each is 160 wide.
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

    // Each row gives a column's label and field name prefixes, so column 0 makes TidL1..TidL4 and
    // tid1..tid5.
    static const char *const prefixes[3][2] = {{"TidL", "tid"}, {"PrisL", "Pris"}, {"IspL", "Isp"}};
    const QString labelPrefix = QString::fromLatin1(prefixes[column][0]);
    const QString fieldPrefix = QString::fromLatin1(prefixes[column][1]);
    std::array<QLabel *, 4> labels{};
    std::array<QLineEdit *, 5> fields{};
    // Rows are 25 px apart from y 20 (20, 45, 70, 95); the fifth field sits at 122, beside the
    // period label.
    for (int row = 0; row < 4; ++row) {
        labels[row] = MakeLabel(box, labelPrefix + QString::number(row + 1), QString(), QRect(5, 20 + row * 25, 83, 21));
        fields[row] = makeField(fieldPrefix + QString::number(row + 1), box, QRect(88, 20 + row * 25, 66, 21));
    }
    // Rows 3 and 4 get their month and year captions from FormShow.
    labels[0]->setText(QStringLiteral("I dag:"));
    labels[1]->setText(QStringLiteral("Denne uken:"));
    fields[4] = makeField(fieldPrefix + QStringLiteral("5"), box, QRect(88, 122, 66, 21));

    static const char *const periodNames[3][6] = {
        {"perLab1", "TidPfKnapp", "TidPTKnapp", "TidPf", "TidPt", ""},
        {"PerLab2", "PrisPfknapp", "PrisPtknapp", "PrisPf", "PrisPt", ""},
        {"PerLab3", "IspPfknapp", "IspPtknapp", "IspPf", "IspPt", ""}};
    QLabel *per = MakeLabel(box, QString::fromLatin1(periodNames[column][0]), QStringLiteral("Periode:"),
                            QRect(6, 122, 82, 21));
    QPushButton *from = makeButton(QString::fromLatin1(periodNames[column][1]), QStringLiteral("Fra"), box,
                                   QRect(6, 148, 40, 21));
    QPushButton *to = makeButton(QString::fromLatin1(periodNames[column][2]), QStringLiteral("Til"), box,
                                 QRect(6, 172, 40, 21));
    QLabel *fromLabel = MakeLabel(box, QString::fromLatin1(periodNames[column][3]), QString(), QRect(52, 148, 100, 21));
    QLabel *toLabel = MakeLabel(box, QString::fromLatin1(periodNames[column][4]), QString(), QRect(52, 172, 100, 21));

    // This runs after every child of the box exists, so each label, field and button gets the
    // plain font and palette.
    for (QWidget *w : box->findChildren<QWidget *>()) {
        w->setFont(plain);
        w->setPalette(plainPal);
    }

    // Column 2 is the default case, so any column above 1 fills the Isp members.
    switch (column) {
    case 0:
        TidL1 = labels[0]; TidL2 = labels[1]; TidL3 = labels[2]; TidL4 = labels[3];
        tid1 = fields[0]; tid2 = fields[1]; tid3 = fields[2]; tid4 = fields[3]; tid5 = fields[4];
        perLab1 = per; TidPfKnapp = from; TidPTKnapp = to; TidPf = fromLabel; TidPt = toLabel;
        break;
    case 1:
        PrisL1 = labels[0]; PrisL2 = labels[1]; PrisL3 = labels[2]; PrisL4 = labels[3];
        Pris1 = fields[0]; Pris2 = fields[1]; Pris3 = fields[2]; Pris4 = fields[3]; Pris5 = fields[4];
        PerLab2 = per; PrisPfknapp = from; PrisPtknapp = to; PrisPf = fromLabel; PrisPt = toLabel;
        break;
    default:
        IspL1 = labels[0]; IspL2 = labels[1]; IspL3 = labels[2]; IspL4 = labels[3];
        Isp1 = fields[0]; Isp2 = fields[1]; Isp3 = fields[2]; Isp4 = fields[3]; Isp5 = fields[4];
        PerLab3 = per; IspPfknapp = from; IspPtknapp = to; IspPf = fromLabel; IspPt = toLabel;
        break;
    }
}

QDateTime TForm12::now() const
{
    return m_services.clock();
}

void TForm12::showEvent(QShowEvent *event)
{
    // Only the non-spontaneous show that Qt sends from show() centres the window and runs
    // FormShow; show events from the window system pass straight to the base class.
    if (!event->spontaneous()) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        FormShow();
    }
    QDialog::showEvent(event);
}

void TForm12::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (!isActiveWindow()) {
        // Another window of the program took the focus; a switch to another program keeps the
        // figures running.
        QWidget *active = QApplication::activeWindow();
        // FormDeactivate stops Timer1 and records whether it was running, so the branch below
        // restarts only a timer that was stopped here.
        if (active && active != this)
            FormDeactivate();
    } else if (m_stoppedByDeactivation && !m_childOpen) {
        // Back from a window of the program that this one did not open (the alarm box, say).
        m_stoppedByDeactivation = false;
        Timer1->start();
    }
}

void TForm12::FormShow()
{
    // Today is taken from the clock on every call, so the month and year captions follow the date
    // of the last show or return.
    const QDate today = now().date();
    mainLabel->setText(SummaryHeadline(today, m_code));
    const QString month = SummaryMonthCaption(today, m_code);
    for (QLabel *l : {TidL3, PrisL3, IspL3})
        l->setText(month);
    const QString year = SummaryYearCaption(today, m_code);
    for (QLabel *l : {TidL4, PrisL4, IspL4})
        l->setText(year);
    const auto labels = periodLabels();
    // An empty or prompt value goes in as empty, so PeriodDateLabel gives the prompt in the
    // current language; a chosen date goes through as it is.
    for (int i = 0; i < 6; ++i)
        labels[i]->setText(PeriodDateLabel(notChosen(m_periods[i]) ? QString() : m_periods[i], m_code));
    // start() uses whatever interval Timer1 last had: 1000 ms at first, 5000 after a tick, shorter
    // after a list or user change.
    Timer1->start();
}

void TForm12::Timer1Timer()
{
    // After the first tick every refresh comes 5 s apart, until BrukereChange, FillUserList or
    // refreshDone shortens the next one.
    Timer1->setInterval(5000);
    SummaryFigures();
}

void TForm12::Timer2Timer() { FillUserList(); }

void TForm12::Timer3Timer()
{
    // Timer3 works as a one-shot: 5 s after a failed read it hands over to Timer2, whose fill
    // comes 10 ms later.
    Timer3->stop();
    Timer2->start();
}

// setInterval on a running QTimer restarts it, so figures for the new choice come about 10 ms
// later, and Timer1Timer then sets 5 s again. On a stopped timer, only the next start uses this
// interval.
void TForm12::BrukereChange() { Timer1->setInterval(10); }

void TForm12::FormDeactivate()
{
    if (Timer1->isActive())
        m_stoppedByDeactivation = true;
    Timer1->stop();
}

void TForm12::FillUserList()
{
    // Timer2 is stopped first so that it does not fire again during the read.
    Timer2->stop();
    bool readable = true;
    const QList<QByteArray> names = SummaryUserList(m_dataDir, m_code, &readable);
    // The list is still rebuilt from whatever names came back, and Timer3 schedules a new try.
    if (!readable)
        Timer3->start();
    // The user chosen before stays chosen while the log still has that name.
    const QString chosen = Brukere->currentIndex() > 0 ? Brukere->currentText() : QString();
    QStringList entries;
    for (const QByteArray &name : names)
        entries.append(fromCp1252(name));
    {
        // Without the blocker, clear() and addItems would call BrukereChange.
        const QSignalBlocker block(Brukere);
        Brukere->clear();
        Brukere->addItems(SortedUserList(m_code, entries));
        // Example: the list was [first entry, A, B] with B chosen. In a new list [first entry, B],
        // B is found at 1 and stays chosen. If B is gone, findText gives -1, and the first entry
        // is chosen.
        int index = chosen.isEmpty() ? -1 : Brukere->findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive);
        Brukere->setCurrentIndex(index > 0 ? index : 0);
    }
    // The figures for the rebuilt choice follow 100 ms later.
    Timer1->setInterval(100);
    Timer1->start();
}

QByteArray TForm12::chosenUser() const
{
    const QString user = Brukere->currentText();
    // The all-users entry and an empty list both give an empty user; any other name goes out in
    // CP1252, the encoding the list was read in.
    return !user.isEmpty() && !IsAllUsersName(user) ? toCp1252(user) : QByteArray();
}

std::array<QString, 6> TForm12::chosenPeriods() const
{
    // Labels without a chosen date give their prompt text; refreshDone compares these same texts.
    std::array<QString, 6> periods;
    const auto labels = periodLabels();
    for (int i = 0; i < 6; ++i)
        periods[i] = labels[i]->text();
    return periods;
}

void TForm12::SummaryFigures()
{
    // One refresh at a time: a tick that finds the last one still running leaves it to finish
    // (the next tick asks again) rather than queue another behind it.
    if (m_refreshing)
        return;
    // One moment serves both the date and the open lines, so they agree.
    const QDateTime moment = now();
    SummaryInput input;
    input.dataDir = m_dataDir;
    input.today = moment.date();
    input.user = chosenUser();
    input.periods = chosenPeriods();
    // Without these services the open-line fields of the input keep their defaults.
    if (m_services.openPhoneLine)
        input.phoneOpenLine = m_services.openPhoneLine(moment);
    if (m_services.openNetLine)
        input.netOpenLine = m_services.openNetLine(moment);
    if (m_services.refreshOffThread)
        startRefresh(input);
    else
        showFigures(linjemon::SummaryFigures(input));
}

void TForm12::startRefresh(const SummaryInput &input)
{
    // The watcher is made once, as a child of the window, and refreshDone handles every finished
    // run.
    if (!m_refresh) {
        m_refresh = new QFutureWatcher<SummaryResult>(this);
        connect(m_refresh, &QFutureWatcherBase::finished, this, &TForm12::refreshDone);
    }
    m_refreshing = true;
    // This records what the run was asked for, so refreshDone can tell whether the choice has
    // changed since.
    m_refreshUser = input.user;
    m_refreshPeriods = input.periods;
    // The task holds its own copy of what it reads; the window may close before it is done.
    auto promise = std::make_shared<QPromise<SummaryResult>>();
    m_refresh->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, input] {
        // finish() makes the watcher emit finished in the window's thread, where refreshDone runs.
        promise->start();
        promise->addResult(linjemon::SummaryFigures(input));
        promise->finish();
    });
}

void TForm12::refreshDone()
{
    // The flag is cleared before anything else, so the next tick can start a run even when this
    // result is dropped.
    m_refreshing = false;
    // A future with no result shows nothing.
    if (m_refresh->future().resultCount() == 0)
        return;
    // Figures of a user or period no longer chosen are not shown; the next refresh comes at once.
    if (m_refreshUser != chosenUser() || m_refreshPeriods != chosenPeriods()) {
        // The interval changes only while Timer1 runs; a timer stopped for a child window stays
        // stopped.
        if (Timer1->isActive())
            Timer1->setInterval(10);
        return;
    }
    showFigures(m_refresh->future().result());
}

void TForm12::showFigures(const SummaryResult &r)
{
    const auto time = timeFields();
    const auto phone = phoneFields();
    const auto net = netFields();
    // When the phone figures were not computed, only the time fields are cleared; the phone and
    // net fields keep their texts.
    if (!r.phoneComputed) {
        for (QLineEdit *f : time)
            f->clear();
        return;
    }
    // The five rows are today, week, month, year and the chosen period.
    for (int i = 0; i < 5; ++i) {
        time[i]->setText(r.timeTexts[i]);
        phone[i]->setText(r.phoneTexts[i]);
    }
    for (int i = 0; i < 5; ++i)
        net[i]->setText(r.netComputed ? r.netTexts[i] : QString());
}

QString TForm12::PickedDateText(const QDate &date)
{
    // The format is a two-digit day, a dot, a two-digit month, a space and a four-digit year. It
    // never starts with "(", so notChosen counts it as a chosen date.
    return date.toString(QStringLiteral("dd.MM yyyy"));
}

void TForm12::TidPfKnappClick(QPushButton *sender)
{
    const auto buttons = periodButtons();
    const auto labels = periodLabels();
    const auto it = std::find(buttons.begin(), buttons.end(), sender);
    // A sender that is not one of the six buttons changes nothing and leaves Timer1 alone.
    if (it == buttons.end())
        return;
    // With no picker set, the click counts as a cancel.
    const std::optional<QDate> date = pickDate ? pickDate(this, MessageText(m_code, 37)) : std::nullopt;
    if (date && date->isValid()) {
        // periodButtons and periodLabels come in the same order, so the button's index picks its
        // label.
        labels[it - buttons.begin()]->setText(PickedDateText(*date));
        // All six labels are copied, prompts included, so m_periods matches what is shown before
        // it is stored.
        for (int i = 0; i < 6; ++i)
            m_periods[i] = labels[i]->text();
        storePeriods();
    }
    // The picker took the focus, so after a pick or a cancel Timer1 runs again and the
    // deactivation mark is dropped.
    m_stoppedByDeactivation = false;
    Timer1->start();
}

void TForm12::storePeriods()
{
    const WriteResult written = StorePeriods(m_dataDir, m_periods);
    // On a failed write m_periods still holds the date, so it applies until the window closes.
    if (!written.ok && warn) {
        warn(this, MessageText(m_code, 1),
             InLanguage(m_code, u"Perioden kunne ikke lagres i lm.ini (%1). Den gjelder til vinduet lukkes.",
                  u"Perioden kunde inte sparas i lm.ini (%1). Den gäller tills fönstret stängs.",
                  u"Perioden kunne ikke gemmes i lm.ini (%1). Den gælder til vinduet lukkes.")
                 .arg(written.error));
    }
}

void TForm12::openWindow(const std::function<void(TForm12 *)> &open)
{
    // m_childOpen keeps changeEvent from restarting Timer1 while the child window has the focus.
    Timer1->stop();
    m_childOpen = true;
    // The lines below run once open returns; for the reports window, that is when the window
    // closes. An unset opener returns at once.
    if (open)
        open(this);
    m_childOpen = false;
    m_stoppedByDeactivation = false;
    // The list is rebuilt from its first entry: the window just closed (data maintenance) may
    // have removed the user chosen before. The figures of that entry follow at once.
    Brukere->setCurrentIndex(0);
    // The list is refilled 10 ms later, and FormShow restarts Timer1.
    Timer2->start();
    FormShow();
}

void TForm12::BitBtn3Click() { openWindow(openReports); }
void TForm12::BitBtn1Click() { openWindow(openEditData); }
void TForm12::BitBtn4Click() { openWindow(openAbout); }

void TForm12::BitBtn2Click()
{
    const int before = m_code;
    Timer1->stop();
    m_childOpen = true;
    SummarySetupResult result;
    // With no runSetup, this default keeps the language, and only the step below that reads the
    // periods again changes anything.
    result.language = before;
    if (runSetup)
        result = runSetup(this);
    m_childOpen = false;
    m_stoppedByDeactivation = false;
    if (!result.error.isEmpty() && warn)
        warn(this, MessageText(m_code, 1), result.error);
    // A language code from setup that is not valid keeps the current one.
    const int code = IsLanguageCode(result.language) ? result.language : before;
    // The periods as the settings now hold them (a cancel may have put an older file back).
    m_periods = ReadReportSettings(m_dataDir).periods;
    // The texts are applied again when setup was not saved or the language changed; applyMainTexts
    // is called only when set.
    if (!result.saved || code != before) {
        m_code = code;
        if (m_services.applyMainTexts)
            m_services.applyMainTexts(code);
        ApplySummaryTexts(code, this);
    }
    update();
    Timer2->start();
    FormShow();
}

void TForm12::lukkClick()
{
    // All three timers stop, so no tick can reach a closed window.
    Timer1->stop();
    Timer2->stop();
    Timer3->stop();
    QDialog::reject();
}

// Escape and the close box come through here as well; lukkClick calls QDialog::reject itself, not
// this override, so there is no loop.
void TForm12::reject() { lukkClick(); }

void ApplySummaryTexts(int code, TForm12 *form)
{
    // An invalid code or a null form changes nothing, not even m_code.
    if (!IsLanguageCode(code) || !form)
        return;
    // m_code is set here as well, so MessageText calls made later in the window use the new
    // language.
    ApplyLanguage(code);
    form->m_code = code;
    form->GroupBox1->setTitle(InLanguage(code, u"Tidsforbruk", u"Tidsförbrukning", u"Tidsforbrug"));
    const QString week = InLanguage(code, u"Denne uken:", u"Denna vecka:", u"Denne uge:");
    for (QLabel *l : {form->TidL2, form->PrisL2, form->IspL2})
        l->setText(week);
    const QString period = InLanguage(code, u"Periode:", u"Period:", u"Periode:");
    for (QLabel *l : {form->perLab1, form->PerLab2, form->PerLab3})
        l->setText(period);
    const QString from = InLanguage(code, u"Fra", u"Från", u"Fra");
    for (QPushButton *b : {form->TidPfKnapp, form->PrisPfknapp, form->IspPfknapp})
        b->setText(from);
    const QString to = InLanguage(code, u"Til", u"Till", u"Til");
    for (QPushButton *b : {form->TidPTKnapp, form->PrisPtknapp, form->IspPtknapp})
        b->setText(to);
    // A chosen date stays; only the labels without one show the prompt of the language.
    const auto labels = form->periodLabels();
    for (int i = 0; i < 6; ++i) {
        // This tests the stored m_periods, not the label texts, which may already show the prompt
        // of the old language.
        if (notChosen(form->m_periods[i]))
            labels[i]->setText(MessageText(code, 27));
    }
    form->Panel2->setText(InLanguage(code, u"Bli sponsor av programmet, jeg trenger ny PC!",
                               u"Bli sponsor av programmet, jag behöver en ny PC!",
                               u"Bliv sponsor af programmet, jeg har brug for en ny PC!"));
    form->lukk->setText(InLanguage(code, u"Lukk vindu", u"Stäng fönster", u"Luk vinduet"));
    form->BitBtn1->setText(InLanguage(code, u"Endre data", u"Ändra data", u"Ændre data "));
    form->BitBtn2->setText(InLanguage(code, u"Oppsett", u"Inställningar", u"Indstillinger"));
    form->Panel3->setText(CreditLine(code));
    form->update();
}

} // namespace linjemon
