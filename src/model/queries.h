// Small queries on the drawing that several tools share: whether the selected
// entity (or every entity) is closed, the selected entity's bounding box, the
// size of the entity last edited, and removing every selection mark.
#pragma once

#include "model/drawing.h"

#include <string>

namespace model {

// The selection: whether an entity was picked or points are marked, and the
// position (1-based) of the picked entity (0: none yet). The editor's tools
// set them; the queries below read them.
inline int selectionActive = 0;
inline int selectedIndex = 0;

// The selected entity: 1 when closed (first point equals last point), else 0,
// and the same as text.
inline int selectedClosed = 0;
inline std::string selectedPolyType;

// Bounding box of the selected entity (mm), from selection_bounds. The search
// starts at min 7000 / max 0, so the box is valid for 0 <= x, y < 7000.
inline double boundsMinX = 0.0;
inline double boundsMaxX = 0.0;
inline double boundsMinY = 0.0;
inline double boundsMaxY = 0.0;
inline double boundsWidth = 0.0;
inline double boundsHeight = 0.0;

// X of the last point of the clone source or of the copy last appended;
// selection_bounds sets it to 0.
inline double cloneEndX = 0.0;

// Width and height (mm) of lastEditedEntity as show_new_size measured them.
inline double newSizeWidth = 0.0;
inline double newSizeHeight = 0.0;

// An entity is closed when it has points and its first and last points have
// exactly the same x and y.
bool is_closed(const Entity& e);

// Classifies the selected entity (selectedIndex): sets selectedClosed,
// selectedPolyType and the closed_flag of its first point. Without a selection
// it shows "ERROR IN POLTYP [shape_ID]"; an index outside the drawing or an
// empty entity changes nothing.
void entity_poly_type();
// entityCount := number of entities; the closed_flag of every entity's first
// point := 1 when the entity is closed, else 0 (empty entities are skipped).
void mark_closed_entities();
// Measures the selected entity into boundsMinX .. boundsHeight and copies the
// sizes to objectWidth / objectHeight; cloneEndX := 0. Without a valid
// selection both sizes come out as -7000.
void selection_bounds();
// Measures lastEditedEntity into newSizeWidth / newSizeHeight and returns the
// prompt " OBJECT NEW SIZE: W:...  H:... " (view::show_new_size shows it).
std::string measure_new_size();
// selected := 0 on every point of the drawing (selectionActive untouched).
void clear_marks();

}  // namespace model
