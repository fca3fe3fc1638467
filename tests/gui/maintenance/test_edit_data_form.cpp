// The data maintenance dialog driven through its controls, on files in a temporary directory.
#include "gui/maintenance/edit_data_form.h"

#include "texts/messages.h"
#include "storage/text_file.h"
#include "support/temp_data_dir.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

using namespace linjemon;
using linjemon::testsupport::crlf;
using linjemon::testsupport::TempDataDir;

namespace {

// The telephone log lines are deliberately out of date order (14, 15, 16, 13). The user names are
// OLA, KARI, the lower-case ola and the all-users name (ALLE), and each line ends in its user
// after six fields, with the price written using a decimal comma.
const QByteArray kPhone = crlf({"19960914 100000 101000 180 0,70 0 OLA", "19960915 100000 101000 180 0,70 0 KARI",
                                "19960916 100000 101000 180 0,70 0 ola", "19960913 100000 101000 180 0,70 0 (ALLE)"});
// The internet log's user NETT appears nowhere in the telephone log. This lets activation show
// that only telephone users fill the user list.
const QByteArray kNet = crlf({"19960914 100000 101000 60 0,20 0 600 OLA", "19960915 100000 101000 60 0,20 0 600 NETT"});

// Answers the dialog's boxes and remembers what it was shown.
struct Answers {
    // Every box opened by the dialog is recorded in order, so a test can compare the whole
    // sequence of boxes and not just the last one.
    QStringList shown; // "ask|caption|text", "error|…", "inform|…", "file", "date|header"
    // This is the answer every ask box returns, where true means Yes. Setting it to false lets a
    // test decline a reset or a conversion.
    bool yes = true;
    // This is the picker's answer, and an empty value means the picker was cancelled. The pickDate
    // helper sets it for a single click only.
    std::optional<QDate> date;
    // This is the path chooseFile returns. An empty string is used where a test wants the file
    // dialog treated as cancelled.
    QString file;

    // Every box is replaced with a lambda that captures this Answers object, so no real message
    // box, file dialog or date picker ever opens while the form is under test.
    void install(EditDataForm &form)
    {
        EditDataBoxes boxes;
        boxes.ask = [this](QWidget *, const QString &caption, const QString &text) {
            shown << QStringLiteral("ask|%1|%2").arg(caption, text);
            return yes;
        };
        boxes.error = [this](QWidget *, const QString &caption, const QString &text) {
            shown << QStringLiteral("error|%1|%2").arg(caption, text);
        };
        boxes.inform = [this](QWidget *, const QString &caption, const QString &text) {
            shown << QStringLiteral("inform|%1|%2").arg(caption, text);
        };
        boxes.chooseFile = [this](QFileDialog *) {
            shown << QStringLiteral("file");
            return file;
        };
        boxes.pickDate = [this](QWidget *, const QString &header) {
            shown << QStringLiteral("date|") + header;
            return date;
        };
        form.setBoxes(boxes);
    }
};

// The dialog in a language, shown, on a data directory holding the files given, its boxes
// answered.
struct Dialog {
    using Files = std::initializer_list<std::pair<const char *, QByteArray>>;
    struct Dir : TempDataDir {
        // The files are written into the fresh temporary directory before the form that reads them
        // is constructed.
        explicit Dir(Files files)
        {
            for (const auto &[name, bytes] : files)
                write(QString::fromLatin1(name), bytes);
        }
    };
    // Member order matters: dir is declared before form, so the directory already holds its files
    // when form receives dir.path(). The boxes and texts are applied before show(), because
    // showing the form makes it read the logs.
    explicit Dialog(int language, Files files = {})
        : dir(files)
    {
        answers.install(form);
        ApplyEditDataTexts(language, &form);
        form.show();
    }
    Dir dir;
    EditDataForm form {dir.path()};
    Answers answers;
};

// Builds the string Answers records for a box from message numbers in the language currently
// applied. For example, box("error", 10, 28) gives "error|" + Message(10) + "|" + Message(28).
QString box(const char *kind, int caption, int text)
{
    return QStringLiteral("%1|%2|%3").arg(QLatin1String(kind), Message(caption), Message(text));
}

void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

// The user list is walked down by key presses until it reaches name. The index must be above 0,
// because 0 is the all-users entry and -1 means the name was not found.
void selectUser(EditDataForm &form, const QString &name)
{
    form.findChild<QComboBox *>("brukere")->setFocus();
    const int index = form.findChild<QComboBox *>("brukere")->findText(name);
    QVERIFY(index > 0);
    while (form.findChild<QComboBox *>("brukere")->currentIndex() < index)
        QTest::keyClick(form.findChild<QComboBox *>("brukere"), Qt::Key_Down);
}

// Picks `date` for `button` through the (answered) date picker.
void pickDate(Answers &answers, QPushButton *button, const QDate &date)
{
    answers.date = date;
    click(button);
    // The date is cleared after the click, so any later date-button click made without this helper
    // counts as a cancelled picker.
    answers.date.reset();
}

} // namespace

