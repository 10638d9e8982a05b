#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/ScrollRect.h"

namespace engine::testing {
namespace {

class EventSystemTest : public UiFixture {
protected:
    // Two buttons side by side, 200 units apart.
    SceneObject& left = MakeButton("left", {-200, 0});
    SceneObject& right = MakeButton("right", {200, 0});
    const Vec2 onLeft = ScreenCentre + Vec2{-200, 0};
    const Vec2 onRight = ScreenCentre + Vec2{200, 0};
    const Vec2 onNothing = ScreenCentre + Vec2{0, 600};
    std::vector<std::string> clicks;

    // Runs while left and right are being initialised, before `clicks` is constructed, so it must
    // not touch that list itself. The listener does so only once a click arrives, and holds its
    // own copy of the name because it outlives this call.
    SceneObject& MakeButton(const std::string& name, const Vec2& position) {
        SceneObject& object = Panel(canvasObject, name, {150, 100}, position);
        auto& button = object.AddComponent<Button>();
        button.SetTargetGraphic(object.GetComponent<Image>());
        button.AddClickListener([this, name] { clicks.push_back(name); });
        return object;
    }
    static Button& ButtonOf(SceneObject& object) { return *object.GetComponent<Button>(); }
};

// Notes every drag call that reaches it.
class DragJournal final : public Component, public DragHandler {
public:
    std::vector<std::string> calls;

