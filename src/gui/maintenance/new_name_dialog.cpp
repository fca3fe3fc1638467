/*
 * Builds and runs the small fixed-size dialog that asks for a name: a title band, a prompt above
 * one line edit, and an OK/Cancel row. OK closes the dialog only when there is text. Every way of
 * cancelling goes through reject, which empties the edit first. So name(), read after exec, tells
 * the two outcomes apart by whether it is empty.
 */
#include "gui/maintenance/new_name_dialog.h"

#include "texts/messages.h"

#include "gui/widgets/dialog_parts.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace linjemon {

NewNameDialog::NewNameDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm9"));
    setWindowTitle(QStringLiteral("Linjemon"));
    setFixedSize(340, 150);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 10);
    // The band and the prompt start in language 1; callers replace both through setHeader and
    // setPrompt.
    m_header = MakeTitleBand(this, "Panel1", MessageText(1, MessageId::NewTariffGroup), 30, 12);
    layout->addWidget(m_header);

    auto *field = new QVBoxLayout;
    field->setContentsMargins(14, 6, 14, 0);
    m_prompt = new QLabel(MessageText(1, MessageId::TariffGroupName), this);
    m_prompt->setObjectName(QStringLiteral("Label1"));
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("Edit1"));
    field->addWidget(m_prompt);
    field->addWidget(m_nameEdit);
    layout->addLayout(field);
    layout->addStretch();

    layout->addLayout(MakeOkCancelRow(this, 14, m_okButton, m_cancelButton));

    connect(m_okButton, &QPushButton::clicked, this, &NewNameDialog::onOkClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &NewNameDialog::onCancelClicked);
}

void NewNameDialog::setHeader(const QString &header) { m_header->setText(header); }
void NewNameDialog::setPrompt(const QString &prompt) { m_prompt->setText(prompt); }
QString NewNameDialog::name() const { return m_nameEdit->text(); }

void NewNameDialog::onOkClicked()
{
    // With an empty field the click does nothing and the dialog stays open.
    if (!m_nameEdit->text().isEmpty())
        accept();
}

void NewNameDialog::onCancelClicked() { reject(); }

void NewNameDialog::reject()
{
    // Cleared before closing so that name() is empty after Avbryt, Escape or the close box, even
    // when text had been typed.
    m_nameEdit->clear();
    QDialog::reject();
}

QString AskNewName(QWidget *parent, const QString &header, const QString &prompt)
{
    // The wait cursor covers only the construction; it is restored before exec so the user types
    // with the normal cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    NewNameDialog dialog(parent);
    dialog.setHeader(header);
    dialog.setPrompt(prompt);
    QApplication::restoreOverrideCursor();
    dialog.exec();
    return dialog.name();
}

} // namespace linjemon
