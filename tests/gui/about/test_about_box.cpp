// The about box: its two pages, its texts in three languages and its links.
#include "texts/messages.h"
#include "gui/about/about_box.h"
#include "gui/about/url_label.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace linjemon;

// The box's widgets are found by their object names, and findChild returns a null pointer for a
// name it does not find, so renaming a widget in the form makes these tests crash rather than fail
// a check.
class TestAboutBox : public QObject {
    Q_OBJECT
private slots:
    void pagesSwitch()
    {
        AboutBox box;
        box.show();
        // The box starts on its front page, whose panel is Panel3.
        QVERIFY(box.frontShown());
        QVERIFY(box.findChild<QFrame *>("Panel3")->isVisible());
        // Button1 turns to the author page, Panel2, and BitBtn2 on that page turns back.
        QTest::mouseClick(box.findChild<QPushButton *>("Button1"), Qt::LeftButton);
        QVERIFY(!box.frontShown());
        QVERIFY(box.findChild<QFrame *>("Panel2")->isVisible());
        QVERIFY(box.findChild<QPushButton *>("BitBtn2")->isVisible());
        QTest::mouseClick(box.findChild<QPushButton *>("BitBtn2"), Qt::LeftButton);
        QVERIFY(box.frontShown());
        QVERIFY(box.findChild<QFrame *>("Panel3")->isVisible());
        // BitBtn1 closes the dialog by accepting it, so result() reads Accepted.
        QTest::mouseClick(box.findChild<QPushButton *>("BitBtn1"), Qt::LeftButton);
        QVERIFY(!box.isVisible());
        QCOMPARE(box.result(), int(QDialog::Accepted));
    }

    void opensOnTheFrontPage()
    {
        AboutBox box;
        box.show();
        // The author page is the last one shown before the hide, yet showing the box again must
        // return to the front page.
        box.showAuthorPage();
        box.hide();
        box.show();
        QVERIFY(box.frontShown());
    }

    void form()
    {
        AboutBox box;
        QCOMPARE(box.size(), QSize(572, 373));
        QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
        // BitBtn1 as default button means Enter closes the box.
        QVERIFY(box.findChild<QPushButton *>("BitBtn1")->isDefault());
        QCOMPARE(box.findChild<QPushButton *>("Button1")->text(), QStringLiteral("..and the Author is"));
        QCOMPARE(box.findChild<QPushButton *>("BitBtn2")->text(), QStringLiteral("Tilbake  "));
        QCOMPARE(box.findChild<QLabel *>("Label2")->text(), QStringLiteral("Fri support:"));
        // The links are ones the label opens.
        QVERIFY(!box.findChild<UrlLabel *>("UrlLabel1")->linkToOpen().isEmpty());
        // The second link must keep the mailto scheme, so it opens a mail program rather than a
        // web page.
        QCOMPARE(box.findChild<UrlLabel *>("UrlLabel2")->linkToOpen().scheme(), QStringLiteral("mailto"));
        QVERIFY(!box.findChild<QLabel *>("Image2")->pixmap().isNull());
    }

    void texts_data()
    {
        // Each row pairs a language code, 1 to 3, with the texts that code must put into the box.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("label1");
        QTest::addColumn<QString>("label5");
        QTest::addColumn<QString>("note"); // object name of the first note shown
        QTest::newRow("Norwegian") << 1 << "Linjemon - Versjon 3.0"
                                   << "Versjon 3.0, 17 september 1996"
                                   << "Norsk1";
        QTest::newRow("Swedish") << 2 << "Linjemon - Version 3.0"
                                 << "Version 3.0, 17 september 1996"
                                 << "Svensk1";
        QTest::newRow("Danish") << 3 << "Linjemon - Version 3.0"
                                << "Version 3.0, 17 september 1996"
                                << "dansk1";
    }
    void texts()
    {
        QFETCH(int, code);
        AboutBox box;
        ApplyAboutTexts(code, &box);
        box.show();
        QTEST(box.findChild<QLabel *>("Label1")->text(), "label1");
        QTEST(box.findChild<QLabel *>("Label5")->text(), "label5");
        QFETCH(QString, note);
        // findChild matches names exactly, so these lists must follow the form's object names
        // letter for letter, their case included.
        const QList<QLabel *> firsts {box.findChild<QLabel *>("Norsk1"), box.findChild<QLabel *>("Svensk1"), box.findChild<QLabel *>("dansk1")};
        const QList<QLabel *> seconds {box.findChild<QLabel *>("Norsk2"), box.findChild<QLabel *>("Svensk2"), box.findChild<QLabel *>("Dansk2")};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(firsts[i]->isVisible(), firsts[i]->objectName() == note);
            // The lists run in the order of the codes, so the second note at index i belongs to
            // code i + 1.
            QCOMPARE(seconds[i]->isVisible(), i + 1 == code);
        }
        // ApplyAboutTexts records the code it applied, and AppliedLanguage() reads it back.
        QCOMPARE(AppliedLanguage(), code);
    }

    void unknownCodeChangesNothing()
    {
        AboutBox box;
        ApplyAboutTexts(2, &box);
        // 7 lies outside 1 to 3, so the Swedish texts set just before must remain.
        ApplyAboutTexts(7, &box);
        QCOMPARE(box.findChild<QLabel *>("Label1")->text(), QStringLiteral("Linjemon - Version 3.0"));
        // The box is never shown here, so isVisible would be false for every label; isHidden tells
        // only whether the label was hidden on purpose.
        QVERIFY(!box.findChild<QLabel *>("Svensk1")->isHidden());
        QCOMPARE(AppliedLanguage(), 2);
    }
};

QTEST_MAIN(TestAboutBox)
#include "test_about_box.moc"
