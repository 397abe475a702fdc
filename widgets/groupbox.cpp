#include "widgets/groupbox.h"

#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>

namespace widgets {

void UseClassicFrame(QGroupBox *box)
{
    // The desktop styles set the caption above the frame; the contents, laid out 12 to 15 pixels from the
    // box's top, would then paint over the frame's top line.
    static QPointer<QStyle> classic;
    if (!classic) {
        classic = QStyleFactory::create(QStringLiteral("Windows"));
        if (!classic)
            return;
        classic->setParent(qApp);
    }
    box->setStyle(classic);
}

} // namespace widgets
