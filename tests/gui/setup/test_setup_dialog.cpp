// The setup dialog, driven on a real lm.ini in a temporary directory.

#include "storage/data_dir.h"
#include "texts/messages.h"
#include "gui/tray/wiring.h"
#include "admin/setup_model.h"
#include "gui/setup/setup_dialog.h"
#include "gui/tray/tray_controller.h"
#include "gui/tray/user_choice.h"
#include "support/fake_services.h"
#include "monitor/settings.h"
#include "storage/settings_file.h"
#include "storage/text_file.h"
#include "support/temp_data_dir.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QFocusEvent>
#include <QAction>

#include <memory>

#include <sys/stat.h>

using namespace linjemon;
using linjemon::testsupport::crlf;
using linjemon::testsupport::TempDataDir;

namespace {

// The TELE/Aktiv value is upper case while the group is written Kommunetakst, to test a
// case-insensitive match. A phone Tid row reads from/to/tick
// seconds/price/weekday/Saturday/Sunday: Tid2 gives tlfFra2 1700, tlfSek2 120 and Sunday ticked. A
// provider row has one more field after the price, the free part shown in betFri.
const QByteArray kSample = crlf({"[OPPSTART]", "Alt1=Oppringt nettverk", "Alt2=", "Alt3=", "Alt4=", "",
                                 "[TAKSTER]", "Kommunetakst=", "Helg=", "Riks=", "",
                                 "[TELE]", "Aktiv=KOMMUNETAKST", "",
                                 "[Kommunetakst]", "Start=0,45", "Tid1=0800/1700/60/0,22/1/0/0", "Tid2=1700/0800/120/0,22/1/1/1", "Tid3=", "Tid4=", "",
                                 "[Helg]", "Start=0", "Tid1=0000/2400/300/0,22/0/1/1", "Tid2=", "Tid3=", "Tid4=", "",
                                 "[Riks]", "Start=1", "Tid1=0000/2400/30/0,50/1/1/1", "Tid2=", "Tid3=", "Tid4=", "",
                                 "[LEVERANDOR]", "SN Privat=", "",
                                 "[INTERNET]", "Betaler=1", "Aktiv=SN Privat", "",
                                 "[SN Privat]", "Fritot=300", "Start=0", "Tid1=0000/2400/60/0,30/30/1/1/1", "Tid2=", "Tid3=", "Tid4=", "",
                                 "[ALARM]", "Varsel-1=1", "Lengde-1=60", "Varsel-2=0", "Lengde-2=30", "Lydvalg=2", "Beep=5", "Wav=3",
                                 "WavFilCaption=Velg WAV-fil", "WavFil=", "Visuell=1", "VisuellLengde=5", "",
                                 "[BRUKERE]", "Login=2", "Antall=2", "1=OLA", "2=KARI", "",
                                 "[FORSINKELSE]", "Telefon=0", "Internet=0", "",
                                 "[LAND]", "Valg=1"});

// A dialog on a data directory, with every hook answered by the test.
struct Harness {
    TempDataDir dir;
    std::unique_ptr<SetupDialog> form;
    // One entry per warn call, caption and text joined by '|'.
    QStringList warned; // "caption|text"
    // The last field is Y or N, the default button the dialog proposed.
    QStringList asked;  // "caption|text|yesDefault"
    bool answer = true;
    // Taken from the front one per question. When the list is empty the answer is an empty string,
    // which the dialog treats as a cancelled question.
    QStringList newNames;    // answers of NewNameDialog, in order
    QStringList userNames;   // answers of NewUserDialog, in order
    QStringList userPrompts; // "header|label|name" asked of NewUserDialog
    QString pickedTitle;
    QString chosenFile;
    QList<QList<int>> soundTests;
    QList<int> mainTexts;

    // The default QByteArray() is null, so no lm.ini is written and the dialog starts on a fresh
    // directory. show=false keeps the form hidden.
    explicit Harness(const QByteArray &ini = QByteArray(), bool show = true)
    {
        if (!ini.isNull())
            dir.write(QStringLiteral("lm.ini"), ini);
        ApplyLanguage(1);
        form = std::make_unique<SetupDialog>(dir.path(), 1);
        // The hooks are installed before show(), so anything the dialog reports when it is shown
        // reaches these lists.
        hook(*form);
        if (show)
            form->show();
    }

    void hook(SetupDialog &f)
    {
        f.hooks().warn = [this](const QString &c, const QString &t) { warned.append(c + QLatin1Char('|') + t); };
        f.hooks().askYesNo = [this](const QString &c, const QString &t, bool yes) {
            asked.append(c + QLatin1Char('|') + t + QLatin1Char('|') + (yes ? u'Y' : u'N'));
            return answer;
        };
        f.hooks().askNewName = [this](const QString &, const QString &) {
            // Takes the next queued name, or an empty string once the queue is used up.
            return newNames.isEmpty() ? QString() : newNames.takeFirst();
        };
        f.hooks().askUserName = [this](const QString &h, const QString &l, const QString &n) {
            userPrompts.append(h + QLatin1Char('|') + l + QLatin1Char('|') + n);
            // Logs the header, label and suggested name before answering.
            return userNames.isEmpty() ? QString() : userNames.takeFirst();
        };
        f.hooks().pickProgramTitle = [this](int) { return pickedTitle; };
        f.hooks().chooseWavFile = [this](const QString &) { return chosenFile; };
        // Uses the real WavFileProblem check, so a test file must really pass as playable.
        f.hooks().checkWavFile = [](const QString &path) { return WavFileProblem(path); };
        // Records {beeps, plays} for each sound test.
        f.hooks().playSoundTest = [this](int beeps, int plays, const QString &) { soundTests.append({beeps, plays}); };
        f.hooks().applyMainTexts = [this](int code) { mainTexts.append(code); };
    }

    // Raw bytes, for byte-for-byte comparisons of the file.
    QByteArray file() const { return dir.read(QStringLiteral("lm.ini")); }
    QString read(const QString &section, const QString &key) const
    {
        SettingsFile ini;
        ini.IniOpen(SettingsPath(dir.path()));
        return ini.IniReadString(section, key, QStringLiteral("<none>"));
    }
    // Key names of a section, in file order.
    QStringList keys(const QString &section) const
    {
        SettingsFile ini;
        ini.IniOpen(SettingsPath(dir.path()));
        QStringList names;
        ini.IniReadSection(section, names);
        return names;
    }
    QStringList comboEntries(QComboBox *c) const
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out.append(c->itemText(i));
        return out;
    }
    QStringList users() const
    {
        QStringList out;
        for (int i = 0; i < form->findChild<QListWidget *>("brukAlle")->count(); ++i)
            out.append(form->findChild<QListWidget *>("brukAlle")->item(i)->text());
        return out;
    }
    // The user picks entry `index` of a tariff list: the combo is entered, then changed.
    void pick(QComboBox *combo, int index)
    {
        // tlfNavn takes the phone path; any other combo is treated as the provider combo.
        if (combo == form->findChild<QComboBox *>("tlfNavn"))
            form->onPhoneGroupEntered();
        else
            form->onProviderEntered();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
};

// The four window title fields, tittel1 .. tittel4.
std::array<QLineEdit *, 4> titles(const SetupDialog &f)
{
    // Index i holds tittelN with N = i + 1.
    std::array<QLineEdit *, 4> fields {};
    for (int i = 0; i < 4; ++i)
        fields[i] = f.findChild<QLineEdit *>(QStringLiteral("tittel%1").arg(i + 1));
    return fields;
}

// Bytes that WavFileProblem accepts as a playable file. choosingTheWavFile sets them against a
// plain text file, which it refuses.
QByteArray WavBytes()
{
    QByteArray wav("RIFF");
    wav += QByteArray("\x24\x00\x00\x00", 4) + "WAVEfmt ";
    return wav + QByteArray(32, '\0');
}

} // namespace

