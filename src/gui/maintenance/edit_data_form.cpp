/*
 * Implements the "edit data" dialog with two jobs. The first resets logged data for one user or
 * all users over a chosen range of dates. The second converts a data file of the earlier format
 * using four tick and price values. Every question, message, file choice and date pick goes
 * through the `EditDataBoxes` callbacks held in `m_boxes`. The constructor builds all texts in
 * language 1, and `applyTexts` later swaps them to the chosen language and re-places the date
 * buttons. Each non-spontaneous show resets the user list, the chosen range and the date buttons
 * through `resetChoices`.
 */
#include "gui/maintenance/edit_data_form.h"

#include "admin/data_maintenance.h"
#include "texts/messages.h"
#include "gui/maintenance/date_picker.h"
#include "desktop/message_boxes.h"
#include "storage/text_file.h"
#include "storage/usage_log.h"
#include "storage/number_text.h"
#include "gui/widgets/dialog_parts.h"
#include "gui/widgets/widget_helpers.h"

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

// An applied language of 0 is treated as language 1 in every message this file builds.
int language()
{
    return AppliedLanguage() == 0 ? 1 : AppliedLanguage();
}

// Produces the run of spaces in the range captions, over which `placeDateButtons` lays a date
// button.
QString spaces(int n) { return QString(n, QLatin1Char(' ')); }

// The explanation of the conversion, in two parts: one label of each per language, each in its
// own words as designed (a language without labels of its own takes the first ones).
QString convertNote(int code)
{
    // The `code` is passed straight to `In`, so each of the three note labels gets its own
    // language's text, whatever language is applied.
    return In(code).translate("EditData", "If you have used the previous version of Linjemon (version 2.0), you can convert "
                                          "its data file to the new format by clicking the button below.");
}
QString convertNoteEnd(int code)
{
    return In(code).translate("EditData", "You must also give the tariff group you used in the previous version.");
}

QStringList oldFileFilters(int code)
{
    // The first filter comes first, so the file dialog opens showing it.
    return {In(code).translate("EditData", "Linjemon 2.0 data file  (tlf.log)"), In(code).translate("EditData", "All files (*)")};
}

QStringList tariffNames(int code)
{
    // The order matches `onTariffChosen`'s indices 0, 1 and 2.
    return {In(code).translate("EditData", "Local rate"), In(code).translate("EditData", "Regional rate"),
            In(code).translate("EditData", "Long-distance rate")};
}

// Eight digits: a chosen date. Anything else (the placeholder in any language) is none.
std::optional<int> chosenDate(const QPushButton *button)
{
    // A picked date is written as yyyyMMdd, which is exactly eight digits. Any placeholder text
    // fails the length or digit check and counts as no date.
    const QString text = button->text();
    if (text.size() != 8)
        return std::nullopt;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    // The eight digits are returned as one number in yyyyMMdd order. Reading them as a number
    // keeps later dates larger.
    return text.toInt();
}

QLineEdit *makeEdit(const QString &name, const QString &text, QWidget *parent)
{
    // All four rate fields share this fixed width, so the two value rows line up.
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setFixedWidth(56);
    return edit;
}

// The failure texts of the two jobs, which have no entry in the message table.
QString writeFailureText(const FileChangeResult &r)
{
    const int code = language();
    // This text is used when nothing needed restoring, and it states that no file changed.
    QString text = In(code).translate("EditData", "The files could not be saved (%1). No file has been changed.").arg(r.error);
    // When some restores failed, the text drops the "no file changed" claim and names the files
    // that could not be restored instead.
    if (!r.restoreFailures.isEmpty()) {
        text = In(code).translate("EditData", "The files could not be saved (%1).").arg(r.error)
            + QLatin1Char('\n')
            + In(code).translate("EditData", "These files could not be restored: %1").arg(r.restoreFailures.join(QStringLiteral(", ")));
    }
    return text;
}

