// The rule by which the data files are opened for reading, and what may not happen to a file
// that exists but cannot be read. A FIFO, a directory and a device stand for such files here:
// unlike a file without read permission they are unreadable for root too.
#include "storage/settings_file.h"
#include "storage/text_file.h"
#include "storage/usage_log.h"
#include "support/temp_data_dir.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace linjemon;
using linjemon::testsupport::TempDataDir;

namespace {

// Makes `name` in `dir` as `kind` says; the path.
QString make(const TempDataDir &dir, const QString &name, const QString &kind)
{
    const QString path = dir.file(name);
    const QByteArray p = QFile::encodeName(path);
    if (kind == u"file") {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write("20240611 120000 120100 60 0,22 0,75 (ALLE)\r\n");
    } else if (kind == u"fifo") {
        ::mkfifo(p.constData(), 0644);
    } else if (kind == u"directory") {
        QDir().mkpath(path);
    } else if (kind == u"/dev/zero") {
        QFile::link(QStringLiteral("/dev/zero"), path);
    } else if (kind == u"dangling link") {
        QFile::link(dir.file(QStringLiteral("nowhere")), path);
    }
    return path;
}

// What is at `path`: its type and size, to see that it stayed.
QString describe(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("none");
    return QStringLiteral("%1/%2").arg(st.st_mode & S_IFMT).arg(S_ISREG(st.st_mode) ? st.st_size : 0);
}

} // namespace

class TestTextFile : public QObject {
    Q_OBJECT

private slots:
    // Missing, readable and unreadable are told apart; nothing that is not a regular file is
    // read, and opening it does not wait (a FIFO without a writer would block a plain open).
    void openingRule_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<qsizetype>("size");
        QTest::newRow("regular file") << "file" << int(ReadStatus::Read) << qsizetype(44);
        QTest::newRow("missing") << "none" << int(ReadStatus::Missing) << qsizetype(0);
        QTest::newRow("dangling link") << "dangling link" << int(ReadStatus::Missing) << qsizetype(0);
        QTest::newRow("FIFO") << "fifo" << int(ReadStatus::Unreadable) << qsizetype(0);
        QTest::newRow("directory") << "directory" << int(ReadStatus::Unreadable) << qsizetype(0);
        QTest::newRow("link to /dev/zero") << "/dev/zero" << int(ReadStatus::Unreadable) << qsizetype(0);
    }

    void openingRule()
    {
        QFETCH(QString, kind);
        QFETCH(int, status);
        QFETCH(qsizetype, size);
        TempDataDir dir;
        const QString path = make(dir, QStringLiteral("lm.tlf"), kind);
        const FileContent c = readDataFile(path);
        QCOMPARE(int(c.status), status);
        QCOMPARE(c.bytes.size(), size);
        QCOMPARE(c.error.contains(path), c.status == ReadStatus::Unreadable);
    }

    // A file that exists but cannot be read is neither written over, renamed over nor deleted,
    // whichever writer comes to it; each says why, naming it. A missing file is still made.
    void unreadableIsKept_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("writer");
        for (const char *kind : {"fifo", "directory", "/dev/zero"}) {
            for (const char *writer : {"writeFileAtomic", "removeFile", "InsertRecordLine", "merge pending",
                                       "settings save", "settings snapshot"})
                QTest::addRow("%s, %s", kind, writer) << kind << writer;
        }
        QTest::newRow("missing, InsertRecordLine") << "none"
                                                   << "InsertRecordLine";
        QTest::newRow("missing, settings save") << "none"
                                                << "settings save";
    }

    void unreadableIsKept()
    {
        QFETCH(QString, kind);
        QFETCH(QString, writer);
        TempDataDir dir;
        const QString data = dir.path();
        const bool pending = writer == u"merge pending";
        const bool settings = writer.startsWith(u"settings");
        const QString name = pending ? QStringLiteral("lm.txx") : settings ? QStringLiteral("lm.ini")
                                                                           : QStringLiteral("lm.tlf");
        const QString path = make(dir, name, kind);
        const QString before = describe(path);
        bool ok = false;
        QString error;
        if (writer == u"writeFileAtomic") {
            const WriteResult r = writeFileAtomic(path, QByteArray("new\r\n"));
            ok = r.ok;
            error = r.error;
        } else if (writer == u"removeFile") {
            ok = removeFile(path);
        } else if (writer == u"InsertRecordLine") {
            const WriteResult r = InsertRecordLine(path, "20240611 130000 130100 60 0,22 0,75 (ALLE)");
            ok = r.ok;
            error = r.error;
        } else if (pending) {
            const MergeReport r = MergePendingRecords(data);
            ok = r.failures.isEmpty();
            error = r.failures.join(u'\n');
        } else if (writer == u"settings save") {
            SettingsFile ini;
            ini.IniOpen(path);
            ini.IniWriteString(QStringLiteral("LAND"), QStringLiteral("Valg"), QStringLiteral("2"));
            const WriteResult r = ini.IniClose();
            ok = r.ok;
            error = r.error;
        } else {
            const WriteResult r = SnapshotSettings(data);
            ok = r.ok;
            error = r.error;
        }
        if (kind == u"none") {
            QVERIFY2(ok, qPrintable(error));
            QVERIFY(QFileInfo(path).isFile());
            return;
        }
        QVERIFY(!ok);
        QCOMPARE(describe(path), before);
        if (writer != u"removeFile")
            QVERIFY2(error.contains(path), qPrintable(error));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".tmp")), QStringList());
    }

    // The names of writeFileAtomic's temporary files, and nothing else.
    void atomicTempNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target"); // empty: not such a name
        QTest::newRow("log") << ".lm.tlf.f23084b5.tmp"
                             << "lm.tlf";
        QTest::newRow("settings") << ".lm.ini.00000000.tmp"
                                  << "lm.ini";
        QTest::newRow("upper-case hex") << ".lm.tlf.F23084B5.tmp"
                                        << "";
        QTest::newRow("seven digits") << ".lm.tlf.f23084b.tmp"
                                      << "";
        QTest::newRow("no leading dot") << "lm.tlf.f23084b5.tmp"
                                        << "";
        QTest::newRow("no name") << "..f23084b5.tmp"
                                 << "";
        QTest::newRow("other ending") << ".lm.tlf.f23084b5.tmpx"
                                      << "";
        QTest::newRow("a file of the user") << ".notes.tmp"
                                            << "";
    }

    void atomicTempNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, target);
        QString found;
        QCOMPARE(isAtomicTempName(name, &found), !target.isEmpty());
        QCOMPARE(found, target);
        // A real temporary file matches the pattern.
        if (QTest::currentDataTag() == QByteArray("log")) {
            TempDataDir dir;
            QStringList seen; // asked before the write and before the rename
            setWriteFaultHook([&](const QString &) {
                seen += QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
                return QString();
            });
            const WriteResult r = writeFileAtomic(dir.file(QStringLiteral("lm.tlf")), QByteArray("x"));
            setWriteFaultHook({});
            QVERIFY2(r.ok, qPrintable(r.error));
            QCOMPARE(seen.size(), 1);
            QVERIFY2(isAtomicTempName(seen.first(), &found) && found == u"lm.tlf", qPrintable(seen.first()));
        }
    }
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "test_text_file.moc"
