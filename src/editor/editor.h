// The drawing editor's entry points: the drawing area's mouse handler, the
// line tool, the drawing-aid toggles and UNDO. The state they share is in
// editor_state.h, the undo stack in undo.h.
#pragma once

#include "editor/editor_state.h"
#include "editor/undo.h"

namespace editor {

// ------------------------------------------------------------ mouse
// Mouse handler of canvas: event 512 move, 513 left down, 515 left double
// click, 516 right down, 522 wheel (flags' sign gives the direction);
// x, y in canvas pixels.
void onMouse_Start(int event, int x, int y, int flags);

// ------------------------------------------------------------ line tool
// Click handler of LINE.
void on_Click_but_ip_line();
// End-point snap tests (run on pointer moves while end-point snap is on).
void snap_first_point_to_end();
void snap_next_point_to_end();
void release_snap_far();
void release_snap_near();
// The rubber band's live label at pointer pixel (x, y).
void rubber_line(int x, int y);

// Blocks of the line tool run by onMouse_Start.
void line_snap_tests();          // pointer move, end-point snap on
void line_rubber_band();         // pointer move: band and snap markers
void line_label_and_ortho(int x, int y);  // pointer move, kLineNextPoint
void line_next_point();          // left button, kLineNextPoint
void line_first_point();         // left button, kLineFirstPoint or kLineFirstCaught
void line_end();                 // right button, any state but kLineOff

// Text of the question asked when a line is joined onto a closed entity's
// last point.
inline const char* const kJoinClosedTitle = "DECISION REQUEST - Same start and end point";
inline const char* const kJoinClosedText =
    " CONNECT WITH START OR END POINT OF OBJECT ?   \n\n"
    "            YES - START  NO - END \n\n"
    " In case of chose END, cutting will be reversed   ";

// ------------------------------------------------------------ toggles
void onclick_snaps();        // grid snap (settings element 57)
void onclick_osnap_e_but();  // end-point snap (osnapEnd, element 19)
void on_Click_orthox();      // orthogonal mode (orthoOn, element 25)
void on_click_gridon();      // grid (gridOn, element 54)
void on_click_block();       // foam-block frame ("Show" check box)
// Puts on each of the four toggle buttons the face its switch says (as the
// settings were read: only 1 is "on" for snap, end-point snap and grid).
void show_toggle_faces();

// ------------------------------------------------------------ placement
// Click handler of FINAL NEST: moves the drawing to the start fields' numbers
// with a lead-in (undo first), rebuilds the path and shows the home view.
void onClick_final_update();

}  // namespace editor
