// The link label opens web and mail links only, and falls back on its caption.
#include "gui/about/url_label.h"

#include <QtTest>

using namespace linjemon;

// UrlLabel hands links to a static opener, and each test routes that opener into m_opened, so no
// link ever reaches the desktop.
class TestUrlLabel : public QObject {
    Q_OBJECT
private:
    // The URLs handed to the opener in the current test row, in the order they came.
    QList<QUrl> m_opened;

private slots:
    // QtTest calls init before every test function and every data row, so each row starts with an
    // empty record and a fresh opener.
    void init()
    {
        m_opened.clear();
        UrlLabel::opener() = [this](const QUrl &url) {
            m_opened.append(url);
            // Returning true reports the hand-over as a success, which openLink then passes on as
            // its own result.
            return true;
        };
    }

    void opens_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("caption");
        // The opened column holds the URL as expected after the label has normalised it.
        QTest::addColumn<QString>("opened"); // empty: nothing is opened

        QTest::newRow("web") << "http://linjemon.example.org/"
                             << "Hjem"
                             << "http://linjemon.example.org/";
        QTest::newRow("secure web") << "https://linjemon.example.org/a?b=1"
                                    << ""
                                    << "https://linjemon.example.org/a?b=1";
        QTest::newRow("mail") << "mailto:linjemon@example.org"
                              << ""
                              << "mailto:linjemon@example.org";
        // Blanks around the URL are trimmed before it is checked and opened.
        QTest::newRow("blanks around the link") << "  https://example.org/  "
                                                << ""
                                                << "https://example.org/";
        // The scheme is lowercased, so the opened URL differs from the one given.
        QTest::newRow("scheme in capitals") << "HTTPS://example.org/"
                                            << ""
                                            << "https://example.org/";
        // An empty URL makes the label try its caption instead, as the next row does with a
        // caption that is itself padded with blanks.
        QTest::newRow("empty URL opens the caption") << ""
                                                     << "https://example.org/x"
                                                     << "https://example.org/x";
        QTest::newRow("blank URL opens the caption") << "   "
                                                     << " mailto:a@example.org "
                                                     << "mailto:a@example.org";
        // With neither URL nor caption there is nothing to open, and openLink returns false.
        QTest::newRow("nothing at all") << ""
                                        << ""
                                        << "";
        QTest::newRow("only blanks") << "  "
                                     << "   "
                                     << "";
        // Only web links with a host and mail links with an address are handed on; file, bare
        // path, script and ftp links are refused.
        QTest::newRow("local file") << "file:///etc/passwd"
                                    << ""
                                    << "";
        QTest::newRow("bare path") << "/usr/bin/xterm"
                                   << ""
                                   << "";
        QTest::newRow("script") << "javascript:alert(1)"
                                << ""
                                << "";
        QTest::newRow("file transfer") << "ftp://example.org/"
                                       << ""
                                       << "";
        // A web scheme alone, without a host, is refused.
        QTest::newRow("web without a host") << "http:"
                                            << ""
                                            << "";
        QTest::newRow("mail without an address") << "mailto:"
                                                 << ""
                                                 << "";
        QTest::newRow("caption that is no link") << ""
                                                 << "Linjemon-prosjektet"
                                                 << "";
        // The caption stands in only for an empty URL; a URL that is present but refused does not
        // fall back on it.
        QTest::newRow("a bad URL does not fall back on the caption") << "file:///bin/sh"
                                                                     << "https://example.org/"
                                                                     << "";
    }
    void opens()
    {
        QFETCH(QString, url);
        QFETCH(QString, caption);
        QFETCH(QString, opened);
        UrlLabel label(caption, url);
        // openLink returns true exactly when a URL went to the opener.
        const bool handed = label.openLink();
        QCOMPARE(handed, !opened.isEmpty());
        if (opened.isEmpty()) {
            QVERIFY(m_opened.isEmpty());
        } else {
            QCOMPARE(m_opened.size(), 1);
            // Compared as QUrl, so the normalised form of the expected text counts.
            QCOMPARE(m_opened.first(), QUrl(opened));
        }
    }

    void leftClickOpens()
    {
        UrlLabel label(QStringLiteral("linjemon@example.org"), QStringLiteral("mailto:linjemon@example.org"));
        label.resize(200, 20);
        label.show();
        // A right click must open nothing, so only the left click below may add to m_opened.
        QTest::mouseClick(&label, Qt::RightButton);
        QVERIFY(m_opened.isEmpty());
        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(m_opened, QList<QUrl> {QUrl(QStringLiteral("mailto:linjemon@example.org"))});
        // The label shows a pointing hand over itself, as links do.
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
    }

    void urlIsAProperty()
    {
        UrlLabel label;
        // setProperty returns true only for a property the class declares; an undeclared name
        // would be stored as a dynamic property and return false.
        QVERIFY(label.setProperty("URL", QStringLiteral("https://example.org/")));
        QCOMPARE(label.url(), QStringLiteral("https://example.org/"));
    }
};

QTEST_MAIN(TestUrlLabel)
#include "test_url_label.moc"
