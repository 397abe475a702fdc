#include "controls/trackbar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QScopedValueRollback>
#include <QStyleOptionSlider>
#include <QTimerEvent>

namespace {

constexpr int PageRepeatDelay = 500;
constexpr int PageRepeatInterval = 50;

// The thumb never jumps to the mouse, whatever the desktop style prefers.
class TrackBarStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_Slider_AbsoluteSetButtons)
            return Qt::NoButton;
        // The left button's hit test finds the thumb; presses beside it never get this far.
        if (hint == SH_Slider_PageSetButtons)
            return Qt::LeftButton;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

TTrackBar::TTrackBar(QWidget *parent) : QSlider(Qt::Horizontal, parent)
{
    auto *style = new TrackBarStyle;
    style->setParent(this);
    setStyle(style);
    connect(this, &QAbstractSlider::valueChanged, this, [this]() {
        if (!m_quiet)
            Q_EMIT changed();
    });
    connect(this, &QAbstractSlider::sliderReleased, this, &TTrackBar::changed);
}

void TTrackBar::setPositionQuietly(int position)
{
    const QScopedValueRollback<bool> quiet(m_quiet, true);
    setValue(position);
}

void TTrackBar::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        event->ignore();
        return;
    }
    int target = 0;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        target = value() - singleStep();
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        target = value() + singleStep();
        break;
    case Qt::Key_PageUp:
        target = value() - pageStep();
        break;
    case Qt::Key_PageDown:
        target = value() + pageStep();
        break;
    case Qt::Key_Home:
        target = minimum();
        break;
    case Qt::Key_End:
        target = maximum();
        break;
    default:
        event->ignore();
        return;
    }
    event->accept();
    const int before = value();
    setValue(target);
    // A key at either end moves nothing but is still reported, once.
    if (value() == before)
        Q_EMIT changed();
}

QRect TTrackBar::thumbRect()
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

void TTrackBar::mousePressEvent(QMouseEvent *event)
{
    const int x = event->position().toPoint().x();
    const QRect thumb = thumbRect();
    // Anywhere beside the thumb, not only on the thin groove, pages towards the click.
    if (event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton || isSliderDown() ||
        (x >= thumb.left() && x <= thumb.right())) {
        stopPaging();
        QSlider::mousePressEvent(event);
        return;
    }
    event->accept();
    if (focusPolicy() & Qt::ClickFocus)
        setFocus(Qt::MouseFocusReason);
    m_pressX = x;
    stepTowardsPress();
    m_pageFirstRepeat = true;
    m_pageTimer.start(PageRepeatDelay, this);
}

void TTrackBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pageTimer.isActive() && event->button() == Qt::LeftButton) {
        stopPaging();
        event->accept();
        return;
    }
    QSlider::mouseReleaseEvent(event);
}

void TTrackBar::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_pageTimer.timerId()) {
        QSlider::timerEvent(event);
        return;
    }
    if (m_pageFirstRepeat) {
        m_pageFirstRepeat = false;
        m_pageTimer.start(PageRepeatInterval, this);
    }
    if (!stepTowardsPress())
        stopPaging();
}

bool TTrackBar::stepTowardsPress()
{
    const QRect thumb = thumbRect();
    if (m_pressX >= thumb.left() && m_pressX <= thumb.right())
        return false;
    const int before = value();
    setValue(m_pressX < thumb.left() ? before - pageStep() : before + pageStep());
    return value() != before;
}

void TTrackBar::stopPaging()
{
    m_pageTimer.stop();
}
