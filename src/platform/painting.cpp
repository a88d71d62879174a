// Drawing into the persistent images with the Windows rules: no anti-aliasing,
// lines without their last pixel, rectangles without their right and bottom
// edge, XOR as the raster XOR of the pen colour. Lines and rectangles are
// written pixel by pixel (the drawing area draws up to a million segments);
// rounded rectangles and ellipses are rasterised by Qt into a coverage mask
// that is then applied with the mix mode, so XOR touches each pixel once.
#include "platform/qt_internal.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace platform {
namespace detail {
namespace {

// Pixel access with the pen's mix mode.
struct Pixels {
    uint32_t* bits;
    int w, h;
    qsizetype stride;
    bool xorMode;
    uint32_t value;

    Pixels(Surface& s, Colour c) : Pixels(pixels(s), s.mixMode == R2_XORPEN, c) {}
    Pixels(QImage& image, bool xorPen, Colour c)
        : bits(reinterpret_cast<uint32_t*>(image.bits())),
          w(image.width()),
          h(image.height()),
          stride(image.bytesPerLine() / 4),
          xorMode(xorPen),
          value(xorMode ? to_rgb32(c) & 0xFFFFFFu : to_rgb32(c)) {}

    void put(uint32_t& d) const { d = xorMode ? d ^ value : value; }
    void plot(long long x, long long y) const {
        if (x >= 0 && y >= 0 && x < w && y < h) put(bits[y * stride + x]);
    }
    // Pixels x1 .. x2-1 of row y.
    void span(long long x1, long long x2, long long y) const {
        if (y < 0 || y >= h) return;
        x1 = std::max<long long>(x1, 0);
        x2 = std::min<long long>(x2, w);
        uint32_t* row = bits + y * stride;
        for (long long x = x1; x < x2; ++x) put(row[x]);
    }
};

// The dash patterns of the cosmetic styled pens (on, off, on, off ...).
struct Pattern {
    int len = 0;
    int parts[6] = {};
    int total = 0;
    bool on(long long k) const {
        k %= total;
        for (int i = 0; i < len; ++i) {
            if (k < parts[i]) return i % 2 == 0;
            k -= parts[i];
        }
        return true;
    }
};

Pattern pattern_of(int style) {
    switch (style) {
    case PS_DASH: return {2, {18, 6}, 24};
    case PS_DOT: return {2, {3, 3}, 6};
    case PS_DASHDOT: return {4, {9, 6, 3, 6}, 24};
    case PS_DASHDOTDOT: return {6, {9, 3, 3, 3, 3, 3}, 24};
    default: return {};
    }
}

// Walks the pixels of the line x1,y1 -> x2,y2 (the last one only when
// `inclusive`), calling plot(x, y, i) for those whose major coordinate lies
// within -margin .. limit+margin. The minor coordinate at step i is
// round(i * minor / major) with halves rounded up, so a line drawn twice
// gives the same pixels.
template <typename F>
void walk_line(long long x1, long long y1, long long x2, long long y2, bool inclusive, int w, int h,
               int margin, F&& plot) {
    long long dx = x2 - x1, dy = y2 - y1;
    long long adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    long long n = std::max(adx, ady);
    if (n == 0) {
        if (inclusive) plot(x1, y1, 0LL);
        return;
    }
    bool xMajor = adx >= ady;
    long long major1 = xMajor ? x1 : y1, minor1 = xMajor ? y1 : x1;
    long long sMajor = (xMajor ? dx : dy) < 0 ? -1 : 1;
    long long sMinor = (xMajor ? dy : dx) < 0 ? -1 : 1;
    long long A = n, B = xMajor ? ady : adx;
    long long limit = xMajor ? w : h;
    long long last = inclusive ? n : n - 1;
    long long lo, hi;
    if (sMajor > 0) lo = -margin - major1, hi = limit - 1 + margin - major1;
    else lo = major1 - (limit - 1 + margin), hi = major1 + margin;
    lo = std::max<long long>(lo, 0);
    hi = std::min(hi, last);
    if (lo > hi) return;
    __int128 num = __int128(2) * lo * B + A;
    long long q = static_cast<long long>(num / (2 * A));
    long long rem = static_cast<long long>(num % (2 * A));
    for (long long i = lo; i <= hi; ++i) {
        long long major = major1 + sMajor * i, minor = minor1 + sMinor * q;
        if (xMajor) plot(major, minor, i);
        else plot(minor, major, i);
        rem += 2 * B;
        if (rem >= 2 * A) {
            rem -= 2 * A;
            ++q;
        }
    }
}

// A mask over the part of the image a shape can touch.
struct Coverage {
    QRect box;
    std::vector<uint8_t> mask;
    explicit Coverage(const QRect& b) : box(b), mask(size_t(std::max(0, b.width())) * std::max(0, b.height())) {}
    void mark(long long x, long long y) {
        if (x >= box.left() && y >= box.top() && x <= box.right() && y <= box.bottom())
            mask[size_t(y - box.top()) * box.width() + size_t(x - box.left())] = 1;
    }
    void apply(const Pixels& px) const {
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x)
                if (mask[size_t(y) * box.width() + x]) px.plot(box.left() + x, box.top() + y);
    }
};

// The pixels a round pen of `width` covers around a centre pixel.
std::vector<std::pair<int, int>> pen_tip(int width) {
    std::vector<std::pair<int, int>> tip;
    double c = (width - 1) / 2.0 - (width - 1) / 2;
    double r2 = width * width / 4.0 + 0.01;
    for (int oy = 0; oy < width; ++oy)
        for (int ox = 0; ox < width; ++ox) {
            int dx = ox - (width - 1) / 2, dy = oy - (width - 1) / 2;
            if ((dx - c) * (dx - c) + (dy - c) * (dy - c) <= r2) tip.emplace_back(dx, dy);
        }
    return tip;
}

void line_pixels(Surface& s, int x1, int y1, int x2, int y2) {
    Pixels px(s, s.penColour);
    long long dx = std::llabs(static_cast<long long>(x2) - x1), dy = std::llabs(static_cast<long long>(y2) - y1);
    long long n = std::max(dx, dy);
    if (s.penWidth <= 1) {
        if (s.penStyle == PS_SOLID || s.penStyle > PS_DASHDOTDOT) {
            walk_line(x1, y1, x2, y2, false, px.w, px.h, 0,
                      [&](long long x, long long y, long long) { px.plot(x, y); });
        } else {
            Pattern pat = pattern_of(s.penStyle);
            long long phase = s.dashPhase;
            walk_line(x1, y1, x2, y2, false, px.w, px.h, 0, [&](long long x, long long y, long long i) {
                if (pat.on(phase + i)) px.plot(x, y);
            });
            s.dashPhase = static_cast<int>((phase + n) % pat.total);
        }
        return;
    }
    // A wide pen is round and covers both ends.
    auto tip = pen_tip(s.penWidth);
    int m = s.penWidth;
    if (!px.xorMode) {
        walk_line(x1, y1, x2, y2, true, px.w, px.h, m, [&](long long x, long long y, long long) {
            for (auto [ox, oy] : tip) px.plot(x + ox, y + oy);
        });
        return;
    }
    QRect box = QRect(QPoint(std::min(x1, x2) - m, std::min(y1, y2) - m),
                      QPoint(std::max(x1, x2) + m, std::max(y1, y2) + m))
                    .intersected(QRect(0, 0, px.w, px.h));
    if (box.isEmpty()) return;
    Coverage cov(box);
    walk_line(x1, y1, x2, y2, true, px.w, px.h, m, [&](long long x, long long y, long long) {
        for (auto [ox, oy] : tip) cov.mark(x + ox, y + oy);
    });
    cov.apply(px);
}

// Rounded rectangles and ellipses: Qt draws the shape without anti-aliasing
// into a mask, which is applied with the mix mode.
template <typename F>
void qt_shape(Surface& s, bool filled, int x1, int y1, int x2, int y2, F&& draw) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1) return;
    int pw = std::max(1, s.penWidth);
    QRect box = QRect(QPoint(x1 - pw, y1 - pw), QPoint(x2 + pw, y2 + pw)).intersected(pixels(s).rect());
    if (box.isEmpty()) return;
    QImage mask(box.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.translate(-box.topLeft());
        QPen pen(Qt::white);
        pen.setWidth(pw);
        p.setPen(pen);
        p.setBrush(filled ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
        // The outline runs through x1 .. x2-1, y1 .. y2-1.
        draw(p, QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    }
    Pixels px(s, s.penColour);
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < mask.width(); ++x)
            if (row[x]) px.plot(box.left() + x, box.top() + y);
    }
}

