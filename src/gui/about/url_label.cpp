/*
 * Decides what a click on the label opens and hands it to a replaceable opener. linkToOpen picks
 * the url or the caption, and isOpenableLink screens its scheme. openLink calls the opener, and a
 * left-button release inside the label triggers openLink.
 */
#include "gui/about/url_label.h"

#include <QDesktopServices>
#include <QMouseEvent>

namespace linjemon {

UrlLabel::UrlLabel(QWidget *parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Plain text keeps a caption from being read as rich text.
    setTextFormat(Qt::PlainText);
}

UrlLabel::UrlLabel(const QString &caption, const QString &url, QWidget *parent)
    : UrlLabel(parent)
{
    setText(caption);
    m_url = url;
}

std::function<bool(const QUrl &)> &UrlLabel::opener()
{
    // One function shared by all labels; replacing it through the returned reference changes how
    // every label opens links.
    static std::function<bool(const QUrl &)> open = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    return open;
}

bool UrlLabel::isOpenableLink(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !url.path().trimmed().isEmpty();
    // A web link needs a host to go to.
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

QUrl UrlLabel::linkToOpen() const
{
    QString link = m_url.trimmed();
    if (link.isEmpty())
        link = text().trimmed();
    if (link.isEmpty())
        return {};
    // Strict parsing makes a link with stray characters invalid, so it is refused.
    const QUrl url(link, QUrl::StrictMode);
    return isOpenableLink(url) ? url : QUrl();
}

bool UrlLabel::openLink()
{
    const QUrl url = linkToOpen();
    if (url.isEmpty() || !opener())
        return false;
    return opener()(url);
}

void UrlLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        openLink();
}

} // namespace linjemon
