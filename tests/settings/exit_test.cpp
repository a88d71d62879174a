// EXIT: the machine position into the record, the file written whole, and
// the main window closed whatever the outcome.
#include "windows/controls_fixture.h"
#include "app/settings_handlers.h"
#include "model/drawing.h"
#include "view/view.h"
#include "platform/test_api.h"
#include "support/plain_user.h"
#include "support/pipes_and_devices.h"

#include <cerrno>
#include <cstring>
#include <optional>

using namespace settings_test;

using ExitCommand = ControlsFixture;

TEST_F(ExitCommand, WithoutAFileDefaultsAreWrittenAndReadBack) {
    windows::read_config_file_and_show_notices();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, settings::kMissingFileText);
    app::apply_config_and_redraw();
    platform::test::clear_boxes();
    platform::open_window(handles::mainWindow, 0);

    platform::test::click(handles::exitButton);
    const std::string written = slurp(config_file());
    EXPECT_EQ(written.size(), 717u);
    EXPECT_EQ(written, settings::defaultConfigLine);
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(platform::is_visible(handles::mainWindow));

    const settings::ConfigRecord before = settings::configRecord;
    settings::reset_settings_state();
    windows::read_config_file_and_show_notices();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(settings::configRecord, before);
}

TEST_F(ExitCommand, StoresTheMachinePositionInMillimetres) {
    windows::read_config_file_and_show_notices();
    app::apply_config_and_redraw();
    settings::machinePosX = 4000;
    settings::machinePosY = -41;
    settings::machinePosZ = 0;  // unmoved: element 7 keeps its 0.0031
    app::onClick_go_exit();

    EXPECT_DOUBLE_EQ(settings::element(5), 100);
    EXPECT_DOUBLE_EQ(settings::element(6), -1.025);
    EXPECT_DOUBLE_EQ(settings::element(7), 0.0031);
    EXPECT_EQ(settings::fileOutData, settings::configRecord);
    const std::string written = slurp(config_file());
    EXPECT_EQ(written.rfind("2000.0000@1000.0000@900.0000@0.0000@100.0000@-1.0250@0.0031@", 0), 0u);

    // The next start turns the millimetres back into the same steps.
    settings::reset_settings_state();
    windows::read_config_file_and_show_notices();
    app::apply_config_and_redraw();
    EXPECT_EQ(settings::machinePosX, 4000);
    EXPECT_EQ(settings::machinePosY, -41);
}

TEST_F(ExitCommand, ShortRecordWritesNothing) {
    put_config("old");
    settings::configRecord.assign(10, 1.0);
    app::onClick_go_exit();
    EXPECT_EQ(slurp(config_file()), "old");
    EXPECT_TRUE(boxes().empty());

    settings::configRecord.assign(11, 1.0);
    app::onClick_go_exit();
    // Elements 5 to 7 take the machine position, 0 steps.
    std::string eleven;
    for (int i = 1; i <= 11; ++i) eleven += i >= 5 && i <= 7 ? "0.0000@" : "1.0000@";
    EXPECT_EQ(slurp(config_file()), eleven);
}

TEST_F(ExitCommand, FailedWriteIsReportedAndTheProgramStillEnds) {
    windows::read_config_file_and_show_notices();
    app::apply_config_and_redraw();
    platform::test::clear_boxes();
    std::filesystem::create_directories(config_file());  // the file's place is taken
    platform::open_window(handles::mainWindow, 0);

    app::onClick_go_exit();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Save File Error\nIt is a folder, not a file.");
    EXPECT_EQ(boxes()[0].title, "Unable to create the file C:\\kelvor\\kelvor.cfg");
    EXPECT_EQ(boxes()[0].style, 0x2010);
    EXPECT_FALSE(platform::is_visible(handles::mainWindow));
}

