/*
 * Builds the budget dialog as a grid with a header row and one row per track: a budget field with
 * its unit, used and projected figures, a percentage, a bar and a run-out date. showDataBudget can
 * add a data-budget row below. Budget fields are checked on every text change and marked red; save
 * checks them again, then stores the track texts and then the data row's. refresh pulls figures
 * from the given callback at construction, every 30 seconds and after saving, and done asks about
 * unsaved edits before closing.
 */
#include "gui/budget/budget_window.h"
#include "gui/budget/data_budget_row.h"

#include "tariff/bands.h"
#include "texts/messages.h"
#include "gui/widgets/widget_helpers.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace linjemon {

namespace {

// Name words in BudgetTrack index order; applyTexts gives row i entry i.
const BudgetWord kTrackWords[kBudgetTrackCount] = {BudgetWord::Time, BudgetWord::Phone, BudgetWord::Internet};

// Red text for a field that holds no number, as the setup dialog marks its fields. A sound one
// keeps the desktop's text colour: the fields are checked from the start, and black text on a
// dark theme would not be read.
void markField(QWidget *field, bool bad)
{
    QPalette p = field->palette();
    const QPalette plain = QApplication::palette(field);
    // Only the active and inactive text colours change; a sound field takes back the application's
    // colour for that group.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::Text, bad ? QColor(Qt::red) : plain.color(group, QPalette::Text));
    field->setPalette(p);
    // IsMarkedBad reads this property, so it is set together with the colour.
    field->setProperty(kBadProperty, bad);
}

// A budget text is sound when empty (no budget) or a number above 0.
bool isBadBudget(const QString &text)
{
    const QString t = text.trimmed();
    // A non-empty text is bad when IsBadNumber rejects it or BudgetAmount yields nothing for it.
    return !t.isEmpty() && (IsBadNumber(t) || !BudgetAmount(t));
}

// Marks the field when its text is no budget; true when it is bad.
bool checkField(QLineEdit *field)
{
    const bool bad = isBadBudget(field->text());
    markField(field, bad);
    return bad;
}

// A budget field of any row: its figure on the right, and red from the moment its text is no
// budget, typed or set, so that the user sees it before saving.
void watchField(QLineEdit *field)
{
    field->setAlignment(Qt::AlignRight);
    // The field is the connection's context, so the check ends with the field; the check right
    // after also gives an untouched field its plain colour and property.
    QObject::connect(field, &QLineEdit::textChanged, field, [field] { checkField(field); });
    checkField(field);
}

// Every row's field is as wide as the longest budget typed, so that the fields and their units
// stand in line.
void fitField(QLineEdit *field)
{
    // The text margins of a line edit: its frame and 2 px each side.
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
    const QString longest = QStringLiteral("999999,99");
    // The wider of advance and bounding width, plus frame and margins: an advance of 60 px and a 1
    // px frame give 60 + 2 + 4 + 2 = 68 px.
    field->setFixedWidth(std::max(field->fontMetrics().horizontalAdvance(longest),
                                  field->fontMetrics().boundingRect(QRect(), Qt::TextSingleLine, longest).width())
                         + 2 * frame + 4 + 2);
}

} // namespace

QString BudgetUnitText(BudgetTrack track, int language)
{
    return BudgetWordText(language, track == BudgetTrack::Time ? BudgetWord::TimeUnit : BudgetWord::AmountUnit);
}

void BudgetWindow::showDataBudget(std::function<DataBudget()> figures)
{
    // The grid is item 1 of the dialog's vertical layout, after the headline, as build adds them;
    // the data row goes below the head row and the track rows.
    auto *grid = static_cast<QGridLayout *>(static_cast<QVBoxLayout *>(layout())->itemAt(1)->layout());
    m_dataRow = new DataBudgetRow(this, grid, kBudgetTrackCount + 1, m_dataDir, m_language, std::move(figures));
    watchField(m_dataRow->field());
    fitField(m_dataRow->field());
}

