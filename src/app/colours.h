// The program's colours (Windows colour references: r + 256 g + 65536 b):
// the window toolkit's named colours and the colour variables of the painters.
#pragma once

#include "platform/platform.h"

namespace app {
using platform::Colour;
using platform::rgb;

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

// Colour variables that no painter of the drawing area owns (the drawing
// area's background and grid colours are view::canvasBackColor,
// view::gridMajorColor, view::gridMinorColor). They never change, so they
// hold their values from the start.
inline Colour stripColor = rgb(235, 185, 200);
inline Colour areaBoxColor = rgb(2, 47, 25);
inline Colour runBackColor = rgb(80, 130, 130);
inline Colour gridGroupColor = rgb(170, 165, 255);

}  // namespace app
