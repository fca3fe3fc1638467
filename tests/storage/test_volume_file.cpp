// The volume file: its lines read and built, a Segment's line put in its place, and the
// pending file merged.
#include "storage/volume_file.h"
#include "support/temp_data_dir.h"

#include <QtTest>

using namespace linjemon;
using namespace linjemon::testsupport;

// Covers reading and rebuilding single volume lines, putting one line into lm.vol, and merging the
// pending lm.vxx into it; the file tests each work in their own fresh TempDataDir.
class TestVolumeFile : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after every test function, so a write fault hook installed in one test
    // cannot make the writes of a later test fail.
    void cleanup() { setWriteFaultHook({}); }

    // Each row gives a line, whether it must parse, and for lines that parse the rx count and user
    // expected; rows that must fail carry zero and an empty user, which are never compared.
    void linesAreReadStrictly_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<quint64>("rx");
        QTest::addColumn<QByteArray>("user");
        QTest::newRow("internet") << QByteArray("I 20240611 123000 3000 300 (ALLE)") << true << quint64(3000) << QByteArray("(ALLE)");
        QTest::newRow("telephone") << QByteArray("T 20240611 123000 1 2 Kari") << true << quint64(1) << QByteArray("Kari");
        QTest::newRow("user with spaces is the rest") << QByteArray("I 20240611 123000 0 0 Kari Nordmann") << true << quint64(0) << QByteArray("Kari Nordmann");
        // 18446744073709551615 is the largest quint64, so it must parse; the next row adds one and
        // must be rejected rather than wrap round to zero.
        QTest::newRow("largest count") << QByteArray("I 20240611 123000 18446744073709551615 0 u") << true << quint64(18446744073709551615ULL) << QByteArray("u");
        QTest::newRow("count beyond 64 bits") << QByteArray("I 20240611 123000 18446744073709551616 0 u") << false << quint64(0) << QByteArray();
        QTest::newRow("negative count") << QByteArray("I 20240611 123000 -5 0 u") << false << quint64(0) << QByteArray();
        QTest::newRow("unknown track") << QByteArray("X 20240611 123000 1 1 u") << false << quint64(0) << QByteArray();
        // 126000 would be 12:60:00, and minute 60 is not a time of day.
        QTest::newRow("no time of day") << QByteArray("I 20240611 126000 1 1 u") << false << quint64(0) << QByteArray();
        QTest::newRow("no user") << QByteArray("I 20240611 123000 1 1 ") << false << quint64(0) << QByteArray();
        QTest::newRow("a record line") << QByteArray("20240611 123000 124000 60 0,25 0 0 (ALLE)") << false << quint64(0) << QByteArray();
    }
    void linesAreReadStrictly()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, valid);
        QFETCH(quint64, rx);
        QFETCH(QByteArray, user);
        // A line that parses must also rebuild byte for byte, so a user with spaces and a full
        // 64-bit count survive a round trip.
        const std::optional<VolumeLine> v = ParseVolumeLine(line);
        QCOMPARE(v.has_value(), valid);
        if (!valid)
            return;
        QCOMPARE(v->rx, rx);
        QCOMPARE(v->user, user);
        QCOMPARE(BuildVolumeLine(*v), line);
    }

    // Rows give lm.vol before the put (empty means no file is written), the line put, and the
    // whole file expected after it.
    void segmentLineReplacesOrGoesInItsPlace_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("into a new file") << QByteArray() << QByteArray("I 20240611 120000 5 6 u") << crlf({"I 20240611 120000 5 6 u"});
        // The Segment is matched without letter case, so the KARI line replaces the Kari line in
        // place and the stored user takes the new case.
        QTest::newRow("same Segment, newer count, any letter case")
            << crlf({"I 20240611 120000 5 6 Kari", "I 20240612 080000 1 1 u"}) << QByteArray("I 20240611 120000 9 9 KARI")
            << crlf({"I 20240611 120000 9 9 KARI", "I 20240612 080000 1 1 u"});
        QTest::newRow("in order between") << crlf({"I 20240610 120000 1 1 u", "I 20240612 120000 3 3 u"}) << QByteArray("I 20240611 120000 2 2 u")
                                          << crlf({"I 20240610 120000 1 1 u", "I 20240611 120000 2 2 u", "I 20240612 120000 3 3 u"});
        // With the same date and time, Kari's line goes in front of Per's line instead of
        // replacing it.
        QTest::newRow("another user is another Segment") << crlf({"I 20240611 120000 1 1 Per"}) << QByteArray("I 20240611 120000 2 2 Kari")
                                                         << crlf({"I 20240611 120000 2 2 Kari", "I 20240611 120000 1 1 Per"});
        // Lines that do not parse keep their place, and the new line, dated later than every
        // readable line, goes at the end.
        QTest::newRow("lines not understood stay") << crlf({"# mine", "I 20240612 120000 3 3 u", "garbage"}) << QByteArray("I 20240613 120000 4 4 u")
                                                   << crlf({"# mine", "I 20240612 120000 3 3 u", "garbage", "I 20240613 120000 4 4 u"});
    }
    void segmentLineReplacesOrGoesInItsPlace()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, after);
        TempDataDir dir;
        // Skipping the write leaves no lm.vol at all, so the first row checks that PutVolumeLine
        // creates the file.
        if (!before.isEmpty())
            dir.write("lm.vol", before);
        QVERIFY(PutVolumeLine(VolumePath(dir.path()), line).ok);
        QCOMPARE(dir.read("lm.vol"), after);
    }

    // The pending 12:00 line for u replaces the 5 6 line in lm.vol, and the 13:00 line is added
    // after it.
    void pendingFileIsMergedAndKeptOnFailure()
    {
        TempDataDir dir;
        dir.write("lm.vol", crlf({"I 20240611 120000 5 6 u"}));
        dir.write("lm.vxx", crlf({"I 20240611 120000 50 60 u", "I 20240611 130000 7 8 u"}));
        // The hook answers every path with an error text, so the merge's write fails.
        setWriteFaultHook([](const QString &) { return QStringLiteral("disk full"); });
        QVERIFY(!MergePendingVolume(dir.path()).ok);
        // A failed merge keeps the pending file, so its counts can still be merged later.
        QVERIFY(dir.exists("lm.vxx"));
        setWriteFaultHook({});
        // With the hook cleared the same merge succeeds and removes lm.vxx.
        QVERIFY(MergePendingVolume(dir.path()).ok);
        QVERIFY(!dir.exists("lm.vxx"));
        QCOMPARE(dir.read("lm.vol"), crlf({"I 20240611 120000 50 60 u", "I 20240611 130000 7 8 u"}));
    }
};

QTEST_GUILESS_MAIN(TestVolumeFile)
#include "test_volume_file.moc"
