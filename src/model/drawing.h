// The drawing: entities of point rows in cutting order, and the program-wide
// lists and counters that the tools, importers and calculators share.
//
// Numbering rule: after every edit that changes the structure of the drawing,
// `entity_no` of every point equals its entity's 1-based position in `drawing`
// and `point_no` equals the point's 1-based position within its entity.
#pragma once

#include "platform/numtext.h"
#include "platform/state_list.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace model {

// The two small fields sit together after the doubles, so that a row takes
// 40 bytes rather than 48 with padding: every pass over a drawing moves a
// sixth less memory. Brace initialisers give the direction before the flags.
struct PointRow {
    int entity_no = 0;           // the entity's position in the drawing (1..N)
    int point_no = 0;            // the point's position within its entity (1..n)
    double x = 0.0;              // mm
    double y = 0.0;              // mm, Y up
    double direction_div10 = 0;  // travel direction into the point, degrees / 10
    int closed_flag = 0;         // read on an entity's first point only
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

// One imported piece: its two tags (the readers write 0 and 1), then its
// points (mm), which lie in the `points` of the list that holds the piece:
// `count` of them from `first` on.
struct ImportPiece {
    double tag1 = 0;
    double tag2 = 1;
    std::size_t first = 0;
    std::size_t count = 0;
};
// The pieces an importer has read, in order, and the points of all of them in
// one array, so that a piece of two points (a LINE) costs no memory of its
// own. Each piece's points follow those of the piece before it.
struct ImportPieces {
    std::vector<ImportPiece> pieces;
    std::vector<XY> points;
};
// An undo snapshot: one shared pointer per entity (model/undo_stack.h).
using Snapshot = std::vector<std::shared_ptr<const Entity>>;
using UndoStack = std::vector<Snapshot>;
// Rows {t, t^2, t^3} of the spline steps (model/spline.h).
using PowerTable = std::vector<std::array<double, 3>>;
// Largest x, smallest x, largest y, smallest y (mm).
using ZoomBox = std::array<double, 4>;

// ---------------------------------------------------------------- state
// The drawing model's program-wide values, each with its start value.
#define KELVOR_MODEL_STATE(X)                                                             \
    X(Drawing, drawing, {})          /* the current drawing */                            \
    /* A drawing being rebuilt by a structural edit; renumber_entities numbers it, */     \
    /* the caller moves it into `drawing` and empties it. */                              \
    X(Drawing, workDrawing, {})                                                           \
    /* The entity a constructor is assembling before it is appended to `drawing`. */      \
    X(Entity, workEntity, {})                                                             \
    /* The control points of the spline being entered (drawn by the view). */             \
    X(ControlPoints, polylineInProgress, {})                                              \
    /* A copy of the entity last moved by the keyboard, scaled, cloned or taken by */     \
    /* an area selection; measured by measure_new_size. */                                \
    X(Entity, lastEditedEntity, {})                                                       \
    /* The entity_no the entity being created receives (normally entityCount + 1). */     \
    X(int, newEntityNo, 0)                                                                \
    X(int, entityCount, 0)      /* entities in `drawing`, as last counted */              \
    X(int, lastEntityIndex, 0)  /* entityCount, or 0 when that is not positive */         \
    /* The entity rows gathered for cloning. */                                           \
    X(Entity, cloneBuffer, {})                                                            \
    /* Width and height (mm) of the selected or last measured object; the clone */        \
    /* steps' running offsets. */                                                         \
    X(double, objectWidth, 0.0)                                                           \
    X(double, objectHeight, 0.0)                                                          \
    X(int, pointCountScratch, 0)  /* points of the last entity (find_last_point) */       \
    /* The imported drawing's extents, as the import last measured them (the view */      \
    /* zooms to them). */                                                                 \
    X(ZoomBox, zoomBox, {})                                                               \
    X(double, anchorX, 0.0)  /* a program-wide reference point (mm) */                    \
    X(double, anchorY, 0.0)                                                               \
    /* The selection: whether an entity was picked or points are marked, and the */       \
    /* position (1-based) of the picked entity; it starts at the first and means */       \
    /* something only while selectionActive is set. The editor's tools set them; */       \
    /* the queries (model/queries.h) read them. */                                        \
    X(int, selectionActive, 0)                                                            \
    X(int, selectedIndex, 1)                                                              \
    /* The selected entity: 1 when closed, else 0, and the same as text. */               \
    X(int, selectedClosed, 0)                                                             \
    X(std::string, selectedPolyType, "OPEN")                                              \
    /* Bounding box of the selected entity (mm), from selection_bounds. */                \
    X(double, boundsMinX, 0.0)                                                            \
    X(double, boundsMaxX, 0.0)                                                            \
    X(double, boundsMinY, 0.0)                                                            \
    X(double, boundsMaxY, 0.0)                                                            \
    X(double, boundsWidth, 0.0)                                                           \
    X(double, boundsHeight, 0.0)                                                          \
    /* X of the last point of the clone source or of the copy last appended. */           \
    X(double, cloneEndX, 0.0)                                                             \
    /* Width and height (mm) of lastEditedEntity as measure_new_size found them. */       \
    X(double, newSizeWidth, 0.0)                                                          \
    X(double, newSizeHeight, 0.0)                                                         \
    X(PowerTable, powerTable, {})  /* the spline steps, built by power_table */           \
    /* The fillet's corner B, the point A before it and C after it (mm), and the */       \
    /* arc make_fillet built (left untouched when the fillet is refused). */              \
    X(XY, filletCorner, {})                                                               \
    X(XY, filletPrev, {})                                                                 \
    X(XY, filletNext, {})                                                                 \
    X(PointList, filletArc, {})                                                           \
    /* The pieces an importer has read, worked on by the joining steps. */                \
    X(ImportPieces, importPieces, {})                                                     \
    X(UndoStack, undoStack, {})  /* oldest first; the last is what UNDO puts back */

KELVOR_DECLARE_STATE(KELVOR_MODEL_STATE)

// ---------------------------------------------------------------- operations
// Numbers `workDrawing` in place: entity_no := entity position, point_no :=
// point position, both from 1. Nothing else changes.
void renumber_entities();
// Removes from every entity of `d` each point that repeats the point just
// before it (exactly the same x and y) and numbers the points from 1; the
// other fields of the points kept stay as they are. An entity's first point
// is always kept and never compared with the entity before, so a closed
// entity keeps its closing point. One pass over the points.
void drop_duplicate_points(Drawing& d);
// The same for one entity.
void drop_duplicate_points(Entity& e);
// Removes entity n (1-based) from `drawing` and renumbers the rest. A drawing
// of one entity becomes empty whatever n is; with more entities an n outside
// 1..N leaves the drawing as it is. Does not touch entityCount or the path.
void delete_entity(int n);
// entityCount := number of entities; lastEntityIndex := entityCount when > 0.
void count_entities();
// The program's rounding to a whole number (platform/numtext.h).
using platform::round_half_up;
// Empties the drawing, the undo stack, the clone lists, the pieces an
// importer read and the drawing's counters, and forgets the selection
// (path::reset_drawing_and_path_state adds the path's header and direction memory);
// leaves entityCount, lastEntityIndex, workEntity, workDrawing,
// polylineInProgress and lastEditedEntity alone.
void reset_drawing_state();
// The drawing becomes `d` (a made or loaded program) and the selection is
// forgotten: it named an entity of the drawing that is gone, whatever now
// stands at that place. The undo stack and the counters stay as they are.
void replace_drawing(Drawing&& d);
// No entity picked (selectionActive and selectedClosed 0), as the right
// button leaves it; selectedIndex means nothing then. Marks on points stay.
void forget_selection();
// Sets every variable of the list to its start value (tests, start-up).
void reset_model_state();

}  // namespace model
