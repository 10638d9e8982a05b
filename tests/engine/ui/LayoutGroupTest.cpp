/*
 * Checks where the vertical and grid layout groups put the children of a list, and how a list
 * grows to fit them. Each test adds a group to the shared list, fills it with elements and
 * compares screen corners worked out by hand from the list's edges, padding and spacing. Layout
 * happens either at once through Apply or during a frame through runtime.Step, so expectations
 * come after one of the two.
 */
#include "UiFixture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::testing {
namespace {

// A 500 x 600 list at the screen centre: from (290, 660) to (790, 1260).
class LayoutGroupTest : public UiFixture {
protected:
    SceneObject& list = Element(canvasObject, "list", {500, 600});
};

TEST_F(LayoutGroupTest, VerticalGroupStacksActiveChildrenInOrder) {
    auto& group = list.AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: the inner area runs from x 310 to 780 and from y 660
    // to 1230.
    group.SetPadding({20, 10, 30, 0});
    group.SetSpacing(5);
    SceneObject& first = Element(list, "first", {100, 100});
    SceneObject& hidden = Element(list, "hidden", {100, 100});
    SceneObject& second = Element(list, "second", {200, 50});
    SceneObject& third = Element(list, "third", {100, 100}, {999, 999});
    RectOf(third).SetAnchors({0, 0}, {0.5f, 0});  // stretched children keep their size
    // Half the list's width less 150 is 250 - 150 = 100, so the child is 100 x 100 like the first
    // one.
    RectOf(third).SetSizeDelta({-150, 100});
    // An inactive child takes neither height nor spacing: second starts 5 below first, at 1230 -
    // 100 - 5 = 1125.
    hidden.SetActive(false);
    group.Apply();

    ExpectScreenRect(RectOf(first), {310, 1130}, {410, 1230});
    ExpectScreenRect(RectOf(second), {310, 1075}, {510, 1125});
    ExpectScreenRect(RectOf(third), {310, 970}, {410, 1070});

    struct Case {
        Alignment alignment;
        bool controlWidth;
        Vec2 firstMin;
        float firstWidth;
    };
    // MiddleCenter leaves (570 - 260) / 2 = 155 above the block, so first has its bottom at 1230 -
    // 155 - 100 = 975. LowerRight rests the block on 660, which puts first at 660 + 260 - 100 =
    // 820. Controlled width fills 500 - 20 - 10 = 470.
    const Case cases[] = {
        {Alignment::MiddleCenter, false, {495, 975}, 100},  // a block of 260 centred in 570
        {Alignment::LowerRight, false, {680, 820}, 100},
        {Alignment::UpperLeft, true, {310, 1130}, 470},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        group.SetChildAlignment(c.alignment);
        group.SetControlChildWidth(c.controlWidth);
        group.Apply();
        ExpectNear(Vec2{RectOf(first).WorldCorners()[0]}, c.firstMin);
        EXPECT_FLOAT_EQ(RectOf(first).Size().x, c.firstWidth);
    }
}

TEST_F(LayoutGroupTest, ListFitsItsHeightAndRelaysOutInLateUpdate) {
    // Anchor and pivot at the top edge pin the list to y 1920, so a change of height moves only
    // its bottom.
    RectOf(list).SetAnchors({0.5f, 1}, {0.5f, 1});
    RectOf(list).SetPivot({0.5f, 1});
    RectOf(list).SetAnchoredPosition(Vec2{0.0f});
    auto& group = list.AddComponent<VerticalLayoutGroup>();
    group.SetFitHeightToContent(true);
    group.SetPadding({0, 0, 10, 10});
    group.SetSpacing(10);
    Element(list, "row", {500, 100});
    // No Apply here: the frame itself must do the layout. The height is 10 + 100 + 10 = 120.
    runtime.Step();
    EXPECT_FLOAT_EQ(RectOf(list).Size().y, 120.0f);

    // A row that grows and a row added mid-frame are laid out before the frame ends.
    RectOf(list.GetTransform().GetChild(0).GetSceneObject()).SetHeight(150);
    SceneObject& added = Element(list, "added", {500, 100});
    runtime.Step();
    // 10 + 150 + 10 + 100 + 10 = 280, and the added row's top is at 1920 - 10 - 150 - 10 = 1750.
    EXPECT_FLOAT_EQ(RectOf(list).Size().y, 280.0f);
    ExpectScreenRect(RectOf(added), {290, 1650}, {790, 1750});

    // Nested lists: the inner one's fitted height counts in the outer one.
    SceneObject& inner = Element(list, "inner", {500, 0});
    inner.AddComponent<VerticalLayoutGroup>().SetFitHeightToContent(true);
    Element(inner, "a", {500, 40});
    Element(inner, "b", {500, 40});
    // One call on the outer group has to fit the inner list first: 40 + 40 = 80, then 280 + 10 +
    // 80 = 370. Using the inner height of 0 would give 290.
    group.Apply();
    EXPECT_FLOAT_EQ(RectOf(inner).Size().y, 80.0f);
    EXPECT_FLOAT_EQ(RectOf(list).Size().y, 370.0f);
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheUpperLeft) {
    auto& grid = list.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 80});
    grid.SetSpacing({15, 10});
    grid.SetPadding({10, 10, 10, 10});
    for (int i = 0; i < 5; ++i) {
        // The size of 1 x 1 is replaced by the cell size.
        Element(list, "cell", {1, 1});
    }
    struct Case {
        GridConstraint constraint;
        int count;
        int columns;
        int rows;
    };
    // Five cells in two fixed rows need three columns, and in two fixed columns three rows. Nine
    // columns are cut to the five cells there are.
    const Case cases[] = {
        {GridConstraint::Flexible, 1, 4, 2},  // 4 x 100 + 3 x 15 = 445 fits 480, a fifth does not
        {GridConstraint::FixedColumnCount, 2, 2, 3},
        {GridConstraint::FixedRowCount, 2, 3, 2},
        {GridConstraint::FixedColumnCount, 9, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.constraint));
        grid.SetConstraint(c.constraint, c.count);
        grid.Apply();
        int columns = 0;
        int rows = 0;
        // 480 is the list's width without its left and right padding.
        grid.GridShape(5, 480, columns, rows);
        EXPECT_EQ(columns, c.columns);
        EXPECT_EQ(rows, c.rows);
        // The last cell sits in the last row, at its column.
        const int column = 4 % c.columns;
        const int row = 4 / c.columns;
        // The first cell's upper-left corner is (300, 1250), and steps are cell plus spacing: 115
        // across, 90 down. With three columns the last cell is at column 1, row 1, so its
        // lower-left corner is (415, 1080).
        const Vec2 expectedMin{300.0f + column * 115.0f, 1250.0f - 80.0f - row * 90.0f};
        SceneObject& last = list.GetTransform().GetChild(4).GetSceneObject();
        ExpectScreenRect(RectOf(last), expectedMin, expectedMin + Vec2{100, 80});
    }

    // Cells and gaps of no width leave nothing to divide the available width by; the columns must
    // still come out as the number of cells.
    grid.SetCellSize({0, 0});
    grid.SetSpacing({0, 0});
    grid.SetConstraint(GridConstraint::Flexible);
    int columns = 0;
    int rows = 0;
    grid.GridShape(5, 480, columns, rows);
    EXPECT_EQ(columns, 5);
}

}  // namespace
}  // namespace engine::testing
