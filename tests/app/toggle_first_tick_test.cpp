// The four toggle buttons through start-up: their creation faces until the
// first tick whatever the settings say, then the face of each working flag.
#include "windows/handles.h"
#include "platform/test_api.h"
#include "resources/picture_faces.h"
#include "settings/settings_state.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {
using namespace handles;
namespace pt = platform::test;

// The default record with some elements replaced, in file form.
std::string record_with(const std::map<int, const char*>& values) {
    // Each field of the default line ends with '@' and is numbered from 1. Field k is replaced
    // when the map holds k, so {19, "1.0000"} swaps the 19th field. Text after the last '@' is
    // dropped, and keys above the field count are ignored.
    std::string line = settings::join_default_config_line(), out;
    int k = 0;
    size_t from = 0;
    for (size_t at; (at = line.find('@', from)) != std::string::npos; from = at + 1) {
        auto it = values.find(++k);
        out += (it != values.end() ? std::string(it->second) : line.substr(from, at - from)) + "@";
    }
    return out;
}

// The settings file is removed before the base TearDown so that no case's record reaches another
// test.
class TogglesAtFirstTick : public kelvortest::ProgramTest {
protected:
    void TearDown() override {
        kelvortest::remove_settings_file();
        ProgramTest::TearDown();
    }
    // The function returns the lettering whose bitmap the button shows, or "?" when none matches,
    // so a failing EXPECT_STREQ names the face seen.
    static const char* face(Control button) {
        for (const char* lettering : {"OSNAP END ENABLED", "OSNAP END DISABLED", "ORTHO ON", "ORTHO OFF",
                                      "GRID ON", "GRID OFF", "SNAP ON", "SNAP OFF"})
            if (platform::bitmap_of(button) == resources::button_bitmap(lettering)) return lettering;
        return "?";
    }
};

TEST_F(TogglesAtFirstTick, CreationFacesUntilTheFirstTickThenTheFlagsWholeParts) {
    struct Case {
        // After the tick the expected faces are: osnap 1.0 and 1.9 enabled, 2.0 disabled; ortho
        // 0.5 off, 2.0 and -1.0 on; grid 0 and 2 off, 1.5 on; snap 1 on, 2 and 1.5 off.
        std::map<int, const char*> elements;  // 19 osnap, 25 ortho, 54 grid, 57 snap
        const char *osnap, *ortho, *grid, *snap;
    };
    for (const Case& c : {
             Case{{{19, "1.0000"}, {25, "0.5000"}, {54, "0.0000"}, {57, "2.0000"}},
                  "OSNAP END ENABLED", "ORTHO OFF", "GRID OFF", "SNAP OFF"},
             Case{{{19, "2.0000"}, {25, "2.0000"}, {54, "2.0000"}, {57, "1.0000"}},
                  "OSNAP END DISABLED", "ORTHO ON", "GRID OFF", "SNAP ON"},
             Case{{{19, "1.9000"}, {25, "-1.0000"}, {54, "1.5000"}, {57, "1.5000"}},
                  "OSNAP END ENABLED", "ORTHO ON", "GRID ON", "SNAP OFF"},
         }) {
        SCOPED_TRACE(std::string(c.osnap) + ", " + c.ortho + ", " + c.grid + ", " + c.snap);
        // The program is reset before the file is written, so each case starts from nothing left
        // by the previous start.
        kelvortest::reset_program();
        ASSERT_TRUE(platform::write_file(settings::kConfigPath, record_with(c.elements)));
        pt::set_screen_size(1920, 1080);
        ASSERT_TRUE(app::start_up());
        // Until the tick all four buttons keep their creation faces, whatever the file holds.
        EXPECT_STREQ(face(osnapEndButton), "OSNAP END DISABLED");
        EXPECT_STREQ(face(orthoButton), "ORTHO ON");
        EXPECT_STREQ(face(gridButton), "GRID ON");
        EXPECT_STREQ(face(snapButton), "SNAP ON");
        ASSERT_TRUE(pt::fire_timer(mainWindow, 1));
        EXPECT_STREQ(face(osnapEndButton), c.osnap);
        EXPECT_STREQ(face(orthoButton), c.ortho);
        EXPECT_STREQ(face(gridButton), c.grid);
        EXPECT_STREQ(face(snapButton), c.snap);
    }
}

}  // namespace
