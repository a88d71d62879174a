// The whole table of handler bindings, written down here on its own: after
// start-up every control and event of it runs its one routine, the buttons
// without a handler have none, and nothing is bound that the table lacks.
#include "app/commands.h"
#include "app/exit.h"
#include "app/key_table.h"
#include "app/popups.h"
#include "app/settings_handlers.h"
#include "app/startup.h"
#include "editor/calculators.h"
#include "editor/join_tool.h"
#include "editor/insert_point.h"
#include "editor/clone_commands.h"
#include "editor/editor.h"
#include "editor/fillet_tool.h"
#include "editor/scale_tool.h"
#include "editor/measure_tools.h"
#include "editor/undo.h"
#include "import/dxf_command.h"
#include "import/nc_import.h"
#include "windows/handles.h"
#include "platform/test_api.h"
#include "settings/settings.h"
#include "windows/entry_fields.h"
#include "windows/settings_window_fields.h"
#include "support/program_fixture.h"
#include "view/simulation.h"
#include "view/view.h"
#include "windows/output.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {
using namespace handles;
namespace pt = platform::test;
using platform::EventKind;
using pt::routine_address;

// How a row stands.
enum class Row {
    // Bound rows are counted in the wiring totals of the first test and must carry their routine's
    // address once the program has started.
    Bound,    // its routine is bound
    // A NoneAtAll control must exist after start-up but report a bound routine of 0; it is counted
    // neither in the totals nor in the expected bindings.
    NoneAtAll,  // the control has no handler of this kind
    // LeftOut rows count toward the wiring totals but are subtracted from the expected bindings,
    // and no test checks them against a control.
    LeftOut,  // the control lies in a window that is never shown and is not built
    // Ours rows are left out of the wiring totals, added to the expected bindings, and checked
    // against their routine's address like Bound rows.
    Ours,     // a binding of ours that the table lacks
};

// One row of the table: the control and event kind it covers, the routine name used in traces and
// duplicate messages, and the address compared with what the platform reports as bound.
struct Binding {
    const Control* control;
    EventKind kind;
    const char* routine;  // its name
    // Stays 0 for NoneAtAll and LeftOut rows; for NoneAtAll rows the test expects the platform to
    // report 0 as well.
    std::uintptr_t address = 0;
    Row row = Row::Bound;
};

// A named copy of platform::Screen, so the Event row has an object to point at; the per-row test
// lets this control skip the exists() check.
const Control kScreen = platform::Screen;
// LeftOut rows all point here, and every test skips or excludes LeftOut rows, so this control is
// never looked up.
const Control kNoControl = 0;

// Short aliases for the event kinds, used as table columns and as keys of the count maps.
constexpr EventKind Click = platform::Click, Mouse = platform::Mouse, KeyUp = platform::KeyUp,
                    Change = platform::Change, Scroll = platform::Scroll, Timer = platform::Timer,
                    Paint = platform::Paint, Event = platform::Event;

// Keeps the address of `c`, so the argument must outlive the static table and must not be a
// temporary.
template <class F>
Binding bound(const Control& c, EventKind kind, const char* name, F* routine) {
    return {&c, kind, name, routine_address(routine), Row::Bound};
}
// Every left-out row is filed as a Click, so all six of them come off the Click count in the first
// test.
Binding left_out(const char* name) { return {&kNoControl, Click, name, 0, Row::LeftOut}; }
// Like bound(), but marks a binding the program adds beyond the table, so it raises the expected
// counts instead of the totals.
template <class F>
Binding ours(const Control& c, EventKind kind, const char* name, F* routine) {
    return {&c, kind, name, routine_address(routine), Row::Ours};
}

