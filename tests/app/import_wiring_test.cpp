// IMPORT DXF is reached from its button and from F1 once start-up has wired
// the program.
#include "app/startup.h"
#include "import/import_state.h"
#include "model/drawing.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "platform/test_api.h"
#include "view/view.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace pt = platform::test;

class ImportWiring : public kelvortest::ProgramTest {
protected:
    void SetUp() override {
        kelvortest::ProgramTest::SetUp();
        pt::set_screen_size(1920, 1080);
        ASSERT_TRUE(app::start_up());
        model::drawing.clear();
    }
    const std::string file = std::string(KELVOR_FIXTURES_DIR) + "/dxf/gen_r2000_lwpolyline_10_vertices_crlf.dxf";
};

TEST_F(ImportWiring, TheButtonImports) {
    pt::queue_file(file);
    pt::click(handles::importDxfButton);
    ASSERT_EQ(pt::dialogs().size(), 1u);
    EXPECT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(platform::get_text(handles::fileNameField), file);
}

TEST_F(ImportWiring, F1Imports) {
    pt::queue_file(file);
    pt::key_down(platform::VK_F1);
    ASSERT_EQ(pt::dialogs().size(), 1u);
    EXPECT_EQ(model::drawing.size(), 1u);
}

// Resetting the drawing state also resets the DXF readers' working values:
// after CLEAR BUFFER, or the rectangle maker's opening, nothing of the last
// DXF read is left. Clicked by real Qt mouse events.
TEST_F(ImportWiring, ClearingTheDrawingResetsTheReadersValues) {
    platform::open_window(handles::mainWindow, 3);
    platform::do_events();
    const std::string r12 = std::string(KELVOR_FIXTURES_DIR) + "/dxf/gen_r12_rounded_rect_lines_arcs_crlf.dxf";
    const platform::Control clearers[] = {handles::clearBufferButton, handles::rectMakerButton};
    for (platform::Control clearer : clearers) {
        SCOPED_TRACE(clearer);
        pt::queue_file(r12);
        pt::send_click(handles::importDxfButton);
        ASSERT_EQ(model::drawing.size(), 1u);
        ASSERT_EQ(import::dxfVersion, 12);
        ASSERT_EQ(import::dxfLineCount, 4);
        ASSERT_EQ(import::dxfArcCount, 4);
        if (clearer == handles::clearBufferButton) pt::queue_answer(platform::IDYES);  // its question
        pt::send_click(clearer);
        EXPECT_TRUE(model::drawing.empty());
        EXPECT_EQ(import::dxfVersion, 0);
        EXPECT_EQ(import::dxfLineCount, 0);
        EXPECT_EQ(import::dxfArcCount, 0);
        EXPECT_EQ(import::dxfLwPolylineCount, 0);
        EXPECT_EQ(import::dxfHeavyPolylineCount, 0);
        EXPECT_TRUE(model::importPieces.pieces.empty());
    }
}

// One import paints the drawing area once, whatever went before it: into an
// empty area, after clearing the loaded objects (YES), after setting them
// aside to be kept (NO), and for a file that loads nothing. Clicked by real
// Qt mouse events, the file chosen in a scripted dialog.
TEST_F(ImportWiring, OneImportPaintsTheDrawingAreaOnce) {
    platform::open_window(handles::mainWindow, 3);
    platform::do_events();
    int paints = 0;
    platform::on_paint(handles::canvas, [&paints](int x, int y, int w, int h) {
        ++paints;
        view::Paint(x, y, w, h);
    });
    const std::string r12 = std::string(KELVOR_FIXTURES_DIR) + "/dxf/gen_r12_rounded_rect_lines_arcs_crlf.dxf";
    const std::string notDxf = std::string(KELVOR_FIXTURES_DIR) + "/README.md";
    struct Case {
        const char* what;
        bool loadedBefore;
        int answer;  // to the question whether to clear what is loaded
        std::string file;
        std::size_t entities;
    };
    const Case cases[] = {
        {"empty area", false, 0, r12, 1},
        {"loaded objects cleared", true, platform::IDYES, r12, 1},
        {"loaded objects kept", true, platform::IDNO, file, 2},
        {"nothing loaded", false, 0, notDxf, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!model::drawing.empty()) {
            pt::queue_answer(platform::IDYES);
            pt::send_click(handles::clearBufferButton);
            ASSERT_TRUE(model::drawing.empty());
        }
        if (c.loadedBefore) {
            pt::queue_file(r12);
            pt::send_click(handles::importDxfButton);
            ASSERT_EQ(model::drawing.size(), 1u);
            pt::queue_answer(c.answer);
        }
        paints = 0;
        pt::queue_file(c.file);
        pt::send_click(handles::importDxfButton);
        EXPECT_EQ(model::drawing.size(), c.entities);
        EXPECT_EQ(paints, 1);
        EXPECT_EQ(view::redrawFlag, 0) << "the picture shown is the drawing as imported";
    }
}

}  // namespace
