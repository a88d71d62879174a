// The editor's shared state: which tool owns the mouse, the selection, the
// pointer and overlay values of the drawing area, and the line tool's state.
// Every variable lives for the whole run; reset_editor_state() puts them all
// back to their start values (start-up and tests call it).
#pragma once

#include "model/drawing.h"
#include "model/queries.h"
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

// ------------------------------------------------------ busy flag and modes
// One variable per tool; 0 means the tool is off.
inline int busyFlag = 0;        // 1 while a tool that owns the mouse is armed
inline int lineMode = 0;        // 1 first point, 3 first point caught on an end, 2 further points
inline int endSnapState = 0;    // 0 free, 1 first point caught, 6 next point caught
inline int circleMode = 0;      // 1 centre, 2 radius
inline int rectangleMode = 0;   // 1 first corner, 2 second corner
inline int arc1Mode = 0;        // 1 centre, 2 radius and start, 3 end angle, 4 done
inline int arc2Mode = 0;        // 1 centre of the arc given by values
inline int insertPointMode = 0;
inline int selectMode = 0;      // 8 entity pick, 1 area started, 2 area shown
inline int moveMode = 0;        // 1 reference point, 2 destination
inline int copyMode = 0;        // 1 reference point, 2 destination
inline int scaleToolMode = 0;   // 1 base point, 2 second point, 3 dragging
// The pan tool's panMode, and the cursor's cursorPixelX/Y and cursorPrevX/Y,
// live with the view (view/view_state.h).
inline int filletMode = 0;
inline int startPointMode = 0;


// -------------------------------------------------- pointer and overlays
inline int pointerPxX = 0, pointerPxY = 0;           // scratch pixels, 0 at every event
inline int labelDrawn = 0;                           // a tool drew its own label this move
inline int popupOpen = 1;                            // a picture pop-up covers the drawing area

// ----------------------------------------------------------- line tool
struct SnapRef {
    int entity = 0;   // position of the entity the first point was caught on
    int atStart = 0;  // 1: caught on its first point, 0: on its last point
};

// The new polyline's position is model::newEntityNo.
inline int lineIsNewEntity = 0;  // 1: the polyline is a new entity; 0: it extends one
inline int pointCounter = 0;     // point_no of the last point added to a new entity
inline int lineEntityNo = 0;     // position of the entity being extended
inline int lineEndPointNo = 0;   // point_no of the end point the first point was caught on
inline SnapRef firstSnapRef;
inline double snapTargetX = 0.0, snapTargetY = 0.0;  // end point the next point is caught on
inline int snapTargetEntity = 0;                     // position of the entity owning it
inline int snapTargetAtEnd = 0;                      // 1: its last point, 0: its first point
inline double rubberAngle = 0.0;                     // rubber band label angle (degrees)
inline double rubberDX = 0.0, rubberDY = 0.0;        // |offsets| to the unsnapped pointer (mm)

// Puts every variable above back to its start value and empties the undo
// stack.
void reset_editor_state();

// The entity at `position` (1-based) of the drawing as it is now, or nullptr
// when there is no such entity or it holds no points. Every index the editor
// keeps across events goes through this before it is used.
model::Entity* entity_at(int position);

}  // namespace editor
