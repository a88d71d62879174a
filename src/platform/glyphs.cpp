// Text drawn from glyphs rendered once and copied. The drawing area writes
// thousands of short labels at every repaint; laying each out through the
// toolkit costs far more than its pixels. Text without anti-aliasing in a
// fixed-pitch face is its glyphs side by side at the face's advances (in
// 64ths of a pixel), each glyph's pixels depending only on the fraction of
// its position, so each (character, fraction) is rendered once into a list
// of pixel runs and copied from then on. A face is used this way only after
// a line of all its printable characters has come out the same both ways;
// other faces, other characters and decorated faces go to the toolkit.
#include "platform/qt_internal.h"
#include "platform/test_api.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace platform::detail {

namespace {

constexpr int kFirstChar = 32, kLastChar = 126;
constexpr int kChars = kLastChar - kFirstChar + 1;
constexpr int kPhases = 64;  // positions are kept in 64ths of a pixel

bool plain_ascii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c >= kFirstChar && c <= kLastChar; });
}

// One run of a glyph's pixels: row dy below the text's top, columns
// x1 .. x2-1 from the whole pixel left of the glyph's position.
struct Run {
    int dy, x1, x2;
};

struct Glyph {
    bool rendered = false;
    std::vector<Run> runs;
    int top = 0, bottom = 0, left = 0, right = 0;  // the runs' extent (bottom, right exclusive)
    // The runs' pixels as offsets from the glyph's origin in an image of
    // `offsetsStride` pixels a line, for copying a glyph that lies wholly
    // inside: nothing else to work out. The first `pairs` offsets start two
    // pixels side by side, written with one store; the rest are the single
    // pixels left at the end of runs of odd length.
    std::vector<qsizetype> offsets;
    size_t pairs = 0;
    qsizetype offsetsStride = -1;

    void offsets_for(qsizetype stride) {
        if (offsetsStride == stride) return;
        offsets.clear();
        for (const Run& r : runs)
            for (int x = r.x1; x + 1 < r.x2; x += 2) offsets.push_back(r.dy * stride + x);
        pairs = offsets.size();
        for (const Run& r : runs)
            if ((r.x2 - r.x1) % 2) offsets.push_back(r.dy * stride + r.x2 - 1);
        offsetsStride = stride;
    }
};

struct Face {
    QFont font;
    bool usable = false;
    int ascent = 0;
    int advance64[kChars] = {};  // advances in 64ths of a pixel
    std::vector<Glyph> glyphs = std::vector<Glyph>(size_t(kChars) * kPhases);

    Glyph& glyph(char c, int phase) {
        Glyph& g = glyphs[size_t(c - kFirstChar) * kPhases + phase];
        if (!g.rendered) render(g, c, phase);
        return g;
    }

    void render(Glyph& g, char c, int phase) const {
        const QFontMetrics fm(font);
        const int pad = fm.height();
        QImage mask(fm.maxWidth() + 3 * pad, fm.height() + 2 * pad, QImage::Format_RGB32);
        mask.fill(0);
        {
            QPainter p(&mask);
            p.setRenderHint(QPainter::TextAntialiasing, false);
            p.setFont(font);
            p.setPen(Qt::white);
            p.drawText(QPointF(pad + phase / double(kPhases), pad + ascent), QString(QChar(c)));
        }
        g.runs.clear();
        for (int y = 0; y < mask.height(); ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(mask.constScanLine(y));
            for (int x = 0; x < mask.width();) {
                if ((row[x] & 0xFFFFFFu) == 0) {
                    ++x;
                    continue;
                }
                const int x1 = x;
                while (x < mask.width() && (row[x] & 0xFFFFFFu) != 0) ++x;
                g.runs.push_back({y - pad, x1 - pad, x - pad});
            }
        }
        for (const Run& r : g.runs) {
            const bool first = &r == &g.runs.front();
            g.top = first ? r.dy : std::min(g.top, r.dy);
            g.bottom = first ? r.dy + 1 : std::max(g.bottom, r.dy + 1);
            g.left = first ? r.x1 : std::min(g.left, r.x1);
            g.right = first ? r.x2 : std::max(g.right, r.x2);
        }
        g.rendered = true;
    }
};

