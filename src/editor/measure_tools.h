// The distance and segment measurements, whose blocks are run by
// onMouse_Start.
#pragma once

namespace editor {

// Click handlers of DISTANCE and SEGM. SELECT.
void measure2();
void measure();
void distance_rubber_band(int x, int y);  // pointer move, kMeasureSecondPoint
void segment_hover();                     // pointer move, kMeasureSegmentHover
void segment_readouts();                  // pointer move, a segment highlighted
void segment_click();                     // left button, kMeasureSegmentHover
void distance_second_click();             // left button, kMeasureSecondPoint
void distance_first_click();              // left button, kMeasureFirstPoint
void distance_end();                      // right button, kMeasureSecondPoint
void segment_end();                       // right button, kMeasureSegmentHover
void distance_cancel();                   // right button, kMeasureFirstPoint

}  // namespace editor
