// IMPORT DXF reads its file a part at a time: a file of gigabytes that holds
// no drawing is read through in bounded memory and told in its box, and a
// file whose reading fails part-way is named with the reason; either way
// the drawing on screen stays as it was. Clicked by real Qt mouse events.
#include "app/startup.h"
#include "import/import_state.h"
#include "model/drawing.h"
#include "model/undo_stack.h"
#include "path/buffer.h"
#include "path/prepare.h"
#include "platform/platform.h"
#include "platform/test_api.h"
#include "windows/handles.h"
#include "support/drawing_builders.h"
#include "support/memory_limit.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace pt = platform::test;

class DxfParts : public kelvortest::ProgramTest {
protected:
    void SetUp() override {
        kelvortest::ProgramTest::SetUp();
        pt::set_screen_size(1920, 1080);
        ASSERT_TRUE(app::start_up());
        platform::open_window(handles::mainWindow, 3);
        platform::do_events();
        // A drawing on screen with its cutting path and one undo step.
        model::drawing = {testsupport::entity(1, {{10, 10}, {40, 100}, {70, 10}})};
        path::prepare_path();
        path::rebuild_buffer();
        model::push_undo();
        pt::clear_boxes();
    }
};

// The drawing of SetUp, its cutting path and its undo step, and nothing set aside.
bool drawing_unchanged() {
    if (model::drawing.size() != 1 || model::drawing[0].size() != 3) return false;
    const model::PointRow& top = model::drawing[0][1];
    return top.x == 40 && top.y == 100 && path::masterRecordCount == 3 && model::undo_depth() == 1 &&
           import::keptDrawing.empty();
}

const char* const kOneDamagedLine =
    "\n1 damaged line was passed over\n(no group code where one belongs; the reading went on at the next entity).\n";
const char* const kTwoDamagedLines =
    "\n2 damaged lines were passed over\n(no group code where one belongs; the reading went on at the next entity).\n";

// In a child process: NO to the clearing question, then IMPORT DXF on
// `path` with the address space limited to 100 MB more than the process has
// now. Exits 0 when the one box after the question ends as `boxEnd` and the
// drawing is as it was.
void import_under_a_memory_limit(const std::string& path, const std::string& boxEnd) {
    testsupport::limit_address_space_to_more_than_now(std::size_t(100) << 20);
    pt::queue_answer(platform::IDNO);
    pt::queue_file(path);
    pt::send_click(handles::importDxfButton);
    const auto& boxes = pt::boxes();
    const bool told = boxes.size() == 2 && boxes[1].text.rfind("DXF file incomplete\n", 0) == 0 &&
                      boxes[1].text.ends_with(boxEnd);
    std::fprintf(stderr, "told %d same %d\n", told, drawing_unchanged());
    std::_Exit(told && drawing_unchanged() ? 0 : 2);
}

// Files ten times larger than the memory the process may have, most of
// them a hole (sparse, taking no room on the disk): NUL bytes alone, one
// line of 1 GB; a header followed by such a hole; and the name of an entity
// that runs on for 1 GB. Each is read to its end, its long line passed over
// and counted, and told in its box. (A hole is read at the speed the system
// gives zeros, far below memory speed on some machines: 1 GB keeps the test
// short and is as far beyond the limit as 4 GB would be.)
TEST_F(DxfParts, AFileOfGigabytesIsReadInBoundedMemoryAndTold) {
    if (testsupport::kAddressSanitizer) GTEST_SKIP() << testsupport::kNoLimitUnderSanitizer;
    struct Case {
        const char* what;
        std::string start;
        std::uintmax_t bytes;
        const char* boxEnd;
    };
    const Case cases[] = {
        {"NUL bytes alone", "", std::uintmax_t{1} << 30, kOneDamagedLine},
        {"a header, then a hole", "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1009\r\n  0\r\nENDSEC\r\n",
         std::uintmax_t{1} << 30, kOneDamagedLine},
        // The code line 0 and the name passed over.
        {"an entity name of 1 GB", "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLINE", std::uintmax_t{1} << 30,
         kTwoDamagedLines},
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const fs::path path = fs::path(std::getenv("KELVOR_ROOT")) / "huge.dxf";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(path, std::ios::binary) << c.start;
        fs::resize_file(path, c.bytes);
        EXPECT_EXIT(import_under_a_memory_limit(path.string(), c.boxEnd), ::testing::ExitedWithCode(0),
                    "told 1 same 1");
    }
    fs::remove(path);
}

