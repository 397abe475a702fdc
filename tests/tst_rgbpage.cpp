// The RGB page: the preview following its three groups, Randomize, Browser Safe, the notation box, copying,
// the popup on the whole preview and the hints under the pointer.
#include "color/safepalette.h"
#include "controls/rgbslider.h"
#include "platform/application.h"
#include "platform/clipboard.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/random.h"
#include "support/draws.h"
#include "support/fakeservices.h"
#include "support/placement.h"
#include "support/rgbpagefixture.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/shape.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolTip>
#include <array>
#include <memory>

namespace {

using Colors = std::array<TColor, 3>;

TRGBSlider *groupOf(RgbPageFixture &ui, int index)
{
    return std::array<TRGBSlider *, 3>{ui.rect_group, ui.elli_group, ui.text_group}.at(std::size_t(index));
}

QColor lineColor(const QWidget *line)
{
    return line->palette().color(line->foregroundRole());
}

// Every colour a group drives, and every element whose hint shows its value.
QList<QColor> drivenColors(RgbPageFixture &ui, int group)
{
    switch (group) {
    case 0:
        return {ui.rectangle->Color()};
    case 1:
        return {ui.ellipse->FillColor(), ui.ellipse->OutlineColor()};
    default:
        return {lineColor(ui.text1), lineColor(ui.text2)};
    }
}

QList<QWidget *> hintedElements(RgbPageFixture &ui, int group)
{
    switch (group) {
    case 0:
        return {ui.rectangle};
    case 1:
        return {ui.ellipse};
    default:
        return {ui.text1, ui.text2};
    }
}

QString rgbText(TRGBSlider *group)
{
    return QStringLiteral("%1 %2 %3").arg(group->Red()).arg(group->Green()).arg(group->Blue());
}

void verifyPreviewMirrorsGroups(RgbPageFixture &ui)
{
    for (int i = 0; i < 3; ++i) {
        TRGBSlider *group = groupOf(ui, i);
        const QColor expected = platform::ToQColor(group->RGB());
        for (const QColor &color : drivenColors(ui, i))
            QCOMPARE(color, expected);
        for (QWidget *element : hintedElements(ui, i))
            QCOMPARE(element->toolTip(), group->HexString());
    }
}

// Counts a group's change events, passing each on to the window's handler.
struct ChangeCounter
{
    int calls = 0;
    explicit ChangeCounter(TRGBSlider *group)
    {
        TNotifyEvent original = group->OnChange();
        group->setOnChange([this, original](QObject *sender) {
            ++calls;
            original(sender);
        });
    }
};

struct ChangeCounters
{
    explicit ChangeCounters(RgbPageFixture &ui)
        : rect(ui.rect_group), elli(ui.elli_group), text(ui.text_group)
    {}
    int total() const { return rect.calls + elli.calls + text.calls; }
    ChangeCounter rect;
    ChangeCounter elli;
    ChangeCounter text;
};

void setColors(RgbPageFixture &ui, const Colors &colors)
{
    for (int i = 0; i < 3; ++i)
        groupOf(ui, i)->setRGB(colors.at(std::size_t(i)));
}

void spoilPreview(RgbPageFixture &ui)
{
    ui.rectangle->setColor(Qt::magenta);
    ui.ellipse->setFillColor(Qt::magenta);
    ui.ellipse->setOutlineColor(Qt::magenta);
    for (QWidget *line : {static_cast<QWidget *>(ui.text1), static_cast<QWidget *>(ui.text2)}) {
        QPalette palette = line->palette();
        palette.setColor(line->foregroundRole(), Qt::magenta);
        line->setPalette(palette);
    }
    for (QWidget *element : {static_cast<QWidget *>(ui.rectangle), static_cast<QWidget *>(ui.ellipse),
                             static_cast<QWidget *>(ui.text1), static_cast<QWidget *>(ui.text2)})
        element->setToolTip(QStringLiteral("stale"));
}

// Chooses in the notation box as the user would: picking an item, or typing over the whole text.
void chooseNotation(RgbPageFixture &ui, const QString &choice)
{
    QComboBox *box = ui.HexType_dropdown;
    const int index = box->findText(choice);
    if (index >= 0) {
        box->setCurrentIndex(index);
        return;
    }
    box->lineEdit()->selectAll();
    if (choice.isEmpty())
        QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
    else
        QTest::keyClicks(box->lineEdit(), choice);
    QCOMPARE(box->currentText(), choice);
}

QString hexBoxText(TRGBSlider *group)
{
    return group->findChild<QLineEdit *>(QStringLiteral("hex_string"))->text();
}

} // namespace

