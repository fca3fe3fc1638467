#pragma once
// What the command lines of `linjemon`, `linjemon report` and `linjemon export` share: the
// options read with QCommandLineParser, a bad one answered with one line and the usage, and the
// language of the programs' own messages.

#include "texts/language.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace linjemon {

// The options a command knows: those that take a value (after "=" or as the next argument) and
// those that take none. Names of one letter are short options ("-h"), the others long ones
// ("--date"); with `singleDashLong` a long one may also be given after one dash ("-platform").
struct CommandOptions {
    QStringList withValue;
    QStringList flags;
    bool singleDashLong = false;
};

// A command line as read: the options in the order given, by their name with "--" ("--date",
// "--h" for "-h"), each with its value (empty for a flag), and the other arguments in their order.
struct ReadCommandLine {
    QList<std::pair<QString, QString>> options;
    QStringList positional;
    // What is wrong, empty when nothing is: "unknown option \"--x\"", "option --date needs a
    // value", "option --json takes no value". `faulty` is the first argument at fault as given;
    // `unknownOption` tells that it names no option.
    QString error;
    QString faulty;
    bool unknownOption = false;
};

// Reads `args` (the arguments after the command's own words). A "-" alone is an argument; a
// "--" that is no option's value is an unknown option, as is any word after one or two dashes
// that names no option. After an option with a value left out or one given where none is taken,
// nothing more is read.
ReadCommandLine ReadOptions(const CommandOptions &known, const QStringList &args);

// True when `args` ask for the help: "--help" or "-h" anywhere among them.
bool AsksForHelp(const QStringList &args);

// The words of the programs' own messages on stdout and stderr (the command lines' answers and
// faults, what the programs say as they start and run): in the desktop's language, as they are
// said before any lm.ini is read. Scripts read them: each language gives the English text.
Words DesktopWords();

// The messages below take a usage text marked QT_TRANSLATE_NOOP("CommandLine", …).
// The usage on stdout, as --help shows it; returns the exit status 0.
int PrintUsage(const char *usage);
// A bad option or value: "who: what", then the usage, on stderr; returns the exit status 2.
int UsageError(const char *who, const QString &what, const char *usage);

} // namespace linjemon
