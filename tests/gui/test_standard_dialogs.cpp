// The standard dialogs the program shows (message boxes, the file dialogs): they speak the
// program's language, and a question of the hidden main window opens in the middle of the
// screen.
#include "gui/tray/wiring.h"
#include "texts/messages.h"
#include "gui/maintenance/edit_data_form.h"
#include "gui/setup/setup_dialog.h"
#include "desktop/message_boxes.h"
#include "gui/summary/summary_window.h"
#include "support/fake_platform.h"
#include "support/temp_data_dir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QtTest>

using namespace linjemon;
using linjemon::testsupport::TempDataDir;

namespace {

// Words Qt puts on its dialogs when nobody gives it others.
const QStringList kEnglish {
    QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel"), QStringLiteral("Open"),
    QStringLiteral("Choose"), QStringLiteral("Save"), QStringLiteral("Close"), QStringLiteral("Look in:"),
    QStringLiteral("File name:"), QStringLiteral("Files of type:"), QStringLiteral("Name"),
    QStringLiteral("Size"), QStringLiteral("Date Modified"), QStringLiteral("Kind"),
    QStringLiteral("Show Details..."), QStringLiteral("Yes to All"), QStringLiteral("No to All"),
    QStringLiteral("Computer"), QStringLiteral("My Computer"), QStringLiteral("Back"), QStringLiteral("Forward"),
    QStringLiteral("Parent Directory"), QStringLiteral("Create New Folder"), QStringLiteral("List View"),
    QStringLiteral("Detail View"), QStringLiteral("Rename"), QStringLiteral("Delete"),
    QStringLiteral("Show hidden files"), QStringLiteral("New Folder"), QStringLiteral("Remove"),
    QStringLiteral("Recent Places"), QStringLiteral("Folder"), QStringLiteral("Undo"), QStringLiteral("Redo"),
    QStringLiteral("Cut"), QStringLiteral("Copy"), QStringLiteral("Paste"), QStringLiteral("Select All")};

// The texts a user sees in `window`: labels, buttons and visible column headings, without
// their mnemonics.
QStringList textsOnScreen(QWidget *window)
{
    QStringList texts;
    const auto add = [&](QString text) { texts.append(text.remove(QLatin1Char('&'))); };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window))
            continue;
        if (auto *label = qobject_cast<QLabel *>(w))
            add(label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(button->text());
        else if (auto *header = qobject_cast<QHeaderView *>(w); header && header->model())
            for (int i = 0; i < header->count(); ++i)
                if (!header->isSectionHidden(i))
                    add(header->model()->headerData(i, header->orientation()).toString());
    }
    return texts;
}

// A date as an English locale writes it: "9 Dec 2026".
const QRegularExpression kEnglishDate(QStringLiteral("\\b\\d+ [A-Z][a-z]{2} \\d{4}\\b"));

QStringList englishIn(const QStringList &texts)
{
    QStringList found;
    for (const QString &t : texts)
        if (kEnglish.contains(t.trimmed()) || t.contains(kEnglishDate))
            found.append(t);
    return found;
}