class tst_RgbPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void pasteDropAndCopyOnEachGroup_data();
    void pasteDropAndCopyOnEachGroup();

    void creationColorsTheGroupsFromTheSeededDrawsInOrder();
    void layout_data();
    void layout();
    void texts();
    void changeHandlerMirrorsItsGroupOnly_data();
    void changeHandlerMirrorsItsGroupOnly();
    void randomizeWithDrawsEqualToTheCurrentValues_data();
    void randomizeWithDrawsEqualToTheCurrentValues();
    void browserSafe_data();
    void browserSafe();
    void browserSafeThroughACheckedGroupedBox_data();
    void browserSafeThroughACheckedGroupedBox();
    void notationTurnsEveryHintAndCopyIntoIt_data();
    void notationTurnsEveryHintAndCopyIntoIt();
    void rightClickAnywhereOnThePreviewOpensThePopup_data();
    void rightClickAnywhereOnThePreviewOpensThePopup();
    void hintUnderThePointer_data();
    void hintUnderThePointer();
    void pageStillWorksWhileTheOptionsAreShown();
    void screenReaderTellsTheElementsApart_data();
    void screenReaderTellsTheElementsApart();
    void screenReaderReadsTheWordsTheUserTyped_data();
    void screenReaderReadsTheWordsTheUserTyped();

private:
    FakeServices *m_fake = nullptr;
};

void tst_RgbPage::initTestCase()
{
    platform::InstallFontSubstitutions();
    platform::TApplication::instance()->setTitle(QStringLiteral("Huemill"));
}

void tst_RgbPage::init()
{
    m_fake = installFakeServices();
}

void tst_RgbPage::pasteDropAndCopyOnEachGroup_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("notation");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rgb"); // -1: refused, nothing changes
    QTest::newRow("rectangle, name") << 0 << "HTML"
                                     << "rebeccapurple" << 0x663399;
    QTest::newRow("ellipse, C literal where C is shown") << 1 << "C / C++"
                                                         << "0x996633" << 0x336699;
    QTest::newRow("text, hsl()") << 2 << "Java"
                                 << "hsl(20, 60%, 49%)" << 0xC86432;
    QTest::newRow("rectangle, transparent") << 0 << "HTML"
                                            << "#C8643280" << -1;
    QTest::newRow("text, words") << 2 << "HTML"
                                 << "the colour of the sea" << -1;
}

