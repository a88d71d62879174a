// IMPORT DXF as the operator meets it, with scripted file dialogs and
// message boxes: the clearing question, cancelling, the kept drawing, the
// rebuilt cutting path, the status strip, the file name and the messages.
#include "import/dxf_command.h"

#include "import/import_state.h"
#include "model/undo_stack.h"
#include "path/buffer.h"
#include "path/path_state.h"
#include "path/prepare.h"
#include "windows/handles.h"
#include "platform/test_api.h"
#include "view/view_state.h"

#include "import/import_fixture.h"
#include "support/drawing_builders.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace importtest;
namespace pt = platform::test;

const char* const kQuestion = " Already have loaded OBJECT'S, wants to clear  ? ";

class Command : public ImportTest {
protected:
    void SetUp() override {
        ImportTest::SetUp();
        settings::resolutionX = settings::resolutionY = 0.025;
        using namespace handles;
        mainWindow = platform::create(platform::Kind::Window, "Kelvor", 0, 0, 0, 1920, 1080);
        importDxfWindow = platform::create(platform::Kind::Window, "Import DXF file", 0, 20, 20, 800, 550);
        fileNameField = platform::create(platform::Kind::EditField, "No file loaded", mainWindow, 1750, 98, 160, 25);
        statusStrip = platform::create(platform::Kind::Strip, "", mainWindow, 398, 1, 895, 32);
    }

    // A drawing on screen, as after an edit: one entity whose top is at `top`.
    void load_drawing(double top) {
        model::drawing = {testsupport::entity(1, {{10, 10}, {40, top}, {70, 10}})};
        path::prepare_path();
        path::rebuild_buffer();
    }

    static std::string fixture(const char* name) { return fixtures_dir() + "/dxf/" + name; }
};

TEST_F(Command, ImportIntoAnEmptyAreaAsksNothingAndShowsTheRebuiltDrawing) {
    const std::string file = fixture("gen_r12_rounded_rect_lines_arcs_crlf.dxf");
    pt::queue_file(file);
    import::on_Click_but_ip_dxf();
    EXPECT_TRUE(pt::boxes().empty());
    ASSERT_EQ(pt::dialogs().size(), 1u);
    const auto& d = pt::dialogs()[0];
    EXPECT_FALSE(d.save);
    EXPECT_EQ(d.initial_name, "*.dxf");
    EXPECT_EQ(d.filters, (platform::FileFilters{{"data exchange file", "*.dxf"}}));
    ASSERT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(path::masterRecordCount, static_cast<int>(model::drawing[0].size()));
    // Loaded is what the strip says once the import is over, whichever reader ran.
    EXPECT_EQ(view::statusText, " DXF FILE LOADED SUCCESFULY ");
    EXPECT_EQ(view::statusColor, platform::rgb(0, 255, 0));
    EXPECT_EQ(platform::get_text(handles::fileNameField), file);
    EXPECT_DOUBLE_EQ(view::viewScale, 0.61);
    EXPECT_TRUE(import::keptDrawing.empty());
}

TEST_F(Command, CancellingOrAnUnreadableFileKeepsTheDrawingWhateverTheAnswer) {
    // The loaded objects are cleared only once a file has been read: a
    // cancelled dialog, a file that is gone and a folder lose nothing, after
    // YES as after NO, and leave no drawing set aside.
    const std::filesystem::path dir = std::filesystem::path(std::getenv("KELVOR_ROOT")) / "unreadable";
    std::filesystem::create_directories(dir);
    struct Case {
        std::string chosen;
        std::string reason;  // "" for a cancelled dialog: no box
    };
    const Case cases[] = {
        {"", ""},
        {(dir / "gone.dxf").string(), "The file does not exist."},
        {dir.string(), "It is a folder, not a file."},
    };
    for (int answer : {platform::IDYES, platform::IDNO})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.chosen + (answer == platform::IDYES ? " after YES" : " after NO"));
            load_drawing(100);
            model::push_undo();
            const model::Drawing before = model::drawing;
            pt::clear_boxes();
            pt::queue_answer(answer);
            pt::queue_file(c.chosen);
            import::on_Click_but_ip_dxf();
            ASSERT_EQ(pt::boxes().size(), c.reason.empty() ? 1u : 2u);
            EXPECT_EQ(pt::boxes()[0].text, kQuestion);
            if (!c.reason.empty()) {
                EXPECT_EQ(pt::boxes()[1].text, "The file cannot be read:\n" + c.chosen + "\n\n" + c.reason);
                EXPECT_EQ(pt::boxes()[1].title, "Error ");
                EXPECT_EQ(pt::boxes()[1].style, platform::kStyleError);
            }
            EXPECT_TRUE(same_drawing(model::drawing, before));
            EXPECT_EQ(path::masterRecordCount, 3);
            EXPECT_EQ(model::undo_depth(), 1u);
            EXPECT_TRUE(import::keptDrawing.empty());
            EXPECT_EQ(view::statusText, "DXF file - importing canceled ");
            EXPECT_EQ(platform::get_text(handles::fileNameField), "No file loaded");
            model::clear_undo();
        }
    std::filesystem::remove_all(dir);
}

