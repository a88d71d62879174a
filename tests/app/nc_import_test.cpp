// OPEN NC FILE as the operator uses it: the button, the clearing question,
// the file dialog, the loading window and its information line, the main
// window's caption, the no-data question and the file viewer.
#include "app/startup.h"
#include "import/import_state.h"
#include "import/nc_import.h"
#include "model/drawing.h"
#include "model/undo_stack.h"
#include "path/buffer.h"
#include "path/prepare.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "platform/test_api.h"
#include "settings/settings_state.h"
#include "view/view_state.h"

#include "support/drawing_builders.h"
#include "support/file_time.h"
#include "support/fixture_files.h"
#include "support/memory_limit.h"

#include "support/program_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {
using namespace handles;
namespace pt = platform::test;
namespace fs = std::filesystem;
using testsupport::kAddressSanitizer;
using testsupport::kNoLimitUnderSanitizer;
using testsupport::limit_address_space_to_more_than_now;

const std::string kClearQuestion = " Already have loaded OBJECT'S, wants to clear  ? ";
const std::string kNoDataQuestion = "File does not have any Axis data ! \n\nWant to see file content ? ";
// What the box at the end says of gen_n_numbers' one arc line, N70 G03.
const std::string kOneArcLine =
    "1 line of the file was loaded as a straight move in absolute millimetres, although the file asks for what "
    "the import does not follow on it:\n1 line under arcs (G02, G03).";
const std::string kOneLineTooLong =
    "1 line of the file was not loaded:\nit is longer than any NC line can be (over 65536 characters).";

struct XYSteps {
    int x, y;
    bool operator==(const XYSteps&) const = default;
};

std::vector<XYSteps> buffer_steps() {
    std::vector<XYSteps> out;
    for (int k = 0; k < path::masterRecordCount; ++k)
        out.push_back({path::masterBufferAddr[k].x_steps, path::masterBufferAddr[k].y_steps});
    return out;
}

// The X and Y of each point of an entity.
std::vector<std::pair<double, double>> points_of(const model::Entity& e) {
    std::vector<std::pair<double, double>> out;
    for (const model::PointRow& p : e) out.emplace_back(p.x, p.y);
    return out;
}

class NcImport : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(kelvortest::start_program());
        dir = fs::path(std::getenv("KELVOR_ROOT")) / "nc-import";
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        model::drawing.clear();
        path::rebuild_buffer();
        fs::remove_all(dir);
    }
    // Writes `text` to `name` with a last-write time of 3 February 2025, 04:05 local time.
    std::string file(const std::string& name, const std::string& text) {
        const fs::path f = dir / name;
        std::ofstream(f, std::ios::binary) << text;
        EXPECT_TRUE(testsupport::set_local_write_time(f, 2025, 2, 3, 4, 5));
        return f.string();
    }
    std::string fixture(const std::string& name) {
        return file(name, testsupport::read_bytes(testsupport::fixtures_dir() + "/nc/" + name));
    }
    // The operator clicks OPEN NC FILE; the dialog returns `chosen`.
    static void open_nc(const std::string& chosen) {
        pt::queue_file(chosen);
        pt::click(openNcButton);
    }
    // A drawing of two entities on the screen, with one undo snapshot.
    static void load_drawing() {
        model::drawing = {testsupport::entity(1, std::vector<testsupport::XY>{{10, 10}, {50, 10}, {50, 40}}),
                          testsupport::entity(2, std::vector<testsupport::XY>{{70, 5}, {90, 25}})};
        path::prepare_path();
        path::rebuild_buffer();
        model::push_undo();
    }
    fs::path dir;
};

TEST_F(NcImport, FileReplacesTheEmptyDrawingWithOneOpenContour) {
    const double scale = view::viewScale, ox = view::viewOriginX, oy = view::viewOriginY;
    const std::string path = fixture("gen_comments_crlf.nc");
    open_nc(path);

    EXPECT_TRUE(pt::boxes().empty());  // nothing was loaded: no question
    ASSERT_EQ(pt::dialogs().size(), 1u);
    const pt::Dialog& d = pt::dialogs()[0];
    EXPECT_FALSE(d.save);
    EXPECT_EQ(d.initial_name, "*.nc");
    EXPECT_EQ(d.filters, (platform::FileFilters{{"NC File", "*.nc"}, {"Text File", "*.txt"}, {"Any Files", "*.*"}}));

    ASSERT_EQ(model::drawing.size(), 1u);
    const model::Entity& e = model::drawing[0];
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e.front().closed_flag, 0);  // back at its start, but not marked closed
    EXPECT_EQ(buffer_steps(), (std::vector<XYSteps>{{800, 800}, {4800, 800}, {2800, 4000}, {800, 800}}));
    EXPECT_EQ(import::currentFileName, path);
    EXPECT_EQ(platform::get_text(fileNameField), path);
    EXPECT_EQ(platform::get_text(mainWindow), "gen_comments_crlf.nc - Kelvor  KV ., 14.1.2024");
    EXPECT_EQ(platform::get_text(ncLoadWindow),
              "File - " + path + "        . . .   loading and calculating   . . .");
    EXPECT_EQ(platform::get_text(infoLabel), "File info : 12 lines - 0.000 MByts - Date 3/2/2025  - Time 4:5");
    EXPECT_EQ(view::statusText, view::kIdleStatus);  // the load has ended
    EXPECT_FALSE(platform::is_visible(ncLoadWindow));
    EXPECT_FALSE(platform::is_visible(ncFileViewer));
    EXPECT_EQ(model::undo_depth(), 0u);
    // The view stays where it was.
    EXPECT_EQ(view::viewScale, scale);
    EXPECT_EQ(view::viewOriginX, ox);
    EXPECT_EQ(view::viewOriginY, oy);
}

