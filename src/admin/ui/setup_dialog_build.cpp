// The setup dialog as built: its tabs, the two band grids and the controls of each tab.
#include "admin/ui/setup_dialog.h"

#include "texts/messages.h"
#include "admin/ui/new_name_dialog.h"
#include "admin/ui/online_tab.h"
#include "monitor/settings.h"
#include "platform/autostart.h"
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

// Builds a heading label: bold and one point larger than its parent's font, with empty text that
// ApplySetupTexts fills in later.
QLabel *boldLabel(QWidget *parent, const char *name, const QRect &geometry)
{
    QLabel *l = MakeLabel(parent, name, QString(), geometry);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 1);
    l->setFont(f);
    return l;
}

// The default maximum of 32767 is also QLineEdit's own default, so only the time fields of the
// band grids end up shorter (4 characters).
QLineEdit *edit(QWidget *parent, const char *name, const QRect &geometry, int maxLength = 32767)
{
    auto *e = MakeNamed<QLineEdit>(parent, name);
    e->setGeometry(geometry);
    e->setMaxLength(maxLength);
    return e;
}

QCheckBox *check(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *c = MakeNamed<QCheckBox>(parent, name);
    c->setGeometry(geometry);
    return c;
}

QRadioButton *radio(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *r = MakeNamed<QRadioButton>(parent, name);
    r->setGeometry(geometry);
    return r;
}

// The range starts at 1, so a spin box can never hold 0. `designed` is the value the box shows
// until settings are loaded. Every caller passes a value inside 1..max (60 and 30 of 999, 5 of
// 99), so QSpinBox has nothing to clamp.
QSpinBox *spin(QWidget *parent, const char *name, const QRect &geometry, int max, int designed)
{
    auto *s = MakeNamed<QSpinBox>(parent, name);
    s->setGeometry(geometry);
    s->setRange(1, max);
    s->setValue(designed);
    return s;
}

// A header bar of fixed sections that cannot be clicked.
QHeaderView *headerBar(QWidget *parent, const char *name, const QRect &geometry, const QList<int> &widths)
{
    auto *h = new QHeaderView(Qt::Horizontal, parent);
    h->setObjectName(QLatin1String(name));
    // A header view shows only as many sections as its model has columns. The empty model with one
    // column per width is what gives the bar its sections.
    auto *model = new QStandardItemModel(0, int(widths.size()), h);
    h->setModel(model);
    // Fixed, unclickable and unmovable sections keep each section aligned with the row fields that
    // buildBandGrid lays out beneath it.
    h->setSectionsClickable(false);
    h->setSectionsMovable(false);
    h->setHighlightSections(false);
    // With no stretching, the sections keep exactly the widths given. Each table sums to its bar's
    // width: kTlfHead2 sums to 510 and kBetHead2 to 511.
    h->setStretchLastSection(false);
    // A low minimum keeps the narrowest sections (40 pixels in kBetHead2) at their given width.
    h->setMinimumSectionSize(10);
    for (int i = 0; i < widths.size(); ++i) {
        h->setSectionResizeMode(i, QHeaderView::Fixed);
        h->resizeSection(i, widths[i]);
    }
    h->setGeometry(geometry);
    return h;
}

// The left edge of section `i` of a header bar whose sections have `widths`.
int sectionLeft(const QList<int> &widths, int i)
{
    // Sums the widths before `i`. For example, kTlfHead2 with i = 4 gives 50+50+100+100 = 300, the
    // left edge of the weekdays section.
    int x = 0;
    for (int k = 0; k < i; ++k)
        x += widths[k];
    return x;
}

// Each upper section spans a run of lower ones. In kTlfHead1, 100 covers from and to (50+50), 200
// covers tick and price (100+100), and 210 covers the three day columns (70×3).
const QList<int> kTlfHead1 = {100, 200, 210};
const QList<int> kTlfHead2 = {50, 50, 100, 100, 70, 70, 70};
// For the internet grid, 80 = 40+40 (from, to), 160 = 85+75 (tick, price), 90 is free minutes
// alone, and 181 = 65+58+58 (the days).
const QList<int> kBetHead1 = {80, 160, 90, 181};
const QList<int> kBetHead2 = {40, 40, 85, 75, 90, 65, 58, 58};

