// The editor's shared state: which tool owns the mouse, the selection, the
// pointer and overlay values of the drawing area, and the line tool's state.
// Every variable lives for the whole run; reset_editor_state() puts them all
// back to their start values (start-up calls it through
// app::reset_program_state).
#pragma once

#include "model/drawing.h"
#include "model/queries.h"
#include "platform/state_list.h"
#include "view/view_state.h"

#include <vector>

namespace editor {

// ------------------------------------------------------------- selection
// The pointer, the overlay values and the three tool modes that decide what
// the drawing area shows live with the view (view/view_state.h).
using view::hoverLength;
using view::joinMode;
using view::labelPosX;
using view::labelPosY;
using view::measureMode;
using view::mouseX;
using view::mouseY;
using view::refPointX;
using view::refPointY;
using view::rubberDist;
using view::splineMode;

// The selection lives with the drawing (model/queries.h): selectionActive,
// selectedIndex and selectedClosed.
using model::selectionActive;
using model::selectedIndex;

// ------------------------------------------------------------ mode values
// The states of each tool's mode variable (the list below); every tool is
// off at 0.
enum LineMode : int { kLineOff = 0, kLineFirstPoint = 1, kLineNextPoint = 2, kLineFirstCaught = 3 };
enum EndSnapState : int { kEndSnapFree = 0, kEndSnapFirstCaught = 1, kEndSnapNextCaught = 6 };
enum CircleMode : int { kCircleOff = 0, kCircleCentre = 1, kCircleRadius = 2 };
enum RectangleMode : int { kRectangleOff = 0, kRectangleFirstCorner = 1, kRectangleSecondCorner = 2 };
enum Arc1Mode : int { kArc1Off = 0, kArc1Centre = 1, kArc1RadiusStart = 2, kArc1EndAngle = 3, kArc1Done = 4 };
enum Arc2Mode : int { kArc2Off = 0, kArc2Centre = 1 };
enum InsertPointMode : int { kInsertPointOff = 0, kInsertPointArmed = 1 };
enum SelectMode : int { kSelectOff = 0, kSelectAreaStarted = 1, kSelectAreaShown = 2, kSelectEntityPick = 8 };
// moveMode and copyMode.
enum MoveCopyMode : int { kMoveCopyOff = 0, kMoveCopyReference = 1, kMoveCopyDestination = 2 };
enum ScaleToolMode : int {
    kScaleToolOff = 0,
    kScaleToolBasePoint = 1,
    kScaleToolSecondPoint = 2,
    kScaleToolDragging = 3,
};
enum FilletMode : int { kFilletOff = 0, kFilletArmed = 1 };
enum StartPointMode : int { kStartPointOff = 0, kStartPointArmed = 1 };
// The values of the modes that live with the view.
using enum view::SplineMode;
using enum view::JoinMode;
using enum view::MeasureMode;

// A canvas pixel position.
struct PixelXY {
    int x = 0;
    int y = 0;
};
// A segment of the drawing by the positions (1-based) of its entity and of
// its first point.
struct SegmentRef {
    int entity = 0;
    int point = 0;
};

// ----------------------------------------------------------- line tool
struct SnapRef {
    int entity = 0;   // position of the entity the first point was caught on
    int atStart = 0;  // 1: caught on its first point, 0: on its last point
};

// The editor's program-wide values, each with its start value. One mode
// variable per tool; 0 means the tool is off. (The pan's panMode and the
// cursor's values are the view's.)
#define KELVOR_EDITOR_STATE(X)                                                            \
    X(int, busyFlag, 0)       /* 1 while a tool that owns the mouse is armed */           \
    X(int, lineMode, 0)       /* 1 first point, 3 first point caught on an end, 2 more */ \
    X(int, endSnapState, 0)   /* 0 free, 1 first point caught, 6 next point caught */     \
    X(int, circleMode, 0)     /* 1 centre, 2 radius */                                    \
    X(int, rectangleMode, 0)  /* 1 first corner, 2 second corner */                       \
    X(int, arc1Mode, 0)       /* 1 centre, 2 radius and start, 3 end angle, 4 done */     \
    X(int, arc2Mode, 0)       /* 1 centre of the arc given by values */                   \
    X(int, insertPointMode, 0)                                                            \
    X(int, insertPointCount, 0)  /* points of the selected entity when it was armed */    \
    X(int, selectMode, 0)     /* 8 entity pick, 1 area started, 2 area shown */           \
    X(int, moveMode, 0)       /* 1 reference point, 2 destination */                      \
    X(int, copyMode, 0)       /* 1 reference point, 2 destination */                      \
    X(int, scaleToolMode, 0)  /* 1 base point, 2 second point, 3 dragging */              \
    X(int, filletMode, 0)                                                                 \
    X(int, startPointMode, 0)                                                             \
    /* Pointer scratch and overlays. */                                                   \
    X(int, pointerPxX, 0)     /* scratch pixels, 0 at every event */                      \
    X(int, pointerPxY, 0)                                                                 \
    X(int, labelDrawn, 0)     /* a tool drew its own label this move */                   \
    X(int, popupOpen, 1)      /* a picture pop-up covers the drawing area */              \
    X(int, popupJustClosed, 0) /* 1: the pointer closed a pop-up and has not yet moved */ \
                               /* over the drawing area itself */                         \
    /* The line tool; the new polyline's position is model::newEntityNo. */               \
    X(int, lineIsNewEntity, 0)  /* 1: the polyline is a new entity; 0: it extends one */  \
    X(int, pointCounter, 0)     /* point_no of the last point added to a new entity */    \
    X(int, lineEntityNo, 0)     /* position of the entity being extended */               \
    X(int, lineEndPointNo, 0)   /* point_no of the end the first point was caught on */   \
    X(SnapRef, firstSnapRef, {})                                                          \
    X(double, snapTargetX, 0.0) /* end point the next point is caught on */               \
    X(double, snapTargetY, 0.0)                                                           \
    X(int, snapTargetEntity, 0) /* position of the entity owning it */                    \
    X(int, snapTargetAtEnd, 0)  /* 1: its last point, 0: its first point */               \
    X(double, rubberAngle, 0.0) /* rubber band label angle (degrees) */                   \
    X(double, rubberDX, 0.0)    /* |offsets| to the unsnapped pointer (mm) */             \
    X(double, rubberDY, 0.0)                                                              \
    /* The arc tools. */                                                                  \
    X(double, arcCentreX, 0.0)     /* centre (mm) of either tool's arc */                 \
    X(double, arcCentreY, 0.0)                                                            \
    X(double, arcRadius, 0.0)      /* mm */                                               \
    X(double, arcStartAngle, 0.0)  /* first angle (degrees) */                            \
    X(model::PointList, arcPoints, {}) /* the arc of the latest preview or ACCEPT (mm) */ \
    /* A displacement as a size (mm, never negative) and a direction flag per */         \
    /* axis: 1 towards +X or +Y, 0 towards -X or -Y. */                                   \
    X(double, moveStepX, 0.0)                                                             \
    X(double, moveStepY, 0.0)                                                             \
    X(int, moveDirX, 0)                                                                   \
    X(int, moveDirY, 0)                                                                   \
    /* The profile last chained onto the drawing, as it was inserted. */                 \
    X(model::Entity, profileWork, {})                                                     \
    /* Area selection: the first corner on the screen (pixels) and both corners */       \
    /* (mm); the points the last area selection or COPY took, and the last entity */     \
    /* in drawing order that had a point inside the area. */                             \
    X(int, areaCornerPxX, 0)                                                              \
    X(int, areaCornerPxY, 0)                                                              \
    X(double, areaStartX, 0.0)                                                            \
    X(double, areaStartY, 0.0)                                                            \
    X(double, areaEndX, 0.0)                                                              \
    X(double, areaEndY, 0.0)                                                              \
    X(int, markedPointCount, 0)                                                           \
    X(int, lastEditedIndex, 0)                                                            \
    /* MOVE and COPY: the reference point and the destination as last shown (mm); */     \
    /* the marked points COPY gathered, unmarked, in drawing order; the entity */         \
    /* whose ghost the copy shows (the entity of the last marked point). */               \
    X(double, moveRefX, 0.0)                                                              \
    X(double, moveRefY, 0.0)                                                              \
    X(double, moveDestX, 0.0)                                                             \
    X(double, moveDestY, 0.0)                                                             \
    X(model::Entity, copyBuffer, {})                                                      \
    X(int, copySourceIndex, 0)                                                            \
    /* The spline tool: its control points {x, y, mark} in the order placed, the one */  \
    /* picked for dragging (1-based, 0 none), the position of its entity in the */        \
    /* drawing and that entity's first and last point as the tool last wrote them. */    \
    X(model::ControlPoints, splinePoints, {})                                             \
    X(int, splinePickIndex, 0)                                                            \
    X(int, splineEntityNo, 0)                                                             \
    X(model::XY, splineHead, {})                                                          \
    X(model::XY, splineTail, {})                                                          \
    /* The first point of a distance, or the scale tool's base point, on the canvas. */  \
    X(PixelXY, firstPointPixel, {})                                                       \
    /* The scale tool: its base point (mm) and the pointer x of the last drag step. */   \
    X(model::XY, scaleBasePoint, {})                                                      \
    X(double, scalePrevX, 0.0)                                                            \
    /* The segment under the pointer while segment measurement is on (its length */      \
    /* is view::hoverLength): where it is and its two ends (mm). */                      \
    X(SegmentRef, hoverSegment, {})                                                       \
    X(model::XY, hoverStart, {})                                                          \
    X(model::XY, hoverEnd, {})

KELVOR_DECLARE_STATE(KELVOR_EDITOR_STATE)

// Puts every variable of the list back to its start value.
void reset_editor_state();

// The entity at `position` (1-based) of the drawing as it is now, or nullptr
// when there is no such entity or it holds no points. Every index the editor
// keeps across events goes through this before it is used.
model::Entity* entity_at(int position);

// FILLET, SET START PT and the two DISTANCE tools leave busyFlag clear, so
// that another tool can be armed while one of them is on; their click blocks
// would then act on the clicks meant for the new tool. Every tool button and
// SELECT ends them before it arms its own tool (the right button ends them too).
void end_free_tools();

// True while another tool owns the mouse (busyFlag set) or `armed` (the
// command's own tool is on). The test of every guard below, and of the two
// commands that refuse in their own way (ARC 2's box, the segment measure's
// silence).
bool tool_busy(bool armed = false);
// The guard of a command that cannot start while another tool owns the mouse:
// true, after the busy box, when the command is refused.
bool warn_if_busy(bool armed = false);
// The guard of a command on the selection: warn_if_busy, then, when `nothing`
// (the command has nothing to work on), the box `nothingText` titled `title`.
// True when refused.
bool warn_if_busy_or_nothing(bool nothing, const char* nothingText, const char* title = "Info message");
// The same where nothing to work on means no selection.
bool warn_if_busy_or_nothing_selected(const char* nothingText, const char* title = "Info message");

}  // namespace editor
