/*
 * Finds the program's data directory and names the files kept in it. Each data file has one entry
 * in a name table, and every path function joins that name to a data directory. LocateDataDir
 * takes the directory from Hovedsti in [Oppstart] of the per-user settings file, or else from the
 * XDG data home, and makes it when the caller allows. The cleaner uses the same name table to
 * decide which leftover temporary files it may delete. RescueDirsFor derives per-directory
 * fallback locations keyed by a hash of the data directory's path.
 */
#include "storage/data_dir.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "storage/text_file.h"

#include <cstring>
#include <sys/stat.h>

namespace linjemon {

namespace {

// Every file the program keeps in a data directory, by the name of its path function. The
// leftover cleaner knows them from here: a file added is added here or has no path.
enum class DataFile { Settings, Snapshot, PhoneLog, NetLog, PhonePending, NetPending, PhoneBackup, NetBackup,
                      PhoneResetBackup, NetResetBackup, OldDataCopy, BudgetWarnings, Count };
// Indexed by the enum's value, so the order must match DataFile: for example DataFile::NetLog is 3
// and gives "lm.isp". A name left out of the list would leave a null pointer at the end.
constexpr const char *kDataFileNames[int(DataFile::Count)] = {
    "lm.ini", "temp.ini", "lm.tlf", "lm.isp", "lm.txx", "lm.ixx", "lm.tb", "lm.ib", "lm.tbk", "lm.ibk", "lm.old", "lm.bud"};

QString inDir(const QString &dataDir, DataFile file)
{
    return QDir(dataDir).filePath(QLatin1String(kDataFileNames[int(file)]));
}

} // namespace

QString SettingsPath(const QString &dataDir) { return inDir(dataDir, DataFile::Settings); }
QString SnapshotPath(const QString &dataDir) { return inDir(dataDir, DataFile::Snapshot); }
QString PhoneLogPath(const QString &dataDir) { return inDir(dataDir, DataFile::PhoneLog); }
QString NetLogPath(const QString &dataDir) { return inDir(dataDir, DataFile::NetLog); }
QString PhonePendingPath(const QString &dataDir) { return inDir(dataDir, DataFile::PhonePending); }
QString NetPendingPath(const QString &dataDir) { return inDir(dataDir, DataFile::NetPending); }
QString PhoneBackupPath(const QString &dataDir) { return inDir(dataDir, DataFile::PhoneBackup); }
QString NetBackupPath(const QString &dataDir) { return inDir(dataDir, DataFile::NetBackup); }
QString PhoneResetBackupPath(const QString &dataDir) { return inDir(dataDir, DataFile::PhoneResetBackup); }
QString NetResetBackupPath(const QString &dataDir) { return inDir(dataDir, DataFile::NetResetBackup); }
QString OldDataCopyPath(const QString &dataDir) { return inDir(dataDir, DataFile::OldDataCopy); }
QString BudgetWarningsPath(const QString &dataDir) { return inDir(dataDir, DataFile::BudgetWarnings); }

QStringList DataFileNames()
{
    QStringList names;
    // The names come in enum order; RemoveLeftoverTempFiles(dataDir) uses this list as the set of
    // targets it may clean.
    for (const char *name : kDataFileNames)
        names.append(QLatin1String(name));
    return names;
}

QString LogPath(const QString &dataDir, Track track)
{
    // Any track other than Phone gets the net file.
    return track == Track::Phone ? PhoneLogPath(dataDir) : NetLogPath(dataDir);
}

QString PendingPath(const QString &dataDir, Track track)
{
    return track == Track::Phone ? PhonePendingPath(dataDir) : NetPendingPath(dataDir);
}

namespace {

// An absolute directory from the environment; empty when unset or relative.
QString absoluteEnv(const char *name)
{
    const QString v = qEnvironmentVariable(name);
    // A relative value counts as unset, so no path is resolved against the working directory.
    return v.isEmpty() || QDir::isRelativePath(v) ? QString() : v;
}

QString fromUtf8OrCp1252(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // One invalid UTF-8 sequence anywhere makes the whole text decode as Windows-1252; the
    // Stateless flag makes the decoder report the error instead of keeping partial input.
    return utf8.hasError() ? fromCp1252(bytes) : text;
}

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    // Setting bit 0x20 lowers ASCII letters, so 'A'..'F' and 'a'..'f' both give 10..15; anything
    // else gives -1.
    const char l = char(c | 0x20);
    return l >= 'a' && l <= 'f' ? l - 'a' + 10 : -1;
}

// The inside of Qt's quoted form of a value (without the quotes); nothing when a quote
// inside is not escaped.
std::optional<QByteArray> unquoted(QByteArrayView in)
{
    // kPlain and kCodes are parallel: the position of the escape letter picks the control code, so
    // 'n' at position 3 gives '\n'.
    static const char kPlain[] = "abfnrtv";
    static const char kCodes[] = "\a\b\f\n\r\t\v";
    QByteArray out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (c == '"')
            return std::nullopt;
        // A backslash that is the last byte is kept as it is.
        if (c != '\\' || i + 1 == in.size()) {
            out.append(c);
            continue;
        }
        const char e = in[++i];
        // strchr also finds the terminating NUL, so `e` must be non-zero for a hit to count.
        if (const char *k = std::strchr(kPlain, e); k && e) {
            out.append(kCodes[k - kPlain]);
        } else if (e == 'x' || (e >= '0' && e <= '7')) {
            const int base = e == 'x' ? 16 : 8;
            // \x takes up to 4 hex digits after the x; an octal escape takes up to 3 digits,
            // starting with the digit right after the backslash. For example, "\x41" and "\101"
            // both give 65, 'A'.
            qsizetype j = e == 'x' ? i + 1 : i;
            uint v = 0;
            int digits = 0;
            for (; j < in.size() && digits < (base == 16 ? 4 : 3); ++j, ++digits) {
                const int d = digitValue(in[j]);
                if (d < 0 || d >= base)
                    break;
                v = v * base + uint(d);
            }
            // The value is one UTF-16 unit written as UTF-8, so "\xe6" adds the two bytes of "æ".
            out.append(QString(QChar(char16_t(v))).toUtf8());
            // The loop's ++i then resumes right after the last digit read.
            i = j - 1;
        } else {
            out.append(e); // \\ \" \' \? and any other: the character itself
        }
    }
    return out;
}

} // namespace

