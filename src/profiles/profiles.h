// The eleven predefined groove profiles: open contours that the STROKE
// buttons drop into the drawing. Each table is a drawing of one entity that
// runs from left to right along a horizontal base line (its first point is
// its leftmost, its last point its rightmost, both at the same Y), numbered
// 1..n, open and unselected. The tables are built once at start-up and are
// never written afterwards; an insert works on a copy.
#pragma once

#include "model/drawing.h"

namespace profiles {

inline constexpr int strokeProfileCount = 11;

// ---------------------------------------------------------------- state
// Empty until build_stroke_profiles has run.
inline model::Drawing strokeProfile1;
inline model::Drawing strokeProfile2;
inline model::Drawing strokeProfile3;
inline model::Drawing strokeProfile4;
inline model::Drawing strokeProfile5;
inline model::Drawing strokeProfile6;
inline model::Drawing strokeProfile7;
inline model::Drawing strokeProfile8;
inline model::Drawing strokeProfile9;
inline model::Drawing strokeProfile10;
inline model::Drawing strokeProfile11;

// strokeProfiles[k] is the table of button k + 1.
inline model::Drawing* const strokeProfiles[strokeProfileCount] = {
    &strokeProfile1, &strokeProfile2, &strokeProfile3, &strokeProfile4,
    &strokeProfile5, &strokeProfile6, &strokeProfile7, &strokeProfile8,
    &strokeProfile9, &strokeProfile10, &strokeProfile11};

// ---------------------------------------------------------------- operations
// Fills strokeProfile1 to strokeProfile11 (start-up; running it again gives
// the same tables).
void build_stroke_profiles();

// The table of profile `number` (1..11), built from its construction; an
// empty drawing for any other number. Pure: touches no program-wide value.
model::Drawing make_stroke_profile(int number);

}  // namespace profiles
