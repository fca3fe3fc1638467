#include "app/export_command.h"

#include "app/command_line.h"
#include "app/command_output.h"
#include "reports/volume_figures.h"
#include "app/json_text.h"
#include "app/report_csv.h"
#include "reports/export_records.h"
#include "reports/period_table.h"
#include "storage/data_dir.h"
#include "storage/text_file.h"
#include "storage/record_line.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace linjemon {

namespace {

const char *const kUsage = "usage: linjemon export [--from YYYYMMDD] [--to YYYYMMDD] [--user NAME] [--csv | --json]\n"
                           "                       [--data-dir DIR] [--help]\n";

struct ExportOptions {
    ExportRequest request;
    bool haveDataDir = false;
    bool json = false;
    bool csv = false;
};

// The value of one option; the error text, empty when it is sound.
QString takeValue(const QString &arg, const QString &value, ExportOptions &o)
{
    if (arg == u"--data-dir") {
        if (value.isEmpty())
            return QStringLiteral("option --data-dir needs a directory");
        o.request.dataDir = value;
        o.haveDataDir = true;
    } else if (arg == u"--from" || arg == u"--to") {
        const QDate d = value.size() == 8 ? QDate::fromString(value, QStringLiteral("yyyyMMdd")) : QDate();
        if (!d.isValid())
            return QStringLiteral("%1 \"%2\" is not a date YYYYMMDD").arg(arg, value);
        (arg == u"--from" ? o.request.firstDate : o.request.lastDate) = DateNumber(d);
    } else if (arg == u"--user") {
        // An empty name is every user; a name is matched as the logs write it.
        o.request.user = value.isEmpty() ? QByteArray() : UserFilter(UserField(value, QString()));
    }
    return {};
}

QString parseOptions(const QStringList &args, ExportOptions &o)
{
    static const CommandOptions known {{QStringLiteral("data-dir"), QStringLiteral("from"), QStringLiteral("to"),
                                        QStringLiteral("user")},
                                       {QStringLiteral("json"), QStringLiteral("csv")}};
    const ReadCommandLine read = ReadOptions(known, args);
    if (!read.error.isEmpty())
        return read.error;
    if (!read.positional.isEmpty()) {
        const QString &arg = read.positional.constFirst(); // "-" alone, or a word
        return QStringLiteral("%1 \"%2\"").arg(arg.startsWith(u'-') ? QStringLiteral("unknown option") : QStringLiteral("unexpected argument"), arg);
    }
    for (const auto &[arg, value] : read.options) {
        if (arg == u"--json" || arg == u"--csv")
            (arg == u"--json" ? o.json : o.csv) = true;
        else if (const QString error = takeValue(arg, value, o); !error.isEmpty())
            return error;
    }
    if (o.json && o.csv)
        return QStringLiteral("options --csv and --json exclude each other");
    if (o.request.firstDate > o.request.lastDate)
        return QStringLiteral("--from is after --to");
    return {};
}

// The user as people write it: a no-break space of the log is a space.
QString userText(const QByteArray &field)
{
    QString user = fromCp1252(field);
    user.replace(QChar(0xA0), u' ');
    return user;
}

QString trackName(Track t) { return t == Track::Phone ? QStringLiteral("phone") : QStringLiteral("internet"); }

QStringList rowFields(const ExportRow &r, QString (*number)(double), QString (*text)(const QString &), const QString &none)
{
    return {text(trackName(r.track)), text(QString::number(r.date)), text(ClockDigits(r.startSeconds)),
            text(ClockDigits(r.endSeconds)), number(r.seconds), number(r.tick), number(r.price),
            number(r.startCost), r.freeMinutes ? number(*r.freeMinutes) : none, text(userText(r.user)),
            number(r.cost)};
}

const QStringList &columnNames()
{
    static const QStringList names {QStringLiteral("track"), QStringLiteral("date"), QStringLiteral("start"),
                                    QStringLiteral("end"), QStringLiteral("seconds"), QStringLiteral("tick"),
                                    QStringLiteral("price"), QStringLiteral("startCost"),
                                    QStringLiteral("freeMinutes"), QStringLiteral("user"), QStringLiteral("cost")};
    return names;
}

QString plain(const QString &s) { return s; }

// The bytes a record's Segment moved, when the volume file has them.
const VolumeLine *volumeOf(const VolumeIndex &volume, const ExportRow &r)
{
    return volume.find(r.track, r.date, r.startSeconds, r.user);
}

// With a volume file, two columns at the end: empty for a record without its volume.
QString csvOutput(const std::vector<ExportRow> &rows, const VolumeIndex &volume)
{
    QStringList names = columnNames();
    if (volume.present())
        names << QStringLiteral("rxBytes") << QStringLiteral("txBytes");
    QString out = CsvRecord(names);
    for (const ExportRow &r : rows) {
        QStringList fields = rowFields(r, CsvNumber, plain, QString());
        if (volume.present()) {
            const VolumeLine *v = volumeOf(volume, r);
            fields << (v ? QString::number(v->rx) : QString()) << (v ? QString::number(v->tx) : QString());
        }
        out += CsvRecord(fields);
    }
    return out;
}

QString jsonOutput(const std::vector<ExportRow> &rows, const VolumeIndex &volume)
{
    QStringList records;
    records.reserve(qsizetype(rows.size()));
    for (const ExportRow &r : rows) {
        const QStringList values = rowFields(r, JsonNumber, JsonString, QStringLiteral("null"));
        QStringList pairs;
        for (qsizetype i = 0; i < values.size(); ++i)
            pairs << JsonString(columnNames()[i]) + u':' + values[i];
        if (const VolumeLine *v = volumeOf(volume, r))
            pairs << QStringLiteral("\"rxBytes\":%1,\"txBytes\":%2").arg(v->rx).arg(v->tx);
        records << u'{' + pairs.join(u',') + u'}';
    }
    return QStringLiteral("{\"schema\":1,\"records\":[") + records.join(u',') + QStringLiteral("]}\n");
}

} // namespace

int RunExportCommand(int argc, char *argv[])
{
    QStringList args;
    for (int i = 2; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (AsksForHelp(args)) {
        QTextStream(stdout) << kUsage;
        return 0;
    }
    ExportOptions o;
    if (const QString error = parseOptions(args, o); !error.isEmpty())
        return UsageError("linjemon export", error, kUsage);
    QCoreApplication app(argc, argv);
    if (!OpenCommandDataDir(o.request.dataDir, o.haveDataDir, "linjemon export"))
        return 1;
    const ExportResult result = ExportRecords(o.request);
    const VolumeIndex volume = ReadVolumeIndex(o.request.dataDir);
    if (!WriteAllToStdout((o.json ? jsonOutput(result.rows, volume) : csvOutput(result.rows, volume)).toUtf8(),
                          "linjemon export"))
        return 1;
    for (const QString &path : result.unreadable)
        QTextStream(stderr) << "linjemon export: cannot read \"" << path << "\"\n";
    return result.unreadable.isEmpty() ? 0 : 1;
}

} // namespace linjemon
