#pragma once
// The top-level windows of the desktop and their titles: the program's sign of being online.

#include <QList>
#include <QString>

#include <array>

namespace linjemon {

// A top-level window as the window list shows it.
struct TWindowInfo {
    quint32 handle = 0;
};

struct WindowEntry {
    QString title;
    TWindowInfo info;
};

// The window system as the program sees it: every top-level window, hidden ones included,
// front to back.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    virtual QList<WindowEntry> topLevelWindows() = 0;
    // The next call reads every window afresh (a window system that keeps a list drops it).
    virtual void forgetCache() { }
};

// True when a top-level window exists whose title is exactly one of the non-empty `titles`.
// The window list is read once per call and every title is looked up in it.
bool IsConnected(const std::array<QString, 4> &titles, WindowSystem &windows);

// True when WAYLAND_DISPLAY names a Wayland compositor that takes a connection (its socket,
// in XDG_RUNTIME_DIR unless the name is a path).
bool WaylandDisplayReachable();

// The window list of the program picker: `refresh` rebuilds `windows()` from the window
// system, with or without the untitled windows (`setAcceptEmptyNames`, on at first).
class WindowsList {
public:
    explicit WindowsList(WindowSystem *windowSystem = nullptr)
        : m_windowSystem(windowSystem)
    { }

    void setAcceptEmptyNames(bool accept) { m_acceptEmptyNames = accept; }
    const QList<WindowEntry> &windows() const { return m_list; }
    void refresh();

private:
    WindowSystem *m_windowSystem;
    bool m_acceptEmptyNames = true;
    QList<WindowEntry> m_list;
};

} // namespace linjemon
