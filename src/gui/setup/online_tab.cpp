/*
 * Builds a page of online settings: three boxes, for interfaces, networks and programs, each
 * holding four editable name fields over a state label, and a metered check box under them. load
 * and values move OnlineSettings into and out of the fields. On the page's first show, fillLists
 * asks the candidate source for the names present now and their states. showCandidates then offers
 * those names in the fields' lists without losing typed text and shows each source's state.
 * applyTexts keeps the language code, so state texts shown later follow it. OnlineDialog wraps the
 * page with OK and Cancel and loads the earlier values back when the dialog is not accepted.
 */
#include "gui/setup/online_tab.h"

#include "texts/messages.h"
#include "gui/widgets/widget_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace linjemon {

namespace {

// A group of four fields that take a typed name or one of the list's.
std::array<QComboBox *, 4> nameFields(QGroupBox *box, const char *prefix)
{
    // The fields are named the prefix plus 1 to 4, "tilNettverk3" for the third network field.
    // They are stacked 30 pixels apart from y 22, so the fourth ends at 112 + 24 = 136, above the
    // state label at 142.
    std::array<QComboBox *, 4> fields {};
    for (int n = 0; n < 4; ++n) {
        const QByteArray name = QByteArray(prefix) + QByteArray::number(n + 1);
        auto *c = MakeNamed<QComboBox>(box, QString::fromLatin1(name));
        c->setEditable(true);
        // With NoInsert, typed names never enter the list, so the list holds only what offer last
        // put in it.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->lineEdit()->setMaxLength(200);
        c->setGeometry(8, 22 + n * 30, 160, 24);
        fields[n] = c;
    }
    return fields;
}

// Only the edit text is set; each field's list of offered names is left as it was.
void setNames(const std::array<QComboBox *, 4> &fields, const std::array<QString, 4> &names)
{
    for (int n = 0; n < 4; ++n)
        fields[n]->setEditText(names[n]);
}

std::array<QString, 4> names(const std::array<QComboBox *, 4> &fields)
{
    std::array<QString, 4> list;
    // Trimming keeps spaces typed around a name out of the settings, and a field with only spaces
    // gives an empty string.
    for (int n = 0; n < 4; ++n)
        list[n] = fields[n]->currentText().trimmed();
    return list;
}

void offer(const std::array<QComboBox *, 4> &fields, const QStringList &present)
{
    for (QComboBox *c : fields) {
        // clear() also empties an editable field's text. The typed text is kept first and put back
        // after the list is refilled; without this, a name typed before the answer came would be
        // lost.
        const QString typed = c->currentText();
        c->clear();
        c->addItems(present);
        c->setEditText(typed);
    }
}

QLabel *stateLabel(QGroupBox *box, const char *name)
{
    QLabel *label = MakeLabel(box, name, QString(), QRect(8, 142, 162, 30));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Watched and Unknown both fall through to the watched text. showStates never asks for Unknown's
// text, since it shows an empty label for that state.
OnlineText stateText(SourceState state)
{
    switch (state) {
    case SourceState::Asking:
        return OnlineText::StateAsking;
    case SourceState::NoBus:
        return OnlineText::StateNoBus;
    case SourceState::NoService:
        return OnlineText::StateNoService;
    case SourceState::NoAnswer:
        return OnlineText::StateNoAnswer;
    case SourceState::WrongShape:
        return OnlineText::StateWrongShape;
    case SourceState::Unreadable:
        return OnlineText::StateUnreadable;
    case SourceState::Watched:
    case SourceState::Unknown:
        break;
    }
    return OnlineText::StateWatched;
}

} // namespace

OnlineTab::OnlineTab(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Tilkobling"));
    m_heading = MakeLabel(this, "Label40", QString(), QRect(12, 6, 530, 20));
    QFont f = m_heading->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 1);
    m_heading->setFont(f);
    m_note = MakeNote(this, "Label41", QString(), QRect(12, 28, 530, 44));
    m_interfaceBox = MakeNamed<QGroupBox>(this, "tilGrensesnitt");
    m_interfaceBox->setGeometry(8, 74, 176, 178);
    m_networkBox = MakeNamed<QGroupBox>(this, "tilNettverk");
    m_networkBox->setGeometry(190, 74, 176, 178);
    m_programBox = MakeNamed<QGroupBox>(this, "tilProgram");
    m_programBox->setGeometry(372, 74, 176, 178);
    m_interfaces = nameFields(m_interfaceBox, "tilGrensesnitt");
    m_networks = nameFields(m_networkBox, "tilNettverk");
    m_programs = nameFields(m_programBox, "tilProgram");
    m_states = {stateLabel(m_interfaceBox, "tilGrensesnittTilstand"), stateLabel(m_networkBox, "tilNettverkTilstand"),
                stateLabel(m_programBox, "tilProgramTilstand")};
    m_metered = MakeNamed<QCheckBox>(this, "tilMaalt");
    m_metered->setGeometry(16, 256, 532, 22);
}

