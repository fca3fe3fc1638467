#include "gui/setup/program_picker.h"

#include "gui/widgets/dialog_parts.h"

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
    static const QStringList words {QStringLiteral("Linjemon"), QStringLiteral("linjemon"),
                                    QStringLiteral("DDE"), QStringLiteral("DLL"), QStringLiteral("Ole"),
                                    QStringLiteral("Finn tittel")};
    return words;
}

ProgramPicker::ProgramPicker(WindowSystem *windows, QWidget *parent)
    : QDialog(parent)
    , m_windowList(windows)
{
    setObjectName(QStringLiteral("TForm10"));
    setWindowTitle(QStringLiteral("Finn tittel"));
    resize(460, 420);
    m_windowList.setAcceptEmptyNames(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    m_header = MakeTitleBand(this, "Panel1", QStringLiteral("Aktive program"), 32, 13);
    layout->addWidget(m_header);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(10, 4, 10, 0);
    m_norwegianExplanation = variantLabel(QStringLiteral("Norsk1"),
                                          QStringLiteral("Under ser du alle programmene som er aktiv på din maskin akkurat nå. Husk at du må "
                                                         "være oppkoblet mot nettet hvis du ønsker å finne den rette tittelen! Se etter "
                                                         "programmer med tekst a'la 'Telepost', 'Schibsted Nett' eller f.eks navnet på modemet ditt."),
                                          this);
    m_swedishExplanation = variantLabel(QStringLiteral("Svensk1"),
                                        QStringLiteral("Nedan ser du alla program som är aktiva just nu. Observera att du måste vara uppkoblad "
                                                       "på nätet om du skall kunna hitta den rätta titeln. Leta efter program med text som "
                                                       "'Internet' och  'Modem'"),
                                        this);
    m_danishExplanation = variantLabel(QStringLiteral("Dansk1"),
                                       QStringLiteral("Herunder ser du alle de programmer der er aktive på manskine i dette øjeblik. Bemærk at "
                                                      "skal være tilkoblet Nettet hvis du skal finde det rigtige program! Se efter programmer "
                                                      "såsom 'Opasia' eller navnet på dit modem."),
                                       this);
    m_swedishExplanation->hide();
    m_danishExplanation->hide();
    body->addWidget(m_norwegianExplanation);
    body->addWidget(m_swedishExplanation);
    body->addWidget(m_danishExplanation);

    m_hint = new QLabel(QStringLiteral("Dobbelklikk på den riktige tittelen som du ønsker å bruke"), this);
    m_hint->setObjectName(QStringLiteral("Label2"));
    body->addWidget(m_hint);

    m_titleList = new QListWidget(this);
    m_titleList->setObjectName(QStringLiteral("lb"));
    body->addWidget(m_titleList, 1);
    layout->addLayout(body, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 0, 10, 0);
    m_refreshButton = new QPushButton(QStringLiteral("Oppdater"), this);
    m_refreshButton->setObjectName(QStringLiteral("Oppdater"));
    m_refreshButton->setAutoDefault(false);
    auto *okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("BitBtn2"));
    okButton->setDefault(true);
    auto *cancelButton = new QPushButton(QStringLiteral("Avbryt"), this);
    cancelButton->setObjectName(QStringLiteral("BitBtn1"));
    cancelButton->setAutoDefault(false);
    buttons->addWidget(m_refreshButton);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);

    connect(m_refreshButton, &QPushButton::clicked, this, &ProgramPicker::onRefresh);
    connect(okButton, &QPushButton::clicked, this, &ProgramPicker::onChoose);
    connect(cancelButton, &QPushButton::clicked, this, &ProgramPicker::onCancel);
    connect(m_titleList, &QListWidget::itemDoubleClicked, this, &ProgramPicker::onChoose);
}

void ProgramPicker::setTexts(const QString &header, const QString &hint, const QString &refreshButton)
{
    m_header->setText(header);
    m_hint->setText(hint);
    m_refreshButton->setText(refreshButton);
}

void ProgramPicker::showExplanationIn(int code)
{
    m_norwegianExplanation->setVisible(code == 1);
    m_swedishExplanation->setVisible(code == 2);
    m_danishExplanation->setVisible(code == 3);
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
    const QListWidgetItem *item = m_titleList->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void ProgramPicker::onRefresh()
{
    m_titleList->clear();
    m_windowList.refresh();
    for (const WindowEntry &w : m_windowList.windows()) {
        bool skip = false;
        for (const QString &word : SkipWords())
            skip = skip || w.title.contains(word, Qt::CaseSensitive);
        if (!skip)
            m_titleList->addItem(w.title);
    }
}

void ProgramPicker::onChoose()
{
    if (!chosenTitle().isEmpty() || (m_titleList->currentItem() && m_titleList->currentItem()->isSelected()))
        accept();
}

void ProgramPicker::onCancel()
{
    m_titleList->clear();
    reject();
}

} // namespace linjemon
