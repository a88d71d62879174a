// The editing-tool faces and where their lettering starts.
#pragma once

#include "resources/canvas.h"
#include "resources/lettering.h"

namespace resources {

// The first cell of a name of n cells on the beige-green face: its ink
// centred about x 97, the half pixel left over going to the right.
constexpr int editing_first_cell(int n) { return centred_first_cell(n, 97); }
// Places 37 (FILLET) to 41 (SEGM. SELECT); an empty canvas for any other.
Canvas compose_editing_picture(int place);

}  // namespace resources