// Ctrl+V on a slider, a drop on the group and Copy Color from its menu, as a user does them; the
// preview and its hints follow the group, or nothing changes and the box says why.
void tst_RgbPage::pasteDropAndCopyOnEachGroup()
{
    QFETCH(int, group);
    QFETCH(QString, notation);
    QFETCH(QString, text);
    QFETCH(int, rgb);
    RgbPageFixture ui;
    ui.show();
    chooseNotation(ui, notation);
    TRGBSlider *target = groupOf(ui, group);
    const TColor before = target->RGB();

    QApplication::clipboard()->setText(text);
    QWidget *track = target->findChild<QSlider *>();
    track->setFocus();
    QTest::keyClick(track, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(target->RGB(), rgb < 0 ? before : TColor::fromRgb(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF));
    verifyPreviewMirrorsGroups(ui);
    QCOMPARE(m_fake->messages.size(), rgb < 0 ? 1 : 0);
    if (rgb >= 0) {
        // The paste is one step: one undo brings back the colour before it, and redo the pasted one.
        const TColor pasted = target->RGB();
        QTest::keyClick(track, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(target->RGB(), before);
        QTest::keyClick(track, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(target->RGB(), pasted);
    }
    if (rgb < 0) {
        QCOMPARE(m_fake->messages.first().caption, QStringLiteral("Huemill"));
        QVERIFY2(m_fake->messages.first().text.startsWith(
                     QStringLiteral("The clipboard holds no colour: its text is ")),
                 qPrintable(m_fake->messages.first().text));
    }

    // Dropped on another group, the same text gives it the same colour, or is turned away.
    TRGBSlider *other = groupOf(ui, (group + 1) % 3);
    const TColor otherBefore = other->RGB();
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(other, &enter);
    QCOMPARE(enter.isAccepted(), rgb >= 0);
    if (enter.isAccepted()) {
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(other, &drop);
        QCOMPARE(other->RGB(), target->RGB());
    } else {
        QCOMPARE(other->RGB(), otherBefore);
    }
    verifyPreviewMirrorsGroups(ui);

    // Copy Color: the hex text as the group shows it, and the colour itself.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), track->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(track, &event);
    auto *menu = target->findChild<QMenu *>(QStringLiteral("group_menu"));
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    menu->close();
    menu->findChild<QAction *>(QStringLiteral("copy_color"))->trigger();
    QCOMPARE(QApplication::clipboard()->text(), target->HexString());
    QCOMPARE(qvariant_cast<QColor>(QApplication::clipboard()->mimeData()->colorData()),
             platform::ToQColor(target->RGB()));
}

void tst_RgbPage::creationColorsTheGroupsFromTheSeededDrawsInOrder()
{
    for (const std::uint32_t seed : {12345u, 777u}) {
        platform::RandSeed(seed);
        const QStringList draws = NextGroupDraws();
        platform::RandSeed(seed);
        RgbPageFixture ui;
        QCOMPARE(QStringList({rgbText(ui.rect_group), rgbText(ui.elli_group), rgbText(ui.text_group)}),
                 draws);
        verifyPreviewMirrorsGroups(ui);
        QVERIFY(m_fake->messages.isEmpty());
    }
}

void tst_RgbPage::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    // -1: not fixed by the layout (the control sizes itself, or alignment places it).
    QTest::addColumn<QRect>("place");
    QTest::newRow("toolbar") << "rgb_toolbar"
                             << "ts_RGB" << QRect(10, 0, 491, 35);
    QTest::newRow("notation caption") << "rgb_HVT_lbl"
                                      << "rgb_toolbar" << QRect(9, 11, -1, -1);
    QTest::newRow("notation box") << "HexType_dropdown"
                                  << "rgb_toolbar" << QRect(95, 7, 96, -1);
    QTest::newRow("Browser Safe") << "rgb_browsafe1"
                                  << "rgb_toolbar" << QRect(195, 5, 95, 24);
    QTest::newRow("Randomize") << "rgb_randomize1"
                               << "rgb_toolbar" << QRect(292, 5, 95, 24);
    QTest::newRow("Text Options") << "rgb_options1"
                                  << "rgb_toolbar" << QRect(388, 5, 95, 24);
    QTest::newRow("preview") << "rectangle"
                             << "ts_RGB" << QRect(8, 41, 228, 154);
    QTest::newRow("ellipse") << "ellipse"
                             << "rectangle" << QRect(55, 23, 144, 102);
    QTest::newRow("upper line") << "text1"
                                << "rectangle" << QRect(-1, 34, -1, -1);
    QTest::newRow("lower line") << "text2"
                                << "rectangle" << QRect(-1, 78, -1, -1);
    QTest::newRow("rectangle box") << "rectangle_gb"
                                   << "ts_RGB" << QRect(270, 35, 230, 160);
    QTest::newRow("ellipse box") << "ellipse_gb"
                                 << "ts_RGB" << QRect(270, 210, 230, 160);
    QTest::newRow("text box") << "text_gb"
                              << "ts_RGB" << QRect(8, 210, 230, 160);
    QTest::newRow("rectangle group") << "rect_group"
                                     << "rectangle_gb" << QRect(5, 15, 215, 140);
    QTest::newRow("ellipse group") << "elli_group"
                                   << "ellipse_gb" << QRect(5, 15, 215, 140);
    QTest::newRow("text group") << "text_group"
                                << "text_gb" << QRect(5, 15, 215, 140);
    QTest::newRow("options over both boxes") << "rgbopt_box"
                                             << "ts_RGB" << QRect(270, 35, 230, 335);
}

void tst_RgbPage::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    RgbPageFixture ui;
    VerifyPlace(&ui.page, name, parent, place);
}

void tst_RgbPage::texts()
{
    RgbPageFixture ui;
    QStringList items;
    for (int i = 0; i < ui.HexType_dropdown->count(); ++i)
        items << ui.HexType_dropdown->itemText(i);
    QCOMPARE(items, QStringList({"HTML", "Java", "C / C++", "Visual Basic", "Pascal/Delphi"}));
    QVERIFY(ui.HexType_dropdown->isEditable());
    QCOMPARE(ui.HexType_dropdown->currentText(), QStringLiteral("HTML"));
    QCOMPARE(ui.HexType_dropdown->toolTip(), QStringLiteral("Change the output format"));
    QCOMPARE(ui.rgb_HVT_lbl->text(), QStringLiteral("Hex Value Type:"));
    QCOMPARE(ui.rgb_browsafe1->text(), QStringLiteral("Browser Safe"));
    QCOMPARE(ui.rgb_randomize1->text(), QStringLiteral("Randomize"));
    QCOMPARE(ui.rgb_options1->text(), QStringLiteral("Text Options"));
    QCOMPARE(ui.rgb_options1->toolTip(), QStringLiteral("Change the size and font"));
    for (QPushButton *button : {ui.rgb_browsafe1, ui.rgb_randomize1, ui.rgb_options1})
        QVERIFY2(!button->icon().isNull(), qPrintable(button->text()));
    // Browser Safe's disabled look is a picture of its own, not Qt's greying of the normal one.
    const QIcon safe = ui.rgb_browsafe1->icon();
    QVERIFY(!safe.availableSizes(QIcon::Disabled).isEmpty());
    QVERIFY(safe.pixmap(16, QIcon::Disabled).toImage() != safe.pixmap(16, QIcon::Normal).toImage());

    QCOMPARE(ui.rectangle_gb->title(), QStringLiteral(" R E C T A N G L E "));
    QCOMPARE(ui.ellipse_gb->title(), QStringLiteral(" E L L I P S E "));
    QCOMPARE(ui.text_gb->title(), QStringLiteral(" T E X T "));
    for (QGroupBox *box :
         std::initializer_list<QGroupBox *>{ui.rectangle_gb, ui.ellipse_gb, ui.text_gb, ui.rgbopt_box}) {
        QCOMPARE(box->font().family(), QStringLiteral("Arial Black"));
        QCOMPARE(box->font().pointSize(), 8);
        QCOMPARE(box->font().weight(), QFont::Black);
    }
    for (TRGBSlider *group : {ui.rect_group, ui.elli_group, ui.text_group}) {
        QCOMPARE(group->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(group->font().pointSize(), 8);
        QCOMPARE(group->font().weight(), QFont::Normal);
        QCOMPARE(group->Caption(), QStringLiteral(" "));
        QCOMPARE(group->BevelOuter(), widgets::Bevel::None);
        QCOMPARE(group->BevelInner(), widgets::Bevel::None);
        QCOMPARE(group->Grouped(), cbUnchecked);
        QCOMPARE(group->LangType(), langHTML);
    }
    QCOMPARE(ui.rectangle->BevelInner(), widgets::Bevel::Raised);
    QCOMPARE(ui.rectangle->BevelOuter(), widgets::Bevel::Lowered);
    QCOMPARE(ui.rectangle->BevelWidth(), 2);
    QVERIFY(ui.rectangle->Caption().isEmpty());
    QCOMPARE(ui.ellipse->OutlineWidth(), 1);
    QCOMPARE(ui.text1->text(), QStringLiteral("Velloran"));
    QCOMPARE(ui.text2->text(), QStringLiteral("Labs"));
    for (widgets::Label *line : {ui.text1, ui.text2}) {
        QCOMPARE(line->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(line->font().pointSize(), 20);
        QVERIFY(!line->autoFillBackground());
        QCOMPARE(line->size(), line->sizeHint());
    }
    // Painting order on the rectangle: ellipse, lower line, upper line.
    QCOMPARE(ui.rectangle->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly),
             QList<QWidget *>({ui.ellipse, ui.text2, ui.text1}));

    QStringList popup;
    for (QAction *action : ui.pm_panel->actions())
        popup << action->text();
    QCOMPARE(popup, QStringList({"Copy Rectangle Color", "Copy Ellipse Color", "Copy Text Color"}));
    QCOMPARE(ui.pm_panel->actions(), QList<QAction *>({ui.CopyRectangle, ui.CopyEllipse, ui.CopyText}));
}

void tst_RgbPage::changeHandlerMirrorsItsGroupOnly_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QString>("hex");
    QTest::newRow("rectangle") << 0 << TColor::fromRgb(200, 100, 50) << "#C86432";
    QTest::newRow("ellipse") << 1 << TColor::fromRgb(1, 2, 3) << "#010203";
    QTest::newRow("text, both lines") << 2 << TColor::fromRgb(255, 0, 16) << "#FF0010";
}

void tst_RgbPage::changeHandlerMirrorsItsGroupOnly()
{
    QFETCH(int, group);
    QFETCH(TColor, color);
    QFETCH(QString, hex);
    RgbPageFixture ui;
    QList<QList<QColor>> before;
    for (int i = 0; i < 3; ++i)
        before << drivenColors(ui, i);

    groupOf(ui, group)->setRGB(color);

    for (const QColor &driven : drivenColors(ui, group))
        QCOMPARE(driven, QColor(color.red(), color.green(), color.blue()));
    for (QWidget *element : hintedElements(ui, group)) {
        QCOMPARE(element->toolTip(), hex);
        QVERIFY2(element->accessibleDescription().endsWith(hex),
                 qPrintable(element->accessibleDescription()));
    }
    for (int i = 0; i < 3; ++i) {
        if (i != group)
            QCOMPARE(drivenColors(ui, i), before.at(i));
    }
}

void tst_RgbPage::randomizeWithDrawsEqualToTheCurrentValues_data()
{
    // Which channels (red, green, blue of each group) already hold the value that their draw will bring.
    QTest::addColumn<QList<bool>>("equal");
    QTest::addColumn<int>("changes");
    const bool y = true;
    const bool n = false;
    QTest::newRow("every draw equal: no event, preview still brought up to date")
        << QList<bool>{y, y, y, y, y, y, y, y, y} << 0;
    QTest::newRow("red draws equal") << QList<bool>{y, n, n, y, n, n, y, n, n} << 6;
    QTest::newRow("one group's draws all equal") << QList<bool>{n, n, n, y, y, y, n, n, n} << 6;
    QTest::newRow("no draw equal") << QList<bool>{n, n, n, n, n, n, n, n, n} << 9;
}

void tst_RgbPage::randomizeWithDrawsEqualToTheCurrentValues()
{
    QFETCH(QList<bool>, equal);
    QFETCH(int, changes);
    RgbPageFixture ui;
    const std::uint32_t seed = 4242;
    platform::RandSeed(seed);
    QList<int> draws;
    for (int i = 0; i < 9; ++i)
        draws << platform::Random(256);
    for (int i = 0; i < 3; ++i) {
        int channels[3];
        for (int c = 0; c < 3; ++c) {
            const int draw = draws.at(i * 3 + c);
            channels[c] = equal.at(i * 3 + c) ? draw : (draw + 1) % 256;
        }
        groupOf(ui, i)->setRGB(TColor::fromRgb(channels[0], channels[1], channels[2]));
    }
    spoilPreview(ui);
    ChangeCounters counters(ui);
    platform::RandSeed(seed);

    ui.rgb_randomize1->click();

    QCOMPARE(counters.total(), changes);
    for (int i = 0; i < 3; ++i) {
        const QList<int> own = draws.mid(i * 3, 3);
        const QString expected = QStringLiteral("%1 %2 %3").arg(own.at(0)).arg(own.at(1)).arg(own.at(2));
        QCOMPARE(rgbText(groupOf(ui, i)), expected);
    }
    verifyPreviewMirrorsGroups(ui);
}

void tst_RgbPage::browserSafe_data()
{
    QTest::addColumn<Colors>("before");
    QTest::addColumn<Colors>("after");
    QTest::addColumn<int>("changes");
    QTest::newRow("already safe: nothing fires")
        << Colors{TColor::fromRgb(255, 102, 51), TColor::fromRgb(128, 128, 128), TColor::fromRgb(0, 0, 0)}
        << Colors{TColor::fromRgb(255, 102, 51), TColor::fromRgb(128, 128, 128), TColor::fromRgb(0, 0, 0)}
        << 0;
    QTest::newRow("snapped, one event per moved channel")
        << Colors{TColor::fromRgb(0xF4, 0x54, 0x20), TColor::fromRgb(0x73, 0x73, 0x73),
                  TColor::fromRgb(0x8D, 0x8D, 0x8D)}
        << Colors{TColor::fromRgb(0xFF, 0x66, 0x33), TColor::fromRgb(0x80, 0x80, 0x80),
                  TColor::fromRgb(0x99, 0x99, 0x99)}
        << 9;
    QTest::newRow("only the blue of the text moves")
        << Colors{TColor::fromRgb(0, 51, 102), TColor::fromRgb(255, 255, 255), TColor::fromRgb(0, 0, 0x1A)}
        << Colors{TColor::fromRgb(0, 51, 102), TColor::fromRgb(255, 255, 255), TColor::fromRgb(0, 0, 0x33)}
        << 1;
}

void tst_RgbPage::browserSafe()
{
    QFETCH(Colors, before);
    QFETCH(Colors, after);
    QFETCH(int, changes);
    RgbPageFixture ui;
    setColors(ui, before);
    ChangeCounters counters(ui);

    ui.rgb_browsafe1->click();

    QCOMPARE(counters.total(), changes);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(groupOf(ui, i)->RGB(), after.at(std::size_t(i)));
    verifyPreviewMirrorsGroups(ui);
}

void tst_RgbPage::browserSafeThroughACheckedGroupedBox_data()
{
    QTest::addColumn<TColor>("before");
    QTest::addColumn<TColor>("after");
    // Red to 255 drags green and blue up by 11; green's step of 7 stops at red's 255; blue's step of 1
    // lifts green once more.
    QTest::newRow("#F45420 gives #FF6733, not #FF6633")
        << TColor::fromRgb(0xF4, 0x54, 0x20) << TColor::fromRgb(0xFF, 0x67, 0x33);
    // Red -10 (green 190, blue 50), green +14 (red 14, blue 64), blue -13 (green 191, red 1).
    QTest::newRow("#0AC83C gives #01BF33, not #00CC33")
        << TColor::fromRgb(10, 200, 60) << TColor::fromRgb(1, 191, 51);
}

void tst_RgbPage::browserSafeThroughACheckedGroupedBox()
{
    QFETCH(TColor, before);
    QFETCH(TColor, after);
    RgbPageFixture ui;
    const TColor unsafe = TColor::fromRgb(0xF4, 0x54, 0x20);
    setColors(ui, {before, unsafe, unsafe});
    ui.rect_group->setGrouped(cbChecked);

    ui.rgb_browsafe1->click();

    QCOMPARE(ui.rect_group->RGB(), after);
    QVERIFY(color::NearestSafeColor(ui.SafePalette, after) != after);
    // The uncoupled groups snap exactly.
    QCOMPARE(ui.elli_group->RGB(), TColor::fromRgb(0xFF, 0x66, 0x33));
    QCOMPARE(ui.text_group->RGB(), TColor::fromRgb(0xFF, 0x66, 0x33));
    verifyPreviewMirrorsGroups(ui);
}

void tst_RgbPage::notationTurnsEveryHintAndCopyIntoIt_data()
{
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QStringList>("hex");
    // Rectangle 200,100,50; ellipse 1,2,3; text 255,0,16.
    const QStringList html{"#C86432", "#010203", "#FF0010"};
    QTest::newRow("HTML again") << QStringList{"Java", "HTML"} << html;
    QTest::newRow("Java") << QStringList{"Java"} << QStringList{"0xC86432", "0x010203", "0xFF0010"};
    QTest::newRow("C, blue first") << QStringList{"C / C++"}
                                   << QStringList{"0x3264C8", "0x030201", "0x1000FF"};
    QTest::newRow("Visual Basic") << QStringList{"Visual Basic"}
                                  << QStringList{"&H3264C8&", "&H030201&", "&H1000FF&"};
    QTest::newRow("Pascal") << QStringList{"Pascal/Delphi"}
                            << QStringList{"$003264C8", "$00030201", "$001000FF"};
    // Typed letter by letter, so the box's inline completion runs as it does for the user.
    QTest::newRow("typed in another case names its item")
        << QStringList{"visual basic"} << QStringList{"&H3264C8&", "&H030201&", "&H1000FF&"};
    QTest::newRow("typed text naming no item is HTML") << QStringList{"C / C++", "Perl"} << html;
    QTest::newRow("emptied box is HTML") << QStringList{"Visual Basic", ""} << html;
}

void tst_RgbPage::notationTurnsEveryHintAndCopyIntoIt()
{
    QFETCH(QStringList, choices);
    QFETCH(QStringList, hex);
    RgbPageFixture ui;
    const Colors colors{TColor::fromRgb(200, 100, 50), TColor::fromRgb(1, 2, 3), TColor::fromRgb(255, 0, 16)};
    setColors(ui, colors);
    ChangeCounters counters(ui);

    for (const QString &choice : choices)
        chooseNotation(ui, choice);

    QCOMPARE(counters.total(), 0);
    for (int i = 0; i < 3; ++i) {
        TRGBSlider *group = groupOf(ui, i);
        QCOMPARE(group->RGB(), colors.at(std::size_t(i)));
        // The group was asked to repaint: its box shows the notation before anyone reads HexString.
        QCOMPARE(hexBoxText(group), hex.at(i));
        for (QWidget *element : hintedElements(ui, i))
            QCOMPARE(element->toolTip(), hex.at(i));
    }
    const QList<QAction *> copies{ui.CopyRectangle, ui.CopyEllipse, ui.CopyText};
    for (int i = 0; i < 3; ++i) {
        platform::SetClipboardText(QStringLiteral("previous contents"));
        copies.at(i)->trigger();
        QCOMPARE(platform::ClipboardText(), hex.at(i));
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->formats(), QStringList({"text/plain"}));
    }
    QCOMPARE(counters.total(), 0);
    verifyPreviewMirrorsGroups(ui);
}