class TestSetupDialog : public QObject {
    Q_OBJECT

private slots:
    void namesAndDesign()
    {
        // Left hidden: only names, geometry and widget limits are checked.
        Harness h(QByteArray(), false);
        SetupDialog &f = *h.form;
        QCOMPARE(f.size(), QSize(568, 379));
        QCOMPARE(f.windowTitle(), QStringLiteral("Linjemon - Version 3.0"));
        QCOMPARE(f.findChild<QTabWidget *>("PageControl1")->count(), 7);
        const QStringList sheets = {"Tjeneste", "Telefon", "Betaling", "Alarm", "Brukere", "Forsinkelse", "TabSheet1"};
        // The tabs must keep this order and these object names.
        for (int i = 0; i < 7; ++i)
            QCOMPARE(f.findChild<QTabWidget *>("PageControl1")->widget(i)->objectName(), sheets[i]);
        for (const char *name : {"tlfFra1", "tlfSondag4", "betFri3", "betSondag4", "alLydWavVelgfil", "brukAlle",
                                 "forsBetBryter", "dansk", "Panel14", "Norsk3", "Dansk3b", "Label23"})
            QVERIFY2(f.findChild<QWidget *>(QLatin1String(name)), name);
        // tlfFra2 sits directly on the Telefon sheet.
        QCOMPARE(f.findChild<QLineEdit *>(QStringLiteral("tlfFra2"))->parentWidget(), f.findChild<QWidget *>("Telefon"));
        QCOMPARE(f.findChild<QLineEdit *>("tlfFra1")->maxLength(), 4);
        QCOMPARE(f.findChild<QLineEdit *>("betSek1")->maxLength(), 4);
        QCOMPARE(f.findChild<QSpinBox *>("alForstLengde")->maximum(), 999);
        QCOMPARE(f.findChild<QSpinBox *>("alLydBeepLengde")->maximum(), 99);
        QCOMPARE(f.findChild<QSpinBox *>("alForstLengde")->minimum(), 1);
        // A range of -60 to 60 in steps of 10, so six Left key presses take it from 0 to -60.
        QCOMPARE(f.findChild<QSlider *>("forsTlfBryter")->minimum(), -60);
        QCOMPARE(f.findChild<QSlider *>("forsTlfBryter")->maximum(), 60);
        QCOMPARE(f.findChild<QSlider *>("forsTlfBryter")->singleStep(), 10);
        QCOMPARE(f.findChild<QSlider *>("forsTlfBryter")->tickInterval(), 10);
        // The designed column widths of the phone header.
        const QList<int> tlf2 = {50, 50, 100, 100, 70, 70, 70};
        for (int i = 0; i < tlf2.size(); ++i)
            QCOMPARE(f.findChild<QHeaderView *>("tlfHead2")->sectionSize(i), tlf2[i]);
        const QList<int> bet1 = {80, 160, 90, 181};
        for (int i = 0; i < bet1.size(); ++i)
            QCOMPARE(f.findChild<QHeaderView *>("betHead1")->sectionSize(i), bet1[i]);
        QVERIFY(!f.findChild<QHeaderView *>("tlfHead1")->sectionsClickable());
        QCOMPARE(f.findChild<QHeaderView *>("betHead2")->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("antall minutter"));
        // BitBtn2 is the default button, so Enter saves.
        QVERIFY(f.findChild<QPushButton *>("BitBtn2")->isDefault());
    }

    // A fresh file: no titles, only the register-new entry and nothing selected, the designed
    // radio buttons of the defaults, every spin box at its minimum, both delays at 0.
    void freshFileGivesTheDefaults()
    {
        Harness h;
        SetupDialog &f = *h.form;
        QVERIFY(h.warned.isEmpty());
        for (QLineEdit *t : titles(f))
            QVERIFY(t->text().isEmpty());
        QCOMPARE(h.comboEntries(f.findChild<QComboBox *>("tlfNavn")), QStringList {"(Registrer ny)"});
        QCOMPARE(h.comboEntries(f.findChild<QComboBox *>("betNavn")), QStringList {"(Registrer ny)"});
        // Nothing is selected even though the register-new entry is present.
        QCOMPARE(f.findChild<QComboBox *>("tlfNavn")->currentIndex(), -1);
        QCOMPARE(f.findChild<QComboBox *>("betNavn")->currentIndex(), -1);
        QVERIFY(f.findChild<QRadioButton *>("betNei")->isChecked());
        QVERIFY(!f.findChild<QComboBox *>("betNavn")->isEnabled());
        QVERIFY(!f.findChild<QLineEdit *>("betFra1")->isEnabled());
        QVERIFY(f.findChild<QRadioButton *>("alLydIngen")->isChecked());
        QVERIFY(f.findChild<QRadioButton *>("brukIngen")->isChecked());
        QVERIFY(!f.findChild<QListWidget *>("brukAlle")->isEnabled());
        QVERIFY(f.findChild<QRadioButton *>("norsk")->isChecked());
        // Every spin box starts at its minimum of 1.
        for (QSpinBox *s : {f.findChild<QSpinBox *>("alForstLengde"), f.findChild<QSpinBox *>("alEtterLengde"), f.findChild<QSpinBox *>("alLydBeepLengde"), f.findChild<QSpinBox *>("alLydWavLengde"), f.findChild<QSpinBox *>("alBoksLengde")})
            QCOMPARE(s->value(), 1);
        QCOMPARE(f.findChild<QSlider *>("forsTlfBryter")->value(), 0);
        QCOMPARE(f.findChild<QLabel *>("forsTlfSekund")->text(), QStringLiteral("0 sek"));
        QCOMPARE(f.findChild<QLabel *>("forsBetSekund")->text(), QStringLiteral("0 sek"));
        QCOMPARE(f.findChild<QPushButton *>("alLydWavVelgfil")->text(), QStringLiteral("Velg WAV-fil"));
        QCOMPARE(f.findChild<QLineEdit *>("tlfStart")->text(), QStringLiteral("0"));
        QCOMPARE(f.findChild<QTabWidget *>("PageControl1")->currentIndex(), 0);
    }

    void loadsEveryControl()
    {
        Harness h(kSample);
        SetupDialog &f = *h.form;
        QCOMPARE(f.findChild<QLineEdit *>("tittel1")->text(), QStringLiteral("Oppringt nettverk"));
        QCOMPARE(h.comboEntries(f.findChild<QComboBox *>("tlfNavn")), (QStringList {"Kommunetakst", "Helg", "Riks", "(Registrer ny)"}));
        // TELE/Aktiv in other letter case selects the group.
        QCOMPARE(f.findChild<QComboBox *>("tlfNavn")->currentText(), QStringLiteral("Kommunetakst"));
        QCOMPARE(f.findChild<QLineEdit *>("tlfStart")->text(), QStringLiteral("0,45"));
        QCOMPARE(f.findChild<QLineEdit *>("tlfFra2")->text(), QStringLiteral("1700"));
        QCOMPARE(f.findChild<QLineEdit *>("tlfSek2")->text(), QStringLiteral("120"));
        // From "1/0/0" in Tid1 and "1/1/1" in Tid2.
        QVERIFY(f.findChild<QCheckBox *>("tlfHverdag1")->isChecked() && !f.findChild<QCheckBox *>("tlfLordag1")->isChecked()
                && f.findChild<QCheckBox *>("tlfSondag2")->isChecked());
        QCOMPARE(f.findChild<QComboBox *>("betNavn")->currentText(), QStringLiteral("SN Privat"));
        QCOMPARE(f.findChild<QLineEdit *>("betFriTot")->text(), QStringLiteral("300"));
        // 30 is the fifth field of the provider's Tid1.
        QCOMPARE(f.findChild<QLineEdit *>("betFri1")->text(), QStringLiteral("30"));
        QVERIFY(f.findChild<QCheckBox *>("betHverdag1")->isChecked() && f.findChild<QCheckBox *>("betSondag1")->isChecked());
        QVERIFY(f.findChild<QRadioButton *>("betJa")->isChecked());
        QVERIFY(f.findChild<QLineEdit *>("betFra1")->isEnabled());
        QVERIFY(f.findChild<QCheckBox *>("alForst")->isChecked());
        QCOMPARE(f.findChild<QSpinBox *>("alForstLengde")->value(), 60);
        QVERIFY(f.findChild<QRadioButton *>("alLydBeep")->isChecked());
        QVERIFY(f.findChild<QSpinBox *>("alLydBeepLengde")->isEnabled());
        // Varsel-2=0 leaves the second alarm unticked, so its length is disabled.
        QVERIFY(!f.findChild<QSpinBox *>("alEtterLengde")->isEnabled());
        QCOMPARE(f.findChild<QSpinBox *>("alBoksLengde")->value(), 5);
        QVERIFY(f.findChild<QRadioButton *>("brukLogin")->isChecked());
        QVERIFY(f.findChild<QPushButton *>("brukNy")->isEnabled());
        QCOMPARE(h.users(), (QStringList {"OLA", "KARI"}));
    }

