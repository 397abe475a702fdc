#include "platform/style.h"

#include "platform/application.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace platform {

namespace {

const char NearCaption[] = "huemillNearCaption";

class TApplicationStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        switch (hint) {
        // The hint pause is a style hint in Qt; it comes from the application's setting.
        case SH_ToolTip_WakeUpDelay:
            if (TApplication::instance())
                return TApplication::instance()->HintPause();
            break;
        // The thumb never jumps to the mouse, whatever the desktop style prefers.
        case SH_Slider_AbsoluteSetButtons:
            return Qt::NoButton;
        // The left button's hit test finds the thumb; presses beside it never get this far.
        case SH_Slider_PageSetButtons:
            return Qt::LeftButton;
        default:
            break;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        // The desktop's radio indicator stands further from its caption than the classic one did.
        if (metric == PM_RadioButtonLabelSpacing && widget && widget->property(NearCaption).toBool())
            return std::min(value, 2);
        return value;
    }
};

} // namespace

QStyle *ApplicationStyle()
{
    // One for all: each proxy without a base style builds a desktop style of its own.
    static QPointer<QStyle> style;
    if (!style) {
        style = new TApplicationStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

void KeepCaptionNear(QWidget *button)
{
    button->setProperty(NearCaption, true);
    button->setStyle(ApplicationStyle());
}

} // namespace platform
