/*
 * Builds the about box as two full-size pages stacked in one frameless dialog: the author page is
 * made first and the front page over it, so hiding the front uncovers the author page. The front
 * page's support panel holds one pair of note labels per language in the same place, and
 * applyTexts leaves one pair visible. Building uses language 1. ShowAboutBox then applies the
 * asked language through ApplyAboutTexts and runs the box modally, and showEvent brings the front
 * page back on each opening.
 */
#include "gui/about/about_box.h"

#include "texts/messages.h"
#include "gui/about/url_label.h"
#include "gui/widgets/widget_helpers.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace linjemon {

namespace {

// Text of the author page in language `code`; the build passes 1 and applyTexts passes the chosen
// code.
QString authorText(int code)
{
    return In(code).translate("About", "Linjemon is made by the Linjemon project: a small program that keeps account "
                                       "of time and money online, made for those who share one computer and one "
                                       "telephone line.\n\nPraise, criticism and bug reports are gratefully received.");
}

QString supportText(int code)
{
    return In(code).translate("About", "Linjemon is free. If you have questions or suggestions, or have found a bug, "
                                       "send an e-mail and we will answer as soon as we can.");
}

QString supportTextEnd(int code)
{
    return In(code).translate("About", "Remember to give the version number and the tariff group you use.");
}

// Blue and underlined, as the links of the box are.
void lookLikeLink(QWidget *link)
{
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    link->setPalette(palette);
    QFont underline = link->font();
    underline.setUnderline(true);
    link->setFont(underline);
}

// The program's picture: a telephone line running into a clock face, drawn here so that the
// box carries nothing but the program's own material.
QPixmap linePicture(int size, const QColor &background)
{
    QPixmap pix(size, size);
    pix.fill(background);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawing is on a 100 by 100 grid scaled by s; for the 160 px pictures used here s is 1.6, so
    // the face starts at (48, 22.4) and is 102.4 px across.
    const qreal s = size / 100.0;
    // The line.
    QPainterPath cable;
    cable.moveTo(4 * s, 86 * s);
    cable.cubicTo(24 * s, 60 * s, 10 * s, 40 * s, 36 * s, 34 * s);
    p.setPen(QPen(QColor(0, 0, 128), 4 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cable);
    // The clock.
    const QRectF face(30 * s, 14 * s, 64 * s, 64 * s);
    p.setBrush(QColor(255, 255, 0));
    p.setPen(QPen(QColor(0, 0, 128), 4 * s));
    p.drawEllipse(face);
    p.setPen(QPen(QColor(0, 0, 128), 2 * s));
    // Twelve marks 30 degrees apart, each between radii 23 and 27 grid units, inside the rim at
    // 32; save and restore undo the translate and rotate before the next mark.
    for (int h = 0; h < 12; ++h) {
        p.save();
        p.translate(face.center());
        p.rotate(h * 30.0);
        p.drawLine(QPointF(0, -27 * s), QPointF(0, -23 * s));
        p.restore();
    }
    p.setPen(QPen(QColor(0, 0, 128), 4 * s, Qt::SolidLine, Qt::RoundCap));
    // One hand runs 20 units straight up, the other to (14, 8), down and to the right.
    p.drawLine(face.center(), face.center() + QPointF(0, -20 * s));
    p.drawLine(face.center(), face.center() + QPointF(14 * s, 8 * s));
    return pix;
}

} // namespace

AboutBox::AboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TForm13"));
    setWindowTitle(In(1).translate("About", "About Linjemon"));
    setFixedSize(572, 373);

    // The author page is made before the front page so that the later sibling lies on top. The
    // support panel needs m_frontPage as its parent, and the connections below need the buttons
    // these calls make.
    buildAuthorPage();
    buildFrontPage();
    buildSupportPanel();

    connect(m_authorButton, &QPushButton::clicked, this, &AboutBox::showAuthorPage);
    connect(m_backButton, &QPushButton::clicked, this, &AboutBox::showFrontPage);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
}

