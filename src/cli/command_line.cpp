#include "cli/command_line.h"

#include "storage/settings_schema.h"

#include <QCommandLineParser>
#include <QHash>
#include <QTextStream>
#include <algorithm>

namespace linjemon {

namespace {

QString dashed(const QString &name) { return QStringLiteral("--") + name; }

bool startsWithOption(const QString &arg, const QString &name)
{
    for (const QString &form : {dashed(name), u'-' + name})
        if (arg == form || arg.startsWith(form + u'='))
            return true;
    return false;
}

// The argument an unknown option name came from: "--name", "--name=…", "-name" where one dash
// takes a long name, or else a word after one dash that holds the letter (QCommandLineParser
// reads "-xy" as the short options x and y).
QString unknownArgument(const QStringList &args, const QString &name, bool singleDashLong)
{
    const auto it = std::find_if(args.cbegin(), args.cend(), [&](const QString &a) {
        return a == dashed(name) || a.startsWith(dashed(name) + u'=') || (singleDashLong && (a == u'-' + name || a.startsWith(u'-' + name + u'=')));
    });
    if (it != args.cend())
        return *it;
    const auto single = std::find_if(args.cbegin(), args.cend(), [&](const QString &a) {
        return a.size() > 1 && a.startsWith(u'-') && !a.startsWith(QLatin1String("--")) && a.mid(1).contains(name);
    });
    return single != args.cend() ? *single : dashed(name);
}

// The argument an option came from as given: the last one that names it, "--name" when none does.
QString givenArgument(const QStringList &args, const QString &name)
{
    const auto it = std::find_if(args.crbegin(), args.crend(), [&](const QString &a) { return startsWithOption(a, name); });
    return it != args.crend() ? *it : dashed(name);
}

// What QCommandLineParser stops at when every option is known: a value missing after the last
// argument, or a value given ("=") to an option that takes none, the last such one counting.
// Found by walking the arguments by the parser's rules: an option with a value takes the next
// argument when it has no "=", a "--" that is no value ends the options, and one dash starts a
// long name (with `singleDashLong`) or a run of one-letter names. The error text in the
// command's words, and the name at fault.
std::pair<QString, QString> valueError(const CommandOptions &known, const QStringList &args)
{
    std::pair<QString, QString> found;
    const auto unexpected = [&](const QString &name) {
        found = {DesktopWords().translate("CommandLine", "option %1 takes no value").arg(dashed(name)), name};
    };
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == u"--")
            break;
        if (!a.startsWith(u'-') || a.size() == 1)
            continue;
        const bool longName = a.startsWith(QLatin1String("--")) || known.singleDashLong;
        const QString word = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
        // The names the argument gives, each with whether a value follows it in the same word.
        QList<std::pair<QString, bool>> names;
        if (longName) {
            names.append({word.section(u'=', 0, 0), word.contains(u'=')});
        } else {
            for (qsizetype pos = 0; pos < word.size(); ++pos) {
                const QString name = word.mid(pos, 1);
                const bool valueAfter = pos + 1 < word.size() && (known.withValue.contains(name) || word[pos + 1] == u'=');
                names.append({name, valueAfter});
                if (known.withValue.contains(name) || valueAfter)
                    break;
            }
        }
        const auto &[name, valueAfter] = names.constLast();
        if (known.withValue.contains(name) && !valueAfter) {
            if (i + 1 == args.size())
                return {DesktopWords().translate("CommandLine", "option %1 needs a value").arg(dashed(name)), name};
            ++i; // the value
        } else if (known.flags.contains(name) && valueAfter) {
            unexpected(name);
        }
    }
    return found;
}

// A "--" ends QCommandLineParser's options; here it is an unknown option unless it is a value.
bool endsOptions(const QStringList &args, const ReadCommandLine &read)
{
    const QString end = QStringLiteral("--");
    const qsizetype asValues = std::count_if(read.options.cbegin(), read.options.cend(), [&](const auto &o) { return o.second == end; });
    return args.count(end) > asValues;
}

} // namespace

ReadCommandLine ReadOptions(const CommandOptions &known, const QStringList &args)
{
    QCommandLineParser parser;
    if (known.singleDashLong)
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QString &name : known.withValue)
        parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("value")));
    for (const QString &name : known.flags)
        parser.addOption(QCommandLineOption(name));
    ReadCommandLine read;
    const bool parsed = parser.parse(QStringList {QStringLiteral("linjemon")} + args);
    // The options in the order given; the n-th time a name comes, its n-th value.
    QHash<QString, qsizetype> seen;
    for (const QString &name : parser.optionNames()) {
        const QStringList values = parser.values(name);
        const qsizetype n = seen[name]++;
        read.options.append({dashed(name), n < values.size() ? values[n] : QString()});
    }
    read.positional = parser.positionalArguments();
    if (!parser.unknownOptionNames().isEmpty()) {
        read.faulty = unknownArgument(args, parser.unknownOptionNames().constFirst(), known.singleDashLong);
        const QString name = read.faulty.startsWith(QLatin1String("--")) ? read.faulty.section(u'=', 0, 0) : read.faulty;
        read.error = DesktopWords().translate("CommandLine", "unknown option \"%1\"").arg(name);
        read.unknownOption = true;
    } else if (!parsed) {
        const auto [error, name] = valueError(known, args);
        read.error = error.isEmpty() ? DesktopWords().translate("CommandLine", "the options cannot be read") : error;
        read.faulty = name.isEmpty() ? QString() : givenArgument(args, name);
    } else if (endsOptions(args, read)) {
        read.faulty = QStringLiteral("--");
        read.error = DesktopWords().translate("CommandLine", "unknown option \"%1\"").arg(read.faulty);
        read.unknownOption = true;
    }
    return read;
}

bool AsksForHelp(const QStringList &args)
{
    return args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"));
}

Words DesktopWords() { return In(lmini::DesktopLanguage()); }

int PrintUsage(const char *usage)
{
    QTextStream(stdout) << DesktopWords().translate("CommandLine", usage);
    return 0;
}

int UsageError(const char *who, const QString &what, const char *usage)
{
    QTextStream(stderr) << who << ": " << what << '\n'
                        << DesktopWords().translate("CommandLine", usage);
    return 2;
}

} // namespace linjemon
