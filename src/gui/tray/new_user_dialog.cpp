/*
 * Asks for a user's name in a modal dialog whose field turns every typed letter upper case. OK
 * accepts only a non-empty name that is not the reserved all-users name. Every other way out goes
 * through reject, which empties the field, so name() after exec is the accepted name or empty.
 */
#include "gui/tray/new_user_dialog.h"

#include "texts/messages.h"
#include "gui/tray/main_texts.h"
#include "desktop/message_boxes.h"

#include "gui/widgets/dialog_parts.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace linjemon {

NewUserDialog::NewUserDialog(MessageBoxes *boxes, QWidget *parent)
    : QDialog(parent)
    , m_boxes(boxes)
{
    setObjectName(QStringLiteral("TForm4"));
    setWindowTitle(QStringLiteral("Linjemon"));
    setFixedSize(320, 160);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Header and prompt start in language 1; the caller replaces them with setHeader and
    // setPrompt.
    m_header = MakeTitleBand(this, "Panel1", MessageText(1, MessageId::NewUser), 30, 12);
    layout->addWidget(m_header);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(12, 8, 12, 0);
    m_prompt = new QLabel(MessageText(1, MessageId::UserNameLabel), this);
    m_prompt->setObjectName(QStringLiteral("Label1"));
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("Edit1"));
    row->addWidget(m_prompt);
    row->addWidget(m_nameEdit, 1);
    layout->addLayout(row);

    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    // Hands back the two buttons through okButton and cancelButton, which the connections below
    // need.
    layout->addLayout(MakeOkCancelRow(this, 12, okButton, cancelButton));

    // The credit line takes the language applied when the dialog is built and is not changed
    // afterwards.
    auto *credit = new QLabel(CreditLine(AppliedLanguage()), this);
    credit->setObjectName(QStringLiteral("Panel2"));
    credit->setAlignment(Qt::AlignCenter);
    credit->setFrameStyle(QFrame::Panel | QFrame::Raised);
    credit->setFixedHeight(22);
    layout->addWidget(credit);

    // Every letter typed becomes upper case.
    connect(m_nameEdit, &QLineEdit::textEdited, this, [this](const QString &text) {
        // textEdited fires only on typing, so the setText below and setName do not come back into
        // this lambda; a name given by setName keeps its case.
        const QString upper = text.toUpper();
        if (upper != text) {
            // setText moves the cursor to the end; restoring it keeps typing in place: 'b' typed
            // at position 1 in 'AC' gives 'AbC' with the cursor at 2, which becomes 'ABC' with the
            // cursor still at 2.
            const int pos = m_nameEdit->cursorPosition();
            m_nameEdit->setText(upper);
            m_nameEdit->setCursorPosition(pos);
        }
    });
    connect(okButton, &QPushButton::clicked, this, &NewUserDialog::onOk);
    connect(cancelButton, &QPushButton::clicked, this, &NewUserDialog::onCancel);
}

void NewUserDialog::setHeader(const QString &header) { m_header->setText(header); }
void NewUserDialog::setPrompt(const QString &prompt) { m_prompt->setText(prompt); }
void NewUserDialog::setName(const QString &name) { m_nameEdit->setText(name); }
QString NewUserDialog::name() const { return m_nameEdit->text(); }

void NewUserDialog::onOk()
{
    const QString name = m_nameEdit->text();
    // An empty name leaves the dialog open without a message.
    if (name.isEmpty())
        return;
    if (IsAllUsersName(name)) {
        // Without message boxes the reserved name is refused silently.
        if (m_boxes)
            m_boxes->warn(this, MessageOrNorwegian(MessageId::Error), MessageOrNorwegian(MessageId::AllUsersNameReserved));
        return;
    }
    accept();
}

void NewUserDialog::onCancel()
{
    reject();
}

// Closing the dialog any other way (Escape, the close box) cancels as "Avbryt" does.
void NewUserDialog::reject()
{
    // Cleared before the base reject so name() reads empty for every cancelled close.
    m_nameEdit->clear();
    QDialog::reject();
}

} // namespace linjemon
