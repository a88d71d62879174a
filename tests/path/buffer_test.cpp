// The cutting-path buffer: records from the drawing, its limits, clearing.
#include "support/program_fixture.h"
#include "windows/handles.h"
#include "model/assemble.h"
#include "model/drawing.h"
#include "path/buffer.h"
#include "path/prepare.h"
#include "platform/platform.h"
#include "settings/settings_state.h"
#include "view/view.h"
#include "platform/test_api.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <unistd.h>
#include <vector>

namespace {

using model::Entity;
using model::PointRow;

// Builds one drawing row; direction and selection default to 0, so most tests give only entity,
// point and coordinates.
PointRow row(int e, int p, double x, double y, double dir = 0, int sel = 0) {
    PointRow r;
    r.entity_no = e;
    r.point_no = p;
    r.x = x;
    r.y = y;
    r.direction_div10 = dir;
    r.selected = sel;
    return r;
}

// Each test starts from reset platform and program state at 0.025 mm per step on both axes, with
// machine position and run index at zero; TearDown empties the shared drawing so no test inherits
// another's points.
class Buffer : public ::testing::Test {
protected:
    void SetUp() override {
        platform::test::reset();
        platform::test::clear_boxes();
        kelvortest::reset_program();
        // At 0.025 mm per step one millimetre is 40 steps, which every expected step count below
        // relies on.
        settings::resolutionX = 0.025;
        settings::resolutionY = 0.025;
        settings::machinePosX = settings::machinePosY = settings::machinePosZ = 0;
        path::runRecordIndex = 0;
    }
    void TearDown() override { model::drawing.clear(); }
    // Rebuilds, keeping the notice the rebuild gave.
    void rebuild() {
        // rebuild_buffer returns an optional notice; only rebuilds made through this helper record
        // it, in order, so direct calls elsewhere discard theirs.
        if (auto n = path::rebuild_buffer()) notices.push_back(*n);
    }
    std::vector<platform::Message> notices;
};

TEST_F(Buffer, RecordsFollowTheDrawingInCuttingOrder) {
    model::drawing = {
        {row(1, 1, 0, 0, -13.5), row(1, 2, 10, 0, 0, 1), row(1, 3, 10, 10, 9)},
        {row(2, 1, 1, 2.5, 2.56)},
        {row(3, 1, -1, -1, -2.56, 1), row(3, 2, 0.0125, -0.0125)},
    };
    path::rebuild_buffer();
    // Six points give six records of 28 bytes each, 168 bytes in all.
    ASSERT_EQ(path::masterRecordCount, 6);
    EXPECT_EQ(path::masterDrawCount, 6);
    EXPECT_EQ(path::masterBytePos, 6 * 28);
    // Worked values: 10 mm becomes 400 steps; direction -13.5 becomes -135, while 2.56 and -2.56
    // become 25 and -25, cut toward zero; each entity's last point carries z_steps 5 and the
    // others 0; selected 1 becomes flag 1; 0.0125 and -0.0125 mm, half a step each, become 1 and
    // 0.
    const path::PathRecord expected[] = {
        {1, 1, 0, 0, 0, -135, 0},   {1, 2, 400, 0, 0, 0, 1},  {1, 3, 400, 400, 5, 90, 0},
        {2, 1, 40, 100, 5, 25, 0},  {3, 1, -40, -40, 0, -25, 1}, {3, 2, 1, 0, 5, 0, 0},
    };
    for (int k = 0; k < 6; ++k) {
        const path::PathRecord& r = path::masterBufferAddr[k];
        const path::PathRecord& e = expected[k];
        EXPECT_EQ(r.entity_no, e.entity_no) << "record " << k + 1;
        EXPECT_EQ(r.point_no, e.point_no) << "record " << k + 1;
        EXPECT_EQ(r.x_steps, e.x_steps) << "record " << k + 1;
        EXPECT_EQ(r.y_steps, e.y_steps) << "record " << k + 1;
        EXPECT_EQ(r.z_steps, e.z_steps) << "record " << k + 1;
        EXPECT_EQ(r.direction, e.direction) << "record " << k + 1;
        EXPECT_EQ(r.flag, e.flag) << "record " << k + 1;
    }
    // Record k starts at byte 28 * (k - 1) of the block.
    const auto* bytes = reinterpret_cast<const unsigned char*>(path::masterBufferAddr);
    int32_t word;
    // Record 4 starts at 28 * 3 = 84 and y_steps is its fourth 4-byte word, at +12; reading raw
    // bytes pins the field layout, not just the values. Its y of 2.5 mm is 100 steps.
    std::memcpy(&word, bytes + 28 * 3 + 12, 4);
    EXPECT_EQ(word, 100);  // record 4, y_steps
}

TEST_F(Buffer, StepsRoundHalvesUpwards) {
    struct Case {
        double mm;
        int steps;
    };
    // Halves round upwards: 0.0125 mm is +0.5 step, giving 1; -0.0125 is -0.5, giving 0; -0.0126
    // is -0.504, giving -1; -2000 mm is exactly -80000.
    const Case cases[] = {{0.0125, 1}, {-0.0125, 0}, {-0.025, -1}, {0.0124, 0},
                          {-0.0126, -1}, {1, 40},     {-2000, -80000}};
    for (const Case& c : cases) {
        model::drawing = {{row(1, 1, c.mm, c.mm)}};
        path::rebuild_buffer();
        ASSERT_EQ(path::masterRecordCount, 1);
        EXPECT_EQ(path::masterBufferAddr[0].x_steps, c.steps) << c.mm;
        EXPECT_EQ(path::masterBufferAddr[0].y_steps, c.steps) << c.mm;
    }
}

TEST_F(Buffer, EmptyDrawingAndSinglePointEntity) {
    // With no entities every counter stays 0; a single-point entity's only record is also its
    // last, so it carries the end mark 5.
    path::rebuild_buffer();
    EXPECT_EQ(path::masterRecordCount, 0);
    EXPECT_EQ(path::masterDrawCount, 0);
    EXPECT_EQ(path::masterBytePos, 0);

    model::drawing = {{row(1, 1, 5, 5)}};
    path::rebuild_buffer();
    ASSERT_EQ(path::masterRecordCount, 1);
    EXPECT_EQ(path::masterBufferAddr[0].z_steps, 5);
    EXPECT_EQ(path::masterBufferAddr[0].point_no, 1);
}

TEST_F(Buffer, SelectionMarksFollowWithoutPreparation) {
    model::drawing = {{row(1, 1, 0, 0, 0, 1), row(1, 2, 1, 0, 0, 1)}};
    // Flags are taken from the drawing's selection on each rebuild with no preparation step
    // between, so clearing the selection and rebuilding clears the flags.
    path::rebuild_buffer();
    EXPECT_EQ(path::masterBufferAddr[1].flag, 1);
    for (PointRow& r : model::drawing[0]) r.selected = 0;
    path::rebuild_buffer();
    EXPECT_EQ(path::masterBufferAddr[0].flag, 0);
    EXPECT_EQ(path::masterBufferAddr[1].flag, 0);
}

// The block's address must stay the same while the drawing grows and after a clearing; clearing
// empties the records without giving up the block.
TEST_F(Buffer, TheBlockIsAllocatedOnceAndReused) {
    model::drawing = {{row(1, 1, 0, 0)}};
    path::rebuild_buffer();
    path::PathRecord* block = path::masterBufferAddr;
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 3; ++i) {
        model::drawing[0].push_back(row(1, i + 2, i, i));
        path::rebuild_buffer();
        EXPECT_EQ(path::masterBufferAddr, block);
    }
    view::clear_drawing_area();
    path::rebuild_buffer();
    EXPECT_EQ(path::masterBufferAddr, block);
    EXPECT_EQ(path::masterRecordCount, 0);
}

