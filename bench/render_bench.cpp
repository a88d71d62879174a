// Cutting-path rendering speed: draw_toolpath of 100,000 and 1,000,000
// records into canvasPixmap (lines, labels and marks), beside one plain
// QPainter polyline and a bare integer line walk through the same pixel
// points (the travel between entities included) into an image of the same
// size. The ratios ours / polyline and ours / line walk are printed at the
// end, and the goal's line "limit ratio paint_1M: ..." (ours / line walk),
// the two timed in alternating pairs (limit_ratio.h).
#include "windows/handles.h"
#include "model/drawing.h"
#include "path/path_state.h"
#include "platform/platform.h"
#include "settings/settings_state.h"
#include "view/view.h"
#include "platform/test_api.h"

#include "limit_ratio.h"

#include <QImage>
#include <QPainter>
#include <QPoint>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// Each entity holds this many records; make_path opens a new circle whenever the record index
// reaches a multiple of it.
constexpr int kPointsPerEntity = 100;

// Circles of 100 points, radius 30 mm, spread over the default foam block.
std::vector<path::PathRecord> make_path(int records) {
    std::vector<path::PathRecord> out;
    out.reserve(records);
    // The fixed seed gives every run and every benchmark the same circles, so timings compare like
    // with like.
    std::mt19937 rng(12345);
    std::uniform_real_distribution<double> cx(80, 2070), cy(30, 1220);
    int entity = 0;
    double x0 = 0, y0 = 0;
    for (int i = 0; i < records; ++i) {
        const int k = i % kPointsPerEntity;
        if (k == 0) {
            ++entity;
            x0 = cx(rng);
            y0 = cy(rng);
        }
        // The angle is divided by 99, not 100, so the last point closes the circle on the first: k
        // = 0 and k = 99 both land at (x0 + 30, y0).
        const double a = 2 * M_PI * k / (kPointsPerEntity - 1);
        const double x = x0 + 30 * std::cos(a), y = y0 + 30 * std::sin(a);
        // The final record of the whole path also counts as last, so a count that is not a
        // multiple of 100 still ends its entity.
        const bool last = k == kPointsPerEntity - 1 || i == records - 1;
        // Coordinates are stored as step counts of 0.025 mm, rounded: a point at x = 100 mm
        // becomes 4000 steps. Point numbers start at 1 within each entity.
        out.push_back({entity, k + 1, static_cast<int32_t>(std::lround(x / 0.025)),
                       static_cast<int32_t>(std::lround(y / 0.025)), last ? 5 : 0, 0, 0});
    }
    return out;
}

// The function-local static map caches one path per record count, so each is generated once and
// shared by the benchmarks and the goal.
std::map<int, std::vector<path::PathRecord>>& paths() {
    static std::map<int, std::vector<path::PathRecord>> p;
    return p;
}

void use_path(int records) {
    auto& p = paths()[records];
    if (p.empty()) p = make_path(records);
    // The globals point into the cached vector. std::map never moves its elements, so the pointer
    // stays valid when paths of other counts are added later.
    path::masterBufferAddr = p.data();
    path::masterRecordCount = path::masterDrawCount = records;
}