Surface* target(Control c) { return ensure_surface(c); }

}  // namespace
}  // namespace detail

using namespace detail;

void set_pen_color(Control s, Colour colour) { if (Surface* t = target(s)) t->penColour = colour; }
Colour pen_color(Control s) {
    Surface* t = target(s);
    return t ? t->penColour : 0;
}
void set_pen_width(Control s, int width) { if (Surface* t = target(s)) t->penWidth = std::max(1, width); }
void set_pen_style(Control s, int style) {
    if (Surface* t = target(s)) {
        t->penStyle = style;
        t->dashPhase = 0;
    }
}
void set_pen_mix_mode(Control s, int mode) { if (Surface* t = target(s)) t->mixMode = mode; }
int pen_mix_mode(Control s) {
    Surface* t = target(s);
    return t ? t->mixMode : R2_COPYPEN;
}
void set_text_color(Control s, Colour colour) { if (Surface* t = target(s)) t->textColour = colour; }
void set_pen_pos(Control s, int x, int y) {
    if (Surface* t = target(s)) {
        t->penX = x;
        t->penY = y;
        t->dashPhase = 0;
    }
}

void draw_line(Control s, int x1, int y1, int x2, int y2) {
    Surface* t = target(s);
    if (!t) return;
    t->dashPhase = 0;
    line_pixels(*t, x1, y1, x2, y2);
    t->penX = x2;
    t->penY = y2;
    surface_changed(*t);
}