TEST_F(ExitCommand, SettingsChangedDuringTheRunAreSaved) {
    using namespace handles;
    windows::read_config_file_and_show_notices();
    app::apply_config_and_redraw();
    type_enter(gridSpacingField, "20");
    platform::test::click(snapSizeButton1);
    platform::test::choose_item(scaleModeCombo, "1D V");
    platform::test::click(machineTypeRadio1);
    platform::test::click(settingsCloseButton);
    app::onClick_go_exit();

    settings::reset_settings_state();
    windows::read_config_file_and_show_notices();
    EXPECT_DOUBLE_EQ(settings::element(55), 20);
    EXPECT_DOUBLE_EQ(settings::element(58), 1);
    EXPECT_DOUBLE_EQ(settings::element(24), 3);
    EXPECT_DOUBLE_EQ(settings::element(51), 1);
}

namespace {

// What EXIT shows when it leaves the file as it was.
const std::string kSaveTitle = "Unable to create the file C:\\kelvor\\kelvor.cfg";
const std::string kNotSaved = "\nThe settings were not saved; the file is left as it was";

}  // namespace

TEST_F(ExitCommand, AFileThatCouldNotBeReadIsNotReplaced) {
    // Root may read any file whatever its mode: a folder or a loop of links
    // in the file's place cannot be read by anybody, a file of mode 000 by
    // nobody but root.
    const auto file = config_file();
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path&);
        std::string reason;
        bool asPlainUser;
    };
    // The plain user's case stays last: without that user's ids it is skipped.
    const Case cases[] = {
        {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directories(f / "inner"); },
         "It is a folder, not a file.", false},
        {"a loop of links",
         [](const std::filesystem::path& f) {
             std::filesystem::create_symlink(f.string() + ".loop", f);
             std::filesystem::create_symlink(f, f.string() + ".loop");
         },
         "Its path has a loop of links.", false},
        {"a link to a name longer than a name can be",
         [](const std::filesystem::path& f) {
             std::filesystem::create_symlink(f.parent_path() / std::string(256, 'n'), f);
         },
         "Its name is too long.", false},
        {"a link to a path through a file",
         [](const std::filesystem::path& f) {
             put_config(settings::defaultConfigLine);
             std::filesystem::rename(f, f.string() + ".loop");
             std::filesystem::create_symlink(f.string() + ".loop/inner.cfg", f);
         },
         "A part of its path is a file, not a folder.", false},
        {"mode 000",
         [](const std::filesystem::path& f) {
             put_config(settings::defaultConfigLine);
             std::filesystem::permissions(f, std::filesystem::perms::none);
         },
         "There is no permission to read it.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        remove_config();
        std::filesystem::remove(file.string() + ".loop");
        std::filesystem::create_directories(file.parent_path());
        c.make(file);
        platform::test::clear_boxes();
        std::optional<testsupport::AsPlainUser> as;
        if (c.asPlainUser) {
            as.emplace();
            if (!as->ok()) GTEST_SKIP() << "cannot take a plain user's ids for " << c.name;
        }
        windows::read_config_file_and_show_notices();
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text,
                  "Unable to read Kelvor.cfg file \n" + c.reason +
                      "\nInitializing with default parameters\nEXIT will leave the file as it is");
        EXPECT_EQ(boxes()[0].style, 0x2010);
        EXPECT_EQ(settings::configRecord, settings::ConfigRecord(kDefaults.begin(), kDefaults.end()));
        app::apply_config_and_redraw();
        platform::test::clear_boxes();
        platform::open_window(handles::mainWindow, 0);

        app::onClick_go_exit();
        as.reset();
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, "Kelvor.cfg could not be read at start-up: " + c.reason + kNotSaved);
        EXPECT_EQ(boxes()[0].title, kSaveTitle);
        EXPECT_EQ(boxes()[0].style, 0x2010);
        EXPECT_FALSE(platform::is_visible(handles::mainWindow));
        EXPECT_FALSE(std::filesystem::exists(kept_config_file()));
        const auto status = std::filesystem::symlink_status(file);
        if (c.asPlainUser) {
            EXPECT_EQ(status.permissions(), std::filesystem::perms::none);
            EXPECT_EQ(slurp(file), settings::defaultConfigLine);  // read back as root
        } else {
            EXPECT_NE(status.type(), std::filesystem::file_type::regular);
        }
    }
    std::filesystem::remove(file.string() + ".loop");
}