void tst_RgbPage::rightClickAnywhereOnThePreviewOpensThePopup_data()
{
    QTest::addColumn<QPoint>("place"); // in the rectangle
    QTest::addColumn<QString>("under");
    QTest::newRow("rectangle's corner") << QPoint(4, 150) << "rectangle";
    QTest::newRow("ellipse's middle") << QPoint(127, 72) << "ellipse";
    QTest::newRow("ellipse's bounds outside its curve") << QPoint(57, 25) << "ellipse";
    QTest::newRow("upper line") << QPoint(30, 50) << "text1";
    QTest::newRow("lower line") << QPoint(200, 95) << "text2";
}

void tst_RgbPage::rightClickAnywhereOnThePreviewOpensThePopup()
{
    QFETCH(QPoint, place);
    QFETCH(QString, under);
    RgbPageFixture ui;
    ui.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ui.page));
    QWidget *target = ui.rectangle->childAt(place);
    if (!target)
        target = ui.rectangle;
    QCOMPARE(target->objectName(), under);
    QVERIFY(!ui.pm_panel->isVisible());

    const QPoint global = ui.rectangle->mapToGlobal(place);
    QContextMenuEvent click(QContextMenuEvent::Mouse, target->mapFrom(ui.rectangle, place), global);
    QApplication::sendEvent(target, &click);

    QVERIFY(ui.pm_panel->isVisible());
    QCOMPARE(ui.pm_panel->pos(), global);
    ui.pm_panel->hide();
}

