// The cutting programs the operator gets through the real window: files
// imported, calculators, settings and loads driven by real Qt events on the
// buttons and fields, the file dialogs answered by script, and every program
// SAVE CNC FILE writes read back from its file.
#include "app/startup.h"
#include "editor/editor_state.h"
#include "model/drawing.h"
#include "model/undo_stack.h"
#include "path/buffer.h"
#include "path/path_state.h"
#include "windows/handles.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/test_api.h"
#include "settings/settings.h"
#include "settings/settings_state.h"
#include "view/view_state.h"

#include "shown_program.h"
#include "support/fixture_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {
using namespace handles;
namespace pt = platform::test;
namespace fs = std::filesystem;

// A program read back as a machine reads it.
struct Move {
    double x, y, feed;  // the modal feed in force
};
struct Program {
    int pieces = -1;     // ( PCS - n )
    long timeS = -1;     // ( TIME - h:mm:ss ) in seconds
    std::vector<Move> moves;
    std::vector<double> feeds;  // every F word written
    double dwellMs = 0;         // every G04 P, the opening one too
};

double word(const std::string& line, char letter) {
    const std::size_t at = line.find(std::string(" ") + letter);
    return at == std::string::npos ? NAN : platform::object_from_text(line.substr(at + 2)).value;
}

Program read_program(const std::string& text) {
    Program p;
    std::istringstream in(text);
    std::string line;
    double feed = 0;
    while (std::getline(in, line)) {
        if (line.rfind("( PCS - ", 0) == 0) p.pieces = std::stoi(line.substr(8));
        if (line.rfind("( TIME - ", 0) == 0) {
            int h = 0, m = 0, s = 0;
            std::sscanf(line.c_str(), "( TIME - %d:%d:%d )", &h, &m, &s);
            p.timeS = h * 3600L + m * 60L + s;
        }
        if (line.find(" G04 P") != std::string::npos) p.dwellMs += std::stod(line.substr(line.find(" P") + 2));
        if (line.find(" G00 ") == std::string::npos && line.find(" G01 ") == std::string::npos) continue;
        if (const double f = word(line, 'F'); !std::isnan(f)) {
            feed = f;
            p.feeds.push_back(f);
        }
        p.moves.push_back({word(line, 'X'), word(line, 'Y'), feed});
    }
    return p;
}

class CuttingPrograms : public apptest::ShownProgram {
protected:
    void SetUp() override {
        kelvortest::remove_settings_file();
        ShownProgram::SetUp();
        editor::popupOpen = 0;  // as after the splash
        dir = fs::path(std::getenv("KELVOR_ROOT")) / "cutting-programs";
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        kelvortest::remove_settings_file();
        ShownProgram::TearDown();
    }

    std::string file(const std::string& name, const std::string& text) {
        const fs::path f = dir / name;
        std::ofstream(f, std::ios::binary) << text;
        return f.string();
    }
    // Replaces a field's text by typing, as the operator does.
    static void type(Control field, const std::string& text) {
        pt::send_key(field, 'A', platform::MOD_CTRL);
        pt::send_text(field, text);
    }
    // SAVE CNC FILE into `name`; the program written, or "" when none was.
    std::string save_program(const std::string& name) {
        const fs::path f = dir / name;
        pt::queue_file(f.string());
        pt::send_click(makeNcButton);
        return fs::exists(f) ? testsupport::read_bytes(f.string()) : std::string();
    }
    // The operator clicks `button`, and the file dialog returns `chosen`.
    static void open_with(Control button, const std::string& chosen) {
        pt::queue_file(chosen);
        pt::send_click(button);
    }
    static std::vector<std::string> box_texts() {
        std::vector<std::string> v;
        for (const pt::Box& b : pt::boxes()) v.push_back(b.text);
        return v;
    }
    fs::path dir;
};

