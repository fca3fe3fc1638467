// Every write of the two data-maintenance jobs made to fail in turn: once, and from that write on
// (the disk stays full, so putting files back fails too). A job with a failed write says so; the
// directory is as it was, but for files it reports it could not put back, and even then no
// record is lost: each one is still in its log or in the log's reset backup, and the old data
// file is not deleted.
#include "admin/data_maintenance.h"
#include "storage/text_file.h"
#include "support/temp_data_dir.h"

#include <QtTest>

using namespace linjemon;
using namespace linjemon::testsupport;

namespace {

enum class Fault { None,
                   Once,
                   FromThenOn };

struct HookCount {
    int calls = 0;
    HookCount(Fault fault, int k)
    {
        setWriteFaultHook([this, fault, k](const QString &) {
            const int n = calls++;
            const bool fail = (fault == Fault::Once && n == k) || (fault == Fault::FromThenOn && n >= k);
            return fail ? QStringLiteral("No space left on device") : QString();
        });
    }
    ~HookCount() { setWriteFaultHook({}); }
};

using Files = QMap<QString, QByteArray>;

Files snapshot(const TempDataDir &dir)
{
    Files files;
    for (const QString &name : dir.entries())
        files[name] = dir.read(name);
    return files;
}

// The names of the files a job reports it could not put back.
QStringList names(const QStringList &paths)
{
    QStringList out;
    for (const QString &p : paths)
        out.append(QFileInfo(p).fileName());
    return out;
}

QSet<QByteArray> linesOf(const Files &files, const QStringList &names)
{
    QSet<QByteArray> lines;
    for (const QString &name : names)
        for (const QByteArray &l : splitLines(files.value(name)))
            lines.insert(l);
    return lines;
}

void fillForReset(const TempDataDir &dir)
{
    dir.write(QStringLiteral("lm.tlf"), crlf({"19960915 100000 101000 60 0,22 0,75 OLA", "19960916 100000 101000 60 0,22 0,75 KARI", "19960917 100000 101000 60 0,22 0,75 OLA"}));
    dir.write(QStringLiteral("lm.isp"), crlf({"19960915 100000 101000 60 0,25 0 300 OLA", "19960917 100000 101000 60 0,25 0 300 OLA"}));
    dir.write(QStringLiteral("lm.tbk"), crlf({"19950101 100000 101000 60 0,22 0,75 OLA"}));
}

void fillForConversion(const TempDataDir &dir)
{
    dir.write(QStringLiteral("lm.tlf"), crlf({"19960915 100000 101000 180 0,70 0 OLA"}));
    dir.write(QStringLiteral("tlf.log"), crlf({"19950301 300 0", "19950302 0 600"}));
}

// The number of writes a job makes without faults.
template<typename Job>
int writesOf(void (*fill)(const TempDataDir &), Job job)
{
    TempDataDir dir(TempDataDir::InMemory {});
    fill(dir);
    HookCount count(Fault::None, -1);
    job(dir);
    return count.calls;
}

ResetChoice olaFrom16th()
{
    ResetChoice choice;
    choice.allUsers = false;
    choice.user = "OLA";
    choice.from = 19960916;
    return choice;
}

} // namespace

class TestMaintenanceWriteFaults : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { setWriteFaultHook({}); }

    void reset_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("k");
        const int writes = writesOf(fillForReset, [](const TempDataDir &d) { QVERIFY(ResetUserData(d.path(), olaFrom16th()).ok); });
        QCOMPARE(writes, 8); // four files, each written and renamed
        for (int k = 0; k < writes; ++k) {
            QTest::addRow("write %d fails once", k) << int(Fault::Once) << k;
            QTest::addRow("writes fail from %d on", k) << int(Fault::FromThenOn) << k;
        }
    }

    void reset()
    {
        QFETCH(int, fault);
        QFETCH(int, k);
        TempDataDir dir(TempDataDir::InMemory {});
        fillForReset(dir);
        const Files before = snapshot(dir);
        ResetResult r;
        {
            HookCount hook(Fault(fault), k);
            r = ResetUserData(dir.path(), olaFrom16th());
        }
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
        const Files after = snapshot(dir);
        QCOMPARE(after.keys(), before.keys()); // no new file, no temporary file left
        for (const QString &name : after.keys())
            if (!names(r.restoreFailures).contains(name))
                QCOMPARE(after[name], before[name]);
        if (fault == int(Fault::Once))
            QVERIFY(r.restoreFailures.isEmpty());
        // Every record is still in its log or its reset backup.
        QVERIFY(linesOf(after, {"lm.tlf", "lm.tbk"}).contains(linesOf(before, {"lm.tlf", "lm.tbk"})));
        QVERIFY(linesOf(after, {"lm.isp", "lm.ibk"}).contains(linesOf(before, {"lm.isp", "lm.ibk"})));
    }

    void conversion_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("k");
        const int writes = writesOf(fillForConversion, [](const TempDataDir &d) {
            QVERIFY(ConvertOldDataFile(d.path(), d.file(QStringLiteral("tlf.log")), {}, 1).ok);
        });
        QCOMPARE(writes, 4); // lm.tlf and lm.old
        for (int k = 0; k < writes; ++k) {
            QTest::addRow("write %d fails once", k) << int(Fault::Once) << k;
            QTest::addRow("writes fail from %d on", k) << int(Fault::FromThenOn) << k;
        }
    }

    void conversion()
    {
        QFETCH(int, fault);
        QFETCH(int, k);
        TempDataDir dir(TempDataDir::InMemory {});
        fillForConversion(dir);
        const Files before = snapshot(dir);
        ConversionResult r;
        {
            HookCount hook(Fault(fault), k);
            r = ConvertOldDataFile(dir.path(), dir.file(QStringLiteral("tlf.log")), {}, 1);
        }
        QVERIFY(!r.ok);
        QCOMPARE(r.badLine, 0);
        const Files after = snapshot(dir);
        QVERIFY(after.contains(QStringLiteral("tlf.log"))); // the old file is not deleted
        QCOMPARE(after[QStringLiteral("tlf.log")], before[QStringLiteral("tlf.log")]);
        for (const QString &name : after.keys())
            if (!names(r.restoreFailures).contains(name))
                QCOMPARE(after.value(name), before.value(name));
        if (r.restoreFailures.isEmpty())
            QCOMPARE(after.keys(), before.keys());
        QVERIFY(linesOf(after, {"lm.tlf"}).contains(linesOf(before, {"lm.tlf"})));
    }
};

QTEST_GUILESS_MAIN(TestMaintenanceWriteFaults)
#include "test_maintenance_write_faults.moc"