// Everything a file dialog may show besides its labels and buttons, without mnemonics: its
// title, tooltips, the side bar's places, the column titles of the detail view, its context
// menu's entries, and the words Qt takes only when they are wanted (the side bar's and the
// file name field's menus, the name of a new folder).
QStringList fileDialogExtras(QFileDialog *files)
{
    QStringList texts {files->windowTitle()};
    const auto add = [&](QString text) { texts.append(text.remove(QLatin1Char('&'))); };
    for (QWidget *w : files->findChildren<QWidget *>())
        if (!w->toolTip().isEmpty())
            add(w->toolTip());
    for (QAction *a : files->findChildren<QAction *>())
        add(a->text());
    if (auto *sidebar = files->findChild<QAbstractItemView *>(QStringLiteral("sidebar")))
        for (int row = 0; row < sidebar->model()->rowCount(); ++row)
            add(sidebar->model()->index(row, 0).data().toString());
    files->setViewMode(QFileDialog::Detail);
    if (auto *tree = files->findChild<QTreeView *>(QStringLiteral("treeView"))) {
        for (int i = 0; i < tree->header()->count(); ++i)
            add(tree->model()->headerData(i, Qt::Horizontal).toString());
        // The date of a file, once the folder is read.
        const QModelIndex folder = tree->rootIndex();
        if (QTest::qWaitFor([&] { return tree->model()->rowCount(folder) > 0; }))
            texts.append(tree->model()->index(0, 3, folder).data().toString());
    }
    files->setViewMode(QFileDialog::List);
    for (const auto &[context, source] : {std::pair {"QFileDialog", "New Folder"}, std::pair {"QFileDialog", "Remove"},
                                          std::pair {"QLineEdit", "&Copy"}, std::pair {"QLineEdit", "Select All"},
                                          std::pair {"QAbstractFileIconProvider", "Folder"}})
        add(QCoreApplication::translate(context, source));
    return texts;
}

// Runs `show` and, once its box is up, hands the box to `look` and closes it.
void whileShown(const std::function<void()> &show, const std::function<void(QWidget *)> &look)
{
    bool seen = false;
    QTimer::singleShot(0, qApp, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        QWidget *box = QApplication::activeModalWidget();
        seen = true;
        look(box);
        if (auto *dialog = qobject_cast<QDialog *>(box))
            dialog->reject();
    });
    show();
    QVERIFY(seen);
}

} // namespace

