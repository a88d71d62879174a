// The two block calculator windows as the operator uses them: the buttons
// clicked, the fields typed into, the messages answered; the program they make
// is then shown, simulated and saved like any drawing.
#include "app/startup.h"
#include "editor/editor_state.h"
#include "model/drawing.h"
#include "model/undo_stack.h"
#include "path/buffer.h"
#include "path/path_state.h"
#include "path/prepare.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "platform/test_api.h"
#include "settings/settings_state.h"
#include "view/view.h"

#include "support/program_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
using namespace handles;
namespace pt = platform::test;

// Compared exactly by expect_box, trailing space included.
const std::string kBusyText = "OTHER FUNCTION STILL ACTIVE - RMOUSE OR ESC TO CLOSE ";
// Shown when a Make is refused for a missing or non-positive first thickness or count, as the
// refusal test shows.
const std::string kNoInput =
    " No input data !  \n EditBox of first |Ticknes| and |Pcs| must be entered";
// Shown by Analyze when the Y start is below the overrun; the start field is then raised to the
// overrun value.
const std::string kYStartGrid =
    "Parameter Y-START POSITION, must be greater than or equal to the OVERRUN parameter\n\n"
    " Parameter Y start will be increased";

// One drawn point, in drawing units, as read back from the single entity.
struct XY {
    double x, y;
};

// Derives from ::testing::Test directly and starts the program itself in SetUp.
class Calculators : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(kelvortest::start_program());
        // Reset after start-up so each test begins with the pop-up flag cleared.
        editor::popupOpen = 0;
    }
    void TearDown() override {
        // The error_code overload keeps remove_all from throwing when the directory was never
        // created.
        std::error_code ec;
        std::filesystem::remove_all(dir(), ec);
    }
    // Passes a Windows-style path through platform::map_path, so the directory lands wherever the
    // platform layer maps it.
    static std::filesystem::path dir() { return platform::map_path("C:\\calc-test"); }

    // A drawing of one line, with an undo snapshot, as if the operator drew it.
    static void draw_something() {
        // One entity of two records, so the tests can see that a refusal leaves 2 points and 2
        // buffer records behind.
        model::drawing = {{{1, 1, 0, 0, 0, 0, 0}, {1, 2, 300, 300, 0, 0, 0}}};
        // The undo snapshot gives the undo depth of 1 that the refusal test expects to stay
        // unchanged.
        model::push_undo();
        path::prepare_path();
        // The buffer is rebuilt after the path is prepared, so masterRecordCount starts at 2.
        path::rebuild_buffer();
    }
    static std::vector<XY> drawn_points() {
        std::vector<XY> v;
        // Anything other than exactly one entity yields an empty list, so an empty or multi-entity
        // drawing shows up as a size mismatch.
        if (model::drawing.size() == 1)
            for (const auto& r : model::drawing[0]) v.push_back({r.x, r.y});
        return v;
    }
    static void expect_box(const std::string& text, const std::string& title) {
        // Exactly one message box must be pending, so an extra or missing warning fails here.
        ASSERT_EQ(pt::boxes().size(), 1u);
        EXPECT_EQ(pt::boxes()[0].text, text);
        EXPECT_EQ(pt::boxes()[0].title, title);
        // The style word is compared as a plain value.
        EXPECT_EQ(pt::boxes()[0].style, 0x2030);
        // Clearing lets the next step of the test start from an empty box list.
        pt::clear_boxes();
    }
    // The drawing is one entity of `count` points ending in `tail`, and the
    // buffer holds it.
    static void expect_program(size_t count, const std::vector<XY>& tail) {
        const auto pts = drawn_points();
        ASSERT_EQ(pts.size(), count);
        for (size_t i = 0; i < tail.size(); ++i) {
            // Index count - tail.size() + i aligns the tail with the end of the drawing; the
            // ASSERT on size above keeps that index in range.
            EXPECT_DOUBLE_EQ(pts[count - tail.size() + i].x, tail[i].x);
            EXPECT_DOUBLE_EQ(pts[count - tail.size() + i].y, tail[i].y);
        }
        expect_buffer_is_drawing();
    }
    // The buffer holds one record per point of the drawing's one entity.
    static void expect_buffer_is_drawing() {
        // Read fresh, so it reflects whatever the last button left in the drawing.
        const auto pts = drawn_points();
        ASSERT_EQ(path::masterRecordCount, static_cast<int>(pts.size()));
        for (size_t i = 0; i < pts.size(); ++i) {
            // Each coordinate maps to steps of 0.025 rounded to the nearest whole step: x = 300
            // becomes 12000 steps.
            EXPECT_EQ(path::masterBufferAddr[i].x_steps, std::lround(pts[i].x / 0.025));
            EXPECT_EQ(path::masterBufferAddr[i].y_steps, std::lround(pts[i].y / 0.025));
        }
    }
};

