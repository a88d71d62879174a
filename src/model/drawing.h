// The drawing: entities of point rows in cutting order, and the program-wide
// lists and counters that the tools, importers and calculators share.
//
// Numbering rule: after every edit that changes the structure of the drawing,
// `entity_no` of every point equals its entity's 1-based position in `drawing`
// and `point_no` equals the point's 1-based position within its entity.
#pragma once

#include "platform/numtext.h"

#include <array>
#include <vector>

namespace model {

struct PointRow {
    int entity_no = 0;           // the entity's position in the drawing (1..N)
    int point_no = 0;            // the point's position within its entity (1..n)
    double x = 0.0;              // mm
    double y = 0.0;              // mm, Y up
    int closed_flag = 0;         // read on an entity's first point only
    double direction_div10 = 0;  // travel direction into the point, degrees / 10
    int selected = 0;            // 0 or 1
};

using Entity = std::vector<PointRow>;
using Drawing = std::vector<Entity>;

// A point of a plain point list (mm).
struct XY {
    double x = 0.0;
    double y = 0.0;
};
using PointList = std::vector<XY>;

// A spline control point as the spline tool keeps it: x, y (mm) and a mark
// (0 plain, 1 under the pointer, 2 being dragged). Curve points computed from
// control points use the same type with mark 0.
struct ControlPoint {
    double x = 0.0;
    double y = 0.0;
    int mark = 0;
};
using ControlPoints = std::vector<ControlPoint>;

// ---------------------------------------------------------------- state
// The current drawing.
inline Drawing drawing;
// A drawing being rebuilt by a structural edit; `renumber_entities` numbers it,
// the caller moves it into `drawing` and empties it.
inline Drawing workDrawing;
// The entity a constructor is assembling before it is appended to `drawing`.
inline Entity workEntity;
// The control points of the spline being entered (drawn by the view).
inline ControlPoints polylineInProgress;
// A copy of the entity last moved by the keyboard, scaled, cloned or taken by
// an area selection; measured by `show_new_size`.
inline Entity lastEditedEntity;
// The entity_no the entity being created receives (normally entityCount + 1).
inline int newEntityNo = 0;
// The number of entities in `drawing`, as last counted.
inline int entityCount = 0;
// entityCount, or 0 when that is not positive.
inline int lastEntityIndex = 0;
// The entity rows gathered for cloning, and the clone steps' working copy.
inline Entity cloneBuffer;
inline Entity cloneWorkEntity;
// Width and height (mm) of the selected or last measured object; the clone
// steps' running offsets.
inline double objectWidth = 0.0;
inline double objectHeight = 0.0;
// A working count of the points of the entity being scanned (importers).
inline int pointCountScratch = 0;
// The imported drawing's extents (mm): largest x, smallest x, largest y,
// smallest y, as the import last measured them (the view zooms to them).
inline std::array<double, 4> zoomBox{0.0, 0.0, 0.0, 0.0};
// A program-wide reference point (mm).
inline double anchorX = 0.0;
inline double anchorY = 0.0;

// ---------------------------------------------------------------- operations
// Numbers `workDrawing` in place: entity_no := entity position, point_no :=
// point position, both from 1. Nothing else changes.
void renumber_entities();
// Removes entity n (1-based) from `drawing` and renumbers the rest. A drawing
// of one entity becomes empty whatever n is; with more entities an n outside
// 1..N leaves the drawing as it is. Does not touch entityCount or the path.
void delete_entity(int n);
// entityCount := number of entities; lastEntityIndex := entityCount when > 0.
void count_entities();
// The program's rounding to a whole number (platform/numtext.h).
using platform::round_half_up;
// Empties the drawing, the undo stack, the clone lists and the drawing's
// counters (path::reset_drawing_state adds the path's header and direction
// memory); leaves entityCount, lastEntityIndex, workEntity, workDrawing,
// polylineInProgress, lastEditedEntity and the selection alone.
void reset_drawing_state();
// Sets every variable of this header to its start-up value (tests, start-up).
void reset_model_state();

}  // namespace model
