/*
 * Checks how nested canvas groups combine into the alpha, interactable and raycast state that an
 * element sees. A table gives settings for a window and a button inside it, and a label below the
 * button reads the result. The state is computed both upwards from the label and downwards from
 * the window, and the two must agree, as must the colour the label is drawn with.
 */
#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::testing {
namespace {

using CanvasGroupInheritanceTest = UiFixture;

// The defaults describe a group that changes nothing, so `{}` in the table is neutral. Rows are
// filled by position, which makes the field order part of the table's meaning.
struct GroupSettings {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocks = true;
    bool ignoreParents = false;
    bool enabled = true;
};

void Apply(SceneObject& object, const GroupSettings& settings) {
    auto& group = object.AddComponent<CanvasGroup>();
    group.SetAlpha(settings.alpha);
    group.SetInteractable(settings.interactable);
    group.SetBlocksRaycasts(settings.blocks);
    group.SetIgnoreParentGroups(settings.ignoreParents);
    group.SetEnabled(settings.enabled);
}

// Alphas multiply (0.5 * 0.4 = 0.2), while a flag holds only if no group on the way clears it.
// Ignoring parents keeps just the button's own 0.5, and a disabled group counts as absent.
TEST_F(CanvasGroupInheritanceTest, GroupsCombineDownTheTree) {
    struct Case {
        const char* name;
        GroupSettings window;
        GroupSettings button;
        float alpha;
        bool interactable;
        bool blocks;
    };
    const Case cases[] = {
        {"window faded out", {0.0f}, {1.0f}, 0.0f, true, true},
        {"alphas multiply", {0.5f}, {0.4f}, 0.2f, true, true},
        {"window not interactable", {1.0f, false}, {}, 1.0f, false, true},
        {"window lets touches through", {1.0f, true, false}, {}, 1.0f, true, false},
        {"button turns itself off", {}, {1.0f, false, false}, 1.0f, false, false},
        {"button ignores the window", {0.0f, false, false}, {0.5f, true, true, true}, 0.5f, true, true},
        {"disabled window group", {0.0f, false, false, false, false}, {}, 1.0f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& window = Element(canvasObject, "window", {500, 500});
        SceneObject& button = Element(window, "button", {100, 100});
        SceneObject& label = Panel(button, "label", {50, 50});
        Apply(window, c.window);
        Apply(button, c.button);

        // What the button's subtree sees, read upwards and walked downwards alike.
        const CanvasGroup::State resolved = CanvasGroup::Resolve(label);
        // Each call folds one object into the state of its parent, so the order must run from the
        // window down. The label has no group and passes the state on unchanged.
        const CanvasGroup::State walked = CanvasGroup::Below(
            CanvasGroup::Below(CanvasGroup::Below(CanvasGroup::State{}, window), button), label);
        for (const CanvasGroup::State& state : {resolved, walked}) {
            EXPECT_FLOAT_EQ(state.alpha, c.alpha);
            EXPECT_EQ(state.interactable, c.interactable);
            EXPECT_EQ(state.blocksRaycasts, c.blocks);
        }
        EXPECT_FLOAT_EQ(label.GetComponent<Image>()->DrawColor().a, c.alpha);
        // Destruction takes effect during the step. Without both lines the next case would be
        // built beside this one's window.
        runtime.Destroy(window);
        runtime.Step();
    }
}

}  // namespace
}  // namespace engine::testing
