// The setup dialog as built: its tabs, the two band grids and the controls of each tab.
#include "gui/setup/setup_dialog_ui.h"

#include "gui/setup/online_tab.h"
#include "gui/widgets/widget_helpers.h"
#include "texts/language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>

#include <optional>

namespace linjemon {

namespace {

// Bold and one point larger than the parent's font, and it starts with no text.
QLabel *boldLabel(QWidget *parent, const char *name, const QRect &geometry)
{
    QLabel *l = MakeLabel(parent, name, QString(), geometry);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 1);
    l->setFont(f);
    return l;
}

// The default maxLength of 32767 is the QLineEdit default, so a caller that gives no length leaves
// the field as Qt would.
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

// The range always starts at 1. The value `designed` should lie in 1..max, because QSpinBox clamps
// anything outside it.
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
    // A model with no rows and one column per width gives the header its section count. The model
    // is parented to the header, so it is deleted with it.
    auto *model = new QStandardItemModel(0, int(widths.size()), h);
    h->setModel(model);
    h->setSectionsClickable(false);
    h->setSectionsMovable(false);
    h->setHighlightSections(false);
    h->setStretchLastSection(false);
    // A low minimum keeps the narrow sections, down to 40 in kBetHead2, at the widths given
    // instead of a style minimum.
    h->setMinimumSectionSize(10);
    // Each section is fixed, so neither the user nor the last-section stretch can move the columns
    // that the fields below are placed by.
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
    // Sums the widths before section `i`. For kTlfHead2 and i = 3 this is 50 + 50 + 100 = 200. For
    // i = 0 it is 0. The value `i` must not exceed widths.size().
    int x = 0;
    for (int k = 0; k < i; ++k)
        x += widths[k];
    return x;
}

// The upper bars group the lower sections. For the telephone grid, 100 = 50 + 50 (from, to), 200 =
// 100 + 100 (tick, price) and 210 = 3 × 70 (days), and both bars total 510, the bar width. For the
// internet grid, 80, 160, 90 and 181 group 40 + 40, 85 + 75, 90 (free minutes) and 65 + 58 + 58,
// and both total 511.
const QList<int> kTlfHead1 = {100, 200, 210};
const QList<int> kTlfHead2 = {50, 50, 100, 100, 70, 70, 70};
const QList<int> kBetHead1 = {80, 160, 90, 181};
const QList<int> kBetHead2 = {40, 40, 85, 75, 90, 65, 58, 58};

// Where a field of a band row lies in its section of the lower header bar.
struct FieldPlace {
    // Pixels from the section's left edge to the field.
    int inset;
    int width;
    // The field's maximum text length.
    int maxLength;
};

// What differs between the telephone grid and the internet grid: the names of the controls,
// the sections of the lower header bar, where the rows start and how each field sits in its
// section. The sections run: from, to, tick, price, (free minutes,) weekdays, Saturday, Sunday.
struct BandGridPlan {
    const char *prefix;
    QList<int> sections;
    // The y of the first band row. Each further row lies 28 pixels lower.
    int top;
    FieldPlace from, to, tick, price;
    std::optional<FieldPlace> freeMinutes;
    // The offset of each day check box from its section's left edge.
    std::array<int, 3> dayInsets; // weekdays, Saturday, Sunday
};

// The telephone grid has 4-character time fields, 46 wide in 50-wide sections, tick and price
// fields 96 wide with the default length, and no free-minutes field. Its check boxes start 27
// pixels into the 70-wide day sections.
const BandGridPlan kPhoneGrid = {"tlf", kTlfHead2, 118, {2, 46, 4}, {2, 46, 4}, {2, 96, 32767}, {2, 96, 32767}, std::nullopt, {27, 27, 27}};
// The internet grid limits the tick field to 4 characters as well. It adds a free-minutes field,
// 86 wide in its 90-wide section. Its day boxes are inset 23 in the 65 section and 19 in the two
// 58 sections.
const BandGridPlan kProviderGrid = {"bet", kBetHead2, 130, {2, 36, 4}, {2, 36, 4}, {2, 81, 4}, {2, 71, 32767}, FieldPlace {2, 86, 32767}, {23, 19, 19}};