bool BudgetWindow::IsMarkedBad(const QWidget *field) { return field->property(kBadProperty).toBool(); }

BudgetWindow::BudgetWindow(const QString &dataDir, int language, std::function<BudgetFigures()> figures,
                           QWidget *parent)
    : QDialog(parent)
    , m_dataDir(dataDir)
    , m_language(IsLanguageCode(language) ? language : 1)
    , m_figures(std::move(figures))
{
    setObjectName(QStringLiteral("TBudsjettForm"));
    // build makes the widgets and the grid that applyTexts fills. The stored texts then go into
    // the fields, and setText fires textChanged, so each field is checked. Columns are sized and
    // figures shown before the size is fixed.
    build();
    applyTexts();
    m_stored = ReadBudgetTexts(m_dataDir);
    for (int i = 0; i < kBudgetTrackCount; ++i)
        m_budgetFields[i]->setText(m_stored[i]);
    sizeColumns();
    refresh();
    // Its designed size, fixed as the summary's is (and following its texts): a tiling desktop
    // floats it instead of stretching it over the screen.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void BudgetWindow::build()
{
    auto *grid = new QGridLayout;
    m_headline = MakeLabel(this, QStringLiteral("Overskrift"), QString());
    QFont big = m_headline->font();
    big.setPointSize(big.pointSize() + 3);
    big.setBold(true);
    m_headline->setFont(big);
    for (int i = 0; i < kBudgetTrackCount; ++i) {
        const QString n = QString::number(i + 1);
        m_trackNames[i] = MakeLabel(this, QStringLiteral("sporNavn") + n, QString());
        m_budgetFields[i] = MakeNamed<QLineEdit>(this, QStringLiteral("budsjettFelt") + n);
        watchField(m_budgetFields[i]);
        m_units[i] = MakeLabel(this, QStringLiteral("enhet") + n, QString());
        m_used[i] = MakeLabel(this, QStringLiteral("brukt") + n, QString());
        m_percents[i] = MakeLabel(this, QStringLiteral("prosent") + n, QString());
        m_bars[i] = MakeNamed<QProgressBar>(this, QStringLiteral("stolpe") + n);
        m_bars[i]->setRange(0, 100);
        m_bars[i]->setTextVisible(false);
        m_bars[i]->setMinimumWidth(120);
        m_projections[i] = MakeLabel(this, QStringLiteral("prognose") + n, QString());
        m_runsOut[i] = MakeLabel(this, QStringLiteral("tomDato") + n, QString());
        for (QLabel *l : {m_used[i], m_percents[i], m_projections[i]})
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *field = new QHBoxLayout;
        field->addWidget(m_budgetFields[i]);
        field->addWidget(m_units[i]);
        // Row 0 holds the column heads, so track i is row i + 1; the columns run name, field with
        // unit, used, percent, bar, projection and run-out date.
        const int row = i + 1;
        grid->addWidget(m_trackNames[i], row, 0);
        grid->addLayout(field, row, 1);
        grid->addWidget(m_used[i], row, 2);
        grid->addWidget(m_percents[i], row, 3);
        grid->addWidget(m_bars[i], row, 4);
        grid->addWidget(m_projections[i], row, 5);
        grid->addWidget(m_runsOut[i], row, 6);
    }
    grid->setHorizontalSpacing(14);
    m_note = MakeNote(this, QStringLiteral("Merknad"), QString());
    m_saveButton = MakeNamed<QPushButton>(this, QStringLiteral("LagreBtn"));
    m_closeButton = MakeNamed<QPushButton>(this, QStringLiteral("LukkBtn"));
    // The result is dropped here: when save fails, it warns and focuses the field itself.
    connect(m_saveButton, &QPushButton::clicked, this, [this] { (void)save(); });
    // accept passes through done, so closing may ask about unsaved edits.
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_saveButton);
    buttons->addWidget(m_closeButton);
    auto *all = new QVBoxLayout(this);
    all->addWidget(m_headline);
    all->addLayout(grid);
    all->addWidget(m_note);
    all->addLayout(buttons);
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setObjectName(QStringLiteral("Timer1"));
    m_refreshTimer->setInterval(30000);
    connect(m_refreshTimer, &QTimer::timeout, this, &BudgetWindow::refresh);
    m_refreshTimer->start();
}

