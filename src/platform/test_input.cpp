// The operator's input for tests as real Qt events: keys and mouse buttons
// enter where the window system's events enter Qt, so Qt's own routing (the
// window, its focused widget or the widget under the pointer, a dropped-down
// list, a popup) and the layer's dispatch are what is tested.
#include "platform/qt_internal.h"
#include "platform/test_api.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QWheelEvent>
#include <QWindow>

// The window system's entry points that QtTest drives; QtGui exports them.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false,
                                    ushort count = 1);
// Declared here because QtGui exports these entry points without a public header; events made
// through them take the path that the window system's events take.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);

namespace platform::test {

using namespace platform::detail;

namespace {

// A key of 0 means no Qt key, and key_event drops it; keypad adds Qt's keypad modifier, and text
// is the character the key types, if any.
struct QtKey {
    QtKey(int k = 0, QString t = {}, bool kp = false) : key(k), text(std::move(t)), keypad(kp) {}
    int key;
    QString text;
    bool keypad;
};

// A virtual-key code as the Qt key that a US keyboard sends for it.
QtKey qt_key(int vk, int mods) {
    // Typed keys carry their character only without Ctrl and Alt, as a keyboard sends: 'A' gives
    // Key_A with "a", with Shift "A", with Ctrl no text.
    const bool shift = mods & MOD_SHIFT, plain = !(mods & (MOD_CTRL | MOD_ALT));
    const bool keypad = mods & KEYPAD;
    auto typed = [&](int key, char lower, char upper) {
        return QtKey{key, plain ? QString(QChar(shift ? upper : lower)) : QString(), keypad};
    };
    if (vk >= 'A' && vk <= 'Z') return typed(Qt::Key_A + (vk - 'A'), char(vk - 'A' + 'a'), char(vk));
    if (vk >= '0' && vk <= '9') return typed(Qt::Key_0 + (vk - '0'), char(vk), char(vk));
    // Keypad digits always carry their digit and the keypad flag, whatever the modifiers.
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) {
        char d = char('0' + vk - VK_NUMPAD0);
        return QtKey{Qt::Key_0 + (vk - VK_NUMPAD0), QString(QChar(d)), true};
    }
    // F1 to F24, which type nothing.
    if (vk >= VK_F1 && vk <= VK_F1 + 23) return QtKey{Qt::Key_F1 + (vk - VK_F1), {}, false};
    switch (vk) {
    case VK_BACK: return QtKey{Qt::Key_Backspace, "\b"};
    case VK_TAB: return QtKey{Qt::Key_Tab, "\t"};
    // The KEYPAD bit chooses Key_Enter over Key_Return; both type a carriage return.
    case VK_RETURN: return QtKey{keypad ? Qt::Key_Enter : Qt::Key_Return, "\r", keypad};
    case VK_SHIFT: return QtKey{Qt::Key_Shift};
    case VK_CONTROL: return QtKey{Qt::Key_Control};
    case 18: return QtKey{Qt::Key_Alt};
    case VK_ESCAPE: return QtKey{Qt::Key_Escape, "\x1b"};
    case VK_SPACE: return typed(Qt::Key_Space, ' ', ' ');
    case VK_PRIOR: return QtKey{Qt::Key_PageUp, {}, keypad};
    case VK_NEXT: return QtKey{Qt::Key_PageDown, {}, keypad};
    case VK_END: return QtKey{Qt::Key_End, {}, keypad};
    case VK_HOME: return QtKey{Qt::Key_Home, {}, keypad};
    case VK_LEFT: return QtKey{Qt::Key_Left, {}, keypad};
    case VK_UP: return QtKey{Qt::Key_Up, {}, keypad};
    case VK_RIGHT: return QtKey{Qt::Key_Right, {}, keypad};
    case VK_DOWN: return QtKey{Qt::Key_Down, {}, keypad};
    case VK_INSERT: return QtKey{Qt::Key_Insert, {}, keypad};
    case VK_DELETE: return QtKey{Qt::Key_Delete, "\x7f", keypad};
    case VK_MULTIPLY: return QtKey{Qt::Key_Asterisk, "*", true};
    case VK_ADD: return QtKey{Qt::Key_Plus, "+", true};
    case VK_SUBTRACT: return QtKey{Qt::Key_Minus, "-", true};
    case VK_DECIMAL: return QtKey{Qt::Key_Period, ".", true};
    case VK_DIVIDE: return QtKey{Qt::Key_Slash, "/", true};
    // The shifted character of a US layout takes its own Qt key: VK_OEM_PLUS with Shift is
    // Key_Plus "+", without it Key_Equal "=".
    case VK_OEM_PLUS: return shift ? typed(Qt::Key_Plus, '+', '+') : typed(Qt::Key_Equal, '=', '=');
    case VK_OEM_COMMA: return shift ? typed(Qt::Key_Less, '<', '<') : typed(Qt::Key_Comma, ',', ',');
    case VK_OEM_MINUS:
        return shift ? typed(Qt::Key_Underscore, '_', '_') : typed(Qt::Key_Minus, '-', '-');
    case VK_OEM_PERIOD:
        return shift ? typed(Qt::Key_Greater, '>', '>') : typed(Qt::Key_Period, '.', '.');
    // Any other code gives key 0, so nothing is sent.
    default: return QtKey{};
    }
}

// The KEYPAD bit is not read here; key_event adds the keypad modifier from the key itself.
Qt::KeyboardModifiers qt_mods(int mods) {
    Qt::KeyboardModifiers m;
    if (mods & MOD_SHIFT) m |= Qt::ShiftModifier;
    if (mods & MOD_CTRL) m |= Qt::ControlModifier;
    if (mods & MOD_ALT) m |= Qt::AltModifier;
    return m;
}

// The top-level widget of the control's client area; null for an unknown control or one without a
// widget.
QWidget* top_of(Control c) {
    Rec* r = rec(c);
    return r && r->inner ? r->inner->window() : nullptr;
}

// The window that a key typed now goes to. An open popup (a dropped-down list)
// holds the keyboard; otherwise `c`'s window is activated and `c` focused, as
// a click into it would.
QWindow* key_window(Control c) {
    // Events are processed after activation so that the window is active before the focus is
    // checked and set.
    if (QWidget* popup = QApplication::activePopupWidget()) return popup->windowHandle();
    QWidget* top = top_of(c);
    if (!top || !top->isVisible()) return nullptr;
    if (QApplication::activeWindow() != top) {
        top->activateWindow();
        QCoreApplication::processEvents();
    }
    Rec* r = rec(c);
    // The focus proxy is the widget that actually takes the focus for the control; set_focus is
    // called only when that widget lacks it. r->inner exists here, since top_of found a window
    // through it.
    QWidget* target = r->inner->focusProxy() ? r->inner->focusProxy() : r->inner.data();
    if (target->window()->focusWidget() != target) set_focus(c);
    return top->windowHandle();
}

void key_event(Control c, bool press, const QtKey& k, int mods, bool repeat) {
    if (!k.key) return;
    QWindow* window = key_window(c);
    if (!window) return;
    Qt::KeyboardModifiers m = qt_mods(mods);
    if (k.keypad) m |= Qt::KeypadModifier;
    // In scripted mode the modifier mask is the test's; it holds the key's
    // modifiers while the key is handled.
    State& st = state();
    const int saved = st.scriptedModifiers;
    // Only the Shift, Ctrl and Alt bits enter the mask; KEYPAD is kept out.
    st.scriptedModifiers |= mods & (MOD_SHIFT | MOD_CTRL | MOD_ALT);
    qt_handleKeyEvent(window, press ? QEvent::KeyPress : QEvent::KeyRelease, k.key, m, k.text, repeat);
    // Processing the events the key posted while the mask is still held means the layer's handlers
    // see the key's modifiers; the mask is restored only afterwards.
    QCoreApplication::processEvents();
    st.scriptedModifiers = saved;
}

}  // namespace