// ------------------------------------------------------------ sheet calculator

TEST_F(Calculators, SheetCalculatorWithItsStartValues) {
    // Gives the calculator a drawing to replace, so the test can see that it is replaced.
    draw_something();
    const size_t undoDepth = model::undo_depth();
    // Set away from the home value so the reset to 0.61 after Make can be seen.
    view::viewScale = 2;
    pt::click(sheetCalcButton);
    EXPECT_TRUE(platform::is_visible(sheetCalcWindow));
    // With the start values, Analyze fills the height field without any warning.
    pt::click(sheetAnalyzeButton);
    EXPECT_EQ(platform::get_text(sheetHeightField), "200.00");
    EXPECT_TRUE(pt::boxes().empty());

    // Make closes the window and replaces the drawing with the generated program.
    pt::click(sheetMakeButton);
    EXPECT_TRUE(pt::boxes().empty());
    EXPECT_FALSE(platform::is_visible(sheetCalcWindow));
    const auto pts = drawn_points();
    ASSERT_EQ(pts.size(), 28u);
    EXPECT_DOUBLE_EQ(pts[0].x, 2);
    // Point 22 is the last sheet cut, at the analyzed height of 200.
    EXPECT_DOUBLE_EQ(pts[22].x, 2050);  // the last sheet cut, at level 200
    EXPECT_DOUBLE_EQ(pts[22].y, 200);
    EXPECT_DOUBLE_EQ(pts[27].x, 5);
    EXPECT_DOUBLE_EQ(pts[27].y, 5);
    expect_buffer_is_drawing();
    EXPECT_DOUBLE_EQ(view::viewScale, 0.61);  // the home view
    // Making the program adds no undo snapshot.
    EXPECT_EQ(model::undo_depth(), undoDepth);
    // The sheet calculator leaves no tool mode active after Make.
    EXPECT_EQ(editor::busyFlag, 0);
}

TEST_F(Calculators, SheetRefusalLeavesTheDrawingAndThePath) {
    draw_something();
    const model::Drawing before = model::drawing;
    pt::click(sheetCalcButton);
    // Empty, non-numeric, zero and negative thicknesses are all refused with the same box.
    for (const char* text : {"", "abc", "0", "-3"}) {
        SCOPED_TRACE(text);
        pt::type_text(sheetThicknessField1, text);
        pt::click(sheetMakeButton);
        expect_box(kNoInput, "Caution ");
        EXPECT_EQ(model::drawing.size(), before.size());
        // Each refusal keeps the two drawn points and the two buffer records, and the window stays
        // open for another try.
        EXPECT_EQ(drawn_points().size(), 2u);
        EXPECT_EQ(path::masterRecordCount, 2);
        EXPECT_TRUE(platform::is_visible(sheetCalcWindow));
    }
    pt::type_text(sheetThicknessField1, "20");
    // A valid thickness with an empty count is refused as well.
    pt::type_text(sheetCountField1, "");
    pt::click(sheetMakeButton);
    expect_box(kNoInput, "Caution ");
    pt::click(sheetAnalyzeButton);
    // After the refused inputs, Analyze shows a height of 0.00.
    EXPECT_EQ(platform::get_text(sheetHeightField), "0.00");
}

