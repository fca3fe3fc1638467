/*
 * Tells whether a window with a given title is open and builds the picker's window list, both from
 * a WindowSystem. It also checks whether the Wayland display's socket accepts a connection.
 * IsConnected reads the windows once into a set, so each title costs one lookup. refresh drops the
 * window system's cached list first, then copies the windows in their present order.
 */
#include "platform/window_list.h"

#include <QSet>

#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace linjemon {

bool IsConnected(const std::array<QString, 4> &titles, WindowSystem &windows)
{
    bool any = false;
    for (const QString &t : titles)
        any = any || !t.isEmpty();
    if (!any)
        return false;
    QSet<QString> present;
    for (const WindowEntry &w : windows.topLevelWindows())
        present.insert(w.title);
    bool found = false;
    for (const QString &t : titles) {
        if (!t.isEmpty() && present.contains(t))
            found = true;
    }
    return found;
}

void WindowsList::refresh()
{
    m_list.clear();
    if (!m_windowSystem)
        return;
    // The picker shows the windows in their present order, so nothing kept is used.
    m_windowSystem->forgetCache();
    for (WindowEntry &w : m_windowSystem->topLevelWindows()) {
        // Titles are cut to 255 characters before the empty-title filter is applied.
        w.title.truncate(255);
        if (m_acceptEmptyNames || !w.title.isEmpty())
            m_list.append(w);
    }
}

// ---------------------------------------------------------------------------------------------

bool WaylandDisplayReachable()
{
    const QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty())
        return false;
    const QByteArray path = name.startsWith('/') ? name : qgetenv("XDG_RUNTIME_DIR") + '/' + name;
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // A path that leaves no room for a terminating zero in sun_path is refused. The
    // zero-initialised address supplies that terminator.
    if (size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool reached = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return reached;
}

} // namespace linjemon
