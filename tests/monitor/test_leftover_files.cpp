// A write cut short by a kill leaves its temporary file; the next start removes it. That holds
// for every file the program writes: each job below is run, the files it writes are noted,
// and a leftover of each is planted and must go.
#include "admin/data_maintenance.h"
#include "monitor/monitor.h"
#include "reports/budget.h"
#include "storage/data_dir.h"
#include "storage/settings_file.h"
#include "storage/text_file.h"
#include "support/temp_data_dir.h"

#include <QtTest>

using namespace linjemon;
using namespace linjemon::testsupport;

namespace {

// Twelve old record lines, one per day numbered 10 to 21. Each day number has two digits, so the
// date field keeps eight characters, and each line ends in CRLF, as the program's logs do.
QByteArray oldLog()
{
    QByteArray out;
    for (int day = 10; day <= 21; ++day)
        out += "202405" + QByteArray::number(day) + " 090000 091000 60 0,22 0,75 (ALLE)\r\n";
    return out;
}

QDateTime at(int h, int m, int s) { return QDateTime(QDate(2024, 6, 11), QTime(h, m, s)); }

// One job of the program on `dir`.
void runJob(const QString &job, const TempDataDir &dir)
{
    // The ticks run across 17:00, where band 1 of the planted lm.ini ends. The phone Segment is
    // therefore split and committed before flush and close write the rest.
    if (job == u"start, Session, end") {
        Monitor m(dir.path());
        (void)m.startUp();
        for (QDateTime now = at(16, 59, 50); now <= at(17, 0, 40); now = now.addSecs(1))
            (void)m.tick(now, true);
        (void)m.flush(at(17, 0, 40));
        (void)m.close(at(17, 0, 41));
    } else if (job == u"budget warning") {
        BudgetWatch watch(dir.path());
        QVERIFY(!watch.check(QDate(2024, 5, 30), {}, {}).warnings.isEmpty());
    } else if (job == u"budgets stored") {
        QVERIFY(StoreBudgetTexts(dir.path(), {QStringLiteral("2"), QStringLiteral("3"), QString()}).ok);
    } else if (job == u"settings snapshot and its restore") {
        QVERIFY(SnapshotSettings(dir.path()).ok);
        QVERIFY(RestoreSettingsSnapshot(dir.path()).ok);
    } else if (job == u"records removed") {
        // The fields of ResetChoice are passed as the row needs them; only the `ok` result is
        // checked here.
        QVERIFY(ResetUserData(dir.path(), ResetChoice {true, {}, 20240510, 20240512}).ok);
    } else if (job == u"old data file converted") {
        // The file is written first so that the conversion has an input of its own in the
        // directory.
        dir.write(QStringLiteral("gammel.dat"), "19960917 600 1\r\n");
        QVERIFY(ConvertOldDataFile(dir.path(), dir.file(QStringLiteral("gammel.dat")), {}, 1).ok);
    }
}

} // namespace

class TestLeftoverFiles : public QObject {
    Q_OBJECT
private slots:
    // This runs after each row. The recording hook captures a local set by reference, so it must
    // not outlive that row's test.
    void cleanup() { setWriteFaultHook({}); }

    void everyWrittenFileIsCleaned_data()
    {
        QTest::addColumn<QString>("job");
        for (const char *job : {"start, Session, end", "budget warning", "budgets stored",
                                "settings snapshot and its restore", "records removed", "old data file converted"})
            QTest::newRow(job) << QString::fromLatin1(job);
    }
    void everyWrittenFileIsCleaned()
    {
        QFETCH(QString, job);
        TempDataDir dir;
        dir.write(QStringLiteral("lm.ini"), crlf({"[OPPSTART]", "Alt1=Oppringt", "[TELE]", "Aktiv=Lokal", "[Lokal]",
                                                  "Start=0,75", "Tid1=0800/1659/60/0,22/1/1/1", "Tid2=1700/0800/120/0,11/1/1/1",
                                                  "[INTERNET]", "Betaler=0", "[BUDSJETT]", "Telefon=1"}));
        dir.write(QStringLiteral("lm.tlf"), oldLog());
        dir.write(QStringLiteral("lm.isp"), oldLog());
        dir.write(QStringLiteral("lm.txx"), crlf({"20240610 220000 220512 120 0,11 0,75 (ALLE)"}));
        QSet<QString> written;
        // An empty string means no fault, so every write goes through while the name of the file
        // it targets is recorded.
        setWriteFaultHook([&](const QString &path) {
            written.insert(QFileInfo(path).fileName());
            return QString();
        });
        runJob(job, dir);
        setWriteFaultHook({});
        // A job that writes nothing would make both lists empty and the comparison pass without
        // testing anything.
        QVERIFY(!written.isEmpty());
        // What a kill during each of those writes would have left.
        QStringList planted;
        for (const QString &name : std::as_const(written)) {
            // The leftover takes the form a killed write would leave. For example, lm.tlf becomes
            // .lm.tlf.0a1b2c3d.tmp.
            planted.append(u'.' + name + QStringLiteral(".0a1b2c3d.tmp"));
            dir.write(planted.last(), "half");
        }
        // Both lists are sorted because neither the set's order nor the order of removal is fixed.
        QStringList removed = RemoveLeftoverTempFiles(dir.path());
        removed.sort();
        planted.sort();
        // Equality means every planted leftover went, and that no real file such as lm.ini was
        // reported removed.
        QCOMPARE(removed, planted);
    }
};

QTEST_GUILESS_MAIN(TestLeftoverFiles)
#include "test_leftover_files.moc"
