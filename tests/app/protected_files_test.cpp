// The operator's files through the started program, with the buttons clicked
// by real Qt mouse events: a settings file whose values are not in place
// starts the program on the defaults and is kept as kelvor.cfg.bad by EXIT;
// one that cannot be read, or that is read-only, is left as it was; so is a
// read-only file that SAVE CNC FILE or SAVE DXF would replace.
#include "editor/editor_state.h"
#include "model/drawing.h"
#include "path/buffer.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/test_api.h"
#include "settings/settings.h"
#include "support/drawing_builders.h"
#include "support/program_fixture.h"
#include "support/fixture_files.h"
#include "support/full_disk.h"
#include "support/pipes_and_devices.h"
#include "windows/handles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <sys/resource.h>

namespace {

using namespace handles;
namespace pt = platform::test;
namespace fs = std::filesystem;

using testsupport::read_bytes;

// The built-in settings as the file writes them, one text an element, with
// the operator's own straight speed, grid spacing and block.
std::vector<std::string> operator_tokens() {
    std::vector<std::string> tokens;
    const std::string line = settings::join_default_config_line();
    for (size_t from = 0, at; (at = line.find('@', from)) != std::string::npos; from = at + 1)
        tokens.push_back(line.substr(from, at - from));
    tokens[13] = "2500.0000";  // 14 STRAIGHT cutting speed
    tokens[54] = "25.0000";    // 55 Grid spacing
    tokens[88] = "60.0000";    // 89 block Start position
    tokens[90] = "900.0000";   // 91 block Height Y
    return tokens;
}

std::string line_of(const std::vector<std::string>& tokens) {
    std::string line;
    for (const std::string& t : tokens) line += t + "@";
    return line;
}

// The two commands that save what the program made, each with the extension
// it gives a name without one and the start of its box when the write fails.
struct SaveCommand { const char* name; Control* button; const char* ext; const char* box; };
const SaveCommand kSaveCommands[] = {
    {"SAVE CNC FILE", &makeNcButton, ".nc", "The NC program could not be written to\n"},
    {"SAVE DXF", &writeDxfButton, ".dxf", "The DXF drawing could not be written to\n"},
};

class ProtectedFiles : public kelvortest::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        remove_files();
        fs::create_directories(cfg.parent_path());
    }
    void TearDown() override {
        remove_files();
        ProgramTest::TearDown();
    }
    void remove_files() {
        std::error_code ec;
        fs::remove_all(cfg, ec);
        fs::remove_all(bad, ec);
    }
    void put(const std::string& contents) { std::ofstream(cfg, std::ios::binary) << contents; }
    // The program started as the operator starts it; the boxes of the two
    // readings stay on record.
    void start() {
        pt::reset();
        pt::set_screen_size(1920, 1080);
        ASSERT_TRUE(app::start_up());
        ASSERT_TRUE(pt::fire_timer(mainWindow, 1));
        platform::open_window(mainWindow, 3);
        platform::do_events();
    }
    // The program started with a three-point drawing in its cutting path,
    // and an empty folder for the files a test saves; gives the folder.
    fs::path start_with_a_drawing_and_a_jobs_folder() {
        start();
        editor::popupOpen = 0;
        using testsupport::XY;
        model::drawing = {testsupport::entity(1, std::vector<XY>{{10, 10}, {100, 10}, {100, 80}})};
        path::rebuild_buffer();
        const fs::path folder = fs::path(std::getenv("KELVOR_ROOT")) / "jobs";
        fs::remove_all(folder);
        fs::create_directories(folder);
        return folder;
    }
    std::vector<std::string> box_texts() const {
        std::vector<std::string> texts;
        for (const auto& b : pt::boxes()) texts.push_back(b.text);
        return texts;
    }
    const fs::path cfg = platform::map_path(settings::kConfigPath);
    const fs::path bad = cfg.string() + ".bad";
};