TEST_F(ExitCommand, ADamagedFileIsKeptBesideTheNewOne) {
    std::vector<std::string> tokens = default_tokens();
    tokens[13] = "2500.0000@";  // "@@" after element 14
    const std::string damaged = line_of_tokens(tokens) + "\nthe rest of the file\n";
    put_config(damaged);
    windows::read_config_file_and_show_notices();
    app::apply_config_and_redraw();
    platform::test::clear_boxes();
    platform::open_window(handles::mainWindow, 0);

    app::onClick_go_exit();
    EXPECT_EQ(slurp(config_file()), settings::defaultConfigLine);
    EXPECT_EQ(slurp(kept_config_file()), damaged);  // every byte, lines and all
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Kelvor.cfg was damaged: the old file is kept as C:\\kelvor\\kelvor.cfg.bad");
    EXPECT_FALSE(platform::is_visible(handles::mainWindow));

    // Once replaced, the file is whole: the next EXIT keeps nothing.
    std::filesystem::remove(kept_config_file());
    platform::test::clear_boxes();
    app::onClick_go_exit();
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(std::filesystem::exists(kept_config_file()));
}

// A damaged file that EXIT can no longer read, for another reason than that
// it is gone, cannot be kept: it is not replaced, and the box says why.
TEST_F(ExitCommand, ADamagedFileThatCanNoLongerBeReadIsNotReplaced) {
    const auto file = config_file();
    struct Case {
        const char* name;
        void (*change)(const std::filesystem::path&);  // what becomes of the file after start-up
        std::string reason;
        bool asPlainUser;
        bool (*leftAsItWas)(const std::filesystem::path&) = nullptr;  // but for the plain user's case
    };
    constexpr std::uintmax_t kGrownSize = std::uintmax_t(64) << 30;
    // The plain user's case stays last: without that user's ids it is skipped.
    const Case cases[] = {
        {"a pipe in its place",
         [](const std::filesystem::path& f) {
             std::filesystem::remove(f);
             ASSERT_TRUE(testsupport::make_fifo(f));
         },
         "It is a pipe, not a file.", false, testsupport::is_fifo},
        // Grown, damaged still, past any settings file's size (sparse, so
        // that it takes no room on the disk): read whole it would hold EXIT
        // up and take the memory of its size.
        {"grown past the size of any settings file",
         [](const std::filesystem::path& f) { std::filesystem::resize_file(f, kGrownSize); },
         "It is larger than any file of its kind can be.", false,
         [](const std::filesystem::path& f) { return std::filesystem::file_size(f) == kGrownSize; }},
        // The plain user's own file in the user's own folder, which that user
        // may write but not read: only the missing copy could stop the write.
        {"the plain user's write-only file",
         [](const std::filesystem::path& f) {
             std::filesystem::permissions(f, std::filesystem::perms(0200));
             ASSERT_TRUE(testsupport::give_to_plain_user(f.parent_path()));
             ASSERT_TRUE(testsupport::give_to_plain_user(f));
         },
         "There is no permission to read it.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        remove_config();
        put_config("1@@2@");
        windows::read_config_file_and_show_notices();
        app::apply_config_and_redraw();
        c.change(file);
        std::optional<testsupport::AsPlainUser> as;
        if (c.asPlainUser) {
            as.emplace();
            if (!as->ok()) GTEST_SKIP() << "cannot take a plain user's ids for " << c.name;
        }
        platform::test::clear_boxes();
        platform::open_window(handles::mainWindow, 0);

        app::onClick_go_exit();
        as.reset();
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, "Kelvor.cfg is damaged and could not be kept as C:\\kelvor\\kelvor.cfg.bad\n" +
                                       c.reason + kNotSaved);
        EXPECT_EQ(boxes()[0].title, kSaveTitle);
        EXPECT_FALSE(platform::is_visible(handles::mainWindow));
        EXPECT_FALSE(std::filesystem::exists(kept_config_file()));
        if (c.asPlainUser) {
            EXPECT_EQ(slurp(file), "1@@2@");  // read back as root
        } else {
            EXPECT_TRUE(c.leftAsItWas(file));
        }
    }
}

