#include "controls/trackbar.h"

#include "platform/application.h"
#include "platform/style.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <QTimerEvent>
#include <QWheelEvent>

namespace {

constexpr int PageRepeatDelay = 500;
constexpr int PageRepeatInterval = 50;
constexpr int WheelNotch = 120;
// Turns of the wheel this close together are one burst.
constexpr quint64 WheelBurstMs = 1000;

} // namespace

TTrackBar::TTrackBar(QWidget *parent) : QSlider(Qt::Horizontal, parent)
{
    setStyle(platform::ApplicationStyle());
    connect(this, &QAbstractSlider::valueChanged, this, [this]() {
        if (!m_quiet)
            Q_EMIT changed();
    });
    connect(this, &QAbstractSlider::sliderReleased, this, &TTrackBar::changed);
    connect(this, &QAbstractSlider::sliderPressed, this, [this]() { startGesture(); });
    connect(this, &QAbstractSlider::sliderReleased, this, &TTrackBar::finishGesture);
}

void TTrackBar::startGesture(bool continuesBurst)
{
    // One gesture at a time: a new one ends the one still open, whose end was never seen.
    finishGesture();
    if (!continuesBurst)
        m_lastTurn.reset();
    m_inGesture = true;
    Q_EMIT gestureStarted(continuesBurst);
}

void TTrackBar::finishGesture()
{
    if (!m_inGesture)
        return;
    m_inGesture = false;
    Q_EMIT gestureFinished();
}

void TTrackBar::setPositionQuietly(int position)
{
    const QScopedValueRollback<bool> quiet(m_quiet, true);
    setValue(position);
}

void TTrackBar::setGround(const QColor &ground)
{
    if (m_ground == ground)
        return;
    m_ground = ground;
    setAttribute(Qt::WA_OpaquePaintEvent, m_ground.isValid());
    update();
}

void TTrackBar::setSharedPalette(const QPalette &palette)
{
    m_sharedPalette = palette;
    update();
}

void TTrackBar::paintEvent(QPaintEvent *)
{
    platform::Guard([&]() {
        // What QSlider draws, on the ground in the same painting when there is one: a move then repaints the
        // bar alone.
        QStylePainter painter(this);
        if (m_ground.isValid())
            painter.fillRect(rect(), m_ground);
        QStyleOptionSlider option;
        initStyleOption(&option);
        if (m_sharedPalette && option.palette == *m_sharedPalette) {
            const QPalette::ColorGroup group = option.palette.currentColorGroup();
            option.palette = *m_sharedPalette;
            option.palette.setCurrentColorGroup(group);
        }
        // In the call that draws the groove the style draws the ticks in its highlight's outline when it has
        // just drawn the groove's highlight afresh, and in the groove's outline when it found it drawn. Drawn
        // in a call of their own, the ticks always take the groove's outline.
        option.subControls = QStyle::SC_SliderGroove;
        painter.drawComplexControl(QStyle::CC_Slider, option);
        option.subControls = QStyle::SC_SliderHandle;
        if (tickPosition() != QSlider::NoTicks)
            option.subControls |= QStyle::SC_SliderTickmarks;
        painter.drawComplexControl(QStyle::CC_Slider, option);
    });
}

void TTrackBar::moveTo(int target)
{
    const int before = value();
    setValue(target);
    if (value() == before)
        Q_EMIT changed();
}

void TTrackBar::keyPressEvent(QKeyEvent *event)
{
    platform::Guard([&]() {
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
        if (m_keysHeld.isEmpty() && !m_paging && !isSliderDown())
            startGesture();
        if (!m_keysHeld.contains(event->key()))
            m_keysHeld.append(event->key());
        moveTo(target);
    });
}