TEST_F(ProtectedFiles, ValuesOutOfPlaceStartOnTheDefaultsAndExitKeepsTheOldFile) {
    const std::string whole = line_of(operator_tokens());
    const size_t after14 = whole.find("2500.0000@") + 10;
    const std::string damagedBox = settings::kDamagedFileText + settings::kDamagedFileKept;
    struct Case { const char* name; std::string contents; };
    const Case cases[] = {
        {"@@ after element 14", whole.substr(0, after14) + "@" + whole.substr(after14)},
        {"the @ after element 14 deleted", whole.substr(0, after14 - 1) + whole.substr(after14)},
        {"one @ too many at the end", whole + "@"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        remove_files();
        put(c.contents);
        start();
        EXPECT_EQ(box_texts(), (std::vector<std::string>{damagedBox, damagedBox}));
        // Nothing moved into another element's place: the defaults throughout.
        EXPECT_EQ(platform::get_text(straightSpeedField), "2700 ");
        EXPECT_EQ(platform::get_text(curvedSpeedField), "1700 ");
        EXPECT_EQ(platform::get_text(gridSpacingField), "50.000");
        EXPECT_EQ(platform::get_text(blockStartField), "50.000");
        EXPECT_EQ(platform::get_text(blockHeightYField), "1250.000");

        pt::clear_boxes();
        pt::send_click(exitButton);
        EXPECT_FALSE(platform::is_visible(mainWindow));
        EXPECT_EQ(box_texts(), (std::vector<std::string>{
                                   "Kelvor.cfg was damaged: the old file is kept as C:\\kelvor\\kelvor.cfg.bad"}));
        EXPECT_EQ(read_bytes(bad), c.contents);
        EXPECT_EQ(read_bytes(cfg), settings::join_default_config_line());
    }
}

// A value the program cannot use takes its default, and nothing else does;
// the operator's own text is kept as kelvor.cfg.bad before EXIT writes the
// default in its place.
TEST_F(ProtectedFiles, AnUnreadableTokenInItsPlaceCostsOnlyItsElement) {
    struct Case { int element; const char* token; const char* named; const char* builtIn; };
    const Case cases[] = {
        {15, "nan", "15 CURVED cutting speed [mm/min]: ?", "1700.0000"},
        {15, "inf", "15 CURVED cutting speed [mm/min]: ?", "1700.0000"},
        {15, "12345678901234567890", "15 CURVED cutting speed [mm/min]: ?", "1700.0000"},
        {14, "-2500", "14 STRAIGHT cutting speed [mm/min]: -2500.0000", "2700.0000"},
        {14, "nan", "14 STRAIGHT cutting speed [mm/min]: ?", "2700.0000"},
        {14, "inf", "14 STRAIGHT cutting speed [mm/min]: ?", "2700.0000"},
        {14, "-", "14 STRAIGHT cutting speed [mm/min]: ?", "2700.0000"},
        {14, "123456789012345", "14 STRAIGHT cutting speed [mm/min]: ?", "2700.0000"},  // 15 characters
        {90, "0.00004", "90 Length X: 0.0000", "2100.0000"},  // the file's four decimals make it 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.element) + " = " + c.token);
        remove_files();
        std::vector<std::string> tokens = operator_tokens();
        tokens[size_t(c.element - 1)] = c.token;
        const std::string contents = line_of(tokens);
        put(contents);
        start();
        const std::string notice = std::string("Kelvor.cfg holds settings the program cannot use:\n  ") + c.named +
                                   "\nThey were initialized with default parameters"
                                   "\n\nEXIT keeps the old file as kelvor.cfg.bad before saving the settings";
        EXPECT_EQ(box_texts(), (std::vector<std::string>{notice, notice}));
        EXPECT_EQ(platform::get_text(straightSpeedField), c.element == 14 ? "2700 " : "2500 ");
        EXPECT_EQ(platform::get_text(curvedSpeedField), "1700 ");
        EXPECT_EQ(platform::get_text(gridSpacingField), "25.000");
        EXPECT_EQ(platform::get_text(blockHeightYField), "900.000");

        pt::clear_boxes();
        pt::send_click(exitButton);
        EXPECT_FALSE(platform::is_visible(mainWindow));
        EXPECT_EQ(box_texts(), (std::vector<std::string>{"Kelvor.cfg held settings the program could not use: "
                                                         "the old file is kept as C:\\kelvor\\kelvor.cfg.bad"}));
        EXPECT_EQ(read_bytes(bad), contents);
        tokens[size_t(c.element - 1)] = c.builtIn;
        EXPECT_EQ(read_bytes(cfg), line_of(tokens));
    }
}

// A pipe or a device in the settings file's place, by itself or at the end of
// a link: start-up neither waits on it nor reads without end, says why it
// cannot be read, and EXIT leaves it as it is.
TEST_F(ProtectedFiles, ASettingsFileThatIsNoFileIsLeftAsItWas) {
    const fs::path kept = cfg.parent_path() / "kept";
    struct Case {
        const char* name;
        bool (*make)(const fs::path& cfg, const fs::path& kept);
        const char* reason;
        bool (*same)(const fs::path&);
        bool link;
    };
    const Case cases[] = {
        {"a pipe", [](const fs::path& f, const fs::path&) { return testsupport::make_fifo(f); },
         "It is a pipe, not a file.", testsupport::is_fifo, false},
        {"a link to /dev/zero",
         [](const fs::path& f, const fs::path&) {
             fs::create_symlink("/dev/zero", f);
             return true;
         },
         "It is a device, not a file.", nullptr, true},
        {"a link to a device node",
         [](const fs::path& f, const fs::path& k) {
             if (!testsupport::make_device(k)) return false;
             fs::create_symlink(k, f);
             return true;
         },
         "It is a device, not a file.", testsupport::is_null_device, true},
    };
    bool skipped = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        remove_files();
        fs::remove(kept);
        if (!c.make(cfg, kept)) {
            skipped = true;  // a device node needs root
            continue;
        }
        testsupport::PipeWatch watch(cfg);
        start();
        EXPECT_FALSE(watch.stop()) << "start-up waited for a writer";
        const std::string notice = std::string("Unable to read Kelvor.cfg file \n") + c.reason +
                                   "\nInitializing with default parameters\nEXIT will leave the file as it is";
        EXPECT_EQ(box_texts(), (std::vector<std::string>{notice, notice}));
        EXPECT_EQ(platform::get_text(straightSpeedField), "2700 ");

        pt::clear_boxes();
        pt::send_click(exitButton);
        EXPECT_FALSE(platform::is_visible(mainWindow));
        EXPECT_EQ(box_texts(), (std::vector<std::string>{std::string("Kelvor.cfg could not be read at start-up: ") +
                                                         c.reason +
                                                         "\nThe settings were not saved; the file is left as it was"}));
        if (c.same) {
            EXPECT_TRUE(c.same(cfg));
        }
        EXPECT_EQ(fs::is_symlink(cfg), c.link);
        EXPECT_FALSE(fs::exists(fs::symlink_status(bad)));
    }
    fs::remove(kept);
    if (skipped) GTEST_SKIP() << "no right to make a device node here; the other cases were tried";
}