class TestEditDataForm : public QObject {
    Q_OBJECT
private slots:
    // Norwegian before every table and every test: the tables hold the texts of the boxes.
    void initTestCase() { ApplyLanguage(1); }
    void init() { ApplyLanguage(1); }
    void cleanup() { ApplyLanguage(1); }

    void activation_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("allUsers");
        // Each language puts its own all-users name at index 0 of the user list.
        QTest::newRow("Norwegian") << 1 << QStringLiteral("(ALLE)");
        QTest::newRow("Swedish") << 2 << QStringLiteral("(ALLA)");
        QTest::newRow("Danish") << 3 << QStringLiteral("(ALLE)");
    }
    void activation()
    {
        QFETCH(int, code);
        Dialog dialog(code, {{"lm.tlf", kPhone}, {"lm.isp", kNet}});
        auto &[dir, form, answers] = dialog;

        // Names from the telephone log only, each once without regard to case, all-users first.
        QStringList names;
        for (int i = 0; i < form.findChild<QComboBox *>("brukere")->count(); ++i)
            names << form.findChild<QComboBox *>("brukere")->itemText(i);
        QFETCH(QString, allUsers);
        // OLA and ola merge into one entry, KARI comes before OLA, and NETT from the internet log
        // is absent.
        QCOMPARE(names, (QStringList {allUsers, QStringLiteral("KARI"), QStringLiteral("OLA")}));
        QCOMPARE(form.findChild<QComboBox *>("brukere")->currentIndex(), 0);
        QVERIFY(form.findChild<QRadioButton *>("v1")->isChecked());
        // A freshly shown dialog has range v1 checked, every date button showing message 27 in its
        // language, and the tariff list on entry 0 with the values 180 and 540.
        for (QPushButton *b : {form.findChild<QPushButton *>("v2Tildato"), form.findChild<QPushButton *>("v3Fradato"), form.findChild<QPushButton *>("v4Fradato"), form.findChild<QPushButton *>("v4TilDato")})
            QCOMPARE(b->text(), MessageText(code, 27));
        QCOMPARE(form.findChild<QComboBox *>("takst")->currentIndex(), 0);
        QCOMPARE(form.findChild<QLineEdit *>("r1T")->text(), QStringLiteral("180"));
        QCOMPARE(form.findChild<QLineEdit *>("r2T")->text(), QStringLiteral("540"));
    }

    void activationResetsEachShowing()
    {
        // The dialog starts with no files. The three entries seen after the second show()
        // (all-users, KARI, OLA) therefore prove the user list was read again from disk when the
        // form was shown again.
        Dialog dialog(1);
        auto &[dir, form, answers] = dialog;
        pickDate(answers, form.findChild<QPushButton *>("v3Fradato"), QDate(1996, 9, 15));
        QVERIFY(form.findChild<QRadioButton *>("v3")->isChecked());
        form.hide();
        dir.write(QStringLiteral("lm.tlf"), kPhone);
        form.show();
        QVERIFY(form.findChild<QRadioButton *>("v1")->isChecked());
        // The v3 date picked before hiding is gone, and its button is back to the Norwegian
        // placeholder.
        QCOMPARE(form.findChild<QPushButton *>("v3Fradato")->text(), QStringLiteral("(velg dato)"));
        QCOMPARE(form.findChild<QComboBox *>("brukere")->count(), 3);
    }

    void takstPresets_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("tick1");
        QTest::addColumn<QString>("tick2");
        // Each tariff entry sets r1T and r2T to its own pair, while both price fields become 70
        // for every entry.
        QTest::newRow("Kommunetakst") << 0 << QStringLiteral("180") << QStringLiteral("540");
        QTest::newRow("Nærtakst") << 1 << QStringLiteral("90") << QStringLiteral("180");
        QTest::newRow("Fjerntakst") << 2 << QStringLiteral("60") << QStringLiteral("70");
    }
    void takstPresets()
    {
        QFETCH(int, entry);
        TempDataDir dir;
        EditDataForm form(dir.path());
        form.show();
        for (QLineEdit *e : {form.findChild<QLineEdit *>("r1T"), form.findChild<QLineEdit *>("r2T"), form.findChild<QLineEdit *>("r1P"), form.findChild<QLineEdit *>("r2P")})
            e->setText(QStringLiteral("1"));
        form.findChild<QComboBox *>("takst")->setFocus();
        // Go to the last entry and back, so every entry is reached by a user's choice.
        QTest::keyClick(form.findChild<QComboBox *>("takst"), Qt::Key_End);
        while (form.findChild<QComboBox *>("takst")->currentIndex() > entry)
            QTest::keyClick(form.findChild<QComboBox *>("takst"), Qt::Key_Up);
        QCOMPARE(form.findChild<QComboBox *>("takst")->currentIndex(), entry);
        QTEST(form.findChild<QLineEdit *>("r1T")->text(), "tick1");
        QTEST(form.findChild<QLineEdit *>("r2T")->text(), "tick2");
        QCOMPARE(form.findChild<QLineEdit *>("r1P")->text(), QStringLiteral("70"));
        QCOMPARE(form.findChild<QLineEdit *>("r2P")->text(), QStringLiteral("70"));
    }

    void dateButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("range");
        // Each date button is paired with the range it belongs to, and both v4 buttons check v4.
        QTest::newRow("v2Tildato") << QStringLiteral("v2Tildato") << QStringLiteral("v2");
        QTest::newRow("v3Fradato") << QStringLiteral("v3Fradato") << QStringLiteral("v3");
        QTest::newRow("v4Fradato") << QStringLiteral("v4Fradato") << QStringLiteral("v4");
        QTest::newRow("v4TilDato") << QStringLiteral("v4TilDato") << QStringLiteral("v4");
    }
    void dateButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, range);
        // Language 2 is used so the expected header and placeholder can be checked in Swedish.
        Dialog dialog(2);
        auto &[dir, form, answers] = dialog;
        auto *b = form.findChild<QPushButton *>(button);
        auto *r = form.findChild<QRadioButton *>(range);
        QVERIFY(b && r);

        // Cancelled: the text stays, the range is checked all the same.
        click(b);
        QCOMPARE(answers.shown, QStringList {QStringLiteral("date|Välj datum")});
        QCOMPARE(b->text(), QStringLiteral("(välj datum)"));
        QVERIFY(r->isChecked());

        // v1 is checked again before the real pick, so the next check proves that picking a date
        // checks the range again.
        form.findChild<QRadioButton *>("v1")->setChecked(true);
        pickDate(answers, b, QDate(1996, 9, 7));
        // A picked date is shown as the digits yyyyMMdd.
        QCOMPARE(b->text(), QStringLiteral("19960907"));
        QVERIFY(r->isChecked());
    }

    void resetNeedsDates_data()
    {
        QTest::addColumn<QString>("range");
        QTest::addColumn<QStringList>("picked");
        // Each row leaves the chosen range missing a date it needs. A date picked on another
        // range's button, such as v2Tildato for v3, does not count.
        QTest::newRow("v2 without date") << QStringLiteral("v2") << QStringList {};
        QTest::newRow("v3 without date") << QStringLiteral("v3") << QStringList {QStringLiteral("v2Tildato")};
        QTest::newRow("v4 without to-date") << QStringLiteral("v4") << QStringList {QStringLiteral("v4Fradato")};
        QTest::newRow("v4 without from-date") << QStringLiteral("v4") << QStringList {QStringLiteral("v4TilDato")};
    }
    void resetNeedsDates()
    {
        QFETCH(QString, range);
        QFETCH(QStringList, picked);
        Dialog dialog(3, {{"lm.tlf", kPhone}});
        auto &[dir, form, answers] = dialog;
        for (const QString &name : picked)
            pickDate(answers, form.findChild<QPushButton *>(name), QDate(1996, 9, 15));
        click(form.findChild<QRadioButton *>(range));
        answers.shown.clear();
        // Button5 starts the reset. When a date is missing, only error 10/28 appears and no
        // question is asked, the telephone log is untouched and no lm.tbk backup is made.
        click(form.findChild<QPushButton *>("Button5"));
        QCOMPARE(answers.shown, QStringList {box("error", 10, 28)});
        QCOMPARE(dir.read(QStringLiteral("lm.tlf")), kPhone);
        QVERIFY(!dir.exists(QStringLiteral("lm.tbk")));
    }

    void cancelledToDateThenReset()
    {
        Dialog dialog(1, {{"lm.tlf", kPhone}});
        auto &[dir, form, answers] = dialog;
        // After a from-date is picked, the cancelled to-date click still checks v4, as dateButtons
        // shows. v4 is then missing its to-date, so the reset is refused.
        pickDate(answers, form.findChild<QPushButton *>("v4Fradato"), QDate(1996, 9, 14));
        form.findChild<QRadioButton *>("v1")->setChecked(true);
        click(form.findChild<QPushButton *>("v4TilDato")); // cancelled
        QVERIFY(form.findChild<QRadioButton *>("v4")->isChecked());
        answers.shown.clear();
        click(form.findChild<QPushButton *>("Button5"));
        QCOMPARE(answers.shown, QStringList {box("error", 10, 28)});
    }

    void reset_data()
    {
        QTest::addColumn<QString>("range");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QByteArray>("phoneLeft");
        QTest::addColumn<QByteArray>("netLeft");
        // Each row gives a range, its from and to dates (an invalid date means not picked), a user
        // (empty means all users) and what each log must still hold.
        QTest::newRow("v1 all users") << QStringLiteral("v1") << QDate() << QDate() << QString() << QByteArray()
                                      << QByteArray();
        // A to-date of 15 September removes every line dated up to and including the 15th. This
        // leaves only the ola line of the 16th, and the internet log ends up empty.
        QTest::newRow("v2 19960915") << QStringLiteral("v2") << QDate() << QDate(1996, 9, 15) << QString()
                                     << crlf({"19960916 100000 101000 180 0,70 0 ola"}) << QByteArray();
        // A from-date of 15 September keeps the lines of the 13th and 14th. They come back in date
        // order, although kPhone holds the 14th first.
        QTest::newRow("v3 19960915") << QStringLiteral("v3") << QDate(1996, 9, 15) << QDate() << QString()
                                     << crlf({"19960913 100000 101000 180 0,70 0 (ALLE)",
                                              "19960914 100000 101000 180 0,70 0 OLA"})
                                     << crlf({"19960914 100000 101000 60 0,20 0 600 OLA"});
        // With the from-date after the to-date, no line is removed, but the telephone log is
        // rewritten sorted by date, 13 through 16.
        QTest::newRow("v4 reversed") << QStringLiteral("v4") << QDate(1996, 9, 16) << QDate(1996, 9, 14) << QString()
                                     << crlf({"19960913 100000 101000 180 0,70 0 (ALLE)",
                                              "19960914 100000 101000 180 0,70 0 OLA",
                                              "19960915 100000 101000 180 0,70 0 KARI",
                                              "19960916 100000 101000 180 0,70 0 ola"})
                                     << kNet;
        // Only lines whose user is exactly OLA are removed, so ola stays. The internet log loses
        // its OLA line as well.
        QTest::newRow("v1 OLA, letter case counts")
            << QStringLiteral("v1") << QDate() << QDate() << QStringLiteral("OLA")
            << crlf({"19960913 100000 101000 180 0,70 0 (ALLE)", "19960915 100000 101000 180 0,70 0 KARI",
                     "19960916 100000 101000 180 0,70 0 ola"})
            << crlf({"19960915 100000 101000 60 0,20 0 600 NETT"});
    }
    void reset()
    {
        QFETCH(QString, range);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, user);
        Dialog dialog(1, {{"lm.tlf", kPhone}, {"lm.isp", kNet}});
        auto &[dir, form, answers] = dialog;
        if (!user.isEmpty())
            selectUser(form, user);
        // A from-date goes on v3Fradato for v3 and on v4Fradato otherwise. A to-date goes on
        // v2Tildato for v2 and on v4TilDato otherwise.
        if (from.isValid())
            pickDate(answers, range == QLatin1String("v3") ? form.findChild<QPushButton *>("v3Fradato") : form.findChild<QPushButton *>("v4Fradato"), from);
        if (to.isValid())
            pickDate(answers, range == QLatin1String("v2") ? form.findChild<QPushButton *>("v2Tildato") : form.findChild<QPushButton *>("v4TilDato"), to);
        // The range is clicked after the dates because each pick checks its own button's range.
        // Clicking last leaves the row's range as the one checked, which matters for the v1 rows.
        click(form.findChild<QRadioButton *>(range));
        answers.shown.clear();

        click(form.findChild<QPushButton *>("Button5"));
        // A reset that goes ahead shows question 1/29, then notice 26/30, and nothing else.
        QCOMPARE(answers.shown, (QStringList {box("ask", 1, 29), box("inform", 26, 30)}));
        QTEST(dir.read(QStringLiteral("lm.tlf")), "phoneLeft");
        QTEST(dir.read(QStringLiteral("lm.isp")), "netLeft");
        // What left the logs is in the backups, and nothing is lost.
        const int phoneLines = int(splitLines(dir.read(QStringLiteral("lm.tlf"))).size()
                                   + splitLines(dir.read(QStringLiteral("lm.tbk"))).size());
        const int netLines = int(splitLines(dir.read(QStringLiteral("lm.isp"))).size()
                                 + splitLines(dir.read(QStringLiteral("lm.ibk"))).size());
        QCOMPARE(phoneLines, 4);
        QCOMPARE(netLines, 2);
        QVERIFY(dir.exists(QStringLiteral("lm.tbk")) && dir.exists(QStringLiteral("lm.ibk")));
    }

    // A reset declined or failing leaves both logs as they were, and no backup.
    void resetLeavesTheLogs_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<QString>("last");
        // Answering No shows only the question. A failing write shows the question and then an
        // error with the Norwegian caption and the hook's text.
        QTest::newRow("answered No") << false << QString() << 1 << box("ask", 1, 29);
        QTest::newRow("the telephone log cannot be written") << true << QStringLiteral("lm.tlf") << 2 << QStringLiteral("error|Feilmelding|");
        QTest::newRow("the internet log cannot be written") << true << QStringLiteral("lm.isp") << 2 << QStringLiteral("error|Feilmelding|");
    }
    void resetLeavesTheLogs()
    {
        QFETCH(bool, yes);
        QFETCH(QString, failing);
        Dialog dialog(1, {{"lm.tlf", kPhone}, {"lm.isp", kNet}});
        auto &[dir, form, answers] = dialog;
        answers.yes = yes;
        if (!failing.isEmpty())
            setWriteFaultHook([failing](const QString &path) {
                return path.endsWith(failing) ? QStringLiteral("disk full") : QString();
            });
        click(form.findChild<QPushButton *>("Button5"));
        // The hook is cleared straight after the click, so no later write in the process sees it.
        setWriteFaultHook({});
        QTEST(int(answers.shown.size()), "boxes");
        QFETCH(QString, last);
        QVERIFY2(answers.shown.last().startsWith(last), qPrintable(answers.shown.last()));
        QVERIFY(failing.isEmpty() || answers.shown.last().contains(QLatin1String("disk full")));
        QCOMPARE(dir.read(QStringLiteral("lm.tlf")), kPhone);
        QCOMPARE(dir.read(QStringLiteral("lm.isp")), kNet);
        // The directory holds exactly the two logs, with no backup left behind.
        QCOMPARE(dir.entries(), (QStringList {QStringLiteral("lm.isp"), QStringLiteral("lm.tlf")}));
    }

    void conversionValuesRefused_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        // Each row puts one refused text into one of the four conversion fields: a decimal comma,
        // zero, nothing, a negative value or letters.
        QTest::newRow("comma in a tick field") << QStringLiteral("r1T") << QStringLiteral("180,5");
        QTest::newRow("comma in a price") << QStringLiteral("r2P") << QStringLiteral("0,70");
        QTest::newRow("zero") << QStringLiteral("r2T") << QStringLiteral("0");
        QTest::newRow("empty") << QStringLiteral("r1P") << QString();
        QTest::newRow("negative") << QStringLiteral("r1P") << QStringLiteral("-70");
        QTest::newRow("letters") << QStringLiteral("r1T") << QStringLiteral("abc");
    }
    void conversionValuesRefused()
    {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        Dialog dialog(1);
        auto &[dir, form, answers] = dialog;
        auto *e = form.findChild<QLineEdit *>(edit);
        e->clear();
        QTest::keyClicks(e, text);
        click(form.findChild<QPushButton *>("BitBtn1"));
        // The refusal comes before any file dialog, so the only box recorded is error 10/23 and
        // there is no "file" entry.
        QCOMPARE(answers.shown, QStringList {box("error", 10, 23)});
    }

    void conversion()
    {
        Dialog dialog(1);
        auto &[dir, form, answers] = dialog;
        TempDataDir old;
        // Traced through the expected output: 300 becomes 120000 to 120500 with 180, 600 in the
        // second column becomes 190000 to 191000 with 540, and 46800 runs past midnight to 010000.
        // The line "0 0" yields no output.
        old.write(QStringLiteral("tlf.log"), crlf({"19950301 300 0", "19950301 0 600", "19950301 0 0", "19950302 46800 0"}));
        answers.file = old.file(QStringLiteral("tlf.log"));
        click(form.findChild<QPushButton *>("BitBtn1"));
        QCOMPARE(answers.shown, (QStringList {QStringLiteral("file"), box("ask", 1, 24), box("inform", 26, 25)}));
        // The converted lines carry the default tariff values 180 and 540 from r1T and r2T, a
        // price written with a decimal point, and the all-users name.
        QCOMPARE(dir.read(QStringLiteral("lm.tlf")), crlf({"19950301 120000 120500 180 0.70 0 (ALLE)", "19950301 190000 191000 540 0.70 0 (ALLE)", "19950302 120000 010000 180 0.70 0 (ALLE)"}));
        QVERIFY(dir.exists(QStringLiteral("lm.old")));
        // After conversion, lm.old exists in the data directory and the source file is no longer
        // at its old path.
        QVERIFY(!old.exists(QStringLiteral("tlf.log")));
    }

    // A conversion that stops, before or at a bad line, leaves every file as it was.
    void conversionStopsEarly_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<QString>("last");
        // A single good line, so the first two rows stop before any line could fail.
        const QByteArray good = crlf({"19950301 300 0"});
        QTest::newRow("file dialog cancelled") << 1 << good << false << true << 1 << QStringLiteral("file");
        QTest::newRow("question answered No") << 1 << good << true << false << 2 << box("ask", 1, 24);
        QTest::newRow("a bad line") << 2 << crlf({"19950301 300 0", "19950302 x 0"}) << true << true << 3
                                    << QStringLiteral("error|Felmeddelande|Rad 2 ");
    }
    void conversionStopsEarly()
    {
        QFETCH(int, language);
        QFETCH(QByteArray, old);
        QFETCH(bool, picked);
        QFETCH(bool, yes);
        QFETCH(QString, last);
        Dialog dialog(language, {{"tlf.log", old}, {"lm.tlf", kPhone}});
        auto &[dir, form, answers] = dialog;
        // An empty path makes the stubbed file dialog count as cancelled.
        answers.file = picked ? dir.file(QStringLiteral("tlf.log")) : QString();
        answers.yes = yes;
        click(form.findChild<QPushButton *>("BitBtn1"));
        QTEST(int(answers.shown.size()), "boxes");
        QVERIFY2(answers.shown.last().startsWith(last), qPrintable(answers.shown.last()));
        QVERIFY(!last.startsWith(u"error") || answers.shown.last().contains(QLatin1String("19950302 x 0")));
        QCOMPARE(dir.read(QStringLiteral("lm.tlf")), kPhone);
        QCOMPARE(dir.read(QStringLiteral("tlf.log")), old);
        // No lm.old or partial output is left after a stopped conversion.
        QCOMPARE(dir.entries(), (QStringList {QStringLiteral("lm.tlf"), QStringLiteral("tlf.log")}));
    }

    void texts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("label1");
        QTest::addColumn<QString>("v3");
        QTest::addColumn<QString>("v4");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("visible1");
        QTest::addColumn<QString>("visible2");
        // The v3 and v4 captions put a run of spaces after the first word to leave a gap for the
        // from-date button. Norwegian and Danish use 29 spaces after "Fra" and Swedish 28 after
        // "Från", so the following words start at character 32 in every language.
        QTest::newRow("Norwegian") << 1 << QStringLiteral("Endre data") << QStringLiteral("Bruker:")
                                   << QStringLiteral("Fra") + QString(29, QLatin1Char(' ')) + QStringLiteral("til siste dag")
                                   << QStringLiteral("Fra") + QString(29, QLatin1Char(' ')) + QStringLiteral("til")
                                   << QStringLiteral("Ferdig") << QStringLiteral("Norsk1") << QStringLiteral("Norsk2");
        QTest::newRow("Swedish") << 2 << QStringLiteral("Ändra data") << QStringLiteral("Användare")
                                 << QStringLiteral("Från") + QString(28, QLatin1Char(' ')) + QStringLiteral("till sista dag")
                                 << QStringLiteral("Från") + QString(28, QLatin1Char(' ')) + QStringLiteral("till")
                                 << QStringLiteral("Klar") << QStringLiteral("svensk1") << QStringLiteral("Svensk2");
        QTest::newRow("Danish") << 3 << QStringLiteral("Ændre Data") << QStringLiteral("Bruger:")
                                << QStringLiteral("Fra") + QString(29, QLatin1Char(' ')) + QStringLiteral("til sidste dag")
                                << QStringLiteral("Fra") + QString(29, QLatin1Char(' ')) + QStringLiteral("til")
                                << QStringLiteral("OK") << QStringLiteral("Dansk1") << QStringLiteral("Dansk2");
    }
    void texts()
    {
        QFETCH(int, code);
        Dialog dialog(code);
        EditDataForm &form = dialog.form;
        // Building the Dialog in a language also makes that language the applied one.
        QCOMPARE(AppliedLanguage(), code);
        QTEST(form.findChild<QLabel *>("Panel1")->text(), "header");
        QTEST(form.findChild<QLabel *>("Label1")->text(), "label1");
        QTEST(form.findChild<QRadioButton *>("v3")->text(), "v3");
        QTEST(form.findChild<QRadioButton *>("v4")->text(), "v4");
        QTEST(form.findChild<QPushButton *>("lukk")->text(), "close");
        QCOMPARE(form.findChild<QLabel *>("Label5")->text(), QStringLiteral("Pris:"));
        QCOMPARE(form.findChild<QLabel *>("Label8")->text(), QStringLiteral("Pris:"));
        QFETCH(QString, visible1);
        QFETCH(QString, visible2);
        // Of the six language labels, only the two belonging to the applied language may be
        // visible.
        const QStringList variants {QStringLiteral("Norsk1"), QStringLiteral("svensk1"), QStringLiteral("Dansk1"),
                                    QStringLiteral("Norsk2"), QStringLiteral("Svensk2"), QStringLiteral("Dansk2")};
        for (const QString &name : variants) {
            auto *label = form.findChild<QLabel *>(name);
            QVERIFY2(label, qPrintable(name));
            QCOMPARE(label->isVisible(), name == visible1 || name == visible2);
        }
        // The Norsk1 text ends with "under." followed by nine spaces, and Dansk2 shares Norsk2's
        // text.
        QVERIFY(form.findChild<QLabel *>("Norsk1")->text().endsWith(QStringLiteral("under.") + QString(9, QLatin1Char(' '))));
        QCOMPARE(form.findChild<QLabel *>("Dansk2")->text(), form.findChild<QLabel *>("Norsk2")->text());

        // A code outside 1..3 changes nothing.
        ApplyEditDataTexts(7, &form);
        QTEST(form.findChild<QLabel *>("Panel1")->text(), "header");
        QCOMPARE(AppliedLanguage(), code);
    }

    void dateButtonsSitInTheCaptionGaps_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("Norwegian") << 1;
        QTest::newRow("Swedish") << 2;
        QTest::newRow("Danish") << 3;
    }
    void dateButtonsSitInTheCaptionGaps()
    {
        QFETCH(int, code);
        Dialog dialog(code);
        EditDataForm &form = dialog.form;
        // For v3 and v4, the pixel x of the space run and of the first character after it are
        // found from the style's contents rectangle and the font widths. The from-date button must
        // fit between those two points.
        for (QRadioButton *radio : {form.findChild<QRadioButton *>("v3"), form.findChild<QRadioButton *>("v4")}) {
            QPushButton *gapButton = radio == form.findChild<QRadioButton *>("v3") ? form.findChild<QPushButton *>("v3Fradato") : form.findChild<QPushButton *>("v4Fradato");
            QStyleOptionButton opt;
            opt.initFrom(radio);
            opt.text = radio->text();
            const int textX = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, radio).x();
            const QString text = radio->text();
            const qsizetype gap = text.indexOf(QStringLiteral("  "));
            qsizetype after = gap;
            // The loop stops at the first non-space character after the gap, which the captions
            // checked in texts() provide.
            while (text[after] == QLatin1Char(' '))
                ++after;
            const int gapStart = textX + radio->fontMetrics().horizontalAdvance(text.left(gap));
            const int tail = textX + radio->fontMetrics().horizontalAdvance(text.left(after));
            // The button covers neither "Fra" nor the words after the gap, and lies inside its radio button.
            QVERIFY2(gapButton->geometry().left() >= gapStart, qPrintable(radio->objectName()));
            QVERIFY2(gapButton->geometry().right() <= tail, qPrintable(radio->objectName()));
            QVERIFY(gapButton->geometry().right() < radio->width());
        }
        // The to-date buttons of v4 and v2 only need to start after the full caption width and end
        // inside their radio button.
        const int captionEnd = form.findChild<QRadioButton *>("v4")->fontMetrics().horizontalAdvance(form.findChild<QRadioButton *>("v4")->text());
        QVERIFY(form.findChild<QPushButton *>("v4TilDato")->geometry().left() >= captionEnd);
        QVERIFY(form.findChild<QPushButton *>("v4TilDato")->geometry().right() < form.findChild<QRadioButton *>("v4")->width());
        QVERIFY(form.findChild<QPushButton *>("v2Tildato")->geometry().left() >= form.findChild<QRadioButton *>("v2")->fontMetrics().horizontalAdvance(form.findChild<QRadioButton *>("v2")->text()));
        QVERIFY(form.findChild<QPushButton *>("v2Tildato")->geometry().right() < form.findChild<QRadioButton *>("v2")->width());
    }
};

// QTEST_MAIN creates the application object and runs these slots, with init and cleanup around
// each test.
QTEST_MAIN(TestEditDataForm)
#include "test_edit_data_form.moc"
