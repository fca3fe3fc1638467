#include "desktop/x11_windows.h"

#include <QSet>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace linjemon {

struct X11WindowSystem::Impl {
    xcb_connection_t *conn = nullptr;
    xcb_window_t root = XCB_NONE;
    xcb_atom_t netWmName = XCB_NONE;
    xcb_atom_t utf8String = XCB_NONE;
    xcb_atom_t wmState = XCB_NONE;

    // The list of the last scan, kept while the events say nothing of interest changed.
    bool watching = false;
    bool dirty = true;
    int callsSinceScan = 0;
    QList<WindowEntry> cache;

    QList<WindowEntry> scan();

    // Asks the server for events of `windows`. Sent before their properties are read, so a
    // change between the two is not missed.
    void watch(const QList<xcb_window_t> &windows, uint32_t mask)
    {
        for (xcb_window_t w : windows)
            xcb_change_window_attributes(conn, w, XCB_CW_EVENT_MASK, &mask);
    }

    // Reads the events that came in. Windows made, destroyed or reparented, a changed title
    // or WM_STATE, and errors (a window gone while it was read) call for a new scan; moves,
    // mapping and other properties do not.
    void drainEvents()
    {
        while (xcb_generic_event_t *e = xcb_poll_for_event(conn)) {
            switch (e->response_type & ~0x80) {
            case 0: // an error
            case XCB_CREATE_NOTIFY:
            case XCB_DESTROY_NOTIFY:
            case XCB_REPARENT_NOTIFY:
                dirty = true;
                break;
            case XCB_PROPERTY_NOTIFY: {
                const xcb_atom_t a = reinterpret_cast<xcb_property_notify_event_t *>(e)->atom;
                if (a == XCB_ATOM_WM_NAME || a == netWmName || a == wmState)
                    dirty = true;
                break;
            }
            default:
                break;
            }
            std::free(e);
        }
    }

    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_cookie_t c = xcb_intern_atom(conn, 0, uint16_t(std::strlen(name)), name);
        xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(conn, c, nullptr);
        const xcb_atom_t a = r ? r->atom : XCB_NONE;
        std::free(r);
        return a;
    }

    struct Probe {
        xcb_window_t window;
        xcb_get_property_cookie_t state, netName, name;
    };
    struct Seen {
        xcb_window_t window;
        QString title;
        bool hasTitle;
        bool client; // carries WM_STATE
    };

    QString propertyText(xcb_get_property_cookie_t cookie, bool *present)
    {
        xcb_get_property_reply_t *r = xcb_get_property_reply(conn, cookie, nullptr);
        QString text;
        *present = false;
        if (r && r->type != XCB_NONE && r->format == 8) {
            *present = true;
            const char *bytes = static_cast<const char *>(xcb_get_property_value(r));
            const int len = xcb_get_property_value_length(r);
            // STRING is Latin-1; UTF8_STRING (also found in WM_NAME) is UTF-8.
            text = (r->type == utf8String) ? QString::fromUtf8(bytes, len) : QString::fromLatin1(bytes, len);
        }
        std::free(r);
        return text;
    }

    bool hasProperty(xcb_get_property_cookie_t cookie)
    {
        xcb_get_property_reply_t *r = xcb_get_property_reply(conn, cookie, nullptr);
        const bool has = r && r->type != XCB_NONE;
        std::free(r);
        return has;
    }

    // Reads the titles (and, with `withState`, WM_STATE) of `windows`, all requests sent before
    // any reply is read.
    QList<Seen> inspect(const QList<xcb_window_t> &windows, bool withState)
    {
        QList<Probe> probes;
        probes.reserve(windows.size());
        for (xcb_window_t w : windows) {
            Probe p {w, {}, xcb_get_property(conn, 0, w, netWmName, utf8String, 0, 1024), xcb_get_property(conn, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024)};
            if (withState)
                p.state = xcb_get_property(conn, 0, w, wmState, XCB_GET_PROPERTY_TYPE_ANY, 0, 0);
            probes.append(p);
        }
        QList<Seen> seen;
        seen.reserve(probes.size());
        for (const Probe &p : probes) {
            Seen s {p.window, QString(), false, withState && hasProperty(p.state)};
            bool netPresent = false, namePresent = false;
            const QString net = propertyText(p.netName, &netPresent);
            const QString name = propertyText(p.name, &namePresent);
            s.title = netPresent ? net : name;
            s.hasTitle = netPresent || namePresent;
            seen.append(s);
        }
        return seen;
    }

    // The children of each window, front to back, all requests sent first.
    QList<QList<xcb_window_t>> children(const QList<xcb_window_t> &parents)
    {
        QList<xcb_query_tree_cookie_t> cookies;
        cookies.reserve(parents.size());
        for (xcb_window_t w : parents)
            cookies.append(xcb_query_tree(conn, w));
        QList<QList<xcb_window_t>> out;
        out.reserve(parents.size());
        for (const xcb_query_tree_cookie_t &c : cookies) {
            QList<xcb_window_t> list;
            if (xcb_query_tree_reply_t *r = xcb_query_tree_reply(conn, c, nullptr)) {
                const xcb_window_t *kids = xcb_query_tree_children(r);
                const int n = xcb_query_tree_children_length(r);
                list.reserve(n);
                // The server lists children bottom to top; the window list runs front to back.
                for (int i = n - 1; i >= 0; --i)
                    list.append(kids[i]);
                std::free(r);
            }
            out.append(list);
        }
        return out;
    }
};

