// The main window's layout: every control of the layout table exists after
// start-up at its place and size with its caption, kind, parent and picture,
// and the facts of the layout that are easy to get wrong hold.
#include "platform/handles.h"
#include "app/main_window.h"
#include "resources/picture_faces.h"
#include "app/startup.h"
#include "platform/platform.h"
#include "platform/test_api.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {
using namespace handles;
namespace pt = platform::test;

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        pt::reset();
        pt::set_screen_size(1920, 1080);
        ASSERT_TRUE(app::start_up());
    }
    // The created control of the table row with this caption and place.
    static Control find(const std::string& caption, int x, int y) {
        for (const auto* table : {&app::main_window_controls(), &app::other_window_controls()})
            for (const auto& row : *table)
                if (row.caption == caption && row.x == x && row.y == y) return app::id_of(row);
        return 0;
    }
};

void expect_row(const app::ControlSpec& row) {
    SCOPED_TRACE(std::string("\"") + row.caption + "\" at " + std::to_string(row.x) + "," +
                 std::to_string(row.y));
    Control id = app::id_of(row);
    ASSERT_TRUE(platform::exists(id));
    EXPECT_EQ(platform::kind_of(id), row.kind);
    EXPECT_EQ(platform::parent_of(id), row.parent ? *row.parent : 0);
    int x = -1, y = -1, w = -1, h = -1;
    platform::get_position(id, x, y, w, h);
    EXPECT_EQ(x, row.x);
    EXPECT_EQ(y, row.y);
    EXPECT_EQ(w, row.w);
    if (row.kind != platform::Kind::ComboBox) {
        EXPECT_EQ(h, row.h);
    }
    if (row.kind != platform::Kind::Pixmap && row.kind != platform::Kind::ScrollBar) {
        EXPECT_EQ(platform::get_text(id), row.caption);
    }
    if (row.picture) {
        Control bmp = resources::button_bitmap(row.picture);
        EXPECT_NE(bmp, 0) << row.picture;
        EXPECT_EQ(platform::bitmap_of(id), bmp) << row.picture;
    }
}

TEST_F(MainWindow, EveryControlOfTheLayoutIsWhereTheTableSays) {
    for (const auto& row : app::main_window_controls()) expect_row(row);
}

TEST_F(MainWindow, EveryOtherWindowOfStartUpIsWhereTheTableSays) {
    for (const auto& row : app::other_window_controls()) expect_row(row);
}

TEST_F(MainWindow, MainWindowIsAFramelessScreen) {
    int x, y, w, h;
    platform::get_position(mainWindow, x, y, w, h);
    EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({0, 0, 1920, 1080}));
    EXPECT_EQ(platform::kind_of(mainWindow), platform::Kind::Window);
    platform::get_position(canvas, x, y, w, h);
    EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({5, 35, 1700, 825}));
    platform::surface_size(canvasPixmap, w, h);
    EXPECT_EQ(w, 1700);
    EXPECT_EQ(h, 825);
}

TEST_F(MainWindow, PictureButtonsShowTheirPictureNotTheirCaption) {
    struct Case { const char* caption; int x, y; const char* picture; int pw, ph; };
    for (Case c : {Case{"DISTANCE", 5, 899, "SEGM. SELECT", 160, 36},
                   Case{"DISTANCE", 325, 936, "DISTANCE", 160, 36},
                   Case{"CH ORDER", 165, 899, "REORDER", 160, 36},
                   Case{"POINT", 485, 899, "INSERT POINT", 160, 36},
                   Case{"POINT", 9, 282, "POINT", 160, 36},
                   Case{"SHEETS CALC", 1750, 355, "PLATES", 160, 36},
                   Case{"RECTANGLES", 1750, 395, "2D/3D GRID", 160, 36},
                   Case{"OPEN NC FILE", 1750, 123, "LOAD CNC FILE", 160, 36},
                   Case{"WRITE DXF FILE", 1750, 161, "SAVE DXF", 160, 36},
                   Case{"MAKE NC PROGRAM  ", 1750, 198, "SAVE CNC FILE", 160, 36},
                   Case{"F6 MOVE SEL.", 966, 862, "MOVE", 160, 36},
                   Case{"GRID", 1248, 899, "GRID ON", 140, 36},
                   Case{"STROKE11", 242, 978, "PROFILE 11", 46, 46},
                   Case{"", 1554, 1043, "EXIT", 101, 35},
                   Case{"", 1454, 1043, "CLEAR BUFFER", 101, 35}}) {
        SCOPED_TRACE(std::string(c.caption) + " -> " + c.picture);
        Control id = find(c.caption, c.x, c.y);
        ASSERT_NE(id, 0);
        Control bmp = platform::bitmap_of(id);
        EXPECT_EQ(bmp, resources::button_bitmap(c.picture));
        int w = 0, h = 0;
        platform::bitmap_size(bmp, w, h);
        EXPECT_EQ(w, c.pw);
        EXPECT_EQ(h, c.ph);
    }
}

TEST_F(MainWindow, PictureButtonsAndTheirBitmapsAreAllThere) {
    int buttons = 0;
    std::set<Control> shown;
    for (const auto& row : app::main_window_controls())
        if (row.kind == platform::Kind::PictureButton) {
            ++buttons;
            shown.insert(platform::bitmap_of(app::id_of(row)));
        }
    // 46 on the window itself, 8 in the draw group, 4 in the cloning group,
    // each with a picture of its own.
    EXPECT_EQ(buttons, 58);
    EXPECT_EQ(shown.size(), 58u);
    for (const char* alt : {"GRID OFF", "SNAP OFF", "ORTHO OFF", "OSNAP END ENABLED", "CLOSE"})
        EXPECT_NE(resources::button_bitmap(alt), 0) << alt;
}

TEST_F(MainWindow, CombosSpeedBarAndFieldsStartAsTheLayoutSays) {
    EXPECT_EQ(platform::items(curveAngleCombo),
              (std::vector<std::string>{"0.5", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                                        "11", "12", "13", "14", "15", "16", "17", "18", "20", "45",
                                        "60", "72", "90", "135"}));
    EXPECT_EQ(platform::items(scalePrecisionCombo),
              (std::vector<std::string>{"low", "medium", "high"}));
    EXPECT_EQ(platform::items(scaleModeCombo), (std::vector<std::string>{"2D", "1D H", "1D V"}));
    for (Control c : {curveAngleCombo, scalePrecisionCombo, scaleModeCombo})
        EXPECT_EQ(platform::get_text(c), "");
    EXPECT_EQ(platform::scroll_pos(speedBar), 40);
    EXPECT_EQ(platform::get_text(fileNameField), "No file loaded");
    EXPECT_EQ(platform::get_text(aboutButton), "KELVOR v3.O3");
    EXPECT_EQ(platform::get_text(webHelpButton), "KELVOR WEB HELP ");
    // The rectangle maker starts with the vertical cycle chosen.
    EXPECT_TRUE(platform::is_checked(verticalCycleCheck));
}

TEST_F(MainWindow, WindowsOtherThanTheMainWindowStartHidden) {
    for (Control c : {runWindow, splashPopup, keyHelpPopup, arcDialog, orderWindow, ncLoadWindow,
                      ncFileViewer, importDxfWindow, sheetCalcWindow, rectMakerWindow})
        EXPECT_FALSE(platform::is_visible(c)) << c;
}

}  // namespace