    void saveWritesTheListedNameAndEveryKey()
    {
        Harness h(kSample);
        SetupDialog &f = *h.form;
        // Six steps of 10 from the stored 0.
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(f.findChild<QSlider *>("forsBetBryter"), Qt::Key_Left);
        QCOMPARE(f.findChild<QSlider *>("forsBetBryter")->value(), -60);
        QCOMPARE(f.findChild<QLabel *>("forsBetSekund")->text(), QStringLiteral("-60 sek"));
        f.findChild<QLineEdit *>("tittel2")->setText(QStringLiteral("Modem"));
        // A real click on the save button.
        QTest::mouseClick(f.findChild<QPushButton *>("BitBtn2"), Qt::LeftButton);
        QVERIFY(h.warned.isEmpty());
        QVERIFY(f.saved());
        QVERIFY(!f.isVisible());
        QCOMPARE(f.result(), int(QDialog::Accepted));
        // When saved, TELE/Aktiv is written in the group's own case and FORSINKELSE/Internet is
        // -60. Every other section keeps its place and keys.
        QCOMPARE(h.file(),
                 crlf({"[OPPSTART]", "Alt1=Oppringt nettverk", "Alt2=Modem", "Alt3=", "Alt4=", "",
                       "[TAKSTER]", "Kommunetakst=", "Helg=", "Riks=", "",
                       "[TELE]", "Aktiv=Kommunetakst", "",
                       "[Kommunetakst]", "Start=0,45", "Tid1=0800/1700/60/0,22/1/0/0", "Tid2=1700/0800/120/0,22/1/1/1",
                       "Tid3=", "Tid4=", "",
                       "[Helg]", "Start=0", "Tid1=0000/2400/300/0,22/0/1/1", "Tid2=", "Tid3=", "Tid4=", "",
                       "[Riks]", "Start=1", "Tid1=0000/2400/30/0,50/1/1/1", "Tid2=", "Tid3=", "Tid4=", "",
                       "[LEVERANDOR]", "SN Privat=", "",
                       "[INTERNET]", "Betaler=1", "Aktiv=SN Privat", "",
                       "[SN Privat]", "Fritot=300", "Start=0", "Tid1=0000/2400/60/0,30/30/1/1/1", "Tid2=", "Tid3=",
                       "Tid4=", "",
                       "[ALARM]", "Varsel-1=1", "Lengde-1=60", "Varsel-2=0", "Lengde-2=30", "Lydvalg=2", "Beep=5",
                       "Wav=3", "WavFilCaption=Velg WAV-fil", "WavFil=", "Visuell=1", "VisuellLengde=5", "",
                       "[FORSINKELSE]", "Telefon=0", "Internet=-60", "",
                       "[LAND]", "Valg=1", "",
                       // BRUKERE is written afresh, so it moves to the end.
                       "[BRUKERE]", "Antall=2", "1=OLA", "2=KARI", "Login=2"}));
    }

    void saveWithAnInvalidRowStaysOpen()
    {
        Harness h(kSample);
        SetupDialog &f = *h.form;
        // Two commas, so the price is not a number.
        f.findChild<QLineEdit *>("tlfPris2")->setText(QStringLiteral("0,2,2"));
        f.onSaveClicked();
        QVERIFY(f.isVisible());
        QVERIFY(!f.saved());
        // Message 21 is the bad-number warning.
        QCOMPARE(h.warned, QStringList {QStringLiteral("Advarsel!|") + MessageText(1, 21)});
        QVERIFY(SetupDialog::isMarkedBad(f.findChild<QLineEdit *>("tlfPris2")));
        QVERIFY(!SetupDialog::isMarkedBad(f.findChild<QLineEdit *>("tlfPris1")));
        // The rows were written all the same; a cancel undoes that through the snapshot.
        QCOMPARE(h.read(QStringLiteral("Kommunetakst"), QStringLiteral("Tid2")), QStringLiteral("1700/0800/120/0,2,2/1/1/1"));
        f.findChild<QLineEdit *>("tlfPris2")->setText(QStringLiteral("0,22"));
        f.onSaveClicked();
        QVERIFY(f.saved());
        QVERIFY(!SetupDialog::isMarkedBad(f.findChild<QLineEdit *>("tlfPris2")));
    }

    // A tick that is not a whole number of seconds is refused like any other bad number: the
    // save warns, paints the field red and leaves the dialog open; a whole number clears it.
    void aTickThatIsNotWholeIsRefused_data()
    {
        // false tests tlfSek1 on the Telefon tab and true tests betSek1 on the Internett tab.
        QTest::addColumn<bool>("provider");
        QTest::addColumn<QString>("tick");
        QTest::newRow("telephone 60,5") << false << "60,5";
        QTest::newRow("telephone empty") << false << "";
        // A negative tick is refused on the telephone side too.
        QTest::newRow("telephone -60") << false << "-60";
        QTest::newRow("internet 60,5") << true << "60,5";
        QTest::newRow("internet empty") << true << "";
    }
    void aTickThatIsNotWholeIsRefused()
    {
        QFETCH(bool, provider);
        QFETCH(QString, tick);
        Harness h(kSample);
        SetupDialog &f = *h.form;
        QLineEdit *field = f.findChild<QLineEdit *>(provider ? "betSek1" : "tlfSek1");
        field->setText(tick);
        f.onSaveClicked();
        QVERIFY(!f.saved());
        QCOMPARE(h.warned, QStringList {QStringLiteral("Advarsel!|") + MessageText(1, 21)});
        QVERIFY(SetupDialog::isMarkedBad(field));
        // The mark shows as red text.
        QCOMPARE(field->palette().color(QPalette::Text), QColor(Qt::red));
        field->setText(QStringLiteral("60"));
        f.onSaveClicked();
        QVERIFY(f.saved());
        QVERIFY(!SetupDialog::isMarkedBad(field));
    }

    // Leaving the Telefon tab with 24:60 warns, paints the field red, keeps the tab, and the
    // value has been written all the same.
    void leavingTelefonWithAnInvalidTime()
    {
        Harness h(kSample);
        SetupDialog &f = *h.form;
        // Index 1 is the Telefon tab.
        f.findChild<QTabWidget *>("PageControl1")->setCurrentIndex(1);
        f.findChild<QLineEdit *>("tlfFra1")->clear();
        // Typed key by key, so the field's editing signals fire as they would for a user.
        QTest::keyClicks(f.findChild<QLineEdit *>("tlfFra1"), QStringLiteral("2460"));
        // Switching to tab 2 is refused because 2460 is not a valid time.
        f.findChild<QTabWidget *>("PageControl1")->setCurrentIndex(2);
        QCOMPARE(f.findChild<QTabWidget *>("PageControl1")->currentIndex(), 1);
        // Message 20 is the bad-time warning.
        QCOMPARE(h.warned, QStringList {QStringLiteral("Advarsel!|") + MessageText(1, 20)});
        QVERIFY(SetupDialog::isMarkedBad(f.findChild<QLineEdit *>("tlfFra1")));
        QCOMPARE(f.findChild<QLineEdit *>("tlfFra1")->palette().color(QPalette::Text), QColor(Qt::red));
        QCOMPARE(h.read(QStringLiteral("Kommunetakst"), QStringLiteral("Tid1")), QStringLiteral("2460/1700/60/0,22/1/0/0"));

        // A valid time lets the tab change through and turns the text black again.
        f.findChild<QLineEdit *>("tlfFra1")->setText(QStringLiteral("2400"));
        f.findChild<QTabWidget *>("PageControl1")->setCurrentIndex(2);
        QCOMPARE(f.findChild<QTabWidget *>("PageControl1")->currentIndex(), 2);
        QCOMPARE(f.findChild<QLineEdit *>("tlfFra1")->palette().color(QPalette::Text), QColor(Qt::black));
    }

