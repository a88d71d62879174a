// The editor under a long, random but reproducible stream of operator input:
// pointer moves and clicks of both buttons on the drawing area (often on the
// drawing's own points), the wheel, the program's keys, the tool and command
// buttons, numbers typed into the tools' fields, and random answers to every
// box and file dialog. After every step the drawing must still be whole:
// every point numbered by its positions, no empty entity, finite
// coordinates, and a selection that names an entity of the drawing.
#include "model/drawing.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "platform/test_api.h"
#include "view/view.h"
#include "view/view_state.h"
#include "editor/editor_state.h"

#include "support/fixture_files.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {
using namespace handles;
namespace pt = platform::test;

// A small generator of our own, so a seed gives the same stream on every
// standard library.
struct Rng {
    uint64_t s;
    uint32_t next() {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(s >> 33);
    }
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint32_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
};

// What is wrong with the drawing and the selection, or "" when nothing is.
std::string drawing_fault() {
    const model::Drawing& d = model::drawing;
    for (size_t e = 0; e < d.size(); ++e) {
        if (d[e].empty()) return "entity " + std::to_string(e + 1) + " is empty";
        for (size_t k = 0; k < d[e].size(); ++k) {
            const model::PointRow& p = d[e][k];
            const std::string at = " at entity " + std::to_string(e + 1) + " point " + std::to_string(k + 1);
            if (p.entity_no != static_cast<int>(e) + 1) return "entity_no " + std::to_string(p.entity_no) + at;
            if (p.point_no != static_cast<int>(k) + 1) return "point_no " + std::to_string(p.point_no) + at;
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return "coordinate not finite" + at;
            if (p.selected != 0 && p.selected != 1) return "mark " + std::to_string(p.selected) + at;
        }
    }
    if (model::selectionActive &&
        (model::selectedIndex < 1 || model::selectedIndex > static_cast<int>(d.size())))
        return "selectedIndex " + std::to_string(model::selectedIndex) + " with " +
               std::to_string(d.size()) + " entities";
    return "";
}

class EditorSoak : public ::testing::Test {
protected:
    void SetUp() override {
        start();
    }
    // The program as the operator finds it: started, the main window shown
    // and the splash moved away from (until then the drawing area ignores
    // the mouse).
    static void start() {
        ASSERT_TRUE(kelvortest::start_program());
        platform::open_window(mainWindow, 3);
        platform::do_events();
        pt::mouse(splashPopup, platform::WM_MOUSEMOVE, 1, 1);
        ASSERT_EQ(editor::popupOpen, 0);
        pt::clear_boxes();
    }
    void TearDown() override {
        pt::on_box(nullptr);
        kelvortest::reset_program();
    }

