#include "app/command_program.h"

#include "app/recording_run.h"
#include "app/start_options.h"
#include "cli/command_line.h"
#include "monitor/online_sources.h"
#include "monitor/settings.h"
#include "platform/instance_channel.h"
#include "platform/program_files.h"
#include "platform/sound.h"
#include "platform/window_list.h"
#include "service/system_sources.h"
#include "storage/data_dir.h"

#include <QCoreApplication>
#include <QTextStream>

#include <csignal>

namespace linjemon {

namespace {

// A display may be there: DISPLAY names one (the tray program finds out whether it opens), or a
// Wayland compositor takes connections.
bool displayMayBeThere()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || WaylandDisplayReachable();
}

// No display at all: the Recorder alone, without a widget. No user is asked (a Session goes to
// the list's first entry, as when nobody answers), no alarm box is shown; the alarm's sound plays
// through the system's player.
int runHeadless(int &argc, char *argv[], const QString &dataDir, bool defaultDir, const QString &show, bool byRoute)
{
    QCoreApplication app(argc, argv);
    SetUpApplication();
    QTextStream err(stderr);
    DataDirLocks locks(dataDir);
    const FileLock *running = nullptr;
    if (const std::optional<int> refused = TakeLocks(locks, dataDir, err, running))
        return running ? HandToRunning(dataDir, show, *running, err) : *refused;
    // A second start is told that there is no window to show.
    InstanceServer instance(dataDir, defaultDir);
    instance.setCanShow(false);
    SystemWavPlayer player;
    SystemRecording recording(dataDir, nullptr, nullptr, &player);
    if (byRoute)
        recording.sources().followDefaultRoute();
    StartRecording(recording.recorder(), err, dataDir);
    err << "linjemon: "
        << (byRoute ? DesktopWords().translate("Programs", "no display; Linjemon runs headless on %1 and, as lm.ini "
                                                           "[TILKOBLING] names nothing to watch, records while an "
                                                           "interface of the default route is up")
                    : DesktopWords().translate("Programs", "no display; Linjemon runs headless on %1 and records what "
                                                           "lm.ini [TILKOBLING] watches"))
               .arg(dataDir)
        << '\n';
    err.flush();
    return RunRecording(app, recording.recorder(), locks, dataDir);
}

// The start without a display: headless, on what lm.ini [TILKOBLING] names or, when it names
// nothing but titles, on the interfaces of the default route. lm.ini is left as it is.
int startWithoutDisplay(int &argc, char *argv[], const QString &show)
{
    QTextStream err(stderr);
    const std::optional<DataDirChoice> located = LocateDataDirTelling(err);
    if (!located)
        return 1;
    const DataDirChoice &where = *located;
    err.flush();
    const bool byRoute = !HasNonTitleSource(PeekOnlineSettings(where.dir));
    return runHeadless(argc, argv, where.dir, !where.configured, show, byRoute);
}

} // namespace

int RunCommandProgram(int argc, char *argv[])
{
    // What the program says on stderr is for whoever reads it. A reader that has gone (a pipe
    // closed, a terminal's logger ended) loses the text; the recorder runs on.
    ::signal(SIGPIPE, SIG_IGN);
    // Handed back by the tray program, which found no display: not handed to it again.
    const bool noDisplay = qEnvironmentVariable(kNoDisplayVariable) == u"1";
    qunsetenv(kNoDisplayVariable);
    const QByteArray tray = noDisplay ? QByteArray() : TrayProgramFile();
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    StartOptions start = ReadStartOptions(args, tray.isEmpty());
    if (start.qtOptionFirst)
        return ExecProgram(tray, argv);
    if (start.done)
        return *start.done;
    if (!tray.isEmpty() && displayMayBeThere())
        return ExecProgram(tray, argv);
    return startWithoutDisplay(argc, argv, start.show);
}

} // namespace linjemon
