#include "model_fixture.h"

#include "model/queries.h"
#include "view/view.h"

namespace {
using namespace model;
using modeltest::entity;

class EntityQueries : public modeltest::ModelTest {
protected:
    void select(int index) {
        editor::selectionActive = 1;
        editor::selectedIndex = index;
    }
};

TEST(ClosedEntity, FirstAndLastPointDecideExactly) {
    struct Case { const char* what; Entity e; bool closed; };
    const Case cases[] = {
        {"two coinciding points", entity(1, {{3, 4}, {3, 4}}), true},
        {"same x, other y", entity(1, {{3, 4}, {8, 8}, {3, 5}}), false},
        {"closed square", entity(1, {{0, 0}, {10, 0}, {10, 10}, {0, 0}}), true},
        {"a hair apart", entity(1, {{0, 0}, {10, 0}, {1e-12, 0}}), false},
        {"one point", entity(1, {{3, 4}}), true},
        {"no point", Entity{}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_closed(c.e), c.closed) << c.what;
}

TEST_F(EntityQueries, PolyTypeClassifiesTheSelectedEntity) {
    drawing = {entity(1, {{0, 0}, {5, 0}}), entity(2, {{0, 0}, {5, 0}, {5, 5}, {0, 0}})};
    select(2);
    EXPECT_FALSE(entity_poly_type());
    EXPECT_EQ(selectedClosed, 1);
    EXPECT_EQ(selectedPolyType, "CLOSED");
    EXPECT_EQ(drawing[1][0].closed_flag, 1);

    drawing[0][0].closed_flag = 1;
    select(1);
    EXPECT_FALSE(entity_poly_type());
    EXPECT_EQ(selectedClosed, 0);
    EXPECT_EQ(selectedPolyType, "OPEN");
    EXPECT_EQ(drawing[0][0].closed_flag, 0);
}

TEST_F(EntityQueries, PolyTypeWithoutSelectionGivesItsBoxAndKeepsTheState) {
    drawing = {entity(1, {{0, 0}, {5, 0}, {0, 0}})};
    editor::selectionActive = 0;
    editor::selectedIndex = 1;
    selectedClosed = 0;
    const auto fault = entity_poly_type();
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->text, "ERROR IN POLTYP [shape_ID]");
    EXPECT_EQ(fault->title, "UNEXPECTED EVENT");
    EXPECT_EQ(fault->style, 0x2030);
    EXPECT_EQ(selectedClosed, 0);
    EXPECT_EQ(drawing[0][0].closed_flag, 0);
}

TEST_F(EntityQueries, PolyTypeOnAnIndexOutsideTheDrawingOrAnEmptyEntityDoesNothing) {
    drawing = {entity(1, {{0, 0}, {5, 0}, {0, 0}}), Entity{}};
    for (int index : {0, -1, 2, 3}) {
        selectedClosed = 7;
        selectedPolyType = "unchanged";
        select(index);
        EXPECT_FALSE(entity_poly_type()) << "index " << index;
        EXPECT_EQ(selectedClosed, 7) << "index " << index;
        EXPECT_EQ(selectedPolyType, "unchanged") << "index " << index;
    }
}

TEST_F(EntityQueries, MarkClosedEntitiesFlagsEveryFirstPoint) {
    drawing = {entity(1, {{0, 0}, {5, 0}, {0, 0}}), entity(2, {{1, 1}, {1, 9}}), Entity{},
               entity(4, {{2, 2}, {2, 2}}), entity(5, {{0, 3}, {4, 3}})};
    drawing[1][0].closed_flag = 1;
    drawing[4][0].closed_flag = 1;
    mark_closed_entities();
    EXPECT_EQ(entityCount, 5);
    EXPECT_EQ(drawing[0][0].closed_flag, 1);
    EXPECT_EQ(drawing[1][0].closed_flag, 0) << "same x but other y is open";
    EXPECT_EQ(drawing[3][0].closed_flag, 1);
    EXPECT_EQ(drawing[4][0].closed_flag, 0) << "other x is open too";
}

TEST_F(EntityQueries, SelectionBoundsMeasuresInsideTheSearchStart) {
    struct Case { const char* what; Entity e; double w, h, minX, minY; };
    const Case cases[] = {
        {"plain", entity(1, {{10, 20}, {110, 20}, {110, 70}, {10, 70}, {10, 20}}), 100, 50, 10, 20},
        {"negative x measures from 0", entity(1, {{-30, 5}, {-10, 15}}), 0 - (-30), 10, -30, 5},
        {"one point", entity(1, {{40, 60}}), 40 - 40, 0, 40, 60},
    };
    for (const Case& c : cases) {
        drawing = {c.e};
        select(1);
        cloneEndX = 99;
        selection_bounds();
        EXPECT_EQ(boundsMinX, c.minX) << c.what;
        EXPECT_EQ(boundsMinY, c.minY) << c.what;
        EXPECT_EQ(boundsWidth, c.w) << c.what;
        EXPECT_EQ(boundsHeight, c.h) << c.what;
        EXPECT_EQ(objectWidth, c.w) << c.what;
        EXPECT_EQ(objectHeight, c.h) << c.what;
        EXPECT_EQ(cloneEndX, 0) << c.what;
    }
}

TEST_F(EntityQueries, SelectionBoundsWithoutAValidSelectionGivesMinus7000) {
    drawing = {entity(1, {{10, 20}, {110, 70}})};
    struct Case { int active, index; };
    for (Case c : {Case{0, 1}, Case{1, 0}, Case{1, 2}}) {
        editor::selectionActive = c.active;
        editor::selectedIndex = c.index;
        selection_bounds();
        EXPECT_EQ(boundsWidth, -7000) << c.active << "/" << c.index;
        EXPECT_EQ(boundsHeight, -7000) << c.active << "/" << c.index;
        EXPECT_EQ(objectWidth, -7000);
    }
}

TEST_F(EntityQueries, ShowNewSizeWritesThePrompt) {
    struct Case { Entity e; const char* prompt; double w, h; };
    const Case cases[] = {
        {entity(1, {{20, 30}, {120, 30}, {120, 80}, {20, 80}, {20, 30}}),
         " OBJECT NEW SIZE: W:100.00   H:50.00 ", 100, 50},
        {Entity{}, " OBJECT NEW SIZE: W:99999.00   H:99999.00 ", 99999, 99999},
        {entity(1, {{-5, -5}, {-1, -2}}), " OBJECT NEW SIZE: W:5.00   H:5.00 ", 5, 5},
    };
    for (const Case& c : cases) {
        lastEditedEntity = c.e;
        view::show_new_size();
        EXPECT_EQ(view::promptText, c.prompt);
        EXPECT_EQ(newSizeWidth, c.w);
        EXPECT_EQ(newSizeHeight, c.h);
    }
}

TEST_F(EntityQueries, ClearMarksUnmarksEveryPointOnly) {
    drawing = {entity(1, {{0, 0}, {1, 1}}), entity(2, {{2, 2}})};
    for (Entity& e : drawing)
        for (PointRow& p : e) p.selected = 1;
    editor::selectionActive = 1;
    clear_marks();
    for (const Entity& e : drawing)
        for (const PointRow& p : e) EXPECT_EQ(p.selected, 0);
    EXPECT_EQ(editor::selectionActive, 1);
}

}  // namespace
