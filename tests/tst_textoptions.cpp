// The Text Options panel: its controls, the lines' wording, face, size and placing, the size error,
// and sizes that the font engine cannot take as they are.
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/fontsize.h"
#include "support/fakeservices.h"
#include "support/placement.h"
#include "support/rgbpagefixture.h"
#include "support/widgetsnapshot.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/radiogroup.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <limits>

namespace {

enum Line
{
    Upper,
    Lower
};

struct LineControls
{
    widgets::Label *line;
    QLineEdit *edit;
    QComboBox *font;
    QComboBox *size;
    widgets::TRadioGroup *align;
    widgets::Label *other;
};

LineControls lineControls(RgbPageFixture &ui, Line which)
{
    if (which == Upper)
        return {ui.text1, ui.uptxt_edit, ui.uptxt_font, ui.uptxt_size, ui.uptxt_align, ui.text2};
    return {ui.text2, ui.lwrtxt_edit, ui.lwrtxt_font, ui.lwrtxt_size, ui.lwrtxt_align, ui.text1};
}

void align(RgbPageFixture &ui, Line which)
{
    if (which == Upper)
        ui.upper_align();
    else
        ui.lower_align();
}

// Where the rules put a line of width w in the 228 pixels of the rectangle; INT_MIN: not moved.
int expectedLeft(int alignment, int w)
{
    switch (alignment) {
    case 0:
        return 10;
    case 1:
        return 228 / 2 - w / 2;
    case 2:
        return 228 - 10 - w;
    default:
        return std::numeric_limits<int>::min();
    }
}

struct LineState
{
    QString text;
    QFont font;
    QRect geometry;
    friend bool operator==(const LineState &, const LineState &) = default;
};

LineState stateOf(const widgets::Label *line)
{
    return {line->text(), line->font(), line->geometry()};
}

char *toString(const LineState &state)
{
    return qstrdup(QStringLiteral("%1 / %2 / %3,%4 %5x%6")
                       .arg(state.text, state.font.toString())
                       .arg(state.geometry.x())
                       .arg(state.geometry.y())
                       .arg(state.geometry.width())
                       .arg(state.geometry.height())
                       .toUtf8()
                       .constData());
}

// The part of a label's text that lies in area, drawn without any background.
QImage textOf(QWidget *label, const QRect &area)
{
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    label->render(&painter, QPoint(), QRegion(area), QWidget::RenderFlags());
    return image;
}

} // namespace

class tst_TextOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void panelAsLaidOut_data();
    void panelAsLaidOut();
    void startState();
    void tabOrder();
    void textOptionsTogglesAndCloseOptionsOnlyHides();
    void placing_data();
    void placing();
    void everyChangeAppliesAtOnceAndPlacesTheLineAgain_data();
    void everyChangeAppliesAtOnceAndPlacesTheLineAgain();
    void typingOneThenTwoOverTheSelectedSize_data();
    void typingOneThenTwoOverTheSelectedSize();
    void sizeThatIsNoWholeNumber_data();
    void sizeThatIsNoWholeNumber();
    void anyWholeNumberIsADrawableSize_data();
    void anyWholeNumberIsADrawableSize();
    void pastingSeveralLinesKeepsTheFirst_data();
    void pastingSeveralLinesKeepsTheFirst();
    void aLongLineIsDrawnAsAShortOneIs_data();
    void aLongLineIsDrawnAsAShortOneIs();
    void openedAfterCreationAsIfBuiltBeforeIt_data();
    void openedAfterCreationAsIfBuiltBeforeIt();
    void listsHoldTheFontsOfCreationNotOfTheOpening();

private:
    FakeServices *m_fake = nullptr;
};

void tst_TextOptions::initTestCase()
{
    platform::InstallFontSubstitutions();
    platform::TApplication::instance()->setTitle(QStringLiteral("Huemill"));
}

void tst_TextOptions::init()
{
    m_fake = installFakeServices();
}