std::string r12_lines(const std::vector<std::array<double, 4>>& lines) {
    std::string s = "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1009\r\n  0\r\nENDSEC\r\n"
                    "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    for (const auto& l : lines)
        s += "  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n" + platform::fmt("%g", l[0]) + "\r\n 20\r\n" +
             platform::fmt("%g", l[1]) + "\r\n 11\r\n" + platform::fmt("%g", l[2]) + "\r\n 21\r\n" +
             platform::fmt("%g", l[3]) + "\r\n";
    return s + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
}

// The TIME comment against the moves and dwells read back: the cutting
// moves at their feeds, the rapid move not counted.
void expect_time_of_the_moves(const Program& p) {
    double minutes = 0;
    for (std::size_t k = 1; k < p.moves.size(); ++k)
        minutes += std::hypot(p.moves[k].x - p.moves[k - 1].x, p.moves[k].y - p.moves[k - 1].y) / p.moves[k].feed;
    EXPECT_NEAR(p.timeS, minutes * 60 + p.dwellMs / 1000, 1.0);
}

TEST_F(CuttingPrograms, ImportDxfJoinsEveryChainAndTheProgramCutsEachOnce) {
    // Two 50 mm squares whose LINEs alternate in the file.
    const std::string squares = file("squares.dxf", r12_lines({{0, 0, 50, 0}, {100, 0, 150, 0},
                                                               {50, 0, 50, 50}, {150, 0, 150, 50},
                                                               {50, 50, 0, 50}, {150, 50, 100, 50},
                                                               {0, 50, 0, 0}, {100, 50, 100, 0}}));
    open_with(importDxfButton, squares);
    Program p = read_program(save_program("squares.nc"));
    EXPECT_EQ(p.pieces, 2);
    EXPECT_EQ(p.moves.size(), 1u + 4 + 1 + 4);  // the rapid move, 4 sides, travel, 4 sides

    // 10,000 LINEs in 5 zig-zag chains, shuffled and drawn in random directions.
    std::vector<std::array<double, 4>> lines;
    for (int c = 0; c < 5; ++c)
        for (int k = 0; k < 2000; ++k) {
            std::array<double, 4> l{10.0 * k, 100.0 * c + (k % 2) * 5, 10.0 * (k + 1), 100.0 * c + ((k + 1) % 2) * 5};
            if (k % 3 == 0) l = {l[2], l[3], l[0], l[1]};
            lines.push_back(l);
        }
    std::shuffle(lines.begin(), lines.end(), std::mt19937(29));
    pt::queue_answer(platform::IDYES);  // clear the squares
    open_with(importDxfButton, file("chains.dxf", r12_lines(lines)));
    p = read_program(save_program("chains.nc"));
    EXPECT_EQ(p.pieces, 5);
    EXPECT_EQ(p.moves.size(), 1u + 5 * 2000 + 4);
    expect_time_of_the_moves(p);
    EXPECT_LT(p.timeS, 2 * 3600);  // about 66 minutes of cutting, not days
}