X11WindowSystem::X11WindowSystem(const QByteArray &display)
    : d(std::make_unique<Impl>())
{
    int screenNumber = 0;
    d->conn = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber);
    if (xcb_connection_has_error(d->conn)) {
        xcb_disconnect(d->conn);
        d->conn = nullptr;
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(d->conn));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    d->root = it.data ? it.data->root : XCB_NONE;
    d->netWmName = d->atom("_NET_WM_NAME");
    d->utf8String = d->atom("UTF8_STRING");
    d->wmState = d->atom("WM_STATE");
}

X11WindowSystem::~X11WindowSystem()
{
    if (d->conn)
        xcb_disconnect(d->conn);
}

bool X11WindowSystem::isValid() const
{
    return d->conn && !xcb_connection_has_error(d->conn) && d->root != XCB_NONE;
}

void X11WindowSystem::forgetCache()
{
    d->dirty = true;
}

QList<WindowEntry> X11WindowSystem::topLevelWindows()
{
    if (!isValid())
        return {};
    if (!d->watching) {
        // Told of windows made, destroyed or moved into frames anywhere on the desktop.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(d->conn, d->root, XCB_CW_EVENT_MASK, &mask);
        d->watching = true;
        d->dirty = true;
    }
    d->drainEvents();
    // The list is read again when something changed, and now and then in any case.
    if (d->dirty || ++d->callsSinceScan >= 60) {
        d->cache = d->scan();
        d->dirty = false;
        d->callsSinceScan = 0;
    }
    return d->cache;
}

QList<WindowEntry> X11WindowSystem::Impl::scan()
{
    QList<WindowEntry> out;
    const QList<xcb_window_t> top = children({root}).value(0);
    watch(top, XCB_EVENT_MASK_PROPERTY_CHANGE);
    const QList<Impl::Seen> seen = inspect(top, false);

    // A root child without a title may be a window manager's frame: its clients (the windows
    // carrying WM_STATE) are looked for one and two levels down. Root children with a title
    // are listed as they are (clients of a non-reparenting window manager, windows without a
    // window manager, unmapped windows).
    QList<xcb_window_t> frames;
    QList<int> frameAt; // position in `out` where the frame's clients go
    for (const Impl::Seen &s : seen) {
        if (s.client || s.hasTitle) {
            out.append(WindowEntry {s.title, TWindowInfo {s.window}});
        } else {
            out.append(WindowEntry {QString(), TWindowInfo {s.window}});
            frames.append(s.window);
            frameAt.append(int(out.size()) - 1);
        }
    }
    if (frames.isEmpty())
        return out;

    // Clients found inside frames take the frame's place in the list.
    QList<QList<WindowEntry>> found(frames.size());
    QList<xcb_window_t> parents = frames;
    QList<int> owner;
    for (int i = 0; i < frames.size(); ++i)
        owner.append(i);
    for (int depth = 0; depth < 2 && !parents.isEmpty(); ++depth) {
        // Frames and wrappers: told of windows made or moved inside them.
        watch(parents, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE);
        const QList<QList<xcb_window_t>> kids = children(parents);
        QList<xcb_window_t> flat;
        QList<int> flatOwner;
        for (int i = 0; i < kids.size(); ++i) {
            for (xcb_window_t k : kids[i]) {
                flat.append(k);
                flatOwner.append(owner[i]);
            }
        }
        watch(flat, XCB_EVENT_MASK_PROPERTY_CHANGE);
        const QList<Impl::Seen> inner = inspect(flat, true);
        parents.clear();
        owner.clear();
        for (int i = 0; i < inner.size(); ++i) {
            if (inner[i].client) {
                found[flatOwner[i]].append(WindowEntry {inner[i].title, TWindowInfo {inner[i].window}});
            } else if (!inner[i].hasTitle) {
                parents.append(inner[i].window);
                owner.append(flatOwner[i]);
            }
        }
    }

    QList<WindowEntry> merged;
    merged.reserve(out.size());
    int next = 0;
    for (int i = 0; i < out.size(); ++i) {
        if (next < frameAt.size() && frameAt[next] == i) {
            if (found[next].isEmpty())
                merged.append(out[i]);
            else
                merged.append(found[next]);
            ++next;
        } else {
            merged.append(out[i]);
        }
    }
    return merged;
}

} // namespace linjemon
