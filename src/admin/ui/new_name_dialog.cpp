/*
 * Builds a small fixed-size dialog that asks for one name, with a title band, a caption over a
 * line edit, and an OK/cancel row. OK closes it only when the edit holds text. Every way of
 * cancelling empties the edit first, so AskNewName reads the edit after exec and treats empty as
 * cancelled.
 */
#include "admin/ui/new_name_dialog.h"

#include "widgets/dialog_parts.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace linjemon {

TForm9::TForm9(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm9"));
    setWindowTitle(QStringLiteral("Linjemon"));
    setFixedSize(340, 150);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 10);
    Panel1 = MakeTitleBand(this, "Panel1", QStringLiteral("Ny takstgruppe"), 30, 12);
    layout->addWidget(Panel1);

    auto *field = new QVBoxLayout;
    field->setContentsMargins(14, 6, 14, 0);
    Label1 = new QLabel(QStringLiteral("Navn (f.eks \"Kommunetakst\":"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    field->addWidget(Label1);
    field->addWidget(Edit1);
    layout->addLayout(field);
    layout->addStretch();

    // MakeOkCancelRow hands the row's two buttons back in BitBtn1 and BitBtn2, which the connects
    // below need.
    layout->addLayout(MakeOkCancelRow(this, 14, BitBtn1, BitBtn2));

    connect(BitBtn1, &QPushButton::clicked, this, &TForm9::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm9::BitBtn2Click);
}

void TForm9::BitBtn1Click()
{
    // With an empty edit OK does nothing and the dialog stays open.
    if (!Edit1->text().isEmpty())
        accept();
}

void TForm9::BitBtn2Click() { reject(); }

void TForm9::reject()
{
    Edit1->clear();
    QDialog::reject();
}

QString AskNewName(QWidget *parent, const QString &header, const QString &label)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TForm9 dialog(parent);
    dialog.Panel1->setText(header);
    dialog.Label1->setText(label);
    // The wait cursor covers only building the dialog and is restored before exec, so the user
    // never waits under it.
    QApplication::restoreOverrideCursor();
    dialog.exec();
    return dialog.Edit1->text();
}

} // namespace linjemon
