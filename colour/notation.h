// The five notations of a hex colour string.
#pragma once

#include <cstdint>

enum TLanguage : std::uint8_t { langHTML = 0, langJava = 1, langC = 2, langVB = 3, langPascal = 4 };

// ... the notation table and its formatting are the implementer's
