// The setup dialog's save and [TILKOBLING]: the section is kept where it is and as it is, its
// keys change in place, and a file without it stays without it until a name is chosen.

#include "admin/setup_model.h"
#include "storage/data_dir.h"
#include "storage/settings_file.h"
#include "support/temp_data_dir.h"

#include <QTest>

using namespace linjemon;
using linjemon::testsupport::crlf;
using linjemon::testsupport::TempDataDir;

namespace {

const QByteArray kHead = crlf({"[OPPSTART]", "Alt1=Oppringt nettverk", "Alt2=", "Alt3=", "Alt4=", ""});
// Stored in an order of its own, with a key the program does not know and another section after.
const QByteArray kSection = crlf({"[TILKOBLING]", "Program1=pppd", "Maalt=0", "Egen=beholdes",
                                  "Grensesnitt1=ppp*", "Nettverk2=Mobilt bredband", ""});
const QByteArray kTail = crlf({"[LAND]", "Valg=1"});

// The lines of the [TILKOBLING] section of the file, header to the line before the next header.
QList<QByteArray> sectionLines(const QByteArray &file)
{
    const QList<QByteArray> lines = file.split('\n');
    QList<QByteArray> out;
    bool inside = false;
    for (QByteArray l : lines) {
        l = l.trimmed();
        if (l.startsWith('['))
            inside = l == "[TILKOBLING]";
        if (inside && !l.isEmpty())
            out.append(l);
    }
    return out;
}

} // namespace

class TestOnlineSetup : public QObject {
    Q_OBJECT

private slots:
    // What the dialog hands back on saving (as read, or changed) and what the file then holds.
    void saveKeepsTheSection_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("change"); // 0 none, 1 a name changed, 2 a name cleared, 3 names added
        QTest::addColumn<QList<QByteArray>>("section");
        const QList<QByteArray> asStored {"[TILKOBLING]", "Program1=pppd", "Maalt=0",
                                          "Egen=beholdes", "Grensesnitt1=ppp*", "Nettverk2=Mobilt bredband"};
        QTest::newRow("saved as read") << kHead + kSection + kTail << 0 << asStored;
        QTest::newRow("a name changed in place")
            << kHead + kSection + kTail << 1
            << QList<QByteArray> {"[TILKOBLING]", "Program1=pppd", "Maalt=0",
                                  "Egen=beholdes", "Grensesnitt1=wwan0", "Nettverk2=Mobilt bredband"};
        QTest::newRow("a name cleared keeps its key")
            << kHead + kSection + kTail << 2
            << QList<QByteArray> {"[TILKOBLING]", "Program1=", "Maalt=0",
                                  "Egen=beholdes", "Grensesnitt1=ppp*", "Nettverk2=Mobilt bredband"};
        QTest::newRow("no section, nothing chosen") << kHead + kTail << 0 << QList<QByteArray> {};
        QTest::newRow("no section, names chosen")
            << kHead + kTail << 3 << QList<QByteArray> {"[TILKOBLING]", "Grensesnitt1=wwan0", "Program3=pppd", "Maalt=1"};
    }
    void saveKeepsTheSection()
    {
        QFETCH(QByteArray, before);
        QFETCH(int, change);
        QFETCH(QList<QByteArray>, section);
        TempDataDir dir;
        dir.write(QStringLiteral("lm.ini"), before);
        SetupRead read = ReadSetupFile(dir.path(), 1);
        QVERIFY(read.tidied.ok);
        SetupValues v = read.values;
        if (change == 1)
            v.online.interfaces[0] = QStringLiteral("wwan0");
        else if (change == 2)
            v.online.programs[0].clear();
        else if (change == 3) {
            v.online.interfaces[0] = QStringLiteral("wwan0");
            v.online.programs[2] = QStringLiteral("pppd");
            v.online.metered = true;
        }
        QVERIFY(SaveSetupValues(dir.path(), v).ok);
        const QByteArray after = dir.read(QStringLiteral("lm.ini"));
        QCOMPARE(sectionLines(after), section);
        // Read back, the dialog finds what it saved.
        QCOMPARE(ReadSetupFile(dir.path(), 1).values.online, v.online);
    }

    // A tariff may not take the section's name.
    void sectionNameIsReserved()
    {
        QCOMPARE(CheckNewTariffName(QStringLiteral("Tilkobling"), {}, {}), NameProblem::Reserved);
    }
};

QTEST_APPLESS_MAIN(TestOnlineSetup)
#include "test_online_setup.moc"