void tst_RgbPage::hintUnderThePointer_data()
{
    QTest::addColumn<QPoint>("place"); // in the rectangle
    QTest::addColumn<int>("group");
    QTest::newRow("upper line") << QPoint(30, 50) << 2;
    QTest::newRow("lower line") << QPoint(200, 95) << 2;
    QTest::newRow("ellipse between the lines") << QPoint(127, 72) << 1;
    QTest::newRow("ellipse's bounds outside its curve") << QPoint(57, 25) << 0;
    QTest::newRow("rectangle's corner") << QPoint(4, 150) << 0;
}

void tst_RgbPage::hintUnderThePointer()
{
    QFETCH(QPoint, place);
    QFETCH(int, group);
    RgbPageFixture ui;
    setColors(ui, {TColor::fromRgb(200, 100, 50), TColor::fromRgb(1, 2, 3), TColor::fromRgb(255, 0, 16)});
    chooseNotation(ui, QStringLiteral("C / C++"));
    ui.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ui.page));
    // As the window does: the tip event goes to the widget under the pointer and travels up if unanswered.
    QWidget *target = ui.rectangle->childAt(place);
    if (!target)
        target = ui.rectangle;
    QHelpEvent rest(QEvent::ToolTip, target->mapFrom(ui.rectangle, place), ui.rectangle->mapToGlobal(place));
    QApplication::sendEvent(target, &rest);

    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), groupOf(ui, group)->HexString());
    QVERIFY(QToolTip::text().startsWith(QLatin1String("0x")));
    QToolTip::hideText();
}

