// IMPORT DXF is reached from its button and from F1 once start-up has wired
// the program.
#include "app/startup.h"
#include "model/drawing.h"
#include "platform/handles.h"
#include "platform/platform.h"
#include "platform/test_api.h"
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

}  // namespace
