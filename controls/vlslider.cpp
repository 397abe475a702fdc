#include "controls/vlslider.h"

#include "color/hexformat.h"
#include "controls/maskentry.h"
#include "controls/readout.h"
#include "controls/trackbar.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/fonts.h"

#include <QResizeEvent>
#include <optional>

namespace {

constexpr QSize StripSize(200, 30);
constexpr QRect TrackBarPlace(5, 5, 140, 20);
constexpr QPoint HexReadoutPlace(150, 8);
constexpr QRect HexEntryPlace(150, 5, 20, 20);
constexpr QPoint DecReadoutPlace(170, 8);
constexpr QRect DecEntryPlace(170, 5, 25, 20);

// Hex digits only, at least one; large numbers saturate, since every caller clamps to a byte anyway.
std::optional<int> parseHex(QStringView text)
{
    const std::optional<qint64> value = color::ParseHex(text, 0x10000);
    return value ? std::optional<int>(int(*value)) : std::nullopt;
}

} // namespace

TvlSlider::TvlSlider(QWidget *owner) : widgets::TPanel(owner)
{
    setGeometry(QRect(QPoint(20, 20), StripSize));
    setBevelOuter(widgets::Bevel::Raised);
    setCaption(QStringLiteral(" "));

    m_trackBar = new TTrackBar(this);
    m_trackBar->setObjectName(QStringLiteral("trackbar"));
    m_trackBar->setGeometry(TrackBarPlace);
    m_trackBar->setRange(0, 255);
    m_trackBar->setTickPosition(QSlider::TicksBelow);
    m_trackBar->setTickInterval(16);
    m_trackBar->setSingleStep(1);
    m_trackBar->setPageStep(16);
    m_trackBar->setFocusPolicy(Qt::StrongFocus);

    const auto makeReadout = [this](const QPoint &place, const QString &caption, const char *name) {
        auto *readout = new TReadout(this);
        readout->setObjectName(QLatin1String(name));
        readout->move(place);
        readout->setCaption(caption);
        return readout;
    };

    m_hexReadout = makeReadout(HexReadoutPlace, QStringLiteral("80"), "hex_readout");
    m_decReadout = makeReadout(DecReadoutPlace, QStringLiteral("128"), "dec_readout");

    // User input reaches the change sequence here; an error from an owner's handler is shown, not lost.
    connect(m_trackBar, &TTrackBar::changed, this,
            [this]() { platform::Guard([this]() { TrackBarChange(); }); });
    connect(m_trackBar, &TTrackBar::gestureStarted, this, &TvlSlider::gestureStarted);
    connect(m_trackBar, &TTrackBar::gestureFinished, this, &TvlSlider::gestureFinished);
    // The entry boxes are built on the first click of their readouts: most sliders never open one.
    connect(m_hexReadout, &TReadout::clicked, this, [this]() { openEntry(entryBox(m_hexEntry)); });
    connect(m_decReadout, &TReadout::clicked, this, [this]() { openEntry(entryBox(m_decEntry)); });

    m_onChange = [this](QObject *sender) { DefaultChange(sender); };
    SyncValue(128);
    spreadGround();
}

TvlSlider::~TvlSlider()
{
    freeInOrder(m_trackBar, m_hexReadout, m_hexEntry, m_decReadout, m_decEntry);
}

int TvlSlider::Value() const
{
    return m_trackBar->value();
}

void TvlSlider::setValue(int value)
{
    value = std::clamp(value, 0, 255);
    if (value == m_trackBar->value())
        return;
    m_trackBar->setPositionQuietly(value);
    TrackBarChange();
}

QString TvlSlider::HexValue() const
{
    return color::TwoHexDigits(Value());
}

void TvlSlider::setHexValue(const QString &text)
{
    const std::optional<int> value = parseHex(text);
    if (!value)
        throw platform::NotAnInteger(text);
    setValue(*value);
}

int TvlSlider::Previous() const
{
    return m_previous;
}

int TvlSlider::StepSize() const
{
    return m_trackBar->singleStep();
}

void TvlSlider::setStepSize(int step)
{
    m_trackBar->setSingleStep(step);
}

int TvlSlider::JumpSize() const
{
    return m_trackBar->pageStep();
}

void TvlSlider::setJumpSize(int jump)
{
    m_trackBar->setPageStep(jump);
}

const TNotifyEvent &TvlSlider::OnChange() const
{
    return m_onChange;
}

void TvlSlider::setOnChange(TNotifyEvent handler)
{
    m_onChange = std::move(handler);
}

void TvlSlider::setChannelName(const QString &name)
{
    setAccessibleName(name);
    m_trackBar->setAccessibleName(name);
    m_hexReadout->setAccessiblePrefix(name + QStringLiteral(" hex"));
    m_decReadout->setAccessiblePrefix(name + QStringLiteral(" decimal"));
    m_channelName = name;
    for (TMaskEntry *box : {m_hexEntry, m_decEntry}) {
        if (box)
            nameEntry(box);
    }
}

void TvlSlider::setBarPalette(const QPalette &palette)
{
    m_trackBar->setSharedPalette(palette);
}