QString badLineText(int line, const QByteArray &content)
{
    // The offending line's bytes are decoded as CP1252 for display.
    return In(language()).translate("EditData", "Line %1 of the data file cannot be converted:\n%2\n\nNothing has been changed.").arg(line).arg(fromCp1252(content));
}

QString unreadableText(const QString &file)
{
    // The path is shown with the platform's native separators.
    return In(language()).translate("EditData", "The file %1 cannot be read.").arg(QDir::toNativeSeparators(file));
}

QString notRemovedText(const QString &file)
{
    return In(language()).translate("EditData", "The old data file %1 could not be deleted.").arg(QDir::toNativeSeparators(file));
}

} // namespace

// The callbacks capture a pointer to `boxes`, so that object must outlive the returned
// `EditDataBoxes`. The clock is captured by value.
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
        // Cancelling, or accepting with no file selected, gives an empty path. `onConvertClicked`
        // treats that as "do nothing".
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return QString();
        return dialog->selectedFiles().first();
    };
    b.pickDate = [clock](QWidget *parent, const QString &header) {
        // The picker opens on today's date from the given clock, or from the system clock when
        // `OrSystemClock` supplies it.
        return PickDate(parent, header, OrSystemClock(clock)().date());
    };
    return b;
}

EditDataForm::EditDataForm(const QString &dataDir, QWidget *parent)
    : QDialog(parent)
    , m_dataDir(dataDir)
{
    setObjectName(QStringLiteral("TEndreDataForm"));
    setWindowTitle(QStringLiteral("Linjemon - Version 3.0"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A fixed dialog border: the window takes the size its contents need in each language.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_title = MakeTitleBand(this, "Panel1", In(1).translate("EditData", "Edit data"), 30, 12);
    layout->addWidget(m_title);

    auto *areasPanel = MakeNamed<QWidget>(this, QStringLiteral("Panel2"));
    auto *areas = new QHBoxLayout(areasPanel);
    areas->setContentsMargins(8, 8, 8, 4);
    areas->setSpacing(10);
    layout->addWidget(areasPanel, 1);
    // `buildResetArea` stores its group box in `m_resetBox` instead of returning it, so the box is
    // added to the layout only after the call.
    buildResetArea(areasPanel);
    areas->addWidget(m_resetBox, 0);
    areas->addWidget(buildConvertArea(areasPanel), 0);

    layout->addWidget(buildClosePanel());
    m_creditLine = MakeLabel(this, QStringLiteral("Panel3"), CreditLine(AppliedLanguage()));
    m_creditLine->setAlignment(Qt::AlignCenter);
    m_creditLine->setFixedHeight(22);
    m_creditLine->setStyleSheet(QStringLiteral("QLabel { background: #000080; color: #ffff00; }"));
    layout->addWidget(m_creditLine);
    // The file dialog is built here, and `applyTexts` also relies on `m_oldFileDialog` to reset
    // its filters.
    buildFileDialog();

    // `activated` fires only on user choice, so `resetChoices` setting index 0 does not rewrite
    // the rate fields.
    connect(m_tariffList, &QComboBox::activated, this, [this] { onTariffChosen(); });
    // Each date button checks its own range when clicked. Both "between" buttons check the same
    // range.
    connect(m_upToDateButton, &QPushButton::clicked, this, [this] { chooseDate(m_upToDateButton, m_rangeUpTo); });
    connect(m_fromDateButton, &QPushButton::clicked, this, [this] { chooseDate(m_fromDateButton, m_rangeFrom); });
    connect(m_betweenFromButton, &QPushButton::clicked, this,
            [this] { chooseDate(m_betweenFromButton, m_rangeBetween); });
    connect(m_betweenToButton, &QPushButton::clicked, this, [this] { chooseDate(m_betweenToButton, m_rangeBetween); });
    connect(m_resetButton, &QPushButton::clicked, this, &EditDataForm::onResetClicked);
    connect(m_convertButton, &QPushButton::clicked, this, &EditDataForm::onConvertClicked);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);

    // The "all data" range is checked before the first placement. `placeDateButtons` then sizes
    // the radio buttons around their child date buttons.
    m_rangeAll->setChecked(true);
    placeDateButtons();
}

// The reset area: the user, the four ranges with their date buttons, and "Nullstill".
void EditDataForm::buildResetArea(QWidget *areas)
{
    m_resetBox = new QGroupBox(In(1).translate("EditData", "Reset data"), areas);
    m_resetBox->setObjectName(QStringLiteral("GroupBox1"));
    auto *reset = new QVBoxLayout(m_resetBox);
    reset->setSpacing(6);
    auto *userRow = new QHBoxLayout;
    m_userLabel = MakeLabel(m_resetBox, QStringLiteral("Label1"), In(1).translate("EditData", "User:"));
    m_userList = MakeNamed<QComboBox>(m_resetBox, QStringLiteral("brukere"));
    m_userList->setMinimumWidth(140);
    userRow->addWidget(m_userLabel);
    userRow->addWidget(m_userList, 1);
    reset->addLayout(userRow);
    reset->addSpacing(6);

    // Helper that makes one range radio button inside the reset group box with the given object
    // name.
    auto radio = [this](const QString &name, const QString &text) {
        auto *r = new QRadioButton(text, m_resetBox);
        r->setObjectName(name);
        return r;
    };
    m_rangeAll = radio(QStringLiteral("v1"), In(1).translate("EditData", "All data of this user"));
    m_rangeUpTo = radio(QStringLiteral("v2"), In(1).translate("EditData", "From the first day to:"));
    // The 29 spaces leave the gap over which `placeDateButtons` lays the "from" date button.
    m_rangeFrom = radio(QStringLiteral("v3"), In(1).translate("EditData", "From") + spaces(29) + In(1).translate("EditData", "to the last day"));
    m_rangeBetween = radio(QStringLiteral("v4"), In(1).translate("EditData", "From") + spaces(29) + In(1).translate("EditData", "to"));
    // The date buttons sit on their radio buttons, over the room the captions leave for them.
    auto dateButton = [](const QString &name, QRadioButton *on) {
        // Each button is a child of its radio button, not of a layout, so `placeDateButtons` sets
        // its position in the radio's own coordinates.
        auto *b = new QPushButton(In(1).translate("EditData", "(choose date)"), on);
        b->setObjectName(name);
        // Tab focus only, so clicking a date button does not take focus from the radio group.
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    m_upToDateButton = dateButton(QStringLiteral("v2Tildato"), m_rangeUpTo);
    m_fromDateButton = dateButton(QStringLiteral("v3Fradato"), m_rangeFrom);
    m_betweenFromButton = dateButton(QStringLiteral("v4Fradato"), m_rangeBetween);
    m_betweenToButton = dateButton(QStringLiteral("v4TilDato"), m_rangeBetween);
    for (QRadioButton *r : {m_rangeAll, m_rangeUpTo, m_rangeFrom, m_rangeBetween})
        reset->addWidget(r);
    reset->addStretch(1);
    m_resetButton = new QPushButton(In(1).translate("EditData", "Reset"), m_resetBox);
    m_resetButton->setObjectName(QStringLiteral("Button5"));
    auto *resetButtons = new QHBoxLayout;
    resetButtons->addStretch(1);
    resetButtons->addWidget(m_resetButton);
    reset->addLayout(resetButtons);
}

// The conversion area: the explanation in each language, the tariff group, the two rates and
// the button that converts.
QWidget *EditDataForm::buildConvertArea(QWidget *areas)
{
    auto *convert = new QFrame(areas);
    convert->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    convert->setFixedWidth(330);
    auto *conv = new QVBoxLayout(convert);
    conv->setSpacing(4);
    m_convertHeading = MakeLabel(convert, QStringLiteral("Label9"), In(1).translate("EditData", "Convert a data file from version 2.0"));
    QFont bold = m_convertHeading->font();
    bold.setBold(true);
    m_convertHeading->setFont(bold);
    conv->addWidget(m_convertHeading);
    // Object names for the three languages' note pairs, in language order 1 to 3.
    const char *const noteNames[][2] = {{"Norsk1", "Norsk2"}, {"svensk1", "Svensk2"}, {"Dansk1", "Dansk2"}};
    for (int i = 0; i < 3; ++i) {
        // Array index `i` holds language `i + 1`'s text, which is the index `applyTexts` derives
        // as `own`.
        m_convertNote[size_t(i)] = MakeNote(convert, QString::fromLatin1(noteNames[i][0]), convertNote(i + 1));
        m_convertNoteEnd[size_t(i)] = MakeNote(convert, QString::fromLatin1(noteNames[i][1]), convertNoteEnd(i + 1));
    }
    for (QLabel *l : m_convertNote)
        conv->addWidget(l);
    for (QLabel *l : m_convertNoteEnd)
        conv->addWidget(l);
    // Only language 1's notes are visible at first. `applyTexts` shows the pair that belongs to
    // the chosen language.
    for (int i = 1; i < 3; ++i) {
        m_convertNote[i]->hide();
        m_convertNoteEnd[i]->hide();
    }

    auto *takstRow = new QHBoxLayout;
    m_tariffLabel = MakeLabel(convert, QStringLiteral("Label11"), In(1).translate("EditData", "Tariff group"));
    m_tariffList = MakeNamed<QComboBox>(convert, QStringLiteral("takst"));
    m_tariffList->addItems(tariffNames(1));
    takstRow->addWidget(m_tariffLabel);
    takstRow->addWidget(m_tariffList, 1);
    conv->addLayout(takstRow);

    buildRateRows(convert, conv);
    conv->addStretch(1);
    m_convertButton = new QPushButton(In(1).translate("EditData", "Convert data file from version 2.0"), convert);
    m_convertButton->setObjectName(QStringLiteral("BitBtn1"));
    conv->addWidget(m_convertButton);
    return convert;
}

// The two rates of the old data file: tick length and price for daytime and for evenings.
void EditDataForm::buildRateRows(QWidget *convert, QVBoxLayout *conv)
{
    m_rate1Heading = MakeLabel(convert, QStringLiteral("Label3"),
                               In(1).translate("EditData", "Settings for call time 1 (usually daytime):"));
    m_rate1TickLabel = MakeLabel(convert, QStringLiteral("Label4"), In(1).translate("EditData", "Tick length:"));
    // The starting values are the same as those `onTariffChosen` sets for the first tariff group.
    m_rate1Tick = makeEdit(QStringLiteral("r1T"), QStringLiteral("180"), convert);
    // The price labels are also kept in members so `applyTexts` can retranslate them.
    QLabel *price1Label = m_price1Label = MakeLabel(convert, QStringLiteral("Label5"), In(1).translate("EditData", "Price:"));
    m_rate1Price = makeEdit(QStringLiteral("r1P"), QStringLiteral("70"), convert);
    m_rate2Heading = MakeLabel(convert, QStringLiteral("Label6"),
                               In(1).translate("EditData", "Settings for call time 2 (usually evening/weekend):"));
    m_rate2TickLabel = MakeLabel(convert, QStringLiteral("Label7"), In(1).translate("EditData", "Tick length:"));
    m_rate2Tick = makeEdit(QStringLiteral("r2T"), QStringLiteral("540"), convert);
    QLabel *price2Label = m_price2Label = MakeLabel(convert, QStringLiteral("Label8"), In(1).translate("EditData", "Price:"));
    m_rate2Price = makeEdit(QStringLiteral("r2P"), QStringLiteral("70"), convert);
    m_rate1Heading->setWordWrap(true);
    m_rate2Heading->setWordWrap(true);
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
    conv->addWidget(m_rate1Heading);
    conv->addLayout(valuesRow(m_rate1TickLabel, m_rate1Tick, price1Label, m_rate1Price));
    conv->addWidget(m_rate2Heading);
    conv->addLayout(valuesRow(m_rate2TickLabel, m_rate2Tick, price2Label, m_rate2Price));
}

// "Ferdig", right-aligned under the two areas.
QWidget *EditDataForm::buildClosePanel()
{
    auto *panel = MakeNamed<QWidget>(this, QStringLiteral("Panel6"));
    auto *close = new QHBoxLayout(panel);
    close->setContentsMargins(8, 4, 8, 6);
    m_closeButton = new QPushButton(In(1).translate("EditData", "Done"), panel);
    m_closeButton->setObjectName(QStringLiteral("lukk"));
    // As the default button, "Done" is also what Enter presses.
    m_closeButton->setDefault(true);
    close->addStretch(1);
    close->addWidget(m_closeButton);
    return panel;
}

// The file dialog that finds the data file of version 2.0.
void EditDataForm::buildFileDialog()
{
    m_oldFileDialog = new QFileDialog(this);
    m_oldFileDialog->setObjectName(QStringLiteral("op1"));
    m_oldFileDialog->setAcceptMode(QFileDialog::AcceptOpen);
    m_oldFileDialog->setFileMode(QFileDialog::ExistingFile);
    // A name typed without a suffix gets ".log".
    m_oldFileDialog->setDefaultSuffix(QStringLiteral("log"));
    m_oldFileDialog->setNameFilters(oldFileFilters(1));
    m_oldFileDialog->setDirectory(QDir::homePath());
    // The dialog opens in the home folder with "tlf.log" preselected.
    m_oldFileDialog->selectFile(QStringLiteral("tlf.log"));
}

void EditDataForm::placeDateButtons()
{
    // Each range caption has at most two button spots: one laid over its run of spaces and one
    // placed after the caption.
    struct Place {
        QRadioButton *radio;
        QPushButton *inGap; // over the run of spaces in the caption
        QPushButton *after; // after the caption
    };
    const Place places[] = {{m_rangeUpTo, nullptr, m_upToDateButton},
                            {m_rangeFrom, m_fromDateButton, nullptr},
                            {m_rangeBetween, m_betweenFromButton, m_betweenToButton}};
    for (const Place &p : places) {
        QStyleOptionButton opt;
        opt.initFrom(p.radio);
        opt.text = p.radio->text();
        // The x where the caption text starts inside the radio button, after its indicator, as the
        // current style lays it out.
        const int textX = p.radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, p.radio).x();
        const QFontMetrics fm = p.radio->fontMetrics();
        const QString text = p.radio->text();
        int buttonHeight = 0;
        // `right` tracks the rightmost pixel used so far, starting at the end of the caption text.
        int right = textX + fm.horizontalAdvance(text);
        if (p.inGap) {
            // The gap is the first double space. In "From" followed by 29 spaces and "to", it
            // starts right after "From", and `gapEnd` runs to the first letter of "to".
            const qsizetype gap = text.indexOf(QStringLiteral("  "));
            qsizetype gapEnd = gap;
            while (gapEnd >= 0 && gapEnd < text.size() && text[gapEnd] == QLatin1Char(' '))
                ++gapEnd;
            // The button starts 3 px into the gap and is 6 px narrower than the spaces. It is
            // never narrower than the placeholder text plus 12 px, so the placeholder always fits.
            const int x = textX + fm.horizontalAdvance(text.left(gap)) + 3;
            const int width = gap < 0 ? 90 : fm.horizontalAdvance(text.mid(gap, gapEnd - gap)) - 6;
            buttonHeight = p.inGap->sizeHint().height();
            p.inGap->setGeometry(x, 0, std::max(width, fm.horizontalAdvance(In(1).translate("EditData", "(choose date)")) + 12),
                                 buttonHeight);
            // A button wider than the gap pushes the caption's trailing text. `right` then covers
            // the button's right edge plus the width of that trailing text.
            right = std::max(right, p.inGap->geometry().right() + fm.horizontalAdvance(text.mid(gapEnd)) + 4);
        }
        if (p.after) {
            buttonHeight = p.after->sizeHint().height();
            const int width = std::max(p.after->sizeHint().width(), fm.horizontalAdvance(In(1).translate("EditData", "(choose date)")) + 12);
            // The trailing button goes 4 px past everything placed so far, and `right` moves past
            // it.
            p.after->setGeometry(right + 4, 0, width, buttonHeight);
            right = right + 4 + width;
        }
        // The child buttons are not in any layout, so the radio's minimum size is what reserves
        // room for them. Without it, the layout could shrink the radio and clip the buttons.
        p.radio->setMinimumSize(right + 2, buttonHeight);
    }
}

void EditDataForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        resetChoices();
}