TEST_F(NcImport, InformationLineGivesLinesSizeDateAndTime) {
    struct Case {
        int lines;
        long long bytes;
        platform::DateTime t;
        const char* want;
    };
    const Case cases[] = {
        {12, 291, {2025, 2, 3, 4, 5, 0}, "File info : 12 lines - 0.000 MByts - Date 3/2/2025  - Time 4:5"},
        {0, 0, {2024, 12, 31, 23, 59, 59}, "File info : 0 lines - 0.000 MByts - Date 31/12/2024  - Time 23:59"},
        // Megabytes of 1,024,000 bytes.
        {7, 1536000, {2026, 1, 1, 0, 0, 0}, "File info : 7 lines - 1.500 MByts - Date 1/1/2026  - Time 0:0"},
        {1, 1048576, {2026, 10, 9, 8, 7, 0}, "File info : 1 lines - 1.024 MByts - Date 9/10/2026  - Time 8:7"},
    };
    for (const auto& c : cases) {
        platform::FileEntry entry;
        entry.size = c.bytes;
        entry.modified = c.t;
        EXPECT_EQ(import::nc_info_line(c.lines, entry), c.want);
    }
    // Through the button: every line counts, comments and empty ones too.
    open_nc(file("big.nc", "(big)\n\n" + std::string(2048000 - 16, ' ') + "\nG1 X1 Y2"));
    EXPECT_EQ(platform::get_text(infoLabel), "File info : 4 lines - 2.000 MByts - Date 3/2/2025  - Time 4:5");
}

TEST_F(NcImport, ASelectionOfTheReplacedDrawingIsDropped) {
    // Entity 2 picked; the file's one contour replaces the drawing, so the
    // selection would name an entity that is gone.
    load_drawing();
    model::selectionActive = 1;
    model::selectedIndex = 2;
    pt::queue_answer(platform::IDYES);
    open_nc(fixture("gen_comments_crlf.nc"));
    ASSERT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(model::selectionActive, 0);
    // Entity 1 picked: it is gone as well (the clearing step emptied the
    // drawing), so nothing stays selected.
    load_drawing();
    model::selectionActive = 1;
    model::selectedIndex = 1;
    pt::queue_answer(platform::IDYES);
    open_nc(fixture("gen_comments_crlf.nc"));
    EXPECT_EQ(model::selectionActive, 0);
}

TEST_F(NcImport, NoToTheClearingQuestionLeavesTheDrawingAsItWas) {
    load_drawing();
    const model::Drawing before = model::drawing;
    const auto steps = buffer_steps();
    const std::string caption = platform::get_text(mainWindow);
    const std::string path = fixture("gen_n_numbers_lf.nc");

    pt::queue_answer(platform::IDNO);
    open_nc(path);
    ASSERT_EQ(pt::boxes().size(), 1u);
    EXPECT_EQ(pt::boxes()[0].text, kClearQuestion);
    EXPECT_EQ(pt::boxes()[0].title, "CAUTION");
    EXPECT_EQ(pt::boxes()[0].style, 36);
    EXPECT_TRUE(pt::dialogs().empty());  // no file is asked for

    ASSERT_EQ(model::drawing.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        ASSERT_EQ(model::drawing[i].size(), before[i].size());
        for (size_t k = 0; k < before[i].size(); ++k) {
            EXPECT_EQ(model::drawing[i][k].x, before[i][k].x);
            EXPECT_EQ(model::drawing[i][k].y, before[i][k].y);
        }
    }
    EXPECT_EQ(buffer_steps(), steps);
    EXPECT_EQ(model::undo_depth(), 1u);
    EXPECT_TRUE(import::keptDrawing.empty());
    EXPECT_EQ(platform::get_text(mainWindow), caption);
    EXPECT_EQ(platform::get_text(fileNameField), "No file loaded");
}

TEST_F(NcImport, YesToTheClearingQuestionReplacesTheDrawingAndEmptiesUndo) {
    load_drawing();
    pt::queue_answer(platform::IDYES);
    open_nc(fixture("gen_n_numbers_lf.nc"));
    ASSERT_EQ(pt::boxes().size(), 2u);
    EXPECT_EQ(pt::boxes()[0].text, kClearQuestion);
    EXPECT_EQ(pt::boxes()[1].text, kOneArcLine);
    ASSERT_EQ(model::drawing.size(), 1u);
    // N20 G00 X0 Y0 ... N90 G01 X30 Y30: seven points, no repeats.
    EXPECT_EQ(model::drawing[0].size(), 7u);
    EXPECT_EQ(path::masterRecordCount, 7);
    EXPECT_EQ(model::undo_depth(), 0u);
}