// The four band rows of a grid whose header bars start at `x0`, named prefix + field + row
// number (tlfFra1 .. betSondag4).
std::array<BandRowControls, 4> buildBandGrid(QWidget *tab, int x0, const BandGridPlan &plan)
{
    std::array<BandRowControls, 4> rows;
    for (int n = 0; n < 4; ++n) {
        // Rows are 28 apart and the edits are 24 high. In the telephone grid the fourth row (n =
        // 3) lies at 118 + 84 = 202.
        const int y = plan.top + n * 28;
        // Each field or day call takes the next section, so the calls below must come in the same
        // order as the sections. The telephone grid makes seven calls for its seven sections, and
        // the internet grid eight for its eight.
        int section = 0;
        auto name = [&](const char *field) {
            // For example, prefix "tlf", field "Fra" and n = 0 give "tlfFra1".
            return QByteArray(plan.prefix).append(field).append(QByteArray::number(n + 1));
        };
        auto field = [&](const char *what, const FieldPlace &place) {
            // For example, the internet price (section 3) lies at 22 + 40 + 40 + 85 = 187, so its
            // edit starts at 189.
            const int left = x0 + sectionLeft(plan.sections, section++);
            return edit(tab, name(what).constData(), QRect(left + place.inset, y, place.width, 24), place.maxLength);
        };
        auto day = [&](const char *what, int inset) {
            const int left = x0 + sectionLeft(plan.sections, section++);
            // The 20-pixel box sits 2 pixels down so that it is centred on the 24-pixel edits.
            return check(tab, name(what).constData(), QRect(left + inset, y + 2, 20, 20));
        };
        BandRowControls &row = rows[n];
        row.from = field("Fra", plan.from);
        row.to = field("Til", plan.to);
        row.tick = field("Sek", plan.tick);
        row.price = field("Pris", plan.price);
        // This field is built only when the plan has free minutes, so for the telephone grid
        // row.freeMinutes is not assigned here.
        if (plan.freeMinutes)
            row.freeMinutes = field("Fri", *plan.freeMinutes);
        row.weekdays = day("Hverdag", plan.dayInsets[0]);
        row.saturday = day("Lordag", plan.dayInsets[1]);
        row.sunday = day("Sondag", plan.dayInsets[2]);
    }
    return rows;
}

// The window: the heading, the tabs, the buttons and the credit line.
SetupFrameControls buildFrame(QDialog *dialog)
{
    SetupFrameControls c;
    // The heading is made without text and spans the 568-pixel width, like the button panel and
    // the credit line.
    c.heading = MakeLabel(dialog, "Panel1", QString(), QRect(0, 0, 568, 30));
    c.heading->setAlignment(Qt::AlignCenter);
    c.heading->setStyleSheet(QStringLiteral(
        "QLabel { background: #000080; color: #ffff00; font: bold 13pt 'DejaVu Serif'; }"));

    c.tabs = MakeNamed<QTabWidget>(dialog, "PageControl1");
    // The tabs fill the space between the heading, which ends at y = 30, and the button panel,
    // which starts at y = 322.
    c.tabs->setGeometry(4, 34, 560, 286);
    // Seven tabs must fit side by side in every language, without scroll arrows.
    c.tabs->setUsesScrollButtons(false);
    c.tabs->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 6px; }"));

    auto *buttons = MakeNamed<QWidget>(dialog, "Panel6");
    buttons->setGeometry(0, 322, 568, 34);
    c.cancelButton = MakeButton(buttons, "BitBtn1", CancelText(1), QRect(300, 3, 120, 28));
    c.cancelButton->setIcon(dialog->style()->standardIcon(QStyle::SP_DialogCancelButton));
    // With autoDefault off, focus on Cancel does not take over Enter, which stays with the default
    // Save button.
    c.cancelButton->setAutoDefault(false);
    c.saveButton = MakeButton(buttons, "BitBtn2", QString(), QRect(428, 3, 134, 28));
    c.saveButton->setIcon(dialog->style()->standardIcon(QStyle::SP_DialogSaveButton));
    c.saveButton->setDefault(true);

    c.creditLine = MakeLabel(dialog, "Panel3", QString(), QRect(0, 357, 568, 22));
    c.creditLine->setAlignment(Qt::AlignCenter);
    c.creditLine->setStyleSheet(QStringLiteral(
        "QLabel { background: #000080; color: #ffff00; font: bold 8pt 'DejaVu Sans'; }"));
    return c;
}

