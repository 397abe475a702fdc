#include "controls/rgbslider.h"

#include "controls/colortransfer.h"
#include "controls/groupmenu.h"
#include "controls/screenpick.h"
#include "controls/vlslider.h"
#include "platform/application.h"
#include "widgets/label.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QToolTip>
#include <stdexcept>

namespace {

// A click toggles between unchecked and checked; a grayed box that is clicked becomes checked.
class GroupedBox : public QCheckBox
{
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override
    {
        setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        setTristate(false);
    }
};

} // namespace

TRGBSlider::TRGBSlider(QWidget *owner) : widgets::TPanel(owner)
{
    resize(220, 140);

    m_groupedBox = new GroupedBox(QStringLiteral("Grouped"), this);
    m_groupedBox->setObjectName(QStringLiteral("grouped_box"));
    m_groupedBox->setGeometry(10, 10, 65, m_groupedBox->sizeHint().height());

    m_hexBox = new QLineEdit(this);
    m_hexBox->setObjectName(QStringLiteral("hex_string"));
    m_hexBox->setAccessibleName(QStringLiteral("Hex value"));
    m_hexBox->setReadOnly(true);
    m_hexBox->setFrame(false);
    m_hexBox->installEventFilter(this);
    placeHexBox();

    m_hexCaption = new widgets::Label(QStringLiteral("Hex"), this);
    m_hexCaption->setGeometry(155, 12, 20, m_hexCaption->sizeHint().height());
    m_decCaption = new widgets::Label(QStringLiteral("Dec"), this);
    m_decCaption->setGeometry(182, 12, 20, m_decCaption->sizeHint().height());

    const auto makeChannel = [this](int top, const QColor &color, const QString &name) {
        auto *channel = new TvlSlider(this);
        channel->setObjectName(name.toLower() + QStringLiteral("_slider"));
        channel->move(10, top);
        channel->setColor(color);
        QPalette font = channel->palette();
        font.setColor(QPalette::WindowText, Qt::white);
        channel->setPalette(font);
        channel->setChannelName(name);
        return channel;
    };
    m_red = makeChannel(30, QColor(204, 0, 0), QStringLiteral("Red"));
    m_green = makeChannel(65, QColor(0, 102, 0), QStringLiteral("Green"));
    m_blue = makeChannel(100, QColor(0, 0, 153), QStringLiteral("Blue"));
    // The bars inherit the channels' palettes, alike in colour.
    m_barPalette = m_red->palette();
    for (TvlSlider *channel : {m_red, m_green, m_blue})
        channel->setBarPalette(m_barPalette);
    m_red->setOnChange([this](QObject *sender) { RedChange(sender); });
    m_green->setOnChange([this](QObject *sender) { GreenChange(sender); });
    m_blue->setOnChange([this](QObject *sender) { BlueChange(sender); });
    for (TvlSlider *channel : {m_red, m_green, m_blue}) {
        connect(channel, &TvlSlider::gestureStarted, this,
                [this, channel](bool continues) { Q_EMIT gestureStarted(channel, continues); });
        connect(channel, &TvlSlider::gestureFinished, this,
                [this, channel]() { Q_EMIT gestureFinished(channel); });
    }
    new controls::TColorTransfer(this, m_hexBox);
}

TGroupContextMenu *TRGBSlider::contextMenu()
{
    if (!m_menu)
        m_menu = new TGroupContextMenu(*this);
    return m_menu;
}

TRGBSlider::~TRGBSlider()
{
    m_hexBox->removeEventFilter(this);
    freeInOrder(m_groupedBox, m_hexBox, m_hexCaption, m_decCaption, m_red, m_green, m_blue);
}

int TRGBSlider::Red() const
{
    return m_red->Value();
}

void TRGBSlider::setRed(int value)
{
    m_red->setValue(value);
}

int TRGBSlider::Green() const
{
    return m_green->Value();
}

void TRGBSlider::setGreen(int value)
{
    m_green->setValue(value);
}

int TRGBSlider::Blue() const
{
    return m_blue->Value();
}

void TRGBSlider::setBlue(int value)
{
    m_blue->setValue(value);
}

TColor TRGBSlider::RGB() const
{
    return TColor::fromRgb(Red(), Green(), Blue());
}

void TRGBSlider::setRGB(TColor color)
{
    // A colour written whole is the writer's, though it may equal the one shown: a tag's, a step undone.
    if (!m_applying)
        setMappedBy(std::nullopt);
    const std::int32_t v = color.value();
    // The remainder keeps the sign of v: a system colour (top bit set) writes a negative red, clamped to 0.
    setRed(v % 256);
    setGreen(int((std::uint32_t(v) >> 8) % 256));
    setBlue(int((std::uint32_t(v) >> 16) % 256));
}

void TRGBSlider::setRGBUncoupled(TColor color)
{
    const QScopedValueRollback<bool> guard(m_couplingGuard, false);
    setRGB(color);
}

void TRGBSlider::applyColor(TColor color, const QString &action, std::optional<double> mappedBy)
{
    Q_EMIT actionStarted(action);
    {
        const QScopedValueRollback<bool> applying(m_applying, true);
        setRGBUncoupled(color);
    }
    // Once the colour it describes is shown, and for a colour the group already held too.
    setMappedBy(mappedBy);
}