void BM_DrawToolpath(benchmark::State& state) {
    use_path(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        view::draw_toolpath();
        benchmark::ClobberMemory();
    }
    // Items are records, so the reported rate reads as records per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The records' pixel points, as the drawing area computes them.
std::vector<QPoint> pixel_points(int records) {
    use_path(records);
    std::vector<QPoint> pts;
    pts.reserve(records);
    for (int i = 0; i < records; ++i) {
        const path::PathRecord& r = path::masterBufferAddr[i];
        // Same mapping as the drawing area: steps × 0.025 mm × viewScale + origin, rounded half
        // up, with y flipped. With main's scale 0.61 and origin 50, a record at 4000 steps gives
        // 100 × 0.61 + 50 = 111 px.
        pts.emplace_back(static_cast<int>(model::round_half_up(r.x_steps * 0.025 * view::viewScale +
                                                               view::viewOriginX)),
                         view::kCanvasHeight - static_cast<int>(model::round_half_up(
                                   r.y_steps * 0.025 * view::viewScale + view::viewOriginY)));
    }
    return pts;
}

void BM_QPainterPolyline(benchmark::State& state) {
    const std::vector<QPoint> pts = pixel_points(static_cast<int>(state.range(0)));
    QImage image(view::kCanvasWidth, view::kCanvasHeight, QImage::Format_RGB32);
    image.fill(QColor(1, 1, 1));
    for (auto _ : state) {
        // A fresh painter per iteration, ended before ClobberMemory, so painter setup and flushing
        // are timed with every paint.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(255, 255, 0), 1));
        // One polyline through every point, so the travel between circles is drawn as well, as in
        // the line walk.
        p.drawPolyline(pts.data(), static_cast<int>(pts.size()));
        p.end();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The floor for any line drawing: an integer Bresenham walk per segment,
// every pixel checked against the image, nothing else.
constexpr int kImageWidth = view::kCanvasWidth, kImageHeight = view::kCanvasHeight;

// Integer Bresenham with dx ≥ 0, dy ≤ 0 and err = dx + dy. Each segment stops before its end
// point, which the next segment plots as its start. Example (0,0) to (3,1): dx 3, dy -1, err 2;
// the pixels are (0,0), (1,0), (2,1). A zero-length segment plots nothing.
void bare_line_walk(const std::vector<QPoint>& pts, std::vector<uint32_t>& image) {
    const int w = kImageWidth, h = kImageHeight;
    for (size_t i = 1; i < pts.size(); ++i) {
        int x = pts[i - 1].x(), y = pts[i - 1].y();
        const int x2 = pts[i].x(), y2 = pts[i].y();
        const int dx = std::abs(x2 - x), dy = -std::abs(y2 - y);
        const int sx = x < x2 ? 1 : -1, sy = y < y2 ? 1 : -1;
        int err = dx + dy;
        while (x != x2 || y != y2) {
            // Points may fall outside the image, so each pixel is bounds-checked before the store.
            if (x >= 0 && y >= 0 && x < w && y < h) image[size_t(y) * w + x] = 0xFFFF00u;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    }
    // These keep the pixel stores from being optimised away as unread.
    benchmark::DoNotOptimize(image.data());
    benchmark::ClobberMemory();
}

void BM_BareLineWalk(benchmark::State& state) {
    const std::vector<QPoint> pts = pixel_points(static_cast<int>(state.range(0)));
    std::vector<uint32_t> image(size_t(kImageWidth) * kImageHeight, 0x010101u);
    for (auto _ : state) bare_line_walk(pts, image);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The goal: a paint of a million records, against the bare line walk
// through the same points.
struct PaintGoal {
    std::vector<QPoint> pts;
    std::vector<uint32_t> image;
};

void add_paint_goal() {
    static PaintGoal g;
    // The first lambda prepares the run. Its pixel_points call also points the path globals at the
    // million-record path, so the second lambda's draw_toolpath paints exactly the points the
    // third lambda walks.
    benchlimit::add_goal(
        "paint_1M", 41,
        [] {
            g.pts = pixel_points(1000000);
            g.image.assign(size_t(kImageWidth) * kImageHeight, 0x010101u);
        },
        [] {
            view::draw_toolpath();
            benchmark::ClobberMemory();
        },
        [] { bare_line_walk(g.pts, g.image); });
}

// Names become BM_DrawToolpath/100000 and so on, the keys main looks up in the reporter.
BENCHMARK(BM_DrawToolpath)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterPolyline)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLineWalk)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt runs without a display; the final 0 keeps a platform that is already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::init(argc, argv);
    platform::test::enable_scripted();
    using namespace handles;
    mainWindow = platform::create(platform::Kind::Window, "", 0, 0, 0, 1920, 1080);
    canvas = platform::create(platform::Kind::ChildWindow, "", mainWindow, 20, 105, view::kCanvasWidth, view::kCanvasHeight);
    canvasPixmap = platform::create(platform::Kind::Pixmap, "", canvas, 0, 0, view::kCanvasWidth, view::kCanvasHeight);
    platform::set_font(canvasPixmap, "Anka/coder", 14);
    // A resolution of 0.025 mm matches the step size make_path and pixel_points use.
    settings::resolutionX = settings::resolutionY = 0.025;
    settings::interpolationLimit = 25;
    view::viewScale = 0.61;
    view::viewOriginX = view::viewOriginY = 50;

    // The goal is registered before the benchmarks run, so the reporter can time it and
    // print_limit_ratios can report it.
    add_paint_goal();
    benchmark::Initialize(&argc, argv);
    benchlimit::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* n : {"100000", "1000000"}) {
        const double ours = reporter.median(std::string("BM_DrawToolpath/") + n);
        const double polyline = reporter.median(std::string("BM_QPainterPolyline/") + n);
        const double walk = reporter.median(std::string("BM_BareLineWalk/") + n);
        // A ratio is printed only when both medians are positive.
        if (ours > 0 && polyline > 0)
            std::printf("ratio draw_toolpath / QPainter polyline, %s records: %.3f\n", n, ours / polyline);
        if (ours > 0 && walk > 0)
            std::printf("ratio draw_toolpath / bare line walk, %s records: %.3f\n", n, ours / walk);
    }
    benchlimit::print_limit_ratios();
    // Clears the globals so that nothing still points into the cached paths at shutdown.
    path::masterBufferAddr = nullptr;
    path::masterRecordCount = path::masterDrawCount = 0;
    benchmark::Shutdown();
    return 0;
}