// Minimum widths come from the widest text a column can show, with its words taken in all three
// languages, so a longer figure or another language need not widen a column. The time sample is
// 9999 h 59 min 59 s, which is 35 999 999 seconds; the two samples serve every track's figure
// labels.
void BudgetWindow::sizeColumns()
{
    // The widest figures: time and amounts as shown, a percentage.
    const QStringList figures {BudgetValueText(BudgetTrack::Time, 9999 * 3600.0 + 59 * 60 + 59),
                               BudgetValueText(BudgetTrack::Phone, 999999.99)};
    QStringList percents {QStringLiteral("999 %")};
    QStringList runsOut {QDate(2000, 12, 31).toString(QStringLiteral("dd.MM.yyyy"))};
    for (int code = 1; code <= 3; ++code) {
        percents << BudgetWordText(code, BudgetWord::NoBudget);
        runsOut << BudgetWordText(code, BudgetWord::Lasts);
    }
    const auto widest = [](const QWidget *w, const QStringList &texts) {
        int width = 0;
        // As a label measures its text: the bounding box, which may reach past the advance.
        for (const QString &t : texts)
            width = std::max({width, w->fontMetrics().horizontalAdvance(t),
                              w->fontMetrics().boundingRect(QRect(), Qt::TextSingleLine, t).width()});
        return width;
    };
    for (int i = 0; i < kBudgetTrackCount; ++i) {
        fitField(m_budgetFields[i]);
        for (QLabel *l : {m_used[i], m_projections[i]})
            l->setMinimumWidth(widest(l, figures));
        m_percents[i]->setMinimumWidth(widest(m_percents[i], percents));
        m_runsOut[i]->setMinimumWidth(widest(m_runsOut[i], runsOut));
    }
}

bool BudgetWindow::hasUnsavedEdits() const
{
    for (int i = 0; i < kBudgetTrackCount; ++i)
        if (m_budgetFields[i]->text().trimmed() != m_stored[i].trimmed())
            return true;
    return m_dataRow && m_dataRow->edited();
}

void BudgetWindow::done(int result)
{
    // Without an ask callback or without edits the dialog closes at once; a failed save keeps it
    // open, with save's own warning shown.
    if (m_askSave && hasUnsavedEdits()) {
        switch (m_askSave(windowTitle(), BudgetWordText(m_language, BudgetWord::AskSave))) {
        case CloseAnswer::Save:
            if (!save())
                return;
            break;
        case CloseAnswer::Discard: break;
        case CloseAnswer::Stay: return;
        }
    }
    QDialog::done(result);
}

void BudgetWindow::applyTexts()
{
    const int code = m_language;
    setWindowTitle(BudgetWordText(code, BudgetWord::WindowTitle));
    const BudgetWord heads[] = {BudgetWord::Budget, BudgetWord::Used, BudgetWord::Percent, BudgetWord::Percent,
                                BudgetWord::Projected, BudgetWord::RunsOut};
    auto *grid = static_cast<QGridLayout *>(static_cast<QVBoxLayout *>(layout())->itemAt(1)->layout());
    for (int c = 0; c < 6; ++c) {
        if (c == 3)
            continue; // the bar shares the percent's title
        auto *head = MakeLabel(this, QStringLiteral("kolonne%1").arg(c + 1), BudgetWordText(code, heads[c]));
        QFont f = head->font();
        f.setBold(true);
        head->setFont(f);
        head->setAlignment(c == 0 || c == 5 ? Qt::AlignLeft : Qt::AlignRight);
        grid->addWidget(head, 0, c + 1);
    }
    for (int i = 0; i < kBudgetTrackCount; ++i) {
        m_trackNames[i]->setText(BudgetWordText(code, kTrackWords[i]));
        m_units[i]->setText(BudgetUnitText(BudgetTrack(i), code));
    }
    m_note->setText(BudgetWordText(code, BudgetWord::Note));
    m_saveButton->setText(BudgetWordText(code, BudgetWord::Save));
    m_closeButton->setText(BudgetWordText(code, BudgetWord::Close));
}