TEST_F(ExitCommand, ADamagedFileThatCannotBeKeptIsNotReplaced) {
    struct Case {
        const char* name;
        void (*block)();  // what stands in the way of kelvor.cfg.bad
        const char* reason;
    };
    const Case cases[] = {
        {"a folder named kelvor.cfg.bad", [] { std::filesystem::create_directories(kept_config_file() / "x"); },
         "It is a folder, not a file."},
        {"a read-only kelvor.cfg.bad",
         [] {
             std::ofstream(kept_config_file()) << "older";
             std::filesystem::permissions(kept_config_file(), std::filesystem::perms(0444));
         },
         "There is no permission to write it."},
    };
    // A damaged line, and a whole one with a value the program cannot use.
    std::vector<std::string> tokens = default_tokens();
    tokens[13] = "-2500";  // 14 STRAIGHT cutting speed
    const struct { std::string contents, says; } files[] = {
        {"1@@2@", "Kelvor.cfg is damaged and could not be kept as "},
        {line_of_tokens(tokens), "Kelvor.cfg holds settings the program cannot use and could not be kept as "},
    };
    for (const auto& f : files) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", " + f.contents.substr(0, 20));
            remove_config();
            put_config(f.contents);
            c.block();
            windows::read_config_file_and_show_notices();
            app::apply_config_and_redraw();
            platform::test::clear_boxes();
            platform::open_window(handles::mainWindow, 0);

            app::onClick_go_exit();
            EXPECT_EQ(slurp(config_file()), f.contents);
            ASSERT_EQ(boxes().size(), 1u);
            EXPECT_EQ(boxes()[0].text,
                      f.says + "C:\\kelvor\\kelvor.cfg.bad\n" + c.reason + kNotSaved);
            EXPECT_EQ(boxes()[0].title, kSaveTitle);
            EXPECT_FALSE(platform::is_visible(handles::mainWindow));
        }
    }
}

TEST_F(ExitCommand, AReadOnlyFileIsNotReplaced) {
    put_config(settings::defaultConfigLine);
    std::filesystem::permissions(config_file(), std::filesystem::perms(0444));
    windows::read_config_file_and_show_notices();
    app::apply_config_and_redraw();
    settings::set_element(55, 20);  // a setting changed during the run
    platform::test::clear_boxes();
    app::onClick_go_exit();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Save File Error\nThere is no permission to write it.");
    EXPECT_EQ(boxes()[0].title, kSaveTitle);
    EXPECT_EQ(slurp(config_file()), settings::defaultConfigLine);
    EXPECT_EQ(std::filesystem::status(config_file()).permissions(), std::filesystem::perms(0444));
}

TEST_F(ExitCommand, AViewFittedToASmallDrawingIsSavedWithoutANotice) {
    // F4 on an imported drawing of 3 x 2 mm zooms to about 400 pixels per
    // millimetre, beyond what the wheel reaches; the next start must read
    // the saved zoom and origin without calling them unusable.
    windows::read_config_file_and_show_notices();
    app::apply_config_and_redraw();
    model::zoomBox = {3, 0, 2, 0};
    view::zoom_to_box();
    ASSERT_GT(settings::element(40), 300);
    app::onClick_go_exit();

    settings::reset_settings_state();
    platform::test::clear_boxes();
    windows::read_config_file_and_show_notices();
    EXPECT_TRUE(boxes().empty());
    EXPECT_GT(settings::element(40), 300);
}
