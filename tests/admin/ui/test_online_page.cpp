// The setup dialog's Tilkobling page: it shows [TILKOBLING] as stored, offers what is present,
// takes typed names, is saved with the dialog, and a cancel of the page puts back what it held.

#include "admin/ui/online_tab.h"
#include "admin/ui/setup_dialog.h"
#include "storage/data_dir.h"
#include "storage/settings_file.h"
#include "storage/settings_schema.h"
#include "texts/messages.h"
#include "support/temp_data_dir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace linjemon;
using linjemon::testsupport::crlf;
using linjemon::testsupport::TempDataDir;

namespace {

// Lists a combo box's items in their order, so the test can compare the whole list at once.
QStringList entries(const QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out.append(c->itemText(i));
    return out;
}

// A test fixture holding a temporary data directory with lm.ini, and a TForm8 built on it with
// language code 1. Message boxes are stubbed out so nothing waits for input. Candidate listing is
// replaced by fixed lists, and listed counts how often the page asked for them.
struct Dialog {
    TempDataDir dir;
    std::unique_ptr<TForm8> form;
    int listed = 0;
    explicit Dialog(const QByteArray &ini)
    {
        dir.write(QStringLiteral("lm.ini"), ini);
        ApplyLanguage(1);
        form = std::make_unique<TForm8>(dir.path(), 1);
        // warn does nothing and askYesNo always answers yes, so no prompt can block a test.
        form->warn = [](const QString &, const QString &) {};
        form->askYesNo = [](const QString &, const QString &, bool) { return true; };
        // The three lists fill interfaces, networks and programs in that order. Index 1 of the
        // interface list is therefore wwan0.
        form->Tilkobling->page->listCandidates = [this] {
            ++listed;
            return OnlineCandidates{{"eth0", "wwan0"}, {"Hjemme", "Mobilt bredband"}, {"bash", "pppd"}};
        };
        form->show();
    }
    // Reads the settings back from disk rather than from the form, so only what the dialog really
    // saved is seen.
    OnlineSettings stored() const
    {
        SettingsFile ini;
        ini.IniOpen(SettingsPath(dir.path()));
        return lmini::ReadOnlineSettings(ini);
    }
};

// The key numbers count from 1. Grensesnitt1 fills interfaces[0], Nettverk2 fills networks[1] and
// Program4 fills programs[3], and Maalt=1 makes metered checked.
const QByteArray kIni = crlf({"[OPPSTART]", "Alt1=Oppringt nettverk", "", "[TILKOBLING]", "Grensesnitt1=ppp*",
                              "Nettverk2=Mobilt bredband", "Program4=pppd", "Maalt=1"});

} // namespace

// Checks the Tilkobling page of the setup dialog TForm8. It covers loading, candidate lists,
// saving and per-language texts.
class TestOnlinePage : public QObject {
    Q_OBJECT

private slots:
    void showsWhatIsStoredAndOffersWhatIsPresent()
    {
        Dialog d(kIni);
        OnlineTab *page = d.form->Tilkobling->page;
        QCOMPARE(page->interfaces[0]->currentText(), QStringLiteral("ppp*"));
        QCOMPARE(page->networks[1]->currentText(), QStringLiteral("Mobilt bredband"));
        QCOMPARE(page->programs[3]->currentText(), QStringLiteral("pppd"));
        QVERIFY(page->metered->isChecked());
        QCOMPARE(d.listed, 0);   // nothing is looked for until the page is shown
        // Clicking tilkoblingKnapp does not return until the page's dialog closes. A zero timer
        // queued on that dialog therefore presses its OK from inside.
        QTimer::singleShot(0, d.form->Tilkobling, [&] { d.form->Tilkobling->okButton->click(); });
        d.form->tilkoblingKnapp->click();
        // Candidates are listed exactly once, when the page is shown.
        QCOMPARE(d.listed, 1);
        QCOMPARE(entries(page->networks[0]), QStringList({"Hjemme", "Mobilt bredband"}));
        QCOMPARE(entries(page->programs[3]), QStringList({"bash", "pppd"}));
        // The lists leave what each field held.
        QCOMPARE(page->interfaces[0]->currentText(), QStringLiteral("ppp*"));
        // interfaces[1] had no stored value and stays empty even though eth0 and wwan0 are now
        // offered.
        QCOMPARE(page->interfaces[1]->currentText(), QString());
    }