// Where a field of a band row lies in its section of the lower header bar.
struct FieldPlace {
    // Offset of the field from its section's left edge. inset + width stays inside the section,
    // for example 2+46 = 48 within 50.
    int inset;
    int width;
    // 4 for the time fields and the internet tick; 32767 (no real limit) elsewhere.
    int maxLength;
};

// What differs between the telephone grid and the internet grid: the names of the controls,
// the sections of the lower header bar, where the rows start and how each field sits in its
// section. The sections run: from, to, tick, price, (free minutes,) weekdays, Saturday, Sunday.
struct BandGridPlan {
    // The start of every control name, combined by buildBandGrid as prefix + field + row number.
    const char *prefix;
    // The lower header bar's widths. They must be listed in the same order in which buildBandGrid
    // creates the fields.
    QList<int> sections;
    // The y of the first row, just under the two 20-pixel header bars. Phone bars sit at 72 and 92
    // and end at 112, so rows start at 118; provider bars end at 124, so rows start at 130.
    int top;
    FieldPlace from, to, tick, price;
    // Empty for the phone grid. No section is taken then, so the day boxes land on sections 4 to 6
    // of kTlfHead2.
    std::optional<FieldPlace> freeMinutes;
    std::array<int, 3> dayInsets;   // weekdays, Saturday, Sunday
};

// Phone grid: time fields 46 wide in 50-pixel sections, tick and price 96 wide in 100-pixel
// sections, and each day box 27 in from its 70-pixel section.
const BandGridPlan kPhoneGrid = {"tlf", kTlfHead2, 118, {2, 46, 4}, {2, 46, 4}, {2, 96, 32767}, {2, 96, 32767},
                                 std::nullopt, {27, 27, 27}};
// Provider grid: the free-minutes field takes the 90-pixel section. Day boxes sit 23 and 19 in
// from sections of 65 and 58.
const BandGridPlan kProviderGrid = {"bet", kBetHead2, 130, {2, 36, 4}, {2, 36, 4}, {2, 81, 4}, {2, 71, 32767},
                                    FieldPlace{2, 86, 32767}, {23, 19, 19}};

// The four band rows of a grid whose header bars start at `x0`, named prefix + field + row
// number (tlfFra1 .. betSondag4).
std::array<BandRowControls, 4> buildBandGrid(QWidget *tab, int x0, const BandGridPlan &plan)
{
    // Each row takes its sections in call order through the shared `section` counter. Reordering
    // the field() and day() calls would put controls under the wrong headers.
    std::array<BandRowControls, 4> rows;
    for (int n = 0; n < 4; ++n) {
        // Rows lie 28 apart, leaving 4 pixels between 24-high fields. The phone rows sit at y 118,
        // 146, 174 and 202.
        const int y = plan.top + n * 28;
        int section = 0;
        // For example, the provider grid's fourth row gives "betSondag4". The temporary QByteArray
        // lives until the end of the edit() or check() call that uses it.
        auto name = [&](const char *field) {
            return QByteArray(plan.prefix).append(field).append(QByteArray::number(n + 1));
        };
        // Tick and price fields of the phone grid: sections 2 and 3 start at 100 and 200, so with
        // x0 = 22 and inset 2 they start at x 124 and 224.
        auto field = [&](const char *what, const FieldPlace &place) {
            const int left = x0 + sectionLeft(plan.sections, section++);
            return edit(tab, name(what).constData(), QRect(left + place.inset, y, place.width, 24), place.maxLength);
        };
        // Day boxes are 20 high and shifted down 2 pixels, centring them on the 24-high edits of
        // their row.
        auto day = [&](const char *what, int inset) {
            const int left = x0 + sectionLeft(plan.sections, section++);
            return check(tab, name(what).constData(), QRect(left + inset, y + 2, 20, 20));
        };
        BandRowControls &row = rows[n];
        row.from = field("Fra", plan.from);
        row.to = field("Til", plan.to);
        row.tick = field("Sek", plan.tick);
        row.price = field("Pris", plan.price);
        // Only the provider plan has free minutes, so phone rows leave `freeMinutes` null.
        if (plan.freeMinutes)
            row.freeMinutes = field("Fri", *plan.freeMinutes);
        row.weekdays = day("Hverdag", plan.dayInsets[0]);
        row.saturday = day("Lordag", plan.dayInsets[1]);
        row.sunday = day("Sondag", plan.dayInsets[2]);
    }
    return rows;
}

} // namespace

