#include "import/confirm_clear.h"

#include "import/import_state.h"
#include "model/drawing.h"
#include "model/queries.h"
#include "path/path_buffer.h"
#include "platform/platform.h"
#include "view/view.h"

#include <algorithm>

namespace import {

void confirm_clear(OnNo onNo) {
    if (path::masterRecordCount <= 0) return;
    boxAnswer = platform::message_box(" Already have loaded OBJECT'S, wants to clear  ? ", "CAUTION",
                                      platform::kStyleYesNo);
    if (boxAnswer != platform::IDYES) {
        if (onNo == OnNo::LeaveAlone) return;
        keptDrawing = model::drawing;
        keptMaxY = 0;
        for (const model::Entity& e : keptDrawing)
            for (const model::PointRow& p : e) keptMaxY = std::max(keptMaxY, p.y);
    }
    // Clearing the drawing area also resets the drawing state, undo list included.
    view::clear_drawing_area();
    model::drop_stale_selection();
}

}  // namespace import