// A point the file gives on two lines in a row is one point of the contour,
// in the drawing and in the cutting path, wherever it stands and however
// its numbers are written; the same point again after another one stays.
// Clicked by real Qt mouse events on OPEN NC FILE.
TEST_F(NcImport, APointRepeatedOnTheNextLineLoadsOnce) {
    platform::open_window(mainWindow, 3);
    platform::do_events();
    using Points = std::vector<std::pair<double, double>>;
    struct Case {
        const char* what;
        std::string text;
        Points points;  // the contour's points, in mm
    };
    const Case cases[] = {
        {"in the middle", "G01 X1 Y1\nG01 X5 Y5\nG01 X5 Y5\nG01 X9 Y1\n", {{1, 1}, {5, 5}, {9, 1}}},
        {"on the first two lines", "G00 X1 Y1\nG01 X1 Y1\nG01 X5 Y5\n", {{1, 1}, {5, 5}}},
        {"on the last two lines", "G01 X1 Y1\nG01 X5 Y5\nG01 X5 Y5", {{1, 1}, {5, 5}}},
        {"three times, written three ways", "G01 X1 Y1\nG01 X5 Y5\nG01 X5.0 Y5.000\nG1 X5 Y5 F900\nG01 X9 Y1\n",
         {{1, 1}, {5, 5}, {9, 1}}},
        {"again after another point", "G01 X1 Y1\nG01 X5 Y5\nG01 X1 Y1\n", {{1, 1}, {5, 5}, {1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pt::clear_boxes();
        const bool asked = !model::drawing.empty();
        if (asked) pt::queue_answer(platform::IDYES);  // clear
        pt::queue_file(file("repeat.nc", c.text));
        pt::send_click(openNcButton);
        EXPECT_EQ(pt::boxes().size(), asked ? 1u : 0u) << "no line is told as left out";
        ASSERT_EQ(model::drawing.size(), 1u);
        const model::Entity& e = model::drawing[0];
        EXPECT_EQ(points_of(e), c.points);
        for (std::size_t k = 0; k < e.size(); ++k) EXPECT_EQ(e[k].point_no, static_cast<int>(k) + 1);
        // One record a point, at 0.025 mm a step.
        std::vector<XYSteps> steps;
        for (const auto& [x, y] : c.points) steps.push_back({static_cast<int>(x * 40), static_cast<int>(y * 40)});
        EXPECT_EQ(buffer_steps(), steps);
    }
}

TEST_F(NcImport, CancelledDialogEndsSilentlyAndAnUnreadableFileIsNamed) {
    open_nc("");
    EXPECT_EQ(import::currentFileName, "");
    EXPECT_TRUE(pt::boxes().empty());
    const std::string gone = (dir / "missing.nc").string();
    open_nc(gone);
    ASSERT_EQ(pt::boxes().size(), 1u);
    EXPECT_EQ(pt::boxes()[0].text, "The file cannot be read:\n" + gone + "\n\nThe file does not exist.");
    EXPECT_EQ(pt::boxes()[0].title, "Error ");
    EXPECT_TRUE(model::drawing.empty());
    EXPECT_FALSE(platform::is_visible(ncLoadWindow));
    EXPECT_EQ(platform::get_text(fileNameField), "No file loaded");
    EXPECT_EQ(platform::get_text(mainWindow), "KELVor v3.03 KV ., 1/2024");

    // After YES to the clearing question neither clears: the drawing, its
    // cutting path and its undo history stay.
    for (const std::string& chosen : {std::string(), gone}) {
        SCOPED_TRACE(chosen);
        load_drawing();
        const auto steps = buffer_steps();
        pt::queue_answer(platform::IDYES);
        open_nc(chosen);
        EXPECT_EQ(model::drawing.size(), 2u);
        EXPECT_EQ(buffer_steps(), steps);
        EXPECT_EQ(model::undo_depth(), 1u);
        model::clear_undo();
    }
}

TEST_F(NcImport, FileWithoutAxisDataAsksAndNoLoadsNothing) {
    load_drawing();
    pt::queue_answer(platform::IDYES);  // clear
    pt::queue_answer(platform::IDNO);   // do not show the file
    bool loadWindowOpen = true;
    pt::on_box([&](const pt::Box& b) {
        if (b.title == "File error message") loadWindowOpen = platform::is_visible(ncLoadWindow);
    });
    open_nc(file("empty.nc", "(only comments X1 Y1 G1)\r\nM03\r\n\r\nM30\r\n"));
    ASSERT_EQ(pt::boxes().size(), 2u);
    EXPECT_EQ(pt::boxes()[1].text, kNoDataQuestion);
    EXPECT_EQ(pt::boxes()[1].title, "File error message");
    EXPECT_EQ(pt::boxes()[1].style, 20);
    EXPECT_FALSE(loadWindowOpen);
    EXPECT_FALSE(platform::is_visible(ncLoadWindow));
    EXPECT_FALSE(platform::is_visible(ncFileViewer));
    EXPECT_TRUE(model::drawing.empty());
    EXPECT_EQ(path::masterRecordCount, 0);
    EXPECT_TRUE(model::workEntity.empty());
    EXPECT_EQ(platform::get_text(infoLabel), "File info : 4 lines - 0.000 MByts - Date 3/2/2025  - Time 4:5");
}

TEST_F(NcImport, LinesBeyondTheMachineAreLeftOutAndToldInOneBoxAtTheEnd) {
    // Beyond a double, and beyond the 32-bit steps of 0.025 mm (53,687 m).
    open_nc(file("far.nc", "G01 X1 Y1\nG01 X1e400 Y2\nG01 X2 Y-6e7\nG01 X1e308 Y-1e308\nG01 X3 Y3\n"));
    ASSERT_EQ(pt::boxes().size(), 1u);
    EXPECT_EQ(pt::boxes()[0].text,
              "3 lines of the file were not loaded:\nthe number after their X or Y lies beyond the machine's range.");
    EXPECT_EQ(pt::boxes()[0].title, "Info message");
    ASSERT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(buffer_steps(), (std::vector<XYSteps>{{40, 40}, {120, 120}}));
    EXPECT_EQ(model::drawing[0][1].point_no, 2);
    EXPECT_EQ(path::bufferLeftOut, 0);

    // No line left: the no-data question first, then the count.
    pt::clear_boxes();
    pt::queue_answer(platform::IDYES);  // clear
    pt::queue_answer(platform::IDNO);   // do not show the file
    open_nc(file("only-far.nc", "G01 X1e308 Y-1e308\n"));
    ASSERT_EQ(pt::boxes().size(), 3u);
    EXPECT_EQ(pt::boxes()[1].text, kNoDataQuestion);
    EXPECT_EQ(pt::boxes()[2].text.rfind("1 line of the file was not loaded:", 0), 0u);
    EXPECT_EQ(view::statusText, view::kIdleStatus);
}

TEST_F(NcImport, AFileOfMorePointsThanTheCuttingPathHoldsIsRefusedWhole) {
    // As many points as the cutting path holds, all different, load whole;
    // one more, and the file is refused, also when that point stands on a
    // last line that no line end follows.
    struct Row {
        int points;
        bool lastLineEnd;
        const char* name;
    };
    for (const Row row : {Row{1142857, true, "many.nc"}, Row{1142858, true, "more.nc"},
                          Row{1142858, false, "more-without-end.nc"}}) {
        SCOPED_TRACE(row.name);
        const int points = row.points;
        pt::clear_boxes();
        if (path::masterRecordCount > 0) pt::queue_answer(platform::IDYES);  // clear
        std::string text;
        text.reserve(static_cast<std::size_t>(points) * 16);
        for (int k = 1; k <= points; ++k) text += "G1X" + std::to_string(k) + "Y1\n";
        if (!row.lastLineEnd) text.pop_back();
        open_nc(file(row.name, text));
        if (points == 1142857) {
            EXPECT_EQ(pt::boxes().size(), 0u);
            ASSERT_EQ(model::drawing.size(), 1u);
            EXPECT_EQ(model::drawing[0].size(), 1142857u);
            EXPECT_EQ(path::masterRecordCount, 1142857);
            EXPECT_EQ(model::drawing[0].back().x, 1142857);
        } else {
            ASSERT_EQ(pt::boxes().size(), 2u);
            EXPECT_EQ(pt::boxes()[1].text,
                      "NC file too large\n\nThe file holds more points than the cutting path holds (at most "
                      "1142857).\n");
            EXPECT_EQ(pt::boxes()[1].title, "File error message");
            // The drawing loaded before is still there, and so is its name.
            EXPECT_EQ(platform::get_text(fileNameField), (dir / "many.nc").string());
            ASSERT_EQ(model::drawing.size(), 1u);
            EXPECT_EQ(model::drawing[0].size(), 1142857u);
            EXPECT_EQ(path::masterRecordCount, 1142857);
        }
        EXPECT_TRUE(model::workEntity.empty());
        EXPECT_FALSE(platform::is_visible(ncLoadWindow));
    }
}

// Words whose X or Y is followed by no number, or by a number that runs into
// a decimal comma, a second point or other text that begins no word or
// comment, give no point and are told in the one box at the end; a blank
// between the letter and its number is passed over, and compact words,
// comments and checksums after a number load. Clicked by real Qt mouse
// events on OPEN NC FILE.
TEST_F(NcImport, AnXOrYWithoutANumberAloneIsLeftOutAndToldInTheEndBox) {
    platform::open_window(mainWindow, 3);
    platform::do_events();
    const std::string runsInto =
        " runs into text that begins no word or comment, such as a decimal comma or a second decimal point.";
    const struct Case {
        const char* name;
        const char* text;
        std::string box;
        std::vector<XYSteps> steps;  // at 0.025 mm a step
    } cases[] = {
        {"words.nc",
         "G01 X1 Y1\nG01 Xnan Y20\nG01 X 30 Y 45\nG01 Xinf Y2\nG01 X2 Y\nG01 X1e400 Y3\nX7 Y7\n",
         "1 line of the file was not loaded:\nthe number after its X or Y lies beyond the machine's range.\n\n"
         "3 lines of the file were not loaded:\ntheir X or Y is followed by no number.\n\n"
         "1 line of the file was not loaded:\nit holds X or Y, but not all of the capital letters G, X and Y "
         "that a point needs.",
         // (1, 1) and (30, 45); no move to the origin between them.
         {{40, 40}, {1200, 1800}}},
        {"one.nc", "G01 X5 Y5\nG01 X Y6\n",
         "1 line of the file was not loaded:\nits X or Y is followed by no number.", {{200, 200}}},
        // Nothing at x = 100 or 1.2.
        {"comma.nc", "G01 X1 Y1\nG01 X100,75 Y0\nG01X2Y2(c)\nG01 X1.2.3 Y60\nG1 X3.0 Y3.0*30\n",
         "2 lines of the file were not loaded:\nthe number after their X or Y" + runsInto,
         {{40, 40}, {80, 80}, {120, 120}}},
        {"one-comma.nc", "G01 X5 Y5\nG01 X6 Y5,5\n",
         "1 line of the file was not loaded:\nthe number after its X or Y" + runsInto, {{200, 200}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pt::clear_boxes();
        const bool asked = !model::drawing.empty();
        if (asked) pt::queue_answer(platform::IDYES);  // clear what is loaded
        pt::queue_file(file(c.name, c.text));
        pt::send_click(openNcButton);
        ASSERT_EQ(pt::boxes().size(), asked ? 2u : 1u);
        EXPECT_EQ(pt::boxes().back().text, c.box);
        EXPECT_EQ(pt::boxes().back().title, "Info message");
        EXPECT_EQ(buffer_steps(), c.steps);
    }
}

// Lines under an arc, incremental moves or inches load as the straight moves
// in absolute millimetres that the import reads them as, and the box at the
// end says so of them. Clicked by real Qt mouse events on OPEN NC FILE.
TEST_F(NcImport, LinesUnderWordsTheImportDoesNotFollowLoadAsTheyStandAndAreTold) {
    platform::open_window(mainWindow, 3);
    platform::do_events();
    pt::queue_file(file("modes.nc", "G21 G90\nG00 X0 Y0\nG91\nG01 X10 Y0\nG01 X0 Y10\nG90\nG02 X20 Y0 I5 J0\n"
                                    "G20\nG01 X1 Y1\nG21\nG01 X5 Y5 (G91 G20)\n"));
    pt::send_click(openNcButton);
    ASSERT_EQ(pt::boxes().size(), 1u);
    EXPECT_EQ(pt::boxes()[0].text,
              "4 lines of the file were loaded as straight moves in absolute millimetres, although the file asks for "
              "what the import does not follow on them:\n1 line under arcs (G02, G03);\n2 under incremental moves "
              "(G91);\n1 under inches (G20).");
    EXPECT_EQ(pt::boxes()[0].title, "Info message");
    // Every line with G, X and Y is a point where its numbers say, in mm.
    EXPECT_EQ(buffer_steps(),
              (std::vector<XYSteps>{{0, 0}, {400, 0}, {0, 400}, {800, 0}, {40, 40}, {200, 200}}));

    // One line, and in the same box as the lines left out. A point under
    // G91 that the machine cannot reach is left out, and only that is said
    // of it.
    pt::clear_boxes();
    pt::queue_answer(platform::IDYES);  // clear
    pt::queue_file(file("one.nc", "G91\nG01 X1 Y1\nG01 X2 Y-6e7\nG01 X1,5 Y2\n"));
    pt::send_click(openNcButton);
    ASSERT_EQ(pt::boxes().size(), 2u);
    EXPECT_EQ(pt::boxes()[1].text,
              "1 line of the file was not loaded:\nthe number after its X or Y lies beyond the machine's range.\n\n"
              "1 line of the file was not loaded:\nthe number after its X or Y runs into text that begins no word "
              "or comment, such as a decimal comma or a second decimal point.\n\n"
              "1 line of the file was loaded as a straight move in absolute millimetres, although the file asks for "
              "what the import does not follow on it:\n1 line under incremental moves (G91).");
    EXPECT_EQ(buffer_steps(), (std::vector<XYSteps>{{40, 40}}));
}

// Lines whose X and Y are no point the program goes to (G92, G28, G30, G53,
// G10, or the letters only in a comment) load as points as they stand, and
// the box at the end tells them kind by kind, as it tells the lines under
// each word the import does not follow. Clicked by real Qt mouse events on
// OPEN NC FILE.
TEST_F(NcImport, LinesWhoseXAndYTheProgramDoesNotGoToLoadAndAreToldKindByKind) {
    platform::open_window(mainWindow, 3);
    platform::do_events();
    pt::queue_file(file("not-gone-to.nc", "G21 G90\nG00 X0 Y0\nG92X42.2Y49.95\nG28 X5 Y5\nG30 X5 Y5\n"
                                          "G53 G00 X5 Y5\nG10 L2 P1 X5 Y5\n; G00 X200 Y200 old move\n"
                                          " (G01 X5 Y6)\nG01 X10 Y10\n"));
    pt::send_click(openNcButton);
    ASSERT_EQ(pt::boxes().size(), 1u);
    EXPECT_EQ(pt::boxes()[0].text,
              "7 lines of the file were loaded as points the program does not go to:\n"
              "1 line under G92, which sets the position and moves nothing;\n"
              "2 under G28 or G30, which passes through that point on the way to the home position;\n"
              "1 under G53, which gives a position in machine coordinates;\n"
              "1 under G10, which sets an offset and moves nothing;\n"
              "2 whose G, X or Y the import took from inside a comment.");
    EXPECT_EQ(pt::boxes()[0].title, "Info message");
    // At 40 steps a millimetre; the four lines at (5, 5) make one step.
    EXPECT_EQ(buffer_steps(),
              (std::vector<XYSteps>{{0, 0}, {1688, 1998}, {200, 200}, {8000, 8000}, {200, 240}, {400, 400}}));

    // Two lines under arcs and five under inches, each kind with its own
    // count, and a G92 line told in a paragraph of its own.
    pt::clear_boxes();
    pt::queue_answer(platform::IDYES);  // clear
    pt::queue_file(file("kinds.nc", "G20\nG01 X1 Y1\nG01 X2 Y2\nG02 X3 Y3 I1 J0\nG03 X4 Y4 I1 J0\nG01 X5 Y5\n"
                                    "G21\nG01 X6 Y6\nG92 X0 Y0\n"));
    pt::send_click(openNcButton);
    ASSERT_EQ(pt::boxes().size(), 2u);
    EXPECT_EQ(pt::boxes()[1].text,
              "5 lines of the file were loaded as straight moves in absolute millimetres, although the file asks for "
              "what the import does not follow on them:\n2 lines under arcs (G02, G03);\n5 under inches (G20).\n\n"
              "1 line of the file was loaded as a point the program does not go to:\n"
              "1 line under G92, which sets the position and moves nothing.");
    EXPECT_EQ(buffer_steps(), (std::vector<XYSteps>{{40, 40}, {80, 80}, {120, 120}, {160, 160}, {200, 200},
                                                     {240, 240}, {0, 0}}));
}

// In a child process: OPEN NC FILE on `path` with the address space
// limited to 400 MB more than the process has now. Exits 0 when the file
// was refused as too large, and nothing loaded.
void open_too_large_under_a_memory_limit(const std::string& path) {
    limit_address_space_to_more_than_now(std::size_t(400) << 20);
    pt::queue_file(path);
    pt::click(openNcButton);
    const bool refused = pt::boxes().size() == 1 && pt::boxes()[0].text.rfind("NC file too large", 0) == 0;
    std::fprintf(stderr, "refused %d loaded %d\n", refused, !model::drawing.empty());
    std::_Exit(refused && model::drawing.empty() ? 0 : 2);
}

// A file of more points than the cutting path holds is read only as far as
// the points it takes to know: here the points, then 2 GB of nothing (a
// sparse file, which takes no room on the disk), whose text would not fit
// in the memory the process may have. In a child process under a memory
// limit.
TEST_F(NcImport, AFileBeyondTheCuttingPathIsNotReadToItsEnd) {
    if (kAddressSanitizer) GTEST_SKIP() << kNoLimitUnderSanitizer;
    std::string text;
    for (int k = 0; k <= path::kMaxRecords; ++k) text += "G1X1Y1\n";
    const std::string path = file("beyond.nc", text);
    text = {};
    fs::resize_file(path, std::uintmax_t{2} << 30);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(open_too_large_under_a_memory_limit(path), ::testing::ExitedWithCode(0), "refused 1 loaded 0");
}

// OPEN NC FILE goes on by the answer to its own clearing question: NO ends
// it before the dialog with everything as it was, while an import that asks
// nothing goes on whatever an earlier box (here the no-data question,
// answered NO) left as the last answer. Clicked by real Qt mouse events.
TEST_F(NcImport, TheClearingQuestionsOwnAnswerDecidesWhetherTheImportGoesOn) {
    platform::open_window(mainWindow, 3);
    platform::do_events();
    pt::queue_answer(platform::IDNO);  // do not show the file
    pt::queue_file(file("empty.nc", "M30\n"));
    pt::send_click(openNcButton);
    ASSERT_EQ(pt::boxes().size(), 1u);
    ASSERT_EQ(pt::boxes()[0].text, kNoDataQuestion);
    ASSERT_TRUE(model::drawing.empty());

    pt::clear_boxes();
    const std::string path = fixture("gen_n_numbers_lf.nc");
    pt::queue_file(path);
    pt::send_click(openNcButton);
    ASSERT_EQ(pt::boxes().size(), 1u);  // nothing was loaded: no question, only what is told of the file
    EXPECT_EQ(pt::boxes()[0].text, kOneArcLine);
    EXPECT_EQ(pt::dialogs().size(), 2u);
    ASSERT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(model::drawing[0].size(), 7u);

    // NO: the Keep choice, nothing asked for, nothing changed.
    pt::clear_boxes();
    const auto steps = buffer_steps();
    pt::queue_answer(platform::IDNO);
    pt::send_click(openNcButton);
    ASSERT_EQ(pt::boxes().size(), 1u);
    EXPECT_EQ(pt::boxes()[0].text, kClearQuestion);
    EXPECT_EQ(pt::dialogs().size(), 2u);
    EXPECT_EQ(buffer_steps(), steps);
    EXPECT_EQ(platform::get_text(fileNameField), path);
}

TEST_F(NcImport, ViewerShowsTheWholeFileAsPlainTextAndCloseHidesIt) {
    const std::string text = "(<b>not bold</b> &amp; <i>as written</i>)\n\nM03\n; G01 x1 y1\nM30";
    pt::queue_answer(platform::IDYES);
    open_nc(file("markup.txt", text));
    ASSERT_EQ(pt::boxes().size(), 1u);
    EXPECT_EQ(pt::boxes()[0].text, kNoDataQuestion);
    EXPECT_TRUE(platform::is_visible(ncFileViewer));
    EXPECT_FALSE(platform::is_visible(ncLoadWindow));
    EXPECT_EQ(platform::get_text(ncViewerText), text);

    pt::click(ncViewerCloseButton);
    EXPECT_FALSE(platform::is_visible(ncFileViewer));

    // A CR LF file shows its lines in order (the text box keeps one line end per line).
    pt::queue_answer(platform::IDYES);
    open_nc(file("crlf.txt", "first\r\nsecond\r\n"));
    EXPECT_TRUE(platform::is_visible(ncFileViewer));
    EXPECT_EQ(platform::get_text(ncViewerText), "first\nsecond\n");
}

// Lines with an X or Y word that the line rule does not take (no capital G,
// X and Y together) are counted in the one box at the end. Clicked by real
// Qt mouse events on OPEN NC FILE, the file chosen in a scripted dialog.
TEST_F(NcImport, AxisLinesWithoutGXAndYAreCountedInTheEndBox) {
    platform::open_window(mainWindow, 3);
    platform::do_events();
    const std::string modal = fixture("gen_modal_g_lf.nc");  // G1 on line 1, then 36 lines of X Y
    pt::queue_file(modal);
    pt::send_click(openNcButton);
    ASSERT_EQ(pt::dialogs().size(), 1u);
    ASSERT_EQ(pt::boxes().size(), 1u);
    EXPECT_EQ(pt::boxes()[0].text, "36 lines of the file were not loaded:\nthey hold X or Y, but not all of the "
                                   "capital letters G, X and Y that a point needs.");
    EXPECT_EQ(pt::boxes()[0].title, "Info message");
    ASSERT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(model::drawing[0].size(), 1u);
    EXPECT_EQ(buffer_steps(), (std::vector<XYSteps>{{6000, 4000}}));  // (150, 100) at 0.025 mm

    // Both reasons in one box, after the line that loads.
    pt::clear_boxes();
    pt::queue_answer(platform::IDYES);  // clear
    pt::queue_file(file("mixed.nc", "G01 X1 Y1\nG01 X1e400 Y2\nX5\nG01 X2 Y2\n"));
    pt::send_click(openNcButton);
    ASSERT_EQ(pt::boxes().size(), 2u);
    EXPECT_EQ(pt::boxes()[1].text,
              "1 line of the file was not loaded:\nthe number after its X or Y lies beyond the machine's range.\n\n"
              "1 line of the file was not loaded:\nit holds X or Y, but not all of the capital letters G, X and Y "
              "that a point needs.");
    EXPECT_EQ(buffer_steps(), (std::vector<XYSteps>{{40, 40}, {80, 80}}));

    // A lower-case program loads nothing: the no-data question, then the count.
    pt::clear_boxes();
    pt::queue_answer(platform::IDYES);  // clear
    pt::queue_answer(platform::IDNO);   // do not show the file
    pt::queue_file(file("lower.nc", "g21 g90\ng00 x0 y0\ng01 x10 y0\ng01 x10 y10\n"));
    pt::send_click(openNcButton);
    ASSERT_EQ(pt::boxes().size(), 3u);
    EXPECT_EQ(pt::boxes()[1].text, kNoDataQuestion);
    EXPECT_EQ(pt::boxes()[2].text, "3 lines of the file were not loaded:\nthey hold X or Y, but not all of the "
                                   "capital letters G, X and Y that a point needs.");
    EXPECT_TRUE(model::drawing.empty());
    EXPECT_EQ(path::masterRecordCount, 0);
}

// The viewer shows a bounded start of a long file, in whole lines, and says
// where it is cut. Clicked by real Qt mouse events.
TEST_F(NcImport, ViewerShowsABoundedStartOfALongFileAndSaysItIsCut) {
    platform::open_window(mainWindow, 3);
    platform::do_events();
    const std::string line = "M03 (no axis data on this line, only words that make it long enough)\n";
    std::string text;
    while (text.size() < 3 * import::kNcViewerMaxBytes) text += line;
    pt::queue_answer(platform::IDYES);  // show the file
    pt::queue_file(file("long.nc", text));
    pt::send_click(openNcButton);
    ASSERT_EQ(pt::boxes().size(), 1u);
    EXPECT_EQ(pt::boxes()[0].text, kNoDataQuestion);
    ASSERT_TRUE(platform::is_visible(ncFileViewer));
    const std::string shown = platform::get_text(ncViewerText);
    const std::size_t whole = import::kNcViewerMaxBytes / line.size() * line.size();  // whole lines that fit
    const std::string note = "\n(The file is cut here: only its first " + std::to_string(whole) + " of " +
                             std::to_string(text.size()) + " bytes are shown.)\n";
    EXPECT_EQ(shown.size(), whole + note.size());
    EXPECT_EQ(shown.substr(0, whole), text.substr(0, whole));
    EXPECT_EQ(shown.substr(whole), note);

    // A file within the bound is shown whole, with no note.
    pt::queue_answer(platform::IDYES);
    pt::queue_file(file("short.nc", line + line));
    pt::send_click(openNcButton);
    EXPECT_EQ(platform::get_text(ncViewerText), line + line);
}

// The viewer's bound, at its edges: a file of exactly the bound is shown
// whole; a line whose line end is the first byte past the bound is whole
// within it; a line longer than the bound is cut at the bound, or before a
// UTF-8 character that the bound would cut, so that the text shown stays
// UTF-8 (the text box would show a broken character otherwise, and its text
// would not read back as written). Clicked by real Qt mouse events.
TEST_F(NcImport, ViewerCutsAtTheBoundOnlyBetweenLinesOrWholeCharacters) {
    platform::open_window(mainWindow, 3);
    platform::do_events();
    const std::size_t bound = import::kNcViewerMaxBytes;
    const std::string line64 = std::string(63, 'm') + "\n";  // no capital G, X or Y anywhere
    auto lines_of = [&line64](std::size_t bytes) {
        std::string t;
        while (t.size() < bytes) t += line64;
        return t;
    };
    auto note = [](std::size_t shown, std::size_t of) {
        return "\n(The file is cut here: only its first " + std::to_string(shown) + " of " + std::to_string(of) +
               " bytes are shown.)\n";
    };
    // One line of `before` bytes, `ch`, and more, longer than the bound: words
    // of seven letters, as the text box lays out a line of them quickly.
    auto long_line = [](std::size_t before, const std::string& ch) {
        std::string t;
        while (t.size() < before) t += "mmmmmmm ";
        t.resize(before);
        return t + ch + std::string(100, 'm') + "\nM30\n";
    };
    const std::string e2 = "\xC3\xA9", e3 = "\xE2\x82\xAC", e4 = "\xF0\x9D\x84\x9E";  // é € and a clef
    struct Case {
        const char* what;
        std::string text;
        std::string shown;
    };
    const std::string exact = lines_of(bound);
    const std::string pastEnd = lines_of(bound - 64) + std::string(64, 'm') + "\nM30\n";
    std::vector<Case> cases = {
        {"exactly the bound", exact, exact},
        {"a line end the first byte past the bound", pastEnd,
         pastEnd.substr(0, bound) + "\n" + note(bound, pastEnd.size())},
    };
    for (const std::string& ch : {e2, e3, e4})
        for (std::size_t inside = 0; inside <= ch.size(); ++inside) {
            // `inside` bytes of the character lie within the bound; a
            // character that begins or ends at the bound is shown up to it
            // (once, for the longest).
            if ((inside == 0 || inside == ch.size()) && ch != e4) continue;
            const std::string t = long_line(bound - inside, ch);
            const std::size_t cut = inside == ch.size() ? bound : bound - inside;
            cases.push_back({"a character across the cut", t, t.substr(0, cut) + "\n" + note(cut, t.size())});
        }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(c.text.size()) + " bytes");
        pt::clear_boxes();
        pt::queue_answer(platform::IDYES);  // show the file
        pt::queue_file(file("bound.nc", c.text));
        pt::send_click(openNcButton);
        // A line longer than the bound is longer than any NC line, and told.
        const bool longLine = c.text.find('\n') > bound;
        ASSERT_EQ(pt::boxes().size(), longLine ? 2u : 1u);
        if (longLine) {
            EXPECT_EQ(pt::boxes()[1].text, kOneLineTooLong);
        }
        ASSERT_EQ(pt::boxes()[0].text, kNoDataQuestion);
        const std::string shown = platform::get_text(ncViewerText);
        EXPECT_EQ(shown.size(), c.shown.size());
        EXPECT_TRUE(shown == c.shown);  // a million bytes: not printed
        pt::click(ncViewerCloseButton);
    }
}

// In a child process: YES to the clearing question when `drawingBefore`, 30
// MB more address space than it has now, then OPEN NC FILE on `path`. Exits 0 when the out-of-memory box
// was shown, the load ended (window closed, status idle) and the drawing is
// as it was: empty, or the one on screen with its cutting path and its undo
// list.
void open_under_a_memory_limit(const std::string& path, bool drawingBefore) {
    if (drawingBefore) pt::queue_answer(platform::IDYES);
    const model::Drawing before = model::drawing;
    const auto steps = buffer_steps();
    const std::size_t undo = model::undo_depth();
    limit_address_space_to_more_than_now(std::size_t(30) << 20);
    pt::queue_file(path);
    pt::send_click(openNcButton);
    const bool told = pt::boxes().size() == (drawingBefore ? 2u : 1u) &&
                      pt::boxes().back().text == "Not enough memory to finish the command.\n\n"
                                                 "The command was stopped where the memory ran out.";
    bool ended = !platform::is_visible(ncLoadWindow) && view::statusText == view::kIdleStatus &&
                 model::drawing.size() == before.size() && buffer_steps() == steps && model::undo_depth() == undo;
    for (std::size_t i = 0; ended && i < before.size(); ++i) ended = points_of(model::drawing[i]) == points_of(before[i]);
    std::fprintf(stderr, "told %d ended %d\n", told, ended);
    std::_Exit(told && ended ? 0 : 2);
}

// A file whose points need more memory than the process may have: the
// command stops with a box, the load window closes, the program goes on, and
// a drawing on screen stays there, although YES had asked to clear it.
// Clicked by real Qt mouse events, in a child process under a memory limit.
TEST_F(NcImport, AFileWhosePointsOutgrowTheMemoryGetsABoxNotAnAbort) {
    if (kAddressSanitizer) GTEST_SKIP() << kNoLimitUnderSanitizer;
    platform::open_window(mainWindow, 3);
    platform::do_events();
    std::string text;
    text.reserve(7'000'000);
    for (int k = 0; k < 1'000'000; ++k) text += "G1X1Y1\n";  // 7 MB, 40 MB of points
    const std::string path = file("huge.nc", text);
    text = {};
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const bool drawingBefore : {false, true}) {
        SCOPED_TRACE(drawingBefore ? "a drawing on screen, YES" : "an empty area");
        if (drawingBefore) load_drawing();
        EXPECT_EXIT(open_under_a_memory_limit(path, drawingBefore), ::testing::ExitedWithCode(0), "told 1 ended 1");
    }
}

// A line longer than any NC line can be gives no point, whatever it holds,
// and is counted in the end box; one of exactly that length is read. The
// lines around it are read and counted as usual.
TEST_F(NcImport, ALineLongerThanAnyNcLineIsLeftOutAndCounted) {
    const std::size_t longest = 65536;
    auto line_of = [](const std::string& words, std::size_t bytes) {
        return words + std::string(bytes - words.size(), ' ') + "\r\n";
    };
    const std::string text = "G1 X1 Y1\r\n" + line_of("G1 X5 Y5", longest + 1) + "G1 X2 Y2\r\n" +
                             line_of("G1 X3 Y3", longest) + line_of("(comment)", 3 * longest) + "G1 X4 Y4";
    open_nc(file("long-lines.nc", text));
    ASSERT_EQ(pt::boxes().size(), 1u);
    EXPECT_EQ(pt::boxes()[0].text,
              "2 lines of the file were not loaded:\nthey are longer than any NC line can be (over 65536 "
              "characters).");
    EXPECT_EQ(pt::boxes()[0].title, "Info message");
    // (1, 1), (2, 2), (3, 3) and (4, 4) at 0.025 mm a step.
    EXPECT_EQ(buffer_steps(), (std::vector<XYSteps>{{40, 40}, {80, 80}, {120, 120}, {160, 160}}));
    EXPECT_EQ(platform::get_text(infoLabel).rfind("File info : 6 lines - ", 0), 0u);
}

// In a child process: OPEN NC FILE on `path` with the address space limited
// to 100 MB more than the process has now, NO to showing the file. Exits 0
// when the no-data question and the count of one line too long were shown,
// and nothing was loaded.
void open_one_long_line_under_a_memory_limit(const std::string& path) {
    limit_address_space_to_more_than_now(std::size_t(100) << 20);
    pt::queue_answer(platform::IDNO);  // do not show the file
    pt::queue_file(path);
    pt::click(openNcButton);
    const bool told = pt::boxes().size() == 2 && pt::boxes()[0].text == kNoDataQuestion &&
                      pt::boxes()[1].text == kOneLineTooLong;
    std::fprintf(stderr, "told %d loaded %d\n", told, !model::drawing.empty());
    std::_Exit(told && model::drawing.empty() ? 0 : 2);
}

// A file of hundreds of MB without a line end is one line far longer than
// any NC line: it is read through with no more memory than the longest line
// takes, not kept whole. A sparse file of NUL bytes, and one that begins
// like a program; in a child process under a memory limit.
TEST_F(NcImport, AFileWithoutLineEndsIsReadInBoundedMemory) {
    if (kAddressSanitizer) GTEST_SKIP() << kNoLimitUnderSanitizer;
    struct Case {
        const char* start;
        std::uintmax_t bytes;
    };
    const Case cases[] = {{"", std::uintmax_t{500} << 20}, {"G1 X1 Y1 ", std::uintmax_t{300} << 20}};
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const std::string path = file("one-line.nc", c.start);
        fs::resize_file(path, c.bytes);
        EXPECT_EXIT(open_one_long_line_under_a_memory_limit(path), ::testing::ExitedWithCode(0), "told 1 loaded 0");
    }
}

// After YES to the clearing question, an import that fails leaves the
// drawing, its cutting path and its undo list as they were: a cancelled
// dialog, a file that cannot be read, and one of more points than the
// cutting path holds. Clicked by real Qt mouse events.
TEST_F(NcImport, AFailedImportAfterYesLeavesTheDrawingAsItWas) {
    platform::open_window(mainWindow, 3);
    platform::do_events();
    std::string many;
    for (int k = 0; k <= path::kMaxRecords; ++k) many += "G1X1Y1\n";
    struct Case {
        const char* what;
        std::string chosen;
        std::size_t boxes;  // after the clearing question
    };
    const Case cases[] = {
        {"a cancelled dialog", "", 0},
        {"a file that is not there", (dir / "gone.nc").string(), 1},
        {"a file of more points than the cutting path holds", file("many.nc", many), 1},
    };
    many = {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load_drawing();
        const model::Drawing before = model::drawing;
        const auto steps = buffer_steps();
        pt::clear_boxes();
        pt::queue_answer(platform::IDYES);
        pt::queue_file(c.chosen);
        pt::send_click(openNcButton);
        ASSERT_EQ(pt::boxes().size(), 1 + c.boxes);
        EXPECT_EQ(pt::boxes()[0].text, kClearQuestion);
        ASSERT_EQ(model::drawing.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(points_of(model::drawing[i]), points_of(before[i]));
        EXPECT_EQ(buffer_steps(), steps);
        EXPECT_EQ(model::undo_depth(), 1u);
        EXPECT_TRUE(import::keptDrawing.empty());
        model::clear_undo();
    }
}

TEST_F(NcImport, WindowControlsAreMadeOnceAndEachImportShowsItsOwnFile) {
    const Control labelBefore = infoLabel, viewerBefore = ncViewerText;
    const Control probeBefore = platform::create(platform::Kind::Label, "", mainWindow, 0, 0, 1, 1);

    const std::string first = fixture("gen_modal_g_lf.nc");
    open_nc(first);
    EXPECT_EQ(model::drawing.at(0).size(), 1u);  // only line 1 holds G, X and Y
    EXPECT_EQ(platform::get_text(ncLoadWindow), "File - " + first + "        . . .   loading and calculating   . . .");

    pt::queue_answer(platform::IDYES);  // clear
    pt::queue_answer(platform::IDYES);  // show the file
    const std::string second = file("second.nc", "M30\n");
    open_nc(second);
    EXPECT_EQ(platform::get_text(ncLoadWindow), "File - " + second + "        . . .   loading and calculating   . . .");
    EXPECT_EQ(platform::get_text(mainWindow), "second.nc - Kelvor  KV ., 14.1.2024");
    EXPECT_EQ(platform::get_text(ncViewerText), "M30\n");

    const Control probeAfter = platform::create(platform::Kind::Label, "", mainWindow, 0, 0, 1, 1);
    EXPECT_EQ(probeAfter, probeBefore + 1);  // no control was made in between
    EXPECT_EQ(infoLabel, labelBefore);
    EXPECT_EQ(ncViewerText, viewerBefore);
}

TEST_F(NcImport, ProgramSavedBySaveCncFileOpensBackToItsCuttingPath) {
    load_drawing();
    const auto written = buffer_steps();
    const std::string path = (dir / "saved.nc").string();
    pt::queue_file(path);
    pt::click(makeNcButton);
    ASSERT_TRUE(fs::exists(path));

    pt::clear_boxes();
    pt::queue_answer(platform::IDYES);
    open_nc(path);
    ASSERT_EQ(pt::boxes().size(), 1u);  // the clearing question: nothing is told of the program's own words
    EXPECT_EQ(pt::boxes()[0].text, kClearQuestion);
    ASSERT_EQ(model::drawing.size(), 1u);  // the two contours come back as one
    EXPECT_EQ(buffer_steps(), written);
    EXPECT_EQ(platform::get_text(mainWindow), "saved.nc - Kelvor  KV ., 14.1.2024");
}

}  // namespace