StartTabControls buildStartTab(QDialog *dialog, QTabWidget *tabs)
{
    StartTabControls c;
    // Each tab builder adds its page to `tabs`, so the order of the calls in BuildSetupDialogUi is
    // the order of the tabs.
    c.page = MakeNamed<QWidget>(tabs, "Tjeneste");
    tabs->addTab(c.page, In(1).translate("Setup", "Startup"));
    c.heading = boldLabel(c.page, "Label1", QRect(12, 8, 530, 20));
    // The three notes are stacked on the same rectangle.
    c.note = {MakeNote(c.page, "Norsk1", QString(), QRect(12, 32, 530, 58)),
              MakeNote(c.page, "Svensk1", QString(), QRect(12, 32, 530, 58)),
              MakeNote(c.page, "dansk1", QString(), QRect(12, 32, 530, 58))};
    const char *labels[] = {"tiLab1", "tiLab2", "tiLab3", "tiLab4"};
    const char *edits[] = {"tittel1", "tittel2", "tittel3", "tittel4"};
    const char *buttons[] = {"Button2", "Button3", "Button4", "Button5"};
    // The four title rows are 29 apart, at y = 94, 123, 152 and 181. Each has a label, an edit and
    // a Find button.
    for (int n = 0; n < 4; ++n) {
        const int y = 94 + n * 29;
        TitleRowControls &row = c.titles[n];
        row.label = MakeLabel(c.page, labels[n], QString(), QRect(20, y + 3, 80, 20));
        row.title = edit(c.page, edits[n], QRect(104, y, 330, 24));
        row.pickButton = MakeButton(c.page, buttons[n], In(1).translate("Setup", "Find"), QRect(444, y, 86, 24));
    }
    // The signs of being online besides the titles: a page of their own (gui/setup/online_tab.h).
    c.onlineDialog = new OnlineDialog(dialog);
    // The button lies below the last title row, which ends at 181 + 24 = 205.
    c.onlineButton = MakeButton(c.page, "tilkoblingKnapp", QString(), QRect(104, 210, 426, 24));
    c.autostartBox = MakeNamed<QCheckBox>(c.page, "autostartBox");
    c.autostartBox->setGeometry(20, 239, 510, 20);
    return c;
}

PhoneTabControls buildPhoneTab(QTabWidget *tabs)
{
    PhoneTabControls c;
    c.page = MakeNamed<QWidget>(tabs, "Telefon");
    tabs->addTab(c.page, In(1).translate("Setup", "Phone"));
    c.heading = boldLabel(c.page, "Label38", QRect(12, 6, 400, 20));
    c.groups = MakeNamed<QComboBox>(c.page, "tlfNavn");
    c.groups->setGeometry(12, 32, 190, 24);
    c.deleteButton = MakeButton(c.page, "tlfSlett", QString(), QRect(210, 32, 90, 24));
    c.startCostLabel = MakeLabel(c.page, "tlfStartLabel", QString(), QRect(306, 34, 170, 20));
    c.startCostLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c.startCost = edit(c.page, "tlfStart", QRect(482, 32, 62, 24));
    // The start cost begins as "0" rather than empty.
    c.startCost->setText(QStringLiteral("0"));

    // The same x0 is passed to both header bars and to the grid, so each field lines up under its
    // section.
    const int x0 = 22;
    c.header = headerBar(c.page, "tlfHead1", QRect(x0, 72, 510, 20), kTlfHead1);
    c.columns = headerBar(c.page, "tlfHead2", QRect(x0, 92, 510, 20), kTlfHead2);
    c.rows = buildBandGrid(c.page, x0, kPhoneGrid);
    return c;
}

