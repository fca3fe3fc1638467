// Every file the program reads, cut at every byte length: loading, merging and committing go on
// without a crash, and a commit keeps every whole line that stood before the cut.
#include "monitor/settings.h"
#include "storage/usage_log.h"
#include "tariff/record_lines.h"
#include "support/temp_data_dir.h"

#include <QtTest>

using namespace linjemon;
using testsupport::crlf;
using testsupport::TempDataDir;

namespace {

const QByteArray kIni = crlf({"[OPPSTART]", "Alt1=Oppringt", "", "[TELE]", "Aktiv=Kommunetakst", "",
                              "[Kommunetakst]", "Start=0,60", "Tid1=0800/1700/60/0,22/1/1/1", "",
                              "[INTERNET]", "Betaler=1", "Aktiv=SN", "", "[SN]", "Fritot=60",
                              "Tid1=0000/2400/60/0,25/0/1/1/1", "", "[BRUKERE]", "Login=2", "Antall=1",
                              "1=PER", "", "[LAND]", "Valg=3"});
const QByteArray kPhone = crlf({"19960917 101500 103012 60 0,22 0,60 PER", "19960918 235950 000110 0 0 0 (GJEST)",
                                "19960919 080000 081500 60 0,22 0,60 (ALLE)"});
const QByteArray kNet = crlf({"19960917 101500 103012 60 0,25 0 60 PER", "19960919 080000 081500 60 0,25 0 60 (ALLE)"});
const QByteArray kPendingPhone = crlf({"19960920 090000 090030 60 0,22 0,60 PER"});
const QByteArray kPendingNet = crlf({"19960920 090000 090030 60 0,25 0 60 PER"});

// The whole lines of `bytes` (a line cut short is no longer the line that was stored).
QList<QByteArray> wholeLines(const QByteArray &bytes)
{
    QList<QByteArray> lines = splitLines(bytes);
    // When bytes does not end in a newline, its last piece is a cut line and is dropped. The guard
    // covers a cut at 0, where there may be no pieces.
    if (!bytes.endsWith('\n') && !lines.isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class TestTruncation : public QObject {
    Q_OBJECT
private slots:
    void everyCut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("lm.ini") << "lm.ini" << kIni;
        QTest::newRow("lm.tlf") << "lm.tlf" << kPhone;
        QTest::newRow("lm.isp") << "lm.isp" << kNet;
        QTest::newRow("lm.txx") << "lm.txx" << kPendingPhone;
        QTest::newRow("lm.ixx") << "lm.ixx" << kPendingNet;
    }
    void everyCut()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        // The cut runs to content.size() inclusive, so both an empty file and the whole file are
        // tried.
        for (qsizetype cut = 0; cut <= content.size(); ++cut) {
            // A fresh in-memory directory for each cut keeps one cut's merges and commits out of
            // the next.
            TempDataDir dir {TempDataDir::InMemory {}};
            dir.write(QStringLiteral("lm.ini"), kIni);
            dir.write(QStringLiteral("lm.tlf"), kPhone);
            dir.write(QStringLiteral("lm.isp"), kNet);
            // For lm.ini, lm.tlf and lm.isp this replaces the whole copy written just above. The
            // pending files exist only when named.
            dir.write(name, content.left(cut));

            Settings s;
            QVERIFY(LoadSettings(dir.path(), s).saved.ok);
            const MergeReport merged = MergePendingRecords(dir.path());
            QVERIFY(merged.failures.isEmpty());
            QVERIFY(BackupUsageLogs(dir.path()).isEmpty());
            ScanUserNames(dir.path(), QByteArray());

            // The logs are read after the merge and backup but before the commit, so the check
            // covers what the commit alone must keep.
            const QByteArray phoneBefore = dir.read(QStringLiteral("lm.tlf"));
            const QByteArray netBefore = dir.read(QStringLiteral("lm.isp"));
            const TrackState track {1, QDateTime(QDate(1996, 9, 21), QTime(12, 0, 0)), "19960921 120000"};
            // The record ends 95 seconds after its Segment start, at 12:01:35.
            const QDateTime now = track.segmentStart.addSecs(95);
            QVERIFY(CommitPhoneRecord(dir.path(), BuildPhoneRecord(track, 1, s.phone, now, "PER")).ok);
            QVERIFY(CommitNetRecord(dir.path(), BuildNetRecord(track, track, 1, s.provider, now, "PER")).ok);

            const QList<QByteArray> phoneAfter = splitLines(dir.read(QStringLiteral("lm.tlf")));
            const QList<QByteArray> netAfter = splitLines(dir.read(QStringLiteral("lm.isp")));
            // Empty lines are skipped; only stored lines with content must survive the commit.
            for (const QByteArray &line : wholeLines(phoneBefore))
                QVERIFY2(line.isEmpty() || phoneAfter.contains(line), line.constData());
            for (const QByteArray &line : wholeLines(netBefore))
                QVERIFY2(line.isEmpty() || netAfter.contains(line), line.constData());
            // One line is added by the commit, and one more when the file ended in a cut line. For
            // example, "A\r\nB" gives 1 whole line + 1 + 1 = 3.
            QCOMPARE(phoneAfter.size(), wholeLines(phoneBefore).size() + 1 + (phoneBefore.endsWith('\n') || phoneBefore.isEmpty() ? 0 : 1));
        }
    }
};

QTEST_GUILESS_MAIN(TestTruncation)
#include "test_truncation.moc"