// Mouse buttons held down by send_mouse, and the time stamps of its events:
// a press comes long after the previous one unless it is the second press of
// a double click.
Qt::MouseButtons heldButtons;
// A first press advances the stamp by 5000, far past any double-click interval, and every other
// event by 1. So down at 5000, up at 5001, and a 515 press at 5002 are two presses 2 apart, which
// Qt pairs into a double click.
int mouseTime = 0;

void send_key_press(Control c, int vk, int mods, bool repeat) {
    key_event(c, true, qt_key(vk, mods), mods, repeat);
}

void send_key_release(Control c, int vk, int mods, bool repeat) {
    key_event(c, false, qt_key(vk, mods), mods, repeat);
}

void send_key(Control c, int vk, int mods) {
    send_key_press(c, vk, mods);
    send_key_release(c, vk, mods);
}

void send_text(Control c, std::string_view text) {
    for (char ch : text) {
        const unsigned char u = static_cast<unsigned char>(ch);
        if (u < 0x20 || u >= 0x7F) continue;
        // Qt's key codes of the printable ASCII characters are their upper-case codes.
        const QtKey k{u >= 'a' && u <= 'z' ? u - 'a' + 'A' : u, QString(QChar(u))};
        key_event(c, true, k, 0, false);
        key_event(c, false, k, 0, false);
    }
}