QString UserConfigPath()
{
    // XDG_CONFIG_HOME is tried first, then $HOME/.config; with neither, the result is empty and
    // LocateDataDir reads no file.
    QString config = absoluteEnv("XDG_CONFIG_HOME");
    if (config.isEmpty()) {
        const QString home = absoluteEnv("HOME");
        if (home.isEmpty())
            return {};
        config = home + QStringLiteral("/.config");
    }
    return QDir::cleanPath(config) + QStringLiteral("/Linjemon.conf");
}

std::optional<QString> ParseDataDirSetting(QByteArrayView content)
{
    bool inGroup = false;
    std::optional<QString> found;
    forEachSplitLine(content, [&](QByteArrayView raw) {
        const QByteArrayView line = raw.trimmed();
        // Only the first Hovedsti found counts; every later line is skipped.
        if (found || line.isEmpty() || line.front() == ';' || line.front() == '#')
            return;
        if (line.front() == '[') {
            // Any other group header ends [Oppstart]; the header must match exactly after
            // trimming.
            inGroup = line == "[Oppstart]";
            return;
        }
        const qsizetype eq = line.indexOf('=');
        if (!inGroup || eq < 0 || line.first(eq).trimmed() != "Hovedsti")
            return;
        const QByteArrayView value = line.sliced(eq + 1).trimmed();
        std::optional<QByteArray> inside;
        // When unquoted finds an unescaped quote inside, the raw value, quotes included, is used:
        // `"a"b"` stays `"a"b"`.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            inside = unquoted(value.sliced(1, value.size() - 2));
        // An empty value still sets `found` (to an empty string); LocateDataDir then treats it as
        // no Hovedsti.
        found = fromUtf8OrCp1252(inside ? QByteArrayView(*inside) : value);
    });
    return found;
}

namespace {

// The configured directory when it is missing, as `missing` asks; the error when it stays so.
QString makeConfigured(const QString &dir, ConfiguredDir missing, bool *created)
{
    const QFileInfo info(dir);
    if (info.isDir())
        return {};
    // isDir follows links, so a link to a directory is accepted above; a dangling link does not
    // exist, hence the isSymLink check.
    if (info.exists() || info.isSymLink())
        return QStringLiteral("the data directory %1 (Hovedsti in %2) is not a directory").arg(dir, UserConfigPath());
    const QString parent = QFileInfo(QDir::cleanPath(dir)).absolutePath();
    // MustExist never creates the directory. CreateIfParent needs only the immediate parent to
    // exist. A failed mkpath is reported the same way as a missing directory.
    const bool may = missing == ConfiguredDir::CreatePath || (missing == ConfiguredDir::CreateIfParent && QFileInfo(parent).isDir());
    if (!may || !QDir().mkpath(dir))
        return QStringLiteral("the data directory %1 (Hovedsti in %2) does not exist").arg(dir, UserConfigPath());
    *created = true;
    return {};
}

} // namespace

