// Every file the program writes may be a symbolic link to a file kept
// elsewhere: EXIT's settings file, SAVE CNC FILE's program and SAVE DXF's
// drawing each stay links, and the file they point to gets the new text.
// The buttons are clicked by real Qt mouse events in the started program.
#include "model/drawing.h"
#include "path/buffer.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "platform/test_api.h"
#include "settings/settings.h"
#include "support/drawing_builders.h"
#include "shown_program.h"
#include "support/program_fixture.h"
#include "support/fixture_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using namespace handles;
namespace pt = platform::test;
namespace fs = std::filesystem;

using testsupport::read_bytes;

class LinkedFiles : public apptest::ReadyProgram {
protected:
    void SetUp() override {
        ReadyProgram::SetUp();
        kept = fs::path(std::getenv("KELVOR_ROOT")) / "kept";
        fs::remove_all(kept);
        fs::create_directories(kept);
    }
    void TearDown() override {
        fs::remove_all(kept);
        ReadyProgram::TearDown();
    }
    // `link` made a link to a file of the same name in `kept` holding "old".
    fs::path link_to_kept(const fs::path& link) {
        const fs::path target = kept / link.filename();
        std::ofstream(target) << "old";
        fs::create_directories(link.parent_path());
        fs::remove(link);
        fs::create_symlink(target, link);
        return target;
    }
    static void expect_link_kept(const fs::path& link, const fs::path& target) {
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), target);
    }
    fs::path kept;
};

TEST_F(LinkedFiles, ExitWritesTheSettingsThroughTheLink) {
    const fs::path cfg = platform::map_path(settings::kConfigPath);
    const fs::path target = link_to_kept(cfg);
    pt::send_click(exitButton);
    expect_link_kept(cfg, target);
    EXPECT_EQ(read_bytes(target), settings::defaultConfigLine);
}

TEST_F(LinkedFiles, SavedProgramAndDrawingGoThroughTheirLinks) {
    using testsupport::XY;
    model::drawing = {testsupport::entity(1, std::vector<XY>{{10, 10}, {100, 10}, {100, 80}})};
    path::rebuild_buffer();
    const fs::path folder = fs::path(std::getenv("KELVOR_ROOT")) / "jobs";
    struct Case {
        const char* name;
        Control* button;
        const char* file;
        const char* starts;  // how the new text begins
    };
    const Case cases[] = {
        {"SAVE CNC FILE", &makeNcButton, "job.nc", "(KELVOR"},
        {"SAVE DXF", &writeDxfButton, "job.dxf", "  0\r\nSECTION"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path link = folder / c.file;
        const fs::path target = link_to_kept(link);
        pt::queue_file(link.string());
        pt::send_click(*c.button);
        expect_link_kept(link, target);
        EXPECT_EQ(read_bytes(target).rfind(c.starts, 0), 0u) << read_bytes(target).substr(0, 40);
        EXPECT_EQ(std::distance(fs::directory_iterator(kept), fs::directory_iterator()), 1 + (&c - cases))
            << "no temporary file left beside the target";
    }
    fs::remove_all(folder);
}

}  // namespace
