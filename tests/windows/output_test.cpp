// SAVE CNC FILE and SAVE DXF: the file dialog, the refusals and the question
// before it, the boxes of a write that fails, and the files they write, read
// back with the path tests' small G-code reader.
#include "path/gcode_reader.h"
#include "path/output_fixture.h"

#include "model/curves.h"
#include "model/drawing.h"
#include "path/buffer.h"
#include "path/dxf_output.h"
#include "path/nc_output.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/test_api.h"
#include "settings/settings_state.h"
#include "support/full_disk.h"
#include "windows/output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using pathtest::lines_of;
using pathtest::Move;
using pathtest::OutputFiles;
using pathtest::Program;
using pathtest::read_gcode;

// ----------------------------------------------------- the SAVE CNC FILE button

TEST_F(OutputFiles, NcProgramIsWrittenToTheChosenFile) {
    load({entity({{0, 0}, {100, 0}, {100, 50}}, 1, 0)});
    auto file = dir / "job.nc";
    platform::test::queue_file(file.string());
    windows::write_nc_program();
    ASSERT_EQ(platform::test::dialogs().size(), 1u);
    const auto& d = platform::test::dialogs()[0];
    EXPECT_TRUE(d.save);
    ASSERT_EQ(d.filters.size(), 1u);
    EXPECT_EQ(d.filters[0].second, "*.nc");
    EXPECT_TRUE(platform::test::boxes().empty());
    std::string text = read(file);
    // The saved file must match, byte for byte, what nc_program_text makes from the master buffer
    // with the current settings and header, so the button adds nothing of its own around the
    // program text.
    EXPECT_EQ(text, path::nc_program_text(path::masterBufferAddr, path::masterRecordCount,
                                          path::current_nc_settings(), path::ncHeaderLine));
    // rfind with position 0 finds the header only at the very start, so 0 means the file opens
    // with the header line.
    EXPECT_EQ(text.rfind(path::ncHeaderLine, 0), 0u);
    Program p = read_gcode(text);
    // Three moves: the rapid to (0, 0), then one to each later point.
    ASSERT_EQ(p.moves.size(), 3u);
    EXPECT_DOUBLE_EQ(p.moves[2].x, 100.0);
    EXPECT_DOUBLE_EQ(p.moves[2].y, 50.0);
    // The feed follows the segment length: (0, 0) to (100, 0) is 100 mm and cut at 2700; (100, 0)
    // to (100, 50) is only 50 mm and cut at 1700.
    EXPECT_DOUBLE_EQ(p.moves[1].feed, 2700);
    EXPECT_DOUBLE_EQ(p.moves[2].feed, 1700);
    EXPECT_EQ(p.dwells.size(), 2u);  // opening, and the corner at (100, 0)
}

TEST_F(OutputFiles, AProgramOfSeveralMegabytesIsWrittenWholeAndInOrder) {
    // A zig-zag of 120,000 points a machine step apart along X, every one a
    // move of its own.
    std::vector<std::pair<double, double>> pts;
    // Y mixes the k % 2 and k % 7 terms, so each point differs from the one before it: k = 0 gives
    // (0, 0), k = 1 gives (0.025, 6) and k = 2 gives (0.05, 2). X stays on whole steps, so every
    // value reads back within 1e-9.
    for (int k = 0; k < 120000; ++k) pts.push_back({k * 0.025, (k % 2) * 5.0 + (k % 7)});
    load({entity(pts, 1, 0)});
    const auto file = dir / "long.nc";
    platform::test::queue_file(file.string());
    windows::write_nc_program();
    EXPECT_TRUE(platform::test::boxes().empty());
    const std::string text = read(file);
    // 3 << 20 is 3,145,728 bytes, so the program is well over three mebibytes.
    ASSERT_GT(text.size(), size_t(3) << 20);
    const Program p = read_gcode(text);
    ASSERT_EQ(p.moves.size(), pts.size());
    for (size_t k = 0; k < pts.size(); ++k) {
        ASSERT_NEAR(p.moves[k].x, pts[k].first, 1e-9) << k;
        ASSERT_NEAR(p.moves[k].y, pts[k].second, 1e-9) << k;
    }
    // The block numbers must run 1, 2, 3 … with no gap or repeat anywhere in the long file.
    for (size_t k = 0; k < p.blockNumbers.size(); ++k) ASSERT_EQ(p.blockNumbers[k], static_cast<int>(k + 1));
    EXPECT_EQ(p.mWords.back(), "M30");
}

