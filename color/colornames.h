// The CSS colour names: the SVG ones the toolkit knows, and rebeccapurple.
#pragma once

#include "color/tcolor.h"

#include <QStringList>
#include <QStringView>
#include <optional>

namespace color {

// Case and blanks are ignored; an unknown name gives nothing.
std::optional<TColor> NamedColorValue(QStringView name);
// Every name the parser knows, lower case and sorted.
QStringList ColorNames();

} // namespace color
