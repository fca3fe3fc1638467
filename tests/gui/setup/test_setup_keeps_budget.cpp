// Saving the setup dialog leaves the budget section of lm.ini as it was, wherever it stands.
#include "gui/setup/setup_dialog.h"
#include "storage/data_dir.h"
#include "storage/text_file.h"
#include "support/temp_data_dir.h"
#include "texts/messages.h"

#include <QPushButton>
#include <QtTest>

using namespace linjemon;
using linjemon::testsupport::TempDataDir;

namespace {

// The lines of the section headed `header`, up to its closing empty line.
QList<QByteArray> section(const QList<QByteArray> &lines, const QByteArray &header)
{
    // `indexOf` matches only a line exactly equal to the header, so the lines must come without
    // their CRLF endings. A missing header gives an empty list rather than a failure.
    const qsizetype at = lines.indexOf(header);
    if (at < 0)
        return {};
    QList<QByteArray> out;
    // The header line itself is collected too. Collecting stops at the first empty line or at the
    // end of the list, so a section closing the file without a blank line is still taken whole.
    for (qsizetype i = at; i < lines.size() && !lines[i].isEmpty(); ++i)
        out.append(lines[i]);
    return out;
}

} // namespace

class TestSetupKeepsBudget : public QObject {
    Q_OBJECT
private slots:
    void saveLeavesTheBudget_data();
    void saveLeavesTheBudget();
};

void TestSetupKeepsBudget::saveLeavesTheBudget_data()
{
    QTest::addColumn<QByteArray>("ini");

    const QByteArray tariff = "[TAKSTER]\r\nLokal=\r\n\r\n[TELE]\r\nAktiv=Lokal\r\n\r\n"
                              "[Lokal]\r\nStart=0,5\r\nTid1=0000/2359/60/1/1/1/1\r\n\r\n";
    const QByteArray budget = "[BUDSJETT]\r\nTid=12,5\r\nTelefon=300\r\nInternett=\r\n\r\n";
    QTest::newRow("first") << budget + tariff;
    // Splitting at "[Lokal]" puts the budget between the [TELE] section and the tariff's own
    // group.
    const qsizetype group = tariff.indexOf("[Lokal]");
    QTest::newRow("between") << tariff.left(group) + budget + tariff.mid(group);
    QTest::newRow("last") << tariff + "[LAND]\r\nValg=1\r\n\r\n" + budget;
    QTest::newRow("only the budget") << budget;
}

void TestSetupKeepsBudget::saveLeavesTheBudget()
{
    QFETCH(QByteArray, ini);
    TempDataDir dir;
    dir.write(QStringLiteral("lm.ini"), ini);
    const QList<QByteArray> before = section(splitLines(ini), "[BUDSJETT]");
    // Four lines: the header, Tid, Telefon and Internett. The check also proves the section was
    // found, so the final comparison cannot pass by matching two empty lists.
    QCOMPARE(before.size(), 4);
    ApplyLanguage(1);
    SetupDialog form(dir.path(), 1);
    QStringList warned;
    form.hooks().warn = [&](const QString &, const QString &t) { warned << t; };
    // Every yes/no question is answered yes, so the save runs without a modal box waiting for
    // input.
    form.hooks().askYesNo = [](const QString &, const QString &, bool) { return true; };
    form.hooks().applyMainTexts = [](int) {};
    form.show();
    QTest::mouseClick(form.findChild<QPushButton *>("BitBtn2"), Qt::LeftButton);
    QVERIFY2(form.saved(), qPrintable(warned.join(u'\n')));
    // The file is read back through `SettingsPath`, not through the test's own copy, so the
    // section compared is the one the save left on disk.
    QCOMPARE(section(readLines(SettingsPath(dir.path())), "[BUDSJETT]"), before);
}

QTEST_MAIN(TestSetupKeepsBudget)
#include "test_setup_keeps_budget.moc"
