// Removing records by user and dates into the reset backups, and converting the old data file.
#include "admin/data_maintenance.h"

#include "storage/text_file.h"
#include "storage/volume_file.h"
#include "support/temp_data_dir.h"

#include <QDir>
#include <QtTest>

using namespace linjemon;
using linjemon::testsupport::TempDataDir;

namespace {

// "a|b|c" as the bytes of a stored file (CR LF after each line); "" is an empty file.
QByteArray file(const char *bars)
{
    const QByteArray text(bars);
    // An empty input gives zero bytes rather than a lone CR LF, which the expected contents rely
    // on for a log that the reset empties.
    if (text.isEmpty())
        return {};
    // For "b||a|" this builds b, an empty line, a and another empty line, each followed by CR LF,
    // so the empty-lines row really contains empty lines.
    QByteArray out;
    for (const QByteArray &line : text.split('|')) {
        out.append(line);
        out.append("\r\n");
    }
    return out;
}

// The phone log is out of date order (the (ALLE) record of 19960916 110000 comes first) and holds
// both OLA and ola, so the reset's sorting and its case-sensitive user match are both exercised.
// Each line begins with a date and start and end times and ends with the user.
const char *const kPhone = "19960916 110000 111000 180 0,70 0 (ALLE)|"
                           "19960914 100000 101000 180 0,70 0 OLA|"
                           "19960915 100000 101000 180 0,70 0 KARI|"
                           "19960915 200000 201000 540 0,70 0 OLA|"
                           "19960916 100000 101000 180 0,70 0 ola";
// Three internet records, already in date order, one per day: OLA, KARI and OLA.
const char *const kNet = "19960914 100000 101000 60 0,20 0 600 OLA|"
                         "19960915 100000 101000 60 0,20 0 600 KARI|"
                         "19960916 100000 101000 60 0,20 0 600 OLA";

// The four files that must all exist after a successful reset and must be byte-identical to before
// after a failed one.
const QStringList kFour = {QStringLiteral("lm.tlf"), QStringLiteral("lm.tbk"), QStringLiteral("lm.isp"),
                           QStringLiteral("lm.ibk")};

// Installs a write-fault hook for one scope and clears it on destruction, so a failure injected in
// one test cannot reach later writes. The tests close that scope before reading files back.
struct HookGuard {
    explicit HookGuard(WriteFaultHook hook) { setWriteFaultHook(std::move(hook)); }
    ~HookGuard() { setWriteFaultHook({}); }
};

// A hook that fails every write of the file named `name`.
WriteFaultHook failWritesOf(const QString &name)
{
    // Only the file-name part of the path is compared, so the named file fails wherever it lies.
    // Any other name gets an empty string, and the tests rely on that to let those writes through.
    return [name](const QString &path) {
        return QFileInfo(path).fileName() == name ? QStringLiteral("disk full") : QString();
    };
}

} // namespace

