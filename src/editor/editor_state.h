// The editor's shared state: which tool owns the mouse, the selection, the
// pointer and overlay values of the drawing area, and the line tool's state.
// Every variable lives for the whole run; reset_editor_state() puts them all
// back to their start values (start-up and tests call it).
#pragma once

#include "model/drawing.h"

#include <vector>

namespace editor {

// ------------------------------------------------------------- selection
inline int selectionActive = 0;  // 1: an entity was picked or points are marked
inline int selectedIndex = 0;    // position (1-based) of the picked entity; 0 none yet
// Whether the picked entity is closed is model::selectedClosed (model/queries.h).

// ------------------------------------------------------ busy flag and modes
// One variable per tool; 0 means the tool is off.
inline int busyFlag = 0;        // 1 while a tool that owns the mouse is armed
inline int lineMode = 0;        // 1 first point, 3 first point caught on an end, 2 further points
inline int endSnapState = 0;    // 0 free, 1 first point caught, 6 next point caught
inline int splineMode = 0;      // 1..3 entering, 10 editing, 11 dragging a control point
inline int circleMode = 0;      // 1 centre, 2 radius
inline int rectangleMode = 0;   // 1 first corner, 2 second corner
inline int arc1Mode = 0;        // 1 centre, 2 radius and start, 3 end angle, 4 done
inline int arc2Mode = 0;        // 1 centre of the arc given by values
inline int insertPointMode = 0;
inline int joinMode = 0;
inline int selectMode = 0;      // 8 entity pick, 1 area started, 2 area shown
inline int moveMode = 0;        // 1 reference point, 2 destination
inline int copyMode = 0;        // 1 reference point, 2 destination
inline int scaleToolMode = 0;   // 1 base point, 2 second point, 3 dragging
inline int measureMode = 0;     // 1 first point, 2 second point, 4 segment hover
// The pan tool's panMode, and the cursor's cursorPixelX/Y and cursorPrevX/Y,
// live with the view (view/view_state.h).
inline int filletMode = 0;
inline int startPointMode = 0;

// Length (mm) of the segment the segment-measure tool highlights; 0 when none.
// The cursor is not drawn while it is set.
inline double hoverLength = 0.0;

// -------------------------------------------------- pointer and overlays
inline double mouseX = 0.0, mouseY = 0.0;            // mm, after snapping; clicks use these
inline int pointerPxX = 0, pointerPxY = 0;           // scratch pixels, 0 at every event
inline double refPointX = 0.0, refPointY = 0.0;      // last accepted point of the active tool
inline int labelPosX = 0, labelPosY = 0;             // pen position of the cursor labels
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
inline double rubberDist = 0.0, rubberAngle = 0.0;   // rubber band label values (mm, degrees)
inline double rubberDX = 0.0, rubberDY = 0.0;        // |offsets| to the unsnapped pointer (mm)

// Puts every variable above back to its start value and empties the undo
// stack.
void reset_editor_state();

// The entity at `position` (1-based) of the drawing as it is now, or nullptr
// when there is no such entity or it holds no points. Every index the editor
// keeps across events goes through this before it is used.
model::Entity* entity_at(int position);

}  // namespace editor
