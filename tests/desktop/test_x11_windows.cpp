// The X11 window list against a private Xvfb server: titles by _NET_WM_NAME or WM_NAME,
// unmapped windows, client windows inside a frame, and the look-up among 300 windows.
#include "desktop/x11_windows.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstring>

using namespace linjemon;

namespace {

xcb_atom_t internAtom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_NONE;
    free(r);
    return a;
}

} // namespace

class TestX11Windows : public QObject {
    Q_OBJECT
private:
    QProcess m_xvfb;
    QByteArray m_display;
    xcb_connection_t *m_conn = nullptr;
    xcb_window_t m_root = 0;

    xcb_window_t makeWindow(xcb_window_t parent, bool map)
    {
        const xcb_window_t w = xcb_generate_id(m_conn);
        xcb_create_window(m_conn, XCB_COPY_FROM_PARENT, w, parent, 0, 0, 50, 50, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        if (map)
            xcb_map_window(m_conn, w);
        return w;
    }
    void setProperty(xcb_window_t w, xcb_atom_t prop, xcb_atom_t type, const QByteArray &value)
    {
        xcb_change_property(m_conn, XCB_PROP_MODE_REPLACE, w, prop, type, 8, uint32_t(value.size()),
                            value.constData());
    }
    void setWmName(xcb_window_t w, const QByteArray &latin1)
    {
        setProperty(w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, latin1);
    }
    QStringList titles(X11WindowSystem &ws)
    {
        xcb_flush(m_conn);
        xcb_aux_sync();
        QStringList out;
        for (const WindowEntry &w : ws.topLevelWindows())
            out.append(w.title);
        return out;
    }
    void xcb_aux_sync()
    {
        free(xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr));
    }

private slots:
    void initTestCase()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            QSKIP("Xvfb is not installed");
        // Xvfb picks a free display itself and tells its number once it answers: no race with
        // a test started alongside for the same display.
        m_xvfb.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QVERIFY(m_xvfb.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(m_xvfb.canReadLine(), 30000);
        m_display = ":" + m_xvfb.readLine().trimmed();
        for (int i = 0; i < 50; ++i) {
            m_conn = xcb_connect(m_display.constData(), nullptr);
            if (!xcb_connection_has_error(m_conn))
                break;
            xcb_disconnect(m_conn);
            m_conn = nullptr;
            QTest::qWait(100);
        }
        QVERIFY(m_conn);
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
    }

    void cleanupTestCase()
    {
        if (m_conn)
            xcb_disconnect(m_conn);
        m_xvfb.terminate();
        m_xvfb.waitForFinished(3000);
    }