std::optional<double> TRGBSlider::MappedBy() const
{
    return m_mappedBy;
}

void TRGBSlider::setMappedBy(std::optional<double> mappedBy)
{
    if (mappedBy == m_mappedBy)
        return;
    m_mappedBy = mappedBy;
    // No box: the hint is where the pointer rests on the group, the description what a screen reader
    // reads of it. Neither is set otherwise, so clearing them leaves nothing the group had.
    const QString note =
        mappedBy ? QStringLiteral("Mapped into sRGB; deltaEOK ") + QString::number(*mappedBy, 'f', 3)
                 : QString();
    // A hint on show stays until the pointer moves: it would go on telling of the colour that went.
    if (QToolTip::isVisible() && !toolTip().isEmpty() && QToolTip::text() == toolTip())
        QToolTip::hideText();
    setToolTip(note);
    // Qt's setter sends the DescriptionChanged event by which a screen reader learns of it.
    setAccessibleDescription(note);
}

QString TRGBSlider::HexString()
{
    const QString text = color::FormatColor(m_language, RGB());
    // Writing the same text again would drop a selection the user is about to copy.
    if (m_hexBox->text() != text)
        m_hexBox->setText(text);
    return m_hexBox->text();
}

TLanguage TRGBSlider::LangType() const
{
    return m_language;
}

void TRGBSlider::setLangType(TLanguage language)
{
    if (!color::IsLanguage(language))
        throw std::out_of_range("Range check error");
    m_language = language;
}

TCheckBoxState TRGBSlider::Grouped() const
{
    switch (m_groupedBox->checkState()) {
    case Qt::Checked:
        return cbChecked;
    case Qt::PartiallyChecked:
        return cbGrayed;
    case Qt::Unchecked:
        break;
    }
    return cbUnchecked;
}

void TRGBSlider::setGrouped(TCheckBoxState state)
{
    if (state == Grouped())
        return;
    switch (state) {
    case cbUnchecked:
        m_groupedBox->setCheckState(Qt::Unchecked);
        return;
    case cbChecked:
        m_groupedBox->setCheckState(Qt::Checked);
        return;
    case cbGrayed:
        m_groupedBox->setCheckState(Qt::PartiallyChecked);
        return;
    }
    throw std::out_of_range("Range check error");
}

const TNotifyEvent &TRGBSlider::OnChange() const
{
    return m_onChange;
}

void TRGBSlider::setOnChange(TNotifyEvent handler)
{
    m_onChange = std::move(handler);
}

controls::TScreenPick &TRGBSlider::ScreenPick()
{
    if (!m_screenPick)
        m_screenPick = new controls::TScreenPick(*this);
    return *m_screenPick;
}

void TRGBSlider::Paint()
{
    UpdateHexString();
    update();
}

void TRGBSlider::paintEvent(QPaintEvent *event)
{
    platform::Guard([&]() {
        UpdateHexString();
        widgets::TPanel::paintEvent(event);
    });
}

bool TRGBSlider::eventFilter(QObject *watched, QEvent *event)
{
    platform::Guard([&]() {
        if (watched == m_hexBox && event->type() == QEvent::FontChange)
            placeHexBox();
    });
    return widgets::TPanel::eventFilter(watched, event);
}

void TRGBSlider::placeHexBox()
{
    // The box's height follows its font. A borderless line edit's size hint still keeps room for a frame,
    // which would centre the value below the captions beside it.
    m_hexBox->setGeometry(85, 12, 70, m_hexBox->fontMetrics().height() + 2);
    groundChange();
}

void TRGBSlider::groundChange()
{
    // Not yet made while the panel's own constructor runs.
    if (!m_hexBox)
        return;
    // The group's own colour shows through the box: the box draws it itself where it can, so that a new
    // hex string repaints the box alone and not the group beneath it too.
    const QColor ground = groundUnder(m_hexBox);
    QPalette palette = m_hexBox->palette();
    palette.setColor(QPalette::Base, ground.isValid() ? ground : QColor(Qt::transparent));
    m_hexBox->setPalette(palette);
    m_hexBox->setAttribute(Qt::WA_OpaquePaintEvent, ground.isValid());
}

void TRGBSlider::RedChange(QObject *)
{
    ChannelChange(m_red, m_green, m_blue);
}

void TRGBSlider::GreenChange(QObject *)
{
    ChannelChange(m_green, m_red, m_blue);
}

void TRGBSlider::BlueChange(QObject *)
{
    ChannelChange(m_blue, m_green, m_red);
}

void TRGBSlider::ChannelChange(TvlSlider *moved, TvlSlider *first, TvlSlider *second)
{
    if (Grouped() == cbChecked && m_couplingGuard) {
        // Restored however the nested writes end, so that an error in a handler cannot uncouple the group.
        const QScopedValueRollback<bool> guard(m_couplingGuard, false);
        const int step = moved->Value() - moved->Previous();
        first->setValue(first->Value() + step);
        second->setValue(second->Value() + step);
    }
    // Any other change leaves a colour the mapping did not give.
    if (!m_applying)
        setMappedBy(std::nullopt);
    UpdateHexString();
    if (m_onChange)
        m_onChange(this);
}

void TRGBSlider::UpdateHexString()
{
    // A changed text repaints the box by itself.
    HexString();
}
