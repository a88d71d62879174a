// The drawing editor's entry points: the drawing area's mouse handler, the
// line tool, the drawing-aid toggles, UNDO, FINAL NEST and the groove profile
// buttons. The state they share is in editor_state.h, the undo stack in undo.h.
#pragma once

#include "editor/editor_state.h"
#include "editor/undo.h"

namespace editor {

// ------------------------------------------------------------ mouse
// Mouse handler of canvas: event 512 move, 513 left down, 515 left double
// click, 516 right down, 522 wheel (flags' sign gives the direction);
// x, y in canvas pixels.
void onMouse_Start(int event, int x, int y, int flags);
// The drawing area's grid snap and cursor placement for pointer pixel (x, y);
// the distance rubber band places the cursor early.
void grid_snap_and_cursor(int x, int y);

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

// ------------------------------------------------------------ circle, rectangle
void on_Click_but_ip_tube();   // CIRCLE
void on_Click_but_ip_recta();  // RECTANGLE
void rubber_circle(int x, int y);
void rubber_rectangle(int x, int y);
// Blocks run by onMouse_Start.
void circle_centre_click();             // left button, kCircleCentre
void circle_rubber_band(int x, int y);  // pointer move, kCircleRadius
void circle_cancel();                   // right button, kCircleCentre
void circle_end();                      // right button, kCircleRadius
void rectangle_corner_click();             // left button, kRectangleFirstCorner
void rectangle_rubber_band(int x, int y);  // pointer move, kRectangleSecondCorner
void rectangle_cancel();                   // right button, kRectangleFirstCorner
void rectangle_end();                      // right button, kRectangleSecondCorner

// ------------------------------------------------------------ arcs
void on_Click_but_ip_arc1();  // ARC 1
void on_Click_but_ip_arc2();  // ARC 2
void accep_arc2();            // ACCEPT of the arc dialog
void rubber_arc(int x, int y);
// The clockwise arc from angle a1 to a2 (degrees) around arcCentre with
// arcRadius, in the point order the cutting follows.
model::PointList arc_by_rule(double a1, double a2);
// Blocks run by onMouse_Start.
void arc1_centre_click();             // left button, kArc1Centre
void arc1_radius_click();             // left button, kArc1RadiusStart
void arc1_third_click();              // left button, kArc1EndAngle: to kArc1Done
void arc1_complete();                 // left button, kArc1Done
void arc1_rubber_band(int x, int y);  // pointer move, kArc1EndAngle or kArc1RadiusStart
void arc2_centre_click();             // left button, kArc2Centre
void arc_cancel();                    // right button, either arc tool armed

// ------------------------------------------------------------ selection
// Click handler of SELECT: one entity is selected at once; with more the
// next left click picks the entity whose start point is nearest.
void sel_com_ent();
// Blocks run by onMouse_Start.
void entity_pick_click();     // left button, busy and kSelectEntityPick
void entity_pick_cancel();    // right button, kSelectEntityPick
void area_selection_start();  // double click, not busy and kSelectOff
void area_rectangle();        // pointer move, kSelectAreaStarted or kSelectAreaShown
void area_finish();           // left button, kSelectAreaShown
// The prompt once the operator has ended the selection (right button, Esc).
void prompt_nothing_selected();

// ------------------------------------------------------------ move and copy
void on_Click_move();  // MOVE
void on_Click_copy();  // COPY
// The displacement from moveRef to moveDest into moveStepX/Y, moveDirX/Y.
void compute_displacement();
// The ghosts of the waiting move and copy, drawn from the cutting-path
// buffer onto canvas: entity selectedIndex, or copySourceIndex.
void preview_move();
void preview_copy();
// Blocks run by onMouse_Start.
void move_reference_click();    // left button, moveMode kMoveCopyReference
void copy_reference_click();    // left button, copyMode kMoveCopyReference
void move_destination_click();  // left button, moveMode kMoveCopyDestination
void copy_destination_click();  // left button, copyMode kMoveCopyDestination
void move_follow();             // pointer move, moveMode kMoveCopyDestination
void copy_follow(int x, int y); // pointer move, copyMode kMoveCopyDestination
void move_copy_end();           // right button, either armed

// ------------------------------------------------------------ spline
void on_Click_but_ip_spline();  // SPLINE
// Blocks run by onMouse_Start.
void spline_drag();            // pointer move, kSplineDragging
void spline_hover();           // pointer move, kSplineEditing
void spline_pick();            // left button, a control point picked
void spline_further_point();   // left button, kSplineFurtherPoints
void spline_second_point();    // left button, kSplineSecondPoint
void spline_first_point();     // left button, kSplineFirstPoint
void spline_end();             // right button, kSplineEditing
void spline_drop();            // right button, kSplineDragging
void spline_to_editing();      // right button, placing control points

// ------------------------------------------------------------ toggles
void onclick_snaps();        // grid snap (settings element 57)
void onclick_osnap_e_but();  // end-point snap (osnapEnd, element 19)
void on_Click_orthox();      // orthogonal mode (orthoOn, element 25)
void on_click_gridon();      // grid (gridOn, element 54)
void on_click_block();       // foam-block frame ("Show" check box)
// Puts on each of the four toggle buttons the face its switch says (as the
// settings were read: only 1 is "on" for snap, end-point snap and grid).
void show_toggle_faces();

// ------------------------------------------------------------ commands
// Click handler of DELETE (key Delete): cuts the marked points out of the
// selected entity, or deletes it when all its points are marked.
void on_Click_del_sel();
// Reverses the point order of entity selectedIndex (marks cleared, the
// closed flag kept on the new first point).
void reverse_entity();
// Click handler of CHANGE DIR: reverse_entity, path rebuild, one zoom step.
void onClick_rev_cut();
// FLIP VERTICAL, FLIP HORIZONTAL (in place), MIRROR UP, MIRROR RIGHT (a
// marked copy 3 mm above or to the right) of the selected entity.
void on_Click_but_flip_vert();
void on_Click_but_flip_hor();
void on_Click_but_mirror_up();
void on_Click_but_mirror_rg();
// Click handler of SET START PT: arms the start-point tool for a selected
// closed entity; the next left click (start_point_click) picks the point.
void select_st_pt();
void start_point_click();
// CH ORDER opens the order dialog for the selected entity; its ACCEPT moves
// the entity to the position in the dialog's number field.
void change_order();
void accep_order();

// ------------------------------------------------------------ keys
// F2 and F3: one zoom step in or out about the unchanged view origin.
void zoom_in_step();
void zoom_out_step();
// F4: zoom to the imported extents, or a status note when the path is empty.
void zoom_to_extents_key();
// F7: switches keyF7Flag (settings element 41) and repaints.
void toggle_key_f7();
// Esc: drops the selection and every mark; armed tools stay armed.
void clear_selection_by_esc();

// ------------------------------------------------------------ placement
// Click handler of FINAL NEST: moves the drawing to the start fields' numbers
// with a lead-in (undo first), rebuilds the path and shows the home view.
void onClick_final_update();

// ------------------------------------------------------------ groove profiles
// Click handlers of STROKE1 to STROKE11: each inserts its own profile table
// (profiles::strokeProfile1 to 11) through insert_stroke_profile. They act
// at once, whatever tool is armed, and leave the tool, the status and the
// selection as they are.
void stroke_1_();
void stroke_2_();
void stroke_3_();
void stroke_4_();
void stroke_5_();
void stroke_6_();
void stroke_7_();
void stroke_8_();
void stroke_9_();
void stroke_10_();
void stroke_11_();

// Into an empty drawing: the drawing becomes a copy of the table, at the
// table's coordinates, with no undo snapshot. Otherwise: a snapshot, then a
// copy moved so that its first point lies on the last point of the last
// entity, appended as a new last entity. Then the path is prepared and
// rebuilt and the drawing area repainted. A table is never changed.
void insert_stroke_profile(const model::Drawing& table);
// entityCount, pointCountScratch and the anchor (model/drawing.h) from the
// drawing's last point. Needs a drawing whose last entity holds a point.
void find_last_point();
// Pushes the undo snapshot, sets moveStepX/Y and moveDirX/Y from the first
// point of profileWork to the anchor and moves profileWork by them.
void move_to_last_point();

}  // namespace editor