void send_mouse(Control c, int message, int x, int y, int flags) {
    Rec* r = rec(c);
    QWidget* top = top_of(c);
    if (!r || !top || !top->isVisible() || !top->windowHandle()) return;
    QEvent::Type type = QEvent::MouseMove;
    Qt::MouseButton button = Qt::NoButton;
    bool second = false;
    switch (message) {
    case WM_MOUSEMOVE: break;
    case WM_LBUTTONDBLCLK: second = true; [[fallthrough]];
    case WM_LBUTTONDOWN: type = QEvent::MouseButtonPress, button = Qt::LeftButton; break;
    case WM_LBUTTONUP: type = QEvent::MouseButtonRelease, button = Qt::LeftButton; break;
    case WM_RBUTTONDBLCLK: second = true; [[fallthrough]];
    case WM_RBUTTONDOWN: type = QEvent::MouseButtonPress, button = Qt::RightButton; break;
    case WM_RBUTTONUP: type = QEvent::MouseButtonRelease, button = Qt::RightButton; break;
    case 521: second = true; [[fallthrough]];
    case 519: type = QEvent::MouseButtonPress, button = Qt::MiddleButton; break;
    case 520: type = QEvent::MouseButtonRelease, button = Qt::MiddleButton; break;
    default: return;
    }
    if (type == QEvent::MouseButtonPress) heldButtons |= button;
    if (type == QEvent::MouseButtonRelease) heldButtons &= ~button;
    mouseTime += (type == QEvent::MouseButtonPress && !second) ? 5000 : 1;
    // x and y are in the control's client area; Qt wants them in the top-level window's
    // coordinates, where it finds the widget on top.
    const QPoint local = r->inner->mapTo(top, QPoint(x, y));
    QWindow* window = top->windowHandle();
    qt_handleMouseEvent(window, QPointF(local), window->mapToGlobal(QPointF(local)), heldButtons,
                        button, type, qt_mods(flags), mouseTime);
    QCoreApplication::processEvents();
}

// Aims at half the width and height that get_position reports; the pointer moves there first, as a
// real click would.
void send_click(Control c) {
    int x, y, w, h;
    get_position(c, x, y, w, h);
    send_mouse(c, WM_MOUSEMOVE, w / 2, h / 2);
    send_mouse(c, WM_LBUTTONDOWN, w / 2, h / 2);
    send_mouse(c, WM_LBUTTONUP, w / 2, h / 2);
}

