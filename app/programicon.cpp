#include "app/programicon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <array>
#include <memory>

namespace app {

namespace {

// Rendered from the program's scalable icon at build time (desktop/), so no SVG plugin loads at start.
constexpr std::array<int, 6> PictureSizes{16, 24, 32, 48, 64, 128};
constexpr std::array<int, 3> FirstSizes{16, 32, 48};

// The decoded pictures, shared by the first and the full icon, each decoded when first needed.
struct Pictures
{
    std::array<QPixmap, PictureSizes.size()> decoded;

    const QPixmap &at(std::size_t index)
    {
        QPixmap &pixmap = decoded.at(index);
        if (pixmap.isNull())
            pixmap = QPixmap(QStringLiteral(":/icons/huemill-%1.png").arg(PictureSizes.at(index)), "PNG");
        return pixmap;
    }

    // The smallest picture that covers the size, or the largest there is: as the plain icon engine picks.
    std::size_t bestFor(const QSize &size) const
    {
        const int wanted = std::max(size.width(), size.height());
        for (std::size_t i = 0; i < PictureSizes.size(); ++i) {
            if (PictureSizes.at(i) >= wanted)
                return i;
        }
        return PictureSizes.size() - 1;
    }

    // Kept while an icon holds them, so that no picture outlives the application.
    static std::shared_ptr<Pictures> shared()
    {
        static std::weak_ptr<Pictures> held;
        std::shared_ptr<Pictures> pictures = held.lock();
        if (!pictures) {
            pictures = std::make_shared<Pictures>();
            held = pictures;
        }
        return pictures;
    }
};

class ProgramIconEngine : public QIconEngine
{
public:
    explicit ProgramIconEngine(bool full) : m_pictures(Pictures::shared()), m_full(full) {}
    ProgramIconEngine(const ProgramIconEngine &other) = default;

    QIconEngine *clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("HuemillProgramIcon"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        if (m_full) {
            for (int size : PictureSizes)
                sizes.append(QSize(size, size));
        } else {
            for (int size : FirstSizes)
                sizes.append(QSize(size, size));
        }
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = PictureSizes.at(m_pictures->bestFor(size));
        return QSize(side, side).scaled(size, Qt::KeepAspectRatio).boundedTo(QSize(side, side));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap shown = m_pictures->at(m_pictures->bestFor(size));
        if (shown.isNull())
            return shown;
        const QSize actual = actualSize(size, mode, state);
        if (shown.size() != actual)
            shown = shown.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            // The style's generated look, as a plain icon gives it for these modes.
            QStyleOption option;
            option.palette = QApplication::palette();
            if (const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, shown, &option);
                !generated.isNull())
                return generated;
        }
        return shown;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        // Into the whole rectangle, as the plain icon engine paints.
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    // Before the window system's copy of the icon is built: the pictures stay for the program's life, the
    // copy's buffers are dropped once it is sent, and these then lie below them in the heap, not among them,
    // so that what is dropped is one free stretch at the heap's top, which the allocator hands back.
    void decodeAll()
    {
        for (std::size_t i = 0; i < PictureSizes.size(); ++i)
            m_pictures->at(i);
    }

private:
    std::shared_ptr<Pictures> m_pictures;
    bool m_full;
};

} // namespace

QIcon FirstProgramIcon()
{
    return QIcon(new ProgramIconEngine(false));
}

QIcon FullProgramIcon()
{
    auto *engine = new ProgramIconEngine(true);
    engine->decodeAll();
    return QIcon(engine);
}

} // namespace app