TEST_F(CuttingPrograms, CalculatorsRefuseACountThatIsNoWholeNumber) {
    // The rectangle maker with 3.5 rows.
    pt::send_click(rectMakerButton);
    ASSERT_TRUE(platform::is_visible(rectMakerWindow));
    for (auto [field, text] : std::vector<std::pair<Control, const char*>>{
             {rectXStartField, "100"}, {rectYStartField, "10"}, {rectXLengthField, "180"},
             {rectYLengthField, "80"}, {rectCountXField, "2"}, {rectCountYField, "3.5"},
             {rectOverrunHField, "20"}, {rectOverrunVField, "4"}})
        type(field, text);
    const std::string refusal = "\"Pcs along Y\" holds 3.5\n\nThe number of pieces must be a whole number, 0 or more.";
    pt::send_click(rectAnalyzeButton);
    EXPECT_EQ(box_texts(), std::vector<std::string>{refusal});
    EXPECT_EQ(platform::get_text(rectHeightResultField), "");
    pt::clear_boxes();
    pt::send_click(rectMakeButton);
    EXPECT_EQ(box_texts(), std::vector<std::string>{refusal});
    EXPECT_TRUE(model::drawing.empty());
    // Beyond the int range both ways.
    for (const char* count : {"3000000000", "-3000000000"}) {
        SCOPED_TRACE(count);
        pt::clear_boxes();
        type(rectCountYField, count);
        pt::send_click(rectMakeButton);
        ASSERT_EQ(pt::boxes().size(), 1u);
        EXPECT_NE(pt::boxes()[0].text.find(count[0] == '-' ? "holds -3e+09" : "MORE POINTS"), std::string::npos)
            << pt::boxes()[0].text;
        EXPECT_TRUE(model::drawing.empty());
    }

    // Three rows: ANALYZE and the program agree on the grid's top, 250, and
    // the vertical cuts overrun it by 4.
    pt::clear_boxes();
    type(rectCountYField, "3");
    pt::send_click(rectAnalyzeButton);
    EXPECT_EQ(platform::get_text(rectHeightResultField), "250.00");
    EXPECT_EQ(platform::get_text(rectWidth2ResultField), "480.00");
    pt::send_click(rectMakeButton);
    EXPECT_TRUE(pt::boxes().empty());
    Program p = read_program(save_program("rectangles.nc"));
    double top = 0, right = 0;
    for (const Move& m : p.moves) top = std::max(top, m.y), right = std::max(right, m.x);
    EXPECT_DOUBLE_EQ(top, 254);
    EXPECT_DOUBLE_EQ(right, 480);
    pt::send_click(rectCloseButton);

    // The sheet calculator with 10.5 sheets, then 10.
    pt::send_click(sheetCalcButton);
    ASSERT_TRUE(platform::is_visible(sheetCalcWindow));
    type(sheetCountField1, "10.5");
    pt::send_click(sheetAnalyzeButton);
    EXPECT_EQ(box_texts(), std::vector<std::string>{"\"Pcs (Thicknes - 1)\" holds 10.5\n\nThe number of pieces "
                                                    "must be a whole number, 0 or more."});
    EXPECT_EQ(platform::get_text(sheetHeightField), "");
    pt::clear_boxes();
    pt::send_click(sheetMakeButton);
    EXPECT_EQ(pt::boxes().size(), 1u);
    EXPECT_TRUE(platform::is_visible(sheetCalcWindow));
    pt::clear_boxes();
    type(sheetCountField1, "10");
    pt::send_click(sheetAnalyzeButton);
    EXPECT_EQ(platform::get_text(sheetHeightField), "200.00");
    pt::send_click(sheetMakeButton);
    p = read_program(save_program("sheets.nc"));
    top = 0;
    for (const Move& m : p.moves) top = std::max(top, m.y);
    EXPECT_DOUBLE_EQ(top, 200);
}