    // One stream of `steps` operator actions from `seed`; stops at the first
    // broken invariant and says which action broke it.
    void soak(uint64_t seed, int steps) {
        Rng rng{seed};
        // Every box is answered at random among the answers its kind offers.
        pt::on_box([&rng](const pt::Box& b) {
            const int kind = b.style & platform::MB_TYPEMASK;
            static const int ok[] = {platform::IDOK};
            static const int okCancel[] = {platform::IDOK, platform::IDCANCEL};
            static const int yesNo[] = {platform::IDYES, platform::IDNO};
            static const int yesNoCancel[] = {platform::IDYES, platform::IDNO, platform::IDCANCEL};
            if (kind == platform::MB_YESNO) pt::queue_answer(yesNo[rng.below(2)]);
            else if (kind == platform::MB_YESNOCANCEL) pt::queue_answer(yesNoCancel[rng.below(3)]);
            else if (kind == platform::MB_OKCANCEL) pt::queue_answer(okCancel[rng.below(2)]);
            else pt::queue_answer(ok[0]);
        });
        const std::vector<platform::Control> buttons = {
            lineButton, circleButton, rectangleButton, arc1Button, arc2Button, splineButton,
            ellipseButton, pointButton, selectButton, setStartPtButton, changeDirButton,
            undoButton, deleteButton, moveButton, copyButton, segmSelectButton, reorderButton,
            joinButton, insertPointButton, mirrorUpButton, mirrorRightButton, filletButton,
            scaleButton, finalNestButton, panButton, zoomToBlockButton, distanceButton,
            flipVerticalButton, flipHorizontalButton, cloneUpButton, cloneRightButton,
            snapButton, osnapEndButton, orthoButton, gridButton, arcAcceptButton,
            orderAcceptButton, strokeButton1, strokeButton4, strokeButton11, snapSizeButton1,
            snapSizeButton10, importDxfButton, openNcButton};
        const std::vector<platform::Control> fields = {
            arcRadiusField, arcAngle1Field, arcAngle2Field, orderNumberField, filletRadiusField,
            snapField, xStartField, yStartField};
        const std::vector<int> keys = {
            platform::VK_DELETE, platform::VK_ESCAPE, platform::VK_F1 + 1, platform::VK_F1 + 2,
            platform::VK_F1 + 3,  platform::VK_F1 + 6, platform::VK_F1 + 7, platform::VK_F1 + 8,
            platform::VK_RETURN, platform::VK_LEFT,    platform::VK_RIGHT,  platform::VK_UP,
            platform::VK_DOWN,   'A',                  'Z'};
        const std::string fx = testsupport::fixtures_dir();
        const std::vector<std::string> files = {
            fx + "/dxf/gen_r12_rounded_rect_lines_arcs_crlf.dxf",
            fx + "/dxf/gen_r2000_lwpolyline_bulges_crlf.dxf",
            fx + "/dxf/dxfparser_arc1.dxf",
            fx + "/nc/gen_modal_g_lf.nc",
            fx + "/nc/gen_comments_crlf.nc",
            ""};
        static const char* const numbers[] = {"0", "1", "2", "5", "10", "45", "90", "180", "360",
                                              "-1", "-90", "0.5", "1000", "99999", "", "abc"};
        int x0, y0, w, h;
        platform::get_position(canvas, x0, y0, w, h);
        std::vector<std::pair<int, int>> clicked;  // where the operator clicked before

        // A point of the drawing area: often one of the drawing's points or a
        // place clicked before (so tools catch ends and pick entities), now and
        // then outside the area.
        auto where = [&](int& x, int& y) {
            const model::Drawing& d = model::drawing;
            const int pick = rng.below(10);
            if (pick < 4 && !d.empty()) {
                const model::Entity& e = d[rng.below(static_cast<int>(d.size()))];
                const model::PointRow& p = e[rng.below(static_cast<int>(e.size()))];
                x = view::pixel_col(p.x) + rng.below(5) - 2;
                y = view::pixel_row(p.y) + rng.below(5) - 2;
            } else if (pick < 6 && !clicked.empty()) {
                const auto& c = clicked[rng.below(static_cast<int>(clicked.size()))];
                x = c.first;
                y = c.second;
            } else if (pick == 6) {
                x = rng.below(w + 200) - 100;
                y = rng.below(h + 200) - 100;
            } else {
                x = rng.below(w);
                y = rng.below(h);
            }
        };

        for (int step = 0; step < steps; ++step) {
            std::string action;
            const int kind = rng.below(100);
            if (kind < 45) {
                int x, y;
                where(x, y);
                static const int events[] = {platform::WM_MOUSEMOVE,   platform::WM_MOUSEMOVE,
                                             platform::WM_MOUSEMOVE,   platform::WM_LBUTTONDOWN,
                                             platform::WM_LBUTTONDOWN, platform::WM_LBUTTONUP,
                                             platform::WM_LBUTTONDBLCLK, platform::WM_RBUTTONDOWN,
                                             platform::WM_RBUTTONUP,   platform::WM_MOUSEWHEEL};
                const int ev = events[rng.below(10)];
                const int flags = ev == platform::WM_MOUSEWHEEL ? (rng.chance(50) ? 120 : -120)
                                                                : (rng.chance(10) ? platform::MOD_SHIFT : 0);
                if (ev == platform::WM_LBUTTONDOWN) clicked.push_back({x, y});
                action = "mouse " + std::to_string(ev) + " at " + std::to_string(x) + "," + std::to_string(y);
                pt::mouse(canvas, ev, x, y, flags);
            } else if (kind < 75) {
                const platform::Control b = buttons[rng.below(static_cast<int>(buttons.size()))];
                if (b == importDxfButton || b == openNcButton)
                    pt::queue_file(files[rng.below(static_cast<int>(files.size()))]);
                action = "button " + platform::get_text(b);
                pt::click(b);
            } else if (kind < 90) {
                const int vk = keys[rng.below(static_cast<int>(keys.size()))];
                action = "key " + std::to_string(vk);
                pt::key_down(vk);
            } else {
                const platform::Control f = fields[rng.below(static_cast<int>(fields.size()))];
                const std::string text = numbers[rng.below(16)];
                action = "type '" + text + "' into " + std::to_string(f);
                pt::type_text(f, text);
                if (rng.chance(50)) pt::key_up(f, platform::VK_RETURN);
            }
            if (rng.chance(5)) {
                view::redrawFlag = 1;
                platform::repaint(canvas);
            }
            if (const std::string fault = drawing_fault(); !fault.empty()) {
                ADD_FAILURE() << "seed " << seed << " step " << step << " (" << action << "): " << fault;
                return;
            }
            if (clicked.size() > 64) clicked.erase(clicked.begin());
            if (step % 200 == 199) pt::clear_boxes();
        }
    }
};

TEST_F(EditorSoak, RandomOperatorSessionsKeepTheDrawingWhole) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        soak(seed, 2000);
        if (HasFailure()) return;
        kelvortest::reset_program();
        start();
        if (HasFatalFailure()) return;
    }
}

}  // namespace
