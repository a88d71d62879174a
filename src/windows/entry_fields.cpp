// Entry fields of the grid, the foam block and the snap size, the snap-size
// buttons, the two scale combo boxes and the caption timers.
#include "windows/entry_fields.h"

#include "windows/handles.h"
#include "platform/numtext.h"
#include "settings/elements.h"

namespace windows {

namespace {

using platform::rgb;

constexpr int kTimerId = 1;
constexpr int kCaptionMs = 900;

constexpr platform::Colour kAccepted = rgb(0, 255, 0);
constexpr platform::Colour kBlockGroupBack = rgb(0, 255, 255);
constexpr platform::Colour kScaleLabelBack = rgb(224, 224, 224);
constexpr platform::Colour kPrecisionChanged = rgb(200, 255, 200);
constexpr platform::Colour kModeChanged = rgb(180, 255, 200);

using namespace settings;

// "ERR" in red on the group. It stays until an entry of that group is
// taken: the timer an entry taken just before it (in the same Enter)
// started would otherwise put the normal caption back 900 ms later.
void refused_caption(platform::Control group) {
    platform::set_background(group, kRefusedBack);
    platform::set_text(group, kRefusedCaption);
    platform::stop_timer(group, kTimerId);
}

// The group's own caption again after "UPDATED ". A group that says "ERR"
// keeps it: a refusal stays until an entry of that group is taken, and the
// timer of an entry taken in the other group must not end it.
void restore_group_caption(platform::Control group, platform::Colour back, const std::string& caption) {
    if (platform::get_text(group) == kRefusedCaption) return;
    platform::set_background(group, back);
    platform::set_text(group, "");
    platform::set_text(group, caption);
}

// The field shows element k's value in force.
void show_in_force(platform::Control field, int k) { platform::set_text(field, platform::fmt("%1.3f", element(k))); }

void refuse(platform::Control field, platform::Control group) {
    platform::select_all_text(field);
    refused_caption(group);
}

// The snap field's label as it reads while the snap in use is the one typed
// or chosen last.
void show_snap_label_normal() {
    platform::set_background(handles::snapSizeLabel, kSnapLabelBack);
    platform::set_text(handles::snapSizeLabel, kSnapLabelCaption);
}

void set_snap_size(double mm) {
    set_element(kElemSnapSize, mm);
    platform::set_text(handles::snapField, platform::fmt("%1.4f", mm));
    show_snap_label_normal();
}

void scale_label_updated(platform::Control label, platform::Colour back) {
    platform::set_background(label, back);
    platform::set_text(label, "UPDATED");
    platform::start_timer(handles::scaleModeCombo, kTimerId, kCaptionMs);
}

// One of the two scale combo boxes: its codes' texts, where a code goes,
// the code in force, and the code that was in force when the typing into
// the box began (0 while no typed entry is open).
struct ScaleCombo {
    platform::Control combo, label;
    platform::Colour changed;
    int (*code_of)(std::string_view);
    const char* (*text_of)(double);
    void (*set)(int);
    int (*in_force)();
    int* beforeEntry;
};

ScaleCombo precision_combo() {
    return {handles::scalePrecisionCombo, handles::scalePrecisionLabel, kPrecisionChanged,
            scale_precision_code, scale_precision_text, set_scale_precision,
            [] { return scalePrecision; }, &scalePrecisionBeforeEntry};
}

ScaleCombo mode_combo() {
    return {handles::scaleModeCombo, handles::scaleModeLabel, kModeChanged, scale_mode_code,
            scale_mode_text, set_scale_mode, [] { return static_cast<int>(scaleMode); },
            &scaleModeBeforeEntry};
}

// A typed entry is finished (Enter, the focus leaving the box): a text that
// names no code is refused. The code in force before the typing began stays,
// the box shows it again and the label says "ERR". It stays until the next
// change is taken: the timer that a code typed on the way started ("low" on
// the way to "lowx") is ended first, with the captions it would restore.
void finish_scale_entry(const ScaleCombo& c) {
    if (*c.beforeEntry == 0) return;  // nothing typed since the last entry
    if (c.code_of(platform::get_text(c.combo)) == 0) {
        c.set(*c.beforeEntry);
        if (const char* shown = c.text_of(c.in_force())) platform::set_text(c.combo, shown);
        onTimer_sclTimer(kTimerId);
        refused_caption(c.label);
    }
    *c.beforeEntry = 0;
}

// A change of the box's text. A choice from the list, or a typed text that
// names a code, sets that code and says "UPDATED". While the operator types,
// any other text puts back the code that was in force when the typing
// began, and says nothing: nothing was updated.
void take_scale_text(const ScaleCombo& c) {
    const int notification = platform::change_notification();
    if (notification == platform::CBN_KILLFOCUS) return finish_scale_entry(c);
    const bool typing = notification == platform::CBN_EDITCHANGE;
    if (typing && *c.beforeEntry == 0) *c.beforeEntry = c.in_force();
    if (const int code = c.code_of(platform::get_text(c.combo))) {
        c.set(code);
        scale_label_updated(c.label, c.changed);
    } else if (*c.beforeEntry != 0) {
        c.set(*c.beforeEntry);
    }
    if (!typing) *c.beforeEntry = 0;  // a choice from the list ends the entry
}

}  // namespace

NumberEntry check_number_field(platform::Control field, platform::Control group, int element) {
    const NumberEntry entry = check_number_text(platform::get_text(field), element);
    if (entry.status == EntryStatus::Empty) return entry;
    if (entry.status == EntryStatus::Refused) {
        // The value in force stays and the field shows it again, selected so
        // that what is typed next replaces it.
        if (element) show_in_force(field, element);
        refuse(field, group);
        return entry;
    }
    platform::set_text(field, platform::fmt("%1.3f", entry.value));
    platform::set_background(group, kAccepted);
    platform::set_text(group, "UPDATED ");
    platform::set_focus(group);
    platform::start_timer(group, kTimerId, kCaptionMs);
    return entry;
}

bool take_grid_entries(int key, int shift) {
    if (key != platform::VK_RETURN) return false;
    using namespace handles;
    const NumberEntry spacing = check_number_field(gridSpacingField, gridGroup, kElemGridSpacing);
    if (spacing.status != EntryStatus::Accepted) {
        // A refused spacing takes nothing: the major-lines field, which is
        // not checked then, shows the count in force, not what was typed.
        if (spacing.status == EntryStatus::Refused) show_in_force(gridMajorEveryField, kElemGridMajorEvery);
        return false;
    }
    set_element(kElemGridSpacing, spacing.value);
    gridSpacing = spacing.value;
    const NumberEntry every = check_number_field(gridMajorEveryField, gridGroup, kElemGridMajorEvery);
    if (every.status == EntryStatus::Accepted) set_element(kElemGridMajorEvery, every.value);
    // A refused count keeps the one in force, which goes with the spacing
    // just taken: the grid is drawn again with both.
    gridMajorSpacing = gridSpacing * element(kElemGridMajorEvery);
    return true;
}

bool take_block_entries(int key, int shift) {
    if (key != platform::VK_RETURN) return false;
    using namespace handles;
    const struct {
        platform::Control field;
        int element;
        double& working;
    } fields[] = {
        {blockStartField, kElemBlockStart, blockStart},
        {blockLengthXField, kElemBlockLengthX, blockLengthX},
        {blockHeightYField, kElemBlockHeightY, blockHeightY},
    };
    bool refused = false;
    for (const auto& f : fields) {
        const NumberEntry entry = check_number_field(f.field, foamBlockGroup, f.element);
        if (entry.status == EntryStatus::Accepted) {
            set_element(f.element, entry.value);
            f.working = entry.value;
        }
        // A refused field shows its value in force; an empty one stays empty.
        refused = refused || entry.status == EntryStatus::Refused;
    }
    // A field taken after a refused one must not leave "UPDATED " standing:
    // it would say that everything typed is in force.
    if (refused) refused_caption(foamBlockGroup);
    return true;
}

void on_lost_snap(int key, int shift) {
    if (key != platform::VK_RETURN) return;
    using handles::snapField;
    const NumberEntry entry = check_number_field(snapField, handles::gridGroup, kElemSnapSize);
    if (entry.status == EntryStatus::Accepted) {
        set_element(kElemSnapSize, entry.value);
        show_snap_label_normal();
    } else if (entry.status == EntryStatus::Refused) {
        // Refused: the field goes back to the snap in use, selected for the
        // next entry, and its own label beside it says "ERR" on red until a
        // snap size is taken (the settings window, which the check tells as
        // well, is mostly hidden).
        set_snap_size(element(kElemSnapSize));
        refuse(snapField, handles::snapSizeLabel);
    }
}

void but_sna_01() { set_snap_size(0.1); }
void but_sna_1() { set_snap_size(1); }
void but_sna_5() { set_snap_size(5); }
void but_sna_10() { set_snap_size(10); }

void on_lost_scale() { take_scale_text(precision_combo()); }
void on_lost_scaltyp() { take_scale_text(mode_combo()); }

void on_enter_scale(int key, int) {
    if (key == platform::VK_RETURN) finish_scale_entry(precision_combo());
}
void on_enter_scaltyp(int key, int) {
    if (key == platform::VK_RETURN) finish_scale_entry(mode_combo());
}

void onTimer_sgTimer(int id) {
    using namespace handles;
    platform::stop_timer(gridGroup, kTimerId);
    platform::stop_timer(foamBlockGroup, kTimerId);
    restore_group_caption(gridGroup, gridGroupColor, kGridGroupCaption);
    restore_group_caption(foamBlockGroup, kBlockGroupBack, kBlockGroupCaption);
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