void tst_RgbPage::pageStillWorksWhileTheOptionsAreShown()
{
    RgbPageFixture ui;
    ui.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ui.page));
    ui.rgb_options1->click();
    QVERIFY(ui.rgbopt_box->isVisible());
    // The panel lies over both slider boxes.
    for (const QPoint &place : {QPoint(300, 60), QPoint(480, 190), QPoint(300, 300), QPoint(490, 365)}) {
        QWidget *top = ui.ts_RGB->childAt(place);
        QVERIFY(top);
        const bool covered = top == ui.rgbopt_box || ui.rgbopt_box->isAncestorOf(top);
        QVERIFY2(covered, qPrintable(top->objectName()));
    }

    ui.rgb_randomize1->click();
    verifyPreviewMirrorsGroups(ui);
    setColors(ui, {TColor::fromRgb(0xF4, 0x54, 0x20), TColor::fromRgb(1, 2, 3), TColor::fromRgb(0x73, 0, 0)});
    ui.rgb_browsafe1->click();
    QCOMPARE(ui.rect_group->RGB(), TColor::fromRgb(0xFF, 0x66, 0x33));
    QCOMPARE(ui.elli_group->RGB(), TColor::fromRgb(0, 0, 0));
    QCOMPARE(ui.text_group->RGB(), TColor::fromRgb(0x80, 0, 0));
    chooseNotation(ui, QStringLiteral("Pascal/Delphi"));
    QCOMPARE(ui.rectangle->toolTip(), QStringLiteral("$003366FF"));
    verifyPreviewMirrorsGroups(ui);
    ui.CopyText->trigger();
    QCOMPARE(platform::ClipboardText(), QStringLiteral("$00000080"));
    QVERIFY(!ui.rgbopt_box->isHidden());
}

