// The drawing written as a DXF R12 drawing: one POLYLINE with its VERTEX
// entities and SEQEND per entity.
#pragma once

#include "model/drawing.h"

#include <string>

namespace path {

// The DXF text of `d` (CR LF line ends, coordinates in mm). A closed entity
// (last point equal to the first) is written with the closed flag and without
// its repeated closing point.
std::string dxf_drawing_text(const model::Drawing& d);

}  // namespace path
