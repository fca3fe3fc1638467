// A data directory whose lm.ini names no language speaks the desktop's: the program's words
// under a locale are those of the language lm.ini would name, and a stored choice still wins.
#include "support/run_program.h"
#include "support/temp_data_dir.h"

#include <QFile>
#include <QtTest>

using linjemon::testsupport::TempDataDir;

namespace {

// The summary's lines after its first (which holds today's date): its table's words.
QByteArray summaryWords(const TempDataDir &dir, const QStringList &env)
{
    const ProgramRun run = RunProgram({QStringLiteral("report"), QStringLiteral("summary"), QStringLiteral("--data-dir"), dir.path()}, env);
    if (run.exitCode != 0)
        return "exit " + QByteArray::number(run.exitCode) + ": " + run.err;
    return run.out.mid(run.out.indexOf('\n') + 1);
}

// The words with lm.ini naming `code`, on a desktop that names no language.
QByteArray wordsOfStoredCode(int code)
{
    TempDataDir dir;
    dir.write(QStringLiteral("lm.ini"), "[LAND]\r\nValg=" + QByteArray::number(code) + "\r\n");
    return summaryWords(dir, {QStringLiteral("LC_ALL=C.UTF-8")});
}

} // namespace

class TestFirstStartLanguage : public QObject {
    Q_OBJECT
private slots:
    void languages_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("stored"); // lm.ini's [LAND] Valg; empty: no lm.ini
        QTest::addColumn<int>("speaks");     // the code whose words come
        QTest::newRow("C") << "C.UTF-8"
                           << "" << 1;
        QTest::newRow("POSIX") << "POSIX"
                               << "" << 1;
        QTest::newRow("Bokmål") << "nb_NO.UTF-8"
                                << "" << 1;
        QTest::newRow("Nynorsk") << "nn_NO.UTF-8"
                                 << "" << 1;
        QTest::newRow("Swedish") << "sv_SE.UTF-8"
                                 << "" << 2;
        QTest::newRow("Swedish of Finland") << "sv_FI.UTF-8"
                                            << "" << 2;
        QTest::newRow("Danish") << "da_DK.UTF-8"
                                << "" << 3;
        QTest::newRow("English") << "en_US.UTF-8"
                                 << "" << 4;
        QTest::newRow("German") << "de_DE.UTF-8"
                                << "" << 4;
        QTest::newRow("Finnish") << "fi_FI.UTF-8"
                                 << "" << 4;
        QTest::newRow("a stored choice wins") << "sv_SE.UTF-8"
                                              << "3" << 3;
        QTest::newRow("English stored") << "da_DK.UTF-8"
                                        << "4" << 4;
        QTest::newRow("an unknown code reads as before") << "de_DE.UTF-8"
                                                         << "9" << 1;
    }
    void languages()
    {
        QFETCH(QString, locale);
        QFETCH(QString, stored);
        QFETCH(int, speaks);
        TempDataDir dir;
        if (!stored.isEmpty())
            dir.write(QStringLiteral("lm.ini"), "[LAND]\r\nValg=" + stored.toLatin1() + "\r\n");
        QCOMPARE(summaryWords(dir, {QStringLiteral("LC_ALL=") + locale, QStringLiteral("LANGUAGE=")}), wordsOfStoredCode(speaks));
        if (stored.isEmpty())
            QVERIFY(!dir.exists(QStringLiteral("lm.ini"))); // a report writes no choice
    }

    // Every view in English: it runs, and holds no Nordic letter (the data's own user names and
    // tariff names aside, which this data has none of).
    void everyViewInEnglish_data()
    {
        QTest::addColumn<QString>("view");
        for (const char *view : {"summary", "week", "halfyear", "month", "year", "budget", "compare", "volume"})
            QTest::newRow(view) << QString::fromLatin1(view);
    }
    void everyViewInEnglish()
    {
        QFETCH(QString, view);
        TempDataDir dir;
        const QString source = qEnvironmentVariable("LINJEMON_SOURCE_DIR") + QStringLiteral("/tests/data/report/basic/");
        for (const char *name : {"lm.ini", "lm.tlf", "lm.isp"}) {
            QFile file(source + QLatin1String(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QByteArray bytes = file.readAll();
            if (qstrcmp(name, "lm.ini") == 0)
                bytes.replace("Valg=1", "Valg=4");
            dir.write(QLatin1String(name), bytes);
        }
        const ProgramRun run = RunProgram({QStringLiteral("report"), view, QStringLiteral("--data-dir"), dir.path(),
                                           QStringLiteral("--date"), QStringLiteral("19960918")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(!run.out.isEmpty());
        const QString out = QString::fromUtf8(run.out);
        for (QChar c : QStringLiteral("æøåäöÆØÅÄÖ"))
            QVERIFY2(!out.contains(c), qPrintable(out));
    }

    // The table above tells the languages apart only if their words differ.
    void languagesDiffer()
    {
        QSet<QByteArray> words;
        for (int code = 1; code <= 4; ++code)
            words.insert(wordsOfStoredCode(code));
        QCOMPARE(words.size(), 4);
    }
};

QTEST_GUILESS_MAIN(TestFirstStartLanguage)
#include "test_first_start_language.moc"
