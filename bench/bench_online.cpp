// One tick of the online probe with every source set and nothing up, so that every source is
// read in full: the window titles (the X display when there is one, else 60 windows in memory),
// the network interfaces, NetworkManager's active connections as last heard, and /proc.
#include "platform/net_interfaces.h"
#include "platform/network_manager.h"
#include "platform/online_probe.h"
#include "platform/process_list.h"
#include "desktop/x11_windows.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace linjemon;

namespace {

// Sixty windows held in memory, used by Sources when no X display is valid; topLevelWindows hands
// back the same list on every call.
class ListedWindows : public WindowSystem {
public:
    QList<WindowEntry> list;
    ListedWindows()
    {
        // Window ids run from 0x400000 to 0x40003b, and each title, such as "Vindu nummer 7 -
        // Redigering", equals none of kTitles.
        for (quint32 i = 0; i < 60; ++i)
            list.append(WindowEntry {QStringLiteral("Vindu nummer %1 - Redigering").arg(i), TWindowInfo {0x400000 + i}});
    }
    QList<WindowEntry> topLevelWindows() override { return list; }
};

const std::array<QString, 4> kTitles {QStringLiteral("Oppringt nettverk - tilkoblet"), QStringLiteral("Dial-up"),
                                      QStringLiteral("Tilkoblet"), QStringLiteral("Koblet til")};

OnlineSettings everySource()
{
    OnlineSettings s;
    s.interfaces = {QStringLiteral("ppp*"), QStringLiteral("wwan*"), QStringLiteral("usb0"), QStringLiteral("lmbench9")};
    s.networks = {QStringLiteral("Mobilt bredband"), QStringLiteral("Telia"), QStringLiteral("Telenor*"),
                  QStringLiteral("Jobb-VPN")};
    s.programs = {QStringLiteral("pppd"), QStringLiteral("wvdial"), QStringLiteral("ModemManagerHelper*"),
                  QStringLiteral("lmbench-dialer")};
    s.metered = true;
    return s;
}

struct Sources {
    // windows() picks the X11 source when it is valid and the listed windows otherwise; the label
    // set at the end of the run reports which one was used.
    std::unique_ptr<X11WindowSystem> x11 = std::make_unique<X11WindowSystem>();
    ListedWindows listed;
    SystemInterfaceList interfaces;
    ProcFsProcessList processes;
    DBusNetworkManagerWatch networkManager;
    WindowSystem *windows() { return x11->isValid() ? static_cast<WindowSystem *>(x11.get()) : &listed; }
};

void BM_OnlineTick_EverySource(benchmark::State &state)
{
    Sources s;
    // The four sources go in as windows, interfaces, NetworkManager and processes; the settings
    // name entries for each of them, with metered set.
    OnlineProbe probe(OnlineSourceSet {s.windows(), &s.interfaces, &s.networkManager, &s.processes});
    const OnlineSettings online = everySource();
    for (auto _ : state) {
        benchmark::DoNotOptimize(probe.isConnected(kTitles, online));
        // Events are handled between ticks so that what the NetworkManager watch hears over D-Bus
        // can reach it, keeping its list of active connections current.
        QCoreApplication::processEvents();
    }
    state.SetLabel(s.x11->isValid() ? "X11 windows" : "windows in memory");
}
BENCHMARK(BM_OnlineTick_EverySource)->Unit(benchmark::kMicrosecond);

void BM_OnlineTick_Interfaces(benchmark::State &state)
{
    SystemInterfaceList interfaces;
    // Only the interface source is given, and no titles, so the tick measures the interface list
    // alone.
    OnlineProbe probe(OnlineSourceSet {nullptr, &interfaces, nullptr, nullptr});
    const OnlineSettings online = everySource();
    for (auto _ : state)
        benchmark::DoNotOptimize(probe.isConnected({}, online));
}
BENCHMARK(BM_OnlineTick_Interfaces)->Unit(benchmark::kMicrosecond);

// The scan of /proc once the executables of the running processes are known, and the first
// scan, which reads every executable link.
void BM_OnlineTick_Processes(benchmark::State &state)
{
    ProcFsProcessList processes;
    const OnlineSettings online = everySource();
    // This untimed first call reads the executable links, so the loop times only the later scans.
    benchmark::DoNotOptimize(processes.anyRuns(online.programs));
    for (auto _ : state)
        benchmark::DoNotOptimize(processes.anyRuns(online.programs));
}
BENCHMARK(BM_OnlineTick_Processes)->Unit(benchmark::kMicrosecond);

void BM_OnlineTick_ProcessesFirstScan(benchmark::State &state)
{
    const OnlineSettings online = everySource();
    for (auto _ : state) {
        // A new list per iteration has nothing known yet, so every timed call is a first scan.
        ProcFsProcessList processes;
        benchmark::DoNotOptimize(processes.anyRuns(online.programs));
    }
}
BENCHMARK(BM_OnlineTick_ProcessesFirstScan)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt D-Bus needs a QCoreApplication, and it must exist before any benchmark builds a
    // NetworkManager watch or calls processEvents.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
