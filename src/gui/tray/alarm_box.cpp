/*
 * Shows a frameless, always-on-top box with a message line and an online-time line, then closes it
 * by itself. Closing runs in two timed steps. showEvent starts a 1 s timer, and onFirstSecond
 * swaps it for the close timer, which runs 5 s unless setBoxSeconds changed it. onBoxTimeEnded
 * then accepts the dialog, so the box stays up about one second plus the box seconds. Keys are
 * ignored, so only the timers close it.
 */
#include "gui/tray/alarm_box.h"

#include "texts/messages.h"

#include "gui/widgets/dialog_parts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace linjemon {

AlarmBox::AlarmBox(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(QStringLiteral("Linjemon - Alarm"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(399, 115);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Panel1"));
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    outer->addWidget(frame);

    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(3, 3, 3, 6);
    layout->setSpacing(4);
    layout->addWidget(MakeTitleBand(frame, "Panel2", QStringLiteral("Linjemon - Alarm"), 26, 12));

    // Starts in language 1; the caller sets the text of the chosen language through setMessage.
    m_message = new QLabel(MessageText(1, MessageId::OnlineFor), frame);
    m_message->setObjectName(QStringLiteral("Label1"));
    m_message->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_message);

    m_onlineTime = new QLabel(frame);
    m_onlineTime->setObjectName(QStringLiteral("Label2"));
    m_onlineTime->setAlignment(Qt::AlignCenter);
    m_onlineTime->setWordWrap(true);
    m_onlineTime->setStyleSheet(QStringLiteral("QLabel { color: #000080; font: bold 13pt 'DejaVu Serif'; }"));
    // Stretch 1 gives the time line all height the title and message leave over, room for wrapped
    // text.
    layout->addWidget(m_onlineTime, 1);

    m_firstSecondTimer = new QTimer(this);
    m_firstSecondTimer->setObjectName(QStringLiteral("Timer1"));
    m_firstSecondTimer->setInterval(1000);
    m_closeTimer = new QTimer(this);
    m_closeTimer->setObjectName(QStringLiteral("Timer2"));
    m_closeTimer->setInterval(5000);
    connect(m_firstSecondTimer, &QTimer::timeout, this, &AlarmBox::onFirstSecond);
    connect(m_closeTimer, &QTimer::timeout, this, &AlarmBox::onBoxTimeEnded);
}

void AlarmBox::setMessage(const QString &text) { m_message->setText(text); }
void AlarmBox::setOnlineTime(const QString &text) { m_onlineTime->setText(text); }
// A negative count is clamped: setBoxSeconds(-4) gives interval 0, so the box closes right after
// its first second.
void AlarmBox::setBoxSeconds(int seconds) { m_closeTimer->setInterval(qMax(0, seconds) * 1000); }

void AlarmBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A show while the close timer already runs does not restart the first second, so the
    // countdown goes on.
    if (!m_closeTimer->isActive())
        m_firstSecondTimer->start();
}

// The box has no buttons; it is not closed by a key either.
void AlarmBox::keyPressEvent(QKeyEvent *event)
{
    // QDialog's own handler is not called, which keeps Escape from rejecting the box.
    event->ignore();
}

void AlarmBox::onFirstSecond()
{
    m_closeTimer->start();
    // Stopping here makes the 1 s timer act once, like a single shot.
    m_firstSecondTimer->stop();
}

void AlarmBox::onBoxTimeEnded()
{
    m_closeTimer->stop();
    // accept() emits finished, the signal TrayController::openAlarmBox connects its done callback
    // to.
    accept();
}

} // namespace linjemon
