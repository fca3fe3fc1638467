/*
 * Builds the data maintenance dialog and runs its two jobs: resetting one user's or all users'
 * records over a chosen date range, and converting an old-format data file using four typed rate
 * values. The constructor lays out the reset area, the conversion area, the close panel and the
 * credit line, then connects each button to its handler. FormActivate refills the user list and
 * clears the date buttons each time the program shows the dialog. Every message box, file choice
 * and date pick goes through the `boxes` callbacks, so `boxes` must be set before any handler
 * runs. A date button holds its chosen day as its own text, which Button5Click reads back through
 * chosenDate, and ApplyEditDataTexts retranslates the captions and then re-places the date
 * buttons.
 */
#include "admin/ui/edit_data_form.h"

#include "admin/data_maintenance.h"
#include "texts/messages.h"
#include "admin/ui/date_picker.h"
#include "platform/message_boxes.h"
#include "storage/text_file.h"
#include "storage/usage_log.h"
#include "storage/number_text.h"
#include "widgets/dialog_parts.h"
#include "widgets/widget_helpers.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

namespace linjemon {

namespace {

// Language code for the dialog's own texts: AppliedLanguage() when it is nonzero, otherwise 1, so
// a zero code still selects a real language in InLanguage.
int language()
{
    return AppliedLanguage() == 0 ? 1 : AppliedLanguage();
}

// The v3 and v4 captions use a run of these spaces as the room where placeDateButtons lays a date
// button over the caption.
QString spaces(int n) { return QString(n, QLatin1Char(' ')); }

// The first explanation text; the Norwegian one ends in nine spaces, the Danish one in one.
const char16_t *const kExplainNo1 =
    u"Hvis du har brukt forrige versjon av Linjemon (versjon 2.0), så kan du konvertere datafilen til det "
    u"nye formatet ved å klikke på knappen under.         ";
const char16_t *const kExplainSv1 =
    u"Om du har använt föregående version av Linjemon (version 2.0), så kan du konvertera datafilen till "
    u"det nya formatet genom att klicka på knappen nedan.";
const char16_t *const kExplainDa1 =
    u"Har du brugt den tidligere version af Linjemon (version 2.0), kan du konvertere datafilen ved til det "
    u"nye format ved at klikke på knappen nedenfor. ";
const char16_t *const kExplainNo2 = u"Du må også oppgi hvilken takstgruppe du brukte i den forrige versjonen.";
const char16_t *const kExplainSv2 = u"Du får också uppge vilken taxegrupp du använde i föregående version";

// Eight digits: a chosen date. Anything else (the placeholder in any language) is none.
std::optional<int> chosenDate(const QPushButton *button)
{
    // The button text is the only record of the chosen day. A pick writes yyyyMMdd, and the
    // placeholder text fails the length or digit test. Only the length and the digits are checked,
    // so "12345678" passes and gives 12345678.
    const QString text = button->text();
    if (text.size() != 8)
        return std::nullopt;
    // The comparison is made on UTF-16 code units, so any character outside '0'..'9' ends the
    // check.
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    // Eight digits are at most 99999999, which fits in an int, so toInt cannot overflow here.
    return text.toInt();
}

QLineEdit *makeEdit(const QString &name, const QString &text, QWidget *parent)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    // A fixed width fits the short rate values and keeps the rows of buildRateRows aligned.
    edit->setFixedWidth(56);
    return edit;
}

// The failure texts of the two jobs, which have no entry in the message table.
QString writeFailureText(const FileChangeResult &r)
{
    // Without restore failures, the text states that no files were changed.
    const int code = language();
    QString text = InLanguage(code, u"Filene kunne ikke lagres (%1). Ingen filer er endret.",
                        u"Filerna kunde inte sparas (%1). Inga filer har ändrats.",
                        u"Filerne kunne ikke gemmes (%1). Ingen filer er ændret.")
                       .arg(r.error);
    // When some files could not be put back, the text drops the claim that nothing changed and
    // lists those files, separated by commas.
    if (!r.restoreFailures.isEmpty()) {
        text = InLanguage(code, u"Filene kunne ikke lagres (%1).", u"Filerna kunde inte sparas (%1).",
                    u"Filerne kunne ikke gemmes (%1).")
                   .arg(r.error)
               + QLatin1Char('\n')
               + InLanguage(code, u"Disse filene kunne ikke settes tilbake: %1", u"Dessa filer kunde inte återställas: %1",
                      u"Disse filer kunne ikke gendannes: %1")
                     .arg(r.restoreFailures.join(QStringLiteral(", ")));
    }
    return text;
}

QString badLineText(int line, const QByteArray &content)
{
    // Shows the 1-based line number from the result next to the rejected line's bytes, decoded for
    // display.
    return InLanguage(language(), u"Linje %1 i datafilen kan ikke konverteres:\n%2\n\nIngenting er endret.",
                u"Rad %1 i datafilen kan inte konverteras:\n%2\n\nIngenting har ändrats.",
                u"Linje %1 i datafilen kan ikke konverteres:\n%2\n\nIntet er ændret.")
        .arg(line)
        .arg(fromCp1252(content));
}

QString unreadableText(const QString &file)
{
    return InLanguage(language(), u"Filen %1 kan ikke leses.", u"Filen %1 kan inte läsas.", u"Filen %1 kan ikke læses.")
        .arg(QDir::toNativeSeparators(file));
}

QString notRemovedText(const QString &file)
{
    return InLanguage(language(), u"Den gamle datafilen %1 kunne ikke slettes.", u"Den gamla datafilen %1 kunde inte raderas.",
                u"Den gamle datafil %1 kunne ikke slettes.")
        .arg(QDir::toNativeSeparators(file));
}

} // namespace

