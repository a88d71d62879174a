// Small queries on the drawing that several tools share: whether the selected
// entity (or every entity) is closed, the selected entity's bounding box, the
// size of the entity last edited, and removing every selection mark.
#pragma once

#include "model/drawing.h"
#include "platform/platform.h"

#include <optional>
#include <string>

namespace model {

// The selection, the selected entity's class and box, cloneEndX and the new
// size are model state (model/drawing.h).

// An entity is closed when it has points and its first and last points have
// exactly the same x and y.
bool is_closed(const Entity& e);

// Classifies the selected entity (selectedIndex): sets selectedClosed,
// selectedPolyType and the closed_flag of its first point. Without a selection
// it changes nothing and returns the fault to show ("ERROR IN POLTYP
// [shape_ID]"); an index outside the drawing or an empty entity changes
// nothing either.
std::optional<platform::Message> entity_poly_type();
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
// After the drawing was replaced or shortened: a selection whose selectedIndex
// names no entity of the drawing is dropped (selectionActive := 0).
void drop_stale_selection();

}  // namespace model