// A code that IsLanguageCode rejects falls back to 1, so m_code always holds a usable language for
// ApplySetupTexts.
TForm8::TForm8(const QString &dataDir, int code, QWidget *parent)
    : QDialog(parent), m_dataDir(dataDir), m_code(IsLanguageCode(code) ? code : 1)
{
    setObjectName(QStringLiteral("TForm8"));
    setWindowTitle(QStringLiteral("Linjemon - Version 3.0"));
    // The fixed height of 379 is the stack of parts below: title 0–30, tabs 34–320, buttons
    // 322–356, and the bottom bar 357–379.
    setFixedSize(568, 379);
    QFont f = font();
    f.setPointSize(8);
    setFont(f);

    Panel1 = MakeLabel(this, "Panel1", QString(), QRect(0, 0, 568, 30));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setStyleSheet(QStringLiteral(
        "QLabel { background: #000080; color: #ffff00; font: bold 13pt 'DejaVu Serif'; }"));

    PageControl1 = MakeNamed<QTabWidget>(this, "PageControl1");
    PageControl1->setGeometry(4, 34, 560, 286);
    // Seven tabs must fit side by side in every language, without scroll arrows.
    PageControl1->setUsesScrollButtons(false);
    PageControl1->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 6px; }"));

    Panel6 = MakeNamed<QWidget>(this, "Panel6");
    Panel6->setGeometry(0, 322, 568, 34);
    BitBtn1 = MakeButton(Panel6, "BitBtn1", QStringLiteral("Avbryt"), QRect(300, 3, 120, 28));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // Without auto-default, focusing Cancel does not make it the default button, so the default
    // stays on BitBtn2.
    BitBtn1->setAutoDefault(false);
    BitBtn2 = MakeButton(Panel6, "BitBtn2", QString(), QRect(428, 3, 134, 28));
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    BitBtn2->setDefault(true);

    Panel3 = MakeLabel(this, "Panel3", QString(), QRect(0, 357, 568, 22));
    Panel3->setAlignment(Qt::AlignCenter);
    Panel3->setStyleSheet(QStringLiteral(
        "QLabel { background: #000080; color: #ffff00; font: bold 8pt 'DejaVu Sans'; }"));

    // Tabs are added in this order, which must match the Tab enum: Tjeneste 0 through Språk 6.
    buildOppstart();
    buildTelefon();
    buildBetaling();
    buildAlarm();
    buildBrukere();
    buildForsinkelse();
    buildSpraak();

    connect(BitBtn1, &QPushButton::clicked, this, &TForm8::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm8::BitBtn2Click);
    // currentChanged fires after the switch has already happened, so a refusal can only switch
    // back to the tab that was left.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        // Ignores the currentChanged that the switch back itself raises, so m_currentTab and
        // PageControl1Change are not touched by the undo.
        if (m_tabChangeRefused)
            return;
        const int leaving = m_currentTab;
        // While SuppressPageEvents is set, the leave check is skipped. The new index is still
        // recorded and PageControl1Change still runs.
        if (!SuppressPageEvents && !PageControl1Changing(leaving)) {
            m_tabChangeRefused = true;
            PageControl1->setCurrentIndex(leaving);
            m_tabChangeRefused = false;
            return;
        }
        // m_currentTab is updated only for an accepted switch. The next check therefore gets the
        // tab that was really left.
        m_currentTab = index;
        PageControl1Change(index);
    });

    // Runs last because it sets texts on the controls created by every build routine above.
    ApplySetupTexts(m_code, this);
}

