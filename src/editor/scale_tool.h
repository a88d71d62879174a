// The scale tool, whose blocks are run by onMouse_Start.
#pragma once

namespace editor {

// Click handler of SCALE: arms the tool for the selected entity.
void onclick_scale_dn();
void scale_drag_step();    // pointer move, kScaleToolDragging
void scale_rubber_band();  // pointer move, kScaleToolSecondPoint
void scale_second_click(); // left button, kScaleToolSecondPoint: the drag starts
void scale_base_click();   // left button, kScaleToolBasePoint
void scale_end();          // right button, any state but kScaleToolOff

}  // namespace editor
