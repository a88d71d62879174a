// The scripted mode for tests: queued answers, recorded boxes and dialogs,
// timers fired on demand, a settable screen and a test clock, and the
// operator's actions delivered as they would arrive.
#include "platform/qt_internal.h"
#include "platform/test_api.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace platform::test {

using namespace platform::detail;

// The Qt timer of each entry is deleted, which also nulls its QPointer, but the entry stays in the
// table with its interval, so a timer that was running before scripted mode began can still be
// fired by fire_timer.
void enable_scripted() {
    State& st = state();
    st.scripted = true;
    for (auto& [key, t] : st.timers) {
        delete t.timer.data();  // from now on only fire_timer ticks
    }
}

bool scripted() { return state().scripted; }

// Gives the shared state back the start values that State declares (a 1920 by 1080 screen, clock
// 0, no queued answers or files), after the controls and timers are gone. Scripted mode itself
// stays on; real boxes are switched off and glyph text back on.
void reset() {
    State& st = state();
    destroy_all();
    clear_timers();
    reset_test_input();
    st.screenHook = nullptr;
    st.quitRequested = false;
    st.wheelRemainder = 0;
    st.wheelTarget = 0;
    for (bool& k : st.keyState) k = false;
    for (bool& k : st.keyPressed) k = false;
    st.scriptedModifiers = 0;
    st.screenW = 1920;
    st.screenH = 1080;
    st.clock = 0;
    st.answers.clear();
    st.boxes.clear();
    st.boxHook = nullptr;
    st.realBoxes = false;
    st.files.clear();
    st.dialogs.clear();
    st.opened.clear();
    set_error_report_file("");
    use_glyph_text(true);
}

void queue_answer(int answer) { state().answers.push_back(answer); }
const std::vector<Box>& boxes() { return state().boxes; }
void clear_boxes() { state().boxes.clear(); }
void show_real_boxes(bool on) { state().realBoxes = on; }

void queue_file(std::string path) { state().files.push_back(std::move(path)); }
const std::vector<Dialog>& dialogs() { return state().dialogs; }

void set_screen_size(int w, int h) {
    state().screenW = w;
    state().screenH = h;
}
// Masking with 0xFF keeps any code inside the 256 entries of both arrays (0x141 lands on 0x41). A
// press also sets keyPressed, and a release leaves it set, so a press and release between two asks
// still counts as a press.
void set_key_down(int vk, bool down) {
    state().keyState[vk & 0xFF] = down;
    if (down) state().keyPressed[vk & 0xFF] = true;
}
// Reads only keyState, so a pending press stays for key_down to take.
bool key_held(int vk) { return state().keyState[vk & 0xFF]; }
void set_modifiers(int mask) { state().scriptedModifiers = mask; }
void advance_clock(long long ms) { state().clock += ms; }

// Runs the Timer handler at once, as one tick would; a timer that is not running fires nothing.
bool fire_timer(Control window, int id) {
    if (!timer_running(window, id)) return false;
    fire_timer_now(window, id);
    return true;
}

// at() is reached only after timer_running has answered yes for this window and id.
int timer_interval(Control window, int id) {
    if (!timer_running(window, id)) return 0;
    return state().timers.at({window, id}).ms;
}

void click(Control c) {
    Rec* r = rec(c);
    if (!r) return;
    // A real click: a check box ticks, a radio button clears its group, a
    // disabled control does nothing.
    if (auto* b = qobject_cast<QAbstractButton*>(r->inner.data())) b->click();
    else deliver_click(c);
}

// Goes through Qt's close, so the frame's own close handling runs as for the close box; a child
// control, or one whose frame widget is gone, is ignored.
void close_request(Control window) {
    Rec* r = rec(window);
    if (r && r->outer && r->topLevel) r->outer->close();
}

void mouse(Control c, int event, int x, int y, int flags) { deliver_mouse(c, event, x, y, flags); }

void key_down(int vk, int mods) {
    // Alt combinations and F10 are system keys, which the hook never sees.
    if ((mods & MOD_ALT) || vk == 18 || vk == 121) return;
    // The test's modifiers are added to the mask only for this one delivery and restored
    // afterwards. The key goes to the focused control while it still exists, else to Screen.
    State& st = state();
    int saved = st.scriptedModifiers;
    st.scriptedModifiers |= mods;
    deliver_key_down(rec(st.focus) ? st.focus : Screen, vk, false);
    st.scriptedModifiers = saved;
}

void key_up(Control c, int vk, int mods) { deliver_key_up(c, vk, mods); }

