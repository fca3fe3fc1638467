// The setup dialog's start-at-login box: it shows whether the autostart entry is there and
// changes it only when the user saves a changed box; lm.ini never holds it.
#include "gui/setup/setup_dialog.h"
#include "support/temp_data_dir.h"
#include "texts/messages.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace linjemon;
using linjemon::testsupport::TempDataDir;

namespace {

// A dialog whose autostart entry is a flag of the test.
struct Harness {
    // Stands in for the autostart entry on disk: autostartOn reads it and a successful
    // setAutostart changes it.
    TempDataDir dir;
    std::unique_ptr<SetupDialog> form;
    bool entry = false;
    // An empty value means the write succeeds; any other value is returned as the error and leaves
    // entry unchanged.
    QString failure;   // what writing the entry answers
    // One element per setAutostart call, in call order.
    QStringList calls; // "on" / "off"
    QStringList warned;

    explicit Harness(bool entryBefore)
        : entry(entryBefore)
    {
        ApplyLanguage(1);
        form = std::make_unique<SetupDialog>(dir.path(), 1);
        form->hooks().warn = [this](const QString &, const QString &text) { warned << text; };
        form->hooks().askYesNo = [](const QString &, const QString &, bool) { return true; };
        // The box is ticked from this flag when the form is built, so entryBefore decides its
        // starting state.
        form->hooks().autostartOn = [this] { return entry; };
        // Records every request. It changes entry only when no failure is set and returns the
        // failure text for the dialog to report.
        form->hooks().setAutostart = [this](bool on) {
            calls << (on ? QStringLiteral("on") : QStringLiteral("off"));
            if (failure.isEmpty())
                entry = on;
            return failure;
        };
        form->show();
    }
};

} // namespace

class TestSetupAutostart : public QObject {
    Q_OBJECT
private slots:
    void box_data()
    {
        QTest::addColumn<bool>("entryBefore");
        QTest::addColumn<bool>("click");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("warned");
        // The calls column holds the setAutostart requests expected. A request is made only when
        // the box was changed and the dialog saved.
        QTest::newRow("ticked and saved: written") << false << true << true << "" << QStringList {"on"} << false;
        QTest::newRow("unticked and saved: removed") << true << true << true << "" << QStringList {"off"} << false;
        QTest::newRow("ticked and cancelled: nothing") << false << true << false << "" << QStringList {} << false;
        QTest::newRow("saved unchanged: nothing") << true << false << true << "" << QStringList {} << false;
        // The write fails with "read-only", so entry stays false and the user gets exactly one
        // warning.
        QTest::newRow("cannot be written: said") << false << true << true << "read-only" << QStringList {"on"} << true;
    }
    void box()
    {
        QFETCH(bool, entryBefore);
        QFETCH(bool, click);
        QFETCH(bool, save);
        Harness h(entryBefore);
        // The failure is read only when saving, so setting it after the Harness is built is early
        // enough.
        QFETCH(QString, failure);
        h.failure = failure;
        QCOMPARE(h.form->findChild<QCheckBox *>("autostartBox")->isChecked(), entryBefore);
        QCOMPARE(h.form->findChild<QCheckBox *>("autostartBox")->text(), AutostartBoxText(1));
        if (click)
            QTest::mouseClick(h.form->findChild<QCheckBox *>("autostartBox"), Qt::LeftButton, {}, QPoint(8, h.form->findChild<QCheckBox *>("autostartBox")->height() / 2));
        // The box is toggled exactly when it was clicked. For example, entryBefore true and click
        // true gives unticked.
        QCOMPARE(h.form->findChild<QCheckBox *>("autostartBox")->isChecked(), entryBefore != click);
        (save ? h.form->findChild<QPushButton *>("BitBtn2") : h.form->findChild<QPushButton *>("BitBtn1"))->click();
        // QTEST compares h.calls with the calls column of the current row.
        QTEST(h.calls, "calls");
        QFETCH(bool, warned);
        QCOMPARE(h.warned.size(), warned ? 1 : 0);
        if (warned)
            QVERIFY2(h.warned[0].endsWith(u"read-only") && h.warned[0].startsWith(AutostartFailedText(1).section(u'%', 0, 0)),
                     qPrintable(h.warned[0]));
    }

    // The box leaves lm.ini exactly as a save without it does.
    void nothingInLmIni()
    {
        // Two harnesses, each with its own temporary directory, both starting with no entry.
        Harness ticked(false), untouched(false);
        ticked.form->findChild<QCheckBox *>("autostartBox")->setChecked(true);
        ticked.form->findChild<QPushButton *>("BitBtn2")->click();
        untouched.form->findChild<QPushButton *>("BitBtn2")->click();
        QCOMPARE(ticked.calls, QStringList {"on"});
        // Checks that the file is not empty, so the equality below cannot pass on two empty reads.
        QVERIFY(!ticked.dir.read(QStringLiteral("lm.ini")).isEmpty());
        QCOMPARE(ticked.dir.read(QStringLiteral("lm.ini")), untouched.dir.read(QStringLiteral("lm.ini")));
    }

    // The box's caption follows the dialog's language.
    void language_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("Norwegian") << 1;
        QTest::newRow("Swedish") << 2;
        QTest::newRow("Danish") << 3;
    }
    void language()
    {
        QFETCH(int, code);
        Harness h(false);
        ApplySetupTexts(code, h.form.get());
        QCOMPARE(h.form->findChild<QCheckBox *>("autostartBox")->text(), AutostartBoxText(code));
        // Puts language code 1 back for the tests that follow.
        ApplyLanguage(1);
    }
};

QTEST_MAIN(TestSetupAutostart)
#include "test_setup_autostart.moc"