TEST_F(Buffer, MorePointsThanTheBlockHoldsKeepWhatFitsAndTellOnce) {
    // Entity 1 has three points more than the block holds, and a second entity follows; x cycles
    // over 1000 steps of 0.1 mm and y rises every 1000 points.
    const int n = path::kMaxRecords + 3;
    Entity big;
    big.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) big.push_back(row(1, i + 1, (i % 1000) * 0.1, i / 1000));
    model::drawing = {std::move(big), {row(2, 1, 1, 1)}};
    rebuild();
    EXPECT_EQ(path::masterRecordCount, path::kMaxRecords);
    EXPECT_EQ(path::masterDrawCount, path::kMaxRecords);
    EXPECT_EQ(path::masterBytePos, 28LL * path::kMaxRecords);
    EXPECT_LE(path::masterBytePos, path::kMasterBufferBytes);
    const path::PathRecord& last = path::masterBufferAddr[path::kMaxRecords - 1];
    EXPECT_EQ(last.point_no, path::kMaxRecords);
    EXPECT_EQ(last.z_steps, 0);  // the entity goes on beyond the block
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].text.find("1142857"), std::string::npos);
    EXPECT_EQ(notices[0].style, 0x2030);

    // The same drawing again (a selection change): not announced again.
    rebuild();
    EXPECT_EQ(notices.size(), 1u);

    // Once it fits, a later overflow is announced again.
    model::drawing[0].resize(10);
    rebuild();
    EXPECT_EQ(path::masterRecordCount, 11);
    // A rebuild that fits leaves bufferFault at 0, which is what lets the next overflow be
    // announced again.
    EXPECT_EQ(path::bufferFault, 0);
    model::drawing[0].resize(static_cast<std::size_t>(n), row(1, 0, 0, 0));
    // A copy is kept because clear_drawing_area empties model::drawing.
    const model::Drawing big2 = model::drawing;
    rebuild();
    EXPECT_EQ(path::masterRecordCount, path::kMaxRecords);
    EXPECT_EQ(notices.size(), 2u);

    // Cleared and loaded again: announced again.
    view::clear_drawing_area();
    model::drawing = big2;
    rebuild();
    EXPECT_EQ(notices.size(), 3u);

    // A new drawing in its place without a clearing (an import into an area
    // that held nothing to keep, a made program): announced again.
    path::forget_buffer_fault();
    rebuild();
    EXPECT_EQ(notices.size(), 4u);
}