    void OnBeginDrag(const PointerEvent& /*event*/) override { calls.push_back("begin"); }
    void OnDrag(const PointerEvent& /*event*/) override { calls.push_back("drag"); }
    void OnEndDrag(const PointerEvent& /*event*/) override { calls.push_back("end"); }
};

TEST_F(EventSystemTest, ClickNeedsDownAndUpOnTheSameButton) {
    struct Case {
        const char* name;
        Vec2 down, up;
        std::vector<std::string> clicks;
    };
    const Case cases[] = {
        {"down and up on it", onLeft, onLeft, {"left"}},
        {"up on another button", onLeft, onRight, {}},
        {"up off any button", onLeft, onNothing, {}},
        {"down off any button", onNothing, onLeft, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.clear();
        events.PointerDown(0, c.down);
        // Passes through the midpoint so that the release does not come straight after the press.
        // Between the two buttons that point lies over neither.
        events.PointerMove(0, (c.down + c.up) * 0.5f);
        events.PointerUp(0, c.up);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_FALSE(ButtonOf(left).IsPressed());
    }

    // Wandering off and coming back before the release is still a click.
    clicks.clear();
    events.PointerDown(0, onLeft);
    events.PointerMove(0, onNothing);
    events.PointerUp(0, onLeft);
    EXPECT_EQ(clicks, std::vector<std::string>{"left"});
}

// The button leaves the pressed state on release even when the pointer is somewhere else by then.
TEST_F(EventSystemTest, PressedStateLastsForThePress) {
    Button& button = ButtonOf(left);
    events.PointerDown(0, onLeft);
    EXPECT_EQ(button.State(), SelectionState::Pressed);
    EXPECT_EQ(left.GetComponent<Image>()->DrawColor(), button.Colors().pressed);
    events.PointerUp(0, onNothing);
    EXPECT_EQ(button.State(), SelectionState::Normal);

    // A press whose object goes inactive ends with it and leaves no click behind.
    events.PointerDown(0, onLeft);
    left.SetActive(false);
    EXPECT_FALSE(button.IsPressed());
    // The release comes while the object is inactive. Reactivating it afterwards must not bring
    // the old press back.
    events.PointerUp(0, onLeft);
    left.SetActive(true);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(button.State(), SelectionState::Normal);
}

TEST_F(EventSystemTest, ButtonThatIsNotInteractableBlocksButDoesNotClick) {
    // A third button under the left one shows that the left one still takes the pointer.
    SceneObject& under = MakeButton("under", {-200, 0});
    under.GetTransform().SetSiblingIndex(0);
    for (const bool throughGroup : {false, true}) {
        SCOPED_TRACE(throughGroup ? "group" : "own flag");
        if (throughGroup) {
            // Undoes the first pass, so that the group alone disables the button in the second.
            ButtonOf(left).SetInteractable(true);
            left.AddComponent<CanvasGroup>().SetInteractable(false);
        } else {
            ButtonOf(left).SetInteractable(false);
        }
        EXPECT_EQ(ButtonOf(left).State(), SelectionState::Disabled);
        EXPECT_TRUE(events.IsPointerOverInterface(onLeft));
        events.PointerDown(0, onLeft);
        EXPECT_FALSE(ButtonOf(left).IsPressed());
        events.PointerUp(0, onLeft);
        // A direct call is refused too. The empty list also shows that the button underneath got
        // nothing.
        ButtonOf(left).Click();
        EXPECT_TRUE(clicks.empty());
    }
}

// Clicks are recorded in the order of release, so the finger that went down second is listed
// first.
TEST_F(EventSystemTest, FingersPressIndependently) {
    events.PointerDown(0, onLeft);
    events.PointerDown(1, onRight);
    events.PointerUp(1, onRight);
    events.PointerUp(0, onLeft);
    EXPECT_EQ(clicks, (std::vector<std::string>{"right", "left"}));

    // A press whose release was lost is dropped when the same finger goes down again.
    events.PointerDown(0, onLeft);
    events.PointerDown(0, onRight);
    events.PointerUp(0, onRight);
    EXPECT_EQ(clicks.back(), "right");
    EXPECT_EQ(clicks.size(), 3u);
    EXPECT_FALSE(ButtonOf(left).IsPressed());

    // After the cancel the release finds no press, though it lands on the same button.
    events.PointerDown(2, onLeft);
    events.PointerCancel(2);
    events.PointerUp(2, onLeft);
    EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(EventSystemTest, ListenersCanBeRemovedEvenWhileTheyRun) {
    Button& button = ButtonOf(left);
    int second = 0;
    int late = 0;
    int secondId = 0;
    // secondId is captured by reference because it gets its value only after this listener is
    // registered. The listener removes one that has not run yet and adds another, both during the
    // same click.
    const int firstId = button.AddClickListener([&] {
        button.RemoveClickListener(secondId);
        button.AddClickListener([&] { ++late; });
    });
    secondId = button.AddClickListener([&] { ++second; });
    Tap(onLeft);
    // The removed listener is skipped at once, while the added one waits for the next click. The
    // single entry in `clicks` comes from the fixture's listener.
    EXPECT_EQ(second, 0);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(clicks.size(), 1u);

    // The first removal also stops further `late` listeners from being added, so the second tap
    // runs exactly one.
    EXPECT_TRUE(button.RemoveClickListener(firstId));
    EXPECT_FALSE(button.RemoveClickListener(firstId));
    Tap(onLeft);
    EXPECT_EQ(late, 1);
}

// The view spans 300 to 700 units below the screen centre. Scrolled to the top, the 100-unit row
// fills its upper edge, so its centre lies 350 below.
TEST_F(EventSystemTest, DragInsideAScrollViewTakesThePressFromTheButton) {
    SceneObject& view = Panel(canvasObject, "view", {400, 400}, {0, -500});
    auto& scroll = view.AddComponent<ScrollRect>();
    SceneObject& content = Element(view, "content", {400, 1000});
    scroll.SetContent(&RectOf(content));
    scroll.SetHorizontal(false);
    scroll.SetVerticalNormalizedPosition(1.0f);
    SceneObject& row = Panel(content, "row", {400, 100}, {0, 450});
    row.AddComponent<Button>().AddClickListener([this] { clicks.push_back("row"); });
    const Vec2 onRow = ScreenCentre + Vec2{0, -350};
    ASSERT_EQ(events.Raycast(onRow), row.GetComponent<Image>());

    // A small wobble stays a tap.
    events.PointerDown(0, onRow);
    events.PointerMove(0, onRow + Vec2{0, 6});
    events.PointerUp(0, onRow + Vec2{0, 6});
    EXPECT_EQ(clicks, std::vector<std::string>{"row"});

    // Moving 80 units is enough to start a drag: the scroll view takes the press over, and the
    // release gives no second click. The content is 600 units taller than the view, so the
    // position falls by 80 / 600, from 1 to about 0.867.
    events.PointerDown(0, onRow);
    events.PointerMove(0, onRow + Vec2{0, 80});
    EXPECT_FALSE(row.GetComponent<Button>()->IsPressed());
    events.PointerUp(0, onRow + Vec2{0, 80});
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.0f - 80.0f / 600.0f, 1e-4f);
}

// References between components of the cloned object must point into the clone. If the copy kept
// the original's image as its target, pressing one button would tint the other.
TEST_F(EventSystemTest, ClonedButtonIsAControlOfItsOwn) {
    SceneObject& copy = runtime.Clone(left);
    Button& copied = ButtonOf(copy);
    EXPECT_EQ(copied.TargetGraphic(), copy.GetComponent<Image>());
    EXPECT_EQ(copy.GetComponent<Image>()->TintSource(), &copied);
    EXPECT_EQ(left.GetComponent<Image>()->TintSource(), &ButtonOf(left));

    // The copy lies over the original, and is not wired to the original's listeners.
    events.PointerDown(0, onLeft);
    EXPECT_TRUE(copied.IsPressed());
    EXPECT_FALSE(ButtonOf(left).IsPressed());
    events.PointerUp(0, onLeft);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, CurrentIsTheFirstLiveEventSystem) {
    EXPECT_EQ(EventSystem::Current(), &events);
    // Must exist before the second system is created, since adding that component is what logs the
    // warning.
    LogCapture log;
    auto& second = scene.CreateObject("second").AddComponent<EventSystem>();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "another event system"));
    EXPECT_EQ(EventSystem::Current(), &events);

