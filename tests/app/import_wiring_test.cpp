// IMPORT DXF is reached from its button and from F1 once start-up has wired
// the program.
#include "app/startup.h"
#include "import/import_state.h"
#include "model/drawing.h"
#include "model/undo_stack.h"
#include "path/buffer.h"
#include "path/prepare.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "platform/test_api.h"
#include "settings/settings_state.h"
#include "view/view.h"
#include "support/drawing_builders.h"
#include "support/memory_limit.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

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
        if (clearer == handles::clearBufferButton) pt::queue_answer(platform::IDYES);  // its question
        pt::send_click(clearer);
        EXPECT_TRUE(model::drawing.empty());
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

// What the DXF reading passes over or leaves out is told in the one box at
// the end: a stray blank line where a group code belongs (the LINE after it
// is read), and a LINE end that is not a number, is missing, holds no
// number at all or more than its number (that LINE is left out, the others
// load). Clicked by real Qt mouse events on IMPORT DXF, the file
// chosen in a scripted dialog.
TEST_F(ImportWiring, DamagedLinesAndNumbersNoDoubleCarriesAreToldInTheEndBox) {
    platform::open_window(handles::mainWindow, 3);
    platform::do_events();
    const std::filesystem::path dir = std::filesystem::path(std::getenv("KELVOR_ROOT")) / "dxf-damage";
    std::filesystem::create_directories(dir);
    auto line = [](const char* x1, const char* y1, const char* x2, const char* y2) {
        return std::string("  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n") + x1 + "\r\n 20\r\n" + y1 + "\r\n 11\r\n" + x2 +
               "\r\n 21\r\n" + y2 + "\r\n";
    };
    const std::string circle = "  0\r\nCIRCLE\r\n  8\r\n0\r\n 10\r\n5\r\n 20\r\n5\r\n 40\r\n3\r\n";
    auto file_of = [&](const std::string& name, const std::string& entities) {
        const std::filesystem::path f = dir / name;
        std::ofstream(f, std::ios::binary) << "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1009\r\n"
                                              "  0\r\nENDSEC\r\n  0\r\nSECTION\r\n  2\r\nENTITIES\r\n"
                                           << entities << "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
        return f.string();
    };
    struct Case {
        const char* what;
        std::string file;
        std::string box;
        std::vector<std::pair<double, double>> points;  // of the one entity, as drawn in the file
    };
    const Case cases[] = {
        {"a blank line after a CIRCLE",
         file_of("blank.dxf", line("0", "0", "10", "0") + circle + "\r\n" + line("10", "0", "10", "10")),
         "Some entities were not imported:\n\n   1 CIRCLE\n\nOnly LINE, ARC and polyline entities are read.\n\n"
         "1 damaged line was passed over\n(no group code where one belongs; the reading went on at the next "
         "entity).\n",
         {{0, 0}, {10, 0}, {10, 10}}},
        {"a LINE end that is not a number",
         file_of("nan.dxf", line("0", "0", "10", "0") + line("10", "0", "10", "10") + line("10", "10", "nan", "0") +
                                line("0", "10", "0", "0")),
         "Some entities were not imported:\n\n   1 LINE with a number too large or not a number\n",
         {{0, 10}, {0, 0}, {10, 0}, {10, 10}}},
        // A blank line before an end X of 0 makes the 0 read as a code 0
        // and the code line 21 as its entity's name: damage, not a kind.
        {"a blank line before an end X of 0",
         file_of("blank0.dxf", line("0", "0", "10", "0") +
                                   "  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n10\r\n 20\r\n0\r\n 11\r\n\r\n0\r\n 21\r\n10\r\n" +
                                   line("10", "0", "10", "10")),
         "Some entities were not imported:\n\n   1 LINE broken by damaged lines\n\n"
         "3 damaged lines were passed over\n(no group code where one belongs; the reading went on at the next "
         "entity).\n",
         {{0, 0}, {10, 0}, {10, 10}}},
        {"a LINE without its end Y",
         file_of("short.dxf", line("0", "0", "10", "0") + "  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n10\r\n 20\r\n0\r\n 11\r\n10\r\n" +
                                  line("10", "0", "10", "10")),
         "Some entities were not imported:\n\n   1 LINE without one of its coordinates\n", {{0, 0}, {10, 0}, {10, 10}}},
        {"a LINE end Y that holds no number",
         file_of("word.dxf", line("0", "0", "10", "0") + line("10", "10", "0", "ten") + line("10", "0", "10", "10")),
         "Some entities were not imported:\n\n   1 LINE with a coordinate that holds no number\n",
         {{0, 0}, {10, 0}, {10, 10}}},
        // A decimal comma, as some exporters write under a comma locale:
        // read as 10, the part would be cut 0.75 mm off.
        {"a LINE end X with a decimal comma",
         file_of("comma.dxf", line("0", "0", "10", "0") + line("10", "0", "10,75", "10") + line("10", "0", "10", "10")),
         "Some entities were not imported:\n\n   1 LINE with a number followed by other text\n",
         {{0, 0}, {10, 0}, {10, 10}}},
        {"a start X of 65,536 digits, the longest line",
         file_of("long.dxf", line("0", "0", "10", "0") + line(std::string(65536, '9').c_str(), "0", "10", "10")),
         "Some entities were not imported:\n\n   1 LINE with a number too large or not a number\n",
         {{0, 0}, {10, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pt::clear_boxes();
        if (!model::drawing.empty()) pt::queue_answer(platform::IDYES);  // clear what is loaded
        pt::queue_file(c.file);
        pt::send_click(handles::importDxfButton);
        ASSERT_FALSE(pt::boxes().empty());
        EXPECT_EQ(pt::boxes().back().text, c.box);
        EXPECT_EQ(pt::boxes().back().title, "Info message");
        ASSERT_EQ(model::drawing.size(), 1u);
        const model::Entity& e = model::drawing[0];
        ASSERT_EQ(e.size(), c.points.size());
        // The cutting path holds the same points, one record each.
        EXPECT_EQ(path::masterRecordCount, static_cast<int>(e.size()));
        // The points, taken from the lowest X and Y (the import moves the
        // drawing to the block start), in any order the joining chose.
        double minX = e[0].x, minY = e[0].y;
        for (const model::PointRow& p : e) minX = std::min(minX, p.x), minY = std::min(minY, p.y);
        std::vector<std::pair<double, double>> got;
        for (const model::PointRow& p : e) got.emplace_back(p.x - minX, p.y - minY);
        std::vector<std::pair<double, double>> want = c.points;
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
    }
    std::filesystem::remove_all(dir);
}

// A drawing on screen, as after an edit: one entity of three points, its
// cutting path and one undo snapshot.
void load_drawing() {
    model::drawing = {testsupport::entity(1, {{10, 10}, {40, 100}, {70, 10}})};
    path::prepare_path();
    path::rebuild_buffer();
    model::push_undo();
}

std::vector<std::pair<double, double>> points_of(const model::Drawing& d) {
    std::vector<std::pair<double, double>> out;
    for (const model::Entity& e : d)
        for (const model::PointRow& p : e) out.emplace_back(p.x, p.y);
    return out;
}

// The drawing of load_drawing, its path and its undo snapshot, all there.
bool drawing_as_loaded() {
    return model::drawing.size() == 1 &&
           points_of(model::drawing) == std::vector<std::pair<double, double>>{{10, 10}, {40, 100}, {70, 10}} &&
           path::masterRecordCount == 3 && model::undo_depth() == 1 && import::keptDrawing.empty();
}

std::string write_in_root(const std::string& name, const std::string& text) {
    const std::filesystem::path f = std::filesystem::path(std::getenv("KELVOR_ROOT")) / name;
    std::ofstream(f, std::ios::binary) << text;
    return f.string();
}

// The drawing of load_drawing on screen again, alone on the undo list;
// returns the name the file-name field shows.
std::string reload_drawing() {
    model::clear_undo();
    load_drawing();
    return platform::get_text(handles::fileNameField);
}

const char* after_answer(int answer) { return answer == platform::IDYES ? " after YES" : " after NO"; }

const char* const kClearQuestion = " Already have loaded OBJECT'S, wants to clear  ? ";
const std::string kRoundedRect = std::string(KELVOR_FIXTURES_DIR) + "/dxf/gen_r12_rounded_rect_lines_arcs_crlf.dxf";

// An import that fails leaves the drawing on screen as it was, with its
// cutting path and its undo list, whichever answer the clearing question
// had, and sets nothing aside for the next import: that one asks again and
// loads its own file alone. Only a file that holds nothing to load after
// YES leaves the area cleared. Clicked by real Qt mouse events, the files
// chosen in scripted dialogs.
TEST_F(ImportWiring, AFailedImportLeavesTheDrawingAsItWasWhateverTheAnswer) {
    platform::open_window(handles::mainWindow, 3);
    platform::do_events();
    const std::string entities = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    const std::string end = "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    const std::string cut = write_in_root("cut.dxf", entities + "  0\r\nLINE\r\n 10\r\n1\r\n 20\r\n2\r\n");
    const std::string far = write_in_root(
        "far.dxf", entities + "  0\r\nLINE\r\n 10\r\n0\r\n 20\r\n0\r\n 11\r\n1e12\r\n 21\r\n0\r\n" + end);
    const std::string arc = write_in_root(
        "arc.dxf", entities + "  0\r\nARC\r\n 10\r\n5\r\n 20\r\n5\r\n 40\r\n5\r\n 50\r\n0\r\n 51\r\n360\r\n" + end);
    const std::string circle =
        write_in_root("circle.dxf", entities + "  0\r\nCIRCLE\r\n 10\r\n5\r\n 20\r\n5\r\n 40\r\n5\r\n" + end);
    struct Case {
        const char* what;
        std::string file;
        std::string box;  // how the last box begins ("": no box after the question)
        bool clearedAfterYes;
    };
    const Case cases[] = {
        {"a cancelled dialog", "", "", false},
        {"a file that is not there", (std::filesystem::path(std::getenv("KELVOR_ROOT")) / "gone.dxf").string(),
         "The file cannot be read:\n", false},
        {"a damaged file (cut inside a LINE)", cut, " DXF File demaged \n", false},
        {"a file beyond the machine's range", far, "DXF file out of range\n", false},
        {"a curve too fine for the cutting path", arc, "CURVE TOO FINE OR TOO LONG\n", false},
        {"a file with nothing to load", circle, "DXF file incomplete\n", true},
    };
    const double curveStep = settings::curveStepRad;
    for (const int answer : {platform::IDYES, platform::IDNO})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + after_answer(answer));
            const std::string shownName = reload_drawing();
            settings::curveStepRad = c.file == arc ? 1e-6 : curveStep;  // a whole turn of over six million points
            pt::clear_boxes();
            pt::queue_answer(answer);
            pt::queue_file(c.file);
            pt::send_click(handles::importDxfButton);
            settings::curveStepRad = curveStep;
            ASSERT_GE(pt::boxes().size(), 1u);
            EXPECT_EQ(pt::boxes()[0].text, kClearQuestion);
            if (c.box.empty()) {
                EXPECT_EQ(pt::boxes().size(), 1u);
            } else {
                EXPECT_EQ(pt::boxes().back().text.rfind(c.box, 0), 0u) << pt::boxes().back().text;
            }
            const bool cleared = c.clearedAfterYes && answer == platform::IDYES;
            if (cleared) {
                EXPECT_TRUE(model::drawing.empty());
                EXPECT_EQ(path::masterRecordCount, 0);
                EXPECT_EQ(model::undo_depth(), 0u);
                EXPECT_TRUE(import::keptDrawing.empty());
            } else {
                EXPECT_TRUE(drawing_as_loaded());
                EXPECT_EQ(platform::get_text(handles::fileNameField), shownName);
            }

            // The next import: asked again while a drawing is there, and
            // answered YES, it loads its own file alone.
            pt::clear_boxes();
            if (!cleared) pt::queue_answer(platform::IDYES);
            pt::queue_file(kRoundedRect);
            pt::send_click(handles::importDxfButton);
            EXPECT_EQ(pt::boxes().size(), cleared ? 0u : 1u);
            EXPECT_EQ(model::drawing.size(), 1u);
            EXPECT_TRUE(import::keptDrawing.empty());
        }
}

// A file whose entities of the kinds the import reads were all left out as
// damaged is not an empty one: the drawing stays as it was after YES as
// after NO, as for every other failed import. Only a file that holds none of
// those kinds (or no ENTITIES section), and no damaged line that may have
// hidden one, leaves the area cleared after YES; a file of good entities
// beside refused ones loads the good ones. The boxes say what they said.
// Clicked by real Qt mouse events, the files chosen in scripted dialogs.
TEST_F(ImportWiring, ADamagedFileKeepsTheDrawingAndOnlyAnEmptyOneClearsAfterYes) {
    platform::open_window(handles::mainWindow, 3);
    platform::do_events();
    const std::string r2000 = "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1015\r\n  0\r\nENDSEC\r\n";
    const std::string entities = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    const std::string end = "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    const std::string goodLine = "  0\r\nLINE\r\n 10\r\n0\r\n 20\r\n0\r\n 11\r\n10\r\n 21\r\n0\r\n";
    const std::string wordLine = "  0\r\nLINE\r\n 10\r\nabc\r\n 20\r\n0\r\n 11\r\n10\r\n 21\r\n5\r\n";
    const std::string wordPolyline =
        "  0\r\nLWPOLYLINE\r\n 90\r\n2\r\n 70\r\n0\r\n 10\r\nabc\r\n 20\r\n0\r\n 10\r\n5\r\n 20\r\n5\r\n";
    const std::string circle = "  0\r\nCIRCLE\r\n 10\r\n5\r\n 20\r\n5\r\n 40\r\n5\r\n";
    const std::string nanArc =
        "  0\r\nARC\r\n 10\r\n5\r\n 20\r\n5\r\n 40\r\nNAN\r\n 50\r\n0\r\n 51\r\n90\r\n";
    // A polyline of two vertices, the second with an X that holds no number;
    // `marker` is the subclass line of a 2000 file's heavy polyline.
    auto word_vertex_polyline = [](const std::string& marker) {
        return "  0\r\nPOLYLINE\r\n" + marker + " 66\r\n1\r\n 70\r\n0\r\n  0\r\nVERTEX\r\n 10\r\n0\r\n 20\r\n0\r\n"
               "  0\r\nVERTEX\r\n 10\r\nabc\r\n 20\r\n5\r\n  0\r\nSEQEND\r\n";
    };
    const std::string noObject =
        "No object loaded !\n\nFile error or format not supported - please send file to 'support@kelvor.example' for "
        "analysis \n\nNot imported:\n";
    const std::string incomplete =
        "DXF file incomplete\n\nPlease send a file to 'support@kelvor.example' for detailed analisys\n\nNot imported:\n";
    const std::string damagedNote =
        "1 damaged line was passed over\n(no group code where one belongs; the reading went on at the next entity).\n";
    enum After { Kept, ClearedAfterYes, Loaded };
    struct Case {
        const char* what;
        std::string file;
        pt::Box box;  // the last box
        After after;
    };
    const Case cases[] = {
        {"its only LINE with a coordinate that holds no number",
         write_in_root("word.dxf", entities + wordLine + end),
         {noObject + "   1 LINE with a coordinate that holds no number\n", "Error in DXF file", 0x2030}, Kept},
        {"its only LWPOLYLINE with a vertex that holds no number",
         write_in_root("wordpoly.dxf", r2000 + entities + wordPolyline + end),
         {noObject + "   1 LWPOLYLINE with a coordinate that holds no number\n", "Error in DXF file", 0x2030}, Kept},
        {"its only ARC with a radius that is not a number", write_in_root("nanarc.dxf", entities + nanArc + end),
         {noObject + "   1 ARC with a number too large or not a number\n", "Error in DXF file", 0x2030}, Kept},
        {"its only POLYLINE with a vertex that holds no number",
         write_in_root("wordr12poly.dxf", entities + word_vertex_polyline("") + end),
         {noObject + "   1 POLYLINE with a coordinate that holds no number\n", "Error in DXF file", 0x2030}, Kept},
        {"its only heavy POLYLINE of a 2000 file with a vertex that holds no number",
         write_in_root("wordheavy.dxf", r2000 + entities + word_vertex_polyline("100\r\nAcDb2dPolyline\r\n") + end),
         {noObject + "   1 POLYLINE with a coordinate that holds no number\n", "Error in DXF file", 0x2030}, Kept},
        {"nothing but a CIRCLE", write_in_root("circle12.dxf", entities + circle + end),
         {incomplete + "   1 CIRCLE\n", "DXF File summary", 0x2030}, ClearedAfterYes},
        {"nothing but a CIRCLE in a 2000 file", write_in_root("circle2000.dxf", r2000 + entities + circle + end),
         {noObject + "   1 CIRCLE\n", "Error in DXF file", 0x2030}, ClearedAfterYes},
        {"no ENTITIES section in a 2000 file", write_in_root("noentities.dxf", r2000 + "  0\r\nEOF\r\n"),
         {"DXF file incomplete\n\nThere is no 'ENTITIES ' section\n", "DXF File summary", 0x2030}, ClearedAfterYes},
        // The blank line could have been where a LINE began.
        {"nothing but a CIRCLE and a damaged line", write_in_root("blank.dxf", entities + circle + "\r\n" + end),
         {incomplete + "   1 CIRCLE\n\n" + damagedNote, "DXF File summary", 0x2030}, Kept},
        {"a good LINE beside a refused one", write_in_root("mix.dxf", entities + wordLine + goodLine + end),
         {"Some entities were not imported:\n\n   1 LINE with a coordinate that holds no number\n", "Info message",
          0x2040},
         Loaded},
    };
    const std::vector<std::pair<double, double>> drawn = {{10, 10}, {40, 100}, {70, 10}};
    for (const int answer : {platform::IDYES, platform::IDNO})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + after_answer(answer));
            const std::string shownName = reload_drawing();
            pt::clear_boxes();
            pt::queue_answer(answer);
            pt::queue_file(c.file);
            pt::send_click(handles::importDxfButton);
            ASSERT_EQ(pt::boxes().size(), 2u);
            EXPECT_EQ(pt::boxes()[0].text, kClearQuestion);
            EXPECT_EQ(pt::boxes()[1].text, c.box.text);
            EXPECT_EQ(pt::boxes()[1].title, c.box.title);
            EXPECT_EQ(pt::boxes()[1].style, c.box.style);
            if (c.after == Loaded) {
                // After YES the file's LINE alone; after NO the drawing first, as it was, then the LINE.
                const std::size_t kept = answer == platform::IDYES ? 0 : 1;
                ASSERT_EQ(model::drawing.size(), kept + 1);
                if (kept == 1) {
                    EXPECT_EQ(points_of({model::drawing[0]}), drawn);
                }
                EXPECT_EQ(model::drawing.back().size(), 2u);
                EXPECT_EQ(path::masterRecordCount, static_cast<int>(3 * kept + 2));
                EXPECT_EQ(platform::get_text(handles::fileNameField), c.file);
            } else if (c.after == ClearedAfterYes && answer == platform::IDYES) {
                EXPECT_TRUE(model::drawing.empty());
                EXPECT_EQ(path::masterRecordCount, 0);
                EXPECT_EQ(model::undo_depth(), 0u);
            } else {
                EXPECT_TRUE(drawing_as_loaded());
                EXPECT_EQ(platform::get_text(handles::fileNameField), shownName);
            }
            EXPECT_TRUE(import::keptDrawing.empty());
        }
}

