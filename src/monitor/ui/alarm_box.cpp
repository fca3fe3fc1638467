/*
 * A frameless, always-on-top alarm dialog with a title band and two centred labels. Showing it
 * starts a one-second timer. When that timer runs out, it starts a second timer, and that one
 * accepts the dialog. The box therefore closes by itself after both intervals have passed, and it
 * offers no key or button to close it sooner.
 */
#include "monitor/ui/alarm_box.h"

#include "widgets/dialog_parts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace linjemon {

AlarmBox::AlarmBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(QStringLiteral("Linjemon - Alarm"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(399, 115);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);
    outer->addWidget(Panel1);

    auto *layout = new QVBoxLayout(Panel1);
    layout->setContentsMargins(3, 3, 3, 6);
    layout->setSpacing(4);
    Panel2 = MakeTitleBand(Panel1, "Panel2", QStringLiteral("Linjemon - Alarm"), 26, 12);
    layout->addWidget(Panel2);

    Label1 = new QLabel(QStringLiteral("Du har nå vært logget på i"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    layout->addWidget(Label1);

    Label2 = new QLabel(Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    Label2->setStyleSheet(QStringLiteral("QLabel { color: #000080; font: bold 13pt 'DejaVu Serif'; }"));
    // A stretch of 1 gives the online-time label all the height left over.
    layout->addWidget(Label2, 1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(5000);
    connect(Timer1, &QTimer::timeout, this, &AlarmBox::onFirstSecond);
    connect(Timer2, &QTimer::timeout, this, &AlarmBox::onBoxTimeEnded);
}

void AlarmBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // While the box time is already running, a new show does not start the count again.
    if (!Timer2->isActive())
        Timer1->start();
}

// The box has no buttons; it is not closed by a key either.
void AlarmBox::keyPressEvent(QKeyEvent *event)
{
    // QDialog::keyPressEvent is not called, so Escape does not reject the box.
    event->ignore();
}

void AlarmBox::onFirstSecond()
{
    // The second timer starts as the first one stops. With the intervals set here, the box stays
    // up for 1 s + 5 s = 6 s in all.
    Timer2->start();
    Timer1->stop();
}

void AlarmBox::onBoxTimeEnded()
{
    Timer2->stop();
    // `accept` emits `finished`, which the main window uses to mark the alarm as done.
    accept();
}

} // namespace linjemon
