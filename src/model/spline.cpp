/*
 * Turns control points into curve points. spline_points first rebuilds powerTable through
 * power_table, then picks the curve form by the number of control points: a closed formula for
 * three or four points, or the general Bernstein sum for more. Every form reads its powers of t
 * from that table. The two ends are copied from the first and last control point, and curve points
 * 2..N fill R[1] .. R[N-1]. Bernstein::at indexes the table by S, so the table must be built for
 * the same S before the struct is used.
 */
#include "model/spline.h"


#include <cmath>

namespace model {

// Truncates first, so factorial(4.7) multiplies 2 * 3 * 4 = 24. Any n below 2, including a
// negative one, skips the loop and gives 1.
double factorial(double n) {
    const long long k = static_cast<long long>(std::trunc(n));
    double f = 1;
    for (long long i = 2; i <= k; ++i) f *= static_cast<double>(i);
    return f;
}

void power_table(double s) {
    powerTable.clear();
    // A NaN fails s >= 1, so it, an infinite count and any count below one all leave the table
    // empty.
    if (!(s >= 1) || !std::isfinite(s)) return;
    const long long N = static_cast<long long>(std::trunc(s));
    powerTable.reserve(static_cast<size_t>(N) + 1);
    // There are N + 1 rows, so both t = 0 and t = 1 are present. For s = 4.5, N = 4 and the rows
    // hold t = 0, 0.25, 0.5, 0.75 and 1.
    for (long long i = 1; i <= N + 1; ++i) {
        const double t = static_cast<double>(i - 1) / static_cast<double>(N);
        powerTable.push_back({t, t * t, std::pow(t, 3)});
    }
}

namespace {

// The largest degree whose factorial still fits in a double (170! ~ 7.3e306).
constexpr int kLargestFactorialDegree = 170;

// Curve point k (2..N) of a Bezier curve of degree d = n - 1 >= 4 in Bernstein
// form. Powers up to the third come from the table (row k for t, row
// trunc(S - k + 2) for 1 - t), higher ones are computed.
struct Bernstein {
    const ControlPoints& P;
    double S;
    int d;
    std::vector<double> weight;     // C(d, m), degrees up to 170
    std::vector<double> logWeight;  // log C(d, m), higher degrees

    // d is the curve degree; spline_points builds this only for five or more control points, so d
    // >= 4.
    Bernstein(const ControlPoints& points, double s) : P(points), S(s), d(static_cast<int>(points.size()) - 1) {
        if (d <= kLargestFactorialDegree) {
            const double fd = factorial(d);
            weight.resize(d + 1);
            // weight[m] = d! / (m! (d - m)!); for d = 4 that gives 1, 4, 6, 4, 1.
            for (int m = 0; m <= d; ++m) weight[m] = fd / (factorial(m) * factorial(d - m));
        } else {
            // d! overflows here: the same coefficients, kept as logarithms and
            // combined with the powers before they are taken back.
            const double lgd = std::lgamma(d + 1.0);
            logWeight.resize(d + 1);
            for (int m = 0; m <= d; ++m)
                logWeight[m] = lgd - std::lgamma(m + 1.0) - std::lgamma(static_cast<double>(d - m) + 1.0);
        }
    }