class TestStandardDialogs : public QObject {
    Q_OBJECT
private slots:
    // Every kind of box in the three languages: the language's words on the buttons.
    void messageBoxButtons_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("buttons");
        const QList<std::pair<int, QStringList>> questions {
            {1, {"Ja", "Nei"}}, {2, {"Ja", "Nej"}}, {3, {"Ja", "Nej"}}};
        for (const auto &[code, words] : questions) {
            QTest::addRow("question %d", code) << code << "ask" << words;
            QTest::addRow("warning %d", code) << code << "warn" << QStringList {"OK"};
            QTest::addRow("information %d", code) << code << "inform" << QStringList {"OK"};
        }
    }
    void messageBoxButtons()
    {
        QFETCH(int, code);
        QFETCH(QString, kind);
        QFETCH(QStringList, buttons);
        ApplyLanguage(code);
        QWidget window;
        window.show();
        QtMessageBoxes boxes;
        QStringList shown;
        QStringList all;
        whileShown(
            [&] {
                if (kind == u"ask")
                    (void)boxes.askYesNo(&window, Message(1), Message(0));
                else if (kind == u"warn")
                    boxes.warn(&window, Message(10), Message(28));
                else
                    boxes.inform(&window, Message(26), Message(30));
            },
            [&](QWidget *box) {
                for (QAbstractButton *b : static_cast<QMessageBox *>(box)->buttons())
                    shown.append(b->text().remove(QLatin1Char('&')));
                all = textsOnScreen(box);
            });
        std::sort(shown.begin(), shown.end());
        QCOMPARE(shown, buttons);
        QCOMPARE(englishIn(all), QStringList());
    }

    // The file dialogs as the program wires them, in the three languages: the WAV chooser of
    // setup and the data file of version 2.0 in data maintenance, with their labels and buttons,
    // also when a folder is selected.
    void fileDialogWords_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("words");
        const QList<std::pair<int, QStringList>> languages {
            {1, {"Søk i:", "Filnavn:", "Filtype:", "Åpne", "Avbryt"}},
            {2, {"Leta i:", "Filnamn:", "Filformat:", "Öppna", "Avbryt"}},
            {3, {"Søg i:", "Filnavn:", "Filtype:", "Åbn", "Annuller"}}};
        for (const auto &[code, words] : languages) {
            QTest::addRow("WAV file %d", code) << code << "wav" << words;
            QTest::addRow("data file %d", code) << code << "data" << words;
        }
    }
    void fileDialogWords()
    {
        QFETCH(int, code);
        QFETCH(QString, route);
        QFETCH(QStringList, words);
        TempDataDir dir;
        dir.write(QStringLiteral("lm.ini"), "[LAND]\r\nValg=" + QByteArray::number(code) + "\r\n\r\n");
        QDir(dir.path()).mkdir(QStringLiteral("lyder"));
        ApplyLanguage(code);
        QStringList first;
        QStringList onFolder;
        QStringList extras;
        const auto look = [&](QWidget *box) {
            auto *files = qobject_cast<QFileDialog *>(box);
            QVERIFY(files);
            files->setDirectory(dir.path());
            first = textsOnScreen(box);
            extras = fileDialogExtras(files);
            // A folder typed in turns the accept button into an open-folder one.
            auto *name = box->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(dir.file(QStringLiteral("lyder")));
            QCoreApplication::processEvents();
            onFolder = textsOnScreen(box);
        };
        FakeMessageBoxes boxes;
        if (route == u"wav") {
            SetupDialog setup(dir.path(), code);
            InstallSetupDefaults(setup, boxes);
            setup.show();
            whileShown([&] { (void)setup.hooks().chooseWavFile(QStringLiteral("Velg lydfil")); }, look);
        } else {
            SummaryWindow summary(dir.path(), code);
            ConnectSummaryButtons(summary, boxes);
            QTimer::singleShot(0, qApp, [&] {
                QTRY_VERIFY(qobject_cast<EditDataForm *>(QApplication::activeModalWidget()));
                auto *edit = static_cast<EditDataForm *>(QApplication::activeModalWidget());
                whileShown([&] { edit->onConvertClicked(); }, look);
                edit->reject();
            });
            summary.openEditData();
        }
        for (const QString &word : words)
            QVERIFY2(first.contains(word), qPrintable(word + QStringLiteral(" not in ") + first.join(u'|')));
        QVERIFY2(englishIn(first).isEmpty(), qPrintable(first.join(u'|')));
        QVERIFY2(englishIn(onFolder).isEmpty(), qPrintable(onFolder.join(u'|')));
        QVERIFY(onFolder.contains(words.at(3)));
        QVERIFY2(englishIn(extras).isEmpty(), qPrintable(englishIn(extras).join(u'|')));
        QVERIFY2(!extras.constFirst().contains(u'&'), qPrintable(extras.constFirst()));
    }

    // A box of a window that is not on screen (the tray's exit question) opens in the middle of
    // the screen; a box of a window on screen stays over that window.
    void boxOfHiddenWindowIsCentred_data()
    {
        QTest::addColumn<bool>("parentShown");
        QTest::newRow("hidden main window") << false;
        QTest::newRow("window on screen") << true;
    }
    void boxOfHiddenWindowIsCentred()
    {
        QFETCH(bool, parentShown);
        ApplyLanguage(1);
        QWidget window;
        window.setGeometry(parentShown ? QRect(300, 250, 480, 320) : QRect(0, 0, 200, 100));
        if (parentShown)
            window.show();
        QtMessageBoxes boxes;
        QPoint centre;
        whileShown([&] { (void)boxes.askYesNo(&window, MessageOrNorwegian(1), MessageOrNorwegian(0)); },
                   [&](QWidget *box) { centre = box->geometry().center(); });
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint expected = parentShown ? window.geometry().center() : screen.center();
        QVERIFY2((centre - expected).manhattanLength() <= 40,
                 qPrintable(QStringLiteral("box at %1,%2, expected %3,%4")
                                .arg(centre.x())
                                .arg(centre.y())
                                .arg(expected.x())
                                .arg(expected.y())));
    }
};

QTEST_MAIN(TestStandardDialogs)
#include "test_standard_dialogs.moc"
