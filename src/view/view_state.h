// The view of the drawing area and the text strips: scale and origin, the
// grid and foam-block working values, colours, the pan state and the cursor.
#pragma once

#include "platform/platform.h"
#include "platform/state_list.h"

#include <array>
#include <string>

namespace view {

// The idle status text: 26 blanks, "- IDLE -", 28 blanks.
inline const std::string kIdleStatus =
    "                          - IDLE -                            ";

// Size of the drawing area and its back buffer.
constexpr int kCanvasWidth = 1700;
constexpr int kCanvasHeight = 825;

using platform::Colour;
// What processes the pending events during a simulation run.
using EventPump = void (*)();

// The states of the tool modes in the list below (0: the tool is off).
enum PanMode : int {
    kPanOff = 0,
    kPanReference = 1,  // waiting for the reference click
    kPanFollowing = 2,  // the view follows the pointer
};
enum SplineMode : int {
    kSplineOff = 0,
    kSplineFirstPoint = 1,     // waiting for the first control point
    kSplineSecondPoint = 2,    // for the second
    kSplineFurtherPoints = 3,  // for the third and every further one
    kSplineEditing = 10,       // hovering picks a control point
    kSplineDragging = 11,      // the picked control point follows the pointer
};
enum JoinMode : int { kJoinOff = 0, kJoinArmed = 1 };
enum MeasureMode : int {
    kMeasureOff = 0,
    kMeasureFirstPoint = 1,    // of a distance
    kMeasureSecondPoint = 2,   // of a distance
    kMeasureSegmentHover = 4,  // the segment under the pointer is highlighted
};

// The view's program-wide values, each with its start value. Drawing point
// (x, y) mm is shown at column x * viewScale + viewOriginX and row
// 825 - (y * viewScale + viewOriginY).
#define KELVOR_VIEW_STATE(X)                                                              \
    X(double, viewScale, 0.61)    /* pixels per millimetre (settings element 40) */       \
    X(double, viewOriginX, 50.0)  /* pixel column of drawing x = 0 (element 52) */        \
    X(double, viewOriginY, 50.0)  /* pixels from the bottom edge up to y = 0 (53) */      \
    X(int, redrawFlag, 1)         /* 1: the next paint rebuilds canvasPixmap */           \
    X(std::string, statusText, kIdleStatus)                                               \
    X(std::string, promptText, {})                                                        \
    /* The foam block's box on the area in whole pixels (draw_block_frame); the */        \
    /* grid and the block's size are settings (settings/settings_state.h). */             \
    X(int, blockFrameLeft, 0)                                                             \
    X(int, blockFrameBottom, 0)                                                           \
    X(int, blockFrameRight, 0)                                                            \
    X(int, blockFrameTop, 0)                                                              \
    X(int, blockFrameOn, 1)  /* 1: the block frame is drawn */                            \
    /* Colours; the status strip's fill is set by the caller before paint_status. */      \
    X(Colour, canvasBackColor, platform::rgb(1, 1, 1))                                    \
    X(Colour, gridMajorColor, platform::rgb(52, 32, 52))                                  \
    X(Colour, gridMinorColor, platform::rgb(40, 55, 40))                                  \
    X(Colour, areaBoxColor, platform::rgb(2, 47, 25))   /* the area selection's box */    \
    X(Colour, runBackColor, platform::rgb(80, 130, 130))  /* around the run canvas */     \
    X(Colour, stripFrameColor, platform::rgb(235, 185, 200))                              \
    X(Colour, statusColor, platform::rgb(235, 185, 200))                                  \
    /* Pan: 0 off, 1 waiting for the reference click (kept in panRefX, panRefY, in */     \
    /* canvas pixels while panMode is 2, apart from the tools' refPointX, refPointY */    \
    /* so a tool armed under PAN keeps its point), 2 following; the origin then. */       \
    X(int, panMode, 0)                                                                    \
    X(double, panRefX, 0.0)                                                               \
    X(double, panRefY, 0.0)                                                               \
    X(double, panStartOriginX, 0.0)                                                       \
    X(double, panStartOriginY, 0.0)                                                       \
    /* The pointer and the tool overlay, shared with the editor, whose tools set */       \
    /* them; the cursor, the pan and the paint handler read them. */                      \
    X(double, mouseX, 0.0)     /* pointer (mm), after snapping; clicks use these */       \
    X(double, mouseY, 0.0)                                                                \
    X(double, refPointX, 0.0)  /* last accepted point of the active tool */               \
    X(double, refPointY, 0.0)                                                             \
    X(int, labelPosX, 0)       /* pen position of the cursor labels */                    \
    X(int, labelPosY, 0)                                                                  \
    X(double, rubberDist, 0.0) /* rubber band / pan label distance (mm) */                \
    /* Length (mm) of the segment the segment-measure tool highlights; 0 when none; */    \
    /* the cursor is not drawn while it is set. */                                        \
    X(double, hoverLength, 0.0)                                                           \
    X(int, splineMode, 0)   /* 1..3 entering, 10 editing, 11 dragging a control point */  \
    X(int, joinMode, 0)     /* the join tool is armed: the cursor is a pick box */        \
    X(int, measureMode, 0)  /* 1 first point, 2 second point, 4 segment hover */          \
    /* Canvas pixel where draw_cursor draws (set by the mouse handler), and the */        \
    /* pointer (mm) as it was when the cursor was drawn. */                               \
    X(int, cursorPixelX, 0)                                                               \
    X(int, cursorPixelY, 0)                                                               \
    X(double, cursorPrevX, 0.0)                                                           \
    X(double, cursorPrevY, 0.0)                                                           \
    /* The simulation run: the off-screen copy of the run window, and what */             \
    /* processes pending events during a run (a test may wrap it). */                     \
    X(platform::Control, runCanvas, 0)                                                    \
    X(EventPump, runEventPump, platform::do_events)

KELVOR_DECLARE_STATE(KELVOR_VIEW_STATE)

// Sets every variable of the list to its start value.
void reset_view_state();

}  // namespace view