void tst_RgbPage::screenReaderTellsTheElementsApart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("description"); // empty: none expected
    QTest::newRow("rectangle") << "rectangle"
                               << "Preview rectangle"
                               << "Rectangle colour #C86432";
    QTest::newRow("ellipse") << "ellipse"
                             << "Preview ellipse"
                             << "Ellipse colour #010203";
    // The lines are named by their words; which line it is and its colour follow.
    QTest::newRow("upper line") << "text1"
                                << "Velloran"
                                << "Upper text line, text colour #FF0010";
    QTest::newRow("lower line") << "text2"
                                << "Labs"
                                << "Lower text line, text colour #FF0010";
    QTest::newRow("notation box") << "HexType_dropdown"
                                  << "Hex Value Type"
                                  << "";
    QTest::newRow("rectangle group") << "rect_group"
                                     << "Rectangle colour"
                                     << "";
    QTest::newRow("ellipse group") << "elli_group"
                                   << "Ellipse colour"
                                   << "";
    QTest::newRow("text group") << "text_group"
                                << "Text colour"
                                << "";
    QTest::newRow("rectangle box") << "rectangle_gb"
                                   << "Rectangle"
                                   << "";
    QTest::newRow("Browser Safe") << "rgb_browsafe1"
                                  << "Browser Safe"
                                  << "";
}

