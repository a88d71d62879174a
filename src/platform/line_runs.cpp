// Runs of connected lines drawn with one solid pen of width 1 or 3 straight
// into the image. The pixels are those of the general line drawing in
// painting.cpp, segment by segment (each segment without its last pixel; the
// wide pen a 3 x 3 square at every pixel of the line, both ends included,
// each covered pixel touched once per segment, so that XOR gives the same
// result), without its per-segment costs.
#include "platform/qt_internal.h"

#include <algorithm>

namespace platform::detail {

namespace {

struct Target {
    uint32_t* bits;
    long long w, h;
    qsizetype stride;
    uint32_t value;
};

template <bool Xor>
inline void put(uint32_t& d, uint32_t value) {
    if constexpr (Xor) d ^= value;
    else d = value;
}

// The walk of a line from x1,y1 to x2,y2 along its major axis: at step i
// (0..n) the major coordinate is major1 + sMajor * i and the minor one
// minor1 + sMinor * q(i), q(i) = round(i * B / A) with halves rounded up.
struct Walk {
    long long n = 0;
    bool xMajor = true;
    long long major1 = 0, minor1 = 0, sMajor = 1, sMinor = 1;
    long long A = 1, B = 0;

    Walk(long long x1, long long y1, long long x2, long long y2) {
        const long long dx = x2 - x1, dy = y2 - y1;
        const long long adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
        n = std::max(adx, ady);
        xMajor = adx >= ady;
        major1 = xMajor ? x1 : y1;
        minor1 = xMajor ? y1 : x1;
        sMajor = (xMajor ? dx : dy) < 0 ? -1 : 1;
        sMinor = (xMajor ? dy : dx) < 0 ? -1 : 1;
        A = std::max<long long>(n, 1);
        B = xMajor ? ady : adx;
    }

    // The steps whose major coordinate lies in -margin .. limit-1+margin,
    // within first .. last; empty when lo > hi.
    void clip(long long limit, long long margin, long long first, long long last, long long& lo,
              long long& hi) const {
        if (sMajor > 0) lo = -margin - major1, hi = limit - 1 + margin - major1;
        else lo = major1 - (limit - 1 + margin), hi = major1 + margin;
        lo = std::max(lo, first);
        hi = std::min(hi, last);
    }