// Shared by all three tests; the rows are built once, on the first call.
const std::vector<Binding>& table() {
    // Being a function-local static, the vector is filled lazily, so routine_address runs only
    // after SetUp has started the program.
    static const std::vector<Binding> rows = {
        // Top row and right-hand column of the main window.
        bound(aboutButton, Click, "onClick_kel", app::onClick_kel),
        bound(helpButton, Click, "onClick_leg", app::onClick_leg),
        bound(webHelpButton, Click, "onclick_web", app::onclick_web),
        bound(minimizeButton, Click, "min_w", app::min_w),
        bound(importDxfButton, Click, "on_Click_but_ip_dxf", import::on_Click_but_ip_dxf),
        bound(openNcButton, Click, "onClick_but_op_cnc", import::onClick_but_op_cnc),
        bound(writeDxfButton, Click, "write_dxf_drawing", windows::write_dxf_drawing),
        bound(makeNcButton, Click, "write_nc_program", windows::write_nc_program),
        bound(settingsButton, Click, "onclick_main_cfg", windows::onclick_main_cfg),
        bound(simulateButton, Click, "onClick_runer", view::onClick_runer),
        bound(speedBar, Scroll, "but_simu_sp", view::but_simu_sp),
        bound(sheetCalcButton, Click, "on_Click_but_ip_hpgl", editor::on_Click_but_ip_hpgl),
        bound(rectMakerButton, Click, "on_Click_but_cube", editor::on_Click_but_cube),
        bound(snapSizeButton01, Click, "but_sna_01", windows::but_sna_01),
        bound(snapSizeButton1, Click, "but_sna_1", windows::but_sna_1),
        bound(snapSizeButton5, Click, "but_sna_5", windows::but_sna_5),
        bound(snapSizeButton10, Click, "but_sna_10", windows::but_sna_10),
        bound(clearBufferButton, Click, "onClick_clea_buff", app::onClick_clea_buff),
        bound(exitButton, Click, "onClick_go_exit", app::onClick_go_exit),
        // The three rows of editing buttons.
        bound(selectButton, Click, "sel_com_ent", editor::sel_com_ent),
        bound(setStartPtButton, Click, "select_st_pt", editor::select_st_pt),
        bound(changeDirButton, Click, "onClick_rev_cut", editor::onClick_rev_cut),
        bound(undoButton, Click, "onClick_undobuff", editor::onClick_undobuff),
        bound(deleteButton, Click, "on_Click_del_sel", editor::on_Click_del_sel),
        bound(osnapEndButton, Click, "onclick_osnap_e_but", editor::onclick_osnap_e_but),
        bound(moveButton, Click, "on_Click_move", editor::on_Click_move),
        bound(copyButton, Click, "on_Click_copy", editor::on_Click_copy),
        bound(orthoButton, Click, "on_Click_orthox", editor::on_Click_orthox),
        bound(snapButton, Click, "onclick_snaps", editor::onclick_snaps),
        bound(segmSelectButton, Click, "measure", editor::measure),
        bound(reorderButton, Click, "change_order", editor::change_order),
        bound(joinButton, Click, "on_Click_join", editor::on_Click_join),
        bound(insertPointButton, Click, "on_Click_ins_knot", editor::on_Click_ins_knot),
        bound(mirrorUpButton, Click, "on_Click_but_mirror_up", editor::on_Click_but_mirror_up),
        bound(mirrorRightButton, Click, "on_Click_but_mirror_rg", editor::on_Click_but_mirror_rg),
        bound(filletButton, Click, "on_but_filleter", editor::on_but_filleter),
        bound(scaleButton, Click, "onclick_scale_dn", editor::onclick_scale_dn),
        bound(gridButton, Click, "on_click_gridon", editor::on_click_gridon),
        bound(finalNestButton, Click, "onClick_final_update", editor::onClick_final_update),
        bound(panButton, Click, "onclick_pan", view::onclick_pan),
        bound(zoomToBlockButton, Click, "onclick_z2b", view::onclick_z2b),
        bound(distanceButton, Click, "measure2", editor::measure2),
        bound(flipVerticalButton, Click, "on_Click_but_flip_vert", editor::on_Click_but_flip_vert),
        bound(flipHorizontalButton, Click, "on_Click_but_flip_hor", editor::on_Click_but_flip_hor),
        // The eleven profile buttons.
        bound(strokeButton1, Click, "stroke_1_", editor::stroke_1_),
        bound(strokeButton2, Click, "stroke_2_", editor::stroke_2_),
        bound(strokeButton3, Click, "stroke_3_", editor::stroke_3_),
        bound(strokeButton4, Click, "stroke_4_", editor::stroke_4_),
        bound(strokeButton5, Click, "stroke_5_", editor::stroke_5_),
        bound(strokeButton6, Click, "stroke_6_", editor::stroke_6_),
        bound(strokeButton7, Click, "stroke_7_", editor::stroke_7_),
        bound(strokeButton8, Click, "stroke_8_", editor::stroke_8_),
        bound(strokeButton9, Click, "stroke_9_", editor::stroke_9_),
        bound(strokeButton10, Click, "stroke_10_", editor::stroke_10_),
        bound(strokeButton11, Click, "stroke_11_", editor::stroke_11_),
        // The DRAW and CLONING OBJECTS groups.
        bound(lineButton, Click, "on_Click_but_ip_line", editor::on_Click_but_ip_line),
        bound(splineButton, Click, "on_Click_but_ip_spline", editor::on_Click_but_ip_spline),
        bound(circleButton, Click, "on_Click_but_ip_tube", editor::on_Click_but_ip_tube),
        bound(rectangleButton, Click, "on_Click_but_ip_recta", editor::on_Click_but_ip_recta),
        bound(arc1Button, Click, "on_Click_but_ip_arc1", editor::on_Click_but_ip_arc1),
        bound(arc2Button, Click, "on_Click_but_ip_arc2", editor::on_Click_but_ip_arc2),
        bound(cloneUpButton, Click, "onClick_clo_up", editor::onClick_clo_up),
        bound(cloneUpNcButton, Click, "onClick_clo_up_nc", editor::onClick_clo_up_nc),
        bound(cloneRightButton, Click, "onClick_clo_rg", editor::onClick_clo_rg),
        bound(cloneRightNcButton, Click, "onClick_clo_rg_nc", editor::onClick_clo_rg_nc),
        {&ellipseButton, Click, "(ELLIPSE: none)", 0, Row::NoneAtAll},
        {&pointButton, Click, "(POINT: none)", 0, Row::NoneAtAll},
        // The other windows.
        bound(settingsCloseButton, Click, "onClick_cntrl_update", app::onClick_cntrl_update),
        bound(blockShowCheck, Click, "on_click_block", editor::on_click_block),
        bound(sheetAnalyzeButton, Click, "on_Click_but_od_calc", editor::on_Click_but_od_calc),
        bound(sheetMakeButton, Click, "on_Click_but_pl_calc", editor::on_Click_but_pl_calc),
        bound(sheetCloseButton, Click, "on_Click_but_zt_calc", editor::on_Click_but_zt_calc),
        bound(rectAnalyzeButton, Click, "on_Click_msh_od_calc", editor::on_Click_msh_od_calc),
        bound(rectMakeButton, Click, "mesh_write", editor::mesh_write),
        bound(rectCloseButton, Click, "on_Click_msh_zt_calc", editor::on_Click_msh_zt_calc),
        bound(arcAcceptButton, Click, "accep_arc2", editor::accep_arc2),
        bound(orderAcceptButton, Click, "accep_order", editor::accep_order),
        // Controls the operator never reaches, in windows that are not built.
        left_out("onClick_but_cofip_load"),
        left_out("onClick_but_cofip_savas"),
        left_out("onClick_but_cofip_exit"),
        left_out("onClick_dx_z_keep_dxf"),
        left_out("onClick_dx_z_layer"),
        left_out("onClick_dx_as_drawn"),
        // The other kinds of event.
        bound(canvas, Mouse, "onMouse_Start", editor::onMouse_Start),
        bound(splashPopup, Mouse, "onMouse_lstart", app::onMouse_lstart),
        bound(keyHelpPopup, Mouse, "onMouse_mstart", app::onMouse_mstart),
        bound(gridSpacingField, KeyUp, "on_lost_grid", app::on_lost_grid),
        bound(gridMajorEveryField, KeyUp, "on_lost_grid", app::on_lost_grid),
        bound(blockStartField, KeyUp, "on_lost_bloe", app::on_lost_bloe),
        bound(blockLengthXField, KeyUp, "on_lost_bloe", app::on_lost_bloe),
        bound(blockHeightYField, KeyUp, "on_lost_bloe", app::on_lost_bloe),
        bound(snapField, KeyUp, "on_lost_snap", windows::on_lost_snap),
        bound(curveAngleCombo, Change, "smothies", windows::smothies),
        bound(scalePrecisionCombo, Change, "on_lost_scale", windows::on_lost_scale),
        bound(scaleModeCombo, Change, "on_lost_scaltyp", windows::on_lost_scaltyp),
        bound(mainWindow, Timer, "onTimer_KV_WIN1", app::onTimer_KV_WIN1),
        bound(splashPopup, Timer, "on_Timer_Lstart", app::on_Timer_Lstart),
        bound(gridGroup, Timer, "onTimer_sgTimer", windows::onTimer_sgTimer),
        bound(foamBlockGroup, Timer, "onTimer_sgTimer", windows::onTimer_sgTimer),
        bound(scaleModeCombo, Timer, "onTimer_sclTimer", windows::onTimer_sclTimer),
        bound(canvas, Paint, "Paint", view::Paint),
        bound(mainWindow, Paint, "Painx", view::Painx),
        bound(statusStrip, Paint, "onPaint_Ixax", view::onPaint_Ixax),
        bound(promptStrip, Paint, "onPaint_xax", view::onPaint_xax),
        bound(machineTypeLabel, Paint, "onPaint_mtyp", view::onPaint_mtyp),
        bound(kScreen, Event, "screen_onEvent", app::on_key_hook),
        // Ours: the curve angle and the scale choices typed and ended by
        // Enter, the viewer's CLOSE, and the pop-ups painting their pictures again.
        ours(curveAngleCombo, KeyUp, "on_lost_curve_angle", windows::on_lost_curve_angle),
        ours(scalePrecisionCombo, KeyUp, "on_enter_scale", windows::on_enter_scale),
        ours(scaleModeCombo, KeyUp, "on_enter_scaltyp", windows::on_enter_scaltyp),
        ours(ncViewerCloseButton, Click, "onClick_nc_viewer_close", import::onClick_nc_viewer_close),
        ours(splashPopup, Paint, "onPaint_splash", app::onPaint_splash),
        ours(keyHelpPopup, Paint, "onPaint_keyhelp", app::onPaint_keyhelp),
    };
    // The same vector is returned on each call, so rows are never rebuilt.
    return rows;
}