void tst_RgbPage::screenReaderTellsTheElementsApart()
{
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    QFETCH(QString, description);
    RgbPageFixture ui;
    setColors(ui, {TColor::fromRgb(200, 100, 50), TColor::fromRgb(1, 2, 3), TColor::fromRgb(255, 0, 16)});
    auto *widget = ui.page.findChild<QWidget *>(name);
    QVERIFY(widget);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    if (qobject_cast<QComboBox *>(widget)) {
        // Here an editable box speaks its text as its name, and is named by the caption labelling it.
        QCOMPARE(widget->accessibleName(), spoken);
        const auto labels = accessible->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), ui.rgb_HVT_lbl);
    } else {
        QCOMPARE(accessible->text(QAccessible::Name), spoken);
    }
    if (!description.isEmpty())
        QCOMPARE(accessible->text(QAccessible::Description), description);
}

void tst_RgbPage::screenReaderReadsTheWordsTheUserTyped_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("line");
    QTest::newRow("upper") << "uptxt_edit"
                           << "text1";
    QTest::newRow("lower") << "lwrtxt_edit"
                           << "text2";
}

void tst_RgbPage::screenReaderReadsTheWordsTheUserTyped()
{
    QFETCH(QString, edit);
    QFETCH(QString, line);
    RgbPageFixture ui;
    auto *box = ui.page.findChild<QLineEdit *>(edit);
    auto *label = ui.page.findChild<QWidget *>(line);
    QVERIFY(box && label);
    ui.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ui.page));
    QTest::mouseClick(ui.rgb_options1, Qt::LeftButton);
    QVERIFY(box->isVisible());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("Dusk & dawn"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(label);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Dusk & dawn"));
    QVERIFY(accessible->text(QAccessible::Description)
                .endsWith(QStringLiteral(" text colour ") + ui.text_group->HexString()));
}

int main(int argc, char **argv)
{
    platform::TApplication app(argc, argv);
    qRegisterMetaType<Colors>();
    tst_RgbPage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_rgbpage.moc"