void tst_TextOptions::panelAsLaidOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place"); // -1: the control's own height or width
    QTest::newRow("upper caption") << "uptxt_lbl" << QRect(10, 23, -1, -1);
    QTest::newRow("upper text") << "uptxt_edit" << QRect(20, 45, 200, 21);
    QTest::newRow("upper face") << "uptxt_font" << QRect(20, 75, 145, 21);
    QTest::newRow("upper size") << "uptxt_size" << QRect(173, 75, 48, 21);
    QTest::newRow("upper alignment") << "uptxt_align" << QRect(20, 100, 202, 37);
    QTest::newRow("separator") << "rgbopt_separator" << QRect(1, 155, 228, 5);
    QTest::newRow("lower caption") << "lwrtxt_lbl" << QRect(10, 180, -1, -1);
    QTest::newRow("lower text") << "lwrtxt_edit" << QRect(20, 202, 200, 21);
    QTest::newRow("lower face") << "lwrtxt_font" << QRect(20, 233, 145, 21);
    QTest::newRow("lower size") << "lwrtxt_size" << QRect(173, 233, 48, 21);
    QTest::newRow("lower alignment") << "lwrtxt_align" << QRect(20, 260, 202, 37);
    QTest::newRow("Close Options") << "rgbopt_hide" << QRect(20, 302, 201, 25);
}

void tst_TextOptions::panelAsLaidOut()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    RgbPageFixture ui;
    VerifyPlace(ui.rgbopt_box, name, QStringLiteral("rgbopt_box"), place);
    if (QTest::currentTestFailed())
        return;
    auto *widget = ui.rgbopt_box->findChild<QWidget *>(name);
    if (name != QLatin1String("rgbopt_separator") && name != QLatin1String("rgbopt_hide")) {
        QCOMPARE(widget->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(widget->font().pointSize(), 8);
        QCOMPARE(widget->font().weight(), QFont::Normal);
    }
}

void tst_TextOptions::startState()
{
    RgbPageFixture ui;
    QVERIFY(ui.rgbopt_box->isHidden());
    QCOMPARE(ui.rgbopt_box->title(), QStringLiteral(" O P T I O N S "));
    QCOMPARE(ui.uptxt_lbl->text(), QStringLiteral("Upper Text:"));
    QCOMPARE(ui.lwrtxt_lbl->text(), QStringLiteral("Lower Text:"));
    QCOMPARE(ui.uptxt_edit->text(), QStringLiteral("Velloran"));
    QCOMPARE(ui.lwrtxt_edit->text(), QStringLiteral("Labs"));

    QStringList sizes;
    for (int points = 4; points <= 40; ++points)
        sizes << QString::number(points);
    const QStringList fonts = platform::ScreenFonts();
    QVERIFY(!fonts.isEmpty());
    for (QComboBox *box : {ui.uptxt_font, ui.lwrtxt_font, ui.uptxt_size, ui.lwrtxt_size}) {
        QVERIFY(box->isEditable());
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        const bool fontBox = box == ui.uptxt_font || box == ui.lwrtxt_font;
        QCOMPARE(items, fontBox ? fonts : sizes);
        QCOMPARE(box->currentText(), fontBox ? QStringLiteral("Times New Roman") : QStringLiteral("20"));
    }
    // Filling the lists left the lines on their face.
    QCOMPARE(ui.text1->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(ui.text2->font().family(), QStringLiteral("Times New Roman"));

    for (widgets::TRadioGroup *group : {ui.uptxt_align, ui.lwrtxt_align}) {
        QCOMPARE(group->Items(), QStringList({"Left", "Center", "Right"}));
        QCOMPARE(group->Columns(), 3);
        QVERIFY(group->title().isEmpty());
    }
    QCOMPARE(ui.uptxt_align->ItemIndex(), 0);
    QCOMPARE(ui.lwrtxt_align->ItemIndex(), 2);
    QCOMPARE(ui.text1->x(), 10);
    QCOMPARE(ui.text2->x(), 228 - 10 - ui.text2->width());

    QCOMPARE(ui.rgbopt_hide->Caption(), QStringLiteral("Close Options"));
    QCOMPARE(ui.rgbopt_hide->toolTip(), QStringLiteral("Click to restore sliders"));
    QCOMPARE(ui.rgbopt_hide->Color(), QColor(0, 255, 0));
    QCOMPARE(ui.rgbopt_hide->focusPolicy(), Qt::NoFocus);
    QVERIFY(ui.rgbopt_hide->font().bold());
    QCOMPARE(ui.rgbopt_hide->font().pointSize(), 10);
}

void tst_TextOptions::tabOrder()
{
    RgbPageFixture ui;
    ui.show();
    ui.rgbopt_box->show();
    ui.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&ui.page));
    const QList<QWidget *> order{ui.uptxt_edit,  ui.uptxt_font,  ui.uptxt_size,  ui.uptxt_align,
                                 ui.lwrtxt_edit, ui.lwrtxt_font, ui.lwrtxt_size, ui.lwrtxt_align};
    const auto stop = [&order]() -> QWidget * {
        for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
            if (order.contains(w))
                return w;
        }
        return QApplication::focusWidget();
    };
    ui.uptxt_edit->setFocus();
    QCOMPARE(stop(), ui.uptxt_edit);
    QList<QWidget *> visited{stop()};
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << stop();
    }
    QCOMPARE(visited, order);
    // A radio group is one stop: its checked item takes the focus.
    ui.uptxt_edit->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui.uptxt_align->button(0));
    // Also where the checked item is not the group's first: Space must not move the line.
    ui.lwrtxt_edit->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui.lwrtxt_align->button(2));
    // After the last group the focus leaves the panel: the Close Options bar takes none.
    ui.lwrtxt_align->button(2)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!ui.rgbopt_box->isAncestorOf(QApplication::focusWidget()));
}