TEST_F(OutputFiles, ACutShortPathAsksFirstAndNoWritesNothing) {
    // The second entity's middle point has no machine position: the rebuild
    // stops there, leaving that point and the two after it out.
    load({entity({{0, 0}, {10, 0}, {10, 10}}, 1, 0), entity({{20, 0}, {1e10, 0}, {30, 10}}, 2, 0),
          entity({{40, 0}, {50, 0}}, 3, 0)});
    // The rebuild keeps the three points of the first entity and the first point of the second.
    // The point without a position and the three points after it are counted as left out.
    ASSERT_EQ(path::masterRecordCount, 4);
    EXPECT_EQ(path::bufferLeftOut, 4);
    platform::test::clear_boxes();
    const auto file = dir / "cut_short.nc";
    // NO runs first, so the file cannot exist yet when its absence is checked; YES then opens the
    // dialog and writes it.
    for (int answer : {platform::IDNO, platform::IDYES}) {
        SCOPED_TRACE(answer);
        platform::test::clear_boxes();
        platform::test::queue_answer(answer);
        platform::test::queue_file(file.string());
        windows::write_nc_program();
        ASSERT_EQ(platform::test::boxes().size(), 1u);
        const auto& box = platform::test::boxes()[0];
        EXPECT_EQ(box.text, path::incomplete_path_question(4));
        EXPECT_NE(box.text.find("4 points of the drawing are not in it"), std::string::npos);
        EXPECT_EQ(box.title, "ATTENTION");
        // NO is the default button: Enter writes nothing.
        EXPECT_EQ(box.style, platform::kStyleYesNo | platform::MB_DEFBUTTON2);
        EXPECT_EQ(std::filesystem::exists(file), answer == platform::IDYES);
        EXPECT_EQ(platform::test::dialogs().size(), answer == platform::IDYES ? 1u : 0u);
    }
    // The program written after YES holds one move for each of the four records.
    EXPECT_EQ(read_gcode(read(file)).moves.size(), 4u);
    // A whole path asks nothing.
    load({entity({{0, 0}, {10, 0}}, 1, 0)});
    EXPECT_EQ(path::bufferLeftOut, 0);
    platform::test::clear_boxes();
    platform::test::queue_file(file.string());
    windows::write_nc_program();
    EXPECT_TRUE(platform::test::boxes().empty());
}