    // A tab change refused for a bad tick length warns while the tab left is showing; it stays.
    void aRefusedTabChangeWarnsOverTheTabLeft_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("tickField");
        QTest::addColumn<int>("to");
        QTest::newRow("Telefon to Oppstart") << 1 << "tlfSek1" << 0;
        QTest::newRow("Telefon to Internett") << 1 << "tlfSek1" << 2;
        QTest::newRow("Telefon to Alarm") << 1 << "tlfSek1" << 3;
        QTest::newRow("Internett to Telefon") << 2 << "betSek1" << 1;
    }
    void aRefusedTabChangeWarnsOverTheTabLeft()
    {
        QFETCH(int, from);
        QFETCH(QString, tickField);
        QFETCH(int, to);
        Harness h(kSample);
        SetupDialog &f = *h.form;
        auto *tabs = f.findChild<QTabWidget *>("PageControl1");
        QList<int> showing;
        // The warn hook records which tab is showing when the warning comes. A single entry equal
        // to from shows the warning came while the old tab was still up.
        f.hooks().warn = [&](const QString &, const QString &) { showing.append(tabs->currentIndex()); };
        tabs->setCurrentIndex(from);
        f.findChild<QLineEdit *>(tickField)->setText(QStringLiteral("60,5"));
        // Clicks the tab bar at the target tab's centre, so the change goes through the tab bar
        // rather than through setCurrentIndex.
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(to).center());
        QCOMPARE(showing, QList<int> {from});
        QCOMPARE(tabs->currentIndex(), from);
    }

    void blankInAStartCostIsRefused()
    {
        Harness h(kSample);
        SetupDialog &f = *h.form;
        f.findChild<QTabWidget *>("PageControl1")->setCurrentIndex(2);
        // A blank inside a start cost.
        f.findChild<QLineEdit *>("betStart")->setText(QStringLiteral("1 50"));
        f.findChild<QTabWidget *>("PageControl1")->setCurrentIndex(3);
        QCOMPARE(f.findChild<QTabWidget *>("PageControl1")->currentIndex(), 2);
        QCOMPARE(h.warned, QStringList {QStringLiteral("Advarsel!|") + SetupNoticeText(1, SetupNotice::BlankInCost)});
        QVERIFY(SetupDialog::isMarkedBad(f.findChild<QLineEdit *>("betStart")));
        f.onSaveClicked();
        // The field stays bad, so the save is refused as well.
        QVERIFY(!f.saved());
    }

    void registeringANewGroupCopiesTheRows()
    {
        Harness h(kSample);
        SetupDialog &f = *h.form;
        // The tick is changed before registering, so the test can see that the new group copies
        // the rows on screen.
        f.findChild<QLineEdit *>("tlfSek1")->setText(QStringLiteral("30"));
        h.newNames = {QStringLiteral("Natt")};
        // Index 3 is the register-new entry after the three stored groups.
        h.pick(f.findChild<QComboBox *>("tlfNavn"), 3);
        // The new name goes in just before the register-new entry and becomes selected.
        QCOMPARE(h.comboEntries(f.findChild<QComboBox *>("tlfNavn")), (QStringList {"Kommunetakst", "Helg", "Riks", "Natt", "(Registrer ny)"}));
        QCOMPARE(f.findChild<QComboBox *>("tlfNavn")->currentIndex(), 3);
        // The new group is added as the last key of TAKSTER.
        QCOMPARE(h.keys(QStringLiteral("TAKSTER")), (QStringList {"Kommunetakst", "Helg", "Riks", "Natt"}));
        QCOMPARE(h.read(QStringLiteral("TELE"), QStringLiteral("Aktiv")), QStringLiteral("Natt"));
        QCOMPARE(h.read(QStringLiteral("Natt"), QStringLiteral("Start")), QStringLiteral("0,45"));
        // The tick of 30 typed on screen was copied into the new group.
        QCOMPARE(h.read(QStringLiteral("Natt"), QStringLiteral("Tid1")), QStringLiteral("0800/1700/30/0,22/1/0/0"));
        // Entering the combo stored the rows under the group selected before as well.
        QCOMPARE(h.read(QStringLiteral("Kommunetakst"), QStringLiteral("Tid1")), QStringLiteral("0800/1700/30/0,22/1/0/0"));
        QVERIFY(f.findChild<QPushButton *>("tlfSlett")->isEnabled());
        QVERIFY(f.findChild<QLineEdit *>("tlfFra1")->isEnabled());
    }

    void cancellingTheRegistrationRestoresTheSelection()
    {
        Harness h(kSample);
        SetupDialog &f = *h.form;
        // Index 1 is Helg.
        h.pick(f.findChild<QComboBox *>("tlfNavn"), 1);
        // Helg's stored Start of 0 is now on screen.
        QCOMPARE(f.findChild<QLineEdit *>("tlfStart")->text(), QStringLiteral("0"));
        f.findChild<QLineEdit *>("tlfStart")->setText(QStringLiteral("9"));
        h.pick(f.findChild<QComboBox *>("tlfNavn"), 3); // the register-new entry; the dialog is cancelled
        QCOMPARE(f.findChild<QComboBox *>("tlfNavn")->currentIndex(), 1);
        QCOMPARE(f.findChild<QComboBox *>("tlfNavn")->count(), 4);
        // The rows are those of Helg again, as stored when the combo was entered.
        QCOMPARE(f.findChild<QLineEdit *>("tlfStart")->text(), QStringLiteral("9"));
        QCOMPARE(f.findChild<QLineEdit *>("tlfFra1")->text(), QStringLiteral("0000"));
        QVERIFY(f.findChild<QPushButton *>("tlfSlett")->isEnabled());
    }

    void aNameThatExistsIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("notice");
        // The check ignores letter case, counts the names of providers as well as groups, and
        // refuses names of the program's own sections.
        QTest::newRow("same group, other case") << "helg" << int(SetupNotice::NameExists);
        QTest::newRow("the provider's name") << "SN PRIVAT" << int(SetupNotice::NameExists);
        QTest::newRow("a section of the program") << "Alarm" << int(SetupNotice::NameReserved);
    }
    void aNameThatExistsIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(int, notice);
        Harness h(kSample);
        SetupDialog &f = *h.form;
        const QByteArray before = h.file();
        h.newNames = {name};
        h.pick(f.findChild<QComboBox *>("tlfNavn"), 3);
        QCOMPARE(h.warned, QStringList {QStringLiteral("Advarsel!|") + SetupNoticeText(1, SetupNotice(notice))});
        QCOMPARE(f.findChild<QComboBox *>("tlfNavn")->count(), 4);
        // The selection goes back to the group selected before, which was index 0.
        QCOMPARE(f.findChild<QComboBox *>("tlfNavn")->currentIndex(), 0);
        QCOMPARE(h.keys(QStringLiteral("TAKSTER")), (QStringList {"Kommunetakst", "Helg", "Riks"}));
        Q_UNUSED(before);
    }

    void registeringAProvider()
    {
        Harness h(kSample);
        SetupDialog &f = *h.form;
        h.newNames = {QStringLiteral("Nettbedrift")};
        // With one provider stored, index 1 is the register-new entry.
        h.pick(f.findChild<QComboBox *>("betNavn"), 1);
        QCOMPARE(f.findChild<QComboBox *>("betNavn")->currentText(), QStringLiteral("Nettbedrift"));
        QCOMPARE(h.keys(QStringLiteral("LEVERANDOR")), (QStringList {"SN Privat", "Nettbedrift"}));
        // The new provider copies the rows on screen; for example its Fritot is 300.
        QCOMPARE(h.read(QStringLiteral("Nettbedrift"), QStringLiteral("Fritot")), QStringLiteral("300"));
        QCOMPARE(h.read(QStringLiteral("INTERNET"), QStringLiteral("Aktiv")), QStringLiteral("Nettbedrift"));
    }

    void deletingGroups()
    {
        Harness h(kSample);
        SetupDialog &f = *h.form;
        // No: nothing happens.
        h.answer = false;
        QTest::mouseClick(f.findChild<QPushButton *>("tlfSlett"), Qt::LeftButton);
        QCOMPARE(f.findChild<QComboBox *>("tlfNavn")->count(), 4);
        // Message 11 asks before deleting, with No as the default.
        QCOMPARE(h.asked, QStringList {QStringLiteral("Advarsel!|") + MessageText(1, 11) + QStringLiteral("|N")});

        // The first group: the new first entry is selected.
        h.answer = true;
        // Deletes the first group, Kommunetakst.
        QTest::mouseClick(f.findChild<QPushButton *>("tlfSlett"), Qt::LeftButton);
        QCOMPARE(h.comboEntries(f.findChild<QComboBox *>("tlfNavn")), (QStringList {"Helg", "Riks", "(Registrer ny)"}));
        QCOMPARE(f.findChild<QComboBox *>("tlfNavn")->currentText(), QStringLiteral("Helg"));
        QCOMPARE(f.findChild<QLineEdit *>("tlfFra1")->text(), QStringLiteral("0000"));
        QCOMPARE(h.keys(QStringLiteral("TAKSTER")), (QStringList {"Helg", "Riks"}));
        // The deleted group's section is gone as well as its key in TAKSTER.
        QCOMPARE(h.read(QStringLiteral("Kommunetakst"), QStringLiteral("Start")), QStringLiteral("<none>"));
        QCOMPARE(h.read(QStringLiteral("TELE"), QStringLiteral("Aktiv")), QStringLiteral("Helg"));

        // A later group: the one before it is selected.
        h.pick(f.findChild<QComboBox *>("tlfNavn"), 1);
        QTest::mouseClick(f.findChild<QPushButton *>("tlfSlett"), Qt::LeftButton);
        QCOMPARE(h.comboEntries(f.findChild<QComboBox *>("tlfNavn")), (QStringList {"Helg", "(Registrer ny)"}));
        QCOMPARE(f.findChild<QComboBox *>("tlfNavn")->currentText(), QStringLiteral("Helg"));
        QCOMPARE(h.keys(QStringLiteral("TAKSTER")), QStringList {"Helg"});

        // The last one: only the register-new entry is left, selected, and the rows are off.
        QTest::mouseClick(f.findChild<QPushButton *>("tlfSlett"), Qt::LeftButton);
        QCOMPARE(h.comboEntries(f.findChild<QComboBox *>("tlfNavn")), QStringList {"(Registrer ny)"});
        QCOMPARE(f.findChild<QComboBox *>("tlfNavn")->currentIndex(), 0);
        QVERIFY(!f.findChild<QPushButton *>("tlfSlett")->isEnabled());
        QVERIFY(!f.findChild<QLineEdit *>("tlfFra1")->isEnabled());
        QCOMPARE(h.read(QStringLiteral("TELE"), QStringLiteral("Aktiv")), QStringLiteral("(Registrer ny)"));
    }

    void deletingTheMiddleOfFourKeepsTheOrder()
    {
        QByteArray ini = kSample;
        // Adds a fourth group, Fjern, after Riks.
        ini.replace("Riks=\r\n", "Riks=\r\nFjern=\r\n");
        Harness h(ini);
        SetupDialog &f = *h.form;
        // Selects Helg, the second of the four.
        h.pick(f.findChild<QComboBox *>("tlfNavn"), 1);
        QTest::mouseClick(f.findChild<QPushButton *>("tlfSlett"), Qt::LeftButton);
        QCOMPARE(f.findChild<QComboBox *>("tlfNavn")->currentText(), QStringLiteral("Kommunetakst"));
        // The remaining groups keep their order.
        QCOMPARE(h.keys(QStringLiteral("TAKSTER")), (QStringList {"Kommunetakst", "Riks", "Fjern"}));
    }

    void payingForInternet()
    {
        Harness h(kSample);
        SetupDialog &f = *h.form;
        // Choosing No disables every provider control, its labels included.
        QTest::mouseClick(f.findChild<QRadioButton *>("betNei"), Qt::LeftButton);
        QVERIFY(!f.findChild<QComboBox *>("betNavn")->isEnabled());
        for (QWidget *w : std::initializer_list<QWidget *> {f.findChild<QLineEdit *>("betFra1"), f.findChild<QLineEdit *>("betFri4"),
                                                            f.findChild<QCheckBox *>("betSondag2"), f.findChild<QPushButton *>("betSlett"), f.findChild<QLineEdit *>("betStart"), f.findChild<QLabel *>("betLabel1")})
            QVERIFY(!w->isEnabled());
        QTest::mouseClick(f.findChild<QRadioButton *>("betJa"), Qt::LeftButton);
        QVERIFY(f.findChild<QComboBox *>("betNavn")->isEnabled());
        QVERIFY(f.findChild<QLineEdit *>("betFra1")->isEnabled() && f.findChild<QPushButton *>("betSlett")->isEnabled());
    }

    void alarmControls()
    {
        Harness h(kSample);
        SetupDialog &f = *h.form;
        // Unticking the first alarm disables every other alarm control, while the box itself stays
        // enabled.
        QTest::mouseClick(f.findChild<QCheckBox *>("alForst"), Qt::LeftButton);
        QVERIFY(!f.findChild<QCheckBox *>("alForst")->isChecked());
        QVERIFY(f.findChild<QCheckBox *>("alForst")->isEnabled());
        for (QWidget *w : std::initializer_list<QWidget *> {
                 f.findChild<QSpinBox *>("alForstLengde"), f.findChild<QLabel *>("alForstLabel"), f.findChild<QRadioButton *>("alLydBeep"), f.findChild<QCheckBox *>("alEtter"), f.findChild<QRadioButton *>("alLydWav"), f.findChild<QRadioButton *>("alLydIngen"), f.findChild<QCheckBox *>("alBoks"),
                 f.findChild<QSpinBox *>("alEtterLengde"), f.findChild<QLabel *>("alEtterLabel"), f.findChild<QSpinBox *>("alLydBeepLengde"), f.findChild<QLabel *>("alLydLabel1"), f.findChild<QSpinBox *>("alLydWavLengde"), f.findChild<QLabel *>("alLydLabel2"),
                 f.findChild<QPushButton *>("alLydWavVelgfil"), f.findChild<QPushButton *>("alLydTest"), f.findChild<QSpinBox *>("alBoksLengde"), f.findChild<QLabel *>("alBoksLabel")})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QTest::mouseClick(f.findChild<QCheckBox *>("alForst"), Qt::LeftButton);
        // Ticking it again enables the after-alarm box, but its length stays off because
        // Varsel-2=0 left that box unticked.
        QVERIFY(f.findChild<QCheckBox *>("alEtter")->isEnabled() && !f.findChild<QSpinBox *>("alEtterLengde")->isEnabled());
        // The stored Lydvalg=2 selects beep, so the beep length is on and the WAV controls are
        // off.
        QVERIFY(f.findChild<QSpinBox *>("alLydBeepLengde")->isEnabled() && !f.findChild<QSpinBox *>("alLydWavLengde")->isEnabled() && !f.findChild<QPushButton *>("alLydWavVelgfil")->isEnabled());
        QVERIFY(f.findChild<QPushButton *>("alLydTest")->isEnabled());
        QVERIFY(f.findChild<QSpinBox *>("alBoksLengde")->isEnabled());
        f.findChild<QRadioButton *>("alLydIngen")->click();
        QVERIFY(!f.findChild<QPushButton *>("alLydTest")->isEnabled() && !f.findChild<QSpinBox *>("alLydBeepLengde")->isEnabled());
        f.findChild<QRadioButton *>("alLydWav")->click();
        QVERIFY(f.findChild<QSpinBox *>("alLydWavLengde")->isEnabled() && f.findChild<QPushButton *>("alLydWavVelgfil")->isEnabled() && f.findChild<QPushButton *>("alLydTest")->isEnabled());
        f.findChild<QCheckBox *>("alEtter")->click();
        QVERIFY(f.findChild<QSpinBox *>("alEtterLengde")->isEnabled() && f.findChild<QLabel *>("alEtterLabel")->isEnabled());
    }

    void soundTestUsesWhatIsOnScreen()
    {
        Harness h(kSample);
        SetupDialog &f = *h.form;
        // 7 differs from the stored Beep=5, so the result shows the on-screen value is used.
        f.findChild<QSpinBox *>("alLydBeepLengde")->setValue(7);
        QTest::mouseClick(f.findChild<QPushButton *>("alLydTest"), Qt::LeftButton);
        f.findChild<QRadioButton *>("alLydWav")->click();
        f.findChild<QSpinBox *>("alLydWavLengde")->setValue(2);
        QTest::mouseClick(f.findChild<QPushButton *>("alLydTest"), Qt::LeftButton);
        // Beep mode sends {7, 0} and WAV mode sends {0, 2}.
        QCOMPARE(h.soundTests, (QList<QList<int>> {{7, 0}, {0, 2}}));
    }

    void choosingTheWavFile()
    {
        Harness h(kSample);
        SetupDialog &f = *h.form;
        h.dir.write(QStringLiteral("PIP.WAV"), WavBytes());
        // The chooseWavFile hook returns this path as the user's choice.
        h.chosenFile = h.dir.file(QStringLiteral("PIP.WAV"));
        f.onChooseWavFileClicked();
        // The button shows only the file name; wavFile() keeps the full path.
        QCOMPARE(f.findChild<QPushButton *>("alLydWavVelgfil")->text(), QStringLiteral("PIP.WAV"));
        QCOMPARE(f.wavFile(), h.chosenFile);
        // Cancelled: the caption stays.
        h.chosenFile.clear();
        f.onChooseWavFileClicked();
        QCOMPARE(f.findChild<QPushButton *>("alLydWavVelgfil")->text(), QStringLiteral("PIP.WAV"));
        // A file that cannot be played is refused with a message; the chosen file stays.
        h.dir.write(QStringLiteral("tekst.wav"), "hello");
        h.chosenFile = h.dir.file(QStringLiteral("tekst.wav"));
        f.onChooseWavFileClicked();
        QCOMPARE(h.warned.size(), 1);
        QCOMPARE(f.findChild<QPushButton *>("alLydWavVelgfil")->text(), QStringLiteral("PIP.WAV"));
        QCOMPARE(f.wavFile(), h.dir.file(QStringLiteral("PIP.WAV")));

        f.onSaveClicked();
        // The save writes both the caption and the full path.
        QCOMPARE(h.read(QStringLiteral("ALARM"), QStringLiteral("WavFilCaption")), QStringLiteral("PIP.WAV"));
        QCOMPARE(h.read(QStringLiteral("ALARM"), QStringLiteral("WavFil")), h.dir.file(QStringLiteral("PIP.WAV")));
    }

    // Values that cannot be used take their defaults, loading goes on, and the user is told once.
    void unusableStoredValuesAreToldOnce()
    {
        QByteArray ini = kSample;
        // A length that is not a number, an empty delay, and a WAV file that does not exist with
        // its caption.
        ini.replace("Lengde-2=30", "Lengde-2=tretti");
        ini.replace("Internet=0", "Internet=");
        ini.replace("WavFil=\r\n", "WavFil=/finnes/ikke/pip.wav\r\n");
        ini.replace("WavFilCaption=Velg WAV-fil", "WavFilCaption=pip.wav");
        Harness h(ini);
        SetupDialog &f = *h.form;
        // One warning lists every unusable key and the missing file.
        QCOMPARE(h.warned.size(), 1);
        QVERIFY(h.warned[0].contains(QStringLiteral("ALARM/Lengde-2")));
        QVERIFY(h.warned[0].contains(QStringLiteral("FORSINKELSE/Internet")));
        QVERIFY(h.warned[0].contains(QStringLiteral("/finnes/ikke/pip.wav")));
        // The unreadable length falls back to the spin box's minimum of 1.
        QCOMPARE(f.findChild<QSpinBox *>("alEtterLengde")->value(), 1);
        QCOMPARE(f.findChild<QPushButton *>("alLydWavVelgfil")->text(), QStringLiteral("Velg WAV-fil"));
        QVERIFY(f.wavFile().isEmpty());
        // Everything after the bad keys was loaded.
        QCOMPARE(h.users(), (QStringList {"OLA", "KARI"}));
        QVERIFY(f.findChild<QCheckBox *>("alBoks")->isChecked());
    }

    void users()
    {
        QByteArray ini = kSample;
        // The file is read as Windows-1252, so non-ASCII names are encoded that way. Antall is
        // raised to match the four users.
        ini.replace("2=KARI", "2=KARI\r\n" + toCp1252(QStringLiteral("3=BJØRN\r\n4=MÄRTA"))).replace("Antall=2", "Antall=4");
        Harness h(ini);
        SetupDialog &f = *h.form;
        // After the four clicks each name appears once and in upper case, and the blank answer
        // adds nothing.
        h.userNames = {QStringLiteral("bjørn"), QStringLiteral("märta"), QStringLiteral("  "), QStringLiteral("PER")};
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(f.findChild<QPushButton *>("brukNy"), Qt::LeftButton);
        QCOMPARE(h.users(), (QStringList {"OLA", "KARI", "BJØRN", "MÄRTA", "PER"}));
        // A new user is asked for with an empty suggested name.
        QCOMPARE(h.userPrompts.first(), QStringLiteral("Ny bruker|Brukernavn:|"));

        // Renaming OLA onto an existing name moves OLA to the end.
        f.findChild<QListWidget *>("brukAlle")->setCurrentRow(0);
        h.userNames = {QStringLiteral("kari")};
        QTest::mouseClick(f.findChild<QPushButton *>("brukEndre"), Qt::LeftButton);
        // A rename suggests the current name.
        QCOMPARE(h.userPrompts.last(), QStringLiteral("Endre bruker|Brukernavn:|OLA"));
        QCOMPARE(h.users(), (QStringList {"KARI", "BJØRN", "MÄRTA", "PER", "OLA"}));

        // Row 3 holds the fourth user. The renamed entry also ends up last.
        f.findChild<QListWidget *>("brukAlle")->setCurrentRow(3);
        h.userNames = {QStringLiteral("PETTER")};
        QTest::mouseClick(f.findChild<QPushButton *>("brukEndre"), Qt::LeftButton);
        QCOMPARE(h.users(), (QStringList {"KARI", "BJØRN", "MÄRTA", "OLA", "PETTER"}));

        f.findChild<QListWidget *>("brukAlle")->setCurrentRow(1);
        // Deleting asks message 18 with Yes as the default and removes row 1.
        QTest::mouseClick(f.findChild<QPushButton *>("brukSlett"), Qt::LeftButton);
        QCOMPARE(h.asked.last(), QStringLiteral("Advarsel!|") + MessageText(1, 18) + QStringLiteral("|Y"));
        QCOMPARE(h.users(), (QStringList {"KARI", "MÄRTA", "OLA", "PETTER"}));

        // The list reaches the file only with the save.
        QCOMPARE(h.read(QStringLiteral("BRUKERE"), QStringLiteral("Antall")), QStringLiteral("4"));
        f.onSaveClicked();
        // BRUKERE is rewritten as Antall, the numbered users 1 to 4, then Login.
        QCOMPARE(h.keys(QStringLiteral("BRUKERE")), (QStringList {"Antall", "1", "2", "3", "4", "Login"}));
        QCOMPARE(h.read(QStringLiteral("BRUKERE"), QStringLiteral("4")), QStringLiteral("PETTER"));

        // No login disables the list, its buttons and its label.
        f.findChild<QRadioButton *>("brukIngen")->click();
        QVERIFY(!f.findChild<QListWidget *>("brukAlle")->isEnabled() && !f.findChild<QPushButton *>("brukNy")->isEnabled() && !f.findChild<QLabel *>("brukLabel1")->isEnabled());
    }

    void programPicker_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("Button2") << 0;
        QTest::newRow("Button3") << 1;
        QTest::newRow("Button4") << 2;
        QTest::newRow("Button5") << 3;
    }
    void programPicker()
    {
        QFETCH(int, row);
        Harness h(kSample);
        SetupDialog &f = *h.form;
        const std::array<QPushButton *, 4> buttons = {
            f.findChild<QPushButton *>("Button2"), f.findChild<QPushButton *>("Button3"),
            f.findChild<QPushButton *>("Button4"), f.findChild<QPushButton *>("Button5")};
        h.pickedTitle = QStringLiteral("Nettleser - modem");
        QTest::mouseClick(buttons[row], Qt::LeftButton);
        // Only the title field for the clicked button gets the picked program title.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(titles(f)[i]->text() == h.pickedTitle, i == row);
        // Nothing picked leaves the title.
        h.pickedTitle.clear();
        QTest::mouseClick(buttons[row], Qt::LeftButton);
        QCOMPARE(titles(f)[row]->text(), QStringLiteral("Nettleser - modem"));
    }

    void swedishAtOnce()
    {
        Harness h(kSample);
        SetupDialog &f = *h.form;
        h.dir.write(QStringLiteral("PIP.WAV"), WavBytes());
        h.chosenFile = h.dir.file(QStringLiteral("PIP.WAV"));
        f.onChooseWavFileClicked();
        // The Swedish button applies at once: the form's language code becomes 2, the main
        // window's texts are asked for in 2, and the applied language is 2.
        f.findChild<QRadioButton *>("svensk")->click();
        QCOMPARE(f.languageCode(), 2);
        QCOMPARE(h.mainTexts, QList<int> {2});
        QCOMPARE(AppliedLanguage(), 2);
        QCOMPARE(f.findChild<QLabel *>("Panel1")->text(), QStringLiteral("Linjemon - Inställningar"));
        QCOMPARE(f.findChild<QPushButton *>("BitBtn2")->text(), QStringLiteral("Spara inställningar"));
        QCOMPARE(f.findChild<QTabWidget *>("PageControl1")->tabText(4), QStringLiteral("Användare"));
        QCOMPARE(f.findChild<QTabWidget *>("PageControl1")->tabText(1), QStringLiteral("Telefon"));
        QCOMPARE(f.findChild<QLabel *>("tiLab3")->text(), QStringLiteral("Titel 3:"));
        QCOMPARE(f.findChild<QRadioButton *>("norsk")->text(), QStringLiteral("Norska"));
        QCOMPARE(f.findChild<QRadioButton *>("dansk")->text(), QStringLiteral("Dansk"));
        QCOMPARE(f.findChild<QPushButton *>("alLydWavVelgfil")->text(), QStringLiteral("Välj WAV-fil"));
        // Changing language keeps the chosen WAV path.
        QCOMPARE(f.wavFile(), h.chosenFile);
        QCOMPARE(f.wavDialogTitle(), QStringLiteral("Välj ljudfil till alarm"));
        // The register-new entry, the last item, is translated too.
        QCOMPARE(f.findChild<QComboBox *>("tlfNavn")->itemText(f.findChild<QComboBox *>("tlfNavn")->count() - 1), QStringLiteral("(Registrera ny)"));
        // Only the labels of the chosen language are visible.
        QVERIFY(!f.findChild<QLabel *>("Svensk1")->isHidden() && f.findChild<QLabel *>("Norsk1")->isHidden() && f.findChild<QLabel *>("dansk1")->isHidden());
        QVERIFY(!f.findChild<QLabel *>("Svensk3b")->isHidden() && f.findChild<QLabel *>("norsk3b")->isHidden());
        QCOMPARE(f.findChild<QHeaderView *>("tlfHead2")->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Från"));

        // Danish, then back to Norwegian.
        f.findChild<QRadioButton *>("dansk")->click();
        QCOMPARE(f.findChild<QPushButton *>("brukEndre")->text(), QStringLiteral("Omdøb"));
        QVERIFY(!f.findChild<QWidget *>("Dansk2")->isHidden() && f.findChild<QWidget *>("Svensk2")->isHidden());
        f.findChild<QRadioButton *>("norsk")->click();
        QCOMPARE(f.findChild<QRadioButton *>("norsk")->text(), QStringLiteral("Norsk"));
        QCOMPARE(f.findChild<QRadioButton *>("svensk")->text(), QStringLiteral("Svensk"));
        QCOMPARE(f.findChild<QComboBox *>("tlfNavn")->itemText(f.findChild<QComboBox *>("tlfNavn")->count() - 1), QStringLiteral("(Registrer ny)"));
        QVERIFY(!f.findChild<QLabel *>("Norsk1")->isHidden() && f.findChild<QLabel *>("dansk1")->isHidden());

        // Nothing was stored: the language reaches the file with the save.
        QCOMPARE(h.read(QStringLiteral("LAND"), QStringLiteral("Valg")), QStringLiteral("1"));
    }

    // The whole sequence: Swedish is chosen and a group is written, then the user cancels. The
    // stored language is back everywhere and lm.ini is as it was, byte for byte.
    void cancelRestoresEverything()
    {
        TempDataDir dir;
        dir.write(QStringLiteral("lm.ini"), kSample);
        ApplyLanguage(1);
        QStringList asked;
        bool sawSwedish = false;
        // No reload callback is passed. The last argument gets the dialog to set its hooks and
        // queue the user's steps before it runs.
        const SetupRunResult result = RunSetupDialog(dir.path(), nullptr, {}, [&](SetupDialog &f) {
            f.hooks().warn = [](const QString &, const QString &) {};
            f.hooks().askYesNo = [&](const QString &c, const QString &t, bool) {
                asked.append(c + QLatin1Char('|') + t);
                return true;
            };
            f.hooks().askNewName = [](const QString &, const QString &) { return QStringLiteral("Ekstra"); };
            // Runs once the dialog's own loop is going. temp.ini, the snapshot, already exists at
            // that point.
            QTimer::singleShot(0, &f, [&f, &sawSwedish, &dir] {
                QVERIFY(dir.exists(QStringLiteral("temp.ini")));
                f.findChild<QRadioButton *>("svensk")->click();
                sawSwedish = f.findChild<QLabel *>("Panel1")->text() == u"Linjemon - Inställningar" && AppliedLanguage() == 2;
                // Entering, picking the register-new entry and choosing it writes a group named
                // Ekstra through the askNewName hook.
                f.onPhoneGroupEntered();
                f.findChild<QComboBox *>("tlfNavn")->setCurrentIndex(3);
                f.onPhoneGroupChosen();
                // Cancelling asks message 19, here under the Swedish caption.
                f.onCancelClicked();
            });
        });
        QVERIFY(sawSwedish);
        // The question was asked in the language chosen at that moment.
        QCOMPARE(asked, QStringList {QStringLiteral("Bekräfta!|") + MessageText(2, 19)});
        QVERIFY(!result.saved);
        QVERIFY(result.error.isEmpty());
        QCOMPARE(result.language, 1);
        QVERIFY(!result.languageChanged());
        QCOMPARE(AppliedLanguage(), 1);
        // lm.ini is back byte for byte and the snapshot is removed.
        QCOMPARE(dir.read(QStringLiteral("lm.ini")), kSample);
        QVERIFY(!dir.exists(QStringLiteral("temp.ini")));
    }

    void savedRunReportsTheNewLanguage()
    {
        TempDataDir dir;
        dir.write(QStringLiteral("lm.ini"), kSample);
        ApplyLanguage(1);
        int reloads = 0;
        // The reload callback runs once after the save; the language it returns, 3, becomes
        // result.language.
        const SetupRunResult result = RunSetupDialog(
            dir.path(), nullptr,
            [&] {
                ++reloads;
                return 3;
            },
            [](SetupDialog &f) {
                f.hooks().warn = [](const QString &, const QString &) {};
                QTimer::singleShot(0, &f, [&f] {
                    f.findChild<QRadioButton *>("dansk")->click();
                    f.onSaveClicked();
                });
            });
        QVERIFY(result.saved);
        QCOMPARE(reloads, 1);
        QCOMPARE(result.languageBefore, 1);
        QCOMPARE(result.language, 3);
        QVERIFY(result.languageChanged());
        QCOMPARE(AppliedLanguage(), 3);
        SettingsFile ini;
        ini.IniOpen(SettingsPath(dir.path()));
        QCOMPARE(ini.IniReadString(QStringLiteral("LAND"), QStringLiteral("Valg"), QString()), QStringLiteral("3"));
        QVERIFY(!dir.exists(QStringLiteral("temp.ini")));
        // Puts language code 1 back for later tests.
        ApplyLanguage(1);
    }

    // Settings that exist but cannot be read (a FIFO here, unreadable for root too) are never
    // saved over: the dialog does not open on them, and a save after they became so is refused;
    // each time the user is told why, naming the file, and the file stays.
    void unreadableSettingsAreNotSavedOver_data()
    {
        QTest::addColumn<bool>("atOpening");
        QTest::newRow("at the opening") << true;
        QTest::newRow("at the save") << false;
    }

    void unreadableSettingsAreNotSavedOver()
    {
        QFETCH(bool, atOpening);
        // At the opening the harness form is never shown, and RunSetupDialog opens its own dialog.
        // At the save the shown harness form is used.
        Harness h(kSample, !atOpening);
        const QString ini = SettingsPath(h.dir.path());
        QVERIFY(QFile::remove(ini));
        // A FIFO now sits at the settings path; mkfifo returns 0 on success.
        QCOMPARE(::mkfifo(QFile::encodeName(ini).constData(), 0644), 0);
        QString told;
        if (atOpening) {
            bool shown = false;
            // The callback never runs, so the dialog was not opened, and the reason comes back in
            // result.error.
            const SetupRunResult result = RunSetupDialog(h.dir.path(), nullptr, {}, [&](SetupDialog &) { shown = true; });
            QVERIFY(!shown);
            QVERIFY(!result.saved);
            told = result.error;
        } else {
            QTest::mouseClick(h.form->findChild<QPushButton *>("BitBtn2"), Qt::LeftButton);
            QVERIFY(!h.form->saved());
            QCOMPARE(h.warned.size(), 1);
            // The warning's caption is Message(10).
            QVERIFY(h.warned.first().startsWith(Message(10) + QLatin1Char('|')));
            told = h.warned.first();
        }
        QVERIFY2(told.contains(SettingsUnreadableText(1)) && told.contains(ini), qPrintable(told));
        // The FIFO is left in place: the path exists but is not a regular file.
        QVERIFY(QFileInfo(ini).isFile() == false && QFileInfo(ini).exists());
        QVERIFY(!QFileInfo::exists(SnapshotPath(h.dir.path())));
    }

    void cancelAnsweredNoStays()
    {
        Harness h(kSample);
        SetupDialog &f = *h.form;
        h.answer = false;
        // Escape takes the cancel path, which asks message 19 with No as the default.
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(f.isVisible());
        QCOMPARE(h.asked, QStringList {QStringLiteral("Advarsel!|") + MessageText(1, 19) + QStringLiteral("|N")});
        h.answer = true;
        // Another tab is shown before the cancel, to check that the cancel resets the tabs to the
        // first.
        f.findChild<QTabWidget *>("PageControl1")->setCurrentIndex(4);
        QTest::mouseClick(f.findChild<QPushButton *>("BitBtn1"), Qt::LeftButton);
        QVERIFY(!f.isVisible());
        QVERIFY(!f.saved());
        QCOMPARE(f.findChild<QTabWidget *>("PageControl1")->currentIndex(), 0);
    }

    // Wired to the main window, the sound test starts the alarm's own beep timer and player,
    // and a language button re-applies the main window's texts at once.
    void soundTestAndTextsThroughTheMainWindow()
    {
        Harness h(kSample);
        SetupDialog &f = *h.form;
        FakeServices fakes;
        // A test tray on the same directory with fake services. Its recorder timer is stopped so
        // it does not tick during the test.
        TestTray main(h.dir.path(), fakes);
        main.recorder().stopTicking();
        // Routes the dialog's sound test and language changes to this tray.
        ConnectSetupToTray(f, main);

        f.findChild<QSpinBox *>("alLydBeepLengde")->setValue(3);
        f.onSoundTestClicked();
        QVERIFY(main.alarmSounds().beepTimer()->isActive());
        // The countdown starts from the on-screen value of 3.
        QCOMPARE(main.alarmSounds().sound().countdown(), 3);
        // Stopped so the beeps do not go on after the check.
        main.alarmSounds().beepTimer()->stop();

        h.dir.write(QStringLiteral("PIP.WAV"), WavBytes());
        h.chosenFile = h.dir.file(QStringLiteral("PIP.WAV"));
        f.findChild<QRadioButton *>("alLydWav")->click();
        f.onChooseWavFileClicked();
        f.findChild<QSpinBox *>("alLydWavLengde")->setValue(2);
        f.onSoundTestClicked();
        QCOMPARE(fakes.player.path, h.chosenFile);
        // With a length of 2, the end of the first play starts the second, and the end of the
        // second starts nothing.
        QCOMPARE(fakes.player.plays, 1);
        fakes.player.endPlay();
        QCOMPARE(fakes.player.plays, 2);
        fakes.player.endPlay();
        QCOMPARE(fakes.player.plays, 2);

        f.findChild<QRadioButton *>("svensk")->click();
        // The language change re-texted the main window's open action in Swedish.
        QCOMPARE(main.openAction()->text(), QStringLiteral("&Öppna"));
        ApplyLanguage(1);
    }

    void enteringTheComboByFocus()
    {
        Harness h(kSample);
        SetupDialog &f = *h.form;
        const QByteArray before = h.file();
        // Focus coming back when a message box closes is not an entering.
        QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(f.findChild<QComboBox *>("tlfNavn"), &back);
        QFocusEvent popup(QEvent::FocusIn, Qt::PopupFocusReason);
        QApplication::sendEvent(f.findChild<QComboBox *>("tlfNavn"), &popup);
        QCOMPARE(h.file(), before);
        QFocusEvent tab(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(f.findChild<QComboBox *>("tlfNavn"), &tab);
        QCOMPARE(h.read(QStringLiteral("TELE"), QStringLiteral("Aktiv")), QStringLiteral("Kommunetakst"));
        // Entering by Tab remembered the selected index, 0.
        QCOMPARE(f.previousPhoneIndex(), 0);
    }

    // With no group selected nothing is stored under an empty name.
    void noSelectionStoresNoNamelessGroup()
    {
        Harness h;
        SetupDialog &f = *h.form;
        // Going to Telefon and back with no group selected.
        f.findChild<QTabWidget *>("PageControl1")->setCurrentIndex(1);
        f.findChild<QTabWidget *>("PageControl1")->setCurrentIndex(0);
        QCOMPARE(f.findChild<QTabWidget *>("PageControl1")->currentIndex(), 0);
        QVERIFY(h.keys(QStringLiteral("TAKSTER")).isEmpty());
        // No section with an empty name was written.
        QVERIFY(!h.file().contains("[]"));
        // "Slett post" has nothing to delete.
        f.onDeletePhoneGroupClicked();
        QVERIFY(h.asked.isEmpty());
    }
};

QTEST_MAIN(TestSetupDialog)
#include "test_setup_dialog.moc"