// Every widget has this dialog or one of its pages as its Qt parent, so Qt deletes them with the
// dialog.
TForm8::~TForm8() = default;

void TForm8::buildOppstart()
{
    Tjeneste = MakeNamed<QWidget>(PageControl1, "Tjeneste");
    PageControl1->addTab(Tjeneste, QStringLiteral("Oppstart"));
    Label1 = boldLabel(Tjeneste, "Label1", QRect(12, 8, 530, 20));
    // The three notes share one rectangle and overlap each other.
    Norsk1 = MakeNote(Tjeneste, "Norsk1", QString(), QRect(12, 32, 530, 58));
    Svensk1 = MakeNote(Tjeneste, "Svensk1", QString(), QRect(12, 32, 530, 58));
    dansk1 = MakeNote(Tjeneste, "dansk1", QString(), QRect(12, 32, 530, 58));
    const char *labels[] = {"tiLab1", "tiLab2", "tiLab3", "tiLab4"};
    const char *edits[] = {"tittel1", "tittel2", "tittel3", "tittel4"};
    const char *buttons[] = {"Button2", "Button3", "Button4", "Button5"};
    QLabel *labs[4];
    QLineEdit *eds[4];
    QPushButton *bts[4];
    for (int n = 0; n < 4; ++n) {
        // Title rows sit 29 apart, at y 94, 123, 152 and 181. Labels are shifted 3 pixels down to
        // line up with the 24-high edits.
        const int y = 94 + n * 29;
        labs[n] = MakeLabel(Tjeneste, labels[n], QString(), QRect(20, y + 3, 80, 20));
        eds[n] = edit(Tjeneste, edits[n], QRect(104, y, 330, 24));
        bts[n] = MakeButton(Tjeneste, buttons[n], QStringLiteral("Søk..."), QRect(444, y, 86, 24));
        QPushButton *b = bts[n];
        // The button is captured so that the single Button2Click handler knows which of the four
        // rows asked for a title.
        connect(b, &QPushButton::clicked, this, [this, b] { Button2Click(b); });
    }
    // The local arrays are copied to the named members, which the tittel() accessor then returns
    // in order.
    tiLab1 = labs[0], tiLab2 = labs[1], tiLab3 = labs[2], tiLab4 = labs[3];
    tittel1 = eds[0], tittel2 = eds[1], tittel3 = eds[2], tittel4 = eds[3];
    Button2 = bts[0], Button3 = bts[1], Button4 = bts[2], Button5 = bts[3];
    // The signs of being online besides the titles: a page of their own (admin/ui/online_tab.h).
    Tilkobling = new OnlineDialog(this);
    // Placed below the last title row, which ends at y 205.
    tilkoblingKnapp = MakeButton(Tjeneste, "tilkoblingKnapp", QString(), QRect(104, 210, 426, 24));
    // Opens the online page modally. It is a child of this dialog, so it is kept between openings
    // and deleted with the dialog.
    connect(tilkoblingKnapp, &QPushButton::clicked, Tilkobling, &OnlineDialog::exec);
    autostartBox = MakeNamed<QCheckBox>(Tjeneste, "autostartBox");
    autostartBox->setGeometry(20, 239, 510, 20);
    // These are only defaults. A `prepare` hook in RunSetupDialog can replace them before the
    // dialog is shown.
    autostartOn = [] { return XdgAutostart().isOn(); };
    setAutostart = [](bool on) { return XdgAutostart().setOn(on); };
}