TEST_F(Calculators, SheetCountBeyondTheBufferIsRefused) {
    draw_something();
    pt::click(sheetCalcButton);
    // A count large enough to need more points than the path can hold is refused before anything
    // is drawn.
    pt::type_text(sheetCountField1, "2000000");
    pt::click(sheetMakeButton);
    ASSERT_EQ(pt::boxes().size(), 1u);
    EXPECT_EQ(pt::boxes()[0].title, "ATTENTION");
    // Only part of the text is matched, via find.
    EXPECT_NE(pt::boxes()[0].text.find("MORE POINTS THAN THE CUTTING PATH CAN HOLD"), std::string::npos);
    EXPECT_EQ(drawn_points().size(), 2u);
    EXPECT_EQ(path::masterRecordCount, 2);
}

TEST_F(Calculators, SheetCalculatorOpensBesideAToolAndKeepsItsFields) {
    // Simulates an active line tool; the sheet calculator opens anyway, with no busy warning.
    editor::busyFlag = 1;
    editor::lineMode = 1;
    pt::click(sheetCalcButton);
    EXPECT_TRUE(platform::is_visible(sheetCalcWindow));
    EXPECT_TRUE(pt::boxes().empty());
    pt::type_text(sheetThicknessField2, "7");
    pt::click(sheetCloseButton);
    EXPECT_FALSE(platform::is_visible(sheetCalcWindow));
    pt::click(sheetCalcButton);
    // Closing only hides the window, so a typed field keeps its text when the window is reopened.
    EXPECT_EQ(platform::get_text(sheetThicknessField2), "7");
    // A close request on the frame hides the window just as the CLOSE button does.
    pt::close_request(sheetCalcWindow);
    EXPECT_FALSE(platform::is_visible(sheetCalcWindow));
    EXPECT_EQ(editor::busyFlag, 1);  // the sheet calculator is no mode
}

// ------------------------------------------------------------ rectangle maker

TEST_F(Calculators, OpeningTheRectangleMakerClearsTheDrawingAreaWithoutAsking) {
    // Shows that opening the rectangle maker discards an existing drawing without asking.
    draw_something();
    pt::click(rectMakerButton);
    EXPECT_TRUE(pt::boxes().empty());
    EXPECT_TRUE(platform::is_visible(rectMakerWindow));
    // Opening the rectangle maker enters a mode: busyFlag is set until the window is closed.
    EXPECT_EQ(editor::busyFlag, 1);
    EXPECT_TRUE(model::drawing.empty());
    // The drawing, the undo history and the path buffer are all emptied.
    EXPECT_EQ(model::undo_depth(), 0u);
    EXPECT_EQ(path::masterRecordCount, 0);
    for (Control f : {rectWidthResultField, rectHeightResultField, rectWidth2ResultField})
        EXPECT_EQ(platform::get_text(f), "0.00");
    // A second click while the mode holds busyFlag only warns.
    pt::click(rectMakeButton);
    // The program made just before survives the refused second click.
    pt::click(rectMakerButton);
    expect_box(kBusyText, "Illogical action");
    EXPECT_EQ(drawn_points().size(), 53u);
}

TEST_F(Calculators, RectangleMakerIsRefusedWhileAToolIsActive) {
    draw_something();
    // An active tool makes the rectangle maker refuse to open, keeping the drawing and its undo
    // snapshot.
    editor::busyFlag = 1;
    pt::click(rectMakerButton);
    expect_box(kBusyText, "Illogical action");
    EXPECT_FALSE(platform::is_visible(rectMakerWindow));
    EXPECT_EQ(drawn_points().size(), 2u);
    EXPECT_EQ(model::undo_depth(), 1u);
}