// In a child process as above: NO, then IMPORT DXF on `path`. Exits 0 when
// the import loaded `lines` LINEs after the drawing of SetUp, which stands
// first and unchanged, and its one box tells the damaged line passed over.
void import_lines_under_a_memory_limit(const std::string& path, std::size_t lines) {
    testsupport::limit_address_space_to_more_than_now(std::size_t(100) << 20);
    pt::queue_answer(platform::IDNO);
    pt::queue_file(path);
    pt::send_click(handles::importDxfButton);
    const auto& boxes = pt::boxes();
    const bool told = boxes.size() == 2 && boxes[1].text == std::string(kOneDamagedLine).substr(1);
    const model::Drawing& d = model::drawing;
    const bool loaded = d.size() == lines + 1 && d[0].size() == 3 && d[0][1].x == 40 && d[0][1].y == 100 &&
                        d.back().size() == 2;
    std::fprintf(stderr, "told %d loaded %d\n", told, loaded);
    std::_Exit(told && loaded ? 0 : 2);
}

// A drawing followed by a hole ten times larger than the memory the process
// may have (a file cut off and padded, a copy gone wrong): the room the
// import takes for its pieces is that of the pieces, not of the file, so
// the LINEs before the hole are loaded and the hole is passed over as one
// damaged line.
TEST_F(DxfParts, LinesBeforeAHoleOfAGigabyteAreLoadedInBoundedMemory) {
    if (testsupport::kAddressSanitizer) GTEST_SKIP() << testsupport::kNoLimitUnderSanitizer;
    constexpr std::size_t kLines = 60000;  // some 4 MB of text, over several parts read
    std::string text = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    for (std::size_t i = 0; i < kLines; ++i) {
        const std::string x = std::to_string(10 * i) + ".0";
        text += "  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n" + x + "\r\n 20\r\n0.0\r\n 11\r\n" + x +
                "\r\n 21\r\n5.0\r\n";
    }
    text += "  0\r\nENDSEC\r\n";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const fs::path path = fs::path(std::getenv("KELVOR_ROOT")) / "cut_off.dxf";
    std::ofstream(path, std::ios::binary) << text;
    fs::resize_file(path, std::uintmax_t{1} << 30);
    EXPECT_EXIT(import_lines_under_a_memory_limit(path.string(), kLines), ::testing::ExitedWithCode(0),
                "told 1 loaded 1");
    fs::remove(path);
}

// A file whose reading fails after it was opened (the memory of this process
// as a file: its first bytes cannot be read) loads nothing, after YES as
// after NO: the box names the file and the reason, a read the disk failed,
// and the drawing stays as it was.
TEST_F(DxfParts, AFileWhoseReadingFailsIsNamedAndTheDrawingStays) {
    const std::string path = "/proc/self/mem";
    for (const int answer : {platform::IDYES, platform::IDNO}) {
        SCOPED_TRACE(answer == platform::IDYES ? "after YES" : "after NO");
        pt::clear_boxes();
        pt::queue_answer(answer);
        pt::queue_file(path);
        pt::send_click(handles::importDxfButton);
        ASSERT_EQ(pt::boxes().size(), 2u);
        EXPECT_EQ(pt::boxes()[1].text, "The file cannot be read:\n" + path + "\n\nThe disk failed while it was read.");
        EXPECT_TRUE(drawing_unchanged());
        EXPECT_NE(platform::get_text(handles::fileNameField), path);
    }
}

}  // namespace
