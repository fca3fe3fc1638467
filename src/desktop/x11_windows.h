#pragma once
// The X11 window list: the program's sign of being online on an X display.

#include "platform/window_list.h"

#include <QByteArray>

#include <memory>

namespace linjemon {

// The X11 window system: the root window's children and, under a reparenting window manager,
// the client windows inside their frames (those carrying WM_STATE). Unmapped windows count.
// A title is _NET_WM_NAME (UTF-8) when the window has one, else WM_NAME.
// The list is kept between calls and read again only when the server reports a window made,
// destroyed or reparented, or a title or WM_STATE changed (and after 60 calls in any case).
class X11WindowSystem : public WindowSystem {
public:
    // Connects to the display named by DISPLAY (or `display` when given).
    explicit X11WindowSystem(const QByteArray &display = QByteArray());
    ~X11WindowSystem() override;
    X11WindowSystem(const X11WindowSystem &) = delete;
    X11WindowSystem &operator=(const X11WindowSystem &) = delete;

    // False when no X display could be reached.
    bool isValid() const;
    QList<WindowEntry> topLevelWindows() override;
    void forgetCache() override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace linjemon
