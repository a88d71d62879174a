// CH ORDER and the order dialog.
#include "commands_fixture.h"

namespace edtest {
namespace {

class Order : public CommandTest {
protected:
    // Entities A, B, C, D told apart by their first x (1, 2, 3, 4); C selected.
    static void abcd() {
        // Entity i starts at x = i, so order() reads {1, 2, 3, 4} until something moves. For
        // example, C moved to position 1 reads {3, 1, 2, 4}.
        model::drawing.clear();
        for (int i = 1; i <= 4; ++i) model::drawing.push_back(entity(i, {{double(i), 0}, {double(i), 5}}));
        // Entity C is the picked one, so every case moves entity 3.
        select_all(3);
    }
    // Returns the entities in their current order, each named by the x of its first point.
    static std::vector<int> order() {
        std::vector<int> out;
        for (const auto& e : model::drawing) out.push_back(static_cast<int>(e[0].x));
        return out;
    }
    // Types the text into the number field and presses ACCEPT, just as the operator does.
    static void accept(const char* text) {
        platform::set_text(handles::orderNumberField, text);
        platform::test::click(handles::orderAcceptButton);
    }
};

TEST_F(Order, MovesTheSelectedEntity) {
    // Worked cases: "4" sends C past D, giving {1, 2, 4, 3}. "3" leaves the order as it was. "2.5"
    // is accepted and acts like 3 (see the status text below), so nothing moves.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"1", {3, 1, 2, 4}}, {"2", {1, 3, 2, 4}}, {"4", {1, 2, 4, 3}}, {"3", {1, 2, 3, 4}}, {"2.5", {1, 2, 3, 4}},
    };
    for (const auto& [text, result] : cases) {
        SCOPED_TRACE(text);
        abcd();
        // Opening the dialog marks the editor busy and completes the range label with the count,
        // 4.
        platform::test::click(handles::reorderButton);
        EXPECT_EQ(editor::busyFlag, 1);
        EXPECT_TRUE(platform::is_visible(handles::orderWindow));
        EXPECT_EQ(platform::get_text(handles::orderRangeLabel), "ENTER NEW ORDER NUMBER - FROM 1 TO 4");
        accept(text);
        EXPECT_EQ(order(), result);
        EXPECT_TRUE(numbered());
        EXPECT_EQ(editor::busyFlag, 0);
        EXPECT_FALSE(platform::is_visible(handles::orderWindow));
        // The status reports 3 for "2.5", the position it was taken as; std::stoi would read it as
        // 2, so that case is written out.
        const int n = std::string(text) == "2.5" ? 3 : std::stoi(text);
        EXPECT_EQ(view::statusText, " ORDER CHANGED ON SELECTED OBJECT FROM: 3 TO: " + std::to_string(n));
        // The selection follows the moved entity.
        EXPECT_EQ(model::drawing.at(editor::selectedIndex - 1)[0].x, 3);
        // Reordering pushes no undo snapshot.
        EXPECT_EQ(model::undo_depth(), 0u);
    }
}

TEST_F(Order, OutOfRangeKeepsTheDialogOpen) {
    // Numbers beyond the int range among them: 2^31 and 2^32 + 1 (which a
    // wrapping conversion would take for 1), and far beyond.
    for (const char* text : {"0", "5", "abc", "2147483648", "4294967297", "99999999999", "-99999999999",
                             "1e300", "1e999"}) {
        SCOPED_TRACE(text);
        abcd();
        // Boxes from earlier iterations are cleared, so boxes()[0] is the one raised by this
        // value.
        platform::test::clear_boxes();
        // The command is started directly here. busyFlag stays 1 after each refused value, so the
        // reset at the end of the loop keeps the next iteration's call from being refused as busy.
        editor::change_order();
        accept(text);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, "OUT OF RANGE - VALUE BETWEEN 1 AND 4 EXPECTED\nTRY AGAIN");
        EXPECT_EQ(boxes()[0].title, "Illogical Action");
        EXPECT_EQ(order(), (std::vector<int>{1, 2, 3, 4}));
        // The dialog stays open for another try, so the editor remains busy.
        EXPECT_EQ(editor::busyFlag, 1);
        editor::busyFlag = 0;
    }
}

// A one-entity drawing is refused before the dialog opens, so busyFlag never gets set.
TEST_F(Order, OneEntityIsRefusedAndLeavesNothingBusy) {
    model::drawing = {entity(1, {{0, 0}, {1, 1}})};
    select_all(1);
    editor::change_order();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "THERE IS ONLY ONE OBJECT, NO NEED TO CHANGE THE ORDER");
    EXPECT_EQ(editor::busyFlag, 0);
    EXPECT_FALSE(platform::is_visible(handles::orderWindow));
}

TEST_F(Order, NothingSelectedAndBusy) {
    abcd();
    editor::selectionActive = 0;
    editor::change_order();
    // The two refusals are checked in order: first no selection with the editor not busy, then a
    // selection while the editor is busy.
    editor::selectionActive = 1;
    editor::busyFlag = 1;
    editor::change_order();
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].text, "NOTHING SELECTED TO CHANGE ORDER ");
    EXPECT_EQ(boxes()[1].text, kBusyText);
}

// ACCEPT checks again: the right button dropped the selection, or entities
// were deleted while the dialog was open.
TEST_F(Order, AcceptChecksTheDrawingAgain) {
    abcd();
    editor::change_order();
    // The right button drops the selection while the dialog is open. ACCEPT then moves nothing,
    // but it still closes the dialog and frees the editor.
    right();
    accept("1");
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(editor::busyFlag, 0);
    EXPECT_FALSE(platform::is_visible(handles::orderWindow));

    abcd();
    editor::change_order();
    // Only two entities remain, so the picked position 3 is gone; accepting "1" leaves the two
    // survivors in place.
    model::drawing.resize(2);
    accept("1");
    EXPECT_EQ(order(), (std::vector<int>{1, 2}));

    abcd();
    editor::change_order();
    // The range is worked out again at ACCEPT time. With three entities left, "4" is out of range
    // and the message names 3 as the limit.
    model::drawing.resize(3);
    accept("4");
    EXPECT_EQ(boxes().back().text, "OUT OF RANGE - VALUE BETWEEN 1 AND 3 EXPECTED\nTRY AGAIN");
}

}  // namespace
}  // namespace edtest
