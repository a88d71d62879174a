/*
 * Binds the drawing area's mouse and the main window's drawing-tool, drawing-aid, groove-profile
 * and editing buttons to their editor handlers; wire_all calls it once during start-up, after
 * wire_settings and wire_view.
 */
#include "windows/handles.h"
#include "app/wiring.h"
#include "editor/join_tool.h"
#include "editor/insert_point.h"
#include "editor/clone_commands.h"
#include "editor/editor.h"
#include "editor/fillet_tool.h"
#include "editor/scale_tool.h"
#include "editor/measure_tools.h"
#include "platform/platform.h"

namespace app {

// The drawing area's mouse, the drawing tools, UNDO, the drawing-aid toggles
// the groove profile buttons and the editing commands.
void wire_editor() {
    using namespace handles;
    // The drawing area gets this one mouse handler; the arc tool buttons below arm a mode and move
    // the focus to the drawing area, so their later clicks arrive here.
    platform::on_mouse(canvas, editor::onMouse_Start);
    platform::on_click(lineButton, editor::on_Click_but_ip_line);
    platform::on_click(splineButton, editor::on_Click_but_ip_spline);
    // CIRCLE is bound to the handler named tube.
    platform::on_click(circleButton, editor::on_Click_but_ip_tube);
    platform::on_click(rectangleButton, editor::on_Click_but_ip_recta);
    platform::on_click(arc1Button, editor::on_Click_but_ip_arc1);
    // ARC 2 takes only its centre by mouse; its radius and angles come from the arc dialog, whose
    // OK button is arcAcceptButton.
    platform::on_click(arc2Button, editor::on_Click_but_ip_arc2);
    // accep_arc2 closes the dialog and ends ARC 2 before it checks the radius, so a refused radius
    // needs a fresh click on ARC 2.
    platform::on_click(arcAcceptButton, editor::accep_arc2);
    // ELLIPSE and POINT of the DRAW group have no handler: a click does nothing.
    platform::on_click(undoButton, editor::onClick_undobuff);
    platform::on_click(snapButton, editor::onclick_snaps);
    platform::on_click(osnapEndButton, editor::onclick_osnap_e_but);
    platform::on_click(orthoButton, editor::on_Click_orthox);
    platform::on_click(gridButton, editor::on_click_gridon);
    // The foam-block frame toggle is a check box, but it is bound to a click handler like the
    // buttons around it.
    platform::on_click(blockShowCheck, editor::on_click_block);
    // Each of the eleven profile buttons has its own handler; the stroke profiles are built in
    // start-up stage 2, before this wiring runs.
    platform::on_click(strokeButton1, editor::stroke_1_);
    platform::on_click(strokeButton2, editor::stroke_2_);
    platform::on_click(strokeButton3, editor::stroke_3_);
    platform::on_click(strokeButton4, editor::stroke_4_);
    platform::on_click(strokeButton5, editor::stroke_5_);
    platform::on_click(strokeButton6, editor::stroke_6_);
    platform::on_click(strokeButton7, editor::stroke_7_);
    platform::on_click(strokeButton8, editor::stroke_8_);
    platform::on_click(strokeButton9, editor::stroke_9_);
    platform::on_click(strokeButton10, editor::stroke_10_);
    platform::on_click(strokeButton11, editor::stroke_11_);
    platform::on_click(deleteButton, editor::on_Click_del_sel);
    platform::on_click(changeDirButton, editor::onClick_rev_cut);
    platform::on_click(flipVerticalButton, editor::on_Click_but_flip_vert);
    platform::on_click(flipHorizontalButton, editor::on_Click_but_flip_hor);
    platform::on_click(mirrorUpButton, editor::on_Click_but_mirror_up);
    platform::on_click(mirrorRightButton, editor::on_Click_but_mirror_rg);
    platform::on_click(setStartPtButton, editor::select_st_pt);
    platform::on_click(reorderButton, editor::change_order);
    platform::on_click(selectButton, editor::sel_com_ent);
    platform::on_click(moveButton, editor::on_Click_move);
    platform::on_click(copyButton, editor::on_Click_copy);
    platform::on_click(orderAcceptButton, editor::accep_order);
    platform::on_click(joinButton, editor::on_Click_join);
    platform::on_click(insertPointButton, editor::on_Click_ins_knot);
    platform::on_click(cloneUpButton, editor::onClick_clo_up);
    platform::on_click(cloneUpNcButton, editor::onClick_clo_up_nc);
    platform::on_click(cloneRightButton, editor::onClick_clo_rg);
    platform::on_click(cloneRightNcButton, editor::onClick_clo_rg_nc);
    platform::on_click(filletButton, editor::on_but_filleter);
    platform::on_click(scaleButton, editor::onclick_scale_dn);
    // DISTANCE is bound to measure2 and SEGMENT SELECT to measure.
    platform::on_click(distanceButton, editor::measure2);
    platform::on_click(segmSelectButton, editor::measure);
}

}  // namespace app