// Each test starts from a freshly started program.
class BindingTable : public kelvortest::ProgramTest {
protected:
    void SetUp() override {
        // The base fixture's own setup runs before the program is started.
        ProgramTest::SetUp();
        // A failed start is a fatal failure in SetUp, so gtest skips the test body instead of
        // checking bindings on a half-built program.
        ASSERT_TRUE(kelvortest::start_program());
    }
};

// Checks the table against the fixed wiring counts, then checks the platform's actual bindings
// against those counts adjusted for left-out and added rows, and finally checks that no (control,
// kind) pair appears twice.
TEST_F(BindingTable, HoldsEveryBindingOfTheProgramOnceWithTheCountsOfEachKind) {
    // The wiring in all: 80 Click bindings, 3 Mouse, 6 KeyUp, 3 Change,
    // 5 Timer, 5 Paint, 1 Event and the one registered Scroll handler.
    const std::map<EventKind, int> inAll = {{Click, 80}, {Mouse, 3}, {KeyUp, 6}, {Change, 3},
                                            {Timer, 5},  {Paint, 5}, {Event, 1}, {Scroll, 1}};
    // The table above holds every one of them.
    std::map<EventKind, int> rows;
    // NoneAtAll and Ours rows fall outside the fixed wiring and are not counted here.
    for (const Binding& b : table())
        if (b.row == Row::Bound || b.row == Row::LeftOut) ++rows[b.kind];
    // Comparing whole maps also catches an extra kind, since any key missing from inAll makes them
    // differ.
    EXPECT_EQ(rows, inAll);

    // The program binds them all but those on controls it does not build,
    // and its own few besides: asked kind by kind.
    std::map<EventKind, int> expected = inAll;
    // Worked Click count: 80 in the wiring, minus the six LeftOut rows, plus the one Ours Click
    // (the viewer's CLOSE) gives 75. For KeyUp it is 6 + 3 = 9, and for Paint 5 + 2 = 7.
    for (const Binding& b : table()) {
        if (b.row == Row::LeftOut) --expected[b.kind];
        if (b.row == Row::Ours) ++expected[b.kind];
    }
    std::map<EventKind, int> bound;
    // Tallies by kind every binding the platform test API reports after start-up.
    for (const pt::Binding& b : pt::bindings()) ++bound[b.kind];
    // A per-kind match still allows a binding to sit on the wrong control; the other two tests
    // check the rows one by one.
    EXPECT_EQ(bound, expected);

    // No control is named twice for one kind.
    std::map<std::pair<Control, int>, std::string> seen;
    for (const Binding& b : table()) {
        // LeftOut rows all share kNoControl and Click, so they would clash with each other if they
        // were not skipped.
        if (b.row == Row::LeftOut) continue;
        // emplace leaves the map alone and returns false when the key already exists, and `it`
        // then points at the earlier row.
        auto [it, fresh] = seen.emplace(std::pair{*b.control, int(b.kind)}, b.routine);
        // The message names both routines claiming the same control and kind.
        EXPECT_TRUE(fresh) << b.routine << " and " << it->second;
    }
}

