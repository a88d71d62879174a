// The clone buttons: counts and spacing from their fields, one snapshot per
// press, the prompts, the buffer and its clearing, and the refusals.
#include "edit_tools_fixture.h"

#include "model/curves.h"

namespace edtest {
namespace {

class CloneButtons : public EditToolsTest {
protected:
    // A closed 10 x 10 square at the origin, selected and measured.
    static void square_selected() {
        model::drawing = {entity(1, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}})};
        select_all(1);
        model::selectedClosed = 1;
        model::selection_bounds();
    }
    // The four buttons, each with the box it shows when it has nothing to clone.
    static constexpr std::pair<platform::Control*, const char*> kButtons[] = {
        {&handles::cloneRightButton, "Nothing selected to clone RIGHT"},
        {&handles::cloneRightNcButton, "Nothing selected to clone RIGHT without connection"},
        {&handles::cloneUpButton, "Nothing selected to clone UP"},
        {&handles::cloneUpNcButton, "Nothing selected to clone UP without connection"},
    };
    static void fields(const char* space, const char* pcs) {
        using namespace handles;
        platform::set_text(spaceRightField, space);
        platform::set_text(spaceUpField, space);
        platform::set_text(pcsRightField, pcs);
        platform::set_text(pcsUpField, pcs);
    }
};

TEST_F(CloneButtons, RightThreeCopiesJoinedBelowTheParts) {
    square_selected();
    fields("5", "3");
    platform::test::click(handles::cloneRightButton);
    EXPECT_EQ(model::undo_depth(), 1u);
    ASSERT_EQ(model::drawing.size(), 1u);
    const XYs e = xy_of(1);
    // Source, then per copy: down to 2.5 below, across, up into the copy.
    ASSERT_EQ(e.size(), 5u + 3 * 7);
    EXPECT_EQ(XYs(e.begin() + 4, e.begin() + 12), (XYs{{0, 0}, {0, -2.5}, {15, -2.5}, {15, 0}, {25, 0},
                                                        {25, 10}, {15, 10}, {15, 0}}));
    EXPECT_EQ(e.back(), (std::pair<double, double>{45, 0}));
    EXPECT_EQ(view::promptText, " NEW OBJECT DIMENSION : W:55.0  H:12.5 ");
    EXPECT_EQ(view::statusText, " CLONE BUFFER FILL WITH ENTITY NR: 0 RMOUSE TO CLEAR");
    EXPECT_EQ(view::statusColor, rgb(255, 255, 0));
    EXPECT_EQ(marked_points(), 0);
    EXPECT_TRUE(numbered());
    EXPECT_EQ(record(0).entity_no, 1) << "the cutting path was rebuilt";
    // The next press continues the row where this one ended.
    fields("5", "1");
    platform::test::click(handles::cloneRightButton);
    EXPECT_EQ(xy_of(1).back(), (std::pair<double, double>{60, 0}));
    EXPECT_EQ(model::undo_depth(), 2u);
}

TEST_F(CloneButtons, UpShowsItsOwnPromptAndUpNcTruncatesTheCount) {
    square_selected();
    fields("2", "1");
    platform::test::click(handles::cloneUpButton);
    EXPECT_EQ(view::promptText, " NEW OBJECT DIMENSION : W:10.0    H:22.0                          ");
    EXPECT_EQ(xy_of(1).back(), (std::pair<double, double>{0, 12}));

    square_selected();
    model::cloneBuffer.clear();
    fields("abc", "2.9");
    platform::test::click(handles::cloneUpNcButton);
    ASSERT_EQ(model::drawing.size(), 3u);
    EXPECT_EQ(xy_of(2)[0], (std::pair<double, double>{0, 10})) << "letters in Space count as 0";
    EXPECT_EQ(xy_of(3)[0], (std::pair<double, double>{0, 20}));
    EXPECT_TRUE(numbered());
}

