// Every text of the table taken before the words went into Qt's translation files: each
// language gives it letter for letter (captions, mnemonics, padding and trailing spaces
// included), and English gives the text the code holds.
#include "texts/language.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace linjemon;

namespace {

// A backslash followed by n or t becomes a newline or a tab, any other escaped character stands
// for itself (so a double backslash gives one backslash), and a backslash at the very end is kept.
QString unescaped(const QString &field)
{
    QString out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == u'\\' && i + 1 < field.size()) {
            const QChar c = field[++i];
            out += c == u'n' ? QChar(u'\n') : c == u't' ? QChar(u'\t')
                                                        : c;
        } else {
            out += field[i];
        }
    }
    return out;
}

} // namespace

class TestWords : public QObject {
    Q_OBJECT
private slots:
    void asBeforeInEveryLanguage_data()
    {
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("expected");
        const QDir tables(qEnvironmentVariable("LINJEMON_SOURCE_DIR") + QStringLiteral("/tests/data/texts"));
        // The files are read in name order, so the row names come out the same from run to run;
        // the QVERIFY fails the test when no table is found.
        const QStringList files = tables.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        for (const QString &name : files) {
            QFile file(tables.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            int n = 0;
            while (!file.atEnd()) {
                const QString line = QString::fromUtf8(file.readLine()).chopped(1);
                // n counts every line of the file, blank and comment lines included, so the row
                // name points at the line in the file.
                ++n;
                const QStringList f = line.split(u'\t');
                if (line.isEmpty() || line.startsWith(u'#'))
                    continue;
                // Each data line needs five tab-separated fields: context, source text, then the
                // texts for languages 1, 2 and 3.
                QCOMPARE(f.size(), 5);
                const QByteArray context = unescaped(f[0]).toUtf8(), source = unescaped(f[1]).toUtf8();
                // Languages 1–3 take fields 2–4, and language 4 takes the source text itself; each
                // row is named file:line language.
                for (int lang = 1; lang <= 4; ++lang)
                    QTest::addRow("%s:%d %d", qPrintable(name), n, lang)
                        << context << source << lang << unescaped(f[lang == 4 ? 1 : lang + 1]);
            }
        }
    }
    void asBeforeInEveryLanguage()
    {
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, source);
        QFETCH(int, language);
        QTEST(In(language).translate(context.constData(), source.constData()), "expected");
    }
};

QTEST_GUILESS_MAIN(TestWords)
#include "test_words.moc"