// Each callback captures a pointer to `boxes`, not a copy, so that MessageBoxes must outlive every
// dialog that uses the returned struct. The clock is captured by value.
EditDataBoxes EditDataBoxes::standard(MessageBoxes &boxes, const Clock &clock)
{
    EditDataBoxes b;
    MessageBoxes *shown = &boxes;
    b.ask = [shown](QWidget *parent, const QString &caption, const QString &text) {
        return shown->askYesNo(parent, caption, text);
    };
    b.error = [shown](QWidget *parent, const QString &caption, const QString &text) {
        shown->warn(parent, caption, text);
    };
    b.inform = [shown](QWidget *parent, const QString &caption, const QString &text) {
        shown->inform(parent, caption, text);
    };
    b.chooseFile = [](QFileDialog *dialog) {
        // A cancelled dialog, or an accepted one with no selection, gives an empty string, which
        // BitBtn1Click treats as a cancel.
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return QString();
        return dialog->selectedFiles().first();
    };
    b.pickDate = [clock](QWidget *parent, const QString &header) {
        // The clock is read at each pick, not when standard() runs, so the picker opens on the
        // current day even if the dialog has been open for a long time.
        return PickDate(parent, header, OrSystemClock(clock)().date());
    };
    return b;
}

// The build helpers must run before the connects and placeDateButtons, because those dereference
// the widgets the helpers create.
TEndreDataForm::TEndreDataForm(const QString &dataDir, QWidget *parent) : QDialog(parent), m_dataDir(dataDir)
{
    setObjectName(QStringLiteral("TEndreDataForm"));
    setWindowTitle(QStringLiteral("Linjemon - Version 3.0"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A fixed dialog border: the window takes the size its contents need in each language.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Panel1 = MakeTitleBand(this, "Panel1", QStringLiteral("Endre data"), 30, 12);
    layout->addWidget(Panel1);

    Panel2 = MakeNamed<QWidget>(this, QStringLiteral("Panel2"));
    auto *areas = new QHBoxLayout(Panel2);
    areas->setContentsMargins(8, 8, 8, 4);
    areas->setSpacing(10);
    layout->addWidget(Panel2, 1);
    // GroupBox1 is created inside buildResetArea, so this call must come before
    // addWidget(GroupBox1).
    buildResetArea();
    areas->addWidget(GroupBox1, 0);
    areas->addWidget(buildConvertArea(), 0);

    buildClosePanel();
    layout->addWidget(Panel6);
    Panel3 = MakeLabel(this, QStringLiteral("Panel3"), CreditLine(AppliedLanguage()));
    Panel3->setAlignment(Qt::AlignCenter);
    Panel3->setFixedHeight(22);
    Panel3->setStyleSheet(QStringLiteral("QLabel { background: #000080; color: #ffff00; }"));
    layout->addWidget(Panel3);
    buildFileDialog();

    // QComboBox::activated fires only on a user's choice, so FormActivate's setCurrentIndex(0)
    // does not run takstChange or overwrite the rate fields.
    connect(takst, &QComboBox::activated, this, [this] { takstChange(); });
    connect(v2Tildato, &QPushButton::clicked, this, &TEndreDataForm::v2TildatoClick);
    connect(v3Fradato, &QPushButton::clicked, this, &TEndreDataForm::v3FradatoClick);
    connect(v4Fradato, &QPushButton::clicked, this, &TEndreDataForm::v4FradatoClick);
    connect(v4TilDato, &QPushButton::clicked, this, &TEndreDataForm::v4TilDatoClick);
    connect(Button5, &QPushButton::clicked, this, &TEndreDataForm::Button5Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TEndreDataForm::BitBtn1Click);
    connect(lukk, &QPushButton::clicked, this, &TEndreDataForm::lukkClick);

    // v1 starts checked so a reset always has a range chosen. The date buttons can only be placed
    // once the captions and buttons exist.
    v1->setChecked(true);
    placeDateButtons();
}

// The reset area: the user, the four ranges with their date buttons, and "Nullstill".
void TEndreDataForm::buildResetArea()
{
    GroupBox1 = new QGroupBox(QStringLiteral("Nullstill data"), Panel2);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *reset = new QVBoxLayout(GroupBox1);
    reset->setSpacing(6);
    auto *userRow = new QHBoxLayout;
    Label1 = MakeLabel(GroupBox1, QStringLiteral("Label1"), QStringLiteral("Bruker:"));
    brukere = MakeNamed<QComboBox>(GroupBox1, QStringLiteral("brukere"));
    brukere->setMinimumWidth(140);
    userRow->addWidget(Label1);
    userRow->addWidget(brukere, 1);
    reset->addLayout(userRow);
    reset->addSpacing(6);

    auto radio = [this](const QString &name, const QString &text) {
        auto *r = new QRadioButton(text, GroupBox1);
        r->setObjectName(name);
        return r;
    };
    v1 = radio(QStringLiteral("v1"), QStringLiteral("Alle data for denne brukeren"));
    v2 = radio(QStringLiteral("v2"), QStringLiteral("Fra første dag til:"));
    // The 29 spaces reserve room where placeDateButtons lays v3Fradato. v4 uses the same run for
    // v4Fradato and places v4TilDato after "til".
    v3 = radio(QStringLiteral("v3"), QStringLiteral("Fra") + spaces(29) + QStringLiteral("til siste dag"));
    v4 = radio(QStringLiteral("v4"), QStringLiteral("Fra") + spaces(29) + QStringLiteral("til"));
    // The date buttons sit on their radio buttons, over the room the captions leave for them.
    auto dateButton = [](const QString &name, QRadioButton *on) {
        // The button is parented to the radio button rather than added to a layout, so it moves
        // with its radio button but must be positioned by hand in placeDateButtons.
        auto *b = new QPushButton(QStringLiteral("(velg dato)"), on);
        b->setObjectName(name);
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    v2Tildato = dateButton(QStringLiteral("v2Tildato"), v2);
    v3Fradato = dateButton(QStringLiteral("v3Fradato"), v3);
    v4Fradato = dateButton(QStringLiteral("v4Fradato"), v4);
    v4TilDato = dateButton(QStringLiteral("v4TilDato"), v4);
    // Only the radio buttons go into the layout. Their minimum sizes, set in placeDateButtons, are
    // what make room for the child date buttons.
    for (QRadioButton *r : {v1, v2, v3, v4})
        reset->addWidget(r);
    reset->addStretch(1);
    Button5 = new QPushButton(QStringLiteral("Nullstill"), GroupBox1);
    Button5->setObjectName(QStringLiteral("Button5"));
    auto *resetButtons = new QHBoxLayout;
    resetButtons->addStretch(1);
    resetButtons->addWidget(Button5);
    reset->addLayout(resetButtons);
}

// The conversion area: the explanation in each language, the tariff group, the two rates and
// the button that converts.
QWidget *TEndreDataForm::buildConvertArea()
{
    auto *convert = new QFrame(Panel2);
    convert->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // A fixed width lets the explanation notes wrap the same way in every language.
    convert->setFixedWidth(330);
    auto *conv = new QVBoxLayout(convert);
    conv->setSpacing(4);
    Label9 = MakeLabel(convert, QStringLiteral("Label9"), QStringLiteral("Konvertere datafil fra versjon 2.0"));
    QFont bold = Label9->font();
    bold.setBold(true);
    Label9->setFont(bold);
    conv->addWidget(Label9);
    Norsk1 = MakeNote(convert, QStringLiteral("Norsk1"), QString::fromUtf16(kExplainNo1));
    svensk1 = MakeNote(convert, QStringLiteral("svensk1"), QString::fromUtf16(kExplainSv1));
    Dansk1 = MakeNote(convert, QStringLiteral("Dansk1"), QString::fromUtf16(kExplainDa1));
    Norsk2 = MakeNote(convert, QStringLiteral("Norsk2"), QString::fromUtf16(kExplainNo2));
    Svensk2 = MakeNote(convert, QStringLiteral("Svensk2"), QString::fromUtf16(kExplainSv2));
    Dansk2 = MakeNote(convert, QStringLiteral("Dansk2"), QString::fromUtf16(kExplainNo2));
    for (QLabel *l : {Norsk1, svensk1, Dansk1, Norsk2, Svensk2, Dansk2})
        conv->addWidget(l);
    // Only the Norwegian pair shows at first. ApplyEditDataTexts later makes exactly one pair
    // visible, chosen by language code.
    for (QLabel *l : {svensk1, Dansk1, Svensk2, Dansk2})
        l->hide();

    auto *takstRow = new QHBoxLayout;
    Label11 = MakeLabel(convert, QStringLiteral("Label11"), QStringLiteral("Takstgruppe:"));
    takst = MakeNamed<QComboBox>(convert, QStringLiteral("takst"));
    // The order of the items matters, because takstChange maps indexes 0, 1 and 2 to tick lengths.
    takst->addItems({QStringLiteral("Kommunetakst"), QStringLiteral("Nærtakst"), QStringLiteral("Fjerntakst")});
    takstRow->addWidget(Label11);
    takstRow->addWidget(takst, 1);
    conv->addLayout(takstRow);

    buildRateRows(convert, conv);
    conv->addStretch(1);
    BitBtn1 = new QPushButton(QStringLiteral("Konverter datafil fra versjon 2.0"), convert);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    conv->addWidget(BitBtn1);
    return convert;
}

// The two rates of the old data file: tick length and price for daytime and for evenings.
void TEndreDataForm::buildRateRows(QWidget *convert, QVBoxLayout *conv)
{
    Label3 = MakeLabel(convert, QStringLiteral("Label3"),
                       QStringLiteral("Oppsett for ringetidspunkt 1 (vanligvis dagtid):"));
    Label4 = MakeLabel(convert, QStringLiteral("Label4"), QStringLiteral("Tellerskrittlengde:"));
    // These defaults are the same values takstChange sets for index 0: ticks 180 and 540, price 70
    // for both.
    r1T = makeEdit(QStringLiteral("r1T"), QStringLiteral("180"), convert);
    Label5 = MakeLabel(convert, QStringLiteral("Label5"), QStringLiteral("Pris:"));
    r1P = makeEdit(QStringLiteral("r1P"), QStringLiteral("70"), convert);
    Label6 = MakeLabel(convert, QStringLiteral("Label6"),
                       QStringLiteral("Oppsett for ringetidspunkt 2 (vanligvis kveld/helg):"));
    Label7 = MakeLabel(convert, QStringLiteral("Label7"), QStringLiteral("Tellerskrittlengde:"));
    r2T = makeEdit(QStringLiteral("r2T"), QStringLiteral("540"), convert);
    Label8 = MakeLabel(convert, QStringLiteral("Label8"), QStringLiteral("Pris:"));
    r2P = makeEdit(QStringLiteral("r2P"), QStringLiteral("70"), convert);
    Label3->setWordWrap(true);
    Label6->setWordWrap(true);
    auto valuesRow = [](QLabel *tickLabel, QLineEdit *tick, QLabel *priceLabel, QLineEdit *price) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(12, 0, 0, 0);
        row->addWidget(tickLabel);
        row->addWidget(tick);
        row->addSpacing(10);
        row->addWidget(priceLabel);
        row->addWidget(price);
        row->addStretch(1);
        return row;
    };
    conv->addWidget(Label3);
    conv->addLayout(valuesRow(Label4, r1T, Label5, r1P));
    conv->addWidget(Label6);
    conv->addLayout(valuesRow(Label7, r2T, Label8, r2P));
}

// "Ferdig", right-aligned under the two areas.
void TEndreDataForm::buildClosePanel()
{
    Panel6 = MakeNamed<QWidget>(this, QStringLiteral("Panel6"));
    auto *close = new QHBoxLayout(Panel6);
    close->setContentsMargins(8, 4, 8, 6);
    lukk = new QPushButton(QStringLiteral("Ferdig"), Panel6);
    lukk->setObjectName(QStringLiteral("lukk"));
    lukk->setDefault(true);
    close->addStretch(1);
    close->addWidget(lukk);
}

// The file dialog that finds the data file of version 2.0.
void TEndreDataForm::buildFileDialog()
{
    // The dialog is only configured here. boxes.chooseFile runs it, so a test can answer it
    // without showing it.
    op1 = new QFileDialog(this);
    op1->setObjectName(QStringLiteral("op1"));
    op1->setAcceptMode(QFileDialog::AcceptOpen);
    op1->setFileMode(QFileDialog::ExistingFile);
    op1->setDefaultSuffix(QStringLiteral("log"));
    op1->setNameFilters({QStringLiteral("Linjemon 2.0 - datafil  (tlf.log)"), QStringLiteral("Alle filer (*)")});
    op1->setDirectory(QDir::homePath());
    op1->selectFile(QStringLiteral("tlf.log"));
}

// For each of v2, v3 and v4, the style gives the x where the caption text starts, and the font
// gives the caption width. An in-gap button covers the first double-space run, inset by 3 px on
// the left and 6 px narrower than the run, but it is never narrower than the placeholder plus 12.
// When the caption has no double space, the width falls back to 90 before that minimum applies. An
// after-button goes 4 px past the right edge. Example: text at 20 and 200 px wide gives right 220;
// an 80 px button sits at 224 and the minimum width becomes 306.
void TEndreDataForm::placeDateButtons()
{
    struct Place {
        QRadioButton *radio;
        QPushButton *inGap;   // over the run of spaces in the caption
        QPushButton *after;   // after the caption
    };
    const Place places[] = {{v2, nullptr, v2Tildato}, {v3, v3Fradato, nullptr}, {v4, v4Fradato, v4TilDato}};
    for (const Place &p : places) {
        QStyleOptionButton opt;
        opt.initFrom(p.radio);
        opt.text = p.radio->text();
        const int textX = p.radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, p.radio).x();
        const QFontMetrics fm = p.radio->fontMetrics();
        const QString text = p.radio->text();
        int buttonHeight = 0;
        int right = textX + fm.horizontalAdvance(text);
        if (p.inGap) {
            // Searching for two spaces skips the single spaces between words. For "Fra" plus 29
            // spaces plus "til", gap is 3 and gapEnd stops at 32.
            const qsizetype gap = text.indexOf(QStringLiteral("  "));
            qsizetype gapEnd = gap;
            while (gapEnd >= 0 && gapEnd < text.size() && text[gapEnd] == QLatin1Char(' '))
                ++gapEnd;
            const int x = textX + fm.horizontalAdvance(text.left(gap)) + 3;
            const int width = gap < 0 ? 90 : fm.horizontalAdvance(text.mid(gap, gapEnd - gap)) - 6;
            buttonHeight = p.inGap->sizeHint().height();
            p.inGap->setGeometry(x, 0, std::max(width, fm.horizontalAdvance(QStringLiteral("(velg dato)")) + 12),
                                 buttonHeight);
            // Widening the button can push the words after the gap further right, so the right
            // edge grows to cover the button plus those words and 4 px.
            right = std::max(right, p.inGap->geometry().right() + fm.horizontalAdvance(text.mid(gapEnd)) + 4);
        }
        if (p.after) {
            buttonHeight = p.after->sizeHint().height();
            const int width = std::max(p.after->sizeHint().width(), fm.horizontalAdvance(QStringLiteral("(velg dato)")) + 12);
            p.after->setGeometry(right + 4, 0, width, buttonHeight);
            right = right + 4 + width;
        }
        // The radio button's minimum size covers its child buttons, which would otherwise be
        // clipped because the layout does not know about them.
        p.radio->setMinimumSize(right + 2, buttonHeight);
    }
}

void TEndreDataForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Non-spontaneous show events come from the program's own show or exec. Spontaneous ones come
    // from the window system, for example restoring a minimized window, and must not clear the
    // user's choices.
    if (!event->spontaneous())
        FormActivate();
}

