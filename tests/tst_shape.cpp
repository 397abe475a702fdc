// The ellipse shape: painted in its colours, and offering its hint only on the ellipse itself.
#include "widgets/shape.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

class tst_Shape : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hintOnlyOnTheEllipse_data();
    void hintOnlyOnTheEllipse();
    void paintsOutlineAndFill();
};

void tst_Shape::hintOnlyOnTheEllipse_data()
{
    QTest::addColumn<QPoint>("place"); // in a 144 x 102 shape
    QTest::addColumn<bool>("onEllipse");
    QTest::newRow("centre") << QPoint(72, 51) << true;
    QTest::newRow("left end of the long axis") << QPoint(1, 51) << true;
    QTest::newRow("top of the short axis") << QPoint(72, 1) << true;
    QTest::newRow("top left corner") << QPoint(2, 2) << false;
    QTest::newRow("bottom right corner") << QPoint(141, 99) << false;
    // The centre is (72, 51) and the half axes are 72 and 51, so this place gives (54/72)² +
    // (39/51)² = 0.56 + 0.58, about 1.15: above 1, hence outside.
    QTest::newRow("just outside the curve at 45 degrees") << QPoint(18, 12) << false;
    // Here the sum is (48/72)² + (33/51)² = 0.44 + 0.42, about 0.86: below 1, hence inside.
    QTest::newRow("just inside the curve at 45 degrees") << QPoint(24, 18) << true;
}

void tst_Shape::hintOnlyOnTheEllipse()
{
    QFETCH(QPoint, place);
    QFETCH(bool, onEllipse);
    QWidget parent;
    parent.resize(200, 150);
    // The parent has a hint of its own, so a place off the ellipse gives a text to compare instead
    // of no tooltip.
    parent.setToolTip(QStringLiteral("parent's hint"));
    auto *shape = new widgets::TShape(&parent);
    shape->setGeometry(20, 20, 144, 102);
    shape->setToolTip(QStringLiteral("ellipse's hint"));
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QCOMPARE(shape->containsPoint(place), onEllipse);

    // Sent by hand, the event needs no resting mouse. Qt passes a tooltip event that the shape
    // ignores on to the parent, which then shows its own hint.
    QHelpEvent rest(QEvent::ToolTip, place, shape->mapToGlobal(place));
    QApplication::sendEvent(shape, &rest);

    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(),
             onEllipse ? QStringLiteral("ellipse's hint") : QStringLiteral("parent's hint"));
    QToolTip::hideText();
}

void tst_Shape::paintsOutlineAndFill()
{
    QWidget parent;
    parent.resize(60, 40);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, Qt::white);
    parent.setPalette(palette);
    // Makes the parent paint its white background, which gives the corner checks a known colour.
    parent.setAutoFillBackground(true);
    auto *shape = new widgets::TShape(&parent);
    shape->setGeometry(0, 0, 60, 40);
    shape->setOutlineWidth(3);
    shape->setOutlineColor(QColor(0, 0, 255));
    shape->setFillColor(QColor(255, 0, 0));
    const QImage picture = parent.grab().toImage();
    QCOMPARE(picture.pixelColor(30, 20), QColor(255, 0, 0));
    // At the middle column the curve touches the top edge, so row 1 falls within the outline of
    // width 3.
    QCOMPARE(picture.pixelColor(30, 1), QColor(0, 0, 255));
    // The corners show what lies beneath.
    QCOMPARE(picture.pixelColor(1, 1), QColor(Qt::white));
    QCOMPARE(picture.pixelColor(58, 38), QColor(Qt::white));
}

QTEST_MAIN(tst_Shape)
#include "tst_shape.moc"
