#include "desktop/tray_icon.h"
#include "desktop/tray_host.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QtMath>

namespace linjemon {

namespace {

// How long a host that came after the program is given to finish starting before the icon is
// registered with it: long past the few milliseconds a host takes, and too short to be seen.
constexpr int kHostSettleMs = 500;

} // namespace

QtTrayIcon::QtTrayIcon(QObject *parent)
    : TrayIcon(parent)
    , m_hosts(new TrayHostWatch(this))
{
    m_hostSettle.setSingleShot(true);
    m_hostSettle.setInterval(kHostSettleMs);
    connect(&m_hostSettle, &QTimer::timeout, this, &QtTrayIcon::onHostSettled);
    connect(m_hosts, &TrayHostWatch::changed, this, &QtTrayIcon::onHostsChanged);
    onHostsChanged();
}

QtTrayIcon::~QtTrayIcon() = default;

void QtTrayIcon::makeIcon()
{
    m_icon = new QSystemTrayIcon(this);
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason why) {
        if (why == QSystemTrayIcon::Trigger)
            emit clicked();
        else if (why == QSystemTrayIcon::DoubleClick)
            emit doubleClicked();
    });
    m_icon->setIcon(m_picture);
    m_icon->setToolTip(m_toolTip);
    if (m_menu)
        m_icon->setContextMenu(m_menu);
    if (m_shown)
        m_icon->show();
}

// The icon, once made, stays: Qt follows its host going and coming back (an XEmbed tray
// docks it again, a StatusNotifierItem watcher that starts again is told of it again).
void QtTrayIcon::onHostsChanged()
{
    if (!m_hosts->settled())
        return;
    if (!m_hosts->any()) {
        m_hostSettle.stop();
        setAvailable(false);
    } else if (m_icon || !m_known) {
        onHostSettled(); // the icon is there already, or the host was there before the program
    } else if (!m_hostSettle.isActive()) {
        m_hostSettle.start();
    }
}

void QtTrayIcon::onHostSettled()
{
    if (!m_hosts->any())
        return;
    if (!m_icon)
        makeIcon();
    setAvailable(true);
}

// The first answer is told even when it is "none": isAvailable() was false only for want of it.
void QtTrayIcon::setAvailable(bool available)
{
    if (m_known && available == m_available)
        return;
    m_known = true;
    m_available = available;
    emit availabilityChanged(available);
}

bool QtTrayIcon::isAvailable() const { return m_available; }

void QtTrayIcon::setIcon(const QIcon &icon)
{
    m_picture = icon;
    if (m_icon)
        m_icon->setIcon(icon);
}

void QtTrayIcon::setToolTip(const QString &text)
{
    m_toolTip = text;
    if (m_icon)
        m_icon->setToolTip(text);
}

void QtTrayIcon::setContextMenu(QMenu *menu)
{
    m_menu = menu;
    if (m_icon)
        m_icon->setContextMenu(menu);
}

void QtTrayIcon::show()
{
    m_shown = true;
    if (m_icon)
        m_icon->show();
}

void QtTrayIcon::hide()
{
    m_shown = false;
    if (m_icon)
        m_icon->hide();
}

void QtTrayIcon::showMessage(const QString &title, const QString &text, bool warning)
{
    if (m_icon)
        m_icon->showMessage(title, text, warning ? QSystemTrayIcon::Warning : QSystemTrayIcon::Information, 10000);
}

namespace {

// A telephone line drawn as a wave across a round dial; while online a bright pulse runs
// along the wave, one step per frame.
QPixmap drawPicture(int frame, int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);

    const bool online = frame > 0;
    // Dial.
    QRadialGradient bg(QPointF(12, 10), 20);
    bg.setColorAt(0, online ? QColor(70, 110, 220) : QColor(150, 150, 160));
    bg.setColorAt(1, online ? QColor(10, 30, 110) : QColor(80, 80, 90));
    p.setPen(QPen(QColor(20, 20, 40), 1.2));
    p.setBrush(bg);
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));

    // The line.
    QPainterPath wave;
    for (int i = 0; i <= 40; ++i) {
        const double x = 4 + i * 0.6;
        const double y = 16 - 6 * std::sin(i * (2 * M_PI / 20));
        if (i == 0)
            wave.moveTo(x, y);
        else
            wave.lineTo(x, y);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(online ? QColor(255, 220, 60) : QColor(225, 225, 225), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wave);

    if (online) {
        // The pulse: position along the wave by frame 1..13.
        const double at = (frame - 1) / 12.0;
        const QPointF c = wave.pointAtPercent(at);
        QRadialGradient glow(c, 5);
        glow.setColorAt(0, QColor(255, 255, 255));
        glow.setColorAt(0.5, QColor(255, 240, 150, 200));
        glow.setColorAt(1, QColor(255, 200, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, 5, 5);
    }
    return pm;
}

} // namespace

QIcon TrayPicture(int frame)
{
    frame = qBound(0, frame, 13);
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(drawPicture(frame, size));
    return icon;
}

MessageBalloon TrayBalloon(TrayIcon *tray)
{
    return [tray](const QString &title, const QString &text, bool warning) {
        if (!tray || !tray->isAvailable())
            return false;
        tray->showMessage(title, text, warning);
        return true;
    };
}

} // namespace linjemon