void EditDataForm::resetChoices()
{
    // Only the combo box is reset. The rate fields keep their current values, because this change
    // does not emit `activated`.
    m_tariffList->setCurrentIndex(0);

    // Each name shown carries its bytes as the log writes them.
    QStringList shown {AllUsersName(language())};
    QHash<QString, QByteArray> written;
    for (const QByteArray &name : ScanUserNames(m_dataDir, {})) {
        shown.append(fromCp1252(name));
        // The hash maps each decoded name back to its raw log bytes. A reset then matches the
        // user's bytes exactly, not a re-encoding of the shown text.
        written.insert(shown.last(), name);
    }
    m_userList->clear();
    for (const QString &entry : SortedUserList(language(), shown)) {
        // Entries found in the hash carry their bytes as item data. Any other entry, such as the
        // all-users name, gets none.
        if (written.contains(entry))
            m_userList->addItem(entry, written.value(entry));
        else
            m_userList->addItem(entry);
    }
    m_userList->setCurrentIndex(0);

    m_rangeAll->setChecked(true);
    for (QPushButton *b : {m_upToDateButton, m_fromDateButton, m_betweenFromButton, m_betweenToButton})
        b->setText(MessageOrNorwegian(MessageId::ChooseDateEntry));
    // The captions may have changed with the language, so the buttons are placed again.
    placeDateButtons();
}