// A plain list function is fitted to the source's asynchronous shape: the context object is
// ignored, and fill runs at once inside fillLists. It must be set before the page is first shown,
// because showEvent calls fillLists only on that first show.
void OnlineTab::setListCandidates(std::function<OnlineCandidates()> list)
{
    m_candidateSource = [list = std::move(list)](QObject *, const std::function<void(const OnlineCandidates &)> &fill) {
        fill(list());
    };
}

void OnlineTab::load(const OnlineSettings &online)
{
    setNames(m_interfaces, online.interfaces);
    setNames(m_networks, online.networks);
    setNames(m_programs, online.programs);
    m_metered->setChecked(online.metered);
}

OnlineSettings OnlineTab::values() const
{
    OnlineSettings online;
    online.interfaces = names(m_interfaces);
    online.networks = names(m_networks);
    online.programs = names(m_programs);
    online.metered = m_metered->isChecked();
    return online;
}

void OnlineTab::applyTexts(int code)
{
    m_heading->setText(OnlineTabText(code, OnlineText::Heading));
    m_note->setText(OnlineTabText(code, OnlineText::Note));
    m_interfaceBox->setTitle(OnlineTabText(code, OnlineText::Interfaces));
    m_networkBox->setTitle(OnlineTabText(code, OnlineText::Networks));
    m_programBox->setTitle(OnlineTabText(code, OnlineText::Programs));
    m_metered->setText(OnlineTabText(code, OnlineText::Metered));
    // The code is stored before showStates, so the states already shown are written again in the
    // new language.
    m_code = code;
    showStates();
}

void OnlineTab::fillLists()
{
    if (!m_candidateSource)
        return;
    // A question still in flight is dropped with its context; the answers come to this page.
    delete m_asking;
    m_asking = new QObject(this);
    m_candidateSource(m_asking, [this](const OnlineCandidates &present) { showCandidates(present); });
}

void OnlineTab::showCandidates(const OnlineCandidates &present)
{
    offer(m_interfaces, present.interfaces);
    offer(m_networks, present.networks);
    offer(m_programs, present.programs);
    m_shownStates = {present.interfaceState, present.networkState, present.programState};
    showStates();
}

void OnlineTab::showStates()
{
    for (int n = 0; n < 3; ++n) {
        // With the states Watched, NoBus and Unknown, the labels read the watched text in the
        // default colour, the no-bus text in red, and nothing.
        m_states[n]->setText(m_shownStates[n] == SourceState::Unknown ? QString() : OnlineTabText(m_code, stateText(m_shownStates[n])));
        // A source that cannot be watched is told in red.
        const bool bad = m_shownStates[n] != SourceState::Watched && m_shownStates[n] != SourceState::Asking;
        m_states[n]->setStyleSheet(bad ? QStringLiteral("QLabel { color: #b00000; }") : QString());
    }
}

void OnlineTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The lists are asked for only on the first show; later shows keep what was last offered.
    if (!m_filled) {
        m_filled = true;
        fillLists();
    }
}

OnlineDialog::OnlineDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TilkoblingDialog"));
    setFixedSize(560, 370);
    QFont f = font();
    f.setPointSize(8);
    setFont(f);
    m_heading = MakeLabel(this, "Panel1", QString(), QRect(0, 0, 560, 30));
    m_heading->setAlignment(Qt::AlignCenter);
    m_heading->setStyleSheet(QStringLiteral(
        "QLabel { background: #000080; color: #ffff00; font: bold 13pt 'DejaVu Serif'; }"));
    m_page = new OnlineTab(this);
    // The page sits under the 30-pixel heading and ends at 34 + 292 = 326, just above the buttons
    // at y 334.
    m_page->setGeometry(0, 34, 560, 292);
    m_cancelButton = MakeButton(this, "BitBtn1", QString(), QRect(292, 334, 120, 28));
    m_cancelButton->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // Cancel does not take the default when it has focus, so Enter still presses OK, the default
    // button.
    m_cancelButton->setAutoDefault(false);
    m_okButton = MakeButton(this, "BitBtn2", QStringLiteral("OK"), QRect(420, 334, 134, 28));
    m_okButton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void OnlineDialog::applyTexts(int code)
{
    setWindowTitle(OnlineTabText(code, OnlineText::Tab));
    m_heading->setText(OnlineTabText(code, OnlineText::Tab));
    // The setup dialog behind says "Avbryt" in every Nordic language; the page says as it does.
    m_cancelButton->setText(CancelText(code));
    m_page->applyTexts(code);
}

int OnlineDialog::exec()
{
    // The values are taken before the dialog runs. On Cancel, or any other end that is not
    // Accepted, the page is loaded back with them, so edits stay only through OK.
    const OnlineSettings before = m_page->values();
    const int result = QDialog::exec();
    if (result != QDialog::Accepted)
        m_page->load(before);
    return result;
}

} // namespace linjemon