void draw_polyline(Control s, const int* xy, int n) {
    Surface* t = target(s);
    if (!t || n < 1) return;
    t->dashPhase = 0;
    if (!draw_solid_run(*t, xy, n))
        for (int i = 1; i < n; ++i) line_pixels(*t, xy[2 * i - 2], xy[2 * i - 1], xy[2 * i], xy[2 * i + 1]);
    t->penX = xy[2 * n - 2];
    t->penY = xy[2 * n - 1];
    surface_changed(*t);
}

void draw_rectangle(Control s, bool filled, int x1, int y1, int x2, int y2) {
    Surface* t = target(s);
    if (!t) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1) return;
    Pixels px(*t, t->penColour);
    int w = t->penWidth;
    if (filled) {
        for (long long y = std::max(y1, 0); y < std::min(y2, px.h); ++y) px.span(x1, x2, y);
    } else if (w <= 1 && t->penStyle != PS_SOLID && t->penStyle <= PS_DASHDOTDOT) {
        // A styled outline: four lines around, each without its last pixel.
        int saveX = t->penX, saveY = t->penY;
        t->dashPhase = 0;
        line_pixels(*t, x1, y1, x2 - 1, y1);
        line_pixels(*t, x2 - 1, y1, x2 - 1, y2 - 1);
        line_pixels(*t, x2 - 1, y2 - 1, x1, y2 - 1);
        line_pixels(*t, x1, y2 - 1, x1, y1);
        t->penX = saveX, t->penY = saveY;
    } else {
        // The pen runs along x1 .. x2-1, y1 .. y2-1, centred on it when wide.
        long long a = w / 2;
        long long ox1 = x1 - a, oy1 = y1 - a, ox2 = x2 - 1 - a + w, oy2 = y2 - 1 - a + w;
        long long ix1 = ox1 + w, iy1 = oy1 + w, ix2 = ox2 - w, iy2 = oy2 - w;
        for (long long y = std::max<long long>(oy1, 0); y < std::min<long long>(oy2, px.h); ++y) {
            if (y < iy1 || y >= iy2 || ix1 >= ix2) {
                px.span(ox1, ox2, y);
            } else {
                px.span(ox1, ix1, y);
                px.span(ix2, ox2, y);
            }
        }
    }
    surface_changed(*t);
}

void draw_round_rect(Control s, bool filled, int x1, int y1, int x2, int y2, int rw, int rh) {
    Surface* t = target(s);
    if (!t) return;
    qt_shape(*t, filled, x1, y1, x2, y2, [&](QPainter& p, const QRect& r) {
        p.drawRoundedRect(r, std::abs(rw) / 2.0, std::abs(rh) / 2.0, Qt::AbsoluteSize);
    });
    surface_changed(*t);
}

void draw_ellipse(Control s, bool filled, int x1, int y1, int x2, int y2) {
    Surface* t = target(s);
    if (!t) return;
    qt_shape(*t, filled, x1, y1, x2, y2, [&](QPainter& p, const QRect& r) { p.drawEllipse(r); });
    surface_changed(*t);
}

void draw_text(Control s, std::string_view text) {
    Surface* t = target(s);
    if (!t || text.empty()) return;
    // Text ignores the mix mode; its top-left corner lies at the pen.
    write_text(*t, text);
    surface_changed(*t);
}

void text_extent(Control s, std::string_view text, int& w, int& h) {
    Surface* t = target(s);
    Rec* r = rec(s);
    QFont f = t ? t->font : (r && r->inner ? r->inner->font() : QFont());
    QFontMetrics fm(f);
    w = fm.horizontalAdvance(QString::fromUtf8(text.data(), int(text.size())));
    h = fm.height();
}