void TEndreDataForm::FormActivate()
{
    takst->setCurrentIndex(0);

    // Each name shown carries its bytes as the log writes them.
    QStringList shown{AllUsersName(language())};
    // Maps each displayed name to the bytes it was found as. If two byte names decode to the same
    // text, the later insert replaces the earlier one.
    QHash<QString, QByteArray> written;
    for (const QByteArray &name : ScanUserNames(m_dataDir, {})) {
        shown.append(fromCp1252(name));
        written.insert(shown.last(), name);
    }
    brukere->clear();
    // Entries found in `written` carry their raw bytes as item data, and Button5Click passes those
    // bytes on as the user. Other entries, such as the all-users name, carry no data.
    for (const QString &entry : SortedUserList(language(), shown)) {
        if (written.contains(entry))
            brukere->addItem(entry, written.value(entry));
        else
            brukere->addItem(entry);
    }
    brukere->setCurrentIndex(0);

    v1->setChecked(true);
    // Resetting the texts also clears any chosen dates, because chosenDate only accepts eight
    // digits.
    for (QPushButton *b : {v2Tildato, v3Fradato, v4Fradato, v4TilDato})
        b->setText(MessageOrNorwegian(27));
    // The placeholder text may change the button widths, so the positions are computed again.
    placeDateButtons();
}

