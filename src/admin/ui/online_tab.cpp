/*
 * Builds the connection page: three group boxes of four editable name fields each, for interfaces,
 * networks and programs, plus a metered check box, and an OnlineDialog window holding the page
 * with OK and cancel buttons. load and values move an OnlineSettings into and out of the fields.
 * The drop-down lists are filled from the listCandidates hook once, on the page's first showing.
 * OnlineDialog::exec copies the page's values before it runs and loads them back unless the dialog
 * was accepted.
 */
#include "admin/ui/online_tab.h"

#include "texts/messages.h"
#include "widgets/widget_helpers.h"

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
    // Field n gets the object name prefix plus n+1 (prefix1 to prefix4) and sits 30 pixels below
    // the one before, at y 22, 52, 82 and 112.
    std::array<QComboBox *, 4> fields{};
    for (int n = 0; n < 4; ++n) {
        const QByteArray name = QByteArray(prefix) + QByteArray::number(n + 1);
        auto *c = MakeNamed<QComboBox>(box, QString::fromLatin1(name));
        c->setEditable(true);
        // NoInsert keeps a typed name out of the drop-down list, so the list holds only what was
        // offered as present.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->lineEdit()->setMaxLength(200);
        c->setGeometry(8, 22 + n * 30, 160, 24);
        fields[n] = c;
    }
    return fields;
}

void setNames(const std::array<QComboBox *, 4> &fields, const std::array<QString, 4> &names)
{
    // setEditText shows a name even when the list does not hold it, as is the case before the
    // lists are filled.
    for (int n = 0; n < 4; ++n)
        fields[n]->setEditText(names[n]);
}

std::array<QString, 4> names(const std::array<QComboBox *, 4> &fields)
{
    std::array<QString, 4> list;
    for (int n = 0; n < 4; ++n)
        list[n] = fields[n]->currentText().trimmed();
    return list;
}

void offer(const std::array<QComboBox *, 4> &fields, const QStringList &present)
{
    for (QComboBox *c : fields) {
        // clear and addItems both change the edit text (after addItems it shows the first item),
        // so what the field held is saved first and put back afterwards.
        const QString typed = c->currentText();
        c->clear();
        c->addItems(present);
        c->setEditText(typed);
    }
}

} // namespace

OnlineTab::OnlineTab(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Tilkobling"));
    Heading = MakeLabel(this, "Label40", QString(), QRect(12, 6, 530, 20));
    QFont f = Heading->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 1);
    Heading->setFont(f);
    Note = MakeNote(this, "Label41", QString(), QRect(12, 28, 530, 44));
    // The three boxes stand side by side, each 176 pixels wide, at x 8, 190 and 372, 6 pixels
    // apart.
    InterfaceBox = MakeNamed<QGroupBox>(this, "tilGrensesnitt");
    InterfaceBox->setGeometry(8, 74, 176, 148);
    NetworkBox = MakeNamed<QGroupBox>(this, "tilNettverk");
    NetworkBox->setGeometry(190, 74, 176, 148);
    ProgramBox = MakeNamed<QGroupBox>(this, "tilProgram");
    ProgramBox->setGeometry(372, 74, 176, 148);
    interfaces = nameFields(InterfaceBox, "tilGrensesnitt");
    networks = nameFields(NetworkBox, "tilNettverk");
    programs = nameFields(ProgramBox, "tilProgram");
    metered = MakeNamed<QCheckBox>(this, "tilMaalt");
    metered->setGeometry(16, 226, 532, 22);
}

void OnlineTab::load(const OnlineSettings &online)
{
    setNames(interfaces, online.interfaces);
    setNames(networks, online.networks);
    setNames(programs, online.programs);
    metered->setChecked(online.metered);
}

OnlineSettings OnlineTab::values() const
{
    OnlineSettings online;
    online.interfaces = names(interfaces);
    online.networks = names(networks);
    online.programs = names(programs);
    online.metered = metered->isChecked();
    return online;
}

void OnlineTab::applyTexts(int code)
{
    Heading->setText(OnlineTabText(code, OnlineText::Heading));
    Note->setText(OnlineTabText(code, OnlineText::Note));
    InterfaceBox->setTitle(OnlineTabText(code, OnlineText::Interfaces));
    NetworkBox->setTitle(OnlineTabText(code, OnlineText::Networks));
    ProgramBox->setTitle(OnlineTabText(code, OnlineText::Programs));
    metered->setText(OnlineTabText(code, OnlineText::Metered));
}

void OnlineTab::fillLists()
{
    // Without the hook the lists stay empty and the fields still take typed names.
    if (!listCandidates)
        return;
    const OnlineCandidates present = listCandidates();
    offer(interfaces, present.interfaces);
    offer(networks, present.networks);
    offer(programs, present.programs);
}

void OnlineTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // m_filled makes the candidates be asked for once only, at the first showing rather than when
    // the page is built.
    if (!m_filled) {
        m_filled = true;
        fillLists();
    }
}

OnlineDialog::OnlineDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TilkoblingDialog"));
    setFixedSize(560, 340);
    QFont f = font();
    f.setPointSize(8);
    setFont(f);
    Panel1 = MakeLabel(this, "Panel1", QString(), QRect(0, 0, 560, 30));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setStyleSheet(QStringLiteral(
        "QLabel { background: #000080; color: #ffff00; font: bold 13pt 'DejaVu Serif'; }"));
    page = new OnlineTab(this);
    page->setGeometry(0, 34, 560, 262);
    cancelButton = MakeButton(this, "BitBtn1", QString(), QRect(292, 304, 120, 28));
    cancelButton->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // Cancel is no auto-default button, so Enter goes to the default OK button.
    cancelButton->setAutoDefault(false);
    okButton = MakeButton(this, "BitBtn2", QStringLiteral("OK"), QRect(420, 304, 134, 28));
    okButton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void OnlineDialog::applyTexts(int code)
{
    // Window title and banner share one text; the OK button keeps its fixed text in every
    // language.
    setWindowTitle(OnlineTabText(code, OnlineText::Tab));
    Panel1->setText(OnlineTabText(code, OnlineText::Tab));
    cancelButton->setText(DialogWordText(code, DialogWord::Cancel));
    page->applyTexts(code);
}

int OnlineDialog::exec()
{
    // The values are copied before the dialog runs; on any result other than Accepted they are
    // loaded back, so the page shows again what it held when it opened.
    const OnlineSettings before = page->values();
    const int result = QDialog::exec();
    if (result != QDialog::Accepted)
        page->load(before);
    return result;
}

} // namespace linjemon