void tst_TextOptions::textOptionsTogglesAndCloseOptionsOnlyHides()
{
    RgbPageFixture ui;
    const QRect preview = ui.rectangle->geometry();
    ui.rgb_options1->click();
    QVERIFY(!ui.rgbopt_box->isHidden());
    ui.rgb_options1->click();
    QVERIFY(ui.rgbopt_box->isHidden());

    ui.rgb_options1->click();
    QTest::mouseClick(ui.rgbopt_hide, Qt::LeftButton);
    QVERIFY(ui.rgbopt_box->isHidden());
    QTest::mouseClick(ui.rgbopt_hide, Qt::LeftButton);
    QVERIFY(ui.rgbopt_box->isHidden());
    QCOMPARE(ui.rectangle->geometry(), preview);
    QCOMPARE(ui.uptxt_edit->text(), QStringLiteral("Velloran"));
}

void tst_TextOptions::placing_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("left");
    QTest::newRow("60 px, Left") << int(Upper) << 0 << 60 << 10;
    QTest::newRow("60 px, Center") << int(Upper) << 1 << 60 << 84;
    QTest::newRow("60 px, Right") << int(Upper) << 2 << 60 << 158;
    QTest::newRow("101 px, Center halves each width: 64, not 63") << int(Upper) << 1 << 101 << 64;
    QTest::newRow("lower line, 101 px, Center") << int(Lower) << 1 << 101 << 64;
    QTest::newRow("lower line, 60 px, Right") << int(Lower) << 2 << 60 << 158;
    QTest::newRow("too wide for Right: cut off at the left") << int(Lower) << 2 << 300 << -82;
    QTest::newRow("too wide for Center") << int(Upper) << 1 << 301 << -36;
    QTest::newRow("empty line, Center") << int(Upper) << 1 << 0 << 114;
    QTest::newRow("no item selected: not moved") << int(Upper) << -1 << 60 << 37;
    QTest::newRow("lower, no item selected") << int(Lower) << -1 << 60 << 37;
}

void tst_TextOptions::placing()
{
    QFETCH(int, line);
    QFETCH(int, alignment);
    QFETCH(int, width);
    QFETCH(int, left);
    RgbPageFixture ui;
    const LineControls c = lineControls(ui, Line(line));
    const LineState other = stateOf(c.other);
    c.align->setItemIndex(alignment);
    c.line->move(37, c.line->y());
    const int top = c.line->y();
    c.line->resize(width, c.line->height());

    align(ui, Line(line));

    QCOMPARE(c.line->x(), left);
    QCOMPARE(c.line->y(), top);
    QCOMPARE(c.line->width(), width);
    QCOMPARE(stateOf(c.other), other);
}