// The page about who makes the program lies behind the front page, in the same place.
void AboutBox::buildAuthorPage()
{
    m_authorPage = MakeNamed<QFrame>(this, QStringLiteral("Panel2"));
    m_authorPage->setGeometry(0, 0, 572, 373);
    m_authorPage->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_authorPage->setAutoFillBackground(true);
    QPalette white = m_authorPage->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    m_authorPage->setPalette(white);
    QLabel *picture = MakeLabel(m_authorPage, QStringLiteral("Image1"), QString(), QRect(24, 24, 160, 160));
    // White, as the author page's palette is; the front picture takes the dialog's window colour
    // instead.
    picture->setPixmap(linePicture(160, Qt::white));
    QLabel *name = MakeLabel(m_authorPage, QStringLiteral("Label6"), QStringLiteral("Linjemon 3.0"),
                             QRect(208, 30, 340, 30));
    QFont big = name->font();
    big.setPointSize(16);
    big.setBold(true);
    name->setFont(big);
    m_authorNote = MakeNote(m_authorPage, QStringLiteral("Label7"), authorText(1), QRect(208, 72, 340, 150));
    m_backButton = MakeButton(m_authorPage, QStringLiteral("BitBtn2"), In(1).translate("About", "Back  "),
                              QRect(452, 324, 96, 28));
}

// The front page: the title, the picture, the home page and the buttons.
void AboutBox::buildFrontPage()
{
    m_frontPage = MakeNamed<QFrame>(this, QStringLiteral("Panel3"));
    m_frontPage->setGeometry(0, 0, 572, 373);
    m_frontPage->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_frontPage->setAutoFillBackground(true);

    m_title = MakeLabel(m_frontPage, QStringLiteral("Label1"), In(1).translate("About", "Linjemon - Version 3.0"),
                        QRect(16, 12, 540, 36));
    QFont title = m_title->font();
    title.setPointSize(18);
    title.setBold(true);
    m_title->setFont(title);
    QPalette navy = m_title->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    m_title->setPalette(navy);

    auto *rule = MakeNamed<QFrame>(m_frontPage, QStringLiteral("Bevel1"));
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    rule->setGeometry(16, 52, 540, 4);

    auto *pictureFrame = MakeNamed<QFrame>(m_frontPage, QStringLiteral("Panel4"));
    pictureFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pictureFrame->setGeometry(16, 68, 172, 172);
    QLabel *picture = MakeLabel(pictureFrame, QStringLiteral("Image2"), QString(), QRect(6, 6, 160, 160));
    picture->setPixmap(linePicture(160, palette().color(QPalette::Window)));

    auto *homePage = new UrlLabel(QString::fromLatin1(kHomePage), QString::fromLatin1(kHomePage), m_frontPage);
    homePage->setObjectName(QStringLiteral("UrlLabel1"));
    // The left column, beside the support note: the picture, the home page and the buttons.
    homePage->setGeometry(16, 250, 186, 20);
    lookLikeLink(homePage);

    m_okButton = MakeButton(m_frontPage, QStringLiteral("BitBtn1"), QStringLiteral("OK"), QRect(16, 324, 96, 28));
    m_okButton->setDefault(true);
    m_authorButton = MakeButton(m_frontPage, QStringLiteral("Button1"), In(1).translate("About", "..and the Author is"),
                                QRect(16, 288, 150, 28));
}

