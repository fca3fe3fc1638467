/*
 * Lists the titles of the windows open now, read through WindowsList, so the user can pick one
 * instead of typing it. Titles that contain any of the SkipWords are left out. The list is rebuilt
 * on each show and each activation of the dialog, and again whenever Oppdater is clicked. OK or a
 * double-click accepts only while an entry is selected, and the caller then reads chosenTitle.
 * Avbryt empties the list before rejecting, so chosenTitle is empty afterwards. Three texts are
 * built, one per language, but only the Norwegian one is shown.
 */
#include "monitor/ui/program_picker.h"

#include "widgets/dialog_parts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace linjemon {

namespace {

QLabel *variantLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

} // namespace

const QStringList &ProgramPicker::SkipWords()
{
    // The program's own name as its windows and its settings write it, and the usual hidden
    // helper windows.
    static const QStringList words{QStringLiteral("Linjemon"), QStringLiteral("linjemon"),
                                   QStringLiteral("DDE"), QStringLiteral("DLL"), QStringLiteral("Ole"),
                                   QStringLiteral("Finn tittel")};
    return words;
}

ProgramPicker::ProgramPicker(WindowSystem *windows, QWidget *parent) : QDialog(parent), wl(windows)
{
    setObjectName(QStringLiteral("TForm10"));
    setWindowTitle(QStringLiteral("Finn tittel"));
    resize(460, 420);
    // Set before any refresh, so even the first listing goes by it.
    wl.setAcceptEmptyNames(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    Panel1 = MakeTitleBand(this, "Panel1", QStringLiteral("Aktive program"), 32, 13);
    layout->addWidget(Panel1);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(10, 4, 10, 0);
    Norsk1 = variantLabel(QStringLiteral("Norsk1"),
        QStringLiteral("Under ser du alle programmene som er aktiv på din maskin akkurat nå. Husk at du må "
                       "være oppkoblet mot nettet hvis du ønsker å finne den rette tittelen! Se etter "
                       "programmer med tekst a'la 'Telepost', 'Schibsted Nett' eller f.eks navnet på modemet ditt."),
        this);
    Svensk1 = variantLabel(QStringLiteral("Svensk1"),
        QStringLiteral("Nedan ser du alla program som är aktiva just nu. Observera att du måste vara uppkoblad "
                       "på nätet om du skall kunna hitta den rätta titeln. Leta efter program med text som "
                       "'Internet' och  'Modem'"),
        this);
    Dansk1 = variantLabel(QStringLiteral("Dansk1"),
        QStringLiteral("Herunder ser du alle de programmer der er aktive på manskine i dette øjeblik. Bemærk at "
                       "skal være tilkoblet Nettet hvis du skal finde det rigtige program! Se efter programmer "
                       "såsom 'Opasia' eller navnet på dit modem."),
        this);
    // Nothing in this file shows these two again; the Norwegian text is the one visible.
    Svensk1->hide();
    Dansk1->hide();
    body->addWidget(Norsk1);
    body->addWidget(Svensk1);
    body->addWidget(Dansk1);

    Label2 = new QLabel(QStringLiteral("Dobbelklikk på den riktige tittelen som du ønsker å bruke"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    body->addWidget(Label2);

    lb = new QListWidget(this);
    lb->setObjectName(QStringLiteral("lb"));
    body->addWidget(lb, 1);
    layout->addLayout(body, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 0, 10, 0);
    Oppdater = new QPushButton(QStringLiteral("Oppdater"), this);
    Oppdater->setObjectName(QStringLiteral("Oppdater"));
    // With autoDefault off, Enter keeps going to BitBtn2 (OK) even while Oppdater or Avbryt has
    // the focus.
    Oppdater->setAutoDefault(false);
    BitBtn2 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setDefault(true);
    BitBtn1 = new QPushButton(QStringLiteral("Avbryt"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(false);
    buttons->addWidget(Oppdater);
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn1);
    layout->addLayout(buttons);

    connect(Oppdater, &QPushButton::clicked, this, &ProgramPicker::onRefresh);
    connect(BitBtn2, &QPushButton::clicked, this, &ProgramPicker::onChoose);
    connect(BitBtn1, &QPushButton::clicked, this, &ProgramPicker::onCancel);
    // A double-click selects the item first, so onChoose finds a selection and accepts.
    connect(lb, &QListWidget::itemDoubleClicked, this, &ProgramPicker::onChoose);
}

bool ProgramPicker::event(QEvent *e)
{
    // Each time the window becomes active (so also when it is first shown) the list is read
    // anew.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        onRefresh();
    return QDialog::event(e);
}

QString ProgramPicker::chosenTitle() const
{
    const QListWidgetItem *item = lb->currentItem();
    // The current item can be left unselected, so both are checked; with no current item the title
    // is empty.
    return item && item->isSelected() ? item->text() : QString();
}

void ProgramPicker::onRefresh()
{
    // Cleared first, so entries from an earlier reading do not remain.
    lb->clear();
    wl.refresh();
    for (const WindowEntry &w : wl.windows()) {
        bool skip = false;
        for (const QString &word : SkipWords())
            skip = skip || w.title.contains(word, Qt::CaseSensitive);
        if (!skip)
            lb->addItem(w.title);
    }
}

void ProgramPicker::onChoose()
{
    // Accepts whenever a selected entry exists, even one with empty text. Without a selection OK
    // does nothing and the dialog stays open.
    if (!chosenTitle().isEmpty() || (lb->currentItem() && lb->currentItem()->isSelected()))
        accept();
}

void ProgramPicker::onCancel()
{
    // With the list emptied, chosenTitle returns empty after a cancel.
    lb->clear();
    reject();
}

} // namespace linjemon