void tst_TextOptions::everyChangeAppliesAtOnceAndPlacesTheLineAgain_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("control"); // text, face, size or align
    QTest::addColumn<QString>("value");
    QTest::newRow("upper, Right, longer text keeps the right edge") << int(Upper) << 2 << "text"
                                                                    << "Velloran Laboratories";
    QTest::newRow("upper, Left, shorter text") << int(Upper) << 0 << "text"
                                               << "V";
    QTest::newRow("upper, Center, text emptied") << int(Upper) << 1 << "text"
                                                 << "";
    QTest::newRow("upper, Center, other face") << int(Upper) << 1 << "face"
                                               << "DejaVu Sans Mono";
    QTest::newRow("upper, Right, face not installed, applied as typed") << int(Upper) << 2 << "face"
                                                                        << "No Such Face";
    QTest::newRow("upper, Center, size picked from the list") << int(Upper) << 1 << "size"
                                                              << "36";
    QTest::newRow("upper, Left to Center") << int(Upper) << 0 << "align"
                                           << "1";
    QTest::newRow("lower, Center, longer text") << int(Lower) << 1 << "text"
                                                << "Labs and more labs";
    QTest::newRow("lower, Right, other face") << int(Lower) << 2 << "face"
                                              << "Liberation Sans";
    QTest::newRow("lower, Right, size beyond the list") << int(Lower) << 2 << "size"
                                                        << "72";
    QTest::newRow("lower, Right to Left") << int(Lower) << 2 << "align"
                                          << "0";
}

void tst_TextOptions::everyChangeAppliesAtOnceAndPlacesTheLineAgain()
{
    QFETCH(int, line);
    QFETCH(int, alignment);
    QFETCH(QString, control);
    QFETCH(QString, value);
    RgbPageFixture ui;
    const LineControls c = lineControls(ui, Line(line));
    c.align->setItemIndex(alignment);
    const LineState other = stateOf(c.other);
    const int top = c.line->y();
    const int widthBefore = c.line->width();

    int placedBy = alignment;
    if (control == QLatin1String("text")) {
        c.edit->setText(value);
        QCOMPARE(c.line->text(), value);
    } else if (control == QLatin1String("face")) {
        c.font->setEditText(value);
        QCOMPARE(c.line->font().family(), value);
    } else if (control == QLatin1String("size")) {
        const int item = c.size->findText(value);
        if (item >= 0)
            c.size->setCurrentIndex(item);
        else
            c.size->setEditText(value);
        QCOMPARE(c.line->font().pointSize(), value.toInt());
    } else {
        placedBy = value.toInt();
        c.align->button(placedBy)->click();
        QCOMPARE(c.align->ItemIndex(), placedBy);
    }

    QCOMPARE(c.line->size(), c.line->sizeHint());
    if (control != QLatin1String("align"))
        QVERIFY(c.line->width() != widthBefore);
    QCOMPARE(c.line->x(), expectedLeft(placedBy, c.line->width()));
    QCOMPARE(c.line->y(), top);
    QCOMPARE(stateOf(c.other), other);
    QVERIFY(m_fake->messages.isEmpty());
}

void tst_TextOptions::typingOneThenTwoOverTheSelectedSize_data()
{
    QTest::addColumn<int>("line");
    QTest::newRow("upper") << int(Upper);
    QTest::newRow("lower") << int(Lower);
}

void tst_TextOptions::typingOneThenTwoOverTheSelectedSize()
{
    QFETCH(int, line);
    RgbPageFixture ui;
    const LineControls c = lineControls(ui, Line(line));
    ui.show();
    ui.rgbopt_box->show();
    ui.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&ui.page));
    c.size->setFocus();
    c.size->lineEdit()->selectAll();

    QTest::keyClick(c.size->lineEdit(), Qt::Key_1);
    QCOMPARE(c.size->currentText(), QStringLiteral("1"));
    QCOMPARE(c.line->font().pointSize(), 1);
    QCOMPARE(c.line->x(), expectedLeft(c.align->ItemIndex(), c.line->width()));
    QTest::keyClick(c.size->lineEdit(), Qt::Key_2);
    QCOMPARE(c.size->currentText(), QStringLiteral("12"));
    QCOMPARE(c.line->font().pointSize(), 12);
    QCOMPARE(c.line->size(), c.line->sizeHint());
    QCOMPARE(c.line->x(), expectedLeft(c.align->ItemIndex(), c.line->width()));
    QVERIFY(m_fake->messages.isEmpty());
}

