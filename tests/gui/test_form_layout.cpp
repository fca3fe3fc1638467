// Every form of the program, in each of its three languages and on every page: no visible
// control covers a sibling, and no caption is cut off (a label or button narrower than its text
// wants, a wrapped note lower than its lines).
#include "texts/messages.h"
#include "gui/about/about_box.h"
#include "gui/maintenance/date_picker.h"
#include "gui/maintenance/edit_data_form.h"
#include "gui/maintenance/new_name_dialog.h"
#include "gui/setup/setup_dialog.h"
#include "monitor/alarm.h"
#include "gui/tray/alarm_box.h"
#include "gui/tray/main_texts.h"
#include "gui/tray/new_user_dialog.h"
#include "gui/setup/program_picker.h"
#include "gui/tray/user_choice.h"
#include "gui/reports/reports_window.h"
#include "gui/summary/summary_window.h"
#include "support/fake_platform.h"
#include "support/temp_data_dir.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace linjemon;
using linjemon::testsupport::TempDataDir;

namespace {

const QByteArray kIni = "[OPPSTART]\r\nAlt1=Oppringt nettverk\r\n\r\n"
                        "[TELE]\r\nAktiv=Lokal\r\n\r\n"
                        "[Lokal]\r\nStart=0,50\r\nTid1=0000/2359/60/1,00/1/1/1\r\n\r\n"
                        "[BRUKERE]\r\nLogin=2\r\nAntall=2\r\n1=OLA\r\n2=KARI\r\n\r\n"
                        "[LAND]\r\nValg=1\r\n\r\n";

// Siblings that lie on one another by design: "form/parent: first + second", with why.
const QStringList kMeantToOverlap {
    // The about box's two pages lie in the same place; the front one covers the back one.
    QStringLiteral("TForm13/TForm13: Panel2 + Panel3"),
};

bool ours(const QWidget *w) { return !w->objectName().startsWith(QLatin1String("qt_")); }

QString nameOf(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The caption of `w` when it is one that must fit, else empty.
QString caption(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->pixmap().isNull() ? label->text() : QString();
    if (qobject_cast<const QPushButton *>(w) || qobject_cast<const QRadioButton *>(w) || qobject_cast<const QCheckBox *>(w))
        return static_cast<const QAbstractButton *>(w)->text();
    return {};
}

// The width the caption of `w` needs. A push button's size hint holds the style's least width
// of a text button (80 in Fusion), which cuts nothing off: its text, icon and margins must fit.
int neededWidth(const QWidget *w)
{
    auto *button = qobject_cast<const QPushButton *>(w);
    if (!button)
        return w->sizeHint().width();
    int need = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
    if (!button->icon().isNull())
        need += button->iconSize().width() + 4;
    const QStyle *style = button->style();
    need += style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    need += 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    return need;
}

// The faults of `window` as it shows now, each "form/parent: ...".
QStringList layoutFaults(QWidget *window, const QString &form)
{
    QStringList faults;
    QList<QWidget *> parents {window};
    parents += window->findChildren<QWidget *>();
    for (QWidget *parent : parents) {
        if (!parent->isVisibleTo(window) && parent != window)
            continue;
        QList<QWidget *> kids;
        for (QWidget *kid : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (kid->isVisibleTo(window) && !kid->isWindow() && ours(kid))
                kids.append(kid);
        const QString where = form + QLatin1Char('/') + nameOf(parent) + QStringLiteral(": ");
        for (int i = 0; i < kids.size(); ++i) {
            QWidget *w = kids[i];
            const QString text = caption(w);
            if (!text.isEmpty()) {
                auto *label = qobject_cast<QLabel *>(w);
                const bool wrapped = label && label->wordWrap();
                if (wrapped ? label->heightForWidth(w->width()) > w->height() : neededWidth(w) > w->width())
                    faults.append(where + nameOf(w) + QStringLiteral(" cut off: \"%1\" wants %2x%3 in %4x%5").arg(text).arg(neededWidth(w)).arg(wrapped ? label->heightForWidth(w->width()) : w->sizeHint().height()).arg(w->width()).arg(w->height()));
            }
            for (int j = i + 1; j < kids.size(); ++j) {
                if (!w->geometry().intersects(kids[j]->geometry()))
                    continue;
                const QString pair = where + nameOf(w) + QStringLiteral(" + ") + nameOf(kids[j]);
                const QString swapped = where + nameOf(kids[j]) + QStringLiteral(" + ") + nameOf(w);
                if (!kMeantToOverlap.contains(pair) && !kMeantToOverlap.contains(swapped))
                    faults.append(pair + QStringLiteral(" overlap"));
            }
        }
    }
    return faults;
}

// The faults of every page of `tabs` in turn.
QStringList tabFaults(QWidget *window, QTabWidget *tabs, const QString &form)
{
    QStringList faults;
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
        faults += layoutFaults(window, form + QLatin1Char('[') + tabs->tabText(i) + QLatin1Char(']'));
    }
    return faults;
}

QStringList shownFaults(QWidget *window, const QString &form)
{
    window->show();
    QCoreApplication::processEvents();
    return layoutFaults(window, form);
}

// The small dialogs of the tray and of setup, with the texts their callers give them.
QStringList smallDialogFaults(int code)
{
    FakeMessageBoxes boxes;
    FakeWindowSystem windows;
    QStringList faults;
    {
        UserChoiceDialog form;
        ApplyMainTexts(code, nullptr, &form);
        form.PrepareUserChoice({QStringLiteral("OLA"), QStringLiteral("KARI")});
        faults += shownFaults(&form, QStringLiteral("TForm7"));
        form.findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
    }
    {
        NewUserDialog form(&boxes);
        form.setHeader(MessageText(code, 22));
        form.setPrompt(MessageText(code, 38));
        faults += shownFaults(&form, QStringLiteral("TForm4"));
    }
    for (const auto &[header, label] : {std::pair {12, 13}, std::pair {14, 15}, std::pair {17, 38}}) {
        NewNameDialog form;
        form.setHeader(MessageText(code, header));
        form.setPrompt(MessageText(code, label));
        faults += shownFaults(&form, QStringLiteral("TForm9"));
    }
    {
        ProgramPicker form(&windows);
        ApplyPickerTexts(code, &form);
        faults += shownFaults(&form, QStringLiteral("TForm10"));
    }
    {
        DatePicker form(nullptr, QDate(1996, 9, 17));
        form.setHeading(MessageText(code, 37));
        faults += shownFaults(&form, QStringLiteral("TForm2"));
    }
    {
        AlarmBox form;
        form.setMessage(MessageText(code, 39));
        form.setOnlineTime(DurationText(3 * 3600 + 59 * 60, code));
        faults += shownFaults(&form, QStringLiteral("TForm3"));
        form.findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
        form.findChild<QTimer *>(QStringLiteral("Timer2"))->stop();
    }
    return faults;
}

// The windows of the summary: setup, reports, the summary itself, about and data maintenance,
// on every page.
QStringList windowFaults(int code, const QString &dataDir)
{
    QStringList faults;
    {
        SetupDialog form(dataDir, code);
        ApplySetupTexts(code, &form);
        form.show();
        faults += tabFaults(&form, form.findChild<QTabWidget *>("PageControl1"), QStringLiteral("TForm8"));
    }
    {
        ReportsContext context;
        context.dataDir = dataDir;
        context.language = code;
        context.progressPauseMs = 0;
        ReportsWindow form(context);
        ApplyReportTexts(code, &form);
        form.show();
        faults += tabFaults(&form, form.findChild<QTabWidget *>(QStringLiteral("PageControl1")), QStringLiteral("TForm11"));
    }
    {
        SummaryWindow form(dataDir, code);
        ApplySummaryTexts(code, &form);
        faults += shownFaults(&form, QStringLiteral("TForm12"));
    }
    {
        AboutBox form;
        ApplyAboutTexts(code, &form);
        faults += shownFaults(&form, QStringLiteral("TForm13"));
        form.showAuthorPage();
        faults += layoutFaults(&form, QStringLiteral("TForm13 back"));
    }
    {
        EditDataForm form(dataDir);
        ApplyEditDataTexts(code, &form);
        faults += shownFaults(&form, QStringLiteral("TEndreDataForm"));
    }
    return faults;
}

} // namespace

class TestFormLayout : public QObject {
    Q_OBJECT
private slots:
    void formsFit_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("Norwegian") << 1;
        QTest::newRow("Swedish") << 2;
        QTest::newRow("Danish") << 3;
    }
    void formsFit()
    {
        QFETCH(int, code);
        TempDataDir dir;
        QByteArray ini = kIni;
        ini.replace("Valg=1", "Valg=" + QByteArray::number(code));
        dir.write(QStringLiteral("lm.ini"), ini);
        ApplyLanguage(code);
        const QStringList faults = smallDialogFaults(code) + windowFaults(code, dir.path());
        QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestFormLayout)
#include "test_form_layout.moc"
