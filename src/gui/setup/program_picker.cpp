/*
 * A dialog that lists the titles of the windows open now, so the user can pick one instead of
 * typing it. The titles come from a WindowsList over the given WindowSystem. They are read again
 * each time the dialog is shown or activated, dropping any title that holds a skip word. OK or a
 * double-click accepts only while an entry is selected, and chosenTitle then returns it. Cancel
 * empties the list before rejecting, so chosenTitle is empty afterwards.
 */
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

// The list is built on the first call and kept. It includes the picker's own title in language 1
// and in English, so its own window is not offered; a later language change does not alter it.
const QStringList &ProgramPicker::SkipWords()
{
    // The program's own name as its windows and its settings write it, and the usual hidden
    // helper windows.
    static const QStringList words {QStringLiteral("Linjemon"), QStringLiteral("linjemon"),
                                    QStringLiteral("DDE"), QStringLiteral("DLL"), QStringLiteral("Ole"),
                                    In(1).translate("Tray", "Find title"), In(Language::English).translate("Tray", "Find title")};
    return words;
}

namespace {

QString explanation(int code)
{
    return In(code).translate("Tray", "Below are all the programs running on your computer right now. Remember that you "
                                      "must be online to find the right title! Look for programs with a text such as "
                                      "your provider's name or, for example, the name of your modem.");
}

} // namespace

ProgramPicker::ProgramPicker(WindowSystem *windows, QWidget *parent)
    : QDialog(parent)
    , m_windowList(windows)
{
    setObjectName(QStringLiteral("TForm10"));
    setWindowTitle(In(1).translate("Tray", "Find title"));
    resize(460, 420);
    m_windowList.setAcceptEmptyNames(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    m_header = MakeTitleBand(this, "Panel1", In(1).translate("Tray", "Active programs"), 32, 13);
    layout->addWidget(m_header);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(10, 4, 10, 0);
    // All three explanations are built here, and the Norwegian one stays visible until
    // showExplanationIn picks another.
    m_norwegianExplanation = variantLabel(QStringLiteral("Norsk1"), explanation(1), this);
    m_swedishExplanation = variantLabel(QStringLiteral("Svensk1"), explanation(2), this);
    m_danishExplanation = variantLabel(QStringLiteral("Dansk1"), explanation(3), this);
    m_swedishExplanation->hide();
    m_danishExplanation->hide();
    body->addWidget(m_norwegianExplanation);
    body->addWidget(m_swedishExplanation);
    body->addWidget(m_danishExplanation);

    m_hint = new QLabel(In(1).translate("Tray", "Double-click the title you want to use"), this);
    m_hint->setObjectName(QStringLiteral("Label2"));
    body->addWidget(m_hint);

    m_titleList = new QListWidget(this);
    m_titleList->setObjectName(QStringLiteral("lb"));
    body->addWidget(m_titleList, 1);
    layout->addLayout(body, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 0, 10, 0);
    m_refreshButton = new QPushButton(In(1).translate("Tray", "Refresh"), this);
    m_refreshButton->setObjectName(QStringLiteral("Oppdater"));
    // Only OK is a default button, so Enter runs onChoose and never Refresh or Cancel.
    m_refreshButton->setAutoDefault(false);
    auto *okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("BitBtn2"));
    okButton->setDefault(true);
    auto *cancelButton = m_cancelButton = new QPushButton(In(1).translate("Tray", "Cancel"), this);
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
    // One label per language, each in its own words; a language without one of its own
    // (English) takes the first.
    const int own = code == 2 || code == 3 ? code : 1;
    // For example, code 3 writes the Danish text into Dansk1 and shows only that label, while code
    // 4 writes its own text into Norsk1.
    QLabel *const labels[] = {m_norwegianExplanation, m_swedishExplanation, m_danishExplanation};
    labels[own - 1]->setText(explanation(code));
    for (int i = 0; i < 3; ++i)
        labels[i]->setVisible(i == own - 1);
    setWindowTitle(In(code).translate("Tray", "Find title"));
    m_cancelButton->setText(In(code).translate("Tray", "Cancel"));
}

// Because the list is cleared and refilled, a selection made before the user switched to another
// window is lost on return.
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
    // A current item that is not selected gives an empty title, the same as having no item.
    const QListWidgetItem *item = m_titleList->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void ProgramPicker::onRefresh()
{
    m_titleList->clear();
    m_windowList.refresh();
    for (const WindowEntry &w : m_windowList.windows()) {
        bool skip = false;
        // The match is case-sensitive and anywhere in the title: "Linjemon oppsett" is dropped,
        // but a title holding only "ole" is kept. Titles keep the order the window list gives
        // them, and duplicates are not removed.
        for (const QString &word : SkipWords())
            skip = skip || w.title.contains(word, Qt::CaseSensitive);
        if (!skip)
            m_titleList->addItem(w.title);
    }
}

void ProgramPicker::onChoose()
{
    // The second test also accepts a selected entry whose text is empty. With nothing selected, OK
    // leaves the dialog open.
    if (!chosenTitle().isEmpty() || (m_titleList->currentItem() && m_titleList->currentItem()->isSelected()))
        accept();
}

void ProgramPicker::onCancel()
{
    // Emptying the list first leaves no current item, so a caller reading chosenTitle after a
    // cancel gets an empty string.
    m_titleList->clear();
    reject();
}

} // namespace linjemon