void TEndreDataForm::takstChange()
{
    // Both prices go back to 70 for every group. Only the tick lengths differ: index 0 gives
    // 180/540, index 1 gives 90/180 and index 2 gives 60/70. Any other index leaves the ticks as
    // they are.
    r1P->setText(QStringLiteral("70"));
    r2P->setText(QStringLiteral("70"));
    switch (takst->currentIndex()) {
    case 0:
        r1T->setText(QStringLiteral("180"));
        r2T->setText(QStringLiteral("540"));
        break;
    case 1:
        r1T->setText(QStringLiteral("90"));
        r2T->setText(QStringLiteral("180"));
        break;
    case 2:
        r1T->setText(QStringLiteral("60"));
        r2T->setText(QStringLiteral("70"));
        break;
    default:
        break;
    }
}

void TEndreDataForm::chooseDate(QPushButton *button, QRadioButton *range)
{
    // A cancelled pick leaves the button's earlier text, either the placeholder or a date picked
    // before. The yyyyMMdd format is what chosenDate parses back.
    if (const std::optional<QDate> date = boxes.pickDate(this, MessageOrNorwegian(37)))
        button->setText(date->toString(QStringLiteral("yyyyMMdd")));
    // The range goes with the button, whether a date was picked or not.
    range->setChecked(true);
}