// Writes `text` with its top-left corner at x, y.
void copy_glyphs(Face& f, QImage& image, int x, int y, std::string_view text, uint32_t value) {
    auto* bits = reinterpret_cast<uint32_t*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / 4;
    const int w = image.width(), h = image.height();
    const uint64_t two = uint64_t(value) << 32 | value;  // two pixels of `value`, whichever byte order
    long long at64 = 0;
    for (char c : text) {
        Glyph& g = f.glyph(c, static_cast<int>(at64 % kPhases));
        const long long left = x + at64 / kPhases;
        at64 += f.advance64[c - kFirstChar];
        if (g.runs.empty()) continue;
        if (left + g.left >= 0 && left + g.right <= w && y + g.top >= 0 && y + g.bottom <= h) {
            // Wholly inside: no clipping.
            uint32_t* origin = bits + (y * stride + left);
            g.offsets_for(stride);
            const qsizetype* at = g.offsets.data();
            const qsizetype* const pairsEnd = at + g.pairs;
            const qsizetype* const end = at + g.offsets.size();
            for (; at != pairsEnd; ++at) std::memcpy(origin + *at, &two, sizeof two);
            for (; at != end; ++at) origin[*at] = value;
            continue;
        }
        for (const Run& r : g.runs) {
            const long long row = y + static_cast<long long>(r.dy);
            if (row < 0 || row >= h) continue;
            const long long x1 = std::max<long long>(left + r.x1, 0);
            const long long x2 = std::min<long long>(left + r.x2, w);
            uint32_t* line = bits + row * stride;
            for (long long xx = x1; xx < x2; ++xx) line[xx] = value;
        }
    }
}

void toolkit_text(QImage& image, const QFont& font, int x, int y, const QString& text, const QColor& colour) {
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QPoint(x, y + QFontMetrics(font).ascent()), text);
}

// Whether the face may be drawn from glyphs: fixed pitch, no lines drawn
// through or under the text, advances in whole 64ths, and a line of every
// printable character coming out the same both ways.
void check(Face& f) {
    const QFontInfo info(f.font);
    if (!info.fixedPitch() || f.font.underline() || f.font.strikeOut() || f.font.overline()) return;
    const QFontMetricsF fm(f.font);
    f.ascent = QFontMetrics(f.font).ascent();
    std::string all;
    for (int c = kFirstChar; c <= kLastChar; ++c) {
        const double a = fm.horizontalAdvance(QChar(c)) * kPhases;
        if (a != std::floor(a) || a < 0) return;
        f.advance64[c - kFirstChar] = static_cast<int>(a);
        all += static_cast<char>(c);
    }
    const std::string line = all + " " + std::string(all.rbegin(), all.rend());
    const int width = static_cast<int>(fm.horizontalAdvance(QString::fromStdString(line))) + 40;
    const int height = QFontMetrics(f.font).height() + 20;
    QImage byToolkit(width, height, QImage::Format_RGB32), byGlyphs(width, height, QImage::Format_RGB32);
    byToolkit.fill(0);
    byGlyphs.fill(0);
    toolkit_text(byToolkit, f.font, 10, 10, QString::fromStdString(line), Qt::white);
    copy_glyphs(f, byGlyphs, 10, 10, line, 0xFFFFFFFFu);
    f.usable = byToolkit == byGlyphs;
}

Face& face_of(const QFont& font) {
    static std::vector<std::unique_ptr<Face>> faces;
    static Face* last = nullptr;
    if (last && last->font == font) return *last;
    for (auto& f : faces)
        if (f->font == font) return *(last = f.get());
    faces.push_back(std::make_unique<Face>());
    last = faces.back().get();
    last->font = font;
    check(*last);
    return *last;
}

bool glyphsOn = true;

}  // namespace

void write_text(Surface& s, std::string_view text) {
    if (glyphsOn && plain_ascii(text)) {
        Face& f = face_of(s.font);
        if (f.usable) {
            copy_glyphs(f, pixels(s), s.penX, s.penY, text, to_rgb32(s.textColour));
            return;
        }
    }
    toolkit_text(pixels(s), s.font, s.penX, s.penY, QString::fromUtf8(text.data(), int(text.size())),
                 to_qcolor(s.textColour));
}

}  // namespace platform::detail

namespace platform::test {
void use_glyph_text(bool on) { detail::glyphsOn = on; }

bool text_from_glyphs(Control c) {
    const detail::Surface* s = detail::ensure_surface(c);
    return s && detail::face_of(s->font).usable;
}
}  // namespace platform::test