TEST_F(OutputFiles, AFeedOfZeroOrBelowIsRefusedBeforeTheFileIsAskedFor) {
    // F is written as a whole number, so a speed below half a millimetre a
    // minute is F0 as well.
    struct Case {
        int element;  // 14 straight, 15 curved
        double speed;
        bool refused;
        const char* shown;
    };
    const Case cases[] = {
        {14, 0, true, "\"STRAIGHT cutting speed [mm/min]\" is 0:"},
        {14, -2700, true, "\"STRAIGHT cutting speed [mm/min]\" is -2700:"},
        {15, 0.4, true, "\"CURVED cutting speed [mm/min]\" is 0.4:"},
        {15, -1700, true, "\"CURVED cutting speed [mm/min]\" is -1700:"},
        {14, NAN, true, "\"STRAIGHT cutting speed [mm/min]\" is nan:"},
        {15, 0.5, false, nullptr},  // F1
        {14, 1, false, nullptr},
    };
    // A 100 mm straight side and a 0.5 mm side that takes the curved speed, so each speed under
    // test reaches a written F.
    load({entity({{0, 0}, {100, 0}, {100, 0.5}}, 1, 0)});
    const auto file = dir / "feed.nc";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.element) + ": " + std::to_string(c.speed));
        // Both speeds are reset before each case and only the element under test is changed, so no
        // earlier case carries over.
        settings::configRecord[13] = 2700;
        settings::configRecord[14] = 1700;
        settings::configRecord[size_t(c.element - 1)] = c.speed;
        // The file is removed first, so its presence afterwards shows what this case alone did.
        std::filesystem::remove(file);
        platform::test::clear_boxes();
        // The dialog count is taken before the call, so a refusal can be shown to have opened no
        // new dialog.
        const size_t dialogs = platform::test::dialogs().size();
        // A file name is queued only for the cases where the dialog is expected to open.
        if (!c.refused) platform::test::queue_file(file.string());
        windows::write_nc_program();
        EXPECT_EQ(std::filesystem::exists(file), !c.refused);
        if (!c.refused) {
            EXPECT_TRUE(platform::test::boxes().empty());
            // Only the moves that carry a feed are checked, and each of them must reach at least
            // F1.
            for (const Move& m : read_gcode(read(file)).moves)
                if (m.feed != 0) {
                    EXPECT_GE(m.feed, 1);
                }
            continue;
        }
        EXPECT_EQ(platform::test::dialogs().size(), dialogs);  // no file was asked for
        ASSERT_EQ(platform::test::boxes().size(), 1u);
        const auto& box = platform::test::boxes()[0];
        EXPECT_EQ(box.title, "ATTENTION");
        EXPECT_EQ(box.text.rfind("NO NC PROGRAM WITHOUT A FEED\n\n", 0), 0u) << box.text;
        // The box names the setting and shows its value as entered, so a NaN appears as "nan".
        EXPECT_NE(box.text.find(c.shown), std::string::npos) << box.text;
    }
}

TEST_F(OutputFiles, ASmallFineCircleHasNoFalseCornersNorZeroMoves) {
    // r = 2 mm at half a degree: 0.017 mm between points, less than a step,
    // so in machine steps the run is a staircase of right angles.
    constexpr double kHalfDegree = 3.141592653589793 / 360;
    model::Entity circle;
    int k = 0;
    // With a 2 mm radius and half a degree between points, neighbouring points are about 2 × π /
    // 360 ≈ 0.0175 mm apart, less than one 0.025 mm step.
    for (const model::XY& q : model::circle_points({100, 100}, 2, kHalfDegree))
        circle.push_back({1, ++k, q.x, q.y, 0.0, 1, 0});
    // The first point is repeated at the end to close the circle.
    circle.push_back({1, ++k, circle[0].x, circle[0].y, 0.0, 1, 0});
    load({circle});
    const auto file = dir / "circle.nc";
    platform::test::queue_file(file.string());
    windows::write_nc_program();
    const std::string text = read(file);
    Program p = read_gcode(text);
    EXPECT_EQ(p.dwells.size(), 1u);  // the opening dwell only
    const auto lines = lines_of(text);
    ASSERT_GT(lines.size(), 3u);
    // The drawing's points carry 3 decimals, so the turns are a few degrees, never 90.
    EXPECT_GE(platform::object_from_text(lines[3].substr(12)).value, 170.0) << lines[3];
    ASSERT_GT(p.moves.size(), 100u);
    for (size_t m = 1; m < p.moves.size(); ++m)
        EXPECT_FALSE(p.moves[m].x == p.moves[m - 1].x && p.moves[m].y == p.moves[m - 1].y) << m;
    // Every move goes to a point of the cutting path, in its order.
    size_t r = 0;
    for (const Move& mv : p.moves) {
        // r only moves forward, so each move must match a record at or after the one the previous
        // move matched. Moves in another order, or at positions not in the buffer, run r past the
        // end.
        while (r < static_cast<size_t>(path::masterRecordCount) &&
               (std::lround(mv.x / 0.025) != path::masterBufferAddr[r].x_steps ||
                std::lround(mv.y / 0.025) != path::masterBufferAddr[r].y_steps))
            ++r;
        ASSERT_LT(r, static_cast<size_t>(path::masterRecordCount));
    }
    // Judged on the steps alone the same path would dwell at false corners.
    Program onSteps = read_gcode(path::nc_program_text(path::masterBufferAddr, path::masterRecordCount,
                                                       path::current_nc_settings(), path::ncHeaderLine));
    EXPECT_GT(onSteps.dwells.size(), 10u);
}