TEST_F(CuttingPrograms, NoProgramIsWrittenWithAFeedOfZeroOrBelow) {
    // The settings window refuses "abc" and a negative speed, keeps the old
    // ones and says so; the program is cut at them.
    pt::send_click(settingsButton);
    ASSERT_TRUE(platform::is_visible(controllerWindow));
    type(straightSpeedField, "abc");
    type(curvedSpeedField, "-1700");
    type(pauseMsField, "-600");
    pt::send_click(settingsCloseButton);
    EXPECT_TRUE(platform::is_visible(controllerWindow));
    EXPECT_EQ(platform::get_text(speedGroup), "ERR");
    EXPECT_EQ(platform::get_text(straightSpeedField), "2700 ");
    EXPECT_EQ(platform::get_text(curvedSpeedField), "1700 ");
    EXPECT_EQ(platform::get_text(pauseMsField), "600 ");
    pt::send_click(settingsCloseButton);
    EXPECT_FALSE(platform::is_visible(controllerWindow));

    // Two right-angle corners: a dwell at each.
    open_with(openNcButton, file("corner.nc", "G00 X10 Y10\nG01 X200 Y10\nG01 X200 Y12\nG01 X10 Y12\n"));
    Program p = read_program(save_program("feeds.nc"));
    EXPECT_EQ(p.feeds, (std::vector<double>{2700, 1700, 2700}));
    EXPECT_DOUBLE_EQ(p.dwellMs, 3000 + 2 * 600);  // the opening dwell and two corners
    expect_time_of_the_moves(p);

    // A settings file holding -2700, -1700 and -600 speeds, a scale mode and a
    // machine type of 99: at start the notice names them, and their defaults
    // are used.
    settings::ConfigRecord record;
    settings::parse_config_line(settings::defaultConfigLine, record);
    record[13] = -2700;
    record[14] = -1700;
    record[15] = -600;
    record[23] = 99;
    record[50] = 99;
    ASSERT_TRUE(platform::write_file(settings::kConfigPath, settings::format_config_line(record)));
    pt::reset();
    pt::set_screen_size(1920, 1080);
    ASSERT_TRUE(app::start_up());
    ASSERT_TRUE(pt::fire_timer(mainWindow, 1));
    ASSERT_EQ(pt::boxes().size(), 2u);  // at the first stage and at the first tick
    const std::string notice = pt::boxes()[1].text;
    for (const char* named : {"14 STRAIGHT cutting speed [mm/min]: -2700.0000",
                              "15 CURVED cutting speed [mm/min]: -1700.0000",
                              "16 HEAD rotation speed [mm/min]: -600.0000", "24 SCALE mode: 99.0000",
                              "51 Machine type: 99.0000"})
        EXPECT_NE(notice.find(named), std::string::npos) << named << " in " << notice;
    platform::open_window(mainWindow, 0);
    platform::do_events();
    editor::popupOpen = 0;
    pt::clear_boxes();
    open_with(openNcButton, (dir / "corner.nc").string());
    p = read_program(save_program("feeds-from-file.nc"));
    EXPECT_EQ(p.feeds, (std::vector<double>{2700, 1700, 2700}));
    EXPECT_EQ(settings::machineType, 2);

    // Should a record still hold a feed of 0, SAVE CNC FILE refuses before
    // it asks for a file.
    settings::set_element(settings::kElemStraightSpeed, 0);
    pt::clear_boxes();
    EXPECT_EQ(save_program("zero.nc"), "");
    ASSERT_EQ(pt::boxes().size(), 1u);
    EXPECT_EQ(pt::boxes()[0].text.rfind("NO NC PROGRAM WITHOUT A FEED", 0), 0u);
}

TEST_F(CuttingPrograms, AnNcNumberTooLargeForADoubleIsNoPoint) {
    open_with(openNcButton, file("huge.nc", "G00 X10 Y20\nG01 X1e400 Y20\nG01 X" + std::string(400, '9') +
                                                " Y20\nG01 X50 Y20\nG01 X50 Y60\n"));
    EXPECT_EQ(box_texts(), std::vector<std::string>{"2 lines of the file were not loaded:\nthe number after "
                                                    "their X or Y lies beyond the machine's range."});
    EXPECT_EQ(view::statusText, view::kIdleStatus);
    const Program p = read_program(save_program("huge-read.nc"));
    ASSERT_EQ(p.moves.size(), 3u);
    EXPECT_DOUBLE_EQ(p.moves[0].x, 10);
    EXPECT_DOUBLE_EQ(p.moves[1].x, 50);  // no jump to X0
    EXPECT_DOUBLE_EQ(p.moves[2].y, 60);
}