void tst_TextOptions::sizeThatIsNoWholeNumber_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("emptied") << int(Upper) << "";
    QTest::newRow("letters") << int(Upper) << "abc";
    QTest::newRow("a number and a unit") << int(Lower) << "12pt";
    QTest::newRow("a fraction") << int(Lower) << "1.5";
    QTest::newRow("blanks only") << int(Upper) << "  ";
    QTest::newRow("beyond 32 bits") << int(Lower) << "2147483648";
}

void tst_TextOptions::sizeThatIsNoWholeNumber()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    RgbPageFixture ui;
    const LineControls c = lineControls(ui, Line(line));
    const LineState before = stateOf(c.line);

    if (text.isEmpty()) {
        c.size->lineEdit()->selectAll();
        QTest::keyClick(c.size->lineEdit(), Qt::Key_Backspace);
    } else {
        c.size->setEditText(text);
    }

    QCOMPARE(m_fake->messages.size(), 1);
    const platform::MessageRequest box = m_fake->messages.first();
    QCOMPARE(box.caption, QStringLiteral("Huemill"));
    QCOMPARE(box.icon, platform::MessageIcon::Error);
    QCOMPARE(box.buttons, platform::MessageButtons::Ok);
    QCOMPARE(box.text, QStringLiteral("'%1' is not a valid integer value.").arg(text));
    QCOMPARE(stateOf(c.line), before);
    QCOMPARE(c.size->currentText(), text);

    // The user goes on typing; the next whole number applies.
    c.size->setEditText(QStringLiteral("30"));
    QCOMPARE(c.line->font().pointSize(), 30);
    QCOMPARE(m_fake->messages.size(), 1);
}

void tst_TextOptions::anyWholeNumberIsADrawableSize_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("drawn"); // 0: the largest drawable size
    const int top = 0;
    QTest::newRow("zero") << int(Lower) << 0 << 1;
    QTest::newRow("minus one") << int(Upper) << -1 << 1;
    QTest::newRow("minus forty") << int(Lower) << -40 << 1;
    QTest::newRow("smallest integer") << int(Upper) << std::numeric_limits<int>::min() << 1;
    QTest::newRow("one") << int(Lower) << 1 << 1;
    QTest::newRow("the list's top") << int(Upper) << 40 << 40;
    QTest::newRow("above the list") << int(Lower) << 41 << 41;
    QTest::newRow("poster") << int(Lower) << 500 << 500;
    QTest::newRow("two million") << int(Lower) << 2000000 << top;
    QTest::newRow("two million, upper") << int(Upper) << 2000000 << top;
    QTest::newRow("largest integer") << int(Upper) << std::numeric_limits<int>::max() << top;
}

void tst_TextOptions::anyWholeNumberIsADrawableSize()
{
    QFETCH(int, line);
    QFETCH(int, points);
    QFETCH(int, drawn);
    if (drawn == 0)
        drawn = platform::MaxDrawablePointSize();
    RgbPageFixture ui;
    const LineControls c = lineControls(ui, Line(line));
    const QSize startSize = c.line->size();
    // Qt warns, and keeps the old size, when it is handed a size below one point.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));

    c.size->setEditText(QString::number(points));

    QVERIFY(m_fake->messages.isEmpty());
    QCOMPARE(c.size->currentText(), QString::number(points));
    QCOMPARE(c.line->font().pointSize(), drawn);
    // A face really loaded at that size (Qt falls back to a box font it cannot load), with sound metrics.
    const int pixels = QFontInfo(c.line->font()).pixelSize();
    QVERIFY2(pixels >= drawn, qPrintable(QString::number(pixels)));
    const QFontMetrics metrics(c.line->font());
    QVERIFY2(metrics.ascent() > pixels / 2 && metrics.descent() >= 0,
             qPrintable(QString::number(metrics.ascent())));
    QCOMPARE(c.line->size(), c.line->sizeHint());
    QVERIFY(c.line->width() > 0);
    QCOMPARE(c.line->x(), expectedLeft(c.align->ItemIndex(), c.line->width()));
    const QImage picture = ui.rectangle->grab().toImage();
    QCOMPARE(picture.size(), QSize(228, 154));

    // And back: the line is as it was.
    c.size->setEditText(QStringLiteral("20"));
    QCOMPARE(c.line->size(), startSize);
}

