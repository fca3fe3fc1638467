// Volumes as the user reads them: MB below 1 GB, GB of 10^9 bytes, a decimal comma; and the
// tray tooltip of a Session in each language.
#include "texts/volume_text.h"

#include <QtTest>

using namespace linjemon;

class TestVolumeText : public QObject {
    Q_OBJECT
private slots:
    void units_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("nothing") << quint64(0) << "0,0 MB";
        // Megabytes are shown with one decimal, rounded half up: 49999 bytes is 0,049999 MB and
        // shows as 0,0, while 50000 is 0,05 and rounds to 0,1.
        QTest::newRow("below half a tenth") << quint64(49999) << "0,0 MB";
        QTest::newRow("half a tenth rounds up") << quint64(50000) << "0,1 MB";
        QTest::newRow("MB are 10^6") << quint64(12345678) << "12,3 MB";
        QTest::newRow("just below 1 GB stays MB") << quint64(999949999) << "999,9 MB";
        // 999950000 bytes is 999,95 MB, which would round to 1000,0 MB, so the text switches to GB
        // with two decimals: 0,99995 GB shows as 1,00.
        QTest::newRow("rounds to 1000 MB: GB") << quint64(999950000) << "1,00 GB";
        QTest::newRow("GB are 10^9") << quint64(1000000000) << "1,00 GB";
        // 12345000000 bytes is 12,345 GB and rounds half up to 12,35.
        QTest::newRow("hundredths rounded half up") << quint64(12345000000) << "12,35 GB";
        // At the top of the quint64 range the whole integer part of the GB figure is kept, and
        // only the hundredths are rounded.
        QTest::newRow("largest count") << quint64(18446744073709551615ull) << "18446744073,71 GB";
    }
    void units()
    {
        QFETCH(quint64, bytes);
        QTEST(VolumeText(bytes), "shown");
    }

    void sessionToolTip_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Norwegian") << 1 << true << "Linjemon - på nett 1:02:03\nMottatt 1,50 GB, sendt 20,0 MB";
        QTest::newRow("Swedish") << 2 << true << "Linjemon - uppkopplad 1:02:03\nMottaget 1,50 GB, skickat 20,0 MB";
        QTest::newRow("Danish") << 3 << true << "Linjemon - på nettet 1:02:03\nModtaget 1,50 GB, sendt 20,0 MB";
        QTest::newRow("no counted interface: time alone") << 1 << false << "Linjemon - på nett 1:02:03";
    }
    void sessionToolTip()
    {
        QFETCH(int, language);
        QFETCH(bool, known);
        // 3723 s is 1 h 2 min 3 s, shown as 1:02:03; 1500000000 bytes shows as 1,50 GB and
        // 20000000 as 20,0 MB. When known is false, only the time line is given, with no newline.
        QTEST(SessionToolTipText(language, 3723, known, 1500000000, 20000000), "shown");
    }
};

QTEST_GUILESS_MAIN(TestVolumeText)
#include "test_volume_text.moc"