TEST_F(CuttingPrograms, AfterACutShortLoadWhatIsDrawnNextIsShownAndSaved) {
    settings::set_element(settings::kElemSnapOn, 0);  // the line ends where it is clicked
    settings::set_osnapEnd(0);
    open_with(openNcButton, file("far.nc", "G01 X10 Y10\nG01 X1e308 Y-1e308\nG01 X100 Y10\n"));
    EXPECT_EQ(box_texts(), std::vector<std::string>{"1 line of the file was not loaded:\nthe number after its "
                                                    "X or Y lies beyond the machine's range."});
    ASSERT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(path::masterRecordCount, 2);
    EXPECT_EQ(path::bufferLeftOut, 0);

    // A line drawn with the mouse joins the cutting path.
    pt::send_click(lineButton);
    for (auto [x, y] : {std::pair{300, 400}, std::pair{500, 400}}) {
        pt::send_mouse(canvas, platform::WM_MOUSEMOVE, x, y);
        pt::send_mouse(canvas, platform::WM_LBUTTONDOWN, x, y);
        pt::send_mouse(canvas, platform::WM_LBUTTONUP, x, y);
    }
    pt::send_mouse(canvas, platform::WM_RBUTTONDOWN, 500, 400);
    pt::send_mouse(canvas, platform::WM_RBUTTONUP, 500, 400);
    ASSERT_EQ(model::drawing.size(), 2u);
    EXPECT_EQ(path::masterRecordCount, 4);
    pt::clear_boxes();
    const Program p = read_program(save_program("far-and-line.nc"));
    EXPECT_TRUE(pt::boxes().empty());
    EXPECT_EQ(p.pieces, 2);
    ASSERT_EQ(p.moves.size(), 4u);
    EXPECT_NEAR(p.moves[3].x, (500 - view::viewOriginX) / view::viewScale, 0.03);
}

TEST_F(CuttingPrograms, AnUnreadableFileLeavesTheDrawing) {
    open_with(openNcButton, file("first.nc", "G00 X10 Y10\nG01 X60 Y10\nG01 X60 Y40\n"));
    model::push_undo();
    const std::string before = save_program("before.nc");
    ASSERT_FALSE(before.empty());
    const std::string gone = (dir / "gone.dxf").string();
    for (Control button : {importDxfButton, openNcButton}) {
        SCOPED_TRACE(button == importDxfButton ? "IMPORT DXF" : "OPEN NC FILE");
        pt::clear_boxes();
        pt::queue_answer(platform::IDYES);  // clear the loaded objects
        open_with(button, gone);
        ASSERT_EQ(pt::boxes().size(), 2u);
        EXPECT_EQ(pt::boxes()[1].text, "The file cannot be read:\n" + gone + "\n\nThe file does not exist.");
        EXPECT_EQ(model::undo_depth(), 1u);
        EXPECT_EQ(save_program("after.nc"), before);
    }
}

TEST_F(CuttingPrograms, EnterAtTheIncompletePathQuestionWritesNothing) {
    // A point with no machine position cuts the path short; the drawing is
    // put in place as a drawing tool would leave it.
    model::drawing = {{{1, 1, 10, 10, 0, 0, 0}, {1, 2, 60, 10, 0, 0, 0}},
                      {{2, 1, 80, 10, 0, 0, 0}, {2, 2, 1e9, 10, 0, 0, 0}}};
    path::rebuild_buffer();
    ASSERT_GT(path::bufferLeftOut, 0);
    pt::clear_boxes();
    EXPECT_EQ(save_program("incomplete.nc"), "");  // no answer: the default button
    ASSERT_EQ(pt::boxes().size(), 1u);
    EXPECT_EQ(pt::boxes()[0].style & platform::MB_DEFMASK, platform::MB_DEFBUTTON2);  // NO
    EXPECT_EQ(pt::boxes()[0].style & platform::MB_TYPEMASK, platform::MB_YESNO);
    pt::queue_answer(platform::IDYES);
    EXPECT_NE(save_program("incomplete.nc"), "");
}

}  // namespace