void TForm8::buildTelefon()
{
    Telefon = MakeNamed<QWidget>(PageControl1, "Telefon");
    PageControl1->addTab(Telefon, QStringLiteral("Telefon"));
    Label38 = boldLabel(Telefon, "Label38", QRect(12, 6, 400, 20));
    tlfNavn = MakeNamed<QComboBox>(Telefon, "tlfNavn");
    tlfNavn->setGeometry(12, 32, 190, 24);
    tlfSlett = MakeButton(Telefon, "tlfSlett", QString(), QRect(210, 32, 90, 24));
    tlfStartLabel = MakeLabel(Telefon, "tlfStartLabel", QString(), QRect(306, 34, 170, 20));
    tlfStartLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tlfStart = edit(Telefon, "tlfStart", QRect(482, 32, 62, 24));
    // The start cost begins at "0" until the settings are loaded.
    tlfStart->setText(QStringLiteral("0"));

    const int x0 = 22;
    // Both bars are 510 wide, matching the sums of kTlfHead1 and kTlfHead2, and they share x0 with
    // the rows below.
    tlfHead1 = headerBar(Telefon, "tlfHead1", QRect(x0, 72, 510, 20), kTlfHead1);
    tlfHead2 = headerBar(Telefon, "tlfHead2", QRect(x0, 92, 510, 20), kTlfHead2);

    tlfRows = buildBandGrid(Telefon, x0, kPhoneGrid);

    // Events of the combo box pass through this dialog's eventFilter before reaching the combo.
    tlfNavn->installEventFilter(this);
    // `activated` is emitted only when the user picks an entry, even the one already shown.
    // Filling the combo from code therefore does not run tlfNavnChange.
    connect(tlfNavn, &QComboBox::activated, this, [this] { tlfNavnChange(); });
    connect(tlfSlett, &QPushButton::clicked, this, &TForm8::tlfSlettClick);
}

void TForm8::buildBetaling()
{
    Betaling = MakeNamed<QWidget>(PageControl1, "Betaling");
    PageControl1->addTab(Betaling, QStringLiteral("Betaling for internet"));
    Label5 = boldLabel(Betaling, "Label5", QRect(12, 6, 220, 20));
    betJa = radio(Betaling, "betJa", QRect(240, 6, 60, 20));
    betJa->setText(QStringLiteral("Ja"));
    // Checked before the toggled connections below exist, so building the tab runs no handler.
    betJa->setChecked(true);
    betNei = radio(Betaling, "betNei", QRect(306, 6, 70, 20));

    betNavn = MakeNamed<QComboBox>(Betaling, "betNavn");
    betNavn->setGeometry(12, 38, 180, 24);
    betSlett = MakeButton(Betaling, "betSlett", QString(), QRect(200, 38, 90, 24));
    betLabel2 = MakeLabel(Betaling, "betLabel2", QString(), QRect(292, 30, 184, 20));
    betLabel2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    betStart = edit(Betaling, "betStart", QRect(482, 28, 62, 22));
    betStart->setText(QStringLiteral("0"));
    betLabel1 = MakeLabel(Betaling, "betLabel1", QString(), QRect(292, 54, 184, 20));
    betLabel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    betFriTot = edit(Betaling, "betFriTot", QRect(482, 52, 62, 22));

    const int x0 = 22;
    betHead1 = headerBar(Betaling, "betHead1", QRect(x0, 84, 511, 20), kBetHead1);
    betHead2 = headerBar(Betaling, "betHead2", QRect(x0, 104, 511, 20), kBetHead2);

    // Uses the same x0 as the 511-wide header bars, so each field lies under its section.
    betRows = buildBandGrid(Betaling, x0, kProviderGrid);

    betNavn->installEventFilter(this);
    connect(betNavn, &QComboBox::activated, this, [this] { betNavnChange(); });
    connect(betSlett, &QPushButton::clicked, this, &TForm8::betSlettClick);
    // Both radio buttons run betNeiClick when they become checked, from a click or from code.
    for (QRadioButton *r : {betJa, betNei})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            // Each switch between Ja and Nei raises toggled on both buttons, but only the one
            // being turned on calls betNeiClick, so it runs once.
            if (on)
                betNeiClick();
        });
}

