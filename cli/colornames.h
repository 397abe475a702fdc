// The SVG/CSS colour names, read as the toolkit's own colour parser reads them.
#pragma once

#include "colour/tcolor.h"

#include <QStringList>
#include <QStringView>
#include <optional>

namespace cli {

// Case and blanks are ignored; an unknown name gives nothing.
std::optional<TColor> NamedColorValue(QStringView name);
// Every name the parser knows, lower case and sorted.
QStringList ColorNames();

} // namespace cli
