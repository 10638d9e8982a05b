/*
 * Drives a drop-down by taps and by direct calls, checking its value, caption, list and change
 * notifications. A tap on the closed control builds a list object with one row per option. A tap
 * on a row picks it, and a tap elsewhere only closes the list. The list object goes away with a
 * later step, so tests step before relying on its absence.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextLabel.h"

namespace engine::testing {
namespace {

// A drop-down 400 x 80 at the screen centre; its rows open below it, 80 units each.
class DropdownTest : public UiFixture {
protected:
    // Members initialise in declaration order: the component and the caption are attached to this
    // object, so it must come first.
    SceneObject& object = Panel(canvasObject, "dropdown", {400, 80});
    Dropdown& dropdown = object.AddComponent<Dropdown>();
    TextLabel& caption = Element(object, "caption", {400, 80}).AddComponent<TextLabel>();
    SceneObject& behind = Panel(canvasObject, "behind", {1000, 1000}, {0, -600});
    std::vector<int> heard;

    // The large panel is created after the drop-down and would cover it, so it is moved to the
    // back. The listener goes on after the options are set.
    DropdownTest() {
        behind.GetTransform().SetSiblingIndex(0);
        dropdown.SetCaption(&caption);
        dropdown.SetOptions({"Level 1", "Level 2", "Level 3"});
        dropdown.AddValueChangedListener([this](int value) { heard.push_back(value); });
    }

    // Centre of a row: row 0 lies 80 units below the screen centre, row 2 lies 240 below.
    static Vec2 Row(int index) { return ScreenCentre - Vec2{0, 80.0f * static_cast<float>(index) + 80.0f}; }
};

TEST_F(DropdownTest, ChoosingARowSetsTheValueAndCloses) {
    EXPECT_EQ(caption.Text(), "Level 1");
    Tap(ScreenCentre);
    ASSERT_TRUE(dropdown.IsExpanded());
    ASSERT_EQ(dropdown.ListObject()->GetTransform().ChildCount(), 3);

    // The open list lies over everything else, even over what is later in the hierarchy.
    Panel(canvasObject, "later", {1000, 1000}, {0, -600});
    EXPECT_EQ(events.Raycast(Row(2))->GetTransform().Parent(), &dropdown.ListObject()->GetTransform());
    Tap(Row(2));
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(caption.Text(), "Level 3");
    EXPECT_EQ(heard, std::vector<int>{2});

    // After the step the list is gone and the caption is the one child left.
    runtime.Step();
    EXPECT_EQ(object.GetTransform().ChildCount(), 1);
}

TEST_F(DropdownTest, TapOutsideClosesWithoutChoosing) {
    bool behindClicked = false;
    behind.AddComponent<Button>().AddClickListener([&] { behindClicked = true; });
    // The three rows end 280 units below the centre, so this point misses the list by 20 and lies
    // over the button behind.
    const Vec2 onBehind = ScreenCentre + Vec2{0, -300};
    Tap(ScreenCentre);
    Tap(onBehind);
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_FALSE(behindClicked);
    EXPECT_TRUE(heard.empty());

    runtime.Step();
    Tap(onBehind);
    EXPECT_TRUE(behindClicked);
}

// Shrinking to one option moves the value from 2 to 0 without a notification. Setting -4 then
// leaves it at 0, which is no change. The listener therefore hears only the first 2, and with no
// options a tap opens nothing.
TEST_F(DropdownTest, NewOptionsKeepTheValueInRangeQuietly) {
    dropdown.SetValue(2);
    dropdown.SetOptions({"English"});
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(dropdown.SelectedText(), "English");
    dropdown.SetValue(-4);
    dropdown.ClearOptions();
    EXPECT_EQ(dropdown.SelectedText(), "");
    Tap(ScreenCentre);
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(heard, std::vector<int>{2});
}

}  // namespace
}  // namespace engine::testing
