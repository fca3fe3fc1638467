// What the Recorder tells when a write of its start-up fails: the notice names what failed.
#include "monitor/recorder.h"
#include "storage/text_file.h"
#include "support/temp_data_dir.h"

#include <QSignalSpy>
#include <QtTest>

using namespace linjemon;
using namespace linjemon::testsupport;

class TestStartNotices : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { setWriteFaultHook({}); }

    // The file whose write fails at the start, and how the notice begins. lm.tb and lm.ib are
    // the backups of logs of more than 10 lines; lm.tlf takes the pending line of lm.txx.
    void failedStartWriteIsNamed_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("told");
        QTest::newRow("telephone backup") << "lm.tb" << "Sikkerhetskopien av loggfilen kunne ikke lages (";
        QTest::newRow("internet backup") << "lm.ib" << "Sikkerhetskopien av loggfilen kunne ikke lages (";
        QTest::newRow("the merge into the log") << "lm.tlf" << "Loggfilen kan ikke skrives (";
    }
    void failedStartWriteIsNamed()
    {
        QFETCH(QString, failing);
        TempDataDir dir;
        QByteArray log;
        for (int day = 10; day <= 21; ++day)
            log += "202405" + QByteArray::number(day) + " 090000 091000 60 0,22 0,75 (ALLE)\r\n";
        dir.write(QStringLiteral("lm.ini"), crlf({"[OPPSTART]", "Alt1=Oppringt", "[TELE]", "Aktiv=Lokal", "[Lokal]",
                                                  "Start=0,75", "Tid1=0000/2359/60/0,22/1/1/1"}));
        dir.write(QStringLiteral("lm.tlf"), log);
        dir.write(QStringLiteral("lm.isp"), log);
        dir.write(QStringLiteral("lm.txx"), crlf({"20240610 220000 220512 60 0,22 0,75 (ALLE)"}));
        setWriteFaultHook([&](const QString &path) {
            return QFileInfo(path).fileName() == failing ? QStringLiteral("No space left on device") : QString();
        });
        Recorder recorder(dir.path(), [](const Settings &) { return false; }, [] { return QDateTime(QDate(2024, 6, 11), QTime(12, 0)); });
        QSignalSpy notices(&recorder, &Recorder::writeNotice);
        (void)recorder.start();
        QCOMPARE(notices.size(), 1);
        const QString text = notices[0][0].toString();
        QFETCH(QString, told);
        QVERIFY2(text.startsWith(told) && text.contains(u"No space left on device"), qPrintable(text));
        QCOMPARE(notices[0][1].toBool(), true);
    }
};

QTEST_GUILESS_MAIN(TestStartNotices)
#include "test_start_notices.moc"