    // What the page holds when the dialog is saved, after an OK or a cancel of the page.
    void savedWithTheDialog_data()
    {
        QTest::addColumn<bool>("pageAccepted");
        QTest::newRow("page accepted") << true;
        QTest::newRow("page cancelled") << false;
    }
    void savedWithTheDialog()
    {
        QFETCH(bool, pageAccepted);
        Dialog d(kIni);
        OnlineDialog *dialog = d.form->Tilkobling;
        // The edits are made while the page is shown, then the row's button closes it.
        QTimer::singleShot(0, dialog, [&] {
            dialog->page->interfaces[1]->setCurrentIndex(1);                 // picked: wwan0
            dialog->page->programs[3]->setEditText(QStringLiteral("  wvdial "));   // typed
            dialog->page->metered->setChecked(false);
            (pageAccepted ? dialog->okButton : dialog->cancelButton)->click();
        });
        d.form->tilkoblingKnapp->click();
        // BitBtn2Click saves the whole setup dialog. SetupSaved tells that it went through.
        d.form->BitBtn2Click();
        QVERIFY(d.form->SetupSaved);
        OnlineSettings expected;
        // After a page cancel, the stored values come back: an empty second interface, pppd and a
        // checked meter. After OK, the picked wwan0 and the typed program are saved, with the
        // spaces trimmed from "  wvdial ".
        expected.interfaces = {QStringLiteral("ppp*"), pageAccepted ? QStringLiteral("wwan0") : QString()};
        expected.networks[1] = QStringLiteral("Mobilt bredband");
        expected.programs[3] = pageAccepted ? QStringLiteral("wvdial") : QStringLiteral("pppd");
        expected.metered = !pageAccepted;
        QCOMPARE(d.stored(), expected);
    }

    void texts_data()
    {
        // Language codes: 1 is Norwegian, 2 Swedish, 3 Danish. The Danish heading is the same text
        // as the Norwegian one.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("heading");
        QTest::newRow("no") << 1 << "Tilkobling uten vindu: nettverk, NetworkManager, program..."
                            << "Tegn på at linjen er oppe";
        QTest::newRow("sv") << 2 << "Anslutning utan fönster: nätverk, NetworkManager, program..."
                            << "Tecken på att linjen är uppe";
        QTest::newRow("da") << 3 << "Forbindelse uden vindue: netværk, NetworkManager, program..."
                            << "Tegn på at linjen er oppe";
    }
    void texts()
    {
        QFETCH(int, code);
        QFETCH(QString, button);
        QFETCH(QString, heading);
        Dialog d(kIni);
        // Switches the texts of the already built form to the row's language.
        ApplySetupTexts(code, d.form.get());
        QCOMPARE(d.form->tilkoblingKnapp->text(), button);
        QCOMPARE(d.form->Tilkobling->page->Heading->text(), heading);
        QCOMPARE(d.form->Tilkobling->windowTitle(), OnlineTabText(code, OnlineText::Tab));
        // Every text of the page fits its place.
        OnlineTab *page = d.form->Tilkobling->page;
        // A widget whose preferred width exceeds its actual width would cut its text; the object
        // name tells which one failed.
        for (QWidget *w : std::initializer_list<QWidget *>{page->metered, d.form->tilkoblingKnapp})
            QVERIFY2(w->sizeHint().width() <= w->width(), qPrintable(w->objectName()));
        // Sets the language 1 texts back before the fixture goes away.
        ApplySetupTexts(1, d.form.get());
    }
};

QTEST_MAIN(TestOnlinePage)
#include "test_online_page.moc"
