#include "admin/ui/new_name_dialog.h"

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
    Panel1 = new QLabel(QStringLiteral("Ny takstgruppe"), this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFixedHeight(30);
    Panel1->setStyleSheet(QStringLiteral(
        "QLabel { background: #000080; color: #ffff00; font: bold 12pt 'DejaVu Serif'; }"));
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

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(14, 0, 14, 0);
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Avbryt"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);

    connect(BitBtn1, &QPushButton::clicked, this, &TForm9::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm9::BitBtn2Click);
}

void TForm9::BitBtn1Click()
{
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
    QApplication::restoreOverrideCursor();
    dialog.exec();
    return dialog.Edit1->text();
}

} // namespace linjemon
