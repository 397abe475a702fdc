// A slider group's box: a right click anywhere on it outside the entry boxes opens the group's menu, also on
// the box's frame and caption around the group, and the group's Pick from Screen key works from all of it.
#pragma once

#include <QObject>

class QGroupBox;
class TRGBSlider;

class TGroupBoxMenu : public QObject
{
    Q_OBJECT

public:
    // Owned by the box; the group is the one inside it.
    TGroupBoxMenu(QGroupBox *box, TRGBSlider *group);
};