void EditDataForm::onTariffChosen()
{
    // Every tariff group uses a price of 70. Only the two tick lengths differ by group.
    m_rate1Price->setText(QStringLiteral("70"));
    m_rate2Price->setText(QStringLiteral("70"));
    switch (m_tariffList->currentIndex()) {
    case 0:
        m_rate1Tick->setText(QStringLiteral("180"));
        m_rate2Tick->setText(QStringLiteral("540"));
        break;
    case 1:
        m_rate1Tick->setText(QStringLiteral("90"));
        m_rate2Tick->setText(QStringLiteral("180"));
        break;
    case 2:
        m_rate1Tick->setText(QStringLiteral("60"));
        m_rate2Tick->setText(QStringLiteral("70"));
        break;
    default:
        break;
    }
}

void EditDataForm::chooseDate(QPushButton *button, QRadioButton *range)
{
    // Cancelling the picker leaves the button's text as it was, so an earlier date stays.
    if (const std::optional<QDate> date = m_boxes.pickDate(this, MessageOrNorwegian(MessageId::ChooseDate)))
        button->setText(date->toString(QStringLiteral("yyyyMMdd")));
    // The range goes with the button, whether a date was picked or not.
    range->setChecked(true);
}

void EditDataForm::onResetClicked()
{
    QList<QPushButton *> needed;
    // The checked range decides which date buttons must hold a date. "All data" needs none, so
    // `needed` stays empty.
    if (m_rangeUpTo->isChecked())
        needed = {m_upToDateButton};
    else if (m_rangeFrom->isChecked())
        needed = {m_fromDateButton};
    else if (m_rangeBetween->isChecked())
        needed = {m_betweenFromButton, m_betweenToButton};
    for (QPushButton *b : needed) {
        // The check runs before the confirmation question, so the user is asked to confirm only
        // when every date needed is present.
        if (!chosenDate(b)) {
            m_boxes.error(this, MessageOrNorwegian(MessageId::Error), MessageOrNorwegian(MessageId::ChooseDateFirst));
            return;
        }
    }
    if (!m_boxes.ask(this, MessageOrNorwegian(MessageId::Warning), MessageOrNorwegian(MessageId::DeleteData)))
        return;

    // Fields not set here stay at their defaults: "from the first day" sets only `to`, "to the
    // last day" sets only `from`, "between" sets both, and "all data" sets neither.
    ResetChoice choice;
    if (m_rangeFrom->isChecked())
        choice.from = *chosenDate(m_fromDateButton);
    else if (m_rangeBetween->isChecked())
        choice.from = *chosenDate(m_betweenFromButton);
    if (m_rangeUpTo->isChecked())
        choice.to = *chosenDate(m_upToDateButton);
    else if (m_rangeBetween->isChecked())
        choice.to = *chosenDate(m_betweenToButton);
    // Index 0, or no selection (-1), means all users. Any other entry passes its raw name bytes.
    choice.allUsers = m_userList->currentIndex() <= 0;
    if (!choice.allUsers)
        choice.user = m_userList->currentData().toByteArray();

    // The wait cursor covers only the reset call itself.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ResetResult result = ResetUserData(m_dataDir, choice);
    QApplication::restoreOverrideCursor();

    // The result is reported through the callbacks. A failure builds its text from the result's
    // error and any files that could not be restored.
    if (result.ok)
        m_boxes.inform(this, MessageOrNorwegian(MessageId::Information), MessageOrNorwegian(MessageId::DataDeleted));
    else
        m_boxes.error(this, MessageOrNorwegian(MessageId::Error), writeFailureText(result));
}

