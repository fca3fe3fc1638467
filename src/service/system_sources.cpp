#include "service/system_sources.h"

#include "storage/settings_schema.h"
#include "texts/language.h"

#include <QTextStream>

#include <memory>
#include <utility>

namespace linjemon {

namespace {

// What the service says on stderr is in the desktop's language, as the programs' own lines are:
// before any lm.ini is read, and the same whichever user's settings are in use.
Words serviceWords() { return In(lmini::DesktopLanguage()); }

// Why NetworkManager cannot be watched (a text of the context "Service"); nothing for the states
// that are no fault.
const char *unwatchedReason(SourceState state)
{
    switch (state) {
    case SourceState::NoBus: return QT_TRANSLATE_NOOP("Service", "there is no system bus");
    case SourceState::NoService: return QT_TRANSLATE_NOOP("Service", "NetworkManager is not on the system bus");
    case SourceState::NoAnswer: return QT_TRANSLATE_NOOP("Service", "NetworkManager does not answer");
    case SourceState::WrongShape:
        return QT_TRANSLATE_NOOP("Service", "NetworkManager answers in a form Linjemon does not understand");
    default: return nullptr;
    }
}

// Says on stderr when NetworkManager, watched for lm.ini [TILKOBLING], cannot be watched (once,
// with the first reason), and again when it can.
void tellNetworkManagerState(NetworkManagerWatch &networkManager, Recorder &recorder)
{
    auto said = std::make_shared<bool>(false);
    QObject::connect(&networkManager, &NetworkManagerWatch::stateChanged, &recorder, [&recorder, said](SourceState state) {
        const OnlineSettings &online = recorder.monitor().settings().online;
        if (!AnyNameSet(online.networks) && !online.metered)
            return;
        if (state == SourceState::Watched) {
            if (std::exchange(*said, false))
                QTextStream(stderr) << "linjemon: " << serviceWords().translate("Service", "NetworkManager can be watched again")
                                    << '\n';
            return;
        }
        const char *why = unwatchedReason(state);
        if (why && !std::exchange(*said, true))
            QTextStream(stderr) << "linjemon: "
                                << serviceWords()
                                       .translate("Service", "the NetworkManager connections of lm.ini [TILKOBLING] cannot "
                                                             "be watched: %1; looking again")
                                       .arg(serviceWords().translate("Service", why))
                                << '\n';
    });
}

} // namespace

SystemSources::SystemSources(WindowSystem *windows)
    : m_windows(windows)
    , m_probe(OnlineSourceSet {windows, &m_interfaces, &m_networkManager, &m_processes})
{
}

RecordingParts SystemSources::parts(Beeper *beeper, WavPlayer *wavPlayer)
{
    RecordingParts p;
    p.online = &m_probe;
    p.windows = m_windows;
    p.beeper = beeper;
    p.wavPlayer = wavPlayer;
    p.notifications = &m_notifications;
    p.clock = SystemClock();
    return p;
}

void SystemSources::serve(RecordingService &service)
{
    service.monitor().setTrafficSource(
        [this](const Settings &s) { return SessionTraffic(s.online, m_traffic, &m_networkManager); });
    tellNetworkManagerState(m_networkManager, service.recorder());
}

void SystemSources::followDefaultRoute()
{
    m_probe.setFallbackInterfaces([this] { return m_traffic.defaultRouteInterfaces(); });
}

SystemRecording::SystemRecording(const QString &dataDir, WindowSystem *windows, Beeper *beeper, WavPlayer *wavPlayer)
    : m_sources(windows)
    , m_service(dataDir, m_sources.parts(beeper, wavPlayer))
{
    m_sources.serve(m_service);
}

} // namespace linjemon