// In a child process: the drawing of load_drawing on screen, `answer` to the
// clearing question, then IMPORT DXF on `path` with the address space
// limited to 40 MB more than the process has now. Exits 0 when the
// out-of-memory box was shown, the drawing is as it was, and the next
// import (YES) loads its own file alone.
void import_under_a_memory_limit(const std::string& path, int answer) {
    load_drawing();
    pt::clear_boxes();
    testsupport::limit_address_space_to_more_than_now(std::size_t(40) << 20);
    pt::queue_answer(answer);
    pt::queue_file(path);
    pt::send_click(handles::importDxfButton);
    const bool told = pt::boxes().size() == 2 && pt::boxes()[1].text.rfind("Not enough memory", 0) == 0;
    const bool same = drawing_as_loaded();
    pt::queue_answer(platform::IDYES);
    pt::queue_file(kRoundedRect);
    pt::send_click(handles::importDxfButton);
    const bool next = model::drawing.size() == 1 && model::drawing[0].size() > 3 && import::keptDrawing.empty();
    std::fprintf(stderr, "told %d same %d next %d\n", told, same, next);
    std::_Exit(told && same && next ? 0 : 2);
}

// A file whose import needs more memory than the process may have (here
// 600,000 LINEs, 27 MB of text read whole, then their pieces): the command
// stops with a box, and the drawing on screen stays as it was after YES as
// after NO. Clicked by real Qt mouse events, in a child process under a
// memory limit.
TEST_F(ImportWiring, AnImportOutOfMemoryLeavesTheDrawingAsItWas) {
    if (testsupport::kAddressSanitizer) GTEST_SKIP() << testsupport::kNoLimitUnderSanitizer;
    platform::open_window(handles::mainWindow, 3);
    platform::do_events();
    std::string text = "0\nSECTION\n2\nENTITIES\n";
    text.reserve(28'000'000);
    for (int k = 0; k < 600'000; ++k)
        text += "0\nLINE\n10\n" + std::to_string(3 * k) + "\n20\n0\n11\n" + std::to_string(3 * k + 1) + "\n21\n0\n";
    text += "0\nENDSEC\n0\nEOF\n";
    const std::string path = write_in_root("lines.dxf", text);
    text = {};
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int answer : {platform::IDYES, platform::IDNO}) {
        SCOPED_TRACE(answer == platform::IDYES ? "after YES" : "after NO");
        EXPECT_EXIT(import_under_a_memory_limit(path, answer), ::testing::ExitedWithCode(0), "told 1 same 1 next 1");
    }
    std::filesystem::remove(path);
}