void TvlSlider::resizeEvent(QResizeEvent *event)
{
    platform::Guard([&]() {
        widgets::TPanel::resizeEvent(event);
        // The track bar keeps its distance to both side edges, the entry boxes to all four.
        const QSize grow = event->size() - StripSize;
        m_trackBar->setGeometry(TrackBarPlace.adjusted(0, 0, grow.width(), 0));
        for (TMaskEntry *box : {m_hexEntry, m_decEntry}) {
            if (box)
                placeEntry(box, event->size());
        }
        spreadGround();
    });
}

void TvlSlider::groundChange()
{
    spreadGround();
}

void TvlSlider::spreadGround()
{
    // Not yet made while the panel's own constructor runs.
    if (!m_trackBar || !m_hexReadout || !m_decReadout)
        return;
    m_trackBar->setGround(groundUnder(m_trackBar));
    m_hexReadout->setGround(groundUnder(m_hexReadout));
    m_decReadout->setGround(groundUnder(m_decReadout));
}

TMaskEntry *TvlSlider::entryBox(TMaskEntry *&box)
{
    if (box)
        return box;
    const bool hex = &box == &m_hexEntry;
    // Hex: a required and an optional letter or digit, upper case; decimal: three optional digits.
    box = new TMaskEntry(hex ? QStringLiteral(">Nn;_") : QStringLiteral("000;_"), this);
    box->hide();
    box->setObjectName(hex ? QStringLiteral("hex_entry") : QStringLiteral("dec_entry"));
    placeEntry(box, size());
    box->setFont(platform::ControlFont());
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    box->setPalette(palette);
    if (!m_channelName.isNull())
        nameEntry(box);
    // Tab goes on from where the box stands among the slider's children, not from the window's end.
    QWidget::setTabOrder(hex || !m_hexEntry ? static_cast<QWidget *>(m_trackBar) : m_hexEntry, box);

    TMaskEntry *opened = box;
    connect(opened, &TMaskEntry::enterPressed, this,
            [this, opened]() { platform::Guard([this, opened]() { applyEntry(opened); }); });
    connect(opened, &TMaskEntry::escapePressed, this, [this, opened]() {
        m_trackBar->setFocus(Qt::OtherFocusReason);
        closeEntry(opened);
    });
    connect(opened, &TMaskEntry::focusLeft, this, [this, opened]() { closeEntry(opened); });
    return box;
}

void TvlSlider::placeEntry(TMaskEntry *box, const QSize &size)
{
    // Anchored to all four edges of the strip.
    const QSize grow = size - StripSize;
    const QRect laidOut = box == m_hexEntry ? HexEntryPlace : DecEntryPlace;
    box->setGeometry(laidOut.adjusted(0, 0, grow.width(), grow.height()));
}

void TvlSlider::nameEntry(TMaskEntry *box)
{
    box->setAccessibleName(m_channelName + (box == m_hexEntry ? QStringLiteral(" hex entry")
                                                              : QStringLiteral(" decimal entry")));
}

void TvlSlider::SyncValue(int n)
{
    Q_ASSERT(n >= 0);
    if (n > 255)
        n = 255;
    m_previous = m_decShown;
    if (n != m_trackBar->value()) {
        m_trackBar->setPositionQuietly(n);
        // Runs nested; it finds the readouts still showing the old value, so Previous stays the old value.
        TrackBarChange();
    }
    const QSize hexSize = m_hexReadout->size();
    const QSize decSize = m_decReadout->size();
    if (m_hexShown != n) {
        m_hexShown = n;
        m_hexReadout->setCaption(color::TwoHexDigits(n));
    }
    if (m_decShown != n) {
        m_decShown = n;
        m_decReadout->setCaption(QString::number(n));
    }
    // A readout that grew may reach beyond the plain ground.
    if (m_hexReadout->size() != hexSize || m_decReadout->size() != decSize)
        spreadGround();
}

void TvlSlider::TrackBarChange()
{
    SyncValue(m_trackBar->value());
    if (m_onChange)
        m_onChange(this);
    // The track bar and the readouts repaint what of them changed; the strip itself looks the same.
}

void TvlSlider::DefaultChange(QObject *)
{
    SyncValue(m_trackBar->value());
}

void TvlSlider::openEntry(TMaskEntry *box)
{
    box->show();
    box->raise();
    box->selectAll();
    box->setFocus(Qt::MouseFocusReason);
}

void TvlSlider::closeEntry(TMaskEntry *box)
{
    box->hide();
}

void TvlSlider::applyEntry(TMaskEntry *box)
{
    const QString entry = QLatin1Char('0') + box->maskedText().trimmed();
    if (box == m_hexEntry) {
        // The mask lets G to Z through; such an entry means the top of the range.
        SyncValue(parseHex(entry).value_or(255));
    } else {
        std::optional<int> value;
        try {
            value = platform::StrToInt(entry);
        } catch (const platform::EConvertError &) {
            platform::InformationBox(QStringLiteral("Please enter an integer value between 0 and 255."));
        }
        if (value)
            SyncValue(*value);
    }
    m_trackBar->setFocus(Qt::OtherFocusReason);
    closeEntry(box);
}
