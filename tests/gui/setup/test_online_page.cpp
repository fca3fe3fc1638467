// The setup dialog's Tilkobling page: it shows [TILKOBLING] as stored, offers what is present,
// takes typed names, is saved with the dialog, and a cancel of the page puts back what it held.

#include "gui/setup/online_tab.h"
#include "gui/setup/setup_dialog.h"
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

// Collects the item texts of the combo in index order, so a test can compare a whole list in one
// call. An empty combo gives an empty list.
QStringList entries(const QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out.append(c->itemText(i));
    return out;
}

// A setup dialog on its own temporary data directory that holds the given lm.ini. dir is declared
// before form, so the form is destroyed first and the directory is still there while the form goes
// away.
struct Dialog {
    TempDataDir dir;
    std::unique_ptr<SetupDialog> form;
    // Counts how often the page asked for its candidate lists. The test uses it to see when the
    // lookup happens.
    int listed = 0;
    explicit Dialog(const QByteArray &ini)
    {
        dir.write(QStringLiteral("lm.ini"), ini);
        // Sets language code 1 before the form is built, so an earlier test's language does not
        // carry over into its texts.
        ApplyLanguage(1);
        form = std::make_unique<SetupDialog>(dir.path(), 1);
        // Warnings are dropped and every yes/no question is answered yes, so no message box waits
        // for a user.
        form->hooks().warn = [](const QString &, const QString &) {};
        form->hooks().askYesNo = [](const QString &, const QString &, bool) { return true; };
        // Replaces the real lookup with fixed lists: interfaces, networks, programs, in that
        // order. The lambda captures this, which is safe only while the Dialog that owns the form
        // is alive.
        form->onlinePage()->setListCandidates([this] {
            ++listed;
            return OnlineCandidates {{"eth0", "wwan0"}, {"Hjemme", "Mobilt bredband"}, {"bash", "pppd"}};
        });
        form->show();
    }
    // Reopens lm.ini from disk and parses its [TILKOBLING] section, so it sees what was saved and
    // not what the page's widgets show.
    OnlineSettings stored() const
    {
        SettingsFile ini;
        ini.IniOpen(SettingsPath(dir.path()));
        return lmini::ReadOnlineSettings(ini);
    }
};

// Key number N fills slot N-1. Grensesnitt1 goes to interfaces[0], Nettverk2 to networks[1] and
// Program4 to programs[3]; every other slot is empty and Maalt=1 ticks the metered box.
const QByteArray kIni = crlf({"[OPPSTART]", "Alt1=Oppringt nettverk", "", "[TILKOBLING]", "Grensesnitt1=ppp*",
                              "Nettverk2=Mobilt bredband", "Program4=pppd", "Maalt=1"});

} // namespace

class TestOnlinePage : public QObject {
    Q_OBJECT

private slots:
    void showsWhatIsStoredAndOffersWhatIsPresent()
    {
        Dialog d(kIni);
        // The page lives inside the child OnlineDialog named TilkoblingDialog and can be read
        // before that dialog has ever been shown.
        OnlineTab *page = d.form->findChild<OnlineDialog *>("TilkoblingDialog")->page();
        QCOMPARE(page->findChild<QComboBox *>("tilGrensesnitt1")->currentText(), QStringLiteral("ppp*"));
        QCOMPARE(page->findChild<QComboBox *>("tilNettverk2")->currentText(), QStringLiteral("Mobilt bredband"));
        QCOMPARE(page->findChild<QComboBox *>("tilProgram4")->currentText(), QStringLiteral("pppd"));
        QVERIFY(page->findChild<QCheckBox *>("tilMaalt")->isChecked());
        QCOMPARE(d.listed, 0); // nothing is looked for until the page is shown
        // The click on tilkoblingKnapp does not return until the page closes, so this zero-delay
        // timer must be set first. It fires inside the page's loop and presses BitBtn2, the page's
        // OK.
        QTimer::singleShot(0, d.form->findChild<OnlineDialog *>("TilkoblingDialog"), [&] { d.form->findChild<OnlineDialog *>("TilkoblingDialog")->findChild<QPushButton *>("BitBtn2")->click(); });
        d.form->findChild<QPushButton *>("tilkoblingKnapp")->click();
        // Showing the page asked for the lists exactly once.
        QCOMPARE(d.listed, 1);
        // The network and program combos list the candidates in the order the lister returned
        // them.
        QCOMPARE(entries(page->findChild<QComboBox *>("tilNettverk1")), QStringList({"Hjemme", "Mobilt bredband"}));
        QCOMPARE(entries(page->findChild<QComboBox *>("tilProgram4")), QStringList({"bash", "pppd"}));
        // The lists leave what each field held.
        QCOMPARE(page->findChild<QComboBox *>("tilGrensesnitt1")->currentText(), QStringLiteral("ppp*"));
        // An empty stored slot stays empty even though the list now offers interfaces for it.
        QCOMPARE(page->findChild<QComboBox *>("tilGrensesnitt2")->currentText(), QString());
    }

