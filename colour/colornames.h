// The CSS colour names: the SVG ones the toolkit knows, and rebeccapurple.
#pragma once

#include "colour/tcolor.h"

#include <QStringList>
#include <QStringView>
#include <optional>

namespace colour {

// Case and blanks are ignored; an unknown name gives nothing.
std::optional<TColor> NamedColorValue(QStringView name);
// Every name the parser knows, lower case and sorted.
QStringList ColorNames();

} // namespace colour
