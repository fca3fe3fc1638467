/*
 * Asks for one user name in a fixed-size dialog: a title band, a name row, an OK/Cancel row and a
 * credit line. Whatever is typed is turned to upper case at once, so the name read from Edit1
 * afterwards is always upper case. OK accepts only a non-empty name that IsAllUsersName does not
 * match, and warns through the MessageBoxes when one is given. Every way of cancelling clears
 * Edit1 before rejecting, so a caller that reads Edit1 after the dialog has ended finds text only
 * when it was accepted.
 */
#include "monitor/ui/new_user_dialog.h"

#include "texts/messages.h"
#include "monitor/ui/main_texts.h"
#include "platform/message_boxes.h"

#include "widgets/dialog_parts.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace linjemon {

NewUserDialog::NewUserDialog(MessageBoxes *boxes, QWidget *parent) : QDialog(parent), m_boxes(boxes)
{
    setObjectName(QStringLiteral("TForm4"));
    setWindowTitle(QStringLiteral("Linjemon"));
    setFixedSize(320, 160);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Panel1 = MakeTitleBand(this, "Panel1", QStringLiteral("Ny bruker"), 30, 12);
    layout->addWidget(Panel1);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(12, 8, 12, 0);
    Label1 = new QLabel(QStringLiteral("Brukernavn:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    row->addWidget(Label1);
    row->addWidget(Edit1, 1);
    layout->addLayout(row);

    layout->addLayout(MakeOkCancelRow(this, 12, BitBtn1, BitBtn2));

    Panel2 = new QLabel(CreditLine(AppliedLanguage()), this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setAlignment(Qt::AlignCenter);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setFixedHeight(22);
    layout->addWidget(Panel2);

    // Every letter typed becomes upper case.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString &text) {
        // textEdited comes only from the user's own typing, not from setText, so this handler does
        // not call itself again.
        const QString upper = text.toUpper();
        if (upper != text) {
            // setText moves the cursor to the end, so it is saved here and put back; typing in the
            // middle of a name keeps the cursor in place.
            const int pos = Edit1->cursorPosition();
            Edit1->setText(upper);
            Edit1->setCursorPosition(pos);
        }
    });
    connect(BitBtn1, &QPushButton::clicked, this, &NewUserDialog::onOk);
    connect(BitBtn2, &QPushButton::clicked, this, &NewUserDialog::onCancel);
}

void NewUserDialog::onOk()
{
    const QString name = Edit1->text();
    // An empty name makes OK do nothing: no message, and the dialog stays open.
    if (name.isEmpty())
        return;
    // The dialog stays open after this warning. Without a MessageBoxes the click is ignored with
    // no message.
    if (IsAllUsersName(name)) {
        if (m_boxes)
            m_boxes->warn(this, MessageOrNorwegian(10), MessageOrNorwegian(9));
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
    // Clearing first means the caller finds Edit1 empty after Avbryt, Escape or the close box
    // alike.
    Edit1->clear();
    QDialog::reject();
}

} // namespace linjemon
