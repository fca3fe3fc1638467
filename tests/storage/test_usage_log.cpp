// Usage logs: record lines, commits, pending files, the start-up merge and backups.
#include "texts/messages.h"
#include "storage/usage_log.h"
#include "tariff/record_lines.h"
#include "support/temp_data_dir.h"

#include <QtTest>

using namespace linjemon;
using testsupport::crlf;
using testsupport::TempDataDir;

namespace {

// The record lines below show this tariff's 60 and 0,29 and its start cost written as 0.75.
Tariff phoneTariff()
{
    Tariff t;
    t.startCost = QStringLiteral("0.75");
    ParsePhoneBand(QStringLiteral("0800/1700/60/0,29/1/1/1"), t.bands[0]);
    return t;
}

// Net records carry the start cost and the free minutes as the two fields "0 300".
Tariff providerTariff()
{
    Tariff t;
    t.startCost = QStringLiteral("0");
    t.freeMinutes = QStringLiteral("300");
    ParseProviderBand(QStringLiteral("0800/1700/60/0,25/0/1/1/1"), t.bands[0]);
    return t;
}

// The band defaults to 1, and the head comes from RecordHead on the same start.
TrackState openedAt(const QDateTime &start, int band = 1)
{
    return TrackState {band, start, RecordHead(start)};
}

// The records below begin with the head 19960917 101500 that this moment gives.
const QDateTime kStart(QDate(1996, 9, 17), QTime(10, 15, 0));

} // namespace

class TestUsageLog : public QObject {
    Q_OBJECT
private slots:
    void buildRecords_data()
    {
        QTest::addColumn<bool>("net");
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("secondsAfterStart");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QByteArray>("line");
        // 1812 seconds is 30 min 12 s, so the end is 10:45:12, written 104512.
        QTest::newRow("telephone") << false << 1 << 1812 << "(ALLE)" << QByteArray("19960917 101500 104512 60 0,29 0.75 (ALLE)");
        // The net record has one field more than the phone record, the 300 free minutes, so it has
        // seven spaces instead of six.
        QTest::newRow("internet") << true << 1 << 1812 << "BRUKER" << QByteArray("19960917 101500 104512 60 0,25 0 300 BRUKER");
        // 80 seconds after 10:15:00 gives 101620; under band 0 the step and the prices are written
        // as zeros.
        QTest::newRow("telephone band 0") << false << 0 << 80 << "(GJEST)" << QByteArray("19960917 101500 101620 0 0 0 (GJEST)");
        QTest::newRow("internet band 0") << true << 0 << 80 << "(GJEST)" << QByteArray("19960917 101500 101620 0 0 0 0 (GJEST)");
        // Twenty seconds before the start the end is clamped to the start, 101500.
        QTest::newRow("start still ahead: end is the start") << false << 1 << -20 << "PER" << QByteArray("19960917 101500 101500 60 0,29 0.75 PER");
        // Fourteen hours after 10:15 is 00:15 the next day; only the end time changes and the date
        // stays 19960917.
        QTest::newRow("past midnight keeps the start date") << false << 1 << 14 * 3600 << "PER" << QByteArray("19960917 101500 001500 60 0,29 0.75 PER");
        // The space in the name becomes byte A0, so the user is still one field, as the count of
        // spaces checks.
        QTest::newRow("space in a name stays one field") << false << 1 << 60 << "PER OLSEN" << QByteArray("19960917 101500 101600 60 0,29 0.75 PER\xA0OLSEN");
        // An empty user is written as the name AllUsersName(1) returns, here (ALLE).
        QTest::newRow("empty user is all users") << false << 1 << 60 << "" << QByteArray("19960917 101500 101600 60 0,29 0.75 (ALLE)");
    }
    void buildRecords()
    {
        QFETCH(bool, net);
        QFETCH(int, band);
        QFETCH(int, secondsAfterStart);
        QFETCH(QString, user);
        QFETCH(QByteArray, line);
        const TrackState track = openedAt(kStart, band);
        const QDateTime now = kStart.addSecs(secondsAfterStart);
        const QByteArray field = UserField(user, AllUsersName(1));
        const QByteArray built = net ? BuildNetRecord(track, track, band, providerTariff(), now, field)
                                     : BuildPhoneRecord(track, band, phoneTariff(), now, field);
        QCOMPARE(built, line);
        // Six spaces means seven fields for a phone record, and seven spaces means eight for a net
        // record, whatever the texts hold.
        QCOMPARE(built.count(' '), net ? 7 : 6);
    }

