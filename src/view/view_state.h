// The view of the drawing area and the text strips: scale and origin, the
// grid and foam-block working values, colours, the pan state and the cursor.
#pragma once

#include "platform/platform.h"

#include <array>
#include <string>
#include <vector>

namespace view {

// ---------------------------------------------------------------- the view
// Drawing point (x, y) mm is shown at column x * viewScale + viewOriginX and
// row 825 - (y * viewScale + viewOriginY).
inline double viewScale = 0.61;    // pixels per millimetre (settings element 40)
inline double viewOriginX = 50.0;  // pixel column of drawing x = 0 (element 52)
inline double viewOriginY = 50.0;  // pixels from the bottom edge up to y = 0 (element 53)
inline int redrawFlag = 1;         // 1: the next paint rebuilds canvasPixmap

// The idle status text: 26 blanks, "- IDLE -", 28 blanks.
inline const std::string kIdleStatus =
    "                          - IDLE -                            ";
inline std::string statusText = kIdleStatus;
inline std::string promptText;

// The scales that reset_view replaced, oldest first.
inline std::vector<double> zoomHistory;

// The foam block's box on the area in whole pixels (draw_block_frame).
inline int blockFrameLeft = 0, blockFrameBottom = 0, blockFrameRight = 0, blockFrameTop = 0;

// Size of the drawing area and its back buffer.
constexpr int kCanvasWidth = 1700;
constexpr int kCanvasHeight = 825;

// ------------------------------------------------ foam block frame
// The grid and the block's size are settings (settings/settings_state.h).
inline int blockFrameOn = 1;              // 1: the block frame is drawn

// ---------------------------------------------------------------- colours
inline platform::Colour canvasBackColor = platform::rgb(1, 1, 1);
inline platform::Colour gridMajorColor = platform::rgb(52, 32, 52);
inline platform::Colour gridMinorColor = platform::rgb(40, 55, 40);
inline platform::Colour stripFrameColor = platform::rgb(235, 185, 200);
// Fill of the status strip; the caller sets it before paint_status.
inline platform::Colour statusColor = platform::rgb(235, 185, 200);

// ---------------------------------------------------------------- pan
// The reference click itself is kept in the editor's refPointX, refPointY
// (in canvas pixels while panMode is 2).
inline int panMode = 0;               // 0 off, 1 waiting for the reference click, 2 following
inline double panStartOriginX = 0.0;  // the view origin at the reference click
inline double panStartOriginY = 0.0;

// ------------------------------------------- pointer and tool overlay
// Shared with the editor, whose tools set them; the cursor, the pan and the
// paint handler read them.
inline double mouseX = 0.0, mouseY = 0.0;        // pointer (mm), after snapping; clicks use these
inline double refPointX = 0.0, refPointY = 0.0;  // last accepted point of the active tool
inline int labelPosX = 0, labelPosY = 0;         // pen position of the cursor labels
inline double rubberDist = 0.0;                  // rubber band / pan label distance (mm)
// Length (mm) of the segment the segment-measure tool highlights; 0 when none.
// The cursor is not drawn while it is set.
inline double hoverLength = 0.0;
inline int splineMode = 0;   // 1..3 entering, 10 editing, 11 dragging a control point
inline int joinMode = 0;     // the join tool is armed: the cursor is a pick box
inline int measureMode = 0;  // 1 first point, 2 second point, 4 segment hover

// ---------------------------------------------------------------- cursor
// Canvas pixel where draw_cursor draws the crosshair or pick box (set by the
// mouse handler), and the pointer (mm) as it was when the cursor was drawn.
inline int cursorPixelX = 0, cursorPixelY = 0;
inline double cursorPrevX = 0.0, cursorPrevY = 0.0;

// Sets every variable above to its start value.
void reset_view_state();

}  // namespace view
