// SAVE CNC FILE and SAVE DXF: the file the operator names, the refusals and
// questions before it, and the box when it cannot be written. The program
// and drawing texts are the path's (path/nc_output.h, path/dxf_output.h).
#pragma once

namespace windows {

// Click handler of SAVE CNC FILE: asks for a "*.nc" file and writes the
// current cutting path into it. An empty cutting path, or a program whose
// feed would be 0 or below, is refused before the file is asked for; a path
// the last rebuild cut short is written only when the operator says YES.
void write_nc_program();

// Click handler of SAVE DXF: asks for a "*.dxf" file and writes the drawing
// into it. An empty drawing, or one of more than one entity, is refused with
// a notice.
void write_dxf_drawing();

}  // namespace windows