void TEndreDataForm::v2TildatoClick() { chooseDate(v2Tildato, v2); }
void TEndreDataForm::v3FradatoClick() { chooseDate(v3Fradato, v3); }
void TEndreDataForm::v4FradatoClick() { chooseDate(v4Fradato, v4); }
void TEndreDataForm::v4TilDatoClick() { chooseDate(v4TilDato, v4); }

void TEndreDataForm::Button5Click()
{
    // v1 needs no dates, so `needed` stays empty and the check below passes at once.
    QList<QPushButton *> needed;
    if (v2->isChecked())
        needed = {v2Tildato};
    else if (v3->isChecked())
        needed = {v3Fradato};
    else if (v4->isChecked())
        needed = {v4Fradato, v4TilDato};
    for (QPushButton *b : needed) {
        // One unchosen date stops the reset before any question is asked.
        if (!chosenDate(b)) {
            boxes.error(this, MessageOrNorwegian(10), MessageOrNorwegian(28));
            return;
        }
    }
    if (!boxes.ask(this, MessageOrNorwegian(1), MessageOrNorwegian(29)))
        return;

    // The earlier check has already required a date on each button read here. Only v3 and v4 set
    // `from`, and only v2 and v4 set `to`; a field that is not set keeps its default.
    ResetChoice choice;
    if (v3->isChecked())
        choice.from = *chosenDate(v3Fradato);
    else if (v4->isChecked())
        choice.from = *chosenDate(v4Fradato);
    if (v2->isChecked())
        choice.to = *chosenDate(v2Tildato);
    else if (v4->isChecked())
        choice.to = *chosenDate(v4TilDato);
    // Index 0, or -1 when the list is empty, means all users.
    choice.allUsers = brukere->currentIndex() <= 0;
    if (!choice.allUsers)
        choice.user = brukere->currentData().toByteArray();

    // The call blocks until the reset is done, so the wait cursor covers it, and the cursor is
    // restored before any message box appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ResetResult result = ResetUserData(m_dataDir, choice);
    QApplication::restoreOverrideCursor();

    if (result.ok)
        boxes.inform(this, MessageOrNorwegian(26), MessageOrNorwegian(30));
    else
        boxes.error(this, MessageOrNorwegian(10), writeFailureText(result));
}