void tst_TextOptions::pastingSeveralLinesKeepsTheFirst_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("control"); // text, face or size
    QTest::addColumn<int>("cursor");      // -1: the box's text selected
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::newRow("upper text, CR LF") << int(Upper) << "text" << -1 << "Velloran\r\nLabs\r\n"
                                       << "Velloran";
    QTest::newRow("lower text, LF") << int(Lower) << "text" << -1 << "Labs\nmore\nlines"
                                    << "Labs";
    QTest::newRow("lower text, CR") << int(Lower) << "text" << -1 << "Labs\rmore"
                                    << "Labs";
    QTest::newRow("face with its line end") << int(Upper) << "face" << -1 << "Liberation Sans\n"
                                            << "Liberation Sans";
    QTest::newRow("size with its line end is a whole number") << int(Lower) << "size" << -1 << "14\r\n"
                                                              << "14";
    QTest::newRow("into the middle of the text, the rest stays") << int(Upper) << "text" << 3 << "X\nY"
                                                                 << "VelXloran";
    // Once cut silently at 32767 characters.
    const QString longLine(40000, QLatin1Char('w'));
    QTest::newRow("upper text longer than 32767 characters")
        << int(Upper) << "text" << -1 << longLine + "\n2" << longLine;
    QTest::newRow("lower text longer than 32767 characters")
        << int(Lower) << "text" << -1 << longLine << longLine;
}

void tst_TextOptions::pastingSeveralLinesKeepsTheFirst()
{
    QFETCH(int, line);
    QFETCH(QString, control);
    QFETCH(int, cursor);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    RgbPageFixture ui;
    const LineControls c = lineControls(ui, Line(line));
    QLineEdit *edit = control == QLatin1String("text")   ? c.edit
                      : control == QLatin1String("face") ? c.font->lineEdit()
                                                         : c.size->lineEdit();
    QGuiApplication::clipboard()->setText(pasted);
    if (cursor < 0)
        edit->selectAll();
    else
        edit->setCursorPosition(cursor);

    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(edit->text(), kept);
    if (control == QLatin1String("text"))
        QCOMPARE(c.line->text(), kept);
    else if (control == QLatin1String("face"))
        QCOMPARE(c.line->font().family(), kept);
    else
        QCOMPARE(c.line->font().pointSize(), kept.toInt());
    QVERIFY(m_fake->messages.isEmpty());
    QVERIFY(c.line->height() < 2 * QFontMetrics(c.line->font()).lineSpacing());
    QCOMPARE(c.line->x(), expectedLeft(c.align->ItemIndex(), c.line->width()));
}

void tst_TextOptions::aLongLineIsDrawnAsAShortOneIs_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("alignment");
    QTest::newRow("upper, its start in view") << int(Upper) << 0;
    QTest::newRow("upper, its middle in view") << int(Upper) << 1;
    QTest::newRow("lower, its end in view") << int(Lower) << 2;
}

void tst_TextOptions::aLongLineIsDrawnAsAShortOneIs()
{
    QFETCH(int, line);
    QFETCH(int, alignment);
    RgbPageFixture ui;
    const LineControls c = lineControls(ui, Line(line));
    c.align->setItemIndex(alignment);
    align(ui, Line(line));
    QString text;
    while (text.size() < 100000)
        text += QStringLiteral("Velloran Labs %1 W\u00e9 ").arg(text.size());
    c.edit->setText(text);
    QCOMPARE(c.line->text(), text);
    QCOMPARE(c.line->x(), expectedLeft(alignment, c.line->width()));

    // What of the line the rectangle shows, drawn by the line and by a label of the toolkit's own painting.
    const QRect shown = c.line->rect().intersected(c.line->parentWidget()->rect().translated(-c.line->pos()));
    QVERIFY(!shown.isEmpty());
    widgets::Label reference(text, nullptr);
    reference.setFont(c.line->font());
    reference.setPalette(c.line->palette());
    reference.setForegroundRole(c.line->foregroundRole());
    reference.resize(c.line->size());
    const QImage drawn = textOf(c.line, shown);
    QCOMPARE(drawn, textOf(&reference, shown));
    // Something of the text is in view.
    reference.setText(QString());
    QVERIFY(drawn != textOf(&reference, shown));
}

