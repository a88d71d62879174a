// How controls look: colours, fonts, tool-tips, captions, icons and the
// bitmaps that picture buttons show.
#include "platform/qt_internal.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QToolTip>
#include <QWidget>

#include <cmath>
#include <filesystem>
#include <map>

namespace platform {
namespace detail {

QFont make_font(std::string_view face, int points, int attrs) {
    static std::map<std::string, QString, std::less<>> resolved;
    auto it = resolved.find(face);
    if (it == resolved.end()) {
        QString want = QString::fromUtf8(face.data(), int(face.size()));
        const QStringList families = QFontDatabase::families();
        QString family;
        if (families.contains(want, Qt::CaseInsensitive)) family = want;
        else if (families.contains("DejaVu Sans Mono")) family = "DejaVu Sans Mono";
        else family = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
        it = resolved.emplace(std::string(face), family).first;
    }
    QFont f(it->second);
    // Sizes are Windows points at 96 pixels per inch.
    f.setPixelSize(std::max(1, int(std::lround(points * 96.0 / 72.0))));
    // attrs is a bit set: 1 makes the font bold, 2 italic and 4 underlined, and any other bits
    // have no effect here.
    f.setBold(attrs & 1);
    f.setItalic(attrs & 2);
    f.setUnderline(attrs & 4);
    // Every font made here has antialiasing off; set_font turns it back on for widgets other than
    // labels.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// Text drawn on a surface before any set_font: the toolkit's default face.
QFont default_surface_font() {
    QFont f = QApplication::font();
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

}  // namespace detail

using namespace detail;

// The colour is stored on the record before any early return, so a surface that ensure_surface
// builds later for a label starts from it.
void set_background(Control c, Colour colour) {
    Rec* r = rec(c);
    if (!r) return;
    r->background = colour;
    if (r->kind == Kind::Label) {
        // A label discards any surface drawn on it and only repaints, so the next paint happens
        // over the new background colour.
        r->surface.reset();
        if (r->inner) r->inner->update();
        return;
    }
    // A control with a surface has its whole image refilled with the new colour, so anything drawn
    // on it before is lost.
    if (r->surface) {
        r->surface->background = colour;
        fill_surface(*r->surface, colour);
        return;
    }
    QWidget* w = r->inner;
    if (!w) return;
    QPalette p = w->palette();
    QColor q = to_qcolor(colour);
    // The palette role that carries the background depends on the widget: text-entry widgets paint
    // Base, buttons paint Button, and everything else paints Window, which fills only with
    // auto-fill switched on.
    switch (r->kind) {
    case Kind::EditField:
    case Kind::DigitsField:
    case Kind::ComboBox:
    case Kind::RichEdit:
        p.setColor(QPalette::Base, q);
        break;
    case Kind::PushButton:
    case Kind::PictureButton:
        p.setColor(QPalette::Button, q);
        break;
    default:
        p.setColor(QPalette::Window, q);
        w->setAutoFillBackground(true);
        break;
    }
    w->setPalette(p);
}

// Surfaces and labels take the colour for their own text drawing and are only repainted; any other
// widget gets the colour in all three text roles of its palette.
void set_foreground(Control c, Colour colour) {
    Rec* r = rec(c);
    if (!r) return;
    r->foreground = colour;
    if (r->surface) r->surface->textColour = colour;
    QWidget* w = r->inner;
    if (!w || r->surface || r->kind == Kind::Label) {
        if (w) w->update();
        return;
    }
    QPalette p = w->palette();
    QColor q = to_qcolor(colour);
    p.setColor(QPalette::WindowText, q);
    p.setColor(QPalette::Text, q);
    p.setColor(QPalette::ButtonText, q);
    w->setPalette(p);
}

// A surface keeps the font for later text drawing, while the widget itself takes the font only
// when it has no surface or is a label.
void set_font(Control c, std::string_view face, int points, int attrs) {
    Rec* r = rec(c);
    if (!r) return;
    QFont f = make_font(face, points, attrs);
    if (r->surface) r->surface->font = f;
    if (r->inner && (!r->surface || r->kind == Kind::Label)) {
        QFont shown = f;
        if (r->kind != Kind::Label) shown.setStyleStrategy(QFont::PreferDefault);
        r->inner->setFont(shown);
    }
}

// This returns the family Qt actually matched, which can differ from the face that was asked for.
std::string resolved_font_family(Control c) {
    Rec* r = rec(c);
    if (!r) return {};
    QFont f = r->surface ? r->surface->font : r->inner ? r->inner->font() : QFont();
    return QFontInfo(f).family().toStdString();
}

void set_hint(Control c, std::string_view text) {
    Rec* r = rec(c);
    if (r && r->inner) r->inner->setToolTip(QString::fromUtf8(text.data(), int(text.size())));
}

// All tool-tips share one font, always made at 11 points with no attributes.
void set_hint_font(std::string_view face, int, int) {
    QToolTip::setFont(make_font(face, 11, 0));
}

void set_caption(Control window, std::string_view text) {
    Rec* r = rec(window);
    if (!r) return;
    r->caption = std::string(text);
    // Every control keeps the caption on its record, but only a top-level window shows it as a
    // title.
    if (r->outer && r->topLevel) r->outer->setWindowTitle(QString::fromStdString(r->caption));
}

void set_window_icon(Control window, std::string_view file) {
    Rec* r = rec(window);
    if (!r || !r->outer) return;
    std::error_code ec;
    auto path = map_path(file);
    if (!std::filesystem::exists(path, ec)) return;  // no icon of its own
    QIcon icon(QString::fromStdString(path.string()));
    if (!icon.isNull()) r->outer->setWindowIcon(icon);
}

// A bitmap is a pixmap control marked isBitmap, which is what lets free_bitmap release it. With w
// = 3 and h = 2 but only 4 pixels given, the vector is padded to 6 entries, and the last two are
// 0. A zero or negative size leaves the control with no image.
Control create_bitmap(int w, int h, std::vector<Colour> pixels) {
    Control id = create(Kind::Pixmap, "", 0, 0, 0, w, h, 0);
    Rec* r = rec(id);
    r->isBitmap = true;
    const size_t count = size_t(std::max(0, w)) * size_t(std::max(0, h));
    if (count == 0) return id;
    // The colour references are turned into the image's pixels where they
    // are, and the image keeps their memory: nothing is filled or copied.
    pixels.resize(count, 0);
    for (Colour& c : pixels) c = static_cast<Colour>(to_rgb32(c));
    // The vector moves to the heap, and the image's cleanup function deletes it once the last
    // QImage that shares the buffer goes away.
    auto* held = new std::vector<Colour>(std::move(pixels));
    const QImage image(reinterpret_cast<uchar*>(held->data()), w, h, qsizetype(w) * 4, QImage::Format_RGB32,
                       [](void* rows) { delete static_cast<std::vector<Colour>*>(rows); }, held);
    hold_image(*r->surface, image);
    return id;
}

// A pixmap target copies the bitmap's image into its own surface. Any other control only remembers
// the bitmap's id, or 0 when that id has no surface, and then repaints.
void set_bitmap(Control button, Control bitmap) {
    Rec* r = rec(button);
    Surface* bm = surface(bitmap);
    if (!r) return;
    if (r->kind == Kind::Pixmap && r->surface && bm) {
        // A pixmap that is given a bitmap holds it and takes its size (the
        // pixels are shared until either is drawn into).
        hold_image(*r->surface, pixels(*bm));
        return;
    }
    r->bitmap = bm ? bitmap : 0;
    if (r->inner) r->inner->update();
}

Control bitmap_of(Control button) {
    Rec* r = rec(button);
    return r ? r->bitmap : 0;
}

void bitmap_size(Control bitmap, int& w, int& h) {
    Surface* s = surface(bitmap);
    w = s ? s->size.width() : 0;
    h = s ? s->size.height() : 0;
}

// Only controls made by create_bitmap are freed. The slot in recs is emptied but not removed, so
// every other control keeps its index as its id.
void free_bitmap(Control bitmap) {
    Rec* r = rec(bitmap);
    if (r && r->isBitmap) state().recs[static_cast<size_t>(bitmap)].reset();
}

}  // namespace platform