ProviderTabControls buildProviderTab(QTabWidget *tabs)
{
    ProviderTabControls c;
    c.page = MakeNamed<QWidget>(tabs, "Betaling");
    tabs->addTab(c.page, In(1).translate("Setup", "Internet payment"));
    c.heading = boldLabel(c.page, "Label5", QRect(12, 6, 220, 20));
    c.paysYes = radio(c.page, "betJa", QRect(240, 6, 60, 20));
    c.paysYes->setText(In(1).translate("Setup", "Yes"));
    // Radio buttons with the same parent are auto-exclusive, so paysNo starts unchecked.
    c.paysYes->setChecked(true);
    c.paysNo = radio(c.page, "betNei", QRect(306, 6, 70, 20));

    c.providers = MakeNamed<QComboBox>(c.page, "betNavn");
    c.providers->setGeometry(12, 38, 180, 24);
    c.deleteButton = MakeButton(c.page, "betSlett", QString(), QRect(200, 38, 90, 24));
    c.startCostLabel = MakeLabel(c.page, "betLabel2", QString(), QRect(292, 30, 184, 20));
    c.startCostLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // This edit and the free-minutes edit below are 22 high, so both fit beside the combo between
    // y = 28 and y = 74.
    c.startCost = edit(c.page, "betStart", QRect(482, 28, 62, 22));
    c.startCost->setText(QStringLiteral("0"));
    c.freeMinutesLabel = MakeLabel(c.page, "betLabel1", QString(), QRect(292, 54, 184, 20));
    c.freeMinutesLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c.freeMinutes = edit(c.page, "betFriTot", QRect(482, 52, 62, 22));

    const int x0 = 22;
    c.header = headerBar(c.page, "betHead1", QRect(x0, 84, 511, 20), kBetHead1);
    c.columns = headerBar(c.page, "betHead2", QRect(x0, 104, 511, 20), kBetHead2);
    c.rows = buildBandGrid(c.page, x0, kProviderGrid);
    return c;
}

// The sound of the alarm: none, beeps or a WAV file, with its file and its test.
void buildAlarmSound(QDialog *dialog, AlarmTabControls &c)
{
    // The box is a child of c.alarmBox, so buildAlarmSound must run after buildAlarmTab has made
    // that box.
    c.soundBox = MakeNamed<QGroupBox>(c.alarmBox, "Lydvarsel");
    c.soundBox->setGeometry(10, 72, 320, 146);
    c.noSound = radio(c.soundBox, "alLydIngen", QRect(12, 20, 220, 20));
    // The three sound radios share soundBox and exclude each other. "None" is the initial choice.
    c.noSound->setChecked(true);
    c.beep = radio(c.soundBox, "alLydBeep", QRect(12, 46, 90, 22));
    c.beep->setText(QStringLiteral("'Beep' i"));
    // The beep length runs from 1 to 99 seconds and starts at 5.
    c.beepSeconds = spin(c.soundBox, "alLydBeepLengde", QRect(104, 46, 50, 22), 99, 5);
    c.beepSecondsLabel = MakeLabel(c.soundBox, "alLydLabel1", QStringLiteral("sekunder"), QRect(162, 47, 100, 20));
    c.wav = radio(c.soundBox, "alLydWav", QRect(12, 72, 90, 22));
    c.wav->setText(QStringLiteral("Wav-fil"));
    c.wavPlays = spin(c.soundBox, "alLydWavLengde", QRect(104, 72, 50, 22), 99, 5);
    c.wavPlaysLabel = MakeLabel(c.soundBox, "alLydLabel2", QString(), QRect(162, 73, 100, 20));
    c.wavFileButton = MakeButton(c.soundBox, "alLydWavVelgfil", QString(), QRect(12, 106, 170, 28));
    // The icons come from the dialog's style, so they follow the platform theme.
    c.wavFileButton->setIcon(dialog->style()->standardIcon(QStyle::SP_DialogOpenButton));
    c.soundTestButton = MakeButton(c.soundBox, "alLydTest", QString(), QRect(190, 106, 118, 28));
    c.soundTestButton->setIcon(dialog->style()->standardIcon(QStyle::SP_MediaVolume));
}

