// NewNameDialog: the name of a new tariff group or provider.

#include "gui/maintenance/new_name_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace linjemon;

// Each test builds its own dialog, shows it and drives its controls: BitBtn1 is the OK button,
// BitBtn2 the cancel button and Edit1 the name field.
class TestNewNameDialog : public QObject {
    Q_OBJECT

private slots:
    // OK with an empty name must not close the dialog: it stays visible, and result() keeps 0, the
    // value of QDialog::Rejected, which it has before any done() call.
    void okWithoutNameStaysOpen()
    {
        NewNameDialog dialog;
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton *>("BitBtn1"), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), 0);
    }

    void okWithNameCloses()
    {
        NewNameDialog dialog;
        dialog.show();
        QTest::keyClicks(dialog.findChild<QLineEdit *>("Edit1"), QStringLiteral("Helgetakst"));
        QTest::mouseClick(dialog.findChild<QPushButton *>("BitBtn1"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // After OK the typed name stays in Edit1, where a caller reads it back.
        QCOMPARE(dialog.findChild<QLineEdit *>("Edit1")->text(), QStringLiteral("Helgetakst"));
    }

    void enterIsOk()
    {
        NewNameDialog dialog;
        dialog.show();
        QTest::keyClicks(dialog.findChild<QLineEdit *>("Edit1"), QStringLiteral("Natt"));
        // Return pressed in the name field accepts the dialog just as the OK button does.
        QTest::keyClick(dialog.findChild<QLineEdit *>("Edit1"), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void cancelEmptiesTheName_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Avbryt") << false;
        QTest::newRow("Escape") << true;
    }
    void cancelEmptiesTheName()
    {
        QFETCH(bool, escape);
        NewNameDialog dialog;
        dialog.show();
        QTest::keyClicks(dialog.findChild<QLineEdit *>("Edit1"), QStringLiteral("Halvveis"));
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog.findChild<QPushButton *>("BitBtn2"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        // Both ways of cancelling close the dialog and clear Edit1, so reading the name after a
        // cancel gives an empty string.
        QVERIFY(dialog.findChild<QLineEdit *>("Edit1")->text().isEmpty());
    }

    void askNewNameSetsTheTextsAndReturnsTheName()
    {
        QString header, label;
        // AskNewName blocks in a modal loop. This zero-delay single shot fires inside that loop,
        // once the dialog is the active modal widget. It reads the two labels, fills in the name
        // and presses OK so that the call can return.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<NewNameDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            header = dialog->findChild<QLabel *>("Panel1")->text();
            label = dialog->findChild<QLabel *>("Label1")->text();
            dialog->findChild<QLineEdit *>("Edit1")->setText(QStringLiteral("SN Privat"));
            dialog->onOkClicked();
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