// A settings file no user can read, or one far longer than any settings file
// can be (sparse, so that it takes no room on the disk): the start says so at
// once and goes on with the defaults, and EXIT leaves the file as it is.
TEST_F(ProtectedFiles, ASettingsFileThatCannotBeReadIsLeftAsItWas) {
    const std::string tooLarge = "It is larger than any file of its kind can be.";
    struct Case {
        const char* name;
        std::uintmax_t size;  // of the file made; 0 for a folder in its place
        std::string reason;
    };
    const Case cases[] = {
        {"a folder", 0, "It is a folder, not a file."},
        {"20 GB", std::uintmax_t(20) << 30, tooLarge},
        {"100 GB", std::uintmax_t(100) << 30, tooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        remove_files();
        if (c.size == 0) {
            fs::create_directories(cfg / "inside");
        } else {
            put(line_of(operator_tokens()));
            fs::resize_file(cfg, c.size);
        }
        start();
        const std::string notice = "Unable to read Kelvor.cfg file \n" + c.reason +
                                   "\nInitializing with default parameters\nEXIT will leave the file as it is";
        EXPECT_EQ(box_texts(), (std::vector<std::string>{notice, notice}));
        EXPECT_EQ(pt::boxes()[0].style, 0x2010);
        EXPECT_EQ(platform::get_text(straightSpeedField), "2700 ");  // the default, not the file's 2500

        pt::clear_boxes();
        pt::send_click(exitButton);
        EXPECT_FALSE(platform::is_visible(mainWindow));
        ASSERT_EQ(pt::boxes().size(), 1u);
        EXPECT_EQ(pt::boxes()[0].text, "Kelvor.cfg could not be read at start-up: " + c.reason +
                                           "\nThe settings were not saved; the file is left as it was");
        EXPECT_EQ(pt::boxes()[0].title, "Unable to create the file C:\\kelvor\\kelvor.cfg");
        if (c.size == 0) EXPECT_TRUE(fs::is_directory(cfg / "inside"));
        else EXPECT_EQ(fs::file_size(cfg), c.size);
        EXPECT_FALSE(fs::exists(bad));
    }
}

TEST_F(ProtectedFiles, AReadOnlySettingsFileIsLeftAsItWas) {
    const std::string line = line_of(operator_tokens());
    put(line);
    fs::permissions(cfg, fs::perms(0444));
    start();
    EXPECT_TRUE(pt::boxes().empty());
    EXPECT_EQ(platform::get_text(straightSpeedField), "2500 ");

    pt::send_click(exitButton);
    EXPECT_FALSE(platform::is_visible(mainWindow));
    ASSERT_EQ(pt::boxes().size(), 1u);
    EXPECT_EQ(pt::boxes()[0].text, "Save File Error\nThere is no permission to write it.");
    EXPECT_EQ(pt::boxes()[0].title, "Unable to create the file C:\\kelvor\\kelvor.cfg");
    EXPECT_EQ(read_bytes(cfg), line);
    EXPECT_EQ(fs::status(cfg).permissions(), fs::perms(0444));
}

TEST_F(ProtectedFiles, AReadOnlyProgramOrDrawingIsLeftAsItWas) {
    start();
    editor::popupOpen = 0;
    pt::clear_boxes();
    using testsupport::XY;
    model::drawing = {testsupport::entity(1, std::vector<XY>{{10, 10}, {100, 10}, {100, 80}})};
    path::rebuild_buffer();
    const fs::path folder = fs::path(std::getenv("KELVOR_ROOT")) / "jobs";
    fs::create_directories(folder);
    struct Case {
        const char* name;
        Control* button;
        const char* file;
        const char* box;
    };
    const Case cases[] = {
        {"SAVE CNC FILE", &makeNcButton, "job.nc", "The NC program could not be written to\n"},
        {"SAVE DXF", &writeDxfButton, "job.dxf", "The DXF drawing could not be written to\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = folder / c.file;
        std::ofstream(file) << "the operator's own";
        fs::permissions(file, fs::perms(0444));
        pt::clear_boxes();
        pt::queue_file(file.string());
        pt::send_click(*c.button);
        ASSERT_EQ(pt::boxes().size(), 1u);
        EXPECT_EQ(pt::boxes()[0].text, c.box + file.string() + "\n\nThere is no permission to write it.");
        EXPECT_EQ(pt::boxes()[0].style, 0x2010);
        EXPECT_EQ(read_bytes(file), "the operator's own");
        EXPECT_EQ(fs::status(file).permissions(), fs::perms(0444));
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2)
        << "no temporary file left";
    fs::remove_all(folder);
}

// SAVE CNC FILE and SAVE DXF onto a pipe, a socket or a device, by itself or
// through a link: the write is refused with its box, which says what is
// there, and the node stays what it was.
TEST_F(ProtectedFiles, AProgramOrDrawingOntoAPipeOrADeviceIsRefused) {
    const fs::path folder = start_with_a_drawing_and_a_jobs_folder();
    const fs::path fifo = folder / "pipe", socket = folder / "socket", device = folder / "null";
    ASSERT_TRUE(testsupport::make_fifo(fifo));
    ASSERT_TRUE(testsupport::make_socket(socket));
    const bool devices = testsupport::make_device(device);
    struct Target {
        const char* name;
        const fs::path* node;
        bool link;
        bool (*same)(const fs::path&);
        const char* reason;
    };
    const Target targets[] = {
        {"a pipe", &fifo, false, testsupport::is_fifo, "It is a pipe, not a file."},
        {"a link to a pipe", &fifo, true, testsupport::is_fifo, "It is a pipe, not a file."},
        {"a socket", &socket, false, testsupport::is_socket, "It is a socket, not a file."},
        {"a link to a socket", &socket, true, testsupport::is_socket, "It is a socket, not a file."},
        {"a device", &device, false, testsupport::is_null_device, "It is a device, not a file."},
        {"a link to a device", &device, true, testsupport::is_null_device, "It is a device, not a file."},
    };
    for (const SaveCommand& c : kSaveCommands) {
        for (const Target& t : targets) {
            SCOPED_TRACE(std::string(c.name) + " onto " + t.name);
            if (t.node == &device && !devices) continue;
            fs::path file = *t.node;
            if (t.link) {
                file = folder / (std::string("job") + c.ext);
                fs::remove(file);
                fs::create_symlink(*t.node, file);
            } else {
                fs::rename(*t.node, folder / (std::string("job") + c.ext));
                file = folder / (std::string("job") + c.ext);
            }
            pt::clear_boxes();
            pt::queue_file(file.string());
            pt::send_click(*c.button);
            EXPECT_EQ(box_texts(), (std::vector<std::string>{c.box + file.string() + "\n\n" + t.reason}));
            EXPECT_TRUE(t.same(file));
            EXPECT_EQ(fs::is_symlink(file), t.link);
            if (t.link) fs::remove(file);
            else fs::rename(file, *t.node);
            for (const auto& e : fs::directory_iterator(folder))
                EXPECT_NE(e.path().filename().string().front(), '.') << "temporary file left: " << e.path();
        }
    }
    fs::remove_all(folder);
    if (!devices) GTEST_SKIP() << "no right to make a device node here; the pipes were tried";
}

// A shell's file-size limit below what a write needs: the write fails as any
// failed write, with its box, instead of ending the program; the old file
// stays and no temporary file is left beside it.
TEST_F(ProtectedFiles, AFileSizeLimitFailsTheWriteWithItsBox) {
    const std::string line = line_of(operator_tokens());
    put(line);
    const fs::path folder = start_with_a_drawing_and_a_jobs_folder();
    struct Case { const char* name; Control* button; fs::path file; std::string box, title; };
    const std::string why = "It would be larger than the file-size limit allows.";
    const Case cases[] = {
        {"SAVE CNC FILE", &makeNcButton, folder / "job.nc",
         "The NC program could not be written to\n" + (folder / "job.nc").string() + "\n\n" + why, "Error "},
        {"SAVE DXF", &writeDxfButton, folder / "job.dxf",
         "The DXF drawing could not be written to\n" + (folder / "job.dxf").string() + "\n\n" + why, "Error "},
        {"EXIT", &exitButton, cfg, "Save File Error\n" + why, "Unable to create the file C:\\kelvor\\kelvor.cfg"},
    };
    constexpr rlim_t kLimit = 100;  // bytes: less than any of the three texts
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.file != cfg) std::ofstream(c.file) << "the operator's own";
        const std::string old = read_bytes(c.file);
        if (c.file != cfg) pt::queue_file(c.file.string());
        pt::clear_boxes();
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = kLimit;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        pt::send_click(*c.button);
        setrlimit(RLIMIT_FSIZE, &saved);
        ASSERT_EQ(pt::boxes().size(), 1u);
        EXPECT_EQ(pt::boxes()[0].text, c.box);
        EXPECT_EQ(pt::boxes()[0].title, c.title);
        EXPECT_EQ(pt::boxes()[0].style, 0x2010);
        EXPECT_EQ(read_bytes(c.file), old);
        for (const auto& e : fs::directory_iterator(c.file.parent_path()))
            EXPECT_NE(e.path().filename().string().front(), '.') << "temporary file left: " << e.path();
    }
    fs::remove_all(folder);
}

