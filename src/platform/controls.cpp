// The table of controls: creating windows and controls over Qt widgets, and
// their texts, states and positions.
#include "platform/qt_internal.h"
#include "platform/widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace platform {
namespace detail {

Surface* surface(Control c) {
    Rec* r = rec(c);
    return r ? r->surface.get() : nullptr;
}

// The walk goes from the object up through its parents to the first widget registered in byWidget.
// A click on an inner child of a control, such as a combo box's line edit, therefore maps to that
// control. Objects on the way that are not widgets are passed over, and the search stops at the
// first window it reaches.
Control control_of(const QObject* o) {
    auto& map = state().byWidget;
    for (const QObject* p = o; p; p = p->parent()) {
        if (!p->isWidgetType()) continue;
        auto* w = static_cast<const QWidget*>(p);
        auto it = map.find(w);
        if (it != map.end()) return it.value();
        // A window of Qt's own (a message box, a file dialog) is no control,
        // even when it lies over one of the program's windows.
        if (w->isWindow()) return 0;
    }
    return 0;
}

// One control may register several widgets: a frame and its inner surface, or a combo box with its
// line edit and list. All of them map to the same id, and registering a widget again replaces its
// earlier entry.
void register_widget(QWidget* w, Control c) { state().byWidget.insert(w, c); }

QColor to_qcolor(Colour c) { return QColor(red_of(c), green_of(c), blue_of(c)); }

// Images are made lazily. The first call for a surface with a non-empty size creates the image
// filled with the surface's background colour; a surface with an empty size gets back a null
// image.
QImage& pixels(Surface& s) {
    if (s.image.isNull() && !s.size.isEmpty()) {
        s.image = QImage(s.size, QImage::Format_RGB32);
        s.image.fill(to_rgb32(s.background));
    }
    return s.image;
}

// The surface takes on the image's size, replacing its old size; QImage shares the pixel data
// until one of the two sides writes to it.
void hold_image(Surface& s, const QImage& image) {
    s.image = image;
    s.size = image.size();
}

// An image not made yet is all background already: only a made one is filled.
void fill_surface(Surface& s, Colour c) {
    if (!s.image.isNull()) s.image.fill(to_rgb32(c));
    surface_changed(s);
}

// Only labels get a surface on demand, when something first draws on them. The surface starts from
// the label's stored colours, and a negative value counts as unset: the background then becomes
// light grey (240, 240, 240) and the text black. Its size is the widget's size at that moment.
Surface* ensure_surface(Control c) {
    Rec* r = rec(c);
    if (!r) return nullptr;
    if (!r->surface && r->kind == Kind::Label && r->inner) {
        auto s = std::make_unique<Surface>();
        s->widget = r->inner;
        s->background = r->background >= 0 ? r->background : rgb(240, 240, 240);
        s->textColour = r->foreground >= 0 ? r->foreground : 0;
        s->font = r->inner->font();
        s->size = r->inner->size();
        r->surface = std::move(s);
    }
    return r->surface.get();
}

// The first pass deletes widgets without a parent, and Qt deletes their child widgets along with
// them. The second pass deletes any outer widget still held and empties every slot.
void destroy_all() {
    State& st = state();
    for (auto& r : st.recs) {
        if (r && r->outer && !r->outer->parentWidget()) delete r->outer.data();
    }
    for (auto& r : st.recs) {
        if (r && r->outer) delete r->outer.data();
        r.reset();
    }
    st.byWidget.clear();
    // Because mainWindow is cleared, the next parentless window that create makes becomes the main
    // window again.
    st.mainWindow = 0;
    st.focus = 0;
}

namespace {

// A frame with an inner SurfaceWidget is built here for windows, child windows, strips and labels.
// Every kind other than Window is a child, and so is a Window styled WS_CHILD without WS_POPUP; a
// child sits in the parent's inner widget at x, y. Anything else becomes a top-level frame, owned
// by the parent's window when there is one. A Window with style 0 is treated as
// WS_OVERLAPPEDWINDOW.
void make_surface_window(Rec& r, QWidget* parentWidget) {
    long st = r.style;
    if (r.kind == Kind::Window && st == 0) st = WS_OVERLAPPEDWINDOW;
    bool child = r.kind != Kind::Window || ((st & WS_CHILD) && !(st & WS_POPUP));
    int border = 0;
    FrameWidget* frame;
    if (child) {
        // With a border, the inner widget is inset by one pixel on every side, so a 100 x 50
        // bordered child gets a 98 x 48 inner widget.
        border = (st & WS_BORDER) ? 1 : 0;
        frame = new FrameWidget(r.id, border, parentWidget, {});
        frame->setGeometry(r.x, r.y, r.w, r.h);
    } else {
        r.topLevel = true;
        bool popup = st & WS_POPUP;
        // An overlapped window always has a title bar; a pop-up only with WS_CAPTION.
        bool titled = !popup || (st & WS_CAPTION) == WS_CAPTION;
        QWidget* owner = parentWidget ? parentWidget->window() : nullptr;
        // A window with an owner is a dialog to the window system: the window
        // manager then keeps it above its owner (the owner is named in its
        // WM_TRANSIENT_FOR), as Windows keeps an owned window above its owner,
        // also when the owner is clicked.
        Qt::WindowFlags flags = owner ? Qt::Dialog : Qt::Window;
        if (!titled) {
            flags |= Qt::FramelessWindowHint;
            // A frameless top-level window draws its own one-pixel border when it has either
            // WS_BORDER or WS_DLGFRAME.
            border = (st & (WS_BORDER | WS_DLGFRAME)) ? 1 : 0;
        } else {
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
            if (st & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (st & 0x00020000L) flags |= Qt::WindowMinimizeButtonHint;
            if (st & 0x00010000L) flags |= Qt::WindowMaximizeButtonHint;
        }
        frame = new FrameWidget(r.id, border, owner, flags);
        frame->setWindowTitle(QString::fromStdString(r.caption));
        frame->move(r.x, r.y);
        frame->resize(r.w, r.h);
        if (!(st & 0x00040000L)) frame->setFixedSize(r.w, r.h);  // no sizing frame
    }
    auto* inner = new SurfaceWidget(r.id, frame);
    inner->setGeometry(border, border, std::max(0, r.w - 2 * border), std::max(0, r.h - 2 * border));
    r.outer = frame;
    r.inner = inner;
    register_widget(frame, r.id);
    register_widget(inner, r.id);
    // Labels start without a surface, and ensure_surface adds one when needed. Every other kind
    // gets a surface sized to its inner widget, using the default surface font.
    if (r.kind != Kind::Label) {
        auto s = std::make_unique<Surface>();
        s->widget = inner;
        s->size = inner->size();
        s->font = default_surface_font();
        r.surface = std::move(s);
    }
}

// This gives null for a missing control, for a control with no inner widget, and for one whose
// inner widget is not a W.
template <typename W>
W* widget_as(Control c) {
    Rec* r = rec(c);
    return r && r->inner ? qobject_cast<W*>(r->inner.data()) : nullptr;
}

QAbstractButton* button_of(Control c) { return widget_as<QAbstractButton>(c); }
// For a combo box, the result is its editable text line rather than the combo box itself.
QLineEdit* line_of(Control c) {
    if (auto* e = widget_as<QLineEdit>(c)) return e;
    if (auto* cb = widget_as<QComboBox>(c)) return cb->lineEdit();
    return nullptr;
}

// Maximised, the window covers the screen: a window of fixed size may grow to
// it, never shrink below the size it was made with, and its controls keep
// their places. The geometry is set here as well, for a display without a
// window manager to act on the maximised state (and in scripted mode, where
// the screen is the test's).
void show_maximised(Rec& r) {
    QWidget* w = r.outer;
    int sw = 0, sh = 0;
    screen_size(sw, sh);
    w->setMinimumSize(r.w, r.h);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // For example, a 2000 x 900 window on a 1920 x 1080 screen gets 2000 x 1080.
    w->setGeometry(0, 0, std::max(sw, r.w), std::max(sh, r.h));
    if (state().scripted) w->show();
    else w->showMaximized();
}

}  // namespace
}  // namespace detail

using namespace detail;

// Ids are indices into recs, handed out in order of creation, and the record is stored before any
// widget is made. A parent id that names no record becomes 0, and a negative width or height is
// clamped to 0.
Control create(Kind kind, std::string_view caption, Control parent, int x, int y, int w, int h,
               long style) {
    State& st = state();
    auto owned = std::make_unique<Rec>();
    Rec& r = *owned;
    r.kind = kind;
    r.id = static_cast<Control>(st.recs.size());
    r.parent = rec(parent) ? parent : 0;
    r.caption = std::string(caption);
    r.style = style;
    r.x = x, r.y = y, r.w = std::max(0, w), r.h = std::max(0, h);
    st.recs.push_back(std::move(owned));
    const Control id = r.id;
    const QString text = QString::fromStdString(r.caption);
    Rec* pr = rec(r.parent);
    QWidget* pw = pr ? pr->inner.data() : nullptr;

    QWidget* widget = nullptr;
    switch (kind) {
    // A pixmap lives off-screen only: it has no widget, and its surface starts with background 0.
    case Kind::Pixmap: {
        auto s = std::make_unique<Surface>();
        s->size = QSize(r.w, r.h);
        s->background = 0;
        s->font = default_surface_font();
        r.surface = std::move(s);
        return id;
    }
    case Kind::Window:
    case Kind::ChildWindow:
    case Kind::Strip:
    case Kind::Label:
        make_surface_window(r, pw);
        // The first parentless Window made becomes the main window.
        if (kind == Kind::Window && !r.parent && !st.mainWindow) st.mainWindow = id;
        // Windows stay hidden until open_window or set_visible shows them, while strips and labels
        // appear at once.
        if (kind == Kind::Window || kind == Kind::ChildWindow) r.outer->hide();
        else r.outer->show();
        return id;
    case Kind::PushButton: {
        auto* b = new QPushButton(text, pw);
        QObject::connect(b, &QPushButton::clicked, [id] { deliver_click(id); });
        widget = b;
        break;
    }
    case Kind::PictureButton: {
        auto* b = new PictureButton(id, pw);
        b->setAccessibleName(text);
        QObject::connect(b, &QPushButton::clicked, [id] { deliver_click(id); });
        // The style argument is taken as a bitmap only when it names an existing control that has
        // a surface; otherwise the button starts with no bitmap.
        if (style && rec(static_cast<Control>(style)) && surface(static_cast<Control>(style)))
            r.bitmap = static_cast<Control>(style);  // the style argument carries the bitmap
        widget = b;
        break;
    }
    case Kind::GroupBox:
        widget = new GroupFrame(text, pw);
        break;
    case Kind::EditField:
    case Kind::DigitsField: {
        QLineEdit* e = kind == Kind::DigitsField ? new DigitsEdit(pw) : new QLineEdit(pw);
        e->setText(text);
        e->setCursorPosition(0);
        // textEdited fires only for the user's own edits, so text changed through set_text raises
        // no EN_CHANGE.
        QObject::connect(e, &QLineEdit::textEdited, [id] { deliver_change(id, EN_CHANGE); });
        widget = e;
        break;
    }
    case Kind::ComboBox: {
        auto* cb = new DropDownCombo(r.h, pw);
        cb->setEditable(true);
        cb->setInsertPolicy(QComboBox::NoInsert);
        cb->setCompleter(nullptr);
        cb->setEditText(text);
        QObject::connect(cb, &QComboBox::activated, [id] { deliver_change(id, CBN_SELCHANGE); });
        QObject::connect(cb->lineEdit(), &QLineEdit::textEdited,
                         [id] { deliver_change(id, CBN_EDITCHANGE); });
        // Registering the line edit and the list view lets control_of map events inside them to
        // the combo box.
        register_widget(cb->lineEdit(), id);
        register_widget(cb->view(), id);  // keys in the dropped-down list
        // The focus leaving the box (its list is part of it) for another
        // widget; none when the whole program loses it to another program.
        QObject::connect(qApp, &QApplication::focusChanged, cb, [id](QWidget* old, QWidget* now) {
            // The change is reported only when both widgets exist and the focus moves from inside
            // the combo box to outside it. The connection uses cb as its context, so it ends when
            // the combo box is deleted.
            if (old && now && control_of(old) == id && control_of(now) != id) deliver_change(id, CBN_KILLFOCUS);
        });
        widget = cb;
        break;
    }
    case Kind::CheckBox: {
        auto* b = new QCheckBox(text, pw);
        QObject::connect(b, &QCheckBox::clicked, [id] { deliver_click(id); });
        widget = b;
        break;
    }
    case Kind::RadioButton: {
        auto* b = new QRadioButton(text, pw);
        QObject::connect(b, &QRadioButton::clicked, [id] { deliver_click(id); });
        widget = b;
        break;
    }
    case Kind::ScrollBar: {
        auto* sb = new QScrollBar(Qt::Horizontal, pw);
        // Every value change reaches deliver_scroll except those made through set_scroll_range and
        // set_scroll_pos, which block signals.
        QObject::connect(sb, &QScrollBar::valueChanged, [id](int v) { deliver_scroll(id, v); });
        widget = sb;
        break;
    }
    case Kind::ProgressBar: {
        auto* pb = new QProgressBar(pw);
        pb->setTextVisible(false);
        widget = pb;
        break;
    }
    case Kind::RichEdit: {
        auto* te = new QPlainTextEdit(pw);
        te->setReadOnly(true);
        te->setPlainText(text);
        widget = te;
        break;
    }
    }
    // Pixmaps and surface windows have already returned above; each other kind gets its widget
    // placed, registered and shown here.
    if (!widget) return id;
    int gh = r.h;
    if (kind == Kind::ComboBox) gh = widget->sizeHint().height();  // h is the list's height
    widget->setGeometry(x, y, r.w, gh);
    r.outer = widget;
    r.inner = widget;
    register_widget(widget, id);
    widget->show();
    return id;
}

Kind kind_of(Control c) {
    Rec* r = rec(c);
    // A missing control reports Kind::Window.
    return r ? r->kind : Kind::Window;
}
Control parent_of(Control c) {
    Rec* r = rec(c);
    return r ? r->parent : 0;
}
// Screen counts as existing even though it has no record.
bool exists(Control c) { return c == Screen || rec(c) != nullptr; }

// The caption is stored first, so get_text still returns it for a control without a widget.
// Signals are blocked, so setting text from code delivers no change notifications.
void set_text(Control c, std::string_view text) {
    Rec* r = rec(c);
    if (!r) return;
    r->caption = std::string(text);
    const QString t = QString::fromStdString(r->caption);
    QWidget* w = r->inner;
    if (!w) return;
    QSignalBlocker block(w);
    switch (r->kind) {
    case Kind::Window:
        if (r->topLevel) r->outer->setWindowTitle(t);
        break;
    case Kind::Label:
        r->surface.reset();  // the label shows its text again
        w->update();
        break;
    case Kind::PushButton:
    case Kind::CheckBox:
    case Kind::RadioButton:
        static_cast<QAbstractButton*>(w)->setText(t);
        break;
    case Kind::PictureButton:
        w->setAccessibleName(t);
        break;
    case Kind::GroupBox:
        static_cast<QGroupBox*>(w)->setTitle(t);
        break;
    case Kind::EditField:
    case Kind::DigitsField: {
        auto* e = static_cast<QLineEdit*>(w);
        e->setText(t);
        e->setCursorPosition(0);
        break;
    }
    case Kind::ComboBox: {
        auto* cb = static_cast<QComboBox*>(w);
        // The combo box's line edit emits its own signals, so it needs a blocker of its own.
        QSignalBlocker blockEdit(cb->lineEdit());
        cb->setEditText(t);
        break;
    }
    case Kind::RichEdit:
        static_cast<QPlainTextEdit*>(w)->setPlainText(t);
        break;
    default:
        break;
    }
}

// The text is read live from the widget, so the user's edits show up here; kinds without a text
// widget fall back to the stored caption.
std::string get_text(Control c) {
    Rec* r = rec(c);
    if (!r || !r->inner) return r ? r->caption : std::string();
    QWidget* w = r->inner;
    switch (r->kind) {
    case Kind::PushButton:
    case Kind::CheckBox:
    case Kind::RadioButton:
        return static_cast<QAbstractButton*>(w)->text().toStdString();
    case Kind::GroupBox:
        return static_cast<QGroupBox*>(w)->title().toStdString();
    case Kind::EditField:
    case Kind::DigitsField:
        return static_cast<QLineEdit*>(w)->text().toStdString();
    case Kind::ComboBox:
        return static_cast<QComboBox*>(w)->currentText().toStdString();
    case Kind::RichEdit:
        return static_cast<QPlainTextEdit*>(w)->toPlainText().toStdString();
    default:
        return r->caption;
    }
}

void set_check(Control c, bool on) {
    QAbstractButton* b = button_of(c);
    // Buttons that cannot be checked, such as push buttons, are left unchanged.
    if (!b || !b->isCheckable()) return;
    QSignalBlocker block(b);
    // Setting one radio button leaves the others of its group as they are.
    bool exclusive = b->autoExclusive();
    b->setAutoExclusive(false);
    b->setChecked(on);
    b->setAutoExclusive(exclusive);
}

bool is_checked(Control c) {
    QAbstractButton* b = button_of(c);
    return b && b->isChecked();
}

void set_enabled(Control c, bool on) {
    Rec* r = rec(c);
    if (r && r->outer) r->outer->setEnabled(on);
}
bool is_enabled(Control c) {
    Rec* r = rec(c);
    // This tests only the control's own disabled flag, so a control inside a disabled window still
    // reports itself as enabled.
    return r && r->outer && !r->outer->testAttribute(Qt::WA_ForceDisabled);
}

void set_visible(Control c, bool on) {
    Rec* r = rec(c);
    if (!r || !r->outer) return;
    // Showing a window goes through open_window in mode 1, which shows it at normal size, raises
    // it and activates it.
    if (on && (r->kind == Kind::Window || r->kind == Kind::ChildWindow)) open_window(c, 1);
    else r->outer->setVisible(on);
}
// The control's own visibility: a control of a hidden window still counts.
bool is_visible(Control c) {
    Rec* r = rec(c);
    return r && r->outer && !r->outer->isHidden();
}

// Mode 2 minimises the window, mode 3 maximises it, and any other mode shows it at normal size. A
// window that is not top-level is simply shown and raised, whatever the mode.
void open_window(Control c, int mode) {
    Rec* r = rec(c);
    if (!r || !r->outer) return;
    QWidget* w = r->outer;
    if (!r->topLevel) {
        w->show();
        w->raise();
        return;
    }
    if (mode == 2) {
        // Raising or activating it now would make a window manager bring it
        // straight back.
        w->showMinimized();
        return;
    }
    if (mode == 3) show_maximised(*r);
    else w->showNormal();
    w->raise();
    w->activateWindow();
}

void close_window(Control c) { close_path(c); }

void set_focus(Control c) {
    Rec* r = rec(c);
    if (!r || !r->inner) return;
    // The focus is recorded here as well, and focus() returns this stored control rather than
    // asking Qt which widget has the focus.
    state().focus = c;
    state().wheelRemainder = 0;
    r->inner->setFocus(Qt::OtherFocusReason);
}
Control focus() { return state().focus; }

void select_all_text(Control c) {
    if (QLineEdit* e = line_of(c)) e->selectAll();
}

// A missing control reports zeros for all four values.
void get_position(Control c, int& x, int& y, int& w, int& h) {
    Rec* r = rec(c);
    x = r ? r->x : 0, y = r ? r->y : 0, w = r ? r->w : 0, h = r ? r->h : 0;
}

void add_item(Control combo, std::string_view text) {
    auto* cb = widget_as<QComboBox>(combo);
    if (!cb) return;
    QSignalBlocker block(cb);
    QSignalBlocker blockEdit(cb->lineEdit());
    // Adding keeps the selection and the text part as they were.
    int index = cb->currentIndex();
    QString edit = cb->currentText();
    cb->addItem(QString::fromUtf8(text.data(), int(text.size())));
    cb->setCurrentIndex(index);
    cb->setEditText(edit);
}

std::vector<std::string> items(Control combo) {
    std::vector<std::string> out;
    if (auto* cb = widget_as<QComboBox>(combo))
        for (int i = 0; i < cb->count(); ++i) out.push_back(cb->itemText(i).toStdString());
    return out;
}

void set_scroll_range(Control bar, int min, int max) {
    if (auto* sb = widget_as<QAbstractSlider>(bar)) {
        // Scroll bars are signal-blocked so that a range change delivers no scroll, while progress
        // bars report nothing anyway.
        QSignalBlocker block(sb);
        sb->setRange(min, max);
    } else if (auto* pb = widget_as<QProgressBar>(bar)) {
        pb->setRange(min, max);
    }
}

void set_scroll_pos(Control bar, int pos) {
    if (auto* sb = widget_as<QAbstractSlider>(bar)) {
        QSignalBlocker block(sb);
        sb->setValue(pos);
    } else if (auto* pb = widget_as<QProgressBar>(bar)) {
        pb->setValue(pos);
    }
}

int scroll_pos(Control bar) {
    if (auto* sb = widget_as<QAbstractSlider>(bar)) return sb->value();
    if (auto* pb = widget_as<QProgressBar>(bar)) return pb->value();
    // Any control that is neither a slider nor a progress bar reports 0.
    return 0;
}

}  // namespace platform
