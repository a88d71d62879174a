// Entry fields of the grid, the foam block and the snap size, the snap-size
// buttons, the two scale combo boxes and the caption timers.
#include "windows/settings_controls.h"

#include "windows/handles.h"
#include "platform/numtext.h"
#include "settings/elements.h"

namespace windows {

namespace {

using platform::rgb;

constexpr int kTimerId = 1;
constexpr int kCaptionMs = 900;

constexpr platform::Colour kAccepted = rgb(0, 255, 0);
constexpr platform::Colour kRefused = rgb(255, 0, 0);
constexpr platform::Colour kGridGroupBack = rgb(170, 165, 255);
constexpr platform::Colour kBlockGroupBack = rgb(0, 255, 255);
constexpr platform::Colour kScaleLabelBack = rgb(224, 224, 224);
constexpr platform::Colour kPrecisionChanged = rgb(200, 255, 200);
constexpr platform::Colour kModeChanged = rgb(180, 255, 200);

using namespace settings;

void refuse(platform::Control field, platform::Control group) {
    platform::select_all_text(field);
    platform::set_background(group, kRefused);
    platform::set_text(group, "ERR");
}

// The snap field's label as it reads while the snap in use is the one typed
// or chosen last.
void show_snap_label_normal() {
    platform::set_background(handles::snapSizeLabel, kSnapLabelBack);
    platform::set_text(handles::snapSizeLabel, kSnapLabelCaption);
}

void set_snap_size(double mm) {
    cfg(kElemSnapSize) = mm;
    platform::set_text(handles::snapField, platform::fmt("%1.4f", mm));
    show_snap_label_normal();
}

void scale_label_updated(platform::Control label, platform::Colour back) {
    platform::set_background(label, back);
    platform::set_text(label, "UPDATED");
    platform::start_timer(handles::scaleModeCombo, kTimerId, kCaptionMs);
}

}  // namespace

double check_number_field(platform::Control field, platform::Control group, int element) {
    const NumberEntry entry = check_number_text(platform::get_text(field), element);
    if (entry.status == EntryStatus::Empty) return 0;
    if (entry.status == EntryStatus::Refused) {
        refuse(field, group);
        return 0;
    }
    const double v = entry.value;
    platform::set_text(field, platform::fmt("%1.3f", v));
    platform::set_background(group, kAccepted);
    platform::set_text(group, "UPDATED ");
    platform::set_focus(group);
    platform::start_timer(group, kTimerId, kCaptionMs);
    return v;
}

bool on_lost_grid(int key, int shift) {
    if (key != platform::VK_RETURN) return false;
    using namespace handles;
    const double v = check_number_field(gridSpacingField, gridGroup, kElemGridSpacing);
    if (v == 0) return false;
    cfg(kElemGridSpacing) = v;
    gridSpacing = v;
    const double w = check_number_field(gridMajorEveryField, gridGroup, kElemGridMajorEvery);
    if (w == 0) return false;
    cfg(kElemGridMajorEvery) = w;
    gridMajorSpacing = gridSpacing * w;
    return true;
}

bool on_lost_bloe(int key, int shift) {
    if (key != platform::VK_RETURN) return false;
    using namespace handles;
    if (double v = check_number_field(blockStartField, foamBlockGroup, kElemBlockStart); v != 0) {
        cfg(kElemBlockStart) = v;
        blockStart = v;
    }
    if (double v = check_number_field(blockLengthXField, foamBlockGroup, kElemBlockLengthX); v != 0) {
        cfg(kElemBlockLengthX) = v;
        blockLengthX = v;
    }
    if (double v = check_number_field(blockHeightYField, foamBlockGroup, kElemBlockHeightY); v != 0) {
        cfg(kElemBlockHeightY) = v;
        blockHeightY = v;
    }
    return true;
}

void on_lost_snap(int key, int shift) {
    if (key != platform::VK_RETURN) return;
    using handles::snapField;
    const double v = check_number_field(snapField, handles::gridGroup);
    if (v != 0) {
        cfg(kElemSnapSize) = v;
        show_snap_label_normal();
    } else if (!platform::get_text(snapField).empty()) {
        // Refused: the field goes back to the snap in use, selected for the
        // next entry, and its own label beside it says "ERR" on red until a
        // snap size is taken (the settings window, which the check tells as
        // well, is mostly hidden).
        set_snap_size(cfg(kElemSnapSize));
        refuse(snapField, handles::snapSizeLabel);
    }
}

void but_sna_01() { set_snap_size(0.1); }
void but_sna_1() { set_snap_size(1); }
void but_sna_5() { set_snap_size(5); }
void but_sna_10() { set_snap_size(10); }

void on_lost_scale() {
    set_scale_precision(scale_precision_code(platform::get_text(handles::scalePrecisionCombo)));
    scale_label_updated(handles::scalePrecisionLabel, kPrecisionChanged);
}

void on_lost_scaltyp() {
    set_scale_mode(scale_mode_code(platform::get_text(handles::scaleModeCombo)));
    scale_label_updated(handles::scaleModeLabel, kModeChanged);
}

void onTimer_sgTimer(int id) {
    using namespace handles;
    platform::stop_timer(gridGroup, kTimerId);
    platform::stop_timer(foamBlockGroup, kTimerId);
    platform::set_background(gridGroup, kGridGroupBack);
    platform::set_text(gridGroup, "");
    platform::set_text(gridGroup, kGridGroupCaption);
    platform::set_background(foamBlockGroup, kBlockGroupBack);
    platform::set_text(foamBlockGroup, "");
    platform::set_text(foamBlockGroup, kBlockGroupCaption);
}

void onTimer_sclTimer(int id) {
    using namespace handles;
    platform::stop_timer(scaleModeCombo, kTimerId);
    platform::set_background(scaleModeLabel, kScaleLabelBack);
    platform::set_text(scaleModeLabel, "SCALE mode");
    platform::set_background(scalePrecisionLabel, kScaleLabelBack);
    platform::set_text(scalePrecisionLabel, "SCALE precision");
}

}  // namespace windows