    void tariffTextsNeverAddFields()
    {
        Tariff t = phoneTariff();
        // A space inside the start cost is dropped ("0, 60" is written 0,60), so it cannot split
        // the field.
        t.startCost = QStringLiteral("0, 60");
        const TrackState track = openedAt(kStart);
        QCOMPARE(BuildPhoneRecord(track, 1, t, kStart.addSecs(60), "PER"),
                 QByteArray("19960917 101500 101600 60 0,29 0,60 PER"));
        // An empty start cost is written as 0, so the field is never left out.
        t.startCost.clear();
        QCOMPARE(BuildPhoneRecord(track, 1, t, kStart.addSecs(60), "PER"),
                 QByteArray("19960917 101500 101600 60 0,29 0 PER"));
    }

    void netRecordBeforeItsOwnHead()
    {
        // The internet track switched on during the Session takes the telephone track's start.
        const TrackState phone = openedAt(kStart);
        // The net track's own state is empty, so its start is taken from the phone track: 101500,
        // and 30 s later the end is 101530.
        const QByteArray line = BuildNetRecord(TrackState {}, phone, 1, providerTariff(), kStart.addSecs(30), "PER");
        QCOMPARE(line, QByteArray("19960917 101500 101530 60 0,25 0 300 PER"));
    }

