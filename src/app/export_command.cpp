#include "app/export_command.h"

#include "app/command_line.h"
#include "app/command_output.h"
#include "app/json_text.h"
#include "app/report_csv.h"
#include "reports/export_records.h"
#include "reports/period_table.h"
#include "reports/volume_figures.h"
#include "storage/data_dir.h"
#include "storage/text_file.h"
#include "storage/record_line.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <array>
#include <string>
#include <vector>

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

// Writes the rows as they come, CSV or JSON, through a buffer of its own to stdout. The bytes
// are those of CsvRecord, CsvNumber, JsonString and JsonNumber; the values that repeat from
// row to row (the user, the tariff values, most amounts) are turned into text once. With a
// volume file a record gets its Segment's bytes: `rxBytes` and `txBytes` in JSON when known, two
// more CSV columns, empty when not known.
class RecordWriter {
public:
    RecordWriter(bool json, const char *who, const VolumeIndex &volume);

    void begin();
    bool row(const ExportRow &r);
    // Writes the rest and closes stdout; false, with a line on stderr, when any write failed.
    bool finish();

    // The ways a field is written.
    void number(double v);
    void text(QByteArrayView latin1); // needs no quoting nor escaping
    void whole(int n);                // as text
    void clock(int secondsOfDay);     // as ClockDigits gives it, as text
    void user(const QByteArray &field);
    void none() { put(m_json ? QByteArrayView("null") : QByteArrayView()); }

private:
    void volume(const ExportRow &r);

    static constexpr qsizetype kBuffer = 1 << 20;
    struct UserText {
        QByteArray field;
        QByteArray written;
    };
    struct NumberText {
        quint64 bits = 0;
        bool known = false;
        quint8 size = 0;
        char text[30];
    };

    void put(QByteArrayView bytes)
    {
        if (bytes.isEmpty()) // an empty view may hold no pointer at all: nothing to copy
            return;
        if (m_end - m_at < bytes.size() && !flush(bytes.size()))
            return;
        std::memcpy(m_at, bytes.data(), size_t(bytes.size()));
        m_at += bytes.size();
    }
    void put(char c)
    {
        if (m_at == m_end && !flush(1))
            return;
        *m_at++ = c;
    }
    // Writes out the buffer; false when it cannot take `room` bytes after that.
    bool flush(qsizetype room = 0);

    bool m_json;
    const char *m_who;
    const VolumeIndex &m_volume;
    bool m_first = true;
    int m_error = 0;
    QByteArray m_buffer;
    char *m_at;
    char *m_end;
    std::vector<QByteArray> m_keys;        // what goes before each field
    std::vector<UserText> m_users;         // the users met, each with its text
    std::array<NumberText, 512> m_numbers; // numbers written, by a hash of their bits
};

// The columns in their documented order: a name and how a row's value is written.
struct ExportColumn {
    const char *name;
    void (*write)(const ExportRow &r, RecordWriter &out);
};

const ExportColumn kColumns[] = {
    {"track", [](const ExportRow &r, RecordWriter &o) { o.text(r.track == Track::Phone ? "phone" : "internet"); }},
    {"date", [](const ExportRow &r, RecordWriter &o) { o.whole(r.date); }},
    {"start", [](const ExportRow &r, RecordWriter &o) { o.clock(r.startSeconds); }},
    {"end", [](const ExportRow &r, RecordWriter &o) { o.clock(r.endSeconds); }},
    {"seconds", [](const ExportRow &r, RecordWriter &o) { o.number(r.seconds); }},
    {"tick", [](const ExportRow &r, RecordWriter &o) { o.number(r.tick); }},
    {"price", [](const ExportRow &r, RecordWriter &o) { o.number(r.price); }},
    {"startCost", [](const ExportRow &r, RecordWriter &o) { o.number(r.startCost); }},
    {"freeMinutes", [](const ExportRow &r, RecordWriter &o) { r.freeMinutes ? o.number(*r.freeMinutes) : o.none(); }},
    {"user", [](const ExportRow &r, RecordWriter &o) { o.user(r.user); }},
    {"cost", [](const ExportRow &r, RecordWriter &o) { o.number(r.cost); }},
};

RecordWriter::RecordWriter(bool json, const char *who, const VolumeIndex &volume)
    : m_json(json)
    , m_who(who)
    , m_volume(volume)
    , m_buffer(kBuffer, Qt::Uninitialized)
    , m_at(m_buffer.data())
    , m_end(m_buffer.data() + kBuffer)
{
    bool first = true;
    for (const ExportColumn &c : kColumns) {
        if (m_json)
            m_keys.push_back((first ? "\"" : ",\"") + QByteArray(c.name) + "\":");
        else
            m_keys.push_back(first ? QByteArray() : QByteArray(";"));
        first = false;
    }
}

void RecordWriter::begin()
{
    if (m_json) {
        put("{\"schema\":1,\"records\":[");
        return;
    }
    QStringList names;
    for (const ExportColumn &c : kColumns)
        names << QString::fromLatin1(c.name);
    if (m_volume.present())
        names << QStringLiteral("rxBytes") << QStringLiteral("txBytes");
    put(CsvRecord(names).toUtf8());
}

