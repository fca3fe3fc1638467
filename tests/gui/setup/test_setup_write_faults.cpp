// The setup dialog's writes made to fail in turn, each once: the snapshot of lm.ini, the
// writes while a tariff is edited, the save, the putting back on cancel and the reload. The
// user is told at most once per failure, a failed save can be tried again, and lm.ini ends
// either as it was or as saved: when the old file cannot be put back its snapshot (temp.ini)
// is kept as the only copy.
#include "texts/messages.h"
#include "gui/setup/setup_dialog.h"
#include "monitor/settings.h"
#include "storage/settings_file.h"
#include "storage/text_file.h"
#include "support/temp_data_dir.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace linjemon;
using linjemon::testsupport::crlf;
using linjemon::testsupport::TempDataDir;

namespace {

const QByteArray kIni = crlf({"[OPPSTART]", "Alt1=Oppringt nettverk", "Alt2=", "Alt3=", "Alt4=", "",
                              "[TAKSTER]", "Kommunetakst=", "Helg=", "",
                              "[TELE]", "Aktiv=KOMMUNETAKST", "",
                              "[Kommunetakst]", "Start=0,45", "Tid1=0800/1700/60/0,22/1/0/0", "Tid2=1700/0800/120/0,22/1/1/1", "Tid3=", "Tid4=", "",
                              "[Helg]", "Start=0", "Tid1=0000/2400/300/0,22/0/1/1", "Tid2=", "Tid3=", "Tid4=", "",
                              "[LEVERANDOR]", "SN Privat=", "",
                              "[INTERNET]", "Betaler=1", "Aktiv=SN Privat", "",
                              "[SN Privat]", "Fritot=300", "Start=0", "Tid1=0000/2400/60/0,30/30/1/1/1", "Tid2=", "Tid3=", "Tid4=", "",
                              "[BRUKERE]", "Login=2", "Antall=1", "1=OLA", "",
                              "[FORSINKELSE]", "Telefon=0", "Internet=0", "",
                              "[LAND]", "Valg=1"});

enum class Ending { Save,
                    Cancel };

struct Run {
    SetupRunResult result;
    int writes = 0;
    int warned = 0;
    QByteArray ini;
    QByteArray snapshot;
    bool snapshotKept = false;
    QStringList leftovers;
};

// Opens the dialog, chooses Danish, switches the telephone tariff (which writes the tariff
// shown), and saves (a save that fails is tried once more) or cancels. Write `k` fails.
Run runDialog(Ending ending, int k)
{
    TempDataDir dir(TempDataDir::InMemory {});
    dir.write(QStringLiteral("lm.ini"), kIni);
    ApplyLanguage(1);
    Run run;
    setWriteFaultHook([&run, k](const QString &) {
        return run.writes++ == k ? QStringLiteral("No space left on device") : QString();
    });
    run.result = RunSetupDialog(dir.path(), nullptr, {}, [&](SetupDialog &f) {
        f.hooks().warn = [&run](const QString &, const QString &) { ++run.warned; };
        f.hooks().askYesNo = [](const QString &, const QString &, bool) { return true; };
        QTimer::singleShot(0, &f, [&f, ending] {
            f.findChild<QRadioButton *>("dansk")->click();
            f.onPhoneGroupEntered();
            f.findChild<QComboBox *>("tlfNavn")->setCurrentIndex(1);
            f.onPhoneGroupChosen();
            if (ending == Ending::Cancel) {
                f.onCancelClicked();
                return;
            }
            f.onSaveClicked();
            if (f.isVisible())
                f.onSaveClicked();
            if (f.isVisible())
                f.reject();
        });
    });
    setWriteFaultHook({});
    ApplyLanguage(1);
    run.ini = dir.read(QStringLiteral("lm.ini"));
    run.snapshotKept = dir.exists(QStringLiteral("temp.ini"));
    run.snapshot = dir.read(QStringLiteral("temp.ini"));
    for (const QString &f : dir.entries())
        if (f != QLatin1String("lm.ini") && f != QLatin1String("temp.ini"))
            run.leftovers.append(f);
    return run;
}

QString language(const QByteArray &ini)
{
    SettingsFile f;
    f.IniLoad(ini);
    return f.IniReadString(QStringLiteral("LAND"), QStringLiteral("Valg"), QString());
}

} // namespace

class TestSetupWriteFaults : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { setWriteFaultHook({}); }

    void everyWriteFailsOnce_data()
    {
        QTest::addColumn<int>("ending");
        QTest::addColumn<int>("k");
        for (const Ending ending : {Ending::Save, Ending::Cancel}) {
            const Run clean = runDialog(ending, -1);
            QCOMPARE(clean.warned, 0);
            QVERIFY(clean.result.error.isEmpty());
            QVERIFY(!clean.snapshotKept);
            QCOMPARE(language(clean.ini), ending == Ending::Save ? QStringLiteral("3") : QStringLiteral("1"));
            QVERIFY(clean.writes >= 2);
            for (int k = 0; k < clean.writes; ++k)
                QTest::addRow("%s, write %d fails", ending == Ending::Save ? "save" : "cancel", k) << int(ending) << k;
        }
    }

    void everyWriteFailsOnce()
    {
        QFETCH(int, ending);
        QFETCH(int, k);
        const Run run = runDialog(Ending(ending), k);
        QVERIFY2(run.leftovers.isEmpty(), qPrintable(run.leftovers.join(u' ')));
        // Told once: by the dialog, or by the result its opener shows.
        QCOMPARE(run.warned + (run.result.error.isEmpty() ? 0 : 1), 1);
        // lm.ini is whole: as it was, or as saved.
        const QString lang = language(run.ini);
        QVERIFY2(lang == u"1" || lang == u"3", qPrintable(lang));
        if (run.result.saved)
            QCOMPARE(lang, QStringLiteral("3"));
        if (!run.result.error.isEmpty()) {
            // The snapshot could not be made (the dialog did not open), or the old file could
            // not be put back: then the snapshot is kept and holds it.
            QVERIFY(!run.result.saved);
            if (run.snapshotKept)
                QCOMPARE(run.snapshot, kIni);
            else
                QCOMPARE(run.ini, kIni);
        } else {
            QVERIFY(!run.snapshotKept);
            if (Ending(ending) == Ending::Cancel)
                QCOMPARE(run.ini, kIni);
            else
                QVERIFY(run.result.saved); // a save that failed once went through the second time
        }
    }
};

QTEST_MAIN(TestSetupWriteFaults)
#include "test_setup_write_faults.moc"