// Each private slot is a Qt Test function. A slot ending in _data supplies the rows that its
// namesake reads with QFETCH and QTEST.
class TestDataMaintenance : public QObject {
    Q_OBJECT
private slots:
    // The rows show SortedLines sorting, dropping empty lines, and keeping only the first of lines
    // that differ just in letter case. For example, "b|A|a|B" keeps A (seen before a) and b (seen
    // before B), then orders them as A, b.
    void sortedLines_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("sorted");
        QTest::newRow("order") << file("b|c|a") << file("a|b|c");
        QTest::newRow("first of equal lines kept") << file("OLA|ola|Ola") << file("OLA");
        QTest::newRow("case folded order") << file("b|A|a|B") << file("A|b");
        QTest::newRow("empty lines dropped") << file("b||a|") << file("a|b");
        QTest::newRow("Nordic letters fold") << QByteArray("\xd8ST\r\n\xf8st\r\n") << QByteArray("\xd8ST\r\n");
    }
    void sortedLines()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, sorted);
        // Splits into lines, sorts, and joins again. Because the expected bytes come from file(),
        // this also checks that joinLines ends every line with CR LF.
        QCOMPARE(joinLines(SortedLines(splitLines(input)).lines()), sorted);
    }

    // Each row gives the choice (all users or one name, and a first and last day, both inclusive)
    // and the expected bytes of lm.tlf, lm.tbk, lm.isp and lm.ibk afterwards. An empty QByteArray
    // means an empty file, and kFirstDay to kLastDay covers the whole log.
    void reset_data()
    {
        QTest::addColumn<bool>("allUsers");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QByteArray>("phoneLeft");
        QTest::addColumn<QByteArray>("phoneBackup");
        QTest::addColumn<QByteArray>("netLeft");
        QTest::addColumn<QByteArray>("netBackup");

        // Everything moves to the backups, and lm.tbk comes out in date and time order: the (ALLE)
        // record of 19960916 110000 moves from first place to last.
        QTest::newRow("all data of all users")
            << true << QByteArray() << kFirstDay << kLastDay << QByteArray() << file("19960914 100000 101000 180 0,70 0 OLA|19960915 100000 101000 180 0,70 0 KARI|"
                                                                                     "19960915 200000 201000 540 0,70 0 OLA|19960916 100000 101000 180 0,70 0 ola|"
                                                                                     "19960916 110000 111000 180 0,70 0 (ALLE)")
            << QByteArray() << file(kNet);
        // The last day is inclusive, so both records of 19960915 are removed and only those of
        // 19960916 stay.
        QTest::newRow("first day up to and including 19960915")
            << true << QByteArray() << kFirstDay << 19960915
            << file("19960916 100000 101000 180 0,70 0 ola|19960916 110000 111000 180 0,70 0 (ALLE)")
            << file("19960914 100000 101000 180 0,70 0 OLA|19960915 100000 101000 180 0,70 0 KARI|"
                    "19960915 200000 201000 540 0,70 0 OLA")
            << file("19960916 100000 101000 60 0,20 0 600 OLA")
            << file("19960914 100000 101000 60 0,20 0 600 OLA|19960915 100000 101000 60 0,20 0 600 KARI");
        QTest::newRow("from and including 19960915 to the last day")
            << true << QByteArray() << 19960915 << kLastDay
            << file("19960914 100000 101000 180 0,70 0 OLA")
            << file("19960915 100000 101000 180 0,70 0 KARI|19960915 200000 201000 540 0,70 0 OLA|"
                    "19960916 100000 101000 180 0,70 0 ola|19960916 110000 111000 180 0,70 0 (ALLE)")
            << file("19960914 100000 101000 60 0,20 0 600 OLA")
            << file("19960915 100000 101000 60 0,20 0 600 KARI|19960916 100000 101000 60 0,20 0 600 OLA");
        // With the first day after the last day, nothing is removed, yet lm.tlf is still written
        // back sorted and both backups stay empty.
        QTest::newRow("dates reversed remove nothing but sort")
            << true << QByteArray() << 19960916 << 19960914
            << file("19960914 100000 101000 180 0,70 0 OLA|19960915 100000 101000 180 0,70 0 KARI|"
                    "19960915 200000 201000 540 0,70 0 OLA|19960916 100000 101000 180 0,70 0 ola|"
                    "19960916 110000 111000 180 0,70 0 (ALLE)")
            << QByteArray() << file(kNet) << QByteArray();
        // The user match is exact. OLA removes only the OLA records and keeps ola and (ALLE),
        // unlike SortedLines, which folds letter case.
        QTest::newRow("one user, letter case counts")
            << false << QByteArray("OLA") << kFirstDay << kLastDay
            << file("19960915 100000 101000 180 0,70 0 KARI|19960916 100000 101000 180 0,70 0 ola|"
                    "19960916 110000 111000 180 0,70 0 (ALLE)")
            << file("19960914 100000 101000 180 0,70 0 OLA|19960915 200000 201000 540 0,70 0 OLA")
            << file("19960915 100000 101000 60 0,20 0 600 KARI")
            << file("19960914 100000 101000 60 0,20 0 600 OLA|19960916 100000 101000 60 0,20 0 600 OLA");
        QTest::newRow("one user on one day")
            << false << QByteArray("OLA") << 19960915 << 19960915
            << file("19960914 100000 101000 180 0,70 0 OLA|19960915 100000 101000 180 0,70 0 KARI|"
                    "19960916 100000 101000 180 0,70 0 ola|19960916 110000 111000 180 0,70 0 (ALLE)")
            << file("19960915 200000 201000 540 0,70 0 OLA") << file(kNet) << QByteArray();
        // Choosing (ALLE) as a single user does not widen the choice to everyone; it removes only
        // the record whose user is (ALLE).
        QTest::newRow("the all-users name chosen as a user matches only itself")
            << false << QByteArray("(ALLE)") << kFirstDay << kLastDay
            << file("19960914 100000 101000 180 0,70 0 OLA|19960915 100000 101000 180 0,70 0 KARI|"
                    "19960915 200000 201000 540 0,70 0 OLA|19960916 100000 101000 180 0,70 0 ola")
            << file("19960916 110000 111000 180 0,70 0 (ALLE)") << file(kNet) << QByteArray();
    }
    // Runs one reset_data row over fresh files, compares all four logs with the row, and then
    // checks the volume files, existence and the counts.
    void reset()
    {
        QFETCH(bool, allUsers);
        QFETCH(QByteArray, user);
        QFETCH(int, from);
        QFETCH(int, to);
        TempDataDir dir;
        dir.write(QStringLiteral("lm.tlf"), file(kPhone));
        dir.write(QStringLiteral("lm.isp"), file(kNet));
        // The volume of every internet record goes with its record; a note stays where it is.
        const auto volumeOf = [](const QByteArray &log, const QByteArray &note) {
            // The note goes first, followed by the line that VolumeLineFor makes for each internet
            // record. removeAll drops an empty note, so the expected lm.vbk has no blank line.
            QList<QByteArray> lines {note};
            for (const QByteArray &line : splitLines(log))
                lines.append(VolumeLineFor(Track::Net, line, 1, 2));
            lines.removeAll(QByteArray());
            return joinLines(lines);
        };
        // The note "notes" must stay in lm.vol after every reset, while each volume line follows
        // its record.
        dir.write(QStringLiteral("lm.vol"), volumeOf(file(kNet), "notes"));

        const ResetResult r = ResetUserData(dir.path(), ResetChoice {allUsers, user, from, to});
        QVERIFY2(r.ok, qPrintable(r.error));
        QTEST(dir.read(QStringLiteral("lm.tlf")), "phoneLeft");
        QTEST(dir.read(QStringLiteral("lm.tbk")), "phoneBackup");
        QTEST(dir.read(QStringLiteral("lm.isp")), "netLeft");
        QTEST(dir.read(QStringLiteral("lm.ibk")), "netBackup");
        QFETCH(QByteArray, netLeft);
        QCOMPARE(dir.read(QStringLiteral("lm.vol")), volumeOf(netLeft, "notes"));
        // lm.vbk must hold exactly the volumes of the records now in lm.ibk, and no note.
        QCOMPARE(dir.read(QStringLiteral("lm.vbk")), volumeOf(dir.read(QStringLiteral("lm.ibk")), QByteArray()));
        // The four files exist afterwards even when empty.
        for (const QString &name : kFour)
            QVERIFY2(dir.exists(name), qPrintable(name));
        QFETCH(QByteArray, phoneBackup);
        QFETCH(QByteArray, netBackup);
        // The counts can equal the backups' line counts only because each test directory starts
        // without any backup.
        QCOMPARE(r.phoneRemoved, int(splitLines(phoneBackup).size()));
        QCOMPARE(r.netRemoved, int(splitLines(netBackup).size()));
    }

    // An existing lm.tbk is merged with, not replaced. Its lines stay, the result is sorted by
    // date, and the backup's ola line of 19960914 stands in for the removed OLA line of that time,
    // which is not added again.
    void backupsOnlyGrow()
    {
        TempDataDir dir;
        // An earlier removal is in the backup, out of order and with a line that comes back.
        dir.write(QStringLiteral("lm.tbk"), file("19960101 100000 101000 180 0,70 0 OLA|"
                                                 "19950101 100000 101000 180 0,70 0 OLA|"
                                                 "19960914 100000 101000 180 0,70 0 ola"));
        dir.write(QStringLiteral("lm.tlf"), file("19960914 100000 101000 180 0,70 0 OLA|"
                                                 "19960915 100000 101000 180 0,70 0 OLA|"
                                                 "19960915 100000 101000 180 0,70 0 OLA"));
        const ResetResult r = ResetUserData(dir.path(), ResetChoice {true, {}, kFirstDay, kLastDay});
        QVERIFY(r.ok);
        QCOMPARE(dir.read(QStringLiteral("lm.tlf")), QByteArray());
        QCOMPARE(dir.read(QStringLiteral("lm.tbk")), file("19950101 100000 101000 180 0,70 0 OLA|"
                                                          "19960101 100000 101000 180 0,70 0 OLA|"
                                                          "19960914 100000 101000 180 0,70 0 ola|"
                                                          "19960915 100000 101000 180 0,70 0 OLA"));
        // The count is 2 even though lm.tlf held three lines, two of them identical.
        QCOMPARE(r.phoneRemoved, 2);
    }

    // Lines whose start is not a plain eight-digit date: letters, a date with dots, and a leading
    // space.
    void undatedLinesStay_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("letters") << QByteArray("notes about the log");
        QTest::newRow("date with a dot") << QByteArray("1996.09.15 100000 101000 180 0,70 0 OLA");
        QTest::newRow("no date") << QByteArray(" 100000 101000 180 0,70 0 OLA");
    }
    void undatedLinesStay()
    {
        QFETCH(QByteArray, line);
        TempDataDir dir;
        const QByteArray dated("19960915 100000 101000 180 0,70 0 OLA");
        dir.write(QStringLiteral("lm.tlf"), line + "\r\n" + dated + "\r\n");
        dir.write(QStringLiteral("lm.isp"), line + "\r\n");
        // A whole-range reset for all users still leaves such a line in place and counts it in
        // phoneUndated and netUndated, while the dated line beside it moves to lm.tbk.
        const ResetResult r = ResetUserData(dir.path(), ResetChoice {true, {}, kFirstDay, kLastDay});
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(dir.read(QStringLiteral("lm.tlf")), line + "\r\n");
        QCOMPARE(dir.read(QStringLiteral("lm.tbk")), dated + "\r\n");
        QCOMPARE(dir.read(QStringLiteral("lm.isp")), line + "\r\n");
        QCOMPARE(r.phoneUndated, 1);
        QCOMPARE(r.netUndated, 1);
    }

    // One row for each file in kFour; in that row, that file's write fails.
    void resetWriteFailureChangesNothing_data()
    {
        QTest::addColumn<QString>("failing");
        for (const QString &name : kFour)
            QTest::newRow(qPrintable(name)) << name;
    }
    // Any single failed write must report an error, list no file it could not restore, leave all
    // four files as they were, and leave no extra file.
    void resetWriteFailureChangesNothing()
    {
        QFETCH(QString, failing);
        TempDataDir dir;
        dir.write(QStringLiteral("lm.tlf"), file(kPhone));
        dir.write(QStringLiteral("lm.isp"), file(kNet));
        dir.write(QStringLiteral("lm.tbk"), file("19950101 100000 101000 180 0,70 0 OLA"));
        // lm.ibk does not exist yet and must not exist after a failure either.
        QMap<QString, QByteArray> before;
        for (const QString &name : kFour)
            before[name] = dir.read(name);

        ResetResult r;
        {
            HookGuard guard(failWritesOf(failing));
            r = ResetUserData(dir.path(), ResetChoice {true, {}, kFirstDay, kLastDay});
        }
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
        QVERIFY(r.restoreFailures.isEmpty());
        for (const QString &name : kFour)
            QCOMPARE(dir.read(name), before[name]);
        QVERIFY(!dir.exists(QStringLiteral("lm.ibk")));
        // No temporary file is left behind.
        QCOMPARE(dir.entries(), (QStringList {QStringLiteral("lm.isp"), QStringLiteral("lm.tbk"), QStringLiteral("lm.tlf")}));
    }

    // The hook counts writes per file name: lm.isp fails every time, and lm.tbk fails from its
    // third write on. The reset then fails and reports one file it could not put back, lm.tbk,
    // while lm.tlf holds its original bytes again and lm.ibk was never created.
    void resetReportsFileThatCouldNotBePutBack()
    {
        TempDataDir dir;
        dir.write(QStringLiteral("lm.tlf"), file(kPhone));
        dir.write(QStringLiteral("lm.tbk"), file("19950101 100000 101000 180 0,70 0 OLA"));
        dir.write(QStringLiteral("lm.isp"), file(kNet));
        QMap<QString, int> calls;
        ResetResult r;
        {
            // lm.isp cannot be written, and once written lm.tbk cannot be written again.
            HookGuard guard([&calls](const QString &path) {
                const QString name = QFileInfo(path).fileName();
                // Incrementing a missing key starts that file's count at 1 on its first write.
                const int n = ++calls[name];
                if (name == QLatin1String("lm.isp") || (name == QLatin1String("lm.tbk") && n > 2))
                    return QStringLiteral("disk full");
                return QString();
            });
            r = ResetUserData(dir.path(), ResetChoice {true, {}, kFirstDay, kLastDay});
        }
        QVERIFY(!r.ok);
        QCOMPARE(r.restoreFailures.size(), 1);
        QVERIFY(r.restoreFailures.first().endsWith(QLatin1String("lm.tbk")));
        QCOMPARE(dir.read(QStringLiteral("lm.tlf")), file(kPhone));
        QVERIFY(!dir.exists(QStringLiteral("lm.ibk")));
    }

    // A directory named lm.tbk cannot be read as a backup. The reset fails with an error naming
    // it, lm.tlf is unchanged, and lm.isp, absent before, is not created.
    void resetRefusesUnreadableBackup()
    {
        TempDataDir dir;
        dir.write(QStringLiteral("lm.tlf"), file(kPhone));
        // Something that exists but cannot be read as a file must not be replaced by a new backup.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("lm.tbk")));
        const ResetResult r = ResetUserData(dir.path(), ResetChoice {true, {}, kFirstDay, kLastDay});
        QVERIFY(!r.ok);
        QVERIFY(r.error.contains(QLatin1String("lm.tbk")));
        QCOMPARE(dir.read(QStringLiteral("lm.tlf")), file(kPhone));
        QVERIFY(!dir.exists(QStringLiteral("lm.isp")));
    }

    // OrePriceText writes an integer count of hundredths with a decimal point and two decimals: 5
    // gives 0.05, and 1234 gives 12.34.
    void orePrice_data()
    {
        QTest::addColumn<int>("ore");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("70") << 70 << QByteArray("0.70");
        QTest::newRow("125") << 125 << QByteArray("1.25");
        QTest::newRow("5") << 5 << QByteArray("0.05");
        QTest::newRow("100") << 100 << QByteArray("1.00");
        QTest::newRow("1234") << 1234 << QByteArray("12.34");
    }
    void orePrice()
    {
        QFETCH(int, ore);
        QTEST(OrePriceText(ore), "text");
    }

    // An old line is a date and two counts of seconds. A non-zero first count becomes a record
    // starting at 120000; otherwise a non-zero second count becomes one starting at 190000. With
    // default ConversionValues these records carry 180 0.70 and 540 0.70. Example: 300 seconds
    // from 12:00:00 ends at 12:05:00.
    void convertLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("good");
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("first time") << QByteArray("19950301 300 0") << true
                                    << QByteArray("19950301 120000 120500 180 0.70 0 (ALLE)");
        QTest::newRow("second time") << QByteArray("19950301 0 600") << true
                                     << QByteArray("19950301 190000 191000 540 0.70 0 (ALLE)");
        QTest::newRow("nothing used") << QByteArray("19950301 0 0") << true << QByteArray();
        QTest::newRow("both used: first only") << QByteArray("19950301 300 600") << true
                                               << QByteArray("19950301 120000 120500 180 0.70 0 (ALLE)");
        // Thirteen hours from noon passes midnight, so the end is 010000 while the date stays the
        // same.
        QTest::newRow("13 hours end past midnight") << QByteArray("19950301 46800 0") << true
                                                    << QByteArray("19950301 120000 010000 180 0.70 0 (ALLE)");
        QTest::newRow("further fields ignored") << QByteArray("19950301 61 0 x y") << true
                                                << QByteArray("19950301 120000 120101 180 0.70 0 (ALLE)");
        // Only the count in use must stay below 86400. An unused second count of 90000 is
        // accepted, but 86400 in the field that is used is refused.
        QTest::newRow("unused second count may be large") << QByteArray("19950301 1 90000") << true
                                                          << QByteArray("19950301 120000 120001 180 0.70 0 (ALLE)");
        QTest::newRow("a day of first time") << QByteArray("19950301 86400 0") << false << QByteArray();
        QTest::newRow("a day of second time") << QByteArray("19950301 0 86400") << false << QByteArray();
        QTest::newRow("letters") << QByteArray("19950301 3o0 0") << false << QByteArray();
        QTest::newRow("comma") << QByteArray("19950301 0 6,5") << false << QByteArray();
        // A double space gives an empty field, and the line is refused.
        QTest::newRow("two spaces make an empty field") << QByteArray("19950301  300 0") << false << QByteArray();
        QTest::newRow("two fields only") << QByteArray("19950301 300") << false << QByteArray();
        QTest::newRow("negative") << QByteArray("19950301 -5 0") << false << QByteArray();
        QTest::newRow("short date") << QByteArray("1995031 300 0") << false << QByteArray();
        // The date must be a real calendar day: day 00 and 29 February 1995 fail, while 29
        // February 1996 passes.
        QTest::newRow("day 00 is no date") << QByteArray("19950300 0 600") << false << QByteArray();
        QTest::newRow("29 February of a common year") << QByteArray("19950229 60 0") << false << QByteArray();
        QTest::newRow("29 February of a leap year") << QByteArray("19960229 60 0") << true
                                                    << QByteArray("19960229 120000 120100 180 0.70 0 (ALLE)");
    }
    void convertLine()
    {
        QFETCH(QByteArray, line);
        // Starting from "junk" shows that a good line always overwrites the record, and that a
        // line with nothing used leaves it empty.
        QByteArray record("junk");
        // The return value is compared with the good column; the record itself is checked only for
        // good rows.
        QTEST(ConvertOldLine(line, ConversionValues {}, QByteArray("(ALLE)"), record), "good");
        QFETCH(bool, good);
        if (good)
            QTEST(record, "record");
    }

    // Converts a file from another directory into an existing log. The values {90, 125, 180, 70}
    // appear as 90 1.25 and 180 0.70, code 2 writes the user (ALLA), and the 0 0 line yields no
    // record. So two records are added, ordered by date ahead of the 1996 record. The original
    // bytes, including the LF-only last line, are kept as lm.old, and the chosen file is removed.
    void convertFile()
    {
        TempDataDir dir;
        TempDataDir elsewhere;
        const QByteArray oldBytes("19950302 0 600\r\n19950301 300 0\r\n19950303 0 0\n");
        elsewhere.write(QStringLiteral("tlf.log"), oldBytes);
        dir.write(QStringLiteral("lm.tlf"), file("19960915 100000 101000 180 0,70 0 OLA"));

        const QString chosen = elsewhere.file(QStringLiteral("tlf.log"));
        const ConversionValues values {90, 125, 180, 70};
        ConversionResult r = ConvertOldDataFile(dir.path(), chosen, values, 2);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.records, 2);
        QCOMPARE(r.added, 2);
        QVERIFY(!r.removeFailed);
        QCOMPARE(dir.read(QStringLiteral("lm.tlf")), file("19950301 120000 120500 90 1.25 0 (ALLA)|"
                                                          "19950302 190000 191000 180 0.70 0 (ALLA)|"
                                                          "19960915 100000 101000 180 0,70 0 OLA"));
        QCOMPARE(dir.read(QStringLiteral("lm.old")), oldBytes);
        QVERIFY(!elsewhere.exists(QStringLiteral("tlf.log")));

        // The same file again (from a copy) adds nothing.
        const QByteArray log = dir.read(QStringLiteral("lm.tlf"));
        elsewhere.write(QStringLiteral("copy.log"), oldBytes);
        r = ConvertOldDataFile(dir.path(), elsewhere.file(QStringLiteral("copy.log")), values, 2);
        QVERIFY(r.ok);
        QCOMPARE(r.added, 0);
        QCOMPARE(dir.read(QStringLiteral("lm.tlf")), log);
    }

    void convertBadLineWritesNothing()
    {
        TempDataDir dir;
        const QByteArray oldBytes("19950301 300 0\r\n\r\n19950302 12,5 0\r\n19950303 0 600\r\n");
        dir.write(QStringLiteral("tlf.log"), oldBytes);
        dir.write(QStringLiteral("lm.tlf"), file("19960915 100000 101000 180 0,70 0 OLA"));
        const ConversionResult r = ConvertOldDataFile(dir.path(), dir.file(QStringLiteral("tlf.log")), {}, 1);
        QVERIFY(!r.ok);
        QCOMPARE(r.badLine, 3);
        QCOMPARE(r.badText, QByteArray("19950302 12,5 0"));
        QCOMPARE(dir.read(QStringLiteral("lm.tlf")), file("19960915 100000 101000 180 0,70 0 OLA"));
        QCOMPARE(dir.read(QStringLiteral("tlf.log")), oldBytes);
        QVERIFY(!dir.exists(QStringLiteral("lm.old")));
    }

    void convertWriteFailureChangesNothing_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::newRow("lm.tlf") << QStringLiteral("lm.tlf");
        QTest::newRow("lm.old") << QStringLiteral("lm.old");
    }
    // A failed write of lm.tlf or lm.old leaves both files as they were and creates no other file.
    // badLine stays 0 because no line was bad.
    void convertWriteFailureChangesNothing()
    {
        QFETCH(QString, failing);
        TempDataDir dir;
        dir.write(QStringLiteral("tlf.log"), file("19950301 300 0"));
        dir.write(QStringLiteral("lm.tlf"), file("19960915 100000 101000 180 0,70 0 OLA"));
        ConversionResult r;
        {
            HookGuard guard(failWritesOf(failing));
            r = ConvertOldDataFile(dir.path(), dir.file(QStringLiteral("tlf.log")), {}, 1);
        }
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
        QCOMPARE(r.badLine, 0);
        QCOMPARE(dir.read(QStringLiteral("lm.tlf")), file("19960915 100000 101000 180 0,70 0 OLA"));
        QCOMPARE(dir.read(QStringLiteral("tlf.log")), file("19950301 300 0"));
        QCOMPARE(dir.entries(), (QStringList {QStringLiteral("lm.tlf"), QStringLiteral("tlf.log")}));
    }

    // When the chosen file is the data directory's own lm.old, it stays unchanged instead of being
    // removed, and removeFailed stays false. Code 3 writes the user (ALLE).
    void convertKeepsChosenFileWhenItIsTheCopy()
    {
        TempDataDir dir;
        dir.write(QStringLiteral("lm.old"), file("19950301 300 0"));
        const ConversionResult r = ConvertOldDataFile(dir.path(), dir.file(QStringLiteral("lm.old")), {}, 3);
        QVERIFY(r.ok);
        QVERIFY(!r.removeFailed);
        QCOMPARE(dir.read(QStringLiteral("lm.old")), file("19950301 300 0"));
        QCOMPARE(dir.read(QStringLiteral("lm.tlf")), file("19950301 120000 120500 180 0.70 0 (ALLE)"));
    }

    // A chosen file that does not exist sets unreadable and creates nothing, not even an empty
    // lm.tlf.
    void convertMissingFile()
    {
        TempDataDir dir;
        const ConversionResult r = ConvertOldDataFile(dir.path(), dir.file(QStringLiteral("none.log")), {}, 1);
        QVERIFY(!r.ok);
        QVERIFY(r.unreadable);
        QVERIFY(dir.entries().isEmpty());
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestDataMaintenance)
#include "test_data_maintenance.moc"
