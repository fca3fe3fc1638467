/*
 * Asks who is online when a connection begins, in an always-on-top, application-modal window.
 * PrepareUserChoice fills the combo box with the guest name and the registered names, sorted, or
 * hides the list and shows a notice in its place when there are no names. Timer1 has a 3 s
 * interval. When it fires, it closes the window only if no users were offered, so a list stays up
 * until OK is pressed. OK stops the timer and closes. After that, usersOffered and selectedUser
 * tell the caller what was chosen.
 */
#include "monitor/ui/user_choice.h"

#include "texts/messages.h"

#include "widgets/dialog_parts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace linjemon {

UserChoiceDialog::UserChoiceDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm7"));
    setWindowTitle(QStringLiteral("Linjemon"));
    // These flags replace the default ones, so the window has only a title and a close box, and it
    // stays above other windows.
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(380, 230);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    Panel1 = MakeTitleBand(this, "Panel1", QStringLiteral("Linjemon - Oppstart"), 34, 13);
    layout->addWidget(Panel1);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(14, 4, 14, 4);
    Label1 = new QLabel(QStringLiteral("Velg bruker:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Brukere = new QComboBox(this);
    Brukere->setObjectName(QStringLiteral("Brukere"));
    IngenBruker = new QLabel(QStringLiteral("Oppkopling registrert...."), this);
    IngenBruker->setObjectName(QStringLiteral("IngenBruker"));
    IngenBruker->setAlignment(Qt::AlignCenter);
    IngenBruker->setStyleSheet(QStringLiteral("QLabel { font: bold 12pt; color: #000080; }"));
    IngenBruker->hide();

    auto *row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(Brukere, 1);
    // Without users the notice takes the place of the list.
    row->addWidget(IngenBruker, 1);
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn1->setFixedWidth(80);
    row->addWidget(BitBtn1);
    body->addLayout(row);

    Panel3 = new QLabel(QStringLiteral("Her er det plass til en sponsorlogo!"), this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setAlignment(Qt::AlignCenter);
    Panel3->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel3->setMinimumHeight(60);
    body->addWidget(Panel3, 1);
    layout->addLayout(body, 1);

    Panel2 = new QLabel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setAlignment(Qt::AlignCenter);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setFixedHeight(22);
    layout->addWidget(Panel2);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The timer repeats, so each handler stops it to keep it from firing a second time.
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, &UserChoiceDialog::onAnnouncementEnded);
    connect(BitBtn1, &QPushButton::clicked, this, &UserChoiceDialog::onOk);
}

void UserChoiceDialog::PrepareUserChoice(const QStringList &names)
{
    // The guest name is added before sorting, so where it lands depends on SortedUserList. For
    // names {"PER","ANNE"} the list holds three entries, and index 0 (the first after sorting) is
    // selected.
    if (!names.isEmpty()) {
        // Cleared first, so the previous Session's names are not listed twice.
        Brukere->clear();
        Brukere->addItems(SortedUserList(AppliedLanguage(), QStringList{GuestName()} + names));
        Brukere->setCurrentIndex(0);
        Brukere->show();
        Label1->show();
        BitBtn1->setEnabled(true);
        IngenBruker->hide();
    } else {
        IngenBruker->show();
        Brukere->hide();
        Label1->hide();
        // The disabled OK button is what usersOffered reports as "no users".
        BitBtn1->setEnabled(false);
    }
}

// A new button is enabled, so this is true until PrepareUserChoice is called with an empty list.
bool UserChoiceDialog::usersOffered() const { return BitBtn1->isEnabled(); }
// This reads the combo box even while it is hidden, so it only means something together with
// usersOffered.
QString UserChoiceDialog::selectedUser() const { return Brukere->currentText(); }

void UserChoiceDialog::onAnnouncementEnded()
{
    Timer1->stop();
    // With users offered, the window stays open and waits for OK.
    if (!BitBtn1->isEnabled())
        close();
}

void UserChoiceDialog::onOk()
{
    // The timer is stopped so that a later timeout does not act on the closed window.
    Timer1->stop();
    close();
}

} // namespace linjemon
