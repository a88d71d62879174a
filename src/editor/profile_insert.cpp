// The STROKE buttons: a groove profile dropped into the drawing, either as
// the whole drawing or chained onto the drawing's last point.
//
// The insert keeps out of the armed tool's way: it does not write
// model::newEntityNo, the number of the entity a drawing tool is creating,
// so a line being drawn goes on growing its own entity after the click.
#include "editor/editor.h"
#include "editor/tool_support.h"

#include "model/assemble.h"
#include "model/drawing.h"
#include "model/undo_stack.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "profiles/profiles.h"
#include "view/view.h"

#include <cmath>

namespace editor {

namespace {

// Size and direction flag of the displacement from `from` to `to`.
void step_towards(double from, double to, double& step, int& dir) {
    if (from >= to) {
        step = std::fabs(from - to);
        dir = 0;
    } else {
        step = std::fabs(to - from);
        dir = 1;
    }
}

double moved(double v, double step, int dir) { return dir == 1 ? v + step : v - step; }

}  // namespace

void find_last_point() {
    model::entityCount = static_cast<int>(model::drawing.size());
    const model::Entity& last = model::drawing.back();
    model::pointCountScratch = static_cast<int>(last.size());
    const model::PointRow& end = last[static_cast<std::size_t>(model::pointCountScratch) - 1];
    model::anchorX = end.x;
    model::anchorY = end.y;
}

void move_to_last_point() {
    model::push_undo();
    step_towards(profileWork.front().x, model::anchorX, moveStepX, moveDirX);
    step_towards(profileWork.front().y, model::anchorY, moveStepY, moveDirY);
    for (model::PointRow& p : profileWork) {
        p.x = moved(p.x, moveStepX, moveDirX);
        p.y = moved(p.y, moveStepY, moveDirY);
    }
}

void insert_stroke_profile(const model::Drawing& table) {
    if (table.empty() || table.front().empty()) return;  // tables not built
    if (model::drawing.empty()) {
        model::drawing = table;
        model::normalize_entities();
    } else {
        if (model::drawing.back().empty()) return;  // no last point to chain onto
        find_last_point();
        profileWork = table.front();
        move_to_last_point();
        const int entityNo = model::entityCount + 1;
        for (model::PointRow& p : profileWork) p.entity_no = entityNo;
        model::drawing.push_back(profileWork);
    }
    tool::refresh_path();
}

void stroke_1_() { insert_stroke_profile(profiles::strokeProfile1); }
void stroke_2_() { insert_stroke_profile(profiles::strokeProfile2); }
void stroke_3_() { insert_stroke_profile(profiles::strokeProfile3); }
void stroke_4_() { insert_stroke_profile(profiles::strokeProfile4); }
void stroke_5_() { insert_stroke_profile(profiles::strokeProfile5); }
void stroke_6_() { insert_stroke_profile(profiles::strokeProfile6); }
void stroke_7_() { insert_stroke_profile(profiles::strokeProfile7); }
void stroke_8_() { insert_stroke_profile(profiles::strokeProfile8); }
void stroke_9_() { insert_stroke_profile(profiles::strokeProfile9); }
void stroke_10_() { insert_stroke_profile(profiles::strokeProfile10); }
void stroke_11_() { insert_stroke_profile(profiles::strokeProfile11); }

}  // namespace editor
