// Path preparation: after every edit the drawing loses its repeated points and
// every point gets the travel direction into it (degrees / 10).
#pragma once

#include <string>

namespace path {

// Carried from point to point while the directions are computed. The first
// three start every call afresh; pathLastStepRight survives between calls.
inline double pathPrevX = 1;
inline double pathPrevY = 1;
inline double pathPrevDirection = 1;
inline int pathLastStepRight = 0;

// For the NC program writer: the coordinate format and the header comment.
inline std::string numberFormat;
inline std::string ncHeaderLine;

// The header comment written at the top of an NC program (line feed included).
inline constexpr const char* kNcHeaderText = "(KELVOR v3.03 - 1/2024)\n";

// Removes from every entity each point that repeats the point just before it
// and renumbers point_no from 1. An entity's first point is always kept.
void drop_duplicate_points();

// drop_duplicate_points, then the travel direction into every point of the
// drawing in cutting order (the very first point is reached from (1, 1)).
// Linear in the number of points; the result depends only on the drawing and
// settings::machineType.
void prepare_path();

}  // namespace path
