// The key-help sheet.
#pragma once

#include "resources/canvas.h"

namespace resources {

// Place 83.
Canvas key_help_picture();

}  // namespace resources
