// The data directory's lock: whatever a lock file holds, it is taken unless a live process holds
// it; a lock file that cannot be used at all is named with the reason.
#include "storage/data_dir_lock.h"
#include "support/temp_data_dir.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

using namespace linjemon;
using linjemon::testsupport::TempDataDir;

class TestDataDirLock : public QObject {
    Q_OBJECT

private slots:
    void lockFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("reason"); // in the error, with the file's path
        const int held = int(FileLock::State::Held), refused = int(FileLock::State::Refused);
        QTest::newRow("none") << "none" << QByteArray() << held << "";
        QTest::newRow("empty") << "file" << QByteArray() << held << "";
        QTest::newRow("garbage") << "file" << QByteArray("\x01\xff garbage\n\n") << held << "";
        QTest::newRow("another host") << "file" << QByteArray("4711\nelsewhere\nlinjemon\n") << held << "";
        QTest::newRow("a dead process") << "file" << QByteArray("2147483646\n") << held << "";
        QTest::newRow("left by QLockFile") << "file" << QByteArray("1\nlinjemon\nhost\n") << held << "";
        QTest::newRow("directory") << "directory" << QByteArray() << refused << "directory";
        QTest::newRow("symbolic link") << "link" << QByteArray() << refused << "symbolic link";
        QTest::newRow("FIFO") << "fifo" << QByteArray() << refused << "not a regular file";
    }

    void lockFile()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(int, state);
        QFETCH(QString, reason);
        TempDataDir dir;
        const QString path = dir.file(QStringLiteral("lm.lock"));
        const QByteArray p = QFile::encodeName(path);
        if (kind == u"file") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        } else if (kind == u"directory") {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == u"link") {
            QVERIFY(QFile::link(dir.file(QStringLiteral("target")), path));
        } else if (kind == u"fifo") {
            QCOMPARE(::mkfifo(p.constData(), 0644), 0);
        }
        auto lock = std::make_unique<FileLock>();
        QCOMPARE(int(lock->tryLock(path)), state);
        if (state == int(FileLock::State::Refused)) {
            QVERIFY2(lock->error().contains(path) && lock->error().contains(reason), qPrintable(lock->error()));
            QVERIFY(!QFileInfo(dir.file(QStringLiteral("target"))).exists()); // the link is not followed
            return;
        }
        // Held now: a second holder is kept out and learns who holds it, and takes the lock
        // once the first has ended.
        FileLock second;
        QCOMPARE(second.tryLock(path), FileLock::State::HeldElsewhere);
        QCOMPARE(second.holder().pid, qint64(::getpid()));
        lock.reset(); // the holder ends: it removes the file it locked
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(second.tryLock(path), FileLock::State::Held); // not on the removed file, on a new one
        QVERIFY(QFileInfo(path).isFile());
    }

    // A lock file on a file system that takes no writes is opened for reading and locked all
    // the same (flock needs no write access): a read-only lock file stands for it here.
    void readOnlyLockFile()
    {
        if (::geteuid() == 0)
            QSKIP("root opens a read-only file for writing; tests/e2e/test_lock_takeover.sh mounts one");
        TempDataDir dir;
        const QString path = dir.file(QStringLiteral("lm.lock"));
        QFile(path).open(QIODevice::WriteOnly);
        QFile::setPermissions(path, QFileDevice::ReadOwner);
        FileLock lock;
        QCOMPARE(lock.tryLock(path), FileLock::State::Held);
        FileLock second;
        QCOMPARE(second.tryLock(path), FileLock::State::HeldElsewhere);
    }

    // What a lock file tells of its holder; only a plain process number counts.
    void holderText_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("pid");
        QTest::addColumn<QString>("host");
        QTest::newRow("ours") << QByteArray("4711\nhost-a\n") << qint64(4711) << "host-a";
        QTest::newRow("no host") << QByteArray("4711") << qint64(4711) << "";
        QTest::newRow("empty") << QByteArray() << qint64(0) << "";
        QTest::newRow("zero") << QByteArray("0\nh\n") << qint64(0) << "";
        QTest::newRow("negative") << QByteArray("-5\nh\n") << qint64(0) << "";
        QTest::newRow("too large") << QByteArray("99999999999\nh\n") << qint64(0) << "";
        QTest::newRow("garbage") << QByteArray("12ab\nh\n") << qint64(0) << "";
    }

    void holderText()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, pid);
        QFETCH(QString, host);
        const LockHolder h = ParseLockHolder(content);
        QCOMPARE(h.pid, pid);
        QCOMPARE(h.host, host);
    }
};

QTEST_GUILESS_MAIN(TestDataDirLock)
#include "test_data_dir_lock.moc"