void flood_fill(Control s, int x, int y, Colour border) {
    Surface* t = target(s);
    if (!t) return;
    Pixels px(*t, t->penColour);
    if (x < 0 || y < 0 || x >= px.w || y >= px.h) return;
    const uint32_t b = to_rgb32(border) & 0xFFFFFFu;
    auto at = [&](int xx, int yy) -> uint32_t& { return px.bits[yy * px.stride + xx]; };
    std::vector<uint8_t> seen(size_t(px.w) * px.h);
    auto open = [&](int xx, int yy) {
        return !seen[size_t(yy) * px.w + xx] && (at(xx, yy) & 0xFFFFFFu) != b;
    };
    // Scanline fill with an explicit stack of seeds.
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        auto [sx, sy] = stack.back();
        stack.pop_back();
        if (!open(sx, sy)) continue;
        int lx = sx, rx = sx;
        while (lx > 0 && open(lx - 1, sy)) --lx;
        while (rx < px.w - 1 && open(rx + 1, sy)) ++rx;
        for (int xx = lx; xx <= rx; ++xx) seen[size_t(sy) * px.w + xx] = 1;
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= px.h) continue;
            bool inRun = false;
            for (int xx = lx; xx <= rx; ++xx) {
                bool o = open(xx, ny);
                if (o && !inRun) stack.emplace_back(xx, ny);
                inRun = o;
            }
        }
        for (int xx = lx; xx <= rx; ++xx) px.put(at(xx, sy));
    }
    surface_changed(*t);
}

namespace {
void blit(Control dst, int x, int y, Control src, bool transparent) {
    Surface* d = target(dst);
    Surface* s = target(src);
    if (!d || !s) return;
    const QImage& source = pixels(*s);
    // A surface that nothing has drawn into takes a whole copy of its own size
    // by sharing the pixels; the first drawing into either copies them.
    if (!transparent && x == 0 && y == 0 && d != s && d->image.isNull() && source.size() == d->size) {
        hold_image(*d, source);
        surface_changed(*d);
        return;
    }
    QImage copy;
    const QImage* from = &source;
    if (d == s) {
        copy = source.copy();
        from = &copy;
    }
    QImage& to = pixels(*d);
    QRect area = QRect(x, y, from->width(), from->height()).intersected(to.rect());
    for (int yy = area.top(); yy <= area.bottom(); ++yy) {
        const uint32_t* in = reinterpret_cast<const uint32_t*>(from->constScanLine(yy - y)) + (area.left() - x);
        uint32_t* out = reinterpret_cast<uint32_t*>(to.scanLine(yy)) + area.left();
        if (!transparent) {
            std::memcpy(out, in, size_t(area.width()) * 4);
        } else {
            for (int i = 0; i < area.width(); ++i)
                if ((in[i] & 0xFFFFFFu) != 0xFF00FFu) out[i] = in[i];
        }
    }
    surface_changed(*d);
}
}  // namespace

void copy_pixmap(Control dst, int x, int y, Control src) { blit(dst, x, y, src, false); }
// A bitmap's pixels of the toolkit's transparent colour (255, 0, 255) are left out.
void draw_bitmap(Control s, int x, int y, Control bitmap) { blit(s, x, y, bitmap, true); }

namespace {
// What a surface shows, for reading: a label nothing has drawn on keeps its
// text, so its pixels are those of the label as painted.
QImage shown_image(Control s) {
    if (Surface* t = surface(s)) {
        if (!t->image.isNull() || t->size.isEmpty()) return t->image;
        QImage blank(t->size, QImage::Format_RGB32);
        blank.fill(to_rgb32(t->background));
        return blank;
    }
    Rec* r = rec(s);
    if (r && r->kind == Kind::Label && r->inner) return r->inner->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return {};
}
}  // namespace

Colour get_pixel(Control s, int x, int y) {
    if (Surface* t = surface(s)) {  // the fast path: no copy
        if (!QRect(QPoint(0, 0), t->size).contains(x, y)) return -1;
        return t->image.isNull() ? t->background : from_rgb32(t->image.pixel(x, y));
    }
    QImage img = shown_image(s);
    if (!img.rect().contains(x, y)) return -1;
    return from_rgb32(img.pixel(x, y));
}

void surface_size(Control s, int& w, int& h) {
    Surface* t = surface(s);
    Rec* r = rec(s);
    QSize size = t ? t->size : (r && r->kind == Kind::Label && r->inner) ? r->inner->size() : QSize();
    w = size.width();
    h = size.height();
}

bool save_png(Control s, const std::string& file) {
    QImage img = shown_image(s);
    return !img.isNull() && img.save(QString::fromStdString(file), "PNG");
}

}  // namespace platform
