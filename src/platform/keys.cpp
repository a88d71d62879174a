// Qt keys and modifiers in Windows terms: virtual-key codes and the masks of
// the mouse and key handlers.
#include "platform/qt_internal.h"

namespace platform::detail {

// Maps a Qt key to a Windows virtual-key code, or 0 when it has none here. With keypad set, digits
// and operators take the numeric-pad codes first, while other keypad keys fall through to the
// main-key mapping.
int vk_from_qt(int key, bool keypad) {
    if (keypad) {
        // Qt's digit keys are consecutive, so the offset carries over: Key_7 on the keypad gives
        // VK_NUMPAD0 + 7.
        if (key >= Qt::Key_0 && key <= Qt::Key_9) return VK_NUMPAD0 + (key - Qt::Key_0);
        switch (key) {
        case Qt::Key_Asterisk: return VK_MULTIPLY;
        case Qt::Key_Plus: return VK_ADD;
        case Qt::Key_Minus: return VK_SUBTRACT;
        // Keypad period and comma both give VK_DECIMAL, so a decimal-comma layout reads the same
        // key.
        case Qt::Key_Period:
        case Qt::Key_Comma: return VK_DECIMAL;
        case Qt::Key_Slash: return VK_DIVIDE;
        case Qt::Key_Enter: return VK_RETURN;
        default: break;  // keypad arrows, Home, ... as the main keys
        }
    }
    // Letters keep their order: Key_C lies two past Key_A and so gives 'C'.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
    // Key_F5 is four past Key_F1 and gives VK_F1 + 4.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    // Backtab, which is Shift+Tab, gives the plain Tab code; the Shift shows only in the modifier
    // mask.
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Meta: return 91;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    // The punctuation keys of a US layout, shifted or not.
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal:
    // A keypad plus already returned VK_ADD above, so only the main-keyboard plus arrives here.
    case Qt::Key_Plus: return VK_OEM_PLUS;
    case Qt::Key_Comma:
    case Qt::Key_Less: return VK_OEM_COMMA;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return VK_OEM_MINUS;
    case Qt::Key_Period:
    case Qt::Key_Greater: return VK_OEM_PERIOD;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    // Shifted digits on a US layout.
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    // The keypad asterisk returned VK_MULTIPLY earlier, so only the main-keyboard asterisk becomes
    // '8'.
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_ParenRight: return '0';
    default: return 0;
    }
}

// Only Shift, Control and Alt reach the mask; any other modifier Qt reports is dropped.
int mask_from_qt(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? MOD_SHIFT : 0) | (m & Qt::ControlModifier ? MOD_CTRL : 0) |
           (m & Qt::AltModifier ? MOD_ALT : 0);
}

// Button bits are ORed onto the modifier mask: Shift with the left button gives MOD_SHIFT | 8, and
// left and right together add 24.
int mouse_flags(Qt::KeyboardModifiers m, Qt::MouseButtons b) {
    return mask_from_qt(m) | (b & Qt::LeftButton ? 8 : 0) | (b & Qt::RightButton ? 16 : 0) |
           (b & Qt::MiddleButton ? 32 : 0);
}

}  // namespace platform::detail