TEST_F(Calculators, RectangleAnalyzeWithItsStartValues) {
    pt::click(rectMakerButton);
    // Analyze with the start values fills the three result fields without warning.
    pt::click(rectAnalyzeButton);
    EXPECT_TRUE(pt::boxes().empty());
    EXPECT_EQ(platform::get_text(rectWidthResultField), "1000.00");
    EXPECT_EQ(platform::get_text(rectHeightResultField), "810.00");
    EXPECT_EQ(platform::get_text(rectWidth2ResultField), "1020.00");
    // An overrun above the Y start triggers the warning.
    pt::type_text(rectOverrunVField, "12.5");
    pt::click(rectAnalyzeButton);
    expect_box(kYStartGrid, "ATTENTION");
    EXPECT_EQ(platform::get_text(rectYStartField), "12.5");
    // The results are computed before the start is raised, so they still reflect the old start.
    EXPECT_EQ(platform::get_text(rectHeightResultField), "810.00");  // made from the old start
}

TEST_F(Calculators, RectangleProgramsInBothModes) {
    pt::click(rectMakerButton);
    // The checkbox state after start-up selects the 53-point program made below.
    ASSERT_TRUE(platform::is_checked(verticalCycleCheck));  // ticked at start-up
    pt::click(rectMakeButton);
    EXPECT_TRUE(pt::boxes().empty());
    expect_program(53, {{1000, 6}, {5, 6}});

    // Unticked, Make switches to the other mode, which gives 39 points ending at (3, 6).
    pt::click(verticalCycleCheck);
    ASSERT_FALSE(platform::is_checked(verticalCycleCheck));
    pt::click(rectMakeButton);
    expect_program(39, {{1020, 814}, {1020, 6}, {3, 6}});
    EXPECT_TRUE(platform::is_visible(rectMakerWindow));
    EXPECT_EQ(editor::busyFlag, 1);
    // Neither program adds an undo snapshot, and the maker stays open in its mode.
    EXPECT_EQ(model::undo_depth(), 0u);
}

TEST_F(Calculators, RectangleRefusalKeepsThePreviousProgram) {
    pt::click(rectMakerButton);
    // A first program, so that each refusal below can be seen to keep it.
    pt::click(rectMakeButton);
    ASSERT_EQ(path::masterRecordCount, 53);
    struct Case {
        const char *overrunH, *overrunV;
        Control field;
        std::string shows;
        std::string textStart;
    } cases[] = {
        {"20", "12", rectYStartField, "12", "Parameter Y-START POSITION, must be greater than or equal to the OVERRUN Y parameter"},
        {"130", "4", rectXStartField, "130", "Parameter X-START POSITION"},
    };
    for (const Case& c : cases) {
        pt::type_text(rectXStartField, "100");
        pt::type_text(rectYStartField, "10");
        pt::type_text(rectOverrunHField, c.overrunH);
        pt::type_text(rectOverrunVField, c.overrunV);
        pt::click(rectMakeButton);
        ASSERT_EQ(pt::boxes().size(), 1u);
        // rfind with position 0 matches only at the start, so this checks a prefix of the message.
        EXPECT_EQ(pt::boxes()[0].text.rfind(c.textStart, 0), 0u) << pt::boxes()[0].text;
        pt::clear_boxes();
        EXPECT_EQ(platform::get_text(c.field), c.shows);
        EXPECT_EQ(drawn_points().size(), 53u);
        EXPECT_EQ(path::masterRecordCount, 53);
        // Pressed again, the corrected start makes the program.
        pt::click(rectMakeButton);
        EXPECT_TRUE(pt::boxes().empty());
        EXPECT_FALSE(model::drawing.empty());
    }
}

