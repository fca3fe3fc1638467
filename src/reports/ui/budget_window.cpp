/*
 * Dialog that shows, for each of the three budget tracks, the budget field, the amount used, the
 * percent with its bar, the projection and the run-out date, taken from a figures callback. The
 * constructor runs build, then applyTexts, which adds the column heads to the grid that build
 * made, then fills the fields from the stored texts and calls Refresh. A 30-second timer repeats
 * Refresh. Saving checks every field, marks the bad ones red and writes only when all are sound.
 */
#include "reports/ui/budget_window.h"

#include "tariff/bands.h"
#include "texts/messages.h"
#include "widgets/widget_helpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace linjemon {

namespace {

// Name of the widget property that markField sets and IsMarkedBad reads.
const char *const kBadProperty = "linjemonBad";
// Index i here matches BudgetTrack(i) as applyTexts and Refresh cast it.
const BudgetWord kTrackWords[kBudgetTrackCount] = {BudgetWord::Time, BudgetWord::Phone, BudgetWord::Internet};

// Red text for a field that holds no number, as the setup dialog marks its fields.
void markField(QWidget *field, bool bad)
{
    QPalette p = field->palette();
    // The Inactive group is set as well, so the red stays after the field loses focus.
    p.setColor(QPalette::Active, QPalette::Text, bad ? Qt::red : Qt::black);
    p.setColor(QPalette::Inactive, QPalette::Text, bad ? Qt::red : Qt::black);
    field->setPalette(p);
    field->setProperty(kBadProperty, bad);
}

// A budget text is sound when empty (no budget) or a number above 0.
bool isBadBudget(const QString &text)
{
    const QString t = text.trimmed();
    // Text of only spaces counts as empty, which means no budget rather than a bad one.
    return !t.isEmpty() && (IsBadNumber(t) || !BudgetAmount(t));
}

} // namespace

QString BudgetUnitText(BudgetTrack track, int language)
{
    return BudgetWordText(language, track == BudgetTrack::Time ? BudgetWord::TimeUnit : BudgetWord::AmountUnit);
}

// A field that was never marked has no such property and reads as false.
bool TBudsjettForm::IsMarkedBad(const QWidget *field) { return field->property(kBadProperty).toBool(); }

TBudsjettForm::TBudsjettForm(const QString &dataDir, int language, std::function<BudgetFigures()> figures,
                             QWidget *parent)
    : QDialog(parent), m_dataDir(dataDir), m_language(IsLanguageCode(language) ? language : 1),
      m_figures(std::move(figures))
{
    setObjectName(QStringLiteral("TBudsjettForm"));
    // applyTexts reaches the grid through the layout that build sets, so it must come after build.
    build();
    applyTexts();
    const auto texts = ReadBudgetTexts(m_dataDir);
    for (int i = 0; i < kBudgetTrackCount; ++i)
        budsjettFelt[i]->setText(texts[i]);
    Refresh();
}

void TBudsjettForm::build()
{
    auto *grid = new QGridLayout;
    Overskrift = MakeLabel(this, QStringLiteral("Overskrift"), QString());
    QFont big = Overskrift->font();
    big.setPointSize(big.pointSize() + 3);
    big.setBold(true);
    Overskrift->setFont(big);
    for (int i = 0; i < kBudgetTrackCount; ++i) {
        const QString n = QString::number(i + 1);
        sporNavn[i] = MakeLabel(this, QStringLiteral("sporNavn") + n, QString());
        budsjettFelt[i] = MakeNamed<QLineEdit>(this, QStringLiteral("budsjettFelt") + n);
        budsjettFelt[i]->setMaximumWidth(80);
        budsjettFelt[i]->setAlignment(Qt::AlignRight);
        enhet[i] = MakeLabel(this, QStringLiteral("enhet") + n, QString());
        brukt[i] = MakeLabel(this, QStringLiteral("brukt") + n, QString());
        prosent[i] = MakeLabel(this, QStringLiteral("prosent") + n, QString());
        stolpe[i] = MakeNamed<QProgressBar>(this, QStringLiteral("stolpe") + n);
        stolpe[i]->setRange(0, 100);
        stolpe[i]->setTextVisible(false);
        stolpe[i]->setMinimumWidth(120);
        prognose[i] = MakeLabel(this, QStringLiteral("prognose") + n, QString());
        tomDato[i] = MakeLabel(this, QStringLiteral("tomDato") + n, QString());
        for (QLabel *l : {brukt[i], prosent[i], prognose[i]})
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *field = new QHBoxLayout;
        field->addWidget(budsjettFelt[i]);
        field->addWidget(enhet[i]);
        const int row = i + 1;
        grid->addWidget(sporNavn[i], row, 0);
        grid->addLayout(field, row, 1);
        grid->addWidget(brukt[i], row, 2);
        grid->addWidget(prosent[i], row, 3);
        grid->addWidget(stolpe[i], row, 4);
        grid->addWidget(prognose[i], row, 5);
        grid->addWidget(tomDato[i], row, 6);
        // Editing a field clears its red mark at once; textEdited fires only on user edits, so the
        // setText calls in the constructor leave marks alone.
        connect(budsjettFelt[i], &QLineEdit::textEdited, this, [this, i] { markField(budsjettFelt[i], false); });
    }
    grid->setHorizontalSpacing(14);
    Merknad = MakeNote(this, QStringLiteral("Merknad"), QString());
    LagreBtn = MakeNamed<QPushButton>(this, QStringLiteral("LagreBtn"));
    LukkBtn = MakeNamed<QPushButton>(this, QStringLiteral("LukkBtn"));
    // The result is dropped, and the dialog stays open whether or not saving worked.
    connect(LagreBtn, &QPushButton::clicked, this, [this] { (void)LagreBtnClick(); });
    connect(LukkBtn, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(LagreBtn);
    buttons->addWidget(LukkBtn);
    auto *all = new QVBoxLayout(this);
    all->addWidget(Overskrift);
    all->addLayout(grid);
    all->addWidget(Merknad);
    all->addLayout(buttons);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(30000);
    connect(Timer1, &QTimer::timeout, this, &TBudsjettForm::Refresh);
    Timer1->start();
}

void TBudsjettForm::applyTexts()
{
    const int code = m_language;
    setWindowTitle(BudgetWordText(code, BudgetWord::WindowTitle));
    const BudgetWord heads[] = {BudgetWord::Budget, BudgetWord::Used, BudgetWord::Percent, BudgetWord::Percent,
                                BudgetWord::Projected, BudgetWord::RunsOut};
    // Item 1 is the grid because build adds Overskrift first and the grid second; changing that
    // order breaks this cast.
    auto *grid = static_cast<QGridLayout *>(static_cast<QVBoxLayout *>(layout())->itemAt(1)->layout());
    // Head c goes to grid column c+1 because column 0 holds the track names; c = 3 is skipped, so
    // the bar column 4 has no head.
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
        sporNavn[i]->setText(BudgetWordText(code, kTrackWords[i]));
        enhet[i]->setText(BudgetUnitText(BudgetTrack(i), code));
    }
    Merknad->setText(BudgetWordText(code, BudgetWord::Note));
    LagreBtn->setText(BudgetWordText(code, BudgetWord::Save));
    LukkBtn->setText(BudgetWordText(code, BudgetWord::Close));
}

