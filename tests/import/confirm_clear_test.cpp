// The clearing question an import asks before it replaces loaded objects, and
// the clearing it stands for.
#include "import/confirm_clear.h"
#include "import/import_state.h"
#include "model/drawing.h"
#include "model/undo_stack.h"
#include "path/buffer.h"
#include "path/prepare.h"
#include "platform/platform.h"
#include "platform/test_api.h"
#include "settings/settings_state.h"

#include "support/drawing_builders.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
namespace pt = platform::test;
using testsupport::XY;

// Each test starts with no boxes shown and no answers queued, so every question a test expects is
// paired with one queued answer.
class ConfirmClear : public kelvortest::ProgramTest {
protected:
    void SetUp() override {
        kelvortest::ProgramTest::SetUp();
        settings::resolutionX = settings::resolutionY = 0.025;
    }
    // Replaces the drawing with entities numbered 1 upwards in list order, rebuilds the path from
    // it and pushes one undo step, so every test begins a question with an undo depth of 1.
    static void load(const std::vector<std::vector<XY>>& entities) {
        model::drawing.clear();
        int no = 0;
        for (const auto& pts : entities) model::drawing.push_back(testsupport::entity(++no, pts));
        path::prepare_path();
        path::rebuild_buffer();
        model::push_undo();
    }
};

// With an empty drawing the result is Nothing under both modes: no box is shown, so no queued
// answer is consumed.
TEST_F(ConfirmClear, NothingLoadedAsksNothingAndKeepsNothing) {
    for (auto onNo : {import::OnNo::SetAside, import::OnNo::LeaveAlone}) {
        EXPECT_EQ(import::ask_clear(onNo), import::ClearChoice::Nothing);
        EXPECT_TRUE(pt::boxes().empty());
        EXPECT_TRUE(import::keptDrawing.empty());
    }
}

// One entity of two points: YES under LeaveAlone still gives Clear, since the mode only matters
// after NO.
TEST_F(ConfirmClear, YesClearsTheDrawingThePathAndTheUndoList) {
    load({{{1, 2}, {3, 4}}});
    pt::queue_answer(platform::IDYES);
    const import::ClearChoice choice = import::ask_clear(import::OnNo::LeaveAlone);
    EXPECT_EQ(choice, import::ClearChoice::Clear);
    // The question alone clears nothing: that waits until the import has loaded its file.
    EXPECT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(model::undo_depth(), 1u);
    import::clear_for_import(choice);
    ASSERT_EQ(pt::boxes().size(), 1u);
    EXPECT_EQ(pt::boxes()[0].text, " Already have loaded OBJECT'S, wants to clear  ? ");
    EXPECT_EQ(pt::boxes()[0].title, "CAUTION");
    EXPECT_EQ(pt::boxes()[0].style, 36);
    EXPECT_TRUE(model::drawing.empty());
    EXPECT_EQ(path::masterRecordCount, 0);
    EXPECT_EQ(model::undo_depth(), 0u);
    EXPECT_TRUE(import::keptDrawing.empty());
}

TEST_F(ConfirmClear, NoSetsTheDrawingAsideWithItsHighestYOrLeavesItAlone) {
    // maxY is the keptMaxY expected after the drawing is held aside: the highest y over every
    // point, floored at 0.
    struct Case {
        std::vector<std::vector<XY>> drawing;
        double maxY;
    };
    // The first case has two entities whose highest point is (10, 42.5); the second has only
    // negative y, so the kept height stays 0.
    for (const Case& c : {Case{{{{0, 5}, {10, 42.5}}, {{3, -7}, {4, 12}}}, 42.5},
                          Case{{{{0, -5}, {10, -0.5}}}, 0.0}}) {  // all below 0: 0
        load(c.drawing);
        pt::queue_answer(platform::IDNO);
        const import::ClearChoice choice = import::ask_clear(import::OnNo::SetAside);
        EXPECT_EQ(choice, import::ClearChoice::SetAside);
        EXPECT_TRUE(import::keptDrawing.empty());
        EXPECT_EQ(model::drawing.size(), c.drawing.size());
        // Held aside while the import builds its drawing: the path and the
        // undo list stay until the import has loaded.
        import::hold_drawing_aside();
        EXPECT_EQ(import::keptDrawing.size(), c.drawing.size());
        EXPECT_EQ(import::keptMaxY, c.maxY);
        EXPECT_TRUE(model::drawing.empty());
        // Every test entity here has two points, so the path still counts 2 records per entity
        // after the drawing itself has moved aside.
        EXPECT_EQ(path::masterRecordCount, static_cast<int>(2 * c.drawing.size()));
        EXPECT_EQ(model::undo_depth(), 1u);
        import::clear_for_import(choice);
        EXPECT_TRUE(import::keptDrawing.empty());
        EXPECT_EQ(import::keptMaxY, 0);
        EXPECT_EQ(path::masterRecordCount, 0);
        EXPECT_EQ(model::undo_depth(), 0u);
    }

    // NO under LeaveAlone gives Keep, and clearing for Keep changes nothing: one entity, its 2
    // path records and the one undo step remain.
    load({{{1, 2}, {3, 4}}});
    pt::queue_answer(platform::IDNO);
    const import::ClearChoice keep = import::ask_clear(import::OnNo::LeaveAlone);
    EXPECT_EQ(keep, import::ClearChoice::Keep);
    import::clear_for_import(keep);
    EXPECT_TRUE(import::keptDrawing.empty());
    EXPECT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(path::masterRecordCount, 2);
    EXPECT_EQ(model::undo_depth(), 1u);
}

}  // namespace