    events.SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(), &second);
    // A disabled system ignores input, even when called directly.
    events.PointerDown(0, onLeft);
    EXPECT_FALSE(events.IsPressed(0));

    // The first system is still disabled, so with the second gone none is left to be current.
    runtime.Destroy(second.GetSceneObject());
    runtime.Step();
    EXPECT_EQ(EventSystem::Current(), nullptr);
}

// The drag target is found once, at the press; a target that stops being live or goes before the
// drag ends hears nothing more, and what it was is never called again.
TEST_F(EventSystemTest, DragTargetThatStopsOrGoesMidDragHearsNoMore) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "disabled");
        SceneObject& strip = Panel(canvasObject, "strip", {600, 100}, {0, -500});
        auto& journal = strip.AddComponent<DragJournal>();
        const Vec2 onStrip = ScreenCentre + Vec2{0, -500};
        events.PointerDown(0, onStrip);
        events.PointerMove(0, onStrip + Vec2{40, 0});
        events.PointerMove(0, onStrip + Vec2{80, 0});
        EXPECT_EQ(journal.calls, (std::vector<std::string>{"begin", "drag", "drag"}));

        std::vector<std::string>* heard = &journal.calls;
        std::vector<std::string> kept;
        if (destroy) {
            kept = journal.calls;
            heard = &kept;
            runtime.Destroy(strip);
            runtime.Step();
        } else {
            journal.SetEnabled(false);
        }
        events.PointerMove(0, onStrip + Vec2{120, 0});
        events.PointerUp(0, onStrip + Vec2{120, 0});
        EXPECT_EQ(*heard, (std::vector<std::string>{"begin", "drag", "drag"}));
        if (!destroy) {
            runtime.Destroy(strip);
            runtime.Step();
        }
    }
}

}  // namespace
}  // namespace engine::testing
