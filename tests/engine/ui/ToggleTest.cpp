/*
 * Checks that toggles flip on a tap, show their state in a checkmark and, inside a group, switch
 * one another off. MakeToggle builds each toggle and has it write its name and new state into one
 * shared list, so the tests can check the order of changes across toggles as well as the final
 * states.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::testing {
namespace {

class ToggleTest : public UiFixture {
protected:
    std::vector<std::string> heard;

    Toggle& MakeToggle(const std::string& name, const Vec2& position) {
        SceneObject& object = Panel(canvasObject, name, {100, 100}, position);
        auto& toggle = object.AddComponent<Toggle>();
        SceneObject& check = Panel(object, "check", {50, 50});
        // The checkmark covers the toggle's centre, so it must let taps through to the toggle's
        // own image.
        check.GetComponent<Image>()->SetRaycastTarget(false);
        toggle.SetCheckmark(check.GetComponent<Image>());
        toggle.AddValueChangedListener(
            [this, name](bool on) { heard.push_back(name + (on ? " on" : " off")); });
        return toggle;
    }
};

TEST_F(ToggleTest, ClickFlipsItAndTheCheckmarkFollows) {
    Toggle& sound = MakeToggle("sound", Vec2{0.0f});
    EXPECT_FALSE(sound.Checkmark()->Enabled());
    Tap(ScreenCentre);
    EXPECT_TRUE(sound.IsOn());
    EXPECT_TRUE(sound.Checkmark()->Enabled());
    Tap(ScreenCentre);
    // The silent change is not heard, and setting the same state again is no change, so the list
    // holds only the two taps.
    sound.SetIsOnWithoutNotify(true);
    sound.SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"sound on", "sound off"}));
    EXPECT_TRUE(sound.Checkmark()->Enabled());
}

TEST_F(ToggleTest, GroupKeepsExactlyOneOn) {
    auto& group = canvasObject.AddComponent<ToggleGroup>();
    Toggle& common = MakeToggle("common", {-200, 0});
    Toggle& rare = MakeToggle("rare", {0, 0});
    Toggle& epic = MakeToggle("epic", {200, 0});
    for (Toggle* toggle : {&common, &rare, &epic}) {
        // Joining while off switches nothing on: the first change heard below is "common on".
        toggle->SetGroup(&group);
    }
    common.SetIsOn(true);
    // Only rare lies under this point, as the toggles are 100 wide and 200 apart.
    Tap(ScreenCentre);
    EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{&rare});
    EXPECT_FALSE(common.Checkmark()->Enabled());

    // The last one on stays on unless the group allows none.
    Tap(ScreenCentre);
    EXPECT_TRUE(rare.IsOn());
    // The old toggle reports off before the new one reports on, and the refused second tap reports
    // nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"common on", "common off", "rare on"}));
    group.SetAllowSwitchOff(true);
    Tap(ScreenCentre);
    EXPECT_FALSE(group.AnyTogglesOn());

    // A toggle that joins while on turns the others off.
    epic.SetGroup(nullptr);
    common.SetIsOn(true);
    epic.SetIsOnWithoutNotify(true);
    epic.SetGroup(&group);
    EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{&epic});
}

}  // namespace
}  // namespace engine::testing