bool RecordWriter::row(const ExportRow &r)
{
    if (m_json)
        put(m_first ? QByteArrayView("{") : QByteArrayView(",{"));
    m_first = false;
    for (size_t i = 0; i < std::size(kColumns); ++i) {
        put(m_keys[i]);
        kColumns[i].write(r, *this);
    }
    volume(r);
    put(m_json ? QByteArrayView("}") : QByteArrayView("\r\n"));
    return m_error == 0;
}

void RecordWriter::volume(const ExportRow &r)
{
    if (!m_volume.present())
        return;
    const VolumeLine *v = m_volume.find(r.track, r.date, r.startSeconds, r.user);
    if (m_json && !v)
        return;
    const auto bytes = [&](const char *key, quint64 n) {
        put(m_json ? QByteArrayView(key) : QByteArrayView(";"));
        if (!v)
            return;
        char buf[24];
        put(QByteArrayView(buf, std::to_chars(buf, buf + sizeof buf, n).ptr - buf));
    };
    bytes(",\"rxBytes\":", v ? v->rx : 0);
    bytes(",\"txBytes\":", v ? v->tx : 0);
}

void RecordWriter::number(double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    NumberText &n = m_numbers[(bits * 0x9E3779B97F4A7C15ull) >> 55];
    if (!n.known || n.bits != bits) {
        char text[sizeof n.text];
        char *end = text;
        if (!std::isfinite(v))
            *end++ = '0';
        else if (v == std::trunc(v) && std::fabs(v) < 1e15)
            end = std::to_chars(text, text + sizeof text, static_cast<qint64>(v)).ptr;
        else
            end = std::to_chars(text, text + sizeof text, v).ptr;
        if (!m_json)
            std::replace(text, end, '.', ',');
        n.bits = bits;
        n.known = true;
        n.size = quint8(end - text);
        std::memcpy(n.text, text, n.size);
    }
    put(QByteArrayView(n.text, n.size));
}

void RecordWriter::text(QByteArrayView latin1)
{
    if (m_json)
        put('"');
    put(latin1);
    if (m_json)
        put('"');
}

void RecordWriter::whole(int n)
{
    char buf[16];
    const char *end = std::to_chars(buf, buf + sizeof buf, n).ptr;
    text(QByteArrayView(buf, end - buf));
}

void RecordWriter::clock(int s)
{
    if (s < 0) { // not from digits; as ClockDigits writes it
        text(ClockDigits(s).toLatin1());
        return;
    }
    char buf[24];
    const int h = s / 3600;
    char *at = buf;
    if (h < 10)
        *at++ = '0';
    at = std::to_chars(at, buf + 16, h).ptr;
    const int m = s / 60 % 60, sec = s % 60;
    *at++ = char('0' + m / 10);
    *at++ = char('0' + m % 10);
    *at++ = char('0' + sec / 10);
    *at++ = char('0' + sec % 10);
    text(QByteArrayView(buf, at - buf));
}

void RecordWriter::user(const QByteArray &field)
{
    auto known = std::find_if(m_users.begin(), m_users.end(), [&](const UserText &u) { return u.field == field; });
    if (known == m_users.end()) {
        const QString user = userText(field);
        if (m_users.size() == 64) // a log of many users: keep the last ones met
            m_users.erase(m_users.begin());
        m_users.push_back({field, (m_json ? JsonString(user) : CsvField(user)).toUtf8()});
        known = m_users.end() - 1;
    }
    put(known->written);
}

bool RecordWriter::flush(qsizetype room)
{
    const size_t held = size_t(m_at - m_buffer.constData());
    if (m_error == 0 && held > 0 && std::fwrite(m_buffer.constData(), 1, held, stdout) != held)
        m_error = errno ? errno : EIO;
    m_at = m_buffer.data();
    if (room > kBuffer) { // a field longer than the buffer
        m_buffer.resize(room);
        m_at = m_buffer.data();
        m_end = m_at + room;
    }
    return m_error == 0;
}

bool RecordWriter::finish()
{
    if (m_json)
        put("]}\n");
    if (m_error != 0) {
        ReportOutputFailure(m_who, m_error);
        return false;
    }
    const QByteArray rest = QByteArray::fromRawData(m_buffer.constData(), m_at - m_buffer.constData());
    return WriteAllToStdout(rest, m_who);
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
    // Each record is written as it is priced: the output of a decade of records is never held.
    const VolumeIndex volume = ReadVolumeIndex(o.request.dataDir);
    RecordWriter writer(o.json, "linjemon export", volume);
    writer.begin();
    const QStringList unreadable = StreamExportRecords(o.request, [&](const ExportRow &row) { return writer.row(row); });
    if (!writer.finish())
        return 1;
    for (const QString &path : unreadable)
        QTextStream(stderr) << "linjemon export: cannot read \"" << path << "\"\n";
    return unreadable.isEmpty() ? 0 : 1;
}

} // namespace linjemon
