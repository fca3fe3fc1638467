/*
 * Asks at each new session who is online, in an application-modal, stay-on-top window.
 * PrepareUserChoice puts it in one of two modes. With names, it shows a list of the guest plus the
 * names and an enabled OK. Without names, a notice takes the list's place, OK is disabled, and the
 * 3 s announcement timer closes the window. The OK button's enabled state doubles as the mode flag
 * that usersOffered reports, and selectedUser reads the list's current entry.
 */
#include "gui/tray/user_choice.h"

#include "texts/messages.h"

#include "gui/widgets/dialog_parts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace linjemon {

UserChoiceDialog::UserChoiceDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm7"));
    setWindowTitle(QStringLiteral("Linjemon"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(380, 230);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    // The header, prompt and notice start with built-in texts until setTexts gives those of the
    // chosen language.
    m_header = MakeTitleBand(this, "Panel1", QStringLiteral("Linjemon - Oppstart"), 34, 13);
    layout->addWidget(m_header);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(14, 4, 14, 4);
    m_prompt = new QLabel(QStringLiteral("Velg bruker:"), this);
    m_prompt->setObjectName(QStringLiteral("Label1"));
    m_userList = new QComboBox(this);
    m_userList->setObjectName(QStringLiteral("Brukere"));
    m_noUsersNotice = new QLabel(In(1).translate("Tray", "Connection detected...."), this);
    m_noUsersNotice->setObjectName(QStringLiteral("IngenBruker"));
    m_noUsersNotice->setAlignment(Qt::AlignCenter);
    m_noUsersNotice->setStyleSheet(QStringLiteral("QLabel { font: bold 12pt; color: #000080; }"));
    m_noUsersNotice->hide();

    auto *row = new QHBoxLayout;
    row->addWidget(m_prompt);
    row->addWidget(m_userList, 1);
    // Without users the notice takes the place of the list.
    row->addWidget(m_noUsersNotice, 1);
    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("BitBtn1"));
    // As default button, Enter presses OK.
    m_okButton->setDefault(true);
    m_okButton->setFixedWidth(80);
    row->addWidget(m_okButton);
    body->addLayout(row);

    auto *sponsorSpace = new QLabel(QStringLiteral("Her er det plass til en sponsorlogo!"), this);
    sponsorSpace->setObjectName(QStringLiteral("Panel3"));
    sponsorSpace->setAlignment(Qt::AlignCenter);
    sponsorSpace->setFrameStyle(QFrame::Box | QFrame::Sunken);
    sponsorSpace->setMinimumHeight(60);
    body->addWidget(sponsorSpace, 1);
    layout->addLayout(body, 1);

    m_creditLine = new QLabel(this);
    m_creditLine->setObjectName(QStringLiteral("Panel2"));
    m_creditLine->setAlignment(Qt::AlignCenter);
    m_creditLine->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_creditLine->setFixedHeight(22);
    layout->addWidget(m_creditLine);

    m_announcementTimer = new QTimer(this);
    m_announcementTimer->setObjectName(QStringLiteral("Timer1"));
    // The timer runs only after startAnnouncement; OK or its own timeout stops it.
    m_announcementTimer->setInterval(3000);
    connect(m_announcementTimer, &QTimer::timeout, this, &UserChoiceDialog::onAnnouncementEnded);
    connect(m_okButton, &QPushButton::clicked, this, &UserChoiceDialog::onOk);
}

void UserChoiceDialog::PrepareUserChoice(const QStringList &names)
{
    // An empty list leaves the combo box's old entries in place; usersOffered, then false, tells
    // the modes apart.
    if (!names.isEmpty()) {
        m_userList->clear();
        // The guest name is added before sorting, so SortedUserList decides where it lands; index
        // 0 preselects whatever sorts first.
        m_userList->addItems(SortedUserList(AppliedLanguage(), QStringList {GuestName()} + names));
        m_userList->setCurrentIndex(0);
        m_userList->show();
        m_prompt->show();
        m_okButton->setEnabled(true);
        m_noUsersNotice->hide();
    } else {
        m_noUsersNotice->show();
        m_userList->hide();
        m_prompt->hide();
        m_okButton->setEnabled(false);
    }
}

void UserChoiceDialog::setTexts(const QString &header, const QString &noUsersNotice, const QString &prompt,
                                const QString &creditLine)
{
    m_header->setText(header);
    m_noUsersNotice->setText(noUsersNotice);
    m_prompt->setText(prompt);
    m_creditLine->setText(creditLine);
}

void UserChoiceDialog::startAnnouncement() { m_announcementTimer->start(); }

// OK is enabled exactly when PrepareUserChoice last got names.
bool UserChoiceDialog::usersOffered() const { return m_okButton->isEnabled(); }
QString UserChoiceDialog::selectedUser() const { return m_userList->currentText(); }

void UserChoiceDialog::onAnnouncementEnded()
{
    m_announcementTimer->stop();
    // With users offered the timeout does nothing, and the window waits for OK.
    if (!m_okButton->isEnabled())
        close();
}

void UserChoiceDialog::onOk()
{
    // The timer stops so no pending timeout acts on the window after the choice.
    m_announcementTimer->stop();
    close();
}

} // namespace linjemon