void TTrackBar::keyReleaseEvent(QKeyEvent *event)
{
    platform::Guard([&]() {
        // Auto-repeat sends releases of its own; only the real one ends the key press.
        if (event->isAutoRepeat() || !m_keysHeld.removeOne(event->key())) {
            QSlider::keyReleaseEvent(event);
            return;
        }
        event->accept();
        Q_EMIT changed();
        if (m_keysHeld.isEmpty() && !m_paging && !isSliderDown())
            finishGesture();
    });
}

void TTrackBar::focusOutEvent(QFocusEvent *event)
{
    platform::Guard([&]() {
        // A key released elsewhere does not end a press here, and its gesture ends with the focus.
        m_keysHeld.clear();
        QSlider::focusOutEvent(event);
        finishGesture();
    });
}

void TTrackBar::changeEvent(QEvent *event)
{
    platform::Guard([&]() {
        QSlider::changeEvent(event);
        // Whatever was held when the window lost the input, its release goes elsewhere.
        if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
            m_keysHeld.clear();
            finishGesture();
        }
    });
}

QRect TTrackBar::thumbRect()
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

void TTrackBar::mousePressEvent(QMouseEvent *event)
{
    platform::Guard([&]() {
        const int x = event->position().toPoint().x();
        const QRect thumb = thumbRect();
        // Anywhere beside the thumb, not only on the thin groove, pages towards the click.
        if (event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton || isSliderDown() ||
            m_paging || (x >= thumb.left() && x <= thumb.right())) {
            QSlider::mousePressEvent(event);
            return;
        }
        event->accept();
        if (focusPolicy() & Qt::ClickFocus)
            setFocus(Qt::MouseFocusReason);
        startGesture();
        m_paging = true;
        m_pressX = x;
        m_pageDirection = x < thumb.left() ? -1 : 1;
        stepTowardsPress();
        m_pageFirstRepeat = true;
        m_pageTimer.start(PageRepeatDelay, this);
    });
}

void TTrackBar::mouseReleaseEvent(QMouseEvent *event)
{
    platform::Guard([&]() {
        if (m_paging && event->button() == Qt::LeftButton) {
            m_paging = false;
            m_pageTimer.stop();
            event->accept();
            Q_EMIT changed();
            finishGesture();
            return;
        }
        QSlider::mouseReleaseEvent(event);
    });
}

void TTrackBar::timerEvent(QTimerEvent *event)
{
    platform::Guard([&]() {
        if (event->timerId() != m_pageTimer.timerId()) {
            QSlider::timerEvent(event);
            return;
        }
        if (m_pageFirstRepeat) {
            m_pageFirstRepeat = false;
            m_pageTimer.start(PageRepeatInterval, this);
        }
        if (!stepTowardsPress())
            m_pageTimer.stop();
    });
}

bool TTrackBar::stepTowardsPress()
{
    const QRect thumb = thumbRect();
    // A page wider than the thumb can carry it past the point: that ends the paging too.
    const bool reached = m_pageDirection < 0 ? thumb.left() <= m_pressX : thumb.right() >= m_pressX;
    if (reached)
        return false;
    const int before = value();
    setValue(before + m_pageDirection * pageStep());
    return value() != before;
}

void TTrackBar::wheelEvent(QWheelEvent *event)
{
    platform::Guard([&]() {
        const QPoint angle = event->angleDelta();
        int delta = std::abs(angle.x()) > std::abs(angle.y()) ? angle.x() : angle.y();
        if (event->inverted())
            delta = -delta;
        event->accept();
        const quint64 time = event->timestamp();
        const bool continues = m_lastTurn && time >= *m_lastTurn && time - *m_lastTurn <= WheelBurstMs;
        startGesture(continues);
        m_lastTurn = time;
        m_wheelRest += delta;
        // Each notch is an arrow key's press and release: away from you is Up, which lowers the value.
        while (std::abs(m_wheelRest) >= WheelNotch) {
            const int direction = m_wheelRest > 0 ? -1 : 1;
            m_wheelRest += direction * WheelNotch;
            moveTo(value() + direction * singleStep());
            Q_EMIT changed();
        }
        finishGesture();
    });
}