TEST_F(Calculators, ClosingTheRectangleMakerEndsItsModeByButtonOrFrame) {
    for (bool byFrame : {false, true}) {
        SCOPED_TRACE(byFrame ? "frame" : "button");
        pt::click(rectMakerButton);
        pt::click(rectMakeButton);
        ASSERT_EQ(editor::busyFlag, 1);
        // Both ways of closing must end the mode in the same manner.
        if (byFrame) pt::close_request(rectMakerWindow);
        else pt::click(rectCloseButton);
        EXPECT_FALSE(platform::is_visible(rectMakerWindow));
        EXPECT_EQ(editor::busyFlag, 0);
        // Closing leaves the drawing and buffer as made.
        EXPECT_EQ(drawn_points().size(), 53u);  // the program stays
        // The tools work again.
        pt::click(lineButton);
        EXPECT_TRUE(pt::boxes().empty());
        EXPECT_EQ(editor::lineMode, 1);
        // Reset so the next round's click on the rectangle maker is not refused as a busy tool.
        editor::busyFlag = 0;
        editor::lineMode = 0;
    }
}

// ------------------------------------------------- the program as a drawing

TEST_F(Calculators, MadeProgramIsShownSimulatedAndSavedAsNc) {
    // A small sheet program keeps the simulation short.
    pt::click(sheetCalcButton);
    // A 30-long sheet with two cuts yields a 12-point program, which keeps the simulation short.
    pt::type_text(sheetXStartField, "10");
    pt::type_text(sheetYStartField, "1");
    pt::type_text(sheetXLengthField, "30");
    pt::type_text(sheetThicknessField1, "2");
    pt::type_text(sheetCountField1, "2");
    pt::click(sheetMakeButton);
    ASSERT_TRUE(pt::boxes().empty());
    const auto pts = drawn_points();
    // (2,2) (10,1) (30,1) (30,2) (10,2) (10,4) (30,4) (30,1) (10,1) (10,4) (5,4) (5,5)
    ASSERT_EQ(pts.size(), 12u);

    // Shown: the bottom cut at y = 1 is drawn where the background was.
    platform::Colour back = view::canvasBackColor;
    // x = 20 lies midway along the bottom cut from (10, 1) to (30, 1).
    const int cx = view::pixel_col(20), cy = view::pixel_row(1);
    // The pixel must differ from the background, so the cut was drawn on the canvas pixmap.
    EXPECT_NE(platform::get_pixel(canvasPixmap, cx, cy), back);

    // Simulated to its end.
    pt::click(simulateButton);
    EXPECT_TRUE(pt::boxes().empty());
    EXPECT_EQ(view::statusText, "            SIMULATION - FINISHED        ");
    // The run flag is clear again once the simulation reports it has finished.
    EXPECT_EQ(path::runActive, 0);

    // Saved as an NC program: one move per point, the last one at (5, 5).
    std::filesystem::create_directories(dir());
    const auto file = dir() / "sheets.nc";
    // The path is queued before the click, so the NC write triggered by makeNcButton goes to this
    // file, which the test then reads.
    pt::queue_file(file.string());
    pt::click(makeNcButton);
    EXPECT_TRUE(pt::boxes().empty());
    std::ifstream in(file);
    ASSERT_TRUE(in.good());
    std::vector<std::string> moves;
    // Only move lines containing G00 or G01 are kept; headers and other words are ignored.
    for (std::string line; std::getline(in, line);)
        if (line.find(" G00 ") != std::string::npos || line.find(" G01 ") != std::string::npos)
            moves.push_back(line);
    // One move per drawn point, so 12 moves for the 12 points.
    ASSERT_EQ(moves.size(), 12u);
    // The first point is reached with a rapid move and the last with a feed move, with coordinates
    // written to three decimals.
    EXPECT_NE(moves[0].find("G00 X2.000 Y2.000"), std::string::npos) << moves[0];
    EXPECT_NE(moves[11].find("G01 X5.000 Y5.000"), std::string::npos) << moves[11];
}

}  // namespace
