#include "cli/export_command.h"

#include "cli/command.h"
#include "cli/command_line.h"
#include "cli/command_output.h"
#include "cli/json_text.h"
#include "cli/report_csv.h"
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

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace linjemon {

namespace {

const char *const kExportUsage = QT_TRANSLATE_NOOP(
    "CommandLine", "usage: linjemon export [--from YYYYMMDD] [--to YYYYMMDD] [--user NAME] [--csv | --json]\n"
                   "                       [--data-dir DIR] [--help]\n");

// The options of one run.
struct ExportOptions {
    ExportRequest request;
    bool json = false;
    bool csv = false;
};

// The value of one option; the error text, empty when it is sound.
QString takeExportValue(const QString &arg, const QString &value, ExportOptions &o)
{
    if (arg == u"--from" || arg == u"--to") {
        const QDate d = value.size() == 8 ? QDate::fromString(value, QStringLiteral("yyyyMMdd")) : QDate();
        if (!d.isValid())
            return DesktopWords().translate("CommandLine", "%1 \"%2\" is not a date YYYYMMDD").arg(arg, value);
        (arg == u"--from" ? o.request.firstDate : o.request.lastDate) = DateNumber(d);
    } else if (arg == u"--user") {
        // An empty name is every user; a name is matched as the logs write it.
        o.request.user = value.isEmpty() ? QByteArray() : UserFilter(UserField(value, QString()));
    }
    return {};
}

// Reads `args` into `o`, --data-dir through `dataDir`; the error text, empty when they are sound.
QString readExportOptions(const QStringList &args, ExportOptions &o, const std::function<QString(const QString &)> &dataDir)
{
    static const CommandOptions known {{QStringLiteral("data-dir"), QStringLiteral("from"), QStringLiteral("to"),
                                        QStringLiteral("user")},
                                       {QStringLiteral("json"), QStringLiteral("csv")}};
    const ReadCommandLine read = ReadOptions(known, args);
    if (!read.error.isEmpty())
        return read.error;
    if (!read.positional.isEmpty()) {
        const QString &arg = read.positional.constFirst(); // "-" alone, or a word
        return (arg.startsWith(u'-') ? DesktopWords().translate("CommandLine", "unknown option \"%1\"")
                                     : DesktopWords().translate("CommandLine", "unexpected argument \"%1\""))
            .arg(arg);
    }
    for (const auto &[arg, value] : read.options) {
        if (arg == u"--json" || arg == u"--csv")
            (arg == u"--json" ? o.json : o.csv) = true;
        else if (const QString error = arg == u"--data-dir" ? dataDir(value) : takeExportValue(arg, value, o); !error.isEmpty())
            return error;
    }
    if (o.json && o.csv)
        return DesktopWords().translate("CommandLine", "options --csv and --json exclude each other");
    if (o.request.firstDate > o.request.lastDate)
        return DesktopWords().translate("CommandLine", "--from is after --to");
    return {};
}

// The user as people write it: a no-break space of the log is a space.
QString exportUserText(const QByteArray &field)
{
    QString user = fromCp1252(field);
    user.replace(QChar(0xA0), u' ');
    return user;
}

// Writes the rows as they come, CSV or JSON, through a buffer of its own to stdout. The bytes
// are those of CsvRecord, CsvNumber, JsonString and JsonNumber; the values that repeat from
// row to row are turned into text once: each number and user by itself, and the run of
// columns that a tariff fixes (tick, price, start cost, free minutes) as a whole, since most
// records share them with the record before. With a volume file a record gets its
// Segment's bytes: `rxBytes` and `txBytes` in JSON when known, two more CSV columns, empty when
// not known.
//
// A row first makes sure the buffer holds the most it can write, so its fields are copied in
// without a check each.
class RecordWriter {
public:
    RecordWriter(bool json, const char *who, const VolumeIndex &volume);

    void begin();
    bool row(const ExportRow &r);
    // Writes the rest and closes stdout; false, with a line on stderr, when any write failed.
    bool finish();

    // The ways a field is written.
    void number(double v);
    void text(QByteArrayView latin1);   // needs no quoting nor escaping
    void whole(int n);                  // as text
    void clock(int secondsOfDay);       // as ClockDigits gives it, as text
    void user(const QByteArray &field); // the row's user, looked up as the row began
    void none()
    {
        if (m_json)
            add("null", 4);
    }

private:
    void volume(const ExportRow &r);
    void pair(int n); // two digits of 0..99
    // The text of a user field, made once.
    const QByteArray &userBytes(const QByteArray &field);
    // The tariff's columns of the row before, when this row has the same.
    bool sameTariff(const ExportRow &r) const;

    static constexpr qsizetype kBuffer = 1 << 20;
    static constexpr qsizetype kKey = 16;                                  // the longest key, `,"freeMinutes":`
    static constexpr qsizetype kNumber = 32;                               // the longest number's text, and then some
    static constexpr qsizetype kRowRoom = 1024;                            // a row's bytes besides its user's, with slack
    static constexpr size_t kFirstTariffColumn = 5, kLastTariffColumn = 8; // tick .. free minutes
    struct UserText {
        QByteArray field;
        QByteArray written;
    };
    struct NumberText {
        quint64 bits = 0;
        bool known = false;
        quint8 size = 0;
        char text[kNumber];
    };
    struct Key {
        char text[kKey];
        quint8 size;
    };
    struct TariffColumns {
        bool known = false;
        Track track = Track::Phone;
        int tick = 0;
        double price = 0, startCost = 0;
        std::optional<int> freeMinutes;
        qsizetype size = 0;
        char written[4 * (kKey + kNumber)];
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
    // Within a row, whose room is made: `size` bytes of `bytes`, which holds at least N.
    template<size_t N>
    void addFixed(const char *bytes, qsizetype size)
    {
        std::memcpy(m_at, bytes, N); // a copy of fixed size; only `size` of it counts
        m_at += size;
    }
    void add(const char *bytes, qsizetype size)
    {
        std::memcpy(m_at, bytes, size_t(size));
        m_at += size;
    }
    void add(char c) { *m_at++ = c; }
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
    std::vector<Key> m_keys;               // what goes before each field
    std::vector<UserText> m_users;         // the users met, each with its text
    size_t m_lastUser = 0;                 // the one looked up last
    const QByteArray *m_rowUser = nullptr; // the text of the row's user
    std::array<NumberText, 512> m_numbers; // numbers written, by a hash of their bits
    TariffColumns m_tariff;                // the tariff's columns as last written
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
        const QByteArray key = m_json ? (first ? "\"" : ",\"") + QByteArray(c.name) + "\":" : QByteArray(first ? "" : ";");
        Q_ASSERT(key.size() <= kKey);
        Key k {};
        std::memcpy(k.text, key.constData(), size_t(key.size()));
        k.size = quint8(key.size());
        m_keys.push_back(k);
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

bool RecordWriter::sameTariff(const ExportRow &r) const
{
    const TariffColumns &t = m_tariff;
    return t.known && t.track == r.track && t.tick == r.tick && t.price == r.price && t.startCost == r.startCost
        && t.freeMinutes == r.freeMinutes;
}

bool RecordWriter::row(const ExportRow &r)
{
    m_rowUser = &userBytes(r.user);
    const qsizetype room = kRowRoom + m_rowUser->size();
    if (m_end - m_at < room && !flush(room))
        return false;
    if (m_json) {
        if (!m_first)
            add(',');
        add('{');
    }
    m_first = false;
    const auto column = [&](size_t i) {
        addFixed<kKey>(m_keys[i].text, m_keys[i].size);
        kColumns[i].write(r, *this);
    };
    for (size_t i = 0; i < kFirstTariffColumn; ++i)
        column(i);
    if (sameTariff(r)) {
        addFixed<sizeof m_tariff.written>(m_tariff.written, m_tariff.size);
    } else {
        const char *from = m_at;
        for (size_t i = kFirstTariffColumn; i <= kLastTariffColumn; ++i)
            column(i);
        m_tariff = {true, r.track, r.tick, r.price, r.startCost, r.freeMinutes, m_at - from, {}};
        std::memcpy(m_tariff.written, from, size_t(m_tariff.size));
    }
    for (size_t i = kLastTariffColumn + 1; i < std::size(kColumns); ++i)
        column(i);
    volume(r);
    if (m_json)
        add('}');
    else
        add("\r\n", 2);
    return m_error == 0;
}

void RecordWriter::volume(const ExportRow &r)
{
    if (!m_volume.present())
        return;
    const VolumeLine *v = m_volume.find(r.track, r.date, r.startSeconds, r.user);
    if (m_json && !v)
        return;
    const auto bytes = [&](QByteArrayView key, quint64 n) {
        if (m_json)
            add(key.data(), key.size());
        else
            add(';');
        if (v)
            m_at = std::to_chars(m_at, m_at + 24, n).ptr;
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
    addFixed<kNumber>(n.text, n.size);
}

void RecordWriter::text(QByteArrayView latin1)
{
    if (m_json)
        add('"');
    add(latin1.data(), latin1.size());
    if (m_json)
        add('"');
}

// "00" to "99".
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs {};
    for (int i = 0; i < 100; ++i) {
        pairs[size_t(2 * i)] = char('0' + i / 10);
        pairs[size_t(2 * i + 1)] = char('0' + i % 10);
    }
    return pairs;
}();

void RecordWriter::pair(int n)
{
    std::memcpy(m_at, &kDigitPairs[size_t(2 * n)], 2);
    m_at += 2;
}

void RecordWriter::whole(int n)
{
    if (m_json)
        add('"');
    if (n >= 10000000 && n <= 99999999) { // a date, the usual whole number
        pair(n / 1000000);
        pair(n / 10000 % 100);
        pair(n / 100 % 100);
        pair(n % 100);
    } else {
        m_at = std::to_chars(m_at, m_at + 16, n).ptr;
    }
    if (m_json)
        add('"');
}

void RecordWriter::clock(int s)
{
    if (s < 0 || s >= 100 * 3600) { // not from digits; as ClockDigits writes it
        text(ClockDigits(s).toLatin1());
        return;
    }
    if (m_json)
        add('"');
    pair(s / 3600);
    pair(s / 60 % 60);
    pair(s % 60);
    if (m_json)
        add('"');
}

const QByteArray &RecordWriter::userBytes(const QByteArray &field)
{
    const auto same = [&](const UserText &u) {
        return u.field.size() == field.size() && std::memcmp(u.field.constData(), field.constData(), size_t(field.size())) == 0;
    };
    if (m_lastUser < m_users.size() && same(m_users[m_lastUser]))
        return m_users[m_lastUser].written;
    auto known = std::find_if(m_users.begin(), m_users.end(), same);
    if (known == m_users.end()) {
        const QString user = exportUserText(field);
        if (m_users.size() == 64) // a log of many users: keep the last ones met
            m_users.erase(m_users.begin());
        m_users.push_back({field, (m_json ? JsonString(user) : CsvField(user)).toUtf8()});
        known = m_users.end() - 1;
    }
    m_lastUser = size_t(known - m_users.begin());
    return known->written;
}

void RecordWriter::user(const QByteArray &field)
{
    Q_ASSERT(m_rowUser == &userBytes(field));
    add(m_rowUser->constData(), m_rowUser->size());
}

bool RecordWriter::flush(qsizetype room)
{
    const size_t held = size_t(m_at - m_buffer.constData());
    if (m_error == 0 && held > 0 && std::fwrite(m_buffer.constData(), 1, held, stdout) != held)
        m_error = errno ? errno : EIO;
    m_at = m_buffer.data();
    if (room > kBuffer) { // a row longer than the buffer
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

namespace {

class ExportCommand final : public Command {
public:
    ExportCommand()
        : Command("linjemon export", kExportUsage)
    {
    }

protected:
    QString parse(const QStringList &args) override
    {
        return readExportOptions(args, m_options, [this](const QString &dir) { return takeDataDir(dir); });
    }
    int execute() override;

private:
    ExportOptions m_options;
};

int ExportCommand::execute()
{
    m_options.request.dataDir = dataDir();
    // Each record is written as it is priced: the output of a decade of records is never held.
    // A volume file that is there but cannot be read would leave its columns out without a word.
    QString volumeError;
    const VolumeIndex volume = ReadVolumeIndex(dataDir(), &volumeError);
    if (!volumeError.isEmpty())
        return fail(volumeError);
    RecordWriter writer(m_options.json, who(), volume);
    writer.begin();
    const QStringList unreadable = StreamExportRecords(m_options.request, [&](const ExportRow &row) { return writer.row(row); });
    if (!writer.finish())
        return 1;
    for (const QString &path : unreadable)
        fail(DesktopWords().translate("CommandLine", "cannot read \"%1\"").arg(path));
    return unreadable.isEmpty() ? 0 : 1;
}

} // namespace

int RunExportCommand(int argc, char *argv[]) { return ExportCommand().run(argc, argv); }

} // namespace linjemon
