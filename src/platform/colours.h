// The window toolkit's named colours (Windows colour references:
// r + 256 g + 65536 b).
#pragma once

#include "platform/platform.h"

namespace platform::colours {

// Named colours. WHITE is a light grey and NAVYBLUE a light blue.
constexpr Colour BLACK = rgb(0, 0, 0);
constexpr Colour NAVYBLUE = rgb(85, 170, 238);
constexpr Colour BRIGHTBLUE = rgb(0, 0, 255);
constexpr Colour GREEN = rgb(0, 128, 0);
constexpr Colour CYAN = rgb(0, 128, 128);
constexpr Colour SKYBLUE = rgb(0, 128, 255);
constexpr Colour BRIGHTGREEN = rgb(0, 255, 0);
constexpr Colour BRIGHTCYAN = rgb(0, 255, 255);
constexpr Colour MAGENTA = rgb(128, 0, 128);
constexpr Colour GRAY = rgb(128, 128, 128);
constexpr Colour WHITE = rgb(224, 224, 224);
constexpr Colour BRIGHTRED = rgb(255, 0, 0);
constexpr Colour ORANGE = rgb(255, 176, 96);
constexpr Colour PINK = rgb(255, 176, 176);
constexpr Colour YELLOW = rgb(255, 255, 0);
constexpr Colour BRIGHTWHITE = rgb(255, 255, 255);

}  // namespace platform::colours