DataDirChoice LocateDataDir(ConfiguredDir missing)
{
    DataDirChoice c;
    QString dir;
    if (const QString config = UserConfigPath(); !config.isEmpty()) {
        const FileContent f = readDataFile(config);
        // Only an Unreadable status stops the search here.
        if (f.status == ReadStatus::Unreadable) {
            c.error = f.error;
            return c;
        }
        dir = ParseDataDirSetting(f.bytes).value_or(QString());
    }
    c.configured = !dir.isEmpty();
    if (c.configured) {
        c.error = makeConfigured(dir, missing, &c.created);
        if (!c.error.isEmpty())
            return c;
    } else {
        QString data = absoluteEnv("XDG_DATA_HOME");
        if (data.isEmpty() && !absoluteEnv("HOME").isEmpty())
            data = absoluteEnv("HOME") + QStringLiteral("/.local/share");
        if (data.isEmpty()) {
            c.error = QStringLiteral("neither HOME nor XDG_DATA_HOME is set, so there is no data directory");
            return c;
        }
        dir = QDir::cleanPath(data) + QStringLiteral("/Linjemon");
        QDir().mkpath(dir);
    }
    // The result always ends in '/': "/data/lm" becomes "/data/lm/".
    c.dir = dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
    return c;
}

QString ResolveDataDir()
{
    return LocateDataDir(ConfiguredDir::CreatePath).dir;
}

QStringList RemoveLeftoverTempFiles(const QString &dataDir)
{
    return RemoveLeftoverTempFiles(dataDir, DataFileNames());
}

QStringList RemoveLeftoverTempFiles(const QString &dirPath, const QStringList &fileNames)
{
    QStringList removed;
    const QDir dir(dirPath);
    // Hidden is needed because the temporary names start with '.'. System also lists non-regular
    // entries, which the lstat check below skips.
    const QStringList names = dir.entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        QString target;
        // isAtomicTempName gives the file a temporary file was written for, such as "lm.tlf" for
        // ".lm.tlf.1a2b3c4d.tmp"; names of other files are left alone.
        if (!isAtomicTempName(name, &target) || !fileNames.contains(target))
            continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        struct stat st;
        // lstat does not follow links, so a symbolic link with a temporary name is neither
        // followed nor removed.
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.constData()) == 0)
            removed.append(name);
    }
    return removed;
}

QStringList RescueDirsFor(const QString &dataDir)
{
    const QString data = QDir::cleanPath(QDir(dataDir).absolutePath());
    // The key is the first 16 hex digits of the SHA-1 of the cleaned absolute path, so "/d/" and
    // "/d" get the same key.
    const QString key = QLatin1String(
        QCryptographicHash::hash(QFile::encodeName(data), QCryptographicHash::Sha1).toHex().left(16));
    QString state = absoluteEnv("XDG_STATE_HOME");
    if (state.isEmpty() && !absoluteEnv("HOME").isEmpty())
        state = absoluteEnv("HOME") + QStringLiteral("/.local/state");
    QStringList candidates;
    if (!state.isEmpty()) // never under "/" for want of a home
        candidates.append(state + QStringLiteral("/Linjemon/") + key);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The runtime directory is used only when it is set to an absolute path.
    if (!runtime.isEmpty() && !QDir::isRelativePath(runtime))
        candidates.append(runtime + QStringLiteral("/linjemon-rescue-") + key);
    QStringList dirs;
    for (const QString &c : candidates) {
        const QString dir = QDir::cleanPath(c) + QLatin1Char('/');
        // A candidate inside the data directory is dropped: with both the data directory and
        // XDG_STATE_HOME at "/s", "/s/Linjemon/<key>/" starts with "/s/" and is left out.
        if (!dir.startsWith(data + QLatin1Char('/')))
            dirs.append(dir);
    }
    return dirs;
}

} // namespace linjemon
