// The program's colour variables of the painters (Windows colour references:
// r + 256 g + 65536 b), with the toolkit's named colours in reach.
#pragma once

#include "platform/colours.h"
#include "platform/platform.h"

namespace app {
using namespace platform::colours;
using platform::Colour;
using platform::rgb;

// The strips' colour, which only start-up hands on. The drawing area's, the
// area selection's and the run window's colours are the view's
// (view::canvasBackColor, view::gridMajorColor, view::gridMinorColor,
// view::areaBoxColor, view::runBackColor), the grid group's the settings
// window's (windows::gridGroupColor). It never changes, so it holds its value
// from the start.
inline Colour stripColor = rgb(235, 185, 200);

}  // namespace app