// Checks each row against the platform; SCOPED_TRACE labels any failure with the row's routine
// name.
TEST_F(BindingTable, EveryControlAndEventRunsItsOneRoutine) {
    for (const Binding& b : table()) {
        SCOPED_TRACE(b.routine);
        switch (b.row) {
            case Row::Bound:
            case Row::Ours:
                // The screen pseudo-control is exempt from exists(); every other control must have
                // been built, and ASSERT stops the whole test at the first missing one.
                ASSERT_TRUE(*b.control == platform::Screen || platform::exists(*b.control));
                // The address taken in the table must equal the address the platform has bound for
                // that control and kind.
                EXPECT_EQ(pt::bound_routine(*b.control, b.kind), b.address);
                break;
            case Row::NoneAtAll:
                // NoneAtAll buttons must be built, so a zero routine means "no handler" and not
                // "no control".
                ASSERT_TRUE(platform::exists(*b.control));
                EXPECT_EQ(pt::bound_routine(*b.control, b.kind), 0u);
                break;
            // Left-out controls are not built, so there is nothing to ask the platform about.
            case Row::LeftOut:
                break;
        }
    }
}

// Guards the other direction: every binding the platform reports must match a Bound or Ours row by
// control and kind.
TEST_F(BindingTable, NothingIsBoundThatTheTableLacks) {
    size_t mustBeBound = 0;
    // The bool adds 1 for each Bound or Ours row.
    for (const Binding& row : table()) mustBeBound += row.row == Row::Bound || row.row == Row::Ours;
    // Only a lower bound; the loop below catches bindings the table does not list.
    EXPECT_GE(pt::bindings().size(), mustBeBound);
    // Runs a linear scan of the table per binding, which is fine for a table of this size.
    for (const pt::Binding& b : pt::bindings()) {
        bool listed = false;
        for (const Binding& row : table())
            listed = listed || (row.row != Row::LeftOut && row.row != Row::NoneAtAll &&
                                *row.control == b.control && row.kind == b.kind);
        // The control's text is printed to help identify an unlisted binding, since the handle
        // value alone says little.
        EXPECT_TRUE(listed) << "control " << b.control << " \"" << platform::get_text(b.control)
                            << "\", kind " << int(b.kind);
    }
}

}  // namespace
