/*
 * Builds the about box as a frameless, fixed 572 by 373 dialog made of two full-size panels in one
 * place. The back page Panel2 is built first, so the front page Panel3, built after it, lies on
 * top and hides it. Button1 hides Panel3 to uncover the back page, BitBtn2 shows it again, and
 * showEvent always reopens on the front. ApplyAboutTexts switches the version texts and shows one
 * language's support note, and ShowAboutBox builds, translates and runs the box modally.
 */
#include "admin/ui/about_box.h"

#include "texts/messages.h"
#include "admin/ui/url_label.h"
#include "widgets/widget_helpers.h"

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

// Blue and underlined, as the links of the box are.
void lookLikeLink(QWidget *link)
{
    QPalette palette = link->palette();
    // Only the text colour is changed; the background keeps the widget's own palette.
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
    // The drawing is laid out on a 100 by 100 grid scaled by s, so for size 160 s is 1.6 and the
    // clock face becomes the square at (48, 22.4) with sides 102.4.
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
    // Twelve ticks, one per 30 degrees, each drawn straight up from the centre between 23 and 27
    // grid units after rotation; save and restore undo the translate and rotate for the next tick.
    for (int h = 0; h < 12; ++h) {
        p.save();
        p.translate(face.center());
        p.rotate(h * 30.0);
        p.drawLine(QPointF(0, -27 * s), QPointF(0, -23 * s));
        p.restore();
    }
    // The two hands start from the face centre with round caps, one pointing straight up.
    p.setPen(QPen(QColor(0, 0, 128), 4 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(face.center(), face.center() + QPointF(0, -20 * s));
    p.drawLine(face.center(), face.center() + QPointF(14 * s, 8 * s));
    return pix;
}

} // namespace

TForm13::TForm13(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TForm13"));
    setWindowTitle(QStringLiteral("Om Linjemon"));
    setFixedSize(572, 373);

    // The order matters: Panel3, created after Panel2, is stacked above it, and the support panel
    // is a child of Panel3, so it can only be built once Panel3 exists.
    buildBackPage();
    buildFrontPage();
    buildSupportPanel();

    // The buttons exist only after the build calls, so the connections come last.
    connect(Button1, &QPushButton::clicked, this, &TForm13::Button1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm13::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm13::BitBtn1Click);
}

// The second page lies behind the front page, in the same place.
void TForm13::buildBackPage()
{
    Panel2 = MakeNamed<QFrame>(this, QStringLiteral("Panel2"));
    Panel2->setGeometry(0, 0, 572, 373);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setAutoFillBackground(true);
    QPalette white = Panel2->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    Panel2->setPalette(white);
    Image1 = MakeLabel(Panel2, QStringLiteral("Image1"), QString(), QRect(24, 24, 160, 160));
    // The picture is drawn on white to match this page's white palette.
    Image1->setPixmap(linePicture(160, Qt::white));
    Label6 = MakeLabel(Panel2, QStringLiteral("Label6"), QStringLiteral("Linjemon 3.0"), QRect(208, 30, 340, 30));
    QFont big = Label6->font();
    big.setPointSize(16);
    big.setBold(true);
    Label6->setFont(big);
    Label7 = MakeNote(Panel2, QStringLiteral("Label7"),
                      QStringLiteral("Linjemon lages av Linjemon-prosjektet: et lite program som holder "
                                     "regning med tid og penger på nettet, laget for dem som deler én "
                                     "maskin og én telefonlinje.\n\nRos, ris og feilmeldinger tas imot med takk."),
                      QRect(208, 72, 340, 150));
    BitBtn2 = MakeButton(Panel2, QStringLiteral("BitBtn2"), QStringLiteral("Tilbake  "), QRect(452, 324, 96, 28));
}

// The front page: the title, the picture, the home page and the buttons.
void TForm13::buildFrontPage()
{
    Panel3 = MakeNamed<QFrame>(this, QStringLiteral("Panel3"));
    Panel3->setGeometry(0, 0, 572, 373);
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel3->setAutoFillBackground(true);

    Label1 = MakeLabel(Panel3, QStringLiteral("Label1"), QStringLiteral("Linjemon - Versjon 3.0"),
                       QRect(16, 12, 540, 36));
    QFont title = Label1->font();
    title.setPointSize(18);
    title.setBold(true);
    Label1->setFont(title);
    QPalette navy = Label1->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Label1->setPalette(navy);

    Bevel1 = MakeNamed<QFrame>(Panel3, QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Bevel1->setGeometry(16, 52, 540, 4);

    Panel4 = MakeNamed<QFrame>(Panel3, QStringLiteral("Panel4"));
    Panel4->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel4->setGeometry(16, 68, 172, 172);
    Image2 = MakeLabel(Panel4, QStringLiteral("Image2"), QString(), QRect(6, 6, 160, 160));
    // Here the picture takes the dialog's window colour, so it blends into the sunken frame around
    // it.
    Image2->setPixmap(linePicture(160, palette().color(QPalette::Window)));

    // The same text serves as the label's caption and as its target.
    UrlLabel1 = new TUrlLabel(QString::fromLatin1(kHomePage), QString::fromLatin1(kHomePage), Panel3);
    UrlLabel1->setObjectName(QStringLiteral("UrlLabel1"));
    // The left column, beside the support note: the picture, the home page and the buttons.
    UrlLabel1->setGeometry(16, 250, 186, 20);
    lookLikeLink(UrlLabel1);

    BitBtn1 = MakeButton(Panel3, QStringLiteral("BitBtn1"), QStringLiteral("OK"), QRect(16, 324, 96, 28));
    // The default button reacts to Enter while the front page is showing.
    BitBtn1->setDefault(true);
    Button1 = MakeButton(Panel3, QStringLiteral("Button1"), QStringLiteral("..and the Author is"),
                         QRect(16, 288, 150, 28));
}

// The support note on the front page, one text per language (the Norwegian one shown until the
// language is applied).
void TForm13::buildSupportPanel()
{
    Panel5 = MakeNamed<QFrame>(Panel3, QStringLiteral("Panel5"));
    Panel5->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel5->setGeometry(204, 68, 352, 284);
    Label2 = MakeLabel(Panel5, QStringLiteral("Label2"), QStringLiteral("Fri support:"), QRect(12, 8, 320, 22));
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    Label3 = MakeLabel(Panel5, QStringLiteral("Label3"), QStringLiteral("Linjemon-prosjektet"), QRect(12, 34, 320, 20));
    Label4 = MakeLabel(Panel5, QStringLiteral("Label4"), QString::fromLatin1(kHomePage), QRect(12, 54, 320, 20));
    Label5 = MakeLabel(Panel5, QStringLiteral("Label5"), QStringLiteral("Versjon 3.0, 17 september 1996"),
                       QRect(12, 80, 320, 20));
    // Every language's note pair shares these two rectangles; they overlap, so only the visible
    // pair can be seen.
    const QRect first(12, 110, 328, 70);
    const QRect second(12, 184, 328, 56);
    Norsk1 = MakeNote(Panel5, QStringLiteral("Norsk1"),
                      QStringLiteral("Linjemon er gratis. Har du spørsmål, forslag eller funnet en feil, "
                                     "så send en e-post, så svarer vi så snart vi kan."),
                      first);
    Norsk2 = MakeNote(Panel5, QStringLiteral("Norsk2"),
                      QStringLiteral("Husk å oppgi versjonsnummeret og hvilken takstgruppe du bruker."), second);
    Svensk1 = MakeNote(Panel5, QStringLiteral("Svensk1"),
                       QStringLiteral("Linjemon är gratis. Har du frågor, förslag eller hittat ett fel, "
                                      "så skicka ett e-brev, så svarar vi så snart vi kan."),
                       first);
    Svensk2 = MakeNote(Panel5, QStringLiteral("Svensk2"),
                       QStringLiteral("Ange gärna versionsnumret och vilken taxegrupp du använder."), second);
    dansk1 = MakeNote(Panel5, QStringLiteral("dansk1"),
                      QStringLiteral("Linjemon er gratis. Har du spørgsmål, forslag eller fundet en fejl, "
                                     "så send en e-mail, så svarer vi så hurtigt vi kan."),
                      first);
    Dansk2 = MakeNote(Panel5, QStringLiteral("Dansk2"),
                      QStringLiteral("Husk at oplyse versionsnummeret og hvilken takstgruppe du bruger."), second);
    // Only the Norwegian pair stays visible until ApplyAboutTexts picks a language.
    for (QLabel *l : {Svensk1, Svensk2, dansk1, Dansk2})
        l->hide();
    UrlLabel2 = new TUrlLabel(QString::fromLatin1(kSupportMail),
                              QStringLiteral("mailto:") + QString::fromLatin1(kSupportMail), Panel5);
    UrlLabel2->setObjectName(QStringLiteral("UrlLabel2"));
    UrlLabel2->setGeometry(12, 250, 320, 20);
    lookLikeLink(UrlLabel2);
}

// isHidden reflects only an explicit hide, so this answers correctly even before the dialog itself
// is on screen, where isVisible would be false.
bool TForm13::frontShown() const { return !Panel3->isHidden(); }

void TForm13::Button1Click()
{
    Panel3->hide();
    // Focus goes to the back page's button so the keyboard stays on the page that can be seen.
    BitBtn2->setFocus();
}

void TForm13::BitBtn2Click()
{
    Panel3->show();
    BitBtn1->setFocus();
}

// Closing through OK ends exec with Accepted.
void TForm13::BitBtn1Click() { accept(); }

void TForm13::showEvent(QShowEvent *event)
{
    // The box opens on its front page, centred on the screen.
    Panel3->show();
    // Only shows asked for by the program re-centre the box; shows coming from the window system,
    // such as restoring it, keep its place.
    if (!event->spontaneous()) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

void ApplyAboutTexts(int code, TForm13 *form)
{
    if (!IsLanguageCode(code) || !form)
        return;
    // The message table is switched first, so texts read through it afterwards are in the new
    // language.
    ApplyLanguage(code);
    form->Label1->setText(InLanguage(code, u"Linjemon - Versjon 3.0", u"Linjemon - Version 3.0", u"Linjemon - Version 3.0"));
    form->Label5->setText(InLanguage(code, u"Versjon 3.0, 17 september 1996", u"Version 3.0, 17 september 1996",
                               u"Version 3.0, 17 september 1996"));
    // Each pair is tied to one code, so exactly one pair is shown for codes 1, 2 and 3.
    form->Norsk1->setVisible(code == 1);
    form->Norsk2->setVisible(code == 1);
    form->Svensk1->setVisible(code == 2);
    form->Svensk2->setVisible(code == 2);
    form->dansk1->setVisible(code == 3);
    form->Dansk2->setVisible(code == 3);
    form->update();
}

void ShowAboutBox(QWidget *parent, int code)
{
    // The wait cursor covers only building and translating; it is restored before exec so the
    // cursor looks normal while the box is open.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The box lives on the stack and is destroyed when exec returns.
    TForm13 box(parent);
    ApplyAboutTexts(code, &box);
    QApplication::restoreOverrideCursor();
    box.exec();
}

} // namespace linjemon
