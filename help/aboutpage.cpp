// The About page: the "R G B" logo over its "H U E" band, version and date, credits, the maker's logo and
// the confirmed link to the maker's web site, inside a frame of spectrum strips.
#include "help/aboutpage.h"

#include "help/buildsettings.h"
#include "help/clickables.h"
#include "help/links.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/picture.h"
#include "product.h"
#include "widgets/colorramp.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/rainbowbar.h"

#include <QFrame>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace {

QStringList credits()
{
    return {QStringLiteral("Thank-you for using Huemill."),
            QString(),
            QStringLiteral("Programmers: "),
            QStringLiteral("Velloran Labs team"),
            QString(),
            QStringLiteral("Thanks to:"),
            QStringLiteral("Our beta testers"),
            QStringLiteral("Everyone who sent a bug report")};
}

void setColors(QWidget *widget, const QColor &text, const QColor &background = QColor())
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

widgets::Label *makeLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font)
{
    auto *label = new widgets::Label(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    return label;
}

widgets::Label *makeLetter(widgets::TPanel *logo, const QString &name, const QString &letter,
                           const QColor &color, const QRect &place)
{
    widgets::Label *label =
        makeLabel(logo, name, letter, platform::MakeFont(QStringLiteral("Arial"), 36, true));
    setColors(label, color);
    label->setGeometry(place);
    return label;
}

// The maker's mark: a bevelled tile with a "V" cut into a spectrum, light from the top left.
QPixmap makerLogo()
{
    constexpr int Size = 65;
    QPixmap pixmap = platform::BlankPicture(QSize(Size, Size));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    static constexpr widgets::RampStop spectrum[] = {{0.0, 0xffcc0000}, {0.5, 0xff008000}, {1.0, 0xff000099}};
    painter.drawImage(0, 0, widgets::DiagonalRamp(QSize(Size, Size), spectrum));

    constexpr int Bevel = 5;
    const QPointF outer[] = {{0, 0}, {Size, 0}, {Size, Size}, {0, Size}};
    const QPointF inner[] = {
        {Bevel, Bevel}, {Size - Bevel, Bevel}, {Size - Bevel, Size - Bevel}, {Bevel, Size - Bevel}};
    const QColor light(255, 255, 255, 150);
    const QColor shade(0, 0, 0, 120);
    painter.setPen(Qt::NoPen);
    for (int edge = 0; edge < 4; ++edge) {
        const int next = (edge + 1) % 4;
        const QPointF facet[] = {outer[edge], outer[next], inner[next], inner[edge]};
        painter.setBrush(edge == 0 || edge == 3 ? light : shade);
        painter.drawPolygon(facet, 4);
    }

    QPainterPath mark;
    mark.moveTo(15, 16);
    mark.lineTo(32.5, 50);
    mark.lineTo(50, 16);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 110), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(mark.translated(1.5, 1.5));
    painter.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(mark);
    return pixmap;
}

} // namespace

TAboutPage::TAboutPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ts_about"));
    setAccessibleName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("About"));
    buildLogo();

    const QFont normal = platform::ControlFont();
    about_version =
        makeLabel(this, QStringLiteral("about_version"),
                  QStringLiteral("Version ") + QLatin1String(product::Version), platform::ControlFont(true));
    about_version->move(40, 175);
    about_version->resize(about_version->sizeHint());
    about_date = makeLabel(this, QStringLiteral("about_date"),
                           QString::fromUtf8(help::configured::ReleaseDate), normal);
    about_date->move(173, 175);
    about_date->resize(about_date->sizeHint());

    about_thanks = new QTextEdit(this);
    about_thanks->setObjectName(QStringLiteral("about_thanks"));
    about_thanks->setAccessibleName(QStringLiteral("Credits"));
    about_thanks->setGeometry(260, 40, 200, 160);
    about_thanks->setFont(platform::MakeFont(QStringLiteral("Arial"), 9));
    about_thanks->setAcceptRichText(false);
    about_thanks->setPlainText(credits().join(QLatin1Char('\n')));
    for (QTextBlock block = about_thanks->document()->begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextBlockFormat format = cursor.blockFormat();
        format.setAlignment(Qt::AlignHCenter);
        cursor.setBlockFormat(format);
    }
    about_thanks->setReadOnly(true);
    about_thanks->setFocusPolicy(Qt::NoFocus);
    about_thanks->setEnabled(false);
    // Disabled only so that it takes neither focus nor selection: its credits stay in the normal colours.
    QPalette readable = about_thanks->palette();
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::Base, QPalette::WindowText})
        readable.setColor(QPalette::Disabled, role, readable.color(QPalette::Active, role));
    about_thanks->setPalette(readable);

    about_logo_frame = new QFrame(this);
    about_logo_frame->setObjectName(QStringLiteral("about_logo_frame"));
    about_logo_frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    about_logo_frame->setLineWidth(2);
    about_logo_frame->setGeometry(323, 210, 74, 73);
    about_logo = new QLabel(this);
    about_logo->setObjectName(QStringLiteral("about_logo"));
    about_logo->setAccessibleName(QStringLiteral("Velloran Labs logo"));
    // Drawn at the label's size: a label that scaled its picture would hold two more copies of it.
    about_logo->setPixmap(makerLogo());
    about_logo->setGeometry(327, 214, 65, 65);

    about_www = new TLinkLabel(this);
    about_www->setObjectName(QStringLiteral("about_www"));
    about_www->setText(help::WebSiteAddress());
    about_www->setAccessibleName(help::WebSiteAddress());
    QFont link = platform::MakeFont(QStringLiteral("MS Sans Serif"), 14);
    link.setUnderline(true);
    about_www->setFont(link);
    setColors(about_www, Qt::white, Qt::red);
    about_www->setAlignment(Qt::AlignCenter);
    about_www->setGeometry(41, 289, 420, 40);
    about_www->setFixedSize(420, 40);
    about_www->setToolTip(QStringLiteral("Click to connect to our website!"));
    about_www->setAccessibleDescription(about_www->toolTip());
    platform::ConnectHandler(about_www, &TLinkLabel::clicked, this, &TAboutPage::about_wwwClick);

    buildFrame();
}