    ControlPoint at(int k) const {
        const double t = static_cast<double>(k - 1) / S;
        const auto& rowT = powerTable[k - 1];
        // When S is a whole number this is row S - k + 2, whose t is 1 - (k - 1) / S. For S = 4
        // and k = 2, rowT has t = 0.25 and rowU has 0.75.
        const auto& rowU = powerTable[static_cast<size_t>(std::trunc(S - k + 2)) - 1];
        double x = 0, y = 0;
        if (!weight.empty()) {
            for (int m = 0; m <= d; ++m) {
                double w = weight[m];
                // Column m - 1 of a row holds t^m for m up to 3. The m = 0 term needs no power of
                // t, and the m = d term needs no power of 1 - t.
                if (m > 0) w = w * (m > 3 ? std::pow(t, m) : rowT[m - 1]);
                if (m < d) {
                    const int e = d - m;
                    w = w * (e > 3 ? std::pow(1 - t, e) : rowU[e - 1]);
                }
                x = x + w * P[m].x;
                y = y + w * P[m].y;
            }
        } else {
            // k runs from 2 to N and N <= S, so t and 1 - t are both strictly between 0 and 1 and
            // both logarithms are finite.
            const double logT = std::log(t);
            const double logU = std::log(1 - t);
            for (int m = 0; m <= d; ++m) {
                const int e = d - m;
                double lw = logWeight[m];
                double w = 1;
                // Large powers are added to the log weight, so C(d, m) t^m (1 - t)^e comes back
                // through a single exp and never overflows on the way. Powers up to 3 still come
                // from the table as plain factors.
                if (m > 3) lw += m * logT;
                else if (m > 0) w = rowT[m - 1];
                if (e > 3) lw += e * logU;
                else if (e > 0) w = w * rowU[e - 1];
                w = std::exp(lw) * w;
                x = x + w * P[m].x;
                y = y + w * P[m].y;
            }
        }
        return {x, y, 0};
    }
};

}  // namespace

ControlPoints spline_points(const ControlPoints& P, double angle) {
    // S = 360 / angle is the step count. An angle of 90 gives S = 4 and five curve points; an
    // angle of 7 gives S of about 51.4, so N = 51.
    const bool stepOk = angle > 0 && angle <= 360;
    double S = 0;
    if (stepOk) {
        S = 360 / angle;
        // The table is rebuilt before the count check, so a call with fewer than three control
        // points still leaves powerTable built for this angle.
        power_table(S);
    }
    const size_t n = P.size();
    if (n < 3) return P;
    if (!stepOk) return {};
    const size_t N = static_cast<size_t>(std::trunc(S));

    ControlPoints R(N + 1);
    // With three or four control points the ends keep only x and y and their third field is
    // zeroed; with more, the control points are copied whole.
    if (n == 3 || n == 4) {
        R[0] = {P[0].x, P[0].y, 0};
        R[N] = {P[n - 1].x, P[n - 1].y, 0};
    } else {
        R[0] = P[0];
        R[N] = P[n - 1];
    }

    if (n == 3) {
        // This is the cubic with P1 counted twice, P0(1-t)^3 + 3P1 t(1-t) + P2 t^3, expanded to P0
        // + (P2 - P0) t^3 + 3(P0 - P1)(t^2 - t).
        const double Ax = P[2].x - P[0].x, Bx = 3 * (P[0].x - P[1].x);
        const double Ay = P[2].y - P[0].y, By = 3 * (P[0].y - P[1].y);
        for (size_t k = 2; k <= N; ++k) {
            const auto& [t, t2, t3] = powerTable[k - 1];
            R[k - 1] = {P[0].x + (Ax * t3 + Bx * (t2 - t)), P[0].y + (Ay * t3 + By * (t2 - t)), 0};
        }
    } else if (n == 4) {
        const double x1 = P[0].x, x2 = P[1].x, x3 = P[2].x, x4 = P[3].x;
        const double y1 = P[0].y, y2 = P[1].y, y3 = P[2].y, y4 = P[3].y;
        // These are the power-basis coefficients of the cubic Bezier curve, so each point is x1 +
        // a3 t^3 + a2 t^2 + a1 t.
        const double a3x = (x4 - 3 * (x3 - x2)) - x1, a2x = 3 * (x1 + (x3 - 2 * x2)), a1x = 3 * (x2 - x1);
        const double a3y = (y4 - 3 * (y3 - y2)) - y1, a2y = 3 * (y1 + (y3 - 2 * y2)), a1y = 3 * (y2 - y1);
        for (size_t k = 2; k <= N; ++k) {
            const auto& [t, t2, t3] = powerTable[k - 1];
            R[k - 1] = {x1 + ((a3x * t3 + a2x * t2) + a1x * t), y1 + ((a3y * t3 + a2y * t2) + a1y * t), 0};
        }
    } else {
        // Five or more control points: the weights are computed once here and reused for every
        // curve point.
        const Bernstein curve(P, S);
        for (size_t k = 2; k <= N; ++k) R[k - 1] = curve.at(static_cast<int>(k));
    }
    return R;
}

}  // namespace model
