// A control's place as a page lays it out: its parent, and those parts of its geometry the layout fixes.
#pragma once

#include <QRect>
#include <QTest>
#include <QWidget>

// A part given as -1 is the control's own (it sizes itself, or alignment places it).
inline void VerifyPlace(const QWidget *page, const QString &name, const QString &parent, const QRect &place)
{
    auto *widget = page->findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    const QRect actual = widget->geometry();
    const int expected[] = {place.x(), place.y(), place.width(), place.height()};
    const int got[] = {actual.x(), actual.y(), actual.width(), actual.height()};
    for (int i = 0; i < 4; ++i) {
        if (expected[i] != -1)
            QCOMPARE(got[i], expected[i]);
    }
}