TAboutPage::~TAboutPage() = default;

void TAboutPage::buildLogo()
{
    Panel4 = new widgets::TPanel(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setAccessibleName(QStringLiteral("Huemill logo"));
    Panel4->setGeometry(40, 40, 200, 130);
    Panel4->setColor(Qt::white);
    Panel4->setBevelOuter(widgets::Bevel::Raised);
    Panel4->setBevelInner(widgets::Bevel::Raised);
    Panel4->setBevelWidth(2);
    Panel4->setSingleBorder(true);

    lbl_r = makeLetter(Panel4, QStringLiteral("lbl_r"), QStringLiteral("R"), Qt::red, {30, 5, 35, 56});
    lbl_g =
        makeLetter(Panel4, QStringLiteral("lbl_g"), QStringLiteral("G"), QColor(0, 128, 0), {76, 5, 37, 56});
    lbl_b = makeLetter(Panel4, QStringLiteral("lbl_b"), QStringLiteral("B"), Qt::blue, {124, 5, 35, 56});

    lbl_pro = makeLabel(Panel4, QStringLiteral("lbl_pro"), QStringLiteral("H U E"),
                        platform::MakeFont(QStringLiteral("Arial"), 36));
    lbl_pro->setAccessibleName(QStringLiteral("Hue"));
    setColors(lbl_pro, Qt::white, Qt::black);
    lbl_pro->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lbl_pro->setGeometry(4, 58, 188, 64);
    lbl_pro->setFixedSize(188, 64);

    // On the band's black, over its lower edge.
    lbl_co = makeLabel(Panel4, QStringLiteral("lbl_co"), QStringLiteral("A Velloran Labs Production"),
                       platform::ControlFont());
    setColors(lbl_co, Qt::white, Qt::black);
    lbl_co->setAlignment(Qt::AlignCenter);
    lbl_co->setGeometry(28, 109, lbl_co->sizeHint().width(), 13);
}

void TAboutPage::buildFrame()
{
    about_strip_top = new widgets::RainbowBar(Qt::Horizontal, false, this);
    about_strip_top->setObjectName(QStringLiteral("about_strip_top"));
    about_strip_top->setGeometry(20, 15, 462, 5);
    about_strip_left = new widgets::RainbowBar(Qt::Vertical, false, this);
    about_strip_left->setObjectName(QStringLiteral("about_strip_left"));
    about_strip_left->setGeometry(20, 15, 5, 330);
    about_strip_bottom = new widgets::RainbowBar(Qt::Horizontal, true, this);
    about_strip_bottom->setObjectName(QStringLiteral("about_strip_bottom"));
    about_strip_bottom->setGeometry(20, 345, 462, 5);
    about_strip_right = new widgets::RainbowBar(Qt::Vertical, true, this);
    about_strip_right->setObjectName(QStringLiteral("about_strip_right"));
    about_strip_right->setGeometry(477, 15, 5, 330);
}

void TAboutPage::about_wwwClick(QObject *)
{
    help::ConnectToWebSite();
}