AlarmTabControls buildAlarmTab(QDialog *dialog, QTabWidget *tabs)
{
    AlarmTabControls c;
    c.page = MakeNamed<QWidget>(tabs, "Alarm");
    tabs->addTab(c.page, In(1).translate("Setup", "Alarm"));
    c.heading = boldLabel(c.page, "Label9", QRect(12, 6, 400, 20));

    c.alarmBox = MakeNamed<QGroupBox>(c.page, "Aboksen");
    c.alarmBox->setGeometry(10, 28, 536, 226);
    c.first = check(c.alarmBox, "alForst", QRect(12, 14, 200, 22));
    // The first alarm runs from 1 to 999 minutes and starts at 60. The repeat below starts at 30.
    c.firstMinutes = spin(c.alarmBox, "alForstLengde", QRect(216, 14, 60, 22), 999, 60);
    c.firstMinutesLabel = MakeLabel(c.alarmBox, "alForstLabel", QString(), QRect(284, 15, 100, 20));
    c.repeat = check(c.alarmBox, "alEtter", QRect(12, 42, 200, 22));
    c.repeatMinutes = spin(c.alarmBox, "alEtterLengde", QRect(216, 42, 60, 22), 999, 30);
    c.repeatMinutesLabel = MakeLabel(c.alarmBox, "alEtterLabel", QString(), QRect(284, 43, 100, 20));

    // The sound box is built here, after alarmBox exists and before the window box, which sits to
    // its right (10 + 320 = 330 < 340).
    buildAlarmSound(dialog, c);
    // findChild reaches the spin box's own line edit. Capping it at 3 characters matches the
    // maximum of 999; the spin boxes with a maximum of 99 get 2.
    for (QSpinBox *s : {c.firstMinutes, c.repeatMinutes})
        s->findChild<QLineEdit *>()->setMaxLength(3);
    for (QSpinBox *s : {c.beepSeconds, c.wavPlays})
        s->findChild<QLineEdit *>()->setMaxLength(2);

    c.windowBox = MakeNamed<QGroupBox>(c.alarmBox, "GroupBox1");
    c.windowBox->setGeometry(340, 72, 186, 100);
    c.window = check(c.windowBox, "alBoks", QRect(12, 24, 170, 22));
    // The window box's spin box runs from 1 to 99 seconds, starts at 5, and is capped at 2 typed
    // digits on the next line.
    c.windowSeconds = spin(c.windowBox, "alBoksLengde", QRect(12, 56, 50, 22), 99, 5);
    c.windowSeconds->findChild<QLineEdit *>()->setMaxLength(2);
    c.windowSecondsLabel = MakeLabel(c.windowBox, "alBoksLabel", QStringLiteral("sekunder"), QRect(70, 57, 100, 20));
    return c;
}

UsersTabControls buildUsersTab(QTabWidget *tabs)
{
    UsersTabControls c;
    c.page = MakeNamed<QWidget>(tabs, "Brukere");
    tabs->addTab(c.page, In(1).translate("Setup", "Users"));
    c.heading = boldLabel(c.page, "Label10", QRect(12, 6, 530, 20));
    c.noLogin = radio(c.page, "brukIngen", QRect(12, 32, 300, 22));
    // Logging in starts switched off. The two radios share the page and exclude each other.
    c.noLogin->setChecked(true);
    c.login = radio(c.page, "brukLogin", QRect(12, 56, 300, 22));
    c.listLabel = MakeLabel(c.page, "brukLabel1", QString(), QRect(12, 84, 120, 18));
    c.users = MakeNamed<QListWidget>(c.page, "brukAlle");
    c.users->setGeometry(12, 104, 200, 146);
    c.addButton = MakeButton(c.page, "brukNy", QString(), QRect(222, 104, 120, 26));
    c.renameButton = MakeButton(c.page, "brukEndre", QString(), QRect(222, 136, 120, 26));
    c.deleteButton = MakeButton(c.page, "brukSlett", QString(), QRect(222, 168, 120, 26));

    const char *panels[] = {"Norsk2", "Svensk2", "Dansk2"};
    const char *notes[] = {"Label23", "Label2", "Label4"};
    // The three sunken panels lie on the same spot. Each holds its own note, inset 8 and 6 pixels.
    for (int i = 0; i < 3; ++i) {
        auto *p = MakeNamed<QLabel>(c.page, panels[i]);
        p->setGeometry(352, 84, 188, 160);
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        c.notePanel[i] = p;
        c.note[i] = MakeNote(p, notes[i], QString(), QRect(8, 6, 172, 148));
    }
    return c;
}

// One of the two delay sliders in its box, with its scale and the value chosen.
QGroupBox *delayBox(QWidget *page, const char *name, const char *barName, const char *valueName, int x,
                    QSlider *&bar, QLabel *&value)
{
    auto *g = MakeNamed<QGroupBox>(page, name);
    g->setGeometry(x, 150, 262, 100);
    bar = MakeNamed<QSlider>(g, barName);
    bar->setOrientation(Qt::Horizontal);
    bar->setGeometry(10, 22, 242, 32);
    // The range is −60 to 60 seconds in steps of 10. Single step, page step and ticks are all 10,
    // so a click on the track also moves by 10, giving 13 positions.
    bar->setRange(-60, 60);
    bar->setSingleStep(10);
    bar->setPageStep(10);
    bar->setTickInterval(10);
    bar->setTickPosition(QSlider::TicksBelow);
    bar->setValue(0);
    // The scale labels are named after the bar, for example "forsTlfBryterMin" and
    // "forsTlfBryterMax".
    MakeLabel(g, QByteArray(barName).append("Min").constData(), QStringLiteral("-60 sek"), QRect(10, 58, 60, 18));
    QLabel *max = MakeLabel(g, QByteArray(barName).append("Max").constData(), QStringLiteral("60 sek"),
                            QRect(192, 58, 60, 18));
    max->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // "0 sek" matches the initial value of 0. onPhoneDelayChanged and onNetDelayChanged replace
    // this text as the slider moves.
    value = MakeLabel(g, valueName, QStringLiteral("0 sek"), QRect(86, 72, 90, 20));
    value->setAlignment(Qt::AlignCenter);
    QFont f = value->font();
    f.setBold(true);
    value->setFont(f);
    return g;
}