void EditDataForm::onConvertClicked()
{
    // Whole numbers above 0: seconds per tick and øre per tick.
    ConversionValues values;
    // `targets` and `edits` are parallel: the fields for tick 1, tick 2, price 1 and price 2, in
    // that order.
    int *const targets[] = {&values.tick1, &values.tick2, &values.price1, &values.price2};
    const QLineEdit *const edits[] = {m_rate1Tick, m_rate2Tick, m_rate1Price, m_rate2Price};
    for (int i = 0; i < 4; ++i) {
        const std::optional<int> v = WholeNumber(edits[i]->text());
        // A field that is not a whole number (for example with a decimal comma), or is 0 or less,
        // stops the conversion before any file is chosen.
        if (!v || *v <= 0) {
            m_boxes.error(this, MessageOrNorwegian(MessageId::Error), MessageOrNorwegian(MessageId::CommaInRates));
            return;
        }
        *targets[i] = *v;
    }

    // The file is chosen only after all four values pass.
    const QString file = m_boxes.chooseFile(m_oldFileDialog);
    if (file.isEmpty())
        return;
    if (!m_boxes.ask(this, MessageOrNorwegian(MessageId::Warning), MessageOrNorwegian(MessageId::ConvertFile)))
        return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ConversionResult result = ConvertOldDataFile(m_dataDir, file, values, language());
    QApplication::restoreOverrideCursor();

    // Failures are reported in a fixed order: a line that cannot be converted, then a file that
    // cannot be read, then a failed write. Only one message is shown.
    if (result.badLine > 0) {
        m_boxes.error(this, MessageOrNorwegian(MessageId::Error), badLineText(result.badLine, result.badText));
    } else if (result.unreadable) {
        m_boxes.error(this, MessageOrNorwegian(MessageId::Error), unreadableText(file));
    } else if (!result.ok) {
        m_boxes.error(this, MessageOrNorwegian(MessageId::Error), writeFailureText(result));
    } else {
        m_boxes.inform(this, MessageOrNorwegian(MessageId::Information), MessageOrNorwegian(MessageId::ConversionDone));
        // When the old file could not be deleted, that is reported after the success message,
        // since the conversion itself went through.
        if (result.removeFailed)
            m_boxes.error(this, MessageOrNorwegian(MessageId::Error), notRemovedText(file));
    }
}