void TBudsjettForm::Refresh()
{
    // Without a callback nothing is ever filled in, neither here nor on the timer.
    if (!m_figures)
        return;
    const BudgetFigures f = m_figures();
    const QLocale locale(InLanguage(m_language, u"nb_NO", u"sv_SE", u"da_DK"));
    Overskrift->setText(BudgetWordText(m_language, BudgetWord::Headline)
                            .arg(locale.toString(f.date, QStringLiteral("MMMM yyyy"))));
    for (int i = 0; i < kBudgetTrackCount; ++i) {
        const BudgetLine &l = f.lines[i];
        const auto track = BudgetTrack(i);
        brukt[i]->setText(BudgetValueText(track, l.used));
        prognose[i]->setText(BudgetValueText(track, l.projected));
        stolpe[i]->setEnabled(bool(l.percent));
        // The bar floors the percent and caps it at 100: 123,7 gives 100 and 49,9 gives 49. With
        // no percent the bar is disabled at 0.
        stolpe[i]->setValue(l.percent ? int(std::min(100.0, std::floor(*l.percent))) : 0);
        // A budget used up shows a red bar.
        QPalette bar = stolpe[i]->palette();
        // Below 100 the bar takes the dialog's own highlight colour again, so it goes back from
        // red after a budget is raised.
        bar.setColor(QPalette::Highlight, l.percent && *l.percent >= 100 ? QColor(200, 0, 0) : palette().color(QPalette::Highlight));
        stolpe[i]->setPalette(bar);
        if (!l.budget) {
            prosent[i]->setText(BudgetWordText(m_language, BudgetWord::NoBudget));
            tomDato[i]->clear();
            continue;
        }
        // Unlike the bar, the text is floored but not capped: 123,7 shows as "123 %".
        prosent[i]->setText(QString::number(int(std::floor(*l.percent))) + QStringLiteral(" %"));
        // An invalid run-out date shows the Lasts word instead.
        tomDato[i]->setText(l.runsOut.isValid() ? l.runsOut.toString(QStringLiteral("dd.MM.yyyy"))
                                                : BudgetWordText(m_language, BudgetWord::Lasts));
    }
}

bool TBudsjettForm::LagreBtnClick()
{
    std::array<QString, kBudgetTrackCount> texts;
    QLineEdit *firstBad = nullptr;
    for (int i = 0; i < kBudgetTrackCount; ++i) {
        texts[i] = budsjettFelt[i]->text().trimmed();
        const bool bad = isBadBudget(texts[i]);
        markField(budsjettFelt[i], bad);
        // Every bad field is marked, but focus goes only to the first in track order.
        if (bad && !firstBad)
            firstBad = budsjettFelt[i];
    }
    if (firstBad) {
        firstBad->setFocus();
        // When no warn callback is set, the red marks are the only sign of failure.
        if (warn)
            warn(windowTitle(), BudgetWordText(m_language, BudgetWord::BadNumber));
        return false;
    }
    // The trimmed texts are what gets stored, and nothing is written unless all three fields pass.
    const WriteResult saved = StoreBudgetTexts(m_dataDir, texts);
    if (!saved.ok) {
        if (warn)
            warn(windowTitle(), saved.error);
        return false;
    }
    // Refresh runs at once so the labels do not wait for the next timer tick.
    Refresh();
    return true;
}

} // namespace linjemon