void BudgetWindow::refresh()
{
    if (!m_figures)
        return;
    const BudgetFigures f = m_figures();
    const QLocale locale = LocaleOf(LanguageOrNorwegian(m_language));
    m_headline->setText(BudgetWordText(m_language, BudgetWord::Headline)
                            .arg(locale.toString(f.date, QStringLiteral("MMMM yyyy"))));
    for (int i = 0; i < kBudgetTrackCount; ++i) {
        const BudgetLine &l = f.lines[i];
        const auto track = BudgetTrack(i);
        m_used[i]->setText(BudgetValueText(track, l.used));
        m_projections[i]->setText(BudgetValueText(track, l.projected));
        m_bars[i]->setEnabled(bool(l.percent));
        // A line without a percentage disables the bar at 0; otherwise the bar shows the
        // percentage's floor, capped at 100. Example: 137.6 gives a full red bar and "137 %",
        // while 99.9 gives 99 in the usual colour.
        m_bars[i]->setValue(l.percent ? int(std::min(100.0, std::floor(*l.percent))) : 0);
        // A budget used up shows a red bar.
        QPalette bar = m_bars[i]->palette();
        bar.setColor(QPalette::Highlight, l.percent && *l.percent >= 100 ? QColor(200, 0, 0) : palette().color(QPalette::Highlight));
        m_bars[i]->setPalette(bar);
        // A line without a budget shows the no-budget word and no date; with a budget the
        // percentage is read below, so a line with a budget is expected to carry one.
        if (!l.budget) {
            m_percents[i]->setText(BudgetWordText(m_language, BudgetWord::NoBudget));
            m_runsOut[i]->clear();
            continue;
        }
        m_percents[i]->setText(QString::number(int(std::floor(*l.percent))) + QStringLiteral(" %"));
        // An invalid run-out date shows the lasts word.
        m_runsOut[i]->setText(l.runsOut.isValid() ? l.runsOut.toString(QStringLiteral("dd.MM.yyyy"))
                                                  : BudgetWordText(m_language, BudgetWord::Lasts));
    }
    if (m_dataRow)
        m_dataRow->refresh();
}

bool BudgetWindow::save()
{
    QList<QLineEdit *> fields(m_budgetFields.begin(), m_budgetFields.end());
    if (m_dataRow)
        fields << m_dataRow->field();
    QLineEdit *firstBad = nullptr;
    // Every field is checked so each bad one turns red, but only the first takes the focus.
    for (QLineEdit *field : fields)
        if (checkField(field) && !firstBad)
            firstBad = field;
    if (firstBad) {
        firstBad->setFocus();
        if (m_warn)
            m_warn(windowTitle(), BudgetWordText(m_language, BudgetWord::BadNumber));
        return false;
    }
    std::array<QString, kBudgetTrackCount> texts;
    for (int i = 0; i < kBudgetTrackCount; ++i)
        texts[i] = m_budgetFields[i]->text().trimmed();
    WriteResult saved = StoreBudgetTexts(m_dataDir, texts);
    if (saved.ok) {
        // Stored now, whether or not the data budget's own write below succeeds.
        m_stored = texts;
        if (m_dataRow)
            saved = m_dataRow->store();
    }
    // A failure of either write is shown through m_warn, and save returns false.
    if (!saved.ok) {
        if (m_warn)
            m_warn(windowTitle(), saved.error);
        return false;
    }
    // Figures are read again after the budgets change.
    refresh();
    return true;
}

} // namespace linjemon