void TForm8::buildAlarm()
{
    Alarm = MakeNamed<QWidget>(PageControl1, "Alarm");
    PageControl1->addTab(Alarm, QStringLiteral("Alarm"));
    // Events of the whole Alarm page pass through this dialog's eventFilter.
    Alarm->installEventFilter(this);
    Label9 = boldLabel(Alarm, "Label9", QRect(12, 6, 400, 20));

    Aboksen = MakeNamed<QGroupBox>(Alarm, "Aboksen");
    Aboksen->setGeometry(10, 28, 536, 226);
    alForst = check(Aboksen, "alForst", QRect(12, 14, 200, 22));
    // Starts at 60 (of up to 999) until loaded; the delay after starts at 30.
    alForstLengde = spin(Aboksen, "alForstLengde", QRect(216, 14, 60, 22), 999, 60);
    alForstLabel = MakeLabel(Aboksen, "alForstLabel", QString(), QRect(284, 15, 100, 20));
    alEtter = check(Aboksen, "alEtter", QRect(12, 42, 200, 22));
    alEtterLengde = spin(Aboksen, "alEtterLengde", QRect(216, 42, 60, 22), 999, 30);
    alEtterLabel = MakeLabel(Aboksen, "alEtterLabel", QString(), QRect(284, 43, 100, 20));

    Lydvarsel = MakeNamed<QGroupBox>(Aboksen, "Lydvarsel");
    Lydvarsel->setGeometry(10, 72, 320, 146);
    alLydIngen = radio(Lydvarsel, "alLydIngen", QRect(12, 20, 220, 20));
    alLydIngen->setChecked(true);
    alLydBeep = radio(Lydvarsel, "alLydBeep", QRect(12, 46, 90, 22));
    alLydBeep->setText(QStringLiteral("'Beep' i"));
    alLydBeepLengde = spin(Lydvarsel, "alLydBeepLengde", QRect(104, 46, 50, 22), 99, 5);
    alLydLabel1 = MakeLabel(Lydvarsel, "alLydLabel1", QStringLiteral("sekunder"), QRect(162, 47, 100, 20));
    alLydWav = radio(Lydvarsel, "alLydWav", QRect(12, 72, 90, 22));
    alLydWav->setText(QStringLiteral("Wav-fil"));
    alLydWavLengde = spin(Lydvarsel, "alLydWavLengde", QRect(104, 72, 50, 22), 99, 5);
    alLydLabel2 = MakeLabel(Lydvarsel, "alLydLabel2", QString(), QRect(162, 73, 100, 20));
    alLydWavVelgfil = MakeButton(Lydvarsel, "alLydWavVelgfil", QString(), QRect(12, 106, 170, 28));
    alLydWavVelgfil->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    alLydTest = MakeButton(Lydvarsel, "alLydTest", QString(), QRect(190, 106, 118, 28));
    alLydTest->setIcon(style()->standardIcon(QStyle::SP_MediaVolume));
    // The spin boxes' inner line edits get a typing limit that matches each maximum: 3 digits for
    // 999 and 2 for 99.
    for (QSpinBox *s : {alForstLengde, alEtterLengde})
        s->findChild<QLineEdit *>()->setMaxLength(3);
    for (QSpinBox *s : {alLydBeepLengde, alLydWavLengde})
        s->findChild<QLineEdit *>()->setMaxLength(2);

    GroupBox1 = MakeNamed<QGroupBox>(Aboksen, "GroupBox1");
    GroupBox1->setGeometry(340, 72, 186, 100);
    alBoks = check(GroupBox1, "alBoks", QRect(12, 24, 170, 22));
    alBoksLengde = spin(GroupBox1, "alBoksLengde", QRect(12, 56, 50, 22), 99, 5);
    alBoksLengde->findChild<QLineEdit *>()->setMaxLength(2);
    alBoksLabel = MakeLabel(GroupBox1, "alBoksLabel", QStringLiteral("sekunder"), QRect(70, 57, 100, 20));

    // Check boxes run alForstClick on every change, radio buttons when they become checked,
    // whether the user or the loading sets them.
    for (QCheckBox *c : {alForst, alEtter, alBoks})
        connect(c, &QCheckBox::toggled, this, [this] { alForstClick(); });
    // Only the button that becomes checked calls alForstClick, so one change of sound choice runs
    // it once.
    for (QRadioButton *r : {alLydIngen, alLydBeep, alLydWav})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                alForstClick();
        });
    connect(alLydWavVelgfil, &QPushButton::clicked, this, &TForm8::alLydWavVelgfilClick);
    connect(alLydTest, &QPushButton::clicked, this, &TForm8::alLydTestClick);
}

