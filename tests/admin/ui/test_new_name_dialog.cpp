// TForm9: the name of a new tariff group or provider.

#include "admin/ui/new_name_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace linjemon;

// Drives the TForm9 dialog as a user would. Its slots check that OK needs a name, that Enter
// counts as OK, and that both the Avbryt button and Escape empty the name. The last slot checks
// that AskNewName shows the given texts and returns what was typed.
class TestNewNameDialog : public QObject {
    Q_OBJECT

private slots:
    void okWithoutNameStaysOpen()
    {
        TForm9 dialog;
        dialog.show();
        // Edit1 is still empty here, so the OK click must leave the dialog open. A result of 0
        // means it was neither accepted nor closed.
        QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), 0);
    }

    void okWithNameCloses()
    {
        TForm9 dialog;
        dialog.show();
        // keyClicks sends one key event per character, so the edit gets the name the same way
        // typing would.
        QTest::keyClicks(dialog.Edit1, QStringLiteral("Helgetakst"));
        QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Edit1->text(), QStringLiteral("Helgetakst"));
    }

    void enterIsOk()
    {
        TForm9 dialog;
        dialog.show();
        QTest::keyClicks(dialog.Edit1, QStringLiteral("Natt"));
        // Return is sent to the edit, not to the dialog, so this shows that pressing Enter in the
        // field accepts the dialog.
        QTest::keyClick(dialog.Edit1, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void cancelEmptiesTheName_data()
    {
        // One row per way of cancelling: false clicks BitBtn2 (Avbryt), true sends Escape to the
        // dialog itself.
        QTest::addColumn<bool>("escape");
        QTest::newRow("Avbryt") << false;
        QTest::newRow("Escape") << true;
    }
    void cancelEmptiesTheName()
    {
        QFETCH(bool, escape);
        TForm9 dialog;
        dialog.show();
        QTest::keyClicks(dialog.Edit1, QStringLiteral("Halvveis"));
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        // A cancelled dialog leaves no half-typed name behind, so a caller that reads Edit1 gets
        // an empty string.
        QVERIFY(dialog.Edit1->text().isEmpty());
    }

    void askNewNameSetsTheTextsAndReturnsTheName()
    {
        QString header, label;
        // AskNewName does not return while its dialog is up, so a zero timer queued first runs
        // inside that wait and finds the dialog as the active modal widget.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<TForm9 *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            header = dialog->Panel1->text();
            label = dialog->Label1->text();
            dialog->Edit1->setText(QStringLiteral("SN Privat"));
            // Calling BitBtn1Click with a name set ends the dialog, which lets AskNewName return.
            dialog->BitBtn1Click();
        });
        const QString name = AskNewName(nullptr, QStringLiteral("Ny internetleverandør"),
                                        QStringLiteral("Navn (f.eks \"SN Privat\"):"));
        QCOMPARE(name, QStringLiteral("SN Privat"));
        QCOMPARE(header, QStringLiteral("Ny internetleverandør"));
        QCOMPARE(label, QStringLiteral("Navn (f.eks \"SN Privat\"):"));
    }
};

QTEST_MAIN(TestNewNameDialog)
#include "test_new_name_dialog.moc"