    // What the page holds when the dialog is saved, after an OK or a cancel of the page.
    void savedWithTheDialog_data()
    {
        // Picks which button closes the page: BitBtn2 accepts it and BitBtn1 cancels it.
        QTest::addColumn<bool>("pageAccepted");
        QTest::newRow("page accepted") << true;
        QTest::newRow("page cancelled") << false;
    }
    void savedWithTheDialog()
    {
        QFETCH(bool, pageAccepted);
        Dialog d(kIni);
        OnlineDialog *dialog = d.form->findChild<OnlineDialog *>("TilkoblingDialog");
        // Scheduled before the click because the click blocks until the page is closed. By the
        // time onSaveClicked runs, these edits and the closing button have already happened.
        QTimer::singleShot(0, dialog, [&] {
            // The combo items are the candidate list in order, so index 1 of {"eth0", "wwan0"} is
            // wwan0.
            dialog->page()->findChild<QComboBox *>("tilGrensesnitt2")->setCurrentIndex(1);                   // picked: wwan0
            // The spaces around the typed name are trimmed by the time it is stored, so the
            // accepted row expects "wvdial".
            dialog->page()->findChild<QComboBox *>("tilProgram4")->setEditText(QStringLiteral("  wvdial ")); // typed
            dialog->page()->findChild<QCheckBox *>("tilMaalt")->setChecked(false);
            dialog->findChild<QPushButton *>(pageAccepted ? "BitBtn2" : "BitBtn1")->click();
        });
        d.form->findChild<QPushButton *>("tilkoblingKnapp")->click();
        // Calls the save slot directly rather than pressing the dialog's button; this is what
        // writes [TILKOBLING] to lm.ini.
        d.form->onSaveClicked();
        QVERIFY(d.form->saved());
        OnlineSettings expected;
        // A cancelled page must put back everything it held. Slot 2 then stays empty, Program4
        // stays pppd and the metered box stays ticked, which is why metered is !pageAccepted.
        expected.interfaces = {QStringLiteral("ppp*"), pageAccepted ? QStringLiteral("wwan0") : QString()};
        expected.networks[1] = QStringLiteral("Mobilt bredband");
        expected.programs[3] = pageAccepted ? QStringLiteral("wvdial") : QStringLiteral("pppd");
        expected.metered = !pageAccepted;
        // The whole OnlineSettings is compared, so any stray slot written would also fail the
        // test.
        QCOMPARE(d.stored(), expected);
    }