// The buttons held are those send_mouse still holds plus the flag bits 8, 16 and 32; the turn is
// an angle delta only, with no pixel delta.
void send_wheel(Control c, int x, int y, int delta, int flags) {
    Rec* r = rec(c);
    QWidget* top = top_of(c);
    if (!r || !top || !top->isVisible() || !top->windowHandle()) return;
    const QPoint local = r->inner->mapTo(top, QPoint(x, y));
    QWindow* window = top->windowHandle();
    Qt::MouseButtons held = heldButtons;
    if (flags & 8) held |= Qt::LeftButton;
    if (flags & 16) held |= Qt::RightButton;
    if (flags & 32) held |= Qt::MiddleButton;
    // The window finds the widget under the pointer and hands the turn on.
    QWheelEvent e(QPointF(local), window->mapToGlobal(QPointF(local)), QPoint(), QPoint(0, delta),
                  held, qt_mods(flags), Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &e);
    QCoreApplication::processEvents();
}

// The box is parented to the owner's window so that it lies over it, and made non-modal so show()
// returns. Keys go straight to its window with no modifiers, and the box is deleted right
// afterwards; a code with no Qt key shows and removes it without a key.
void send_key_to_foreign_window(Control owner, int vk) {
    QWidget* top = top_of(owner);
    if (!top || !top->isVisible()) return;
    // A message box of Qt's own, shown without its event loop.
    auto* box = new QMessageBox(QMessageBox::Information, "Foreign box", "text", QMessageBox::Ok, top);
    box->setWindowModality(Qt::NonModal);
    box->show();
    box->activateWindow();
    QCoreApplication::processEvents();
    const QtKey k = qt_key(vk, 0);
    if (box->windowHandle() && k.key) {
        qt_handleKeyEvent(box->windowHandle(), QEvent::KeyPress, k.key, Qt::NoModifier, k.text);
        qt_handleKeyEvent(box->windowHandle(), QEvent::KeyRelease, k.key, Qt::NoModifier, k.text);
    }
    delete box;
    QCoreApplication::processEvents();
}

// Without a modal box the answer is false; with a box but a code that has no Qt key, nothing is
// sent and the answer is true. Otherwise the answer is whether the same box is still the active
// modal widget after the key.
bool send_key_to_open_box(int vk, bool autoRepeat) {
    QWidget* box = QApplication::activeModalWidget();
    const QtKey k = qt_key(vk, 0);
    if (!box || !box->windowHandle() || !k.key) return box != nullptr;
    qt_handleKeyEvent(box->windowHandle(), QEvent::KeyPress, k.key, Qt::NoModifier, k.text, autoRepeat);
    qt_handleKeyEvent(box->windowHandle(), QEvent::KeyRelease, k.key, Qt::NoModifier, k.text, autoRepeat);
    QCoreApplication::processEvents();
    return QApplication::activeModalWidget() == box;
}

// The view's window differs from the combo box's own window only while the list is a window of its
// own; a hidden list gives 0.
int dropped_list_height(Control combo) {
    Rec* r = rec(combo);
    auto* cb = r ? qobject_cast<QComboBox*>(r->inner.data()) : nullptr;
    if (!cb || !cb->view()) return 0;
    QWidget* list = cb->view()->window();
    return list && list != cb->window() && list->isVisible() ? list->height() : 0;
}

// Grabs the frame widget as drawn, converted to RGB32 so that each pixel is one 32-bit word;
// from_rgb32 drops the alpha byte. An unknown control gives an empty vector with w and h 0.
std::vector<Colour> grab(Control c, int& w, int& h) {
    Rec* r = rec(c);
    w = h = 0;
    if (!r || !r->outer) return {};
    QImage img = r->outer->grab().toImage().convertToFormat(QImage::Format_RGB32);
    w = img.width();
    h = img.height();
    std::vector<Colour> out;
    out.reserve(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) out.push_back(from_rgb32(row[x]));
    }
    return out;
}

}  // namespace platform::test

namespace platform::detail {

// Lets go of every held button and moves the time stamp on by 5000, so that the first press after
// a reset is never paired with one from before it.
void reset_test_input() {
    test::heldButtons = {};
    test::mouseTime += 5000;
}

}  // namespace platform::detail