void TForm8::buildBrukere()
{
    Brukere = MakeNamed<QWidget>(PageControl1, "Brukere");
    PageControl1->addTab(Brukere, QStringLiteral("Brukere"));
    Label10 = boldLabel(Brukere, "Label10", QRect(12, 6, 530, 20));
    brukIngen = radio(Brukere, "brukIngen", QRect(12, 32, 300, 22));
    brukIngen->setChecked(true);
    brukLogin = radio(Brukere, "brukLogin", QRect(12, 56, 300, 22));
    brukLabel1 = MakeLabel(Brukere, "brukLabel1", QString(), QRect(12, 84, 120, 18));
    brukAlle = MakeNamed<QListWidget>(Brukere, "brukAlle");
    brukAlle->setGeometry(12, 104, 200, 146);
    brukNy = MakeButton(Brukere, "brukNy", QString(), QRect(222, 104, 120, 26));
    brukEndre = MakeButton(Brukere, "brukEndre", QString(), QRect(222, 136, 120, 26));
    brukSlett = MakeButton(Brukere, "brukSlett", QString(), QRect(222, 168, 120, 26));

    // Builds a sunken frame holding a note, all three at the same place. `inner` is a reference,
    // so the note's label is stored straight into the member that was passed in.
    auto panel = [this](const char *name, const char *labelName, QLabel *&inner) {
        auto *p = MakeNamed<QLabel>(Brukere, name);
        p->setGeometry(352, 84, 188, 160);
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        inner = MakeNote(p, labelName, QString(), QRect(8, 6, 172, 148));
        return p;
    };
    Norsk2 = panel("Norsk2", "Label23", Label23);
    Svensk2 = panel("Svensk2", "Label2", Label2);
    Dansk2 = panel("Dansk2", "Label4", Label4);

    // brukIngen was checked before this connection, so building runs no brukIngenClick.
    for (QRadioButton *r : {brukIngen, brukLogin})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                brukIngenClick();
        });
    connect(brukNy, &QPushButton::clicked, this, &TForm8::brukNyClick);
    connect(brukEndre, &QPushButton::clicked, this, &TForm8::brukEndreClick);
    connect(brukSlett, &QPushButton::clicked, this, &TForm8::brukSlettClick);
}