    // Each source's state under its fields; NetworkManager's list and state come when it answers.
    void sourceStates_data()
    {
        // The state travels as an int and is cast back to SourceState in the test.
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shown");
        // Each row pairs a final network state with a language code (1, 2 or 3) and the label text
        // expected in that language.
        QTest::newRow("watched") << int(SourceState::Watched) << 1 << "Følges";
        QTest::newRow("no bus, sv") << int(SourceState::NoBus) << 2 << "Följs inte: ingen systembuss";
        QTest::newRow("no service") << int(SourceState::NoService) << 1 << "Følges ikke: NetworkManager kjører ikke";
        QTest::newRow("no answer, da") << int(SourceState::NoAnswer) << 3 << "Følges ikke: NetworkManager svarer ikke";
        QTest::newRow("wrong shape") << int(SourceState::WrongShape) << 1
                                     << "Følges ikke: ukjent svar fra NetworkManager";
    }
    void sourceStates()
    {
        QFETCH(int, state);
        QFETCH(int, code);
        QFETCH(QString, shown);
        // A page on its own, with no setup dialog around it. applyTexts sets the language its
        // labels use.
        OnlineTab page;
        page.applyTexts(code);
        // The source fills the lists at once with networks still Asking. Ten milliseconds later it
        // fills them again with one network and the row's state. The timer is tied to context, so
        // Qt drops the second fill if context is destroyed first.
        page.setCandidateSource([state](QObject *context, const std::function<void(const OnlineCandidates &)> &fill) {
            OnlineCandidates c {{"eth0"}, {}, {"bash"}};
            c.interfaceState = c.programState = SourceState::Watched;
            c.networkState = SourceState::Asking;
            fill(c);
            // mutable lets the lambda change its own copy of c before passing it to fill.
            QTimer::singleShot(10, context, [c, state, fill]() mutable {
                c.networks = {QStringLiteral("Hjemme")};
                c.networkState = SourceState(state);
                fill(c);
            });
        });
        // The first fill runs synchronously inside this call. That is why the Asking label and the
        // program list can be checked right after it.
        page.fillLists();
        QLabel *label = page.findChild<QLabel *>("tilNettverkTilstand");
        QCOMPARE(label->text(), OnlineTabText(code, OnlineText::StateAsking));
        QCOMPARE(entries(page.findChild<QComboBox *>("tilProgram1")), QStringList({"bash"}));
        // QTRY_COMPARE keeps the event loop running until the label matches or the wait times out,
        // which lets the 10 ms timer deliver the second fill.
        QTRY_COMPARE(label->text(), shown);
        QCOMPARE(entries(page.findChild<QComboBox *>("tilNettverk1")), QStringList({"Hjemme"}));
    }

    void texts_data()
    {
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
        // Re-texts the whole form, including the child online dialog and its page.
        ApplySetupTexts(code, d.form.get());
        QCOMPARE(d.form->findChild<QPushButton *>("tilkoblingKnapp")->text(), button);
        QCOMPARE(d.form->findChild<OnlineDialog *>("TilkoblingDialog")->page()->findChild<QLabel *>("Label40")->text(), heading);
        QCOMPARE(d.form->findChild<OnlineDialog *>("TilkoblingDialog")->windowTitle(), OnlineTabText(code, OnlineText::Tab));
        // The page cancels with the setup dialog's word.
        QPushButton *setupCancel = nullptr;
        // BitBtn1 names a button on the page's dialog as well as on the setup dialog. Only the one
        // whose window() is the form itself is the setup dialog's cancel.
        for (QPushButton *b : d.form->findChildren<QPushButton *>("BitBtn1"))
            if (b->window() == d.form.get())
                setupCancel = b;
        QVERIFY(setupCancel);
        QCOMPARE(d.form->findChild<OnlineDialog *>("TilkoblingDialog")->findChild<QPushButton *>("BitBtn1")->text(),
                 setupCancel->text());
        // Every text of the page fits its place.
        OnlineTab *page = d.form->findChild<OnlineDialog *>("TilkoblingDialog")->page();
        // A size hint no wider than the widget means its caption is not clipped in this language.
        for (QWidget *w : std::initializer_list<QWidget *> {page->findChild<QCheckBox *>("tilMaalt"), d.form->findChild<QPushButton *>("tilkoblingKnapp")})
            QVERIFY2(w->sizeHint().width() <= w->width(), qPrintable(w->objectName()));
        // Puts the code 1 texts back on the form before the Dialog is destroyed.
        ApplySetupTexts(1, d.form.get());
    }
};

QTEST_MAIN(TestOnlinePage)
#include "test_online_page.moc"
