#include "app/start_options.h"

#include "app/autostart_command.h"
#include "cli/command_line.h"
#include "platform/instance_channel.h"
#include "storage/settings_schema.h"
#include "texts/language.h"

#include <QLocale>
#include <QTextStream>

#include <algorithm>

namespace linjemon {

namespace {

const char *const kUsage = QT_TRANSLATE_NOOP(
    "CommandLine",
    "usage: linjemon [--help | --version]\n"
    "       linjemon [--show summary|reports|budget|setup]\n"
    "       linjemon report summary|week|halfyear|month|year [options]\n"
    "       linjemon export [--from YYYYMMDD] [--to YYYYMMDD] [--user NAME] [--csv | --json]\n"
    "       linjemon --autostart on|off\n"
    "\n"
    "Without arguments Linjemon runs in the notification area of an X11 or Wayland desktop; with\n"
    "no display at all it runs headless and records what lm.ini [TILKOBLING] names to watch or,\n"
    "when it names nothing, while an interface of the default route is up. A second start on the\n"
    "same data directory shows the running program's summary, or the window --show names, and exits.\n"
    "`linjemon report VIEW` prints a view without a display; `linjemon report --help` names its options.\n"
    "`linjemon export` prints the records of both logs; `--autostart on|off` starts Linjemon at login or not.\n");

// The program's own options. Qt's (-platform, -display, -style…) are not among them: the tray
// program's QApplication takes those off the command line before it is read. They are given
// after one dash, so one dash may start a long option here as well.
const CommandOptions &startOptions()
{
    static const CommandOptions known {{QStringLiteral("autostart"), QStringLiteral("show")},
                                       {QStringLiteral("help"), QStringLiteral("h"), QStringLiteral("version"),
                                        QStringLiteral("v")},
                                       true};
    return known;
}

// Where the first argument at fault stands, args.size() when none is: an unknown option or
// command, a value left out or given where none is taken, or the program's own options spelt
// other than --help, -h, --version, -v, --autostart (one dash takes only Qt's long names).
qsizetype firstFault(const QStringList &args, const ReadCommandLine &read)
{
    qsizetype at = args.size();
    if (!read.faulty.isEmpty())
        at = std::max<qsizetype>(args.indexOf(read.faulty), 0);
    if (!read.positional.isEmpty())
        at = std::min(at, args.indexOf(read.positional.constFirst()));
    static const QStringList misspelt {QStringLiteral("-help"), QStringLiteral("-version"), QStringLiteral("--h"),
                                       QStringLiteral("--v"), QStringLiteral("-autostart")};
    const auto it = std::find_if(args.cbegin(), args.cbegin() + at, [](const QString &a) {
        return misspelt.contains(a.section(u'=', 0, 0));
    });
    return std::min(at, qsizetype(it - args.cbegin()));
}

// Where the first of --help, --version and --autostart stands, and which it is ("--h" for -h).
std::pair<qsizetype, QString> firstAction(const QStringList &args, const ReadCommandLine &read)
{
    static const QStringList actions {QStringLiteral("--help"), QStringLiteral("--h"), QStringLiteral("--version"),
                                      QStringLiteral("--v"), QStringLiteral("--autostart")};
    const auto option = std::find_if(read.options.cbegin(), read.options.cend(),
                                     [](const auto &o) { return actions.contains(o.first); });
    if (option == read.options.cend())
        return {args.size(), QString()};
    const QString name = option->first;
    const auto given = std::find_if(args.cbegin(), args.cend(), [&](const QString &a) {
        return a == name || (name.size() == 3 && a == name.mid(1)) || a.startsWith(name + u'=');
    });
    return {given - args.cbegin(), name};
}

// The answer to --help, --version or --autostart.
int runAction(const QString &action, const ReadCommandLine &read)
{
    if (action == u"--help" || action == u"--h")
        return PrintUsage(kUsage);
    if (action == u"--version" || action == u"--v") {
        QTextStream(stdout) << "linjemon " << LINJEMON_VERSION << '\n';
        return 0;
    }
    const auto value = std::find_if(read.options.cbegin(), read.options.cend(),
                                    [](const auto &o) { return o.first == u"--autostart"; });
    return RunAutostartOption(value->second);
}

// The argument at fault: a value left out, an unknown option or command.
int refuse(const QString &arg)
{
    // --autostart with nothing after it is refused as a value that is neither on nor off.
    if (arg == u"--autostart")
        return RunAutostartOption(QString());
    if (arg == u"--show")
        return UsageError("linjemon", DesktopWords().translate("CommandLine", "option %1 needs a value").arg(arg), kUsage);
    return UsageError("linjemon",
                      (arg.startsWith(u'-') ? DesktopWords().translate("CommandLine", "unknown option \"%1\"")
                                            : DesktopWords().translate("CommandLine", "unknown command \"%1\""))
                          .arg(arg),
                      kUsage);
}

} // namespace

StartOptions ReadStartOptions(const QStringList &args, bool qtOptionsTaken)
{
    StartOptions start;
    const ReadCommandLine read = ReadOptions(startOptions(), args);
    const qsizetype fault = firstFault(args, read);
    const auto [actionAt, action] = firstAction(args, read);
    if (!action.isEmpty() && actionAt < fault) {
        start.done = runAction(action, read);
        return start;
    }
    if (fault < args.size()) {
        const QString &arg = args[fault];
        const bool known = arg == u"--autostart" || arg == u"--show";
        if (!qtOptionsTaken && !known && arg.startsWith(u'-') && arg != u"-" && arg != u"--") {
            start.qtOptionFirst = true;
            return start;
        }
        start.done = refuse(arg);
        return start;
    }
    for (const auto &[name, value] : read.options) {
        if (name != u"--show")
            continue;
        if (!IsShowableWindow(value)) {
            start.done = UsageError(
                "linjemon",
                DesktopWords().translate("CommandLine", "--show takes summary, reports, budget or setup, not \"%1\"").arg(value),
                kUsage);
            return start;
        }
        start.show = value;
    }
    return start;
}

void UseDesktopLanguage() { lmini::SetDesktopLanguage(CodeOf(LanguageOfLocale(QLocale::system()))); }

} // namespace linjemon
