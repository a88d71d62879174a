#include "import/import_state.h"

namespace import {

void reset_import_state() {
    keptDrawing.clear();
    keptMaxY = 0.0;
    boxAnswer = 0;
    dxfVersion = 0;
    dxfArcCount = dxfLineCount = dxfLwPolylineCount = dxfHeavyPolylineCount = 0;
}

}  // namespace import
