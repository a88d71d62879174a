#include "editor/editor_state.h"

#include "editor/undo.h"

namespace editor {

void reset_editor_state() {
    selectionActive = 0;
    selectedIndex = 0;

    busyFlag = 0;
    lineMode = endSnapState = splineMode = circleMode = rectangleMode = 0;
    arc1Mode = arc2Mode = insertPointMode = joinMode = selectMode = 0;
    moveMode = copyMode = scaleToolMode = measureMode = 0;
    filletMode = startPointMode = 0;
    hoverLength = 0.0;

    mouseX = mouseY = 0.0;
    pointerPxX = pointerPxY = 0;
    refPointX = refPointY = 0.0;
    labelPosX = labelPosY = labelDrawn = 0;
    popupOpen = 1;

    lineIsNewEntity = pointCounter = lineEntityNo = lineEndPointNo = 0;
    firstSnapRef = SnapRef{};
    snapTargetX = snapTargetY = 0.0;
    snapTargetEntity = snapTargetAtEnd = 0;
    rubberDist = rubberAngle = rubberDX = rubberDY = 0.0;

    model::clear_undo();
}

model::Entity* entity_at(int position) {
    if (position < 1 || position > static_cast<int>(model::drawing.size())) return nullptr;
    model::Entity& e = model::drawing[static_cast<std::size_t>(position - 1)];
    return e.empty() ? nullptr : &e;
}

}  // namespace editor