// Whatever refuses SAVE CNC FILE or SAVE DXF, its box names the file and says
// why; what was there stays, and no temporary file is left.
TEST_F(ProtectedFiles, ARefusedSaveSaysWhy) {
    const fs::path folder = start_with_a_drawing_and_a_jobs_folder();
    testsupport::FullDisk fullDisk, readOnlyDisk;
    const bool disks = fullDisk.mounted() && readOnlyDisk.mounted();
    for (const char* ext : {".nc", ".dxf"}) {
        if (disks) {
            std::ofstream(fullDisk.path(std::string("job") + ext)) << "the operator's own";
            std::ofstream(readOnlyDisk.path(std::string("job") + ext)) << "the operator's own";
        }
        fs::create_directories(folder / (std::string("busy") + ext) / "inside");
    }
    if (disks) {
        fullDisk.fill();
        ASSERT_TRUE(readOnlyDisk.make_read_only());
    }
    std::ofstream(folder / "plain") << "the operator's own";
    for (const char* ext : {".nc", ".dxf"}) {
        fs::create_symlink(folder / (std::string("loop2") + ext), folder / (std::string("loop1") + ext));
        fs::create_symlink(folder / (std::string("loop1") + ext), folder / (std::string("loop2") + ext));
    }
    struct Case {
        const char* name;
        fs::path file;  // without the extension the command gives it
        const char* reason;
    };
    const Case cases[] = {
        {"a loop of links", folder / "loop1", "Its path has a loop of links."},
        {"a path longer than a path can be", testsupport::path_of_more_than_4_kb(folder, "job"), "Its name is too long."},
        {"a folder", folder / "busy", "It is a folder, not a file."},
        {"a path through a file", folder / "plain" / "job", "A part of its path is a file, not a folder."},
        {"a name longer than a name can be", folder / std::string(260, 'n'), "Its name is too long."},
        {"a full disk", fullDisk.path("job"), "The disk is full."},
        {"a read-only disk", readOnlyDisk.path("job"), "The disk is read-only."},
    };
    for (const SaveCommand& command : kSaveCommands) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(command.name) + ", " + c.name);
            if (!c.file.string().starts_with(folder.string()) && !disks) continue;
            fs::path file = c.file;
            file += command.ext;
            std::error_code ec;
            const bool there = fs::is_regular_file(file, ec);
            const std::string before = there ? read_bytes(file) : "";
            pt::clear_boxes();
            pt::queue_file(file.string());
            pt::send_click(*command.button);
            EXPECT_EQ(box_texts(), (std::vector<std::string>{command.box + file.string() + "\n\n" + c.reason}));
            EXPECT_EQ(pt::boxes().at(0).style, 0x2010);
            if (there) {
                EXPECT_EQ(read_bytes(file), before);
            }
            for (const fs::path& dir : {folder, fullDisk.dir(), readOnlyDisk.dir()})
                for (const auto& e : fs::directory_iterator(dir.empty() ? folder : dir))
                    EXPECT_NE(e.path().filename().string().front(), '.') << "temporary file left: " << e.path();
        }
    }
    EXPECT_TRUE(fs::is_directory(folder / "busy.nc" / "inside"));
    fs::remove_all(folder);
    if (!disks) GTEST_SKIP() << "no right to mount a small file system here; the other causes were tried";
}

