#include "game/ui/play/SaveFailureBannerBuilder.h"

#include "game/kit/InterfaceKit.h"
#include "game/kit/InterfaceStyle.h"
#include "game/kit/Term.h"
#include "game/ui/play/SaveFailureBanner.h"

namespace game {
namespace {

// The strip's top edge: just below the HUD's level bar, and short enough to end above the praise
// words.
constexpr engine::Vec2 StripPosition{0.0f, -175.0f};
constexpr engine::Vec2 StripSize{900.0f, 90.0f};

}  // namespace

void AddSaveFailureBanner(engine::SceneObject& parent) {
    engine::SceneObject& root = kit::AddFill(parent, "SaveFailureBanner").GetSceneObject();
    engine::Image& strip = kit::AddPanel(
        root, "SaveFailureStrip", {.anchor = {0.5f, 1.0f}, .position = StripPosition, .size = StripSize},
        style::Red, style::CornerRadius);
    kit::AddLabel(strip.GetSceneObject(), "SaveFailureText",
                  {.size = {StripSize.x - 60.0f, StripSize.y - 20.0f}}, kit::Term("InGame/Notice/SaveFailed"),
                  {.fontSize = style::BodyFontSize, .shrinksToFit = true});
    engine::SceneObject& panel = strip.GetSceneObject();
    panel.SetActive(false);
    root.AddComponent<SaveFailureBanner>(panel);
}

}  // namespace game