    // q(i) and the remainder that steps it on.
    void start(long long i, long long& q, long long& rem) const {
        if (i == 0) {
            q = 0;
            rem = A;
            return;
        }
        const __int128 num = __int128(2) * i * B + A;
        q = static_cast<long long>(num / (2 * A));
        rem = static_cast<long long>(num % (2 * A));
    }
    void step(long long& q, long long& rem) const {
        rem += 2 * B;
        if (rem >= 2 * A) {
            rem -= 2 * A;
            ++q;
        }
    }
};

// A segment with the thin pen: steps 0 .. n-1.
template <bool Xor>
void thin_segment(const Target& t, long long x1, long long y1, long long x2, long long y2) {
    // A segment of one or two steps, the common case of a curve's many short
    // segments, is taken before the walk is set up: its first pixel, and for
    // two steps the pixel of step 1, halfway along either axis with a half
    // going towards the end (the walk's rounding). One to the same pixel has
    // none.
    const long long dx = x2 - x1, dy = y2 - y1;
    if (dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2) {
        auto plot = [&t](long long x, long long y) {
            if (x >= 0 && y >= 0 && x < t.w && y < t.h) put<Xor>(t.bits[y * t.stride + x], t.value);
        };
        auto half = [](long long d) { return d > 0 ? (d + 1) / 2 : -((1 - d) / 2); };
        if (dx == 0 && dy == 0) return;
        plot(x1, y1);
        if (dx == 2 || dx == -2 || dy == 2 || dy == -2) plot(x1 + half(dx), y1 + half(dy));
        return;
    }
    if (std::max(x1, x2) < 0 || std::min(x1, x2) >= t.w || std::max(y1, y2) < 0 || std::min(y1, y2) >= t.h)
        return;
    const Walk wk(x1, y1, x2, y2);
    if (wk.n == 0) return;
    long long lo, hi;
    wk.clip(wk.xMajor ? t.w : t.h, 0, 0, wk.n - 1, lo, hi);
    if (lo > hi) return;
    long long q, rem;
    wk.start(lo, q, rem);
    const long long minorLimit = wk.xMajor ? t.h : t.w;
    // Offsets of one step along the two axes of the image; the offset is
    // only used while the minor coordinate lies inside.
    const long long majorStep = wk.xMajor ? wk.sMajor : wk.sMajor * t.stride;
    const long long minorStep = wk.xMajor ? wk.sMinor * t.stride : wk.sMinor;
    const long long major = wk.major1 + wk.sMajor * lo;
    long long minor = wk.minor1 + wk.sMinor * q;
    long long at = wk.xMajor ? minor * t.stride + major : major * t.stride + minor;
    for (long long i = lo; i <= hi; ++i) {
        if (minor >= 0 && minor < minorLimit) put<Xor>(t.bits[at], t.value);
        at += majorStep;
        rem += 2 * wk.B;
        if (rem >= 2 * wk.A) {
            rem -= 2 * wk.A;
            minor += wk.sMinor;
            at += minorStep;
        }
    }
}

// A segment with the 3-pixel pen: the union of the squares around steps
// 0 .. n. Across the major axis at step j (-1 .. n+1) it covers the minor
// coordinates of steps j-1 .. j+1 (those that exist), widened by one on
// either side; as the minor coordinate moves by at most one per step and
// always the same way, that is one run from the minor coordinate of the
// first of those steps to that of the last.
template <bool Xor>
void wide_segment(const Target& t, long long x1, long long y1, long long x2, long long y2) {
    if (std::max(x1, x2) < -1 || std::min(x1, x2) > t.w || std::max(y1, y2) < -1 || std::min(y1, y2) > t.h)
        return;
    const Walk wk(x1, y1, x2, y2);
    long long lo, hi;
    wk.clip(wk.xMajor ? t.w : t.h, 0, -1, wk.n + 1, lo, hi);
    if (lo > hi) return;
    const long long minorLimit = wk.xMajor ? t.h : t.w;
    // The walk at the first and at the last step that reach step j.
    long long a = std::max<long long>(lo - 1, 0), b = std::min(lo + 1, wk.n);
    long long qa, ra, qb, rb;
    wk.start(a, qa, ra);
    wk.start(b, qb, rb);
    for (long long j = lo; j <= hi; ++j) {
        const long long ma = wk.minor1 + wk.sMinor * qa, mb = wk.minor1 + wk.sMinor * qb;
        const long long from = std::max<long long>(std::min(ma, mb) - 1, 0);
        const long long to = std::min(std::max(ma, mb) + 1, minorLimit - 1);
        const long long major = wk.major1 + wk.sMajor * j;
        if (from > to) {
            // Wholly above or below the image here.
        } else if (wk.xMajor) {
            uint32_t* p = t.bits + from * t.stride + major;
            for (long long m = from; m <= to; ++m, p += t.stride) put<Xor>(*p, t.value);
        } else {
            uint32_t* p = t.bits + major * t.stride;
            for (long long m = from; m <= to; ++m) put<Xor>(p[m], t.value);
        }
        if (j >= 1 && a < wk.n) {
            ++a;
            wk.step(qa, ra);
        }
        if (b < wk.n) {
            ++b;
            wk.step(qb, rb);
        }
    }
}

template <bool Xor>
void run(const Target& t, const int* xy, int n, bool wide) {
    for (int i = 1; i < n; ++i) {
        const long long x1 = xy[2 * i - 2], y1 = xy[2 * i - 1], x2 = xy[2 * i], y2 = xy[2 * i + 1];
        if (wide) wide_segment<Xor>(t, x1, y1, x2, y2);
        else thin_segment<Xor>(t, x1, y1, x2, y2);
    }
}

}  // namespace

bool draw_solid_run(Surface& s, const int* xy, int n) {
    const bool solid = s.penStyle == PS_SOLID || s.penStyle > PS_DASHDOTDOT;
    const bool wide = s.penWidth == 3;
    if (!wide && !(s.penWidth <= 1 && solid)) return false;
    const bool xorMode = s.mixMode == R2_XORPEN;
    const uint32_t colour = to_rgb32(s.penColour);
    QImage& image = pixels(s);
    const Target t{reinterpret_cast<uint32_t*>(image.bits()), image.width(), image.height(),
                   image.bytesPerLine() / 4, xorMode ? colour & 0xFFFFFFu : colour};
    if (xorMode) run<true>(t, xy, n, wide);
    else run<false>(t, xy, n, wide);
    return true;
}

}  // namespace platform::detail