void EditDataForm::applyTexts(int code)
{
    // The language is applied first, so that `language()` and the `MessageOrNorwegian` texts used
    // later in this dialog follow it.
    ApplyLanguage(code);
    m_title->setText(In(code).translate("EditData", "Edit data"));
    m_resetBox->setTitle(In(code).translate("EditData", "Reset data"));
    m_userLabel->setText(In(code).translate("EditData", "User:"));
    m_rangeAll->setText(In(code).translate("EditData", "All data of this user"));
    m_rangeUpTo->setText(In(code).translate("EditData", "From the first day to:"));
    const QString placeholder = In(code).translate("EditData", "(choose date)");
    for (QPushButton *b : {m_upToDateButton, m_fromDateButton, m_betweenFromButton, m_betweenToButton})
        b->setText(placeholder);
    // The gap is 28 spaces for language 2 and 29 for the others. `placeDateButtons` measures
    // whatever gap the caption holds.
    const QString from = In(code).translate("EditData", "From") + spaces(code == 2 ? 28 : 29);
    m_rangeFrom->setText(from + In(code).translate("EditData", "to the last day"));
    m_rangeBetween->setText(from + In(code).translate("EditData", "to"));
    m_resetButton->setText(In(code).translate("EditData", "Reset"));
    m_convertHeading->setText(In(code).translate("EditData", "Convert a data file from version 2.0"));
    m_tariffLabel->setText(In(code).translate("EditData", "Tariff group"));
    m_rate1Heading->setText(In(code).translate("EditData", "Settings for call time 1 (usually daytime):"));
    const QString tick = In(code).translate("EditData", "Tick length:");
    m_rate1TickLabel->setText(tick);
    m_rate2TickLabel->setText(tick);
    m_price1Label->setText(In(code).translate("EditData", "Price:"));
    m_price2Label->setText(In(code).translate("EditData", "Price:"));
    m_rate2Heading->setText(In(code).translate("EditData", "Settings for call time 2 (usually evening/weekend):"));
    m_convertButton->setText(In(code).translate("EditData", "Convert data file from version 2.0"));
    m_closeButton->setText(In(code).translate("EditData", "Done"));
    m_creditLine->setText(CreditLine(code));

    // Languages 1–3 use their own note pair. Any other code puts its translated text into language
    // 1's labels.
    const int own = code >= 1 && code <= 3 ? code - 1 : 0;
    m_convertNote[size_t(own)]->setText(convertNote(code));
    m_convertNoteEnd[size_t(own)]->setText(convertNoteEnd(code));
    for (int i = 0; i < 3; ++i) {
        m_convertNote[size_t(i)]->setVisible(i == own);
        m_convertNoteEnd[size_t(i)]->setVisible(i == own);
    }
    const QStringList tariffs = tariffNames(code);
    for (int i = 0; i < tariffs.size(); ++i)
        m_tariffList->setItemText(i, tariffs[i]);
    // Guards the call in case the dialog was not yet built.
    if (m_oldFileDialog)
        m_oldFileDialog->setNameFilters(oldFileFilters(code));

    // The button positions are recomputed from the new captions' widths.
    placeDateButtons();
    update();
}

void ApplyEditDataTexts(int code, EditDataForm *form)
{
    // Does nothing for a code that `IsLanguageCode` rejects, or for a null form.
    if (!IsLanguageCode(code) || !form)
        return;
    form->applyTexts(code);
}

} // namespace linjemon