// kMaxRecords points fill the block exactly: the last record keeps the end mark, the point before
// it has none, and the empty second entity adds no records, so nothing overflows and no notice is
// given.
TEST_F(Buffer, AnEntityThatFillsTheBlockExactlyKeepsItsEndMark) {
    Entity full;
    full.reserve(static_cast<std::size_t>(path::kMaxRecords));
    for (int i = 0; i < path::kMaxRecords; ++i) full.push_back(row(1, i + 1, (i % 1000) * 0.1, i / 1000));
    // Followed by an entity without points: everything fits.
    model::drawing = {full, {}};
    rebuild();
    EXPECT_EQ(path::masterRecordCount, path::kMaxRecords);
    EXPECT_EQ(path::masterBufferAddr[path::kMaxRecords - 1].z_steps, path::kEntityEndMark);
    EXPECT_EQ(path::masterBufferAddr[path::kMaxRecords - 2].z_steps, 0);
    EXPECT_TRUE(notices.empty());
    // Followed by one more point: the block is full, the entity still whole.
    model::drawing = {std::move(full), {row(2, 1, 1, 1)}};
    // One more point cannot be placed: the record count stays at kMaxRecords, entity 1 remains
    // whole with its end mark, and the overflow is announced once.
    rebuild();
    EXPECT_EQ(path::masterRecordCount, path::kMaxRecords);
    EXPECT_EQ(path::masterBufferAddr[path::kMaxRecords - 1].z_steps, path::kEntityEndMark);
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(Buffer, CoordinatesWithoutA32BitStepCountStopTheRebuild) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double x, y;
        bool fits;
    };
    // At 1 mm per step the step count is the coordinate itself.
    const Case cases[] = {
        {2147483647.0, 0, true},    {2147483647.4, 0, true},      {2147483647.5, 0, false},
        {-2147483648.0, 0, true},   {-2147483648.5, 0, true},     {-2147483648.6, 0, false},
        {0, 3e9, false},            {1e300, 0, false},            {inf, 0, false},
        {-inf, 0, false},           {nan, 0, false},              {0, nan, false},
    };
    settings::resolutionX = settings::resolutionY = 1.0;
    for (const Case& c : cases) {
        notices.clear();
        // Notices and the remembered fault are reset so that each case is judged alone.
        path::bufferFault = 0;
        model::drawing = {{row(1, 1, 1, 1), row(1, 2, c.x, c.y), row(1, 3, 2, 2)},
                          {row(2, 1, 3, 3)}};
        rebuild();
        if (c.fits) {
            EXPECT_EQ(path::masterRecordCount, 4) << c.x << " " << c.y;
            EXPECT_TRUE(notices.empty());
        } else {
            // Stops before the point: what came before it stays.
            EXPECT_EQ(path::masterRecordCount, 1) << c.x << " " << c.y;
            // Only the record of point 1 remains, 28 bytes; entity 2 is not recorded either, since
            // the rebuild stops at the failing point.
            EXPECT_EQ(path::masterBytePos, 28);
            ASSERT_EQ(notices.size(), 1u) << c.x << " " << c.y;
            EXPECT_NE(notices[0].text.find("point 2"), std::string::npos);
        }
    }
    // A resolution of 0 gives no step count either.
    settings::resolutionX = 0;
    path::bufferFault = 0;
    model::drawing = {{row(1, 1, 1, 1)}};
    rebuild();
    EXPECT_EQ(path::masterRecordCount, 0);
}