DelayTabControls buildDelayTab(QTabWidget *tabs)
{
    DelayTabControls c;
    c.page = MakeNamed<QWidget>(tabs, "Forsinkelse");
    tabs->addTab(c.page, In(1).translate("Setup", "Delay"));
    c.heading = boldLabel(c.page, "Label12", QRect(12, 6, 530, 20));
    // The names come in pairs, each note then its continuation. For i = 1, notes[2] is "Svensk3"
    // and notes[3] is "Svensk3b".
    const char *notes[] = {"Norsk3", "norsk3b", "Svensk3", "Svensk3b", "Dansk3", "Dansk3b"};
    for (int i = 0; i < 3; ++i) {
        c.note[i] = MakeNote(c.page, notes[2 * i], QString(), QRect(12, 28, 530, 46));
        c.noteEnd[i] = MakeNote(c.page, notes[2 * i + 1], QString(), QRect(12, 74, 530, 58));
    }
    // The slider and value label come back through the reference parameters into c.phoneDelay and
    // c.phoneSeconds. The second box sits at x = 284, 10 pixels past the first (12 + 262 = 274).
    c.phoneBox = delayBox(c.page, "GroupBox2", "forsTlfBryter", "forsTlfSekund", 12, c.phoneDelay, c.phoneSeconds);
    c.phoneBox->setTitle(In(1).translate("Setup", "Phone costs"));
    c.netBox = delayBox(c.page, "GroupBox3", "forsBetBryter", "forsBetSekund", 284, c.netDelay, c.netSeconds);
    c.netBox->setTitle(In(1).translate("Setup", "Internet costs"));
    return c;
}

LanguageTabControls buildLanguageTab(QTabWidget *tabs)
{
    LanguageTabControls c;
    c.page = MakeNamed<QWidget>(tabs, "TabSheet1");
    tabs->addTab(c.page, In(1).translate("Setup", "Language"));
    c.heading = boldLabel(c.page, "Label13", QRect(12, 6, 530, 20));
    c.norwegian = radio(c.page, "norsk", QRect(40, 44, 200, 22));
    // Norwegian is checked at first. The four radios share the page and exclude each other.
    c.norwegian->setChecked(true);
    c.swedish = radio(c.page, "svensk", QRect(40, 72, 200, 22));
    c.danish = radio(c.page, "dansk", QRect(40, 100, 200, 22));
    c.danish->setText(In(1).translate("Setup", "Danish"));
    c.english = radio(c.page, "engelsk", QRect(40, 128, 200, 22));
    c.english->setText(In(1).translate("Setup", "English"));
    c.translators = MakeNamed<QLabel>(c.page, "Panel14");
    c.translators->setGeometry(12, 170, 534, 52);
    c.translators->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    c.translators->setAlignment(Qt::AlignCenter);
    c.translators->setText(TranslatorsText(1));
    return c;
}

} // namespace

// The frame must come first, because every tab is added to its QTabWidget. The seven calls below
// give the seven tabs in their order: Startup, Phone, Internet payment, Alarm, Users, Delay and
// Language.
SetupDialogUi BuildSetupDialogUi(QDialog *dialog)
{
    SetupDialogUi ui;
    ui.frame = buildFrame(dialog);
    QTabWidget *tabs = ui.frame.tabs;
    ui.start = buildStartTab(dialog, tabs);
    ui.phone = buildPhoneTab(tabs);
    ui.provider = buildProviderTab(tabs);
    ui.alarm = buildAlarmTab(dialog, tabs);
    ui.users = buildUsersTab(tabs);
    ui.delay = buildDelayTab(tabs);
    ui.language = buildLanguageTab(tabs);
    return ui;
}

} // namespace linjemon