const char* const kNoPathMemory = "NOT ENOUGH MEMORY FOR THE CUTTING PATH";

// Whether the boxes shown since the last clear_boxes are `texts`, in order.
bool boxes_are(const std::vector<std::string>& texts) {
    std::vector<std::string> shown;
    for (const pt::Box& b : pt::boxes()) shown.push_back(b.text);
    return shown == texts;
}

// In a child process whose address space is limited to 24 MB more than it
// has now, so that the cutting path's block (32 MB, not allocated yet in a
// fresh process) cannot be had: IMPORT DXF into the empty area, whose
// rebuild finds no memory (the drawing on screen, the cutting path empty),
// SELECT and Esc, which rebuild the same drawing, then `command` on `file`
// with `answer` to the clearing question. Exits 0 when the question was
// asked, the drawing after it holds the one before it unchanged in front
// (`keeps`) and an entity of `added` points from the file (none: nothing
// loaded), and every rebuild told that there is no memory.
void import_after_a_rebuild_without_memory(platform::Control command, const std::string& file, int answer,
                                           bool keeps, std::size_t added) {
    if (path::masterBufferAddr != nullptr) {
        std::fprintf(stderr, "the block was allocated before the limit\n");
        std::_Exit(3);
    }
    testsupport::limit_address_space_to_more_than_now(std::size_t(24) << 20);
    pt::clear_boxes();
    pt::queue_file(kRoundedRect);
    pt::send_click(handles::importDxfButton);
    const bool firstTold = boxes_are({kNoPathMemory});
    const model::Drawing before = model::drawing;
    const bool onScreen = before.size() == 1 && before[0].size() > 3 && path::masterRecordCount == 0;

    // The same drawing rebuilt, its one entity selected by SELECT, then the
    // selection ended by Esc: each rebuild finds no memory again, and says so.
    pt::clear_boxes();
    pt::send_click(handles::selectButton);
    bool sameTold = boxes_are({kNoPathMemory});
    pt::clear_boxes();
    pt::send_key(handles::canvas, platform::VK_ESCAPE);
    sameTold = sameTold && boxes_are({kNoPathMemory}) && model::drawing.size() == 1;

    pt::clear_boxes();
    pt::queue_answer(answer);
    pt::queue_file(file);
    pt::send_click(command);
    const bool asked = !pt::boxes().empty() && pt::boxes()[0].text == kClearQuestion;
    const bool secondTold = added > 0 ? boxes_are({kClearQuestion, kNoPathMemory}) : boxes_are({kClearQuestion});
    const model::Drawing& d = model::drawing;
    const bool drawing = d.size() == std::size_t{keeps} + (added > 0 ? 1 : 0) &&
                         (!keeps || points_of({d.front()}) == points_of(before)) &&
                         (added == 0 || d.back().size() == added);
    std::fprintf(stderr, "first %d shown %d same %d asked %d second %d drawing %d\n", firstTold, onScreen, sameTold,
                 asked, secondTold, drawing);
    std::_Exit(firstTold && onScreen && sameTold && asked && secondTold && drawing ? 0 : 2);
}

