#include "import/import_state.h"

namespace import {

void reset_import_state() { KELVOR_RESET_STATE(KELVOR_IMPORT_STATE) }

void reset_reader_values() {
    dxfVersion = 0;
    dxfArcCount = 0;
    dxfLineCount = 0;
    dxfLwPolylineCount = 0;
    dxfHeavyPolylineCount = 0;
}

}  // namespace import