// The text replaces the whole field, e.g. "12a3" typed into a DigitsField becomes "123". The
// toolkit's signals are blocked while the text is set so that the program sees exactly one Change:
// CBN_EDITCHANGE for a combo box, EN_CHANGE for any other field. A control that is neither a line
// edit nor a combo box gets nothing and no Change.
void type_text(Control field, std::string_view text) {
    Rec* r = rec(field);
    if (!r || !r->inner) return;
    std::string t(text);
    if (r->kind == Kind::DigitsField)  // typed keys other than digits are refused
        std::erase_if(t, [](char ch) { return ch < '0' || ch > '9'; });
    QString q = QString::fromStdString(t);
    if (auto* e = qobject_cast<QLineEdit*>(r->inner.data())) {
        QSignalBlocker block(e);
        e->setText(q);
    } else if (auto* cb = qobject_cast<QComboBox*>(r->inner.data())) {
        QSignalBlocker block(cb->lineEdit());
        cb->setEditText(q);
    } else {
        return;
    }
    deliver_change(field, r->kind == Kind::ComboBox ? CBN_EDITCHANGE : EN_CHANGE);
}

// Text that no item matches does nothing and fires no Change. The combo box and its edit line are
// both blocked while the index and the edit text are set, so the only notification is the single
// CBN_SELCHANGE after the block ends.
void choose_item(Control combo, std::string_view text) {
    Rec* r = rec(combo);
    auto* cb = r ? qobject_cast<QComboBox*>(r->inner.data()) : nullptr;
    if (!cb) return;
    int index = cb->findText(QString::fromUtf8(text.data(), int(text.size())), Qt::MatchExactly);
    if (index < 0) return;
    {
        QSignalBlocker block(cb);
        QSignalBlocker blockEdit(cb->lineEdit());
        cb->setCurrentIndex(index);
        cb->setEditText(cb->itemText(index));
    }
    deliver_change(combo, CBN_SELCHANGE);
}

void scroll(Control bar, int pos) {
    Rec* r = rec(bar);
    auto* sb = r ? qobject_cast<QAbstractSlider*>(r->inner.data()) : nullptr;
    if (!sb) return;
    {
        QSignalBlocker block(sb);
        sb->setValue(pos);
    }
    // The slider clamps setValue to its range, so the position delivered is what the bar now
    // holds: 150 on a bar of 0 to 100 delivers 100.
    deliver_scroll(bar, sb->value());
}

void on_box(std::function<void(const Box&)> hook) { state().boxHook = std::move(hook); }

const std::vector<std::string>& opened_addresses() { return state().opened; }

bool minimised(Control window) {
    Rec* r = rec(window);
    return r && r->topLevel && r->outer && r->outer->isMinimized();
}

namespace {

// target<Sig*>() is non-null only when the function holds a plain function pointer of exactly this
// signature, whose address is returned. An empty function gives 0, and a lambda or bound object
// gives kNotARoutine.
template <class Sig>
std::uintptr_t routine_of(const std::function<Sig>& h) {
    if (!h) return 0;
    if (auto* target = h.template target<Sig*>()) return reinterpret_cast<std::uintptr_t>(*target);
    return kNotARoutine;
}

// The close request handler has no EventKind, so it is never reported; a kind outside the switch
// gives 0.
std::uintptr_t routine_of(const Handlers& on, EventKind kind) {
    switch (kind) {
        case Mouse: return routine_of(on.mouse);
        case Click: return routine_of(on.click);
        case KeyUp: return routine_of(on.keyUp);
        case Change: return routine_of(on.change);
        case Scroll: return routine_of(on.scroll);
        case Timer: return routine_of(on.timer);
        case Paint: return routine_of(on.paint);
        case Event: return routine_of(on.event);
    }
    return 0;
}

// The kinds bindings() checks for each control, in the order they are listed.
constexpr EventKind kKinds[] = {Mouse, Click, KeyUp, Change, Scroll, Timer, Paint, Event};

}  // namespace

std::uintptr_t bound_routine(Control c, EventKind kind) {
    // The Screen has only the program-wide hook, so every kind but Event gives 0.
    if (c == Screen) return kind == Event ? routine_of(state().screenHook) : 0;
    Rec* r = rec(c);
    return r ? routine_of(r->on, kind) : 0;
}

// Lists the Screen's hook first, then controls in id order; slot 0 and destroyed controls are
// empty pointers and are skipped.
std::vector<Binding> bindings() {
    std::vector<Binding> found;
    if (state().screenHook) found.push_back({Screen, Event});
    for (const auto& r : state().recs)
        if (r)
            for (EventKind kind : kKinds)
                if (routine_of(r->on, kind) != 0) found.push_back({r->id, kind});
    return found;
}

}  // namespace platform::test