void TEndreDataForm::BitBtn1Click()
{
    // Whole numbers above 0: seconds per tick and øre per tick.
    ConversionValues values;
    // `targets` and `edits` are paired by position: r1T to tick1, r2T to tick2, r1P to price1 and
    // r2P to price2.
    int *const targets[] = {&values.tick1, &values.tick2, &values.price1, &values.price2};
    const QLineEdit *const edits[] = {r1T, r2T, r1P, r2P};
    for (int i = 0; i < 4; ++i) {
        const std::optional<int> v = WholeNumber(edits[i]->text());
        // Text that WholeNumber rejects, or a value of zero or less, stops the job with a single
        // error. "0" fails and "180" gives 180.
        if (!v || *v <= 0) {
            boxes.error(this, MessageOrNorwegian(10), MessageOrNorwegian(23));
            return;
        }
        *targets[i] = *v;
    }

    const QString file = boxes.chooseFile(op1);
    // An empty result means cancelled, so no question is asked and nothing happens.
    if (file.isEmpty())
        return;
    if (!boxes.ask(this, MessageOrNorwegian(1), MessageOrNorwegian(24)))
        return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ConversionResult result = ConvertOldDataFile(m_dataDir, file, values, language());
    QApplication::restoreOverrideCursor();

    // The outcomes are checked in this order: a rejected line, an unreadable file, then any other
    // write failure.
    if (result.badLine > 0) {
        boxes.error(this, MessageOrNorwegian(10), badLineText(result.badLine, result.badText));
    } else if (result.unreadable) {
        boxes.error(this, MessageOrNorwegian(10), unreadableText(file));
    } else if (!result.ok) {
        boxes.error(this, MessageOrNorwegian(10), writeFailureText(result));
    } else {
        boxes.inform(this, MessageOrNorwegian(26), MessageOrNorwegian(25));
        // The old file not being removed is reported after the success message, because the
        // conversion itself has already completed.
        if (result.removeFailed)
            boxes.error(this, MessageOrNorwegian(10), notRemovedText(file));
    }
}

