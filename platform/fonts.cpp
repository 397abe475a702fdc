/*
 * Maps classic face names to substitutes and builds the program's fonts from those names. The
 * substitutions belong to the whole application, so once they are installed, MakeFont and the two
 * fixed fonts built on it need only the classic name.
 */
#include "platform/fonts.h"

#include <QFontDatabase>

namespace platform {

void InstallFontSubstitutions()
{
    // Liberation's faces are metric-compatible with the classic ones; DejaVu stands behind them.
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial Black"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
}

QStringList ScreenFonts()
{
    // Sorted without regard to case, so a family in small letters is not pushed behind all the
    // capitals.
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    return families;
}

QFont MakeFont(const QString &face, int points, bool bold)
{
    QFont font(face);
    font.setPointSize(points);
    // A substitute replaces only the family, so the heavy weight has to be requested as well; bold
    // makes no difference for this face.
    if (face == QLatin1String("Arial Black"))
        font.setWeight(QFont::Black);
    else
        font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

QFont ControlFont(bool bold)
{
    return MakeFont(QStringLiteral("MS Sans Serif"), 8, bold);
}

QFont CaptionFont()
{
    return MakeFont(QStringLiteral("Arial Black"), 8);
}

} // namespace platform
