// The program's colour variables of the painters (Windows colour references:
// r + 256 g + 65536 b), with the toolkit's named colours in reach.
#pragma once

#include "platform/colours.h"
#include "platform/platform.h"

namespace app {
using namespace platform::colours;
using platform::Colour;
using platform::rgb;

// Colour variables that no painter of the drawing area owns (the drawing
// area's background and grid colours are view::canvasBackColor,
// view::gridMajorColor, view::gridMinorColor). They never change, so they
// hold their values from the start.
inline Colour stripColor = rgb(235, 185, 200);
inline Colour areaBoxColor = rgb(2, 47, 25);
inline Colour runBackColor = rgb(80, 130, 130);
inline Colour gridGroupColor = rgb(170, 165, 255);

}  // namespace app
