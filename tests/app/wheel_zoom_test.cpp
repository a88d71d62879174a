// The wheel over the drawing area zooms it whichever control has the
// keyboard focus, without a click into the area first. Real Qt events on the
// started program's controls; the drawing area's pixels checked.
#include "editor/editor_state.h"
#include "model/drawing.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "platform/test_api.h"
#include "shown_program.h"
#include "support/program_fixture.h"
#include "view/view.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace handles;
namespace pt = platform::test;

class WheelZoom : public apptest::ReadyProgram {
protected:
    static std::vector<platform::Colour> shown() {
        platform::do_events();
        int w = 0, h = 0;
        return pt::grab(canvas, w, h);
    }
};

TEST_F(WheelZoom, NotchesOverTheDrawingAreaZoomWhileAButtonHasTheFocus) {
    pt::send_click(strokeButton1);  // profile 1 into the empty drawing
    ASSERT_EQ(model::drawing.size(), 1u);
    ASSERT_NE(platform::focus(), canvas);
    const platform::Control focused = platform::focus();
    const std::vector<platform::Colour> before = shown();
    pt::send_mouse(canvas, platform::WM_MOUSEMOVE, 400, 500);
    for (int i = 0; i < 5; ++i) pt::send_wheel(canvas, 400, 500, 120);
    // 0.61 to 0.73, 0.85, 0.97 and 1.09 by 0.12 a notch, then above 1 by 0.6.
    EXPECT_NEAR(view::viewScale, 1.69, 1e-9);
    const std::vector<platform::Colour> after = shown();
    ASSERT_EQ(after.size(), before.size());
    int changed = 0;
    for (std::size_t i = 0; i < after.size(); ++i) changed += after[i] != before[i];
    EXPECT_GT(changed, 1000) << "pixels changed by five notches";
    EXPECT_EQ(platform::focus(), focused);
    // Towards the operator: 1.09, then 0.49.
    for (int i = 0; i < 2; ++i) pt::send_wheel(canvas, 400, 500, -120);
    EXPECT_NEAR(view::viewScale, 0.49, 1e-9);
}

}  // namespace