// A file picked for OPEN NC FILE (or IMPORT DXF) that cannot be read: the
// box names it and says why in the program's own words, and nothing is
// loaded.
TEST_F(ProtectedFiles, AFileAnImportCannotReadIsRefusedWithWhy) {
    start();
    editor::popupOpen = 0;
    const fs::path folder = fs::path(std::getenv("KELVOR_ROOT")) / "jobs";
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const char* ext : {".nc", ".dxf"}) {
        fs::create_symlink(folder / (std::string("loop2") + ext), folder / (std::string("loop1") + ext));
        fs::create_symlink(folder / (std::string("loop1") + ext), folder / (std::string("loop2") + ext));
    }
    std::ofstream(folder / "plain") << "the operator's own";
    struct Case { const char* name; Control* button; fs::path file; const char* reason; };
    const Case cases[] = {
        {"OPEN NC FILE, a loop of links", &openNcButton, folder / "loop1.nc", "Its path has a loop of links."},
        {"OPEN NC FILE, a path longer than a path can be", &openNcButton,
         testsupport::path_of_more_than_4_kb(folder, "job.nc"), "Its name is too long."},
        {"OPEN NC FILE, a name longer than a name can be", &openNcButton, folder / (std::string(256, 'n') + ".nc"),
         "Its name is too long."},
        {"OPEN NC FILE, a path through a file", &openNcButton, folder / "plain" / "job.nc",
         "A part of its path is a file, not a folder."},
        {"OPEN NC FILE, no such file", &openNcButton, folder / "gone.nc", "The file does not exist."},
        // The memory of this process as a file: its first read fails.
        {"OPEN NC FILE, a file whose reading fails", &openNcButton, "/proc/self/mem",
         "The disk failed while it was read."},
        {"IMPORT DXF, a loop of links", &importDxfButton, folder / "loop1.dxf", "Its path has a loop of links."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pt::clear_boxes();
        pt::queue_file(c.file.string());
        pt::send_click(*c.button);
        EXPECT_EQ(box_texts(),
                  (std::vector<std::string>{"The file cannot be read:\n" + c.file.string() + "\n\n" + c.reason}));
        EXPECT_TRUE(model::drawing.empty());
    }
    fs::remove_all(folder);
}