void TForm8::buildForsinkelse()
{
    Forsinkelse = MakeNamed<QWidget>(PageControl1, "Forsinkelse");
    PageControl1->addTab(Forsinkelse, QStringLiteral("Forsinkelse"));
    Label12 = boldLabel(Forsinkelse, "Label12", QRect(12, 6, 530, 20));
    Norsk3 = MakeNote(Forsinkelse, "Norsk3", QString(), QRect(12, 28, 530, 46));
    norsk3b = MakeNote(Forsinkelse, "norsk3b", QString(), QRect(12, 74, 530, 58));
    Svensk3 = MakeNote(Forsinkelse, "Svensk3", QString(), QRect(12, 28, 530, 46));
    Svensk3b = MakeNote(Forsinkelse, "Svensk3b", QString(), QRect(12, 74, 530, 58));
    Dansk3 = MakeNote(Forsinkelse, "Dansk3", QString(), QRect(12, 28, 530, 46));
    Dansk3b = MakeNote(Forsinkelse, "Dansk3b", QString(), QRect(12, 74, 530, 58));

    auto group = [this](const char *name, const char *barName, const char *valueName, int x,
                        QSlider *&bar, QLabel *&value) {
        auto *g = MakeNamed<QGroupBox>(Forsinkelse, name);
        g->setGeometry(x, 150, 262, 100);
        bar = MakeNamed<QSlider>(g, barName);
        bar->setOrientation(Qt::Horizontal);
        bar->setGeometry(10, 22, 242, 32);
        // ±60 seconds in steps of 10 gives 13 tick marks, and page steps also move by 10.
        bar->setRange(-60, 60);
        bar->setSingleStep(10);
        bar->setPageStep(10);
        bar->setTickInterval(10);
        bar->setTickPosition(QSlider::TicksBelow);
        // The slider starts at 0, matching the "0 sek" value label. It is set before valueChanged
        // is connected, so no handler runs during building.
        bar->setValue(0);
        // The end labels are named after the slider, for example "forsTlfBryterMin".
        MakeLabel(g, QByteArray(barName).append("Min").constData(), QStringLiteral("-60 sek"), QRect(10, 58, 60, 18));
        QLabel *max = MakeLabel(g, QByteArray(barName).append("Max").constData(), QStringLiteral("60 sek"),
                                QRect(192, 58, 60, 18));
        max->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value = MakeLabel(g, valueName, QStringLiteral("0 sek"), QRect(86, 72, 90, 20));
        value->setAlignment(Qt::AlignCenter);
        QFont f = value->font();
        f.setBold(true);
        value->setFont(f);
        return g;
    };
    // The two 262-wide groups sit side by side, from x 12 to 274 and from 284 to 546.
    GroupBox2 = group("GroupBox2", "forsTlfBryter", "forsTlfSekund", 12, forsTlfBryter, forsTlfSekund);
    GroupBox2->setTitle(QStringLiteral("Telefonkostnader"));
    GroupBox3 = group("GroupBox3", "forsBetBryter", "forsBetSekund", 284, forsBetBryter, forsBetSekund);
    GroupBox3->setTitle(QStringLiteral("Internetkostnader"));
    connect(forsTlfBryter, &QSlider::valueChanged, this, &TForm8::forsTlfBryterChange);
    connect(forsBetBryter, &QSlider::valueChanged, this, &TForm8::forsBetBryterChange);
}

void TForm8::buildSpraak()
{
    TabSheet1 = MakeNamed<QWidget>(PageControl1, "TabSheet1");
    PageControl1->addTab(TabSheet1, QStringLiteral("Språk"));
    Label13 = boldLabel(TabSheet1, "Label13", QRect(12, 6, 530, 20));
    norsk = radio(TabSheet1, "norsk", QRect(40, 44, 200, 22));
    norsk->setChecked(true);
    svensk = radio(TabSheet1, "svensk", QRect(40, 72, 200, 22));
    dansk = radio(TabSheet1, "dansk", QRect(40, 100, 200, 22));
    dansk->setText(QStringLiteral("Dansk"));
    Panel14 = MakeNamed<QLabel>(TabSheet1, "Panel14");
    Panel14->setGeometry(12, 170, 534, 52);
    Panel14->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel14->setAlignment(Qt::AlignCenter);
    Panel14->setText(QStringLiteral("Svensk språkdrakt: Linjemon-prosjektet\nDansk sprogdragt: Linjemon-projektet"));

    // One connection per language. Only the button being turned on runs its handler, and norsk was
    // checked before these connections were made.
    connect(norsk, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            norskClick();
    });
    connect(svensk, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            svenskClick();
    });
    connect(dansk, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            danskClick();
    });
}

} // namespace linjemon
