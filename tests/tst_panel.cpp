// The panel's colour against the desktop's scheme: the button face follows a change, a chosen colour stays.
// Its drawing: a whole panel is drawn as the full painting drew it, and changes repaint only what changed
// without leaving the screen otherwise than a fresh painting would.
#include "platform/application.h"
#include "support/onscreen.h"
#include "widgets/panel.h"

#include <QPainter>
#include <QStyle>
#include <QTest>
#include <functional>
#include <qdrawutil.h>

class tst_Panel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void colorAcrossASchemeChange_data();
    void colorAcrossASchemeChange();
    void drawsAsEverFullPaintingDid_data();
    void drawsAsEverFullPaintingDid();
    void changesLeaveTheScreenAsAFreshPainting_data();
    void changesLeaveTheScreenAsAFreshPainting();
};

namespace {
const QColor DarkFace(0x30, 0x30, 0x38);

struct Look
{
    QColor color;
    widgets::Bevel outer;
    widgets::Bevel inner;
    int bevelWidth;
    bool singleBorder;
    QString caption;
    bool underline;
};

// The panel's drawing as it was before it learned to draw only what changed: every paint drew the whole
// panel, the frame's drawing, the border, both bevels and the caption, whatever the caption held.
QImage fullPainting(widgets::TPanel &panel, const Look &look)
{
    QImage image(panel.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(panel.rect(), look.color);
    QRect edge = panel.rect();
    if (look.singleBorder) {
        painter.setPen(panel.palette().color(QPalette::WindowText));
        painter.drawRect(edge.adjusted(0, 0, -1, -1));
        edge.adjust(1, 1, -1, -1);
    }
    for (widgets::Bevel bevel : {look.outer, look.inner}) {
        if (bevel == widgets::Bevel::None)
            continue;
        qDrawShadePanel(&painter, edge, panel.palette(), bevel == widgets::Bevel::Lowered, look.bevelWidth);
        edge.adjust(look.bevelWidth, look.bevelWidth, -look.bevelWidth, -look.bevelWidth);
    }
    if (!look.caption.isEmpty()) {
        painter.setPen(panel.palette().color(QPalette::WindowText));
        painter.setFont(panel.font());
        painter.drawText(edge, Qt::AlignCenter | Qt::TextSingleLine, look.caption);
    }
    return image;
}

void wear(widgets::TPanel &panel, const Look &look)
{
    panel.setColor(look.color);
    panel.setBevelOuter(look.outer);
    panel.setBevelInner(look.inner);
    panel.setBevelWidth(look.bevelWidth);
    panel.setSingleBorder(look.singleBorder);
    panel.setCaption(look.caption);
    QFont font = panel.font();
    font.setUnderline(look.underline);
    panel.setFont(font);
}

void addLooks()
{
    using widgets::Bevel;
    QTest::addColumn<Look>("look");
    const QColor red(204, 0, 0);
    QTest::newRow("a channel strip: raised, blank caption")
        << Look{red, Bevel::Raised, Bevel::None, 1, false, QStringLiteral(" "), false};
    QTest::newRow("a preview: lowered in raised, wide, bordered")
        << Look{QColor(0, 0, 153), Bevel::Raised, Bevel::Lowered, 3, true, QString(), false};
    QTest::newRow("a mail bar: no bevel, a caption") << Look{QColor(0, 128, 0),
                                                             Bevel::None,
                                                             Bevel::None,
                                                             1,
                                                             false,
                                                             QStringLiteral("Click Here to Report a Bug!"),
                                                             false};
    QTest::newRow("a blank caption underlined")
        << Look{red, Bevel::Lowered, Bevel::None, 2, false, QStringLiteral("   "), true};
    QTest::newRow("see-through, bevelled")
        << Look{Qt::transparent, Bevel::Raised, Bevel::Raised, 1, true, QStringLiteral("Tag"), false};
}
} // namespace

Q_DECLARE_METATYPE(Look)

void tst_Panel::cleanup()
{
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void tst_Panel::colorAcrossASchemeChange_data()
{
    QTest::addColumn<bool>("chooseColor");
    QTest::addColumn<QColor>("chosen");
    QTest::addColumn<bool>("followsFace");
    QTest::newRow("button face by default") << false << QColor() << true;
    QTest::newRow("the face set as its colour") << true << QColor() << true;
    QTest::newRow("a channel's red") << true << QColor(0xCC, 0, 0) << false;
}

void tst_Panel::colorAcrossASchemeChange()
{
    QFETCH(bool, chooseColor);
    QFETCH(QColor, chosen);
    QFETCH(bool, followsFace);
    QWidget window;
    auto *panel = new widgets::TPanel(&window);
    panel->resize(40, 20);
    const QColor before = chosen.isValid() ? chosen : panel->palette().color(QPalette::Button);
    if (chooseColor)
        panel->setColor(before);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Button, DarkFace);
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();
    QCOMPARE(panel->Color(), followsFace ? DarkFace : before);
    QCOMPARE(panel->grab().toImage().pixelColor(20, 10), followsFace ? DarkFace : before);

    // And back: the face it follows is the scheme's of the moment, not the first one.
    QApplication::setPalette(QApplication::style()->standardPalette());
    QCoreApplication::processEvents();
    QCOMPARE(panel->Color(), followsFace ? panel->palette().color(QPalette::Button) : before);
}

void tst_Panel::drawsAsEverFullPaintingDid_data()
{
    addLooks();
}

void tst_Panel::drawsAsEverFullPaintingDid()
{
    QFETCH(Look, look);
    widgets::TPanel panel;
    panel.resize(120, 40);
    wear(panel, look);
    QImage drawn(panel.size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    panel.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    const QImage expected = fullPainting(panel, look);
    QVERIFY2(drawn == expected, qPrintable(firstDifference(drawn, expected)));
}

void tst_Panel::changesLeaveTheScreenAsAFreshPainting_data()
{
    addLooks();
}

void tst_Panel::changesLeaveTheScreenAsAFreshPainting()
{
    QFETCH(Look, look);
    // On a patterned window, so that a panel that wrongly claims to cover its pixels shows it.
    QWidget window;
    window.resize(160, 80);
    QPalette patterned = window.palette();
    patterned.setBrush(QPalette::Window, QBrush(Qt::darkYellow, Qt::Dense4Pattern));
    window.setPalette(patterned);
    window.setAutoFillBackground(true);
    auto *panel = new widgets::TPanel(&window);
    panel->setGeometry(20, 20, 120, 40);
    wear(*panel, look);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // A colour, a clear colour, a caption and the bevels changed one after another, each repainted alone.
    const QList<std::function<void()>> changes = {
        [&]() { panel->setColor(QColor(12, 200, 40)); },
        [&]() { panel->setColor(QColor(0, 0, 0, 0)); },
        [&]() { panel->setColor(look.color); },
        [&]() { panel->setCaption(QStringLiteral("80")); },
        [&]() { panel->setBevelWidth(look.bevelWidth + 1); },
        [&]() { panel->setColor(QColor(250, 250, 0)); },
    };
    for (const auto &change : changes) {
        change();
        QTRY_VERIFY2(shownPixels(&window) == freshPixels(&window),
                     qPrintable(firstDifference(shownPixels(&window), freshPixels(&window))));
    }
}

int main(int argc, char **argv)
{
    platform::TApplication app(argc, argv);
    tst_Panel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_panel.moc"
