#include "cli/command_line.h"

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

// QCommandLineParser's text for a missing or an unexpected value, in the command's words; the
// argument at fault as given.
std::pair<QString, QString> valueError(const CommandOptions &known, const QStringList &args, const QString &error)
{
    const auto typed = [&](const QString &name, const char *text) {
        for (const QString &form : {dashed(name), u'-' + name})
            if (error == QCommandLineParser::tr(text).arg(form))
                return true;
        return false;
    };
    const auto given = [&](const QString &name) {
        const auto it = std::find_if(args.crbegin(), args.crend(), [&](const QString &a) { return startsWithOption(a, name); });
        return it != args.crend() ? *it : dashed(name);
    };
    for (const QString &name : known.withValue)
        if (typed(name, "Missing value after '%1'."))
            return {QStringLiteral("option %1 needs a value").arg(dashed(name)), given(name)};
    for (const QString &name : known.flags)
        if (typed(name, "Unexpected value after '%1'."))
            return {QStringLiteral("option %1 takes no value").arg(dashed(name)), given(name)};
    return {error, QString()};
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
        read.error = QStringLiteral("unknown option \"%1\"").arg(name);
    } else if (!parsed) {
        std::tie(read.error, read.faulty) = valueError(known, args, parser.errorText());
    } else if (endsOptions(args, read)) {
        read.faulty = QStringLiteral("--");
        read.error = QStringLiteral("unknown option \"--\"");
    }
    return read;
}

bool AsksForHelp(const QStringList &args)
{
    return args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"));
}

int UsageError(const char *who, const QString &what, const char *usage)
{
    QTextStream(stderr) << who << ": " << what << '\n'
                        << usage;
    return 2;
}

} // namespace linjemon