TEST_F(CloneButtons, CountThatIsNotANumberStillPushesASnapshot) {
    square_selected();
    fields("0", "x");
    platform::test::click(handles::cloneRightNcButton);
    EXPECT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(model::undo_depth(), 1u);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(CloneButtons, TheBufferServesRightButNotUp) {
    square_selected();
    platform::test::click(handles::cloneRightButton);
    editor::selectionActive = 0;
    platform::test::click(handles::cloneRightButton);
    // The buffer's square, a further square width along: the copy starts at 20.
    EXPECT_EQ(xy_of(1).back(), (std::pair<double, double>{20, 0}));
    platform::test::click(handles::cloneUpButton);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Nothing selected to clone UP");
    EXPECT_EQ(boxes()[0].title, "Info message - Select entity ");
    EXPECT_EQ(model::undo_depth(), 2u);
}

TEST_F(CloneButtons, BufferStatusNamesTheEntityEachButtonTakes) {
    // The buffer holds the first of three squares, the second is selected and
    // the last new entity was number 7: CLONE UP names the selected entity,
    // the other three buttons the new entity's number.
    struct Case { platform::Control* button; int number; };
    const Case cases[] = {
        {&handles::cloneRightButton, 7},
        {&handles::cloneRightNcButton, 7},
        {&handles::cloneUpButton, 2},
        {&handles::cloneUpNcButton, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        model::drawing = {entity(1, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}),
                          entity(2, {{20, 0}, {30, 0}, {30, 10}, {20, 10}, {20, 0}}),
                          entity(3, {{40, 0}, {50, 0}, {50, 10}, {40, 10}, {40, 0}})};
        select_all(2);
        model::selectedClosed = 1;
        model::selection_bounds();
        model::cloneBuffer = model::drawing[0];
        model::newEntityNo = 7;
        view::statusText.clear();
        fields("0", "1");
        platform::test::click(*c.button);
        EXPECT_EQ(view::statusText,
                  " CLONE BUFFER FILL WITH ENTITY NR: " + std::to_string(c.number) + " RMOUSE TO CLEAR");
        EXPECT_EQ(view::statusColor, rgb(255, 255, 0));
    }
}

TEST_F(CloneButtons, RightClickEndsTheSelectionAndEmptiesTheBuffer) {
    square_selected();
    platform::test::click(handles::cloneRightButton);
    ASSERT_FALSE(model::cloneBuffer.empty());
    right();
    EXPECT_TRUE(model::cloneBuffer.empty());
    EXPECT_EQ(editor::selectionActive, 0);
    EXPECT_EQ(view::statusText, kIdle);
    platform::test::click(handles::cloneRightButton);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Nothing selected to clone RIGHT");
}

TEST_F(CloneButtons, NothingToCloneIsRefusedWithoutASnapshot) {
    for (auto [button, text] : kButtons) {
        SCOPED_TRACE(text);
        model::drawing = {entity(1, {{0, 0}, {10, 0}})};
        editor::selectionActive = 0;
        platform::test::clear_boxes();
        platform::test::click(*button);
        // Selected, but no point marked: nothing to copy either.
        editor::selectionActive = 1;
        platform::test::click(*button);
        ASSERT_EQ(boxes().size(), 2u);
        for (const auto& b : boxes()) {
            EXPECT_EQ(b.text, text);
            EXPECT_EQ(b.title, "Info message - Select entity ");
            EXPECT_EQ(b.style, platform::kStyleNotice);
        }
        EXPECT_EQ(model::undo_depth(), 0u);
        EXPECT_EQ(xy_of(1), (XYs{{0, 0}, {10, 0}}));
    }
    // CLONE UP on an empty drawing does nothing at all.
    model::drawing.clear();
    platform::test::clear_boxes();
    platform::test::click(handles::cloneUpButton);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(model::undo_depth(), 0u);
}

// A clone button pressed while another tool owns the mouse shows the busy box
// and changes nothing; the armed tool stays armed. Once the right button has
// ended the tool, the same press clones.
TEST_F(CloneButtons, EveryButtonRefusesWhileAnotherToolIsArmed) {
    const std::pair<platform::Control*, const int*> tools[] = {
        {&handles::joinButton, &editor::joinMode},
        {&handles::lineButton, &editor::lineMode},
    };
    const XYs square{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    for (auto [button, name] : kButtons)
        for (auto [toolButton, mode] : tools) {
            SCOPED_TRACE(name);
            SCOPED_TRACE(*toolButton == handles::joinButton ? "JOIN armed" : "LINE armed");
            square_selected();
            model::cloneBuffer.clear();
            model::clear_undo();
            fields("5", "2");
            platform::test::click(*toolButton);
            ASSERT_EQ(editor::busyFlag, 1);
            const int armedMode = *mode;
            const std::size_t depth = model::undo_depth();
            platform::test::clear_boxes();

            platform::test::click(*button);
            ASSERT_EQ(boxes().size(), 1u);
            EXPECT_EQ(boxes()[0].text, kBusyText);
            EXPECT_EQ(boxes()[0].title, "Illogical action");
            ASSERT_EQ(model::drawing.size(), 1u);
            EXPECT_EQ(xy_of(1), square);
            EXPECT_EQ(model::undo_depth(), depth);
            EXPECT_TRUE(model::cloneBuffer.empty());
            EXPECT_EQ(editor::busyFlag, 1);
            EXPECT_EQ(*mode, armedMode);

            right();
            ASSERT_EQ(editor::busyFlag, 0);
            square_selected();
            platform::test::clear_boxes();
            platform::test::click(*button);
            EXPECT_TRUE(boxes().empty());
            std::size_t points = 0;
            for (const model::Entity& e : model::drawing) points += e.size();
            EXPECT_GT(points, square.size()) << "the press after the tool ended clones";
        }
}

// A count whose copies would not fit in the cutting path is refused before
// anything changes.
TEST_F(CloneButtons, CountBeyondTheCuttingPathIsRefused) {
    for (const char* pcs : {"200000", "99999999999", "1e30"}) {  // the last two beyond the int range
        SCOPED_TRACE(pcs);
        square_selected();
        model::cloneBuffer.clear();
        platform::test::clear_boxes();
        fields("0", pcs);
        platform::test::click(handles::cloneRightButton);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].title, "Illogical Action");
        EXPECT_NE(boxes()[0].text.find("TOO MANY COPIES"), std::string::npos);
        EXPECT_NE(boxes()[0].text.find(std::to_string(model::kMaxCurvePoints)), std::string::npos);
        EXPECT_EQ(model::drawing[0].size(), 5u);
        EXPECT_TRUE(model::cloneBuffer.empty());
        EXPECT_EQ(model::undo_depth(), 0u);
    }
    // The largest count that fits is made.
    square_selected();
    const long long most = (model::kMaxCurvePoints - 5) / 7;
    platform::test::clear_boxes();
    fields("1", std::to_string(most).c_str());
    platform::test::click(handles::cloneRightButton);
    EXPECT_EQ(static_cast<long long>(model::drawing[0].size()), 5 + 7 * most);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(CloneButtons, UndoTakesBackThePressAndEmptiesTheBuffer) {
    square_selected();
    fields("1", "4");
    platform::test::click(handles::cloneRightNcButton);
    ASSERT_EQ(model::drawing.size(), 5u);
    undo_button();
    EXPECT_EQ(model::drawing.size(), 1u);
    EXPECT_TRUE(model::cloneBuffer.empty());
}

}  // namespace
}  // namespace edtest