TEST_F(OutputFiles, NameWithoutExtensionGetsNc) {
    load({entity({{0, 0}, {10, 0}}, 1, 0)});
    platform::test::queue_file((dir / "plain").string());
    windows::write_nc_program();
    // The missing extension is added, so the file is written as plain.nc.
    EXPECT_TRUE(std::filesystem::exists(dir / "plain.nc"));
}

TEST_F(OutputFiles, CancelledDialogWritesNothing) {
    load({entity({{0, 0}, {10, 0}}, 1, 0)});
    // An empty name stands for a cancelled dialog: both dialogs open, and no box and no file
    // follow.
    platform::test::queue_file("");
    windows::write_nc_program();
    platform::test::queue_file("");
    windows::write_dxf_drawing();
    EXPECT_EQ(platform::test::dialogs().size(), 2u);
    EXPECT_TRUE(platform::test::boxes().empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST_F(OutputFiles, EmptyBufferIsRefusedBeforeTheDialog) {
    // Nothing is loaded, so both buttons refuse with the same box before any dialog opens.
    windows::write_nc_program();
    windows::write_dxf_drawing();
    EXPECT_TRUE(platform::test::dialogs().empty());
    ASSERT_EQ(platform::test::boxes().size(), 2u);
    for (const auto& b : platform::test::boxes()) {
        EXPECT_EQ(b.text, "Empty buffer, load data first");
        EXPECT_EQ(b.title, "Info message");
        EXPECT_EQ(b.style, 0x2030);
    }
}

TEST_F(OutputFiles, FailedWriteShowsAMessageAndLeavesNoFile) {
    load({entity({{0, 0}, {10, 0}}, 1, 0)});
    // The folder the file should go into is a plain file: nothing can be written.
    { std::ofstream(dir / "blocker") << "x"; }
    platform::test::queue_file((dir / "blocker" / "job.nc").string());
    windows::write_nc_program();
    platform::test::queue_file((dir / "blocker" / "job.dxf").string());
    windows::write_dxf_drawing();
    ASSERT_EQ(platform::test::boxes().size(), 2u);
    for (const auto& b : platform::test::boxes()) {
        EXPECT_EQ(b.title, "Error ");
        EXPECT_EQ(b.style, 0x2010);
        EXPECT_TRUE(b.text.ends_with("\n\nA part of its path is a file, not a folder.")) << b.text;
    }
    // The blocking file keeps its content, and the folder holds nothing else, so a failed write
    // leaves no file behind.
    EXPECT_EQ(read(dir / "blocker"), "x");
    for (const auto& e : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(e.path().filename(), "blocker");
}

TEST_F(OutputFiles, OnAFullDiskTheOldFilesStayAndTheErrorIsShown) {
    testsupport::FullDisk disk;
    // The test needs a small, full file system. Where none can be mounted, the test is skipped
    // rather than failed.
    if (!disk.mounted()) GTEST_SKIP() << "no right to mount a small file system here";
    load({entity({{0, 0}, {10, 0}, {10, 10}}, 1, 0)});
    const auto nc = disk.path("job.nc"), dxf = disk.path("job.dxf");
    { std::ofstream(nc) << "old program"; }
    { std::ofstream(dxf) << "old drawing"; }
    disk.fill();
    // Both files are far smaller than a write buffer.
    platform::test::queue_file(nc.string());
    windows::write_nc_program();
    platform::test::queue_file(dxf.string());
    windows::write_dxf_drawing();
    ASSERT_EQ(platform::test::boxes().size(), 2u);
    EXPECT_EQ(platform::test::boxes()[0].text,
              "The NC program could not be written to\n" + nc.string() + "\n\nThe disk is full.");
    EXPECT_EQ(platform::test::boxes()[1].text,
              "The DXF drawing could not be written to\n" + dxf.string() + "\n\nThe disk is full.");
    for (const auto& b : platform::test::boxes()) {
        EXPECT_EQ(b.title, "Error ");
        EXPECT_EQ(b.style, 0x2010);
    }
    // Both old files keep their content, so a failed write never empties the file it was meant to
    // replace.
    EXPECT_EQ(read(nc), "old program");
    EXPECT_EQ(read(dxf), "old drawing");
}

TEST_F(OutputFiles, WriteThatFailsAtTheRenameLeavesNoTemporaryFile) {
    load({entity({{0, 0}, {10, 0}}, 1, 0)});
    // A folder with something in it stands where the file should go.
    auto target = dir / "busy.nc";
    // A folder that is not empty stands at the target name, so the program text can be written
    // beside it but cannot be moved into its place.
    std::filesystem::create_directories(target / "inside");
    platform::test::queue_file(target.string());
    windows::write_nc_program();
    ASSERT_EQ(platform::test::boxes().size(), 1u);
    EXPECT_EQ(platform::test::boxes()[0].title, "Error ");
    EXPECT_TRUE(std::filesystem::is_directory(target / "inside"));
    // Only the blocking folder remains afterwards, so the text written before the failed move was
    // removed.
    for (const auto& e : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(e.path().filename(), "busy.nc");
}

// ------------------------------------------------------ the SAVE DXF button

TEST_F(OutputFiles, DxfOfOneEntityIsWrittenToTheChosenFile) {
    load({entity({{0, 0}, {50, 0}, {50, 20}, {0, 0}}, 1, 1)});
    auto file = dir / "part.dxf";
    platform::test::queue_file(file.string());
    windows::write_dxf_drawing();
    ASSERT_EQ(platform::test::dialogs().size(), 1u);
    EXPECT_EQ(platform::test::dialogs()[0].filters.at(0).second, "*.dxf");
    EXPECT_TRUE(platform::test::boxes().empty());
    // The file must equal dxf_drawing_text of the drawing as loaded.
    EXPECT_EQ(read(file), path::dxf_drawing_text(model::drawing));
}

TEST_F(OutputFiles, DxfOfSeveralEntitiesShowsTheJoinNoticeAndWritesNothing) {
    // Two entities are already more than one.
    const std::pair<int, const char*> cases[] = {
        {2, " There is   2 objects in drawing which is not joined\n"},
        {3, " There is   3 objects in drawing which is not joined\n"},
    };
    for (auto [count, first] : cases) {
        SCOPED_TRACE(count);
        model::Drawing entities;
        // Each entity is a separate horizontal line at y = 10 k, so none is joined to another and
        // the count of entities appears in the notice.
        for (int k = 1; k <= count; ++k) entities.push_back(entity({{0, 10.0 * k}, {50, 10.0 * k}}, k, 0));
        load(entities);
        platform::test::clear_boxes();
        windows::write_dxf_drawing();
        // The refusal comes before the dialog, so no file is asked for and the folder stays empty.
        EXPECT_TRUE(platform::test::dialogs().empty());
        ASSERT_EQ(platform::test::boxes().size(), 1u);
        EXPECT_EQ(platform::test::boxes()[0].text,
                  std::string(first) + "Please make 'JOIN' all object to one line then export to DXF R12");
        EXPECT_TRUE(std::filesystem::is_empty(dir));
    }
}

}  // namespace