TEST_F(Command, AFileWithoutReadPermissionIsNamedWithItsReason) {
    const std::filesystem::path file = std::filesystem::path(std::getenv("KELVOR_ROOT")) / "locked.dxf";
    ASSERT_TRUE(platform::write_file(file.string(), "  0\r\nEOF\r\n"));
    std::filesystem::permissions(file, std::filesystem::perms::none);
    if (FILE* f = std::fopen(file.c_str(), "rb")) {  // the superuser reads it anyway
        std::fclose(f);
        std::filesystem::remove(file);
        GTEST_SKIP() << "running with the right to read every file";
    }
    load_drawing(100);
    const model::Drawing before = model::drawing;
    pt::queue_answer(platform::IDYES);
    pt::queue_file(file.string());
    import::on_Click_but_ip_dxf();
    ASSERT_EQ(pt::boxes().size(), 2u);
    EXPECT_EQ(pt::boxes()[1].text,
              "The file cannot be read:\n" + file.string() + "\n\nThere is no permission to read it.");
    EXPECT_TRUE(same_drawing(model::drawing, before));
    std::filesystem::remove(file);
}

TEST_F(Command, AfterNoTheImportGoesAboveTheKeptDrawing) {
    load_drawing(100);
    const std::string path = (std::filesystem::temp_directory_path() / "kelvor-square.dxf").string();
    const auto square = dxf_file("AC1009", {r12_line(0, 0, 10, 0), r12_line(10, 0, 10, 10),
                                            r12_line(10, 10, 0, 10), r12_line(0, 10, 0, 0)});
    ASSERT_TRUE(platform::write_file(path, lines(square)));
    pt::queue_answer(platform::IDNO);
    pt::queue_file(path);
    import::on_Click_but_ip_dxf();
    ASSERT_EQ(model::drawing.size(), 2u);
    EXPECT_DOUBLE_EQ(model::drawing[1][0].y, 106);
    EXPECT_EQ(model::drawing[1][0].entity_no, 2);
    EXPECT_EQ(path::masterRecordCount, 3 + 5);
    EXPECT_TRUE(import::keptDrawing.empty());
    std::filesystem::remove(path);
}

TEST_F(Command, AFailedImportShowsItsMessagesAndKeepsTheKeptDrawingOnScreen) {
    load_drawing(100);
    const model::Drawing before = model::drawing;
    pt::queue_answer(platform::IDNO);
    pt::queue_file(fixture("ezdxf_small_r14.dxf"));
    import::on_Click_but_ip_dxf();
    ASSERT_EQ(pt::boxes().size(), 2u);
    EXPECT_EQ(pt::boxes()[1].title, "Error in DXF file");
    EXPECT_EQ(pt::boxes()[1].style, 8240);
    EXPECT_EQ(pt::boxes()[1].text.rfind("No object loaded !\n\n", 0), 0u);
    EXPECT_TRUE(same_drawing(model::drawing, before));
    EXPECT_EQ(path::masterRecordCount, 3);
    // Nothing was loaded, and the strip says no more than that the program is idle.
    EXPECT_EQ(view::statusText, "                          - IDLE -                            ");

    // The kept drawing is on screen again, so the next import asks again.
    pt::clear_boxes();
    pt::queue_answer(platform::IDYES);
    pt::queue_file(fixture("gen_r2000_lwpolyline_bulges_crlf.dxf"));
    import::on_Click_but_ip_dxf();
    ASSERT_GE(pt::boxes().size(), 1u);
    EXPECT_EQ(pt::boxes()[0].text, kQuestion);
    EXPECT_EQ(model::drawing.size(), 2u);
}

TEST_F(Command, AnArcLongerThanTheCuttingPathIsRefusedWithAMessage) {
    // A whole-turn ARC divided in steps of a millionth of a radian: over six
    // million points. (An ARC never sweeps more than one turn, so only a fine
    // curve step makes one this long.)
    settings::curveStepRad = 1e-6;
    const std::string file = (std::filesystem::path(std::getenv("KELVOR_ROOT")) / "long_arc.dxf").string();
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    ASSERT_TRUE(platform::write_file(file, lines(dxf_file("AC1009", {r12_line(0, 0, 10, 0),
                                                                        r12_arc(5, 5, 5, 0, 360)}))));
    pt::queue_file(file);
    import::on_Click_but_ip_dxf();
    ASSERT_EQ(pt::boxes().size(), 1u);
    EXPECT_EQ(pt::boxes()[0].title, "Error in DXF file");
    EXPECT_EQ(pt::boxes()[0].text.rfind("CURVE TOO FINE OR TOO LONG\n\nThe curve would need more than 1142857", 0), 0u)
        << pt::boxes()[0].text;
    EXPECT_TRUE(model::drawing.empty());
    EXPECT_EQ(path::masterRecordCount, 0);
}

TEST_F(Command, KindsLeftOutAreToldAfterTheDrawingIsShown) {
    pt::on_box([](const pt::Box&) { EXPECT_GT(path::masterRecordCount, 0); });
    pt::queue_file(fixture("gen_r2000_line_contour_with_circle_spline_text_crlf.dxf"));
    import::on_Click_but_ip_dxf();
    ASSERT_EQ(pt::boxes().size(), 1u);
    EXPECT_EQ(pt::boxes()[0].title, "Info message");
    EXPECT_NE(pt::boxes()[0].text.find("   1 CIRCLE\n"), std::string::npos);
    EXPECT_NE(pt::boxes()[0].text.find("   1 SPLINE\n"), std::string::npos);
    EXPECT_NE(pt::boxes()[0].text.find("   1 TEXT\n"), std::string::npos);
    pt::on_box(nullptr);
}

TEST_F(Command, ShowFileNameTakesTheNameAfterTheLastSeparator) {
    import::show_file_name("C:\\drawings\\2024\\part.dxf");
    EXPECT_EQ(platform::get_text(handles::mainWindow), "part.dxf - Kelvor  KV ., 14.1.2024");
    import::show_file_name("part.nc");
    EXPECT_EQ(platform::get_text(handles::mainWindow), "part.nc - Kelvor  KV ., 14.1.2024");
}

}  // namespace