// With records present, clearing resets the drawing, work lists, import pieces, run index and zoom
// box; it zeroes the machine's X and Y but keeps Z, asks for a redraw, closes the import file and
// sets its handle to 0.
TEST_F(Buffer, ClearDrawingAreaWithRecords) {
    model::drawing = {{row(1, 1, 0, 0), row(1, 2, 5, 5)}};
    path::rebuild_buffer();
    model::workEntity = {row(1, 1, 1, 1)};
    model::workDrawing = {{row(1, 1, 1, 1)}};
    model::importPieces.points = {{2, 3}};
    model::end_piece(model::importPieces, 0);
    settings::machinePosX = 12;
    settings::machinePosY = 13;
    settings::machinePosZ = 14;
    path::runRecordIndex = 1;
    model::zoomBox = {1, 2, 3, 4};
    view::redrawFlag = 0;
    // /dev/null gives a real descriptor, so fcntl can tell afterwards whether clearing closed it:
    // F_GETFD gives -1 on a closed descriptor.
    const int fd = ::open("/dev/null", O_RDONLY);
    ASSERT_GT(fd, 0);
    path::importFileHandle = fd;

    view::clear_drawing_area();

    EXPECT_EQ(path::masterRecordCount, 0);
    EXPECT_EQ(path::masterDrawCount, 0);
    EXPECT_EQ(path::runRecordIndex, 0);
    EXPECT_TRUE(model::drawing.empty());
    EXPECT_TRUE(model::workEntity.empty());
    EXPECT_TRUE(model::workDrawing.empty());
    EXPECT_TRUE(model::importPieces.pieces.empty());
    EXPECT_EQ(settings::machinePosX, 0);
    EXPECT_EQ(settings::machinePosY, 0);
    EXPECT_EQ(settings::machinePosZ, 14);
    EXPECT_EQ(model::zoomBox, (std::array<double, 4>{0, 0, 0, 0}));
    EXPECT_EQ(view::redrawFlag, 1);
    EXPECT_EQ(::fcntl(fd, F_GETFD), -1);  // closed
    EXPECT_EQ(path::importFileHandle, 0);
}

// With no records, clearing still empties the drawing, zeroes the run index and zoom box and asks
// for a redraw, but it leaves the work lists, machine position and import file as they were; the
// test closes the file itself.
TEST_F(Buffer, ClearDrawingAreaWithAnEmptyBuffer) {
    model::drawing = {{row(1, 1, 0, 0)}};  // edited, not yet rebuilt
    model::workEntity = {row(1, 1, 1, 1)};
    model::workDrawing = {{row(1, 1, 1, 1)}};
    settings::machinePosX = 12;
    settings::machinePosY = 13;
    path::runRecordIndex = 3;
    model::zoomBox = {1, 2, 3, 4};
    view::redrawFlag = 0;
    const int fd = ::open("/dev/null", O_RDONLY);
    path::importFileHandle = fd;

    view::clear_drawing_area();

    EXPECT_TRUE(model::drawing.empty());  // through the drawing-state reset
    EXPECT_EQ(model::workEntity.size(), 1u);
    EXPECT_EQ(model::workDrawing.size(), 1u);
    EXPECT_EQ(settings::machinePosX, 12);
    EXPECT_EQ(settings::machinePosY, 13);
    EXPECT_EQ(path::runRecordIndex, 0);
    EXPECT_EQ(model::zoomBox, (std::array<double, 4>{0, 0, 0, 0}));
    EXPECT_EQ(view::redrawFlag, 1);
    EXPECT_NE(::fcntl(fd, F_GETFD), -1);  // still open
    EXPECT_EQ(path::importFileHandle, fd);
    ::close(fd);
    path::importFileHandle = 0;
}

// reset_run_counters does nothing while the buffer is empty; after a rebuild with one record it
// zeroes X, Y and the run index, but Z keeps its value.
TEST_F(Buffer, ResetRunCountersOnlyWithRecords) {
    settings::machinePosX = 7;
    settings::machinePosY = 8;
    settings::machinePosZ = 9;
    path::runRecordIndex = 2;
    path::reset_run_counters();
    EXPECT_EQ(settings::machinePosX, 7);
    EXPECT_EQ(settings::machinePosY, 8);
    EXPECT_EQ(path::runRecordIndex, 2);

    model::drawing = {{row(1, 1, 0, 0)}};
    path::rebuild_buffer();
    path::reset_run_counters();
    EXPECT_EQ(settings::machinePosX, 0);
    EXPECT_EQ(settings::machinePosY, 0);
    EXPECT_EQ(settings::machinePosZ, 9);
    EXPECT_EQ(path::runRecordIndex, 0);
}

}  // namespace
