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

// Click handler of SAVE DXF: asks for a "*.dxf" file and writes the drawing
// into it. A drawing of more than one entity is refused with a notice.
void write_dxf_drawing();

}  // namespace path
