// Streaming a data file line by line through a small buffer: the lines are exactly those of
// splitLines wherever the buffer ends, and a file that is no regular readable file is told
// apart from a missing one without blocking.
#include "storage/streamed_file.h"
#include "support/temp_data_dir.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace linjemon;
using linjemon::testsupport::TempDataDir;

namespace {

// The boundary rows below place their CR and LF at offsets counted from this size, so it has to
// equal the reader's buffer for those rows to put a line end across the edge of a read.
constexpr int kBuffer = 256 * 1024; // the reader's buffer

// Padding has no line end of its own, so it lengthens the first line until the interesting bytes
// reach the buffer's end.
QByteArray pad(int n) { return QByteArray(n, 'x'); }

} // namespace

class TestStreamedFile : public QObject {
    Q_OBJECT
private slots:
    void linesAsSplitLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n");
        QTest::newRow("lf and lone cr") << QByteArray("a\nb\rc");
        QTest::newRow("cr cr lf") << QByteArray("a\r\r\nb");
        QTest::newRow("final lone cr") << QByteArray("a\r");
        QTest::newRow("empty") << QByteArray();
        // The CR is the last byte of the first buffer and its LF is the first byte of the next;
        // the pair must still end one line and not also yield an empty one.
        QTest::newRow("crlf across the buffer's end") << pad(kBuffer - 1) + "\r\nb\r\n";
        QTest::newRow("cr cr lf across the buffer's end") << pad(kBuffer - 2) + "\r\r\nb";
        QTest::newRow("lone cr at the buffer's end") << pad(kBuffer - 1) + "\rb\r\n";
        // Nothing follows the CR, so the reader meets the end of the file before it can learn
        // whether an LF would have come.
        QTest::newRow("lone cr ends the file at the buffer's end") << pad(kBuffer - 1) + "\r";
        QTest::newRow("lf right after the buffer") << pad(kBuffer) + "\nb";
        // The middle line spans three buffers, so a line may not be cut off at the buffer's size.
        QTest::newRow("a line longer than the buffer") << "a\r\n" + pad(3 * kBuffer) + "\r\nb";
        QByteArray many;
        // Each line is 41 bytes, so 40000 of them make 1,640,000 bytes, a little over six
        // 262,144-byte buffers, and line ends fall at many offsets within them.
        for (int i = 0; i < 40000; ++i)
            many += "19960917 100000 101000 60 0,22 0,60 PER\r\n";
        QTest::newRow("many lines over several buffers") << many;
        QTest::newRow("a lone CR among many CR LF lines") << many + "a\rb\r\n" + many;
        QTest::newRow("an LF alone among many CR LF lines") << many + "a\nb\r\n" + many;
        QTest::newRow("empty lines among many") << many + "\r\n\r\n" + many;
    }
    void linesAsSplitLines()
    {
        QFETCH(QByteArray, bytes);
        TempDataDir dir;
        dir.write(QStringLiteral("lm.tlf"), bytes);
        StreamedFile file(dir.file(QStringLiteral("lm.tlf")));
        QList<QByteArray> got;
        // Each view is copied into a QByteArray so that the list owns its bytes whatever the view
        // points into.
        QVERIFY(file.forEachLine([&](QByteArrayView line) { got << line.toByteArray(); }));
        QCOMPARE(got, splitLines(bytes));
        // Every byte counts as consumed, line ends and a last line without an end included.
        QCOMPARE(file.consumed(), qint64(bytes.size()));
    }

    void opening_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("opening");
        QTest::newRow("regular file") << "file" << int(FileOpening::Opened);
        QTest::newRow("missing") << "missing" << int(FileOpening::Missing);
        QTest::newRow("directory") << "directory" << int(FileOpening::Unreadable);
        // No writer ever opens this FIFO, so an open that waited for one would hang the test
        // instead of returning Unreadable.
        QTest::newRow("FIFO, read without blocking") << "fifo" << int(FileOpening::Unreadable);
        QTest::newRow("no permission") << "unreadable" << int(FileOpening::Unreadable);
    }
    void opening()
    {
        QFETCH(QString, kind);
        QFETCH(int, opening);
        TempDataDir dir;
        const QString path = dir.file(QStringLiteral("lm.tlf"));
        const QByteArray name = QFile::encodeName(path);
        if (kind == u"file" || kind == u"unreadable")
            dir.write(QStringLiteral("lm.tlf"), "19960917 100000 101000 60 0,22 0,60 PER\r\n");
        if (kind == u"unreadable") {
            // Mode 0 does not keep root out, so this row could not fail the open.
            if (::geteuid() == 0)
                QSKIP("root reads every file");
            QVERIFY(::chmod(name.constData(), 0) == 0);
        }
        if (kind == u"directory")
            QVERIFY(QDir().mkdir(path));
        if (kind == u"fifo")
            QVERIFY(::mkfifo(name.constData(), 0600) == 0);
        // The start value is Opened, so every row other than the regular file passes only if the
        // call overwrites it.
        FileOpening outcome = FileOpening::Opened;
        int lines = 0;
        const bool read = ForEachLineOfFile(
            path, [&](QByteArrayView) { ++lines; }, &outcome);
        QCOMPARE(int(outcome), opening);
        QCOMPARE(read, opening == int(FileOpening::Opened));
        // The regular file holds one line, and nothing may be handed to the callback when the file
        // was not read.
        QCOMPARE(lines, read ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TestStreamedFile)
#include "test_streamed_file.moc"