// The support note on the front page, one text per language (the Norwegian one shown until the
// language is applied).
void AboutBox::buildSupportPanel()
{
    // A child of the front page, so it hides with it; buildFrontPage must run first.
    auto *panel = MakeNamed<QFrame>(m_frontPage, QStringLiteral("Panel5"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(204, 68, 352, 284);
    m_supportHeading = MakeLabel(panel, QStringLiteral("Label2"), In(1).translate("About", "Free support:"), QRect(12, 8, 320, 22));
    QFont bold = m_supportHeading->font();
    bold.setBold(true);
    m_supportHeading->setFont(bold);
    m_projectName = MakeLabel(panel, QStringLiteral("Label3"), In(1).translate("About", "The Linjemon project"), QRect(12, 34, 320, 20));
    MakeLabel(panel, QStringLiteral("Label4"), QString::fromLatin1(kHomePage), QRect(12, 54, 320, 20));
    m_versionDate = MakeLabel(panel, QStringLiteral("Label5"), In(1).translate("About", "Version 3.0, 17 September 1996"),
                              QRect(12, 80, 320, 20));
    // All three pairs share these rectangles, so only one pair may be visible or their texts would
    // overlap.
    const QRect first(12, 110, 328, 70);
    const QRect second(12, 184, 328, 56);
    // One note a language, each in its own words, as designed; English takes the first.
    const char *const names[][2] = {{"Norsk1", "Norsk2"}, {"Svensk1", "Svensk2"}, {"dansk1", "Dansk2"}};
    // Pair i holds language i + 1 and is filled in its own language; only pair 0 stays visible
    // until applyTexts picks another.
    for (int i = 0; i < 3; ++i) {
        m_supportNote[i] = MakeNote(panel, QString::fromLatin1(names[i][0]), supportText(i + 1), first);
        m_supportNoteEnd[i] = MakeNote(panel, QString::fromLatin1(names[i][1]), supportTextEnd(i + 1), second);
    }
    for (int i = 1; i < 3; ++i) {
        m_supportNote[i]->hide();
        m_supportNoteEnd[i]->hide();
    }
    // The caption is the bare address and the link is the same address behind mailto:, which
    // UrlLabel opens only when the address is not blank.
    auto *mail = new UrlLabel(QString::fromLatin1(kSupportMail),
                              QStringLiteral("mailto:") + QString::fromLatin1(kSupportMail), panel);
    mail->setObjectName(QStringLiteral("UrlLabel2"));
    mail->setGeometry(12, 250, 320, 20);
    lookLikeLink(mail);
}

// isHidden follows the page's own hide and show, so the answer also holds before the dialog is
// shown.
bool AboutBox::frontShown() const { return !m_frontPage->isHidden(); }

void AboutBox::showAuthorPage()
{
    m_frontPage->hide();
    // Focus goes to Back, as the focused widget may have been on the page just hidden.
    m_backButton->setFocus();
}

void AboutBox::showFrontPage()
{
    m_frontPage->show();
    m_okButton->setFocus();
}

void AboutBox::showEvent(QShowEvent *event)
{
    // The box opens on its front page, centred on the screen.
    m_frontPage->show();
    // Only a show the program asks for (show or exec) recentres the box; a spontaneous one from
    // the window system keeps its place. The box's own centre offset is taken off the centre of
    // the primary screen's available area: a 1920 by 1040 area at the origin has centre (959,
    // 519), the box's rect centre is (285, 186), so it moves to (674, 333).
    if (!event->spontaneous()) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

void AboutBox::applyTexts(int code)
{
    ApplyLanguage(code);
    m_title->setText(In(code).translate("About", "Linjemon - Version 3.0"));
    m_versionDate->setText(In(code).translate("About", "Version 3.0, 17 September 1996"));
    setWindowTitle(In(code).translate("About", "About Linjemon"));
    m_supportHeading->setText(In(code).translate("About", "Free support:"));
    m_projectName->setText(In(code).translate("About", "The Linjemon project"));
    m_authorButton->setText(In(code).translate("About", "..and the Author is"));
    m_authorNote->setText(authorText(code));
    m_backButton->setText(In(code).translate("About", "Back  "));
    // The note of a language the box has no label of its own for is shown in the first.
    const int shown = code >= 1 && code <= 3 ? code - 1 : 0;
    m_supportNote[shown]->setText(supportText(code));
    m_supportNoteEnd[shown]->setText(supportTextEnd(code));
    for (int i = 0; i < 3; ++i) {
        m_supportNote[i]->setVisible(i == shown);
        m_supportNoteEnd[i]->setVisible(i == shown);
    }
    update();
}

void ApplyAboutTexts(int code, AboutBox *form)
{
    // An unknown code or a null box leaves the box with the language 1 texts it was built with.
    if (!IsLanguageCode(code) || !form)
        return;
    form->applyTexts(code);
}

void ShowAboutBox(QWidget *parent, int code)
{
    // The wait cursor covers building and filling the box and is restored before exec, so it is
    // not left over the modal box, which is destroyed when exec returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    AboutBox box(parent);
    ApplyAboutTexts(code, &box);
    QApplication::restoreOverrideCursor();
    box.exec();
}

} // namespace linjemon
