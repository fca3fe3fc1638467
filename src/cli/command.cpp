/*
 * Runs a verb through fixed steps: read the arguments after the verb, answer --help, parse, let
 * the subclass refuse, make a QCoreApplication if wanted, open the data directory, then call
 * execute().
 */
#include "cli/command.h"

#include "cli/command_line.h"
#include "cli/command_output.h"

#include <QCoreApplication>
#include <QTextStream>

#include <memory>

namespace linjemon {

Command::Command(const char *who, const char *usage)
    : m_who(who)
    , m_usage(usage)
{
}

Command::~Command() = default;

int Command::run(int argc, char *argv[])
{
    QStringList args;
    // Starting at 2 skips the program and the verb, so "linjemon report --help" leaves only
    // "--help".
    for (int i = 2; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (AsksForHelp(args))
        return PrintUsage(m_usage);
    // Options are checked before any application object exists, so that a bad option says only
    // what is wrong with it.
    if (const QString error = parse(args); !error.isEmpty())
        return UsageError(m_who, error, m_usage);
    // A status of 0 or more stops the run; -1 goes on.
    if (const int status = refusal(); status >= 0)
        return status;
    std::unique_ptr<QCoreApplication> app;
    if (wantsCoreApplication() && !QCoreApplication::instance())
        app = std::make_unique<QCoreApplication>(argc, argv);
    if (!OpenCommandDataDir(m_dataDir, m_haveDataDir, m_who))
        return 1;
    return execute();
}

QString Command::takeDataDir(const QString &value)
{
    // An empty value is rejected and leaves the stored directory and its flag unchanged.
    if (value.isEmpty())
        return DesktopWords().translate("CommandLine", "option --data-dir needs a directory");
    m_dataDir = value;
    m_haveDataDir = true;
    return {};
}

int Command::fail(const QString &what, int status) const
{
    QTextStream(stderr) << m_who << ": " << what << '\n';
    return status;
}

int Command::writeOut(const QByteArray &bytes) const { return WriteAllToStdout(bytes, m_who) ? 0 : 1; }

} // namespace linjemon