// After a rebuild that found no memory for the cutting path, the drawing is
// on screen without a path: the next IMPORT DXF or OPEN NC FILE asks all the
// same whether to clear it. NO keeps it (in front of the DXF file's
// entities; OPEN NC ends there), YES replaces it, and every rebuild that
// finds no memory says so, the second as the first, of the same drawing as
// of a new one. Clicked by real Qt mouse events and a key, in child
// processes under a memory limit.
TEST_F(ImportWiring, AfterARebuildWithoutMemoryTheNextImportStillAsks) {
    if (testsupport::kAddressSanitizer) GTEST_SKIP() << testsupport::kNoLimitUnderSanitizer;
    platform::open_window(handles::mainWindow, 3);
    platform::do_events();
    const std::string line = write_in_root("line.dxf", "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLINE\r\n 10\r\n0\r\n"
                                                       " 20\r\n0\r\n 11\r\n10\r\n 21\r\n0\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
    // The triangle of four points, back at its start.
    const std::string nc = std::string(KELVOR_FIXTURES_DIR) + "/nc/gen_comments_crlf.nc";
    struct Case {
        const char* what;
        platform::Control command;
        std::string file;
        int answer;
        bool keeps;
        std::size_t added;
    };
    const Case cases[] = {
        {"IMPORT DXF, YES", handles::importDxfButton, line, platform::IDYES, false, 2},
        {"IMPORT DXF, NO", handles::importDxfButton, line, platform::IDNO, true, 2},
        {"OPEN NC FILE, YES", handles::openNcButton, nc, platform::IDYES, false, 4},
        {"OPEN NC FILE, NO", handles::openNcButton, nc, platform::IDNO, true, 0},
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(import_after_a_rebuild_without_memory(c.command, c.file, c.answer, c.keeps, c.added),
                    ::testing::ExitedWithCode(0), "first 1 shown 1 same 1 asked 1 second 1 drawing 1");
    }
    std::filesystem::remove(line);
}

}  // namespace