// A pipe or a device picked for IMPORT DXF or OPEN NC FILE: the import says
// the file cannot be read, and why, without waiting on it or reading it
// without end; the drawing stays as it was.
TEST_F(ProtectedFiles, APipeOrADevicePickedForImportIsRefused) {
    start();
    editor::popupOpen = 0;
    const fs::path folder = fs::path(std::getenv("KELVOR_ROOT")) / "jobs";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path fifo = folder / "part.dxf", zero = folder / "zero.nc";
    ASSERT_TRUE(testsupport::make_fifo(fifo));
    fs::create_symlink("/dev/zero", zero);
    struct Case { const char* name; Control* button; fs::path file; const char* reason; };
    const Case cases[] = {
        {"IMPORT DXF, a pipe", &importDxfButton, fifo, "It is a pipe, not a file."},
        {"IMPORT DXF, a link to /dev/zero", &importDxfButton, zero, "It is a device, not a file."},
        {"OPEN NC FILE, a pipe", &openNcButton, fifo, "It is a pipe, not a file."},
        {"OPEN NC FILE, a link to /dev/zero", &openNcButton, zero, "It is a device, not a file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pt::clear_boxes();
        pt::queue_file(c.file.string());
        testsupport::PipeWatch watch(fifo);
        pt::send_click(*c.button);
        EXPECT_FALSE(watch.stop()) << "the import waited for a writer";
        EXPECT_EQ(box_texts(),
                  (std::vector<std::string>{"The file cannot be read:\n" + c.file.string() + "\n\n" + c.reason}));
        EXPECT_TRUE(model::drawing.empty());
    }
    EXPECT_TRUE(testsupport::is_fifo(fifo));
    fs::remove_all(folder);
}

}  // namespace