void tst_TextOptions::openedAfterCreationAsIfBuiltBeforeIt_data()
{
    QTest::addColumn<bool>("filled");
    QTest::addColumn<bool>("placed");
    QTest::newRow("lists filled, lines placed") << true << true;
    QTest::newRow("creation stopped before the lists") << false << false;
    QTest::newRow("creation stopped before the placing") << true << false;
}

void tst_TextOptions::openedAfterCreationAsIfBuiltBeforeIt()
{
    QFETCH(bool, filled);
    QFETCH(bool, placed);
    color::TSafePalette palette;
    color::InitSafePalette(palette);
    const auto creation = [&](TRgbPage &page) {
        if (filled)
            page.FillFontLists();
        if (placed)
            page.PlaceTextLines();
    };
    const auto openOptions = [](TRgbPage &page) {
        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("rgb_options1")), Qt::LeftButton);
        QVERIFY(!page.findChild<QGroupBox *>(QStringLiteral("rgbopt_box"))->isHidden());
    };
    // Opened before the creation steps, the panel's controls are there when the steps act on them.
    TRgbPage before(palette);
    openOptions(before);
    creation(before);
    TRgbPage after(palette);
    creation(after);
    openOptions(after);

    const QStringList expected = widgetSnapshot(&before);
    const QStringList actual = widgetSnapshot(&after);
    QVERIFY2(actual == expected, qPrintable(firstDifference(actual, expected)));
    // And what they are equal in: the lists as creation fills them, the lines where it places them.
    for (const char *name : {"uptxt_font", "lwrtxt_font"}) {
        const auto *list = after.findChild<QComboBox *>(QLatin1String(name));
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        QCOMPARE(items, filled ? platform::ScreenFonts() : QStringList());
        QCOMPARE(list->currentText(), QStringLiteral("Times New Roman"));
    }
    const auto *text2 = after.findChild<QWidget *>(QStringLiteral("text2"));
    QCOMPARE(after.findChild<QWidget *>(QStringLiteral("text1"))->x(), placed ? 10 : 13);
    QCOMPARE(text2->x(), placed ? 228 - 10 - text2->width() : 95);
    // Each drawn as the active window, away from the pointer, so that neither shows another state.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    QImage pictures[2];
    for (int i = 0; i < 2; ++i) {
        TRgbPage &page = i == 0 ? before : after;
        page.move(0, 0);
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        pictures[i] = page.grab().toImage();
        page.hide();
    }
    QCOMPARE(pictures[1], pictures[0]);
}

void tst_TextOptions::listsHoldTheFontsOfCreationNotOfTheOpening()
{
    // A face installed between the start and the first opening: a copy of an installed one under a new name.
    QFile file(QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"));
    if (!file.open(QIODevice::ReadOnly))
        QSKIP("needs fonts-liberation2");
    QByteArray face = file.readAll();
    const auto utf16 = [](const char *text) {
        const QString name = QString::fromLatin1(text);
        QByteArray bytes;
        for (QChar c : name)
            bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
        return bytes;
    };
    face.replace(utf16("Liberation"), utf16("Latecomer!"));
    face.replace(QByteArray("Liberation"), QByteArray("Latecomer!"));

    color::TSafePalette palette;
    TRgbPage page(palette);
    page.FillFontLists();
    page.PlaceTextLines();
    const QStringList atCreation = platform::ScreenFonts();
    const int added = QFontDatabase::addApplicationFontFromData(face);
    QVERIFY(added >= 0);
    const auto removeFace = qScopeGuard([added]() { QFontDatabase::removeApplicationFont(added); });
    QVERIFY(platform::ScreenFonts() != atCreation);

    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("rgb_options1")), Qt::LeftButton);
    for (const char *name : {"uptxt_font", "lwrtxt_font"}) {
        const auto *list = page.findChild<QComboBox *>(QLatin1String(name));
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        QCOMPARE(items, atCreation);
        QCOMPARE(list->currentText(), QStringLiteral("Times New Roman"));
    }
}

int main(int argc, char **argv)
{
    platform::TApplication app(argc, argv);
    tst_TextOptions test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_textoptions.moc"
