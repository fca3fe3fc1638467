#pragma once
// UrlLabel: a text label that opens its link in the desktop's browser or mail program when
// clicked. Only web (http, https) and mail (mailto) links are opened; anything else, such as a
// local file or a program, is ignored.

#include <QLabel>
#include <QUrl>

#include <functional>

namespace linjemon {

class UrlLabel : public QLabel {
    Q_OBJECT
    // The property keeps the design's name.
    Q_PROPERTY(QString URL READ url WRITE setUrl)
public:
    explicit UrlLabel(QWidget *parent = nullptr);
    UrlLabel(const QString &caption, const QString &url, QWidget *parent = nullptr);

    QString url() const { return m_url; }
    void setUrl(const QString &url) { m_url = url; }

    // The link a click opens: `url` without surrounding blanks, or the caption when that is
    // empty. Empty when there is nothing to open or the scheme is not http, https or mailto.
    QUrl linkToOpen() const;

    // Opens the link as a click does. True when a link was handed to the desktop.
    bool openLink();

    // Whether `url` is a link the label may open.
    static bool isOpenableLink(const QUrl &url);

    // How a link is opened; QDesktopServices::openUrl unless replaced (tests record the link).
    static std::function<bool(const QUrl &)> &opener();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_url;
};

} // namespace linjemon
