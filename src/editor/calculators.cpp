/*
 * Drives the SHEETS CALC and RECTANGLES windows. Their entry fields are read into path's entry
 * structs, and path either analyzes them or makes a cutting program scaled by the current step
 * resolutions. The result is shown in the windows' fields or becomes the whole drawing. The
 * ANALYZE buttons only fill result fields; the MAKE buttons go through accept and, when path made
 * a program, through show_made_program_in_home_view. The RECTANGLES window holds busyFlag from its
 * opening until its CLOSE.
 */
#include "editor/calculators.h"

#include "editor/editor_state.h"
#include "model/drawing.h"
#include "path/rect_maker.h"
#include "path/sheet_calc.h"
#include "windows/handles.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "settings/settings_state.h"
#include "view/view.h"
#include "windows/path_notice.h"

#include <utility>

namespace editor {

namespace {

using namespace handles;

// A field's number; an empty field or text that is not a number counts as 0.
double field_value(platform::Control field) {
    return platform::object_from_text(platform::get_text(field)).value;
}

void show(const path::CalcMessage& m) { platform::message_box(m.text, m.title, m.style); }

// These are the current step resolutions, which startup_settings sets to 1.0 on each axis.
path::StepScale machine_scale() { return {settings::resolutionX, settings::resolutionY}; }

// Shows a refusal and rewrites the start field it names. Returns false then.
bool accept(const path::CalcProgram& p) {
    if (p.made) return true;
    show(p.refusal);
    if (p.correct == path::StartField::Y)
        platform::set_text(rectYStartField, platform::fmt("%g", p.correctedValue));
    else if (p.correct == path::StartField::X)
        platform::set_text(rectXStartField, platform::fmt("%g", p.correctedValue));
    return false;
}

// The made program becomes the whole drawing, prepared, in the cutting path
// and shown in the home view; nothing of it is selected. No undo snapshot is
// taken.
void show_made_program_in_home_view(const path::CalcProgram& p) {
    model::Drawing made;
    // The new drawing holds the program as its only entity.
    made.push_back(path::program_entity(p.points));
    model::replace_drawing(std::move(made));
    // The order is: replace the drawing, prepare and rebuild it, then zoom to the block.
    windows::prepare_and_rebuild_new_drawing_showing_notice();
    view::onclick_z2b();
}

path::SheetEntries sheet_entries() {
    path::SheetEntries e;
    e.xStart = field_value(sheetXStartField);
    e.yStart = field_value(sheetYStartField);
    // xEnd is taken from the X length field.
    e.xEnd = field_value(sheetXLengthField);
    const platform::Control thickness[3] = {sheetThicknessField1, sheetThicknessField2,
                                            sheetThicknessField3};
    const platform::Control count[3] = {sheetCountField1, sheetCountField2, sheetCountField3};
    // There are three thickness and piece-count pairs, read in field order 1 to 3.
    for (int g = 0; g < 3; ++g) {
        e.thickness[g] = field_value(thickness[g]);
        e.pieces[g] = field_value(count[g]);
    }
    return e;
}

path::RectEntries rect_entries() {
    return {field_value(rectXStartField),  field_value(rectYStartField),
            field_value(rectXLengthField), field_value(rectYLengthField),
            field_value(rectCountXField),  field_value(rectCountYField),
            field_value(rectOverrunHField), field_value(rectOverrunVField)};
}

void make_rectangles(path::RectMode mode) {
    const path::CalcProgram p = path::make_rect_program(rect_entries(), mode, machine_scale());
    if (accept(p)) show_made_program_in_home_view(p);
}

}  // namespace

void on_Click_but_ip_hpgl() { platform::open_window(sheetCalcWindow, 0); }

void on_Click_but_zt_calc() { platform::close_window(sheetCalcWindow); }

void on_Click_but_od_calc() {
    const path::SheetEntries e = sheet_entries();
    if (const auto refusal = path::sheet_count_refusal(e)) {
        // A refusal empties the height field so that no old height is left beside it.
        platform::set_text(sheetHeightField, "");
        show(*refusal);
        return;
    }
    // The height is shown to two decimals, so 41.666 shows as 41.67.
    platform::set_text(sheetHeightField, platform::fmt("%1.2f", path::sheet_block_height(e)));
}

void on_Click_but_pl_calc() {
    const path::CalcProgram p = path::make_sheet_program(sheet_entries(), machine_scale());
    // A refused program leaves the window open with its entries for correction; only a made
    // program closes it.
    if (!accept(p)) return;
    show_made_program_in_home_view(p);
    platform::close_window(sheetCalcWindow);
}

void on_Click_but_cube() {
    // busyFlag stays set until on_Click_msh_zt_calc, which the window's close box also reaches.
    if (warn_if_busy()) return;
    busyFlag = 1;
    model::workEntity.clear();
    view::clear_drawing_area();
    // The three result fields start at 0.00 until ANALYZE fills them.
    for (platform::Control f : {rectWidthResultField, rectHeightResultField, rectWidth2ResultField})
        platform::set_text(f, "0.00");
    platform::open_window(rectMakerWindow, 0);
}

void on_Click_msh_zt_calc() {
    platform::close_window(rectMakerWindow);
    busyFlag = 0;
}

void on_Click_msh_od_calc() {
    const path::RectAnalysis a = path::analyze_rectangles(rect_entries());
    if (a.refusal) {
        for (platform::Control f : {rectWidthResultField, rectHeightResultField, rectWidth2ResultField})
            platform::set_text(f, "");
        show(*a.refusal);
        return;
    }
    platform::set_text(rectWidthResultField, platform::fmt("%1.2f", a.width));
    platform::set_text(rectHeightResultField, platform::fmt("%1.2f", a.height));
    platform::set_text(rectWidth2ResultField, platform::fmt("%1.2f", a.width2));
    // A notice also moves the Y start field to the analysis's value, after the results are
    // written.
    if (!a.notice) return;
    show(*a.notice);
    platform::set_text(rectYStartField, platform::fmt("%g", a.yStart));
}

void mesh_write() {
    // verticalCycleCheck is checked in start-up stage 3, so VerticalCycle is the mode until the
    // box is unchecked.
    if (platform::is_checked(verticalCycleCheck)) mesh_write_vertical();
    else mesh_write_grid();
}

void mesh_write_grid() { make_rectangles(path::RectMode::Grid); }

void mesh_write_vertical() { make_rectangles(path::RectMode::VerticalCycle); }

}  // namespace editor
