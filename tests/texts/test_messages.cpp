// The message table and the reserved names.
#include "texts/messages.h"

#include <QtTest>

using namespace linjemon;

class TestMessages : public QObject {
    Q_OBJECT
private slots:
    void table()
    {
        const QList<int> numbers = MessageNumbers();
        // Numbers run from 0 to 39 with 7 and 8 absent, which gives 40 − 2 = 38 entries.
        QCOMPARE(numbers.size(), 38);
        QVERIFY(!numbers.contains(7) && !numbers.contains(8));
        QCOMPARE(numbers.first(), 0);
        QCOMPARE(numbers.last(), 39);
        // Each listed number must have text in all three language codes; the message of a failure
        // names it as code/number.
        for (int n : numbers)
            for (int code = 1; code <= 3; ++code)
                QVERIFY2(!MessageText(code, n).isEmpty(), qPrintable(QStringLiteral("%1/%2").arg(code).arg(n)));
        // Asking for a number outside the table gives an empty string instead of failing.
        QCOMPARE(MessageText(1, 7), QString());
    }

    void texts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("no 0") << 1 << 0 << QString::fromUtf8("Du er koblet opp mot nettet, ønsker du likevel å avslutte?");
        QTest::newRow("sv 1") << 2 << 1 << QString::fromUtf8("Bekräfta!");
        // Code 3 for number 1 is expected to return the Norwegian word, so a Danish entry can
        // repeat the Norwegian one.
        QTest::newRow("da 1 is the Norwegian text") << 3 << 1 << QString::fromUtf8("Advarsel!");
        QTest::newRow("no 9 quotes the name") << 1 << 9 << QString::fromUtf8("Navnet \"(ALLE)\" kan ikke brukes! Dette brukes for total-beregninger.");
        QTest::newRow("sv 9") << 2 << 9 << QString::fromUtf8("Namnet \"(ALLA)\" kan inte användas! Det används för totalberäkningar.");
        // QCOMPARE checks the trailing space exactly, so it must stay in the table.
        QTest::newRow("da 20 ends with a space") << 3 << 20 << QString::fromUtf8("Du har indtastet et ugyldigt klokkeslet i feltet markeret rød skrift. ");
        QTest::newRow("da 39 ends with a space") << 3 << 39 << QString::fromUtf8("Du har nu været online i ");
        QTest::newRow("sv 27") << 2 << 27 << QString::fromUtf8("(välj datum)");
        QTest::newRow("da 27") << 3 << 27 << QString::fromUtf8("(Vælg dato)");
        QTest::newRow("no 30 names both backups") << 1 << 30 << QString::fromUtf8("Dataene er nå fjernet. Husk at alle slettede data legges i filene LM.TBK og LM.IBK");
        QTest::newRow("sv 31") << 2 << 31 << QString::fromUtf8("timma");
    }
    void texts()
    {
        QFETCH(int, code);
        QFETCH(int, number);
        QFETCH(QString, text);
        QCOMPARE(MessageText(code, number), text);
    }

    void applyLanguage()
    {
        // Message reads from the last applied table, so this state carries from one call to the
        // next; the test ends by applying code 1 again.
        ApplyLanguage(2);
        QCOMPARE(Message(10), QStringLiteral("Felmeddelande"));
        ApplyLanguage(5); // not a language: the table stays Swedish
        QCOMPARE(Message(10), QStringLiteral("Felmeddelande"));
        QCOMPARE(AppliedLanguage(), 2);
        ApplyLanguage(1);
        QCOMPARE(Message(10), QStringLiteral("Feilmelding"));
    }

    void reservedNames()
    {
        // Codes 1 and 3 share the same all-users name and only code 2 differs.
        QCOMPARE(AllUsersName(1), QStringLiteral("(ALLE)"));
        QCOMPARE(AllUsersName(2), QStringLiteral("(ALLA)"));
        QCOMPARE(AllUsersName(3), QStringLiteral("(ALLE)"));
        QVERIFY(IsAllUsersName(QStringLiteral("(ALLA)")));
        // The reserved names are matched with exact letter case, so a lower-case form is not taken
        // as reserved.
        QVERIFY(!IsAllUsersName(QStringLiteral("(alle)")));
        // The guest name takes no language code and is the same in every language.
        QCOMPARE(GuestName(), QStringLiteral("(GJEST)"));
        QCOMPARE(RegisterNewText(2), QStringLiteral("(Registrera ny)"));
        QCOMPARE(RegisterNewText(3), QStringLiteral("(Registrer ny)"));
        // Both forms of the register-new text are recognised, whatever language was applied.
        QVERIFY(IsRegisterNewText(QStringLiteral("(Registrera ny)")) && IsRegisterNewText(QStringLiteral("(Registrer ny)")));
    }
    // A user list in the alphabet of the program's language; the names come in the logs' byte
    // order, and the all-users entry and the guest keep their places.
    void userListOrder_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("shown");
        // The input lists are in code-point order (Å, Æ, Ø for Norwegian and Danish; Ä, Å, Ö for
        // Swedish), and the expected lists are in each alphabet's order.
        const QStringList nordic {"ANNE", "KARI", "PER", "ZORRO", "ÅSE", "ÆRLIG", "ØYVIND"};
        const QStringList dano {"ANNE", "KARI", "PER", "ZORRO", "ÆRLIG", "ØYVIND", "ÅSE"};
        QTest::newRow("Norwegian: Æ Ø Å after Z") << 1 << nordic << dano;
        QTest::newRow("Danish: Æ Ø Å after Z") << 3 << nordic << dano;
        QTest::newRow("Swedish: Å Ä Ö after Z")
            << 2 << QStringList {"ANNE", "KARI", "PER", "ZORRO", "ÄNGEL", "ÅSA", "ÖRJAN"}
            << QStringList {"ANNE", "KARI", "PER", "ZORRO", "ÅSA", "ÄNGEL", "ÖRJAN"};
        // Names are compared without letter case, so "anne" and "kari" come before "Per" and
        // "ZORRO".
        QTest::newRow("letter case does not part the names")
            << 1 << QStringList {"Per", "ZORRO", "anne", "kari"} << QStringList {"anne", "kari", "Per", "ZORRO"};
        // The reserved entry must stay at index 0 while only the rest is sorted.
        QTest::newRow("all users stay first") << 1 << QStringList {"(ALLE)", "ØYVIND", "ÅSE", "ANNE"}
                                              << QStringList {"(ALLE)", "ANNE", "ØYVIND", "ÅSE"};
        QTest::newRow("Swedish all users stay first") << 2 << QStringList {"(ALLA)", "ÖRJAN", "ÅSA"}
                                                      << QStringList {"(ALLA)", "ÅSA", "ÖRJAN"};
        QTest::newRow("the guest stays first") << 3 << QStringList {"(GJEST)", "ÅSE", "ZORRO"}
                                               << QStringList {"(GJEST)", "ZORRO", "ÅSE"};
        // A code outside 1–3 falls back to the Norwegian order.
        QTest::newRow("an unknown code is Norwegian") << 9 << nordic << dano;
    }
    void userListOrder()
    {
        QFETCH(int, code);
        QFETCH(QStringList, entries);
        // QTEST compares the result with the "shown" column of the current row.
        QTEST(SortedUserList(code, entries), "shown");
    }
};

QTEST_GUILESS_MAIN(TestMessages)
#include "test_messages.moc"