void TEndreDataForm::lukkClick()
{
    accept();
}

void ApplyEditDataTexts(int code, TEndreDataForm *form)
{
    // An invalid code or a null form returns before anything changes, including the applied
    // language.
    if (!IsLanguageCode(code) || !form)
        return;
    ApplyLanguage(code);
    form->Panel1->setText(InLanguage(code, u"Endre data", u"Ändra data", u"Ændre Data"));
    form->GroupBox1->setTitle(InLanguage(code, u"Nullstill data", u"Nollställ data", u"Nulstil data"));
    form->Label1->setText(InLanguage(code, u"Bruker:", u"Användare", u"Bruger:"));
    form->v1->setText(InLanguage(code, u"Alle data for denne brukeren", u"Alla data för denna användare", u"Alle data for denne bruger"));
    form->v2->setText(InLanguage(code, u"Fra første dag til:", u"Från första dag till:", u"Fra første dag til:"));
    const QString placeholder = InLanguage(code, u"(velg dato)", u"(välj datum)", u"(vælg dato)");
    // Resetting the placeholders also discards any dates already chosen.
    for (QPushButton *b : {form->v2Tildato, form->v3Fradato, form->v4Fradato, form->v4TilDato})
        b->setText(placeholder);
    // The run of spaces keeps the prefix 32 characters long in every language: "Fra" plus 29, or
    // "Från" plus 28.
    const QString from = InLanguage(code, u"Fra", u"Från", u"Fra") + spaces(code == 2 ? 28 : 29);
    form->v3->setText(from + InLanguage(code, u"til siste dag", u"till sista dag", u"til sidste dag"));
    form->v4->setText(from + InLanguage(code, u"til", u"till", u"til"));
    form->Button5->setText(InLanguage(code, u"Nullstill", u"Nollställ", u"Nulstil"));
    form->Label9->setText(InLanguage(code, u"Konvertere datafil fra versjon 2.0", u"Konvertera datafil från version 2.0",
                               u"Konveter datafil fra version 2.0"));
    form->Label11->setText(InLanguage(code, u"Takstgruppe", u"Taxegrupp", u"Takstområde"));
    form->Label3->setText(InLanguage(code, u"Oppsett for ringetidspunkt 1 (vanligvis dagtid):",
                               u"Inställning för ring-tidpunkt 1 (vanligtvis dag):",
                               u"Indstillinger for opkaldstidspunkt 1 (normaltakst):"));
    const QString tick = InLanguage(code, u"Tellerskrittlengde:", u"Markeringslängd:", u"Tællerskritslængde:");
    form->Label4->setText(tick);
    form->Label7->setText(tick);
    form->Label6->setText(InLanguage(code, u"Oppsett for ringetidspunkt 2 (vanligvis kveld/helg):",
                               u"Inställning för ring-tidpunkt 2 (vanligtvis kväll/helg):",
                               u"Indstillinger for opkaldstidspunkt 2 (aften- og weekend):"));
    form->BitBtn1->setText(InLanguage(code, u"Konverter datafil fra versjon 2.0", u"Konvertera datafil från version 2.0",
                                u"Konveter datafil fra version 2.0"));
    form->lukk->setText(InLanguage(code, u"Ferdig", u"Klar", u"OK"));
    form->Panel3->setText(CreditLine(code));

    // Exactly one pair of explanation notes is visible for a valid code.
    form->Norsk1->setVisible(code == 1);
    form->Norsk2->setVisible(code == 1);
    form->svensk1->setVisible(code == 2);
    form->Svensk2->setVisible(code == 2);
    form->Dansk1->setVisible(code == 3);
    form->Dansk2->setVisible(code == 3);

    // The new captions change the text widths, so the date buttons and the radio buttons' minimum
    // sizes are computed again.
    form->placeDateButtons();
    form->update();
}

} // namespace linjemon