    void commits_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("after");
        // a, b and c are in the order a sorted log keeps them: 08:00, 10:15 and then the next day.
        const char *a = "19960917 080000 081000 60 0,29 0 PER";
        const char *b = "19960917 101500 103012 60 0,29 0 PER";
        const char *c = "19960918 090000 091000 60 0,29 0 KARI";
        QTest::newRow("into an empty log") << QByteArray() << QByteArray(b) << crlf({b});
        QTest::newRow("in the middle") << crlf({a, c}) << QByteArray(b) << crlf({a, b, c});
        QTest::newRow("at the end") << crlf({a, b}) << QByteArray(c) << crlf({a, b, c});
        QTest::newRow("at the start") << crlf({b, c}) << QByteArray(a) << crlf({a, b, c});
        QTest::newRow("identical line once") << crlf({a, b}) << QByteArray(b) << crlf({a, b});
        // Lines are compared without regard to case, and the line already in the log wins over the
        // new one.
        QTest::newRow("differing only in case: the stored one stays")
            << crlf({a, "19960917 101500 103012 60 0,29 0 per"}) << QByteArray(b)
            << crlf({a, "19960917 101500 103012 60 0,29 0 per"});
        QTest::newRow("out of order: sorted whole") << crlf({c, a}) << QByteArray(b) << crlf({a, b, c});
        // Of the two a lines that differ only in case, the first in the file is kept.
        QTest::newRow("duplicates in the file are dropped") << crlf({a, a, c, "19960917 080000 081000 60 0,29 0 per"}) << QByteArray(b) << crlf({a, b, c});
        QTest::newRow("LF endings become CR LF") << QByteArray(a).append('\n').append(c).append('\n') << QByteArray(b) << crlf({a, b, c});
        QTest::newRow("no final line end") << QByteArray(a) << QByteArray(b) << crlf({a, b});
        QTest::newRow("a lone CR ends a line") << QByteArray(a).append('\r').append(c).append("\r\n") << QByteArray(b) << crlf({a, b, c});
        QTest::newRow("one LF line among CR LF lines") << QByteArray(a).append('\n').append(crlf({c})) << QByteArray(b) << crlf({a, b, c});
        QTest::newRow("CR CR LF") << QByteArray(a).append("\r\r\n").append(crlf({c})) << QByteArray(b) << crlf({a, b, c});
        QTest::newRow("empty lines go") << crlf({a, "", c}) << QByteArray(b) << crlf({a, b, c});
        // A line that cannot be read as a record is not lost; it goes after the sorted records.
        QTest::newRow("a line not understood is kept") << crlf({a, "garbage \xE6\xF8\xE5 line", c}) << QByteArray(b)
                                                       << crlf({a, b, c, "garbage \xE6\xF8\xE5 line"});
        // The upper and lower case forms of a Nordic letter fold together, so the stored line
        // stays and the new one is not added.
        QTest::newRow("letters fold with Nordic letters")
            << crlf({"19960917 080000 081000 60 0,29 0 \xC6RE", c}) << QByteArray("19960917 080000 081000 60 0,29 0 \xE6re")
            << crlf({"19960917 080000 081000 60 0,29 0 \xC6RE", c});
    }
    void commits()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, after);
        TempDataDir dir;
        if (!before.isEmpty())
            dir.write(QStringLiteral("lm.tlf"), before);
        // A pending phone line is present, so the test can check that the commit removes it.
        dir.write(QStringLiteral("lm.txx"), crlf({"pending"}));
        QVERIFY(CommitPhoneRecord(dir.path(), line).ok);
        QCOMPARE(dir.read(QStringLiteral("lm.tlf")), after);
        QVERIFY(!dir.exists(QStringLiteral("lm.txx")));
    }

    void failedCommitChangesNothing()
    {
        TempDataDir dir;
        const QByteArray log = crlf({"19960917 080000 081000 60 0,29 0 PER"});
        dir.write(QStringLiteral("lm.isp"), log);
        dir.write(QStringLiteral("lm.ixx"), crlf({"19960917 101500 101530 60 0,25 0 300 PER"}));
        // Only writes to the internet log fail; the empty string lets every other path through.
        setWriteFaultHook([](const QString &path) {
            return path.endsWith(QLatin1String("lm.isp")) ? QStringLiteral("No space left on device") : QString();
        });
        const WriteResult r = CommitNetRecord(dir.path(), "19960917 101500 102000 60 0,25 0 300 PER");
        // The hook is global, and it is cleared before the checks because a failing QVERIFY
        // returns at once and would leave it set for later tests.
        setWriteFaultHook({});
        QVERIFY(!r.ok);
        QVERIFY(r.error.contains(QStringLiteral("No space")));
        QCOMPARE(dir.read(QStringLiteral("lm.isp")), log);
        QVERIFY(dir.exists(QStringLiteral("lm.ixx")));               // the pending line survives for the retry
        QCOMPARE(dir.entries(), (QStringList {"lm.isp", "lm.ixx"})); // no temporary file left
    }

    void writeFailsWhenTheDirectoryIsGone()
    {
        QString gone;
        {
            // The directory is removed when dir leaves this block, so the commit below writes into
            // a path that no longer exists.
            TempDataDir dir;
            gone = dir.path();
        }
        const WriteResult r = CommitPhoneRecord(gone, "19960917 101500 102000 60 0,29 0 PER");
        QVERIFY(!r.ok);
        // The error carries the system's own message.
        QVERIFY(r.error.contains(QStringLiteral("No such file")));
    }

    void pendingFlushHoldsOneLine()
    {
        TempDataDir dir;
        QVERIFY(WritePendingRecord(dir.path(), Track::Phone, "19960917 101500 101530 60 0,29 0 PER").ok);
        // The second flush replaces the first, so the pending file holds only the latest line.
        QVERIFY(WritePendingRecord(dir.path(), Track::Phone, "19960917 101500 101600 60 0,29 0 PER").ok);
        QCOMPARE(dir.read(QStringLiteral("lm.txx")), crlf({"19960917 101500 101600 60 0,29 0 PER"}));
    }

    // A pending file holds one line, or more when the program had to end while its log could not
    // be written: every line goes in.
    void merge()
    {
        TempDataDir dir;
        dir.write(QStringLiteral("lm.tlf"), crlf({"19960918 090000 091000 60 0,29 0 KARI"}));
        dir.write(QStringLiteral("lm.txx"), crlf({"19960917 101500 101530 60 0,29 0 PER", "19960916 080000 081000 60 0,29 0 PER"}));
        // This pending line has no line end and must be merged all the same.
        dir.write(QStringLiteral("lm.ixx"), QByteArray("19960917 101500 101530 60 0,25 0 300 PER"));
        const MergeReport r = MergePendingRecords(dir.path());
        // 3 is the two phone lines plus the one internet line.
        QCOMPARE(r.merged, 3);
        QCOMPARE(dir.read(QStringLiteral("lm.tlf")),
                 crlf({"19960916 080000 081000 60 0,29 0 PER", "19960917 101500 101530 60 0,29 0 PER",
                       "19960918 090000 091000 60 0,29 0 KARI"}));
        // The internet log did not exist, so the merge creates it.
        QCOMPARE(dir.read(QStringLiteral("lm.isp")), crlf({"19960917 101500 101530 60 0,25 0 300 PER"}));
        QVERIFY(!dir.exists(QStringLiteral("lm.txx")));
        QVERIFY(!dir.exists(QStringLiteral("lm.ixx")));
    }

    void mergeSkipsASegmentCommittedBeforeACrash()
    {
        TempDataDir dir;
        const QByteArray log = crlf({"19960917 101500 102012 60 0,29 0 PER"});
        dir.write(QStringLiteral("lm.tlf"), log);
        // The pending line has the same start as the logged one but an earlier end, so it is
        // counted as already there and is not added.
        dir.write(QStringLiteral("lm.txx"), crlf({"19960917 101500 101930 60 0,29 0 PER"}));
        // A pending file that holds only an empty line adds nothing, and it is removed all the
        // same.
        dir.write(QStringLiteral("lm.ixx"), crlf({""}));
        const MergeReport r = MergePendingRecords(dir.path());
        QCOMPARE(r.merged, 0);
        QCOMPARE(r.alreadyThere, 1);
        QCOMPARE(dir.read(QStringLiteral("lm.tlf")), log);
        QVERIFY(!dir.exists(QStringLiteral("lm.txx")));
        QVERIFY(!dir.exists(QStringLiteral("lm.ixx")));
    }

    void mergeFailureKeepsThePendingFile()
    {
        TempDataDir dir;
        dir.write(QStringLiteral("lm.txx"), crlf({"19960917 101500 101530 60 0,29 0 PER"}));
        // Every write fails, so the merge must report one failure and keep the pending line for a
        // later start.
        setWriteFaultHook([](const QString &) { return QStringLiteral("Read-only file system"); });
        const MergeReport r = MergePendingRecords(dir.path());
        setWriteFaultHook({});
        QCOMPARE(r.failures.size(), 1);
        QVERIFY(dir.exists(QStringLiteral("lm.txx")));
        // No log is left half made.
        QVERIFY(!dir.exists(QStringLiteral("lm.tlf")));
    }

    void backupThreshold_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("10 lines leave the backup") << 10 << false;
        QTest::newRow("11 lines replace it") << 11 << true;
    }
    void backupThreshold()
    {
        QFETCH(int, lines);
        QFETCH(bool, replaced);
        TempDataDir dir;
        QByteArray log;
        for (int i = 0; i < lines; ++i)
            log += QByteArray("199609") + QByteArray::number(10 + i) + " 101500 101530 60 0,29 0 PER\r\n";
        dir.write(QStringLiteral("lm.tlf"), log);
        dir.write(QStringLiteral("lm.isp"), log);
        dir.write(QStringLiteral("lm.tb"), "old backup\r\n");
        QVERIFY(BackupUsageLogs(dir.path()).isEmpty());
        QCOMPARE(dir.read(QStringLiteral("lm.tb")), replaced ? log : QByteArray("old backup\r\n"));
        // The internet backup is made only in the same case as the phone backup.
        QCOMPARE(dir.exists(QStringLiteral("lm.ib")), replaced);
    }

    // The backup holds the log's lines with CR LF ends: the very bytes of a log in its stored
    // form (copied by the kernel), and the lines of any other, as they always were.
    void backupContent_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QByteArray>("backup");
        QTest::addColumn<bool>("fault");
        QByteArray stored, lf, noFinalEnd;
        // Twelve lines is above the threshold, so every row makes a backup.
        for (int i = 0; i < 12; ++i) {
            const QByteArray line = "199609" + QByteArray::number(10 + i) + " 101500 101530 60 0,29 0 PER";
            stored += line + "\r\n";
            lf += line + "\n";
            // The line end goes before every line except the first, so the last line has none.
            noFinalEnd += (i ? "\r\n" : "") + line;
        }
        QTest::newRow("stored form: the same bytes") << stored << stored << false;
        QTest::newRow("an empty line kept") << stored + "\r\n" + stored << stored + "\r\n" + stored << false;
        QTest::newRow("LF line ends become CR LF") << lf << stored << false;
        QTest::newRow("the last line gets its end") << noFinalEnd << stored << false;
        // Every write fails, so the old backup must be left as it was and the failure reported as
        // the hook's text.
        QTest::newRow("a failed copy leaves the old backup") << stored << QByteArray("old backup\r\n") << true;
    }
    void backupContent()
    {
        QFETCH(QByteArray, log);
        QFETCH(QByteArray, backup);
        QFETCH(bool, fault);
        TempDataDir dir;
        dir.write(QStringLiteral("lm.tlf"), log);
        dir.write(QStringLiteral("lm.tb"), "old backup\r\n");
        if (fault)
            setWriteFaultHook([](const QString &) { return QStringLiteral("No space left on device"); });
        const QStringList failures = BackupUsageLogs(dir.path());
        setWriteFaultHook({});
        QCOMPARE(failures, fault ? QStringList {QStringLiteral("No space left on device")} : QStringList());
        QCOMPARE(dir.read(QStringLiteral("lm.tb")), backup);
        // The backup never rewrites the log itself.
        QCOMPARE(dir.read(QStringLiteral("lm.tlf")), log);
        QCOMPARE(dir.entries(), (QStringList {"lm.tb", "lm.tlf"})); // no temporary file left
    }

    void userNames()
    {
        TempDataDir dir;
        dir.write(QStringLiteral("lm.tlf"),
                  crlf({"19960917 080000 081000 60 0,29 0 per", "19960917 090000 091000 60 0,29 0 (ALLE)",
                        "19960917 100000 101000 60 0,29 0 KARI", "19960917 110000 111000 60 0,29 0 PER",
                        "19960917 120000 121000 60 0,29 0 (GJEST)", "19960917 130000 131000 60 0,29 0 (ALLA)"}));
        QList<int> progress;
        // The line still to be written counts as well: ANNE is listed though it is not in the log.
        const QList<QByteArray> names = ScanUserNames(dir.path(), "19960917 140000 141000 60 0,29 0 ANNE",
                                                      [&](int p) { progress.append(p); });
        // per and PER fold to one name and the first one seen is kept; (ALLE) and (ALLA) are left
        // out but (GJEST) is listed, and the names come sorted without regard to case.
        QCOMPARE(names, (QList<QByteArray> {"(GJEST)", "ANNE", "KARI", "per"}));
        // Progress is reported as a percentage, from 0 through to 100.
        QCOMPARE(progress.first(), 0);
        QCOMPARE(progress.last(), 100);
    }
};

QTEST_GUILESS_MAIN(TestUsageLog)
#include "test_usage_log.moc"
