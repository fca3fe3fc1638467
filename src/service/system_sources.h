#pragma once
// The system's signs of being online, made once the application runs (D-Bus needs it): the
// network interfaces, NetworkManager, the running programs and the byte counters, with the
// online probe that asks them and the desktop's notifications. The tray program and the
// headless recorder make them the same way; the tray program adds the X11 window list.

#include "platform/desktop_notifications.h"
#include "platform/net_interfaces.h"
#include "platform/network_manager.h"
#include "platform/online_probe.h"
#include "platform/process_list.h"
#include "platform/traffic_counters.h"
#include "service/recording_service.h"

namespace linjemon {

class SystemSources {
public:
    explicit SystemSources(WindowSystem *windows);
    SystemSources(const SystemSources &) = delete;
    SystemSources &operator=(const SystemSources &) = delete;

    // The parts of a recording service on these sources, with the window titles of `windows`.
    RecordingParts parts(Beeper *beeper, WavPlayer *wavPlayer);
    // Joins the service to the sources: the Monitor counts the bytes of the interfaces that carry
    // a Session, and stderr is told when NetworkManager cannot be watched and when it can again.
    void serve(RecordingService &service);

    DBusNetworkManagerWatch &networkManager() { return m_networkManager; }
    // Where lm.ini names nothing to watch besides titles, the line is up while an interface
    // that carries the default route is (a program without a display, which sees no titles).
    void followDefaultRoute();

private:
    WindowSystem *m_windows;
    SystemInterfaceList m_interfaces;
    ProcFsProcessList m_processes;
    DBusNetworkManagerWatch m_networkManager;
    ProcTrafficCounters m_traffic;
    OnlineProbe m_probe;
    DBusNotifications m_notifications;
};

// The recording service on the system's sources: what the tray program and the headless
// recorder both run. `windows`, `beeper` and `wavPlayer` may be null (no titles, no sound).
class SystemRecording {
public:
    SystemRecording(const QString &dataDir, WindowSystem *windows, Beeper *beeper, WavPlayer *wavPlayer);
    RecordingService &service() { return m_service; }
    Recorder &recorder() { return m_service.recorder(); }
    SystemSources &sources() { return m_sources; }

private:
    SystemSources m_sources;
    RecordingService m_service;
};

} // namespace linjemon