    void titlesOfAllKinds()
    {
        X11WindowSystem ws(m_display);
        QVERIFY(ws.isValid());
        const xcb_atom_t netWmName = internAtom(m_conn, "_NET_WM_NAME");
        const xcb_atom_t utf8 = internAtom(m_conn, "UTF8_STRING");
        const xcb_atom_t wmState = internAtom(m_conn, "WM_STATE");

        // A plain mapped window with WM_NAME in Latin-1.
        const xcb_window_t plain = makeWindow(m_root, true);
        setWmName(plain, QByteArray("Oppringt nettverk \xe6\xf8\xe5"));
        // An unmapped window counts as well.
        const xcb_window_t hidden = makeWindow(m_root, false);
        setWmName(hidden, "Skjult vindu");
        // _NET_WM_NAME wins over WM_NAME.
        const xcb_window_t both = makeWindow(m_root, true);
        setWmName(both, "gammelt navn");
        setProperty(both, netWmName, utf8, QStringLiteral("Tilkoblet – nett").toUtf8());
        // A frame of a reparenting window manager, untitled, holding a client with WM_STATE one
        // level down, and another frame whose client sits two levels down.
        const xcb_window_t frame = makeWindow(m_root, true);
        const xcb_window_t client = makeWindow(frame, true);
        setWmName(client, "Klient i ramme");
        setProperty(client, wmState, wmState, QByteArray(8, '\0'));
        const xcb_window_t frame2 = makeWindow(m_root, true);
        const xcb_window_t wrapper = makeWindow(frame2, true);
        const xcb_window_t client2 = makeWindow(wrapper, true);
        setWmName(client2, "Dypere klient");
        setProperty(client2, wmState, wmState, QByteArray(8, '\0'));
        // An untitled window with nothing inside stays in the list, untitled.
        const xcb_window_t blank = makeWindow(m_root, true);
        // A child of a titled, unmanaged window is not a top-level window.
        const xcb_window_t inner = makeWindow(plain, true);
        setWmName(inner, "Knapp");

        const QStringList seen = titles(ws);
        QVERIFY(seen.contains(QStringLiteral("Oppringt nettverk æøå")));
        QVERIFY(seen.contains(QStringLiteral("Skjult vindu")));
        QVERIFY(seen.contains(QStringLiteral("Tilkoblet – nett")));
        QVERIFY(!seen.contains(QStringLiteral("gammelt navn")));
        QVERIFY(seen.contains(QStringLiteral("Klient i ramme")));
        QVERIFY(seen.contains(QStringLiteral("Dypere klient")));
        QVERIFY(!seen.contains(QStringLiteral("Knapp")));
        // Front to back: the window made last stands before the one made first.
        QVERIFY(seen.indexOf(QStringLiteral("Dypere klient")) < seen.indexOf(QStringLiteral("Oppringt nettverk æøå")));

        std::array<QString, 4> watched {QString(), QStringLiteral("Skjult vindu"), QString(), QString()};
        QVERIFY(IsConnected(watched, ws));
        watched[1] = QStringLiteral("Skjult vindu ");
        QVERIFY(!IsConnected(watched, ws));
        watched[3] = QStringLiteral("Klient i ramme");
        QVERIFY(IsConnected(watched, ws));
        QVERIFY(!IsConnected({}, ws));

        WindowsList wl(&ws);
        wl.setAcceptEmptyNames(false);
        wl.refresh();
        for (const WindowEntry &e : wl.windows())
            QVERIFY(!e.title.isEmpty());
        wl.setAcceptEmptyNames(true);
        wl.refresh();
        QVERIFY(std::any_of(wl.windows().begin(), wl.windows().end(),
                            [](const WindowEntry &e) { return e.title.isEmpty(); }));

        // Changes after the list was read are seen at the next call: a new title, and a client
        // that the window manager marks with WM_STATE only after it put it into its frame.
        setWmName(hidden, "Nytt navn");
        const xcb_window_t frame3 = makeWindow(m_root, true);
        const xcb_window_t late = makeWindow(frame3, true);
        setWmName(late, "Sent merket");
        QStringList now = titles(ws);
        QVERIFY(now.contains(QStringLiteral("Nytt navn")));
        QVERIFY(!now.contains(QStringLiteral("Skjult vindu")));
        QVERIFY(!now.contains(QStringLiteral("Sent merket")));
        setProperty(late, wmState, wmState, QByteArray(8, '\0'));
        QVERIFY(titles(ws).contains(QStringLiteral("Sent merket")));
        xcb_destroy_window(m_conn, late);
        xcb_destroy_window(m_conn, frame3);

        for (xcb_window_t w : {blank, inner, client2, wrapper, frame2, client, frame, both, hidden, plain})
            xcb_destroy_window(m_conn, w);
        xcb_flush(m_conn);
        QVERIFY(!titles(ws).contains(QStringLiteral("Nytt navn")));
    }

    void lookUpAmong300Windows()
    {
        X11WindowSystem ws(m_display);
        QList<xcb_window_t> made;
        for (int i = 0; i < 300; ++i) {
            const xcb_window_t w = makeWindow(m_root, i % 2 == 0);
            setWmName(w, "Vindu " + QByteArray::number(i));
            made.append(w);
        }
        titles(ws);
        std::array<QString, 4> watched {QStringLiteral("Vindu 299"), QStringLiteral("Finnes ikke"), QString(), QString()};
        QVERIFY(IsConnected(watched, ws));
        watched[0] = QStringLiteral("Vindu 300");
        QVERIFY(!IsConnected(watched, ws));

        const int calls = 200;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < calls; ++i)
            IsConnected(watched, ws);
        const double perCall = double(t.nsecsElapsed()) / calls / 1e6;
        qInfo("IsConnected among 300 windows: %.3f ms per call", perCall);
        QElapsedTimer full;
        full.start();
        for (int i = 0; i < 20; ++i) {
            ws.forgetCache();
            IsConnected(watched, ws);
        }
        qInfo("a full read of 300 windows: %.3f ms", double(full.nsecsElapsed()) / 20 / 1e6);
        for (xcb_window_t w : made)
            xcb_destroy_window(m_conn, w);
        xcb_flush(m_conn);
    }
};

QTEST_GUILESS_MAIN(TestX11Windows)
#include "test_x11_windows.moc"
