#include "game/ui/play/widgets/MoveNavigationJoystickBuilder.h"

#include <algorithm>

#include "game/kit/InterfaceStyle.h"
#include "game/kit/Term.h"

namespace game {
namespace {

using engine::Vec2;

constexpr engine::Color PadColor{1.0f, 1.0f, 1.0f, 0.22f};
constexpr engine::Color PadRimColor{1.0f, 1.0f, 1.0f, 0.4f};
constexpr engine::Color KnobColor{1.0f, 1.0f, 1.0f, 0.75f};
constexpr float InstructionHeight = 80.0f;
// The knob travels this share of the pad's radius to each side.
constexpr float ReachShare = 0.55f;

}  // namespace

MoveNavigationJoystick& AddJoystickHint(engine::SceneObject& parent, const kit::Place& place) {
    engine::SceneObject& hint = kit::AddElement(parent, "JoystickHint", place).GetSceneObject();
    const float padSize = std::max(place.size.y - InstructionHeight, 0.0f);
    const Vec2 padCentre{0.0f, -InstructionHeight * 0.5f};
    engine::Image& rim = kit::AddDisc(hint, "Pad", {0.5f, 0.5f}, padCentre, padSize, PadRimColor);
    kit::AddDisc(rim.GetSceneObject(), "Face", {0.5f, 0.5f}, Vec2{0.0f}, padSize - 16.0f, PadColor);
    kit::AddLabel(rim.GetSceneObject(), "LeftArrow",
                  {.anchor = {0.0f, 0.5f}, .position = {-50.0f, 0.0f}, .size = Vec2{70.0f}}, "\u25C0",
                  {.fontSize = 54.0f});
    kit::AddLabel(rim.GetSceneObject(), "RightArrow",
                  {.anchor = {1.0f, 0.5f}, .position = {50.0f, 0.0f}, .size = Vec2{70.0f}}, "\u25B6",
                  {.fontSize = 54.0f});
    kit::AddLabel(hint, "Instruction",
                  {.anchor = {0.5f, 1.0f}, .size = {place.size.x, InstructionHeight}, .pivot = {0.5f, 1.0f}},
                  kit::Term("Home/HoldAndDrag"), {.fontSize = style::BodyFontSize, .shrinksToFit = true});

    // From the middle out to the left, back, out to the right and back: a thumb steering both ways.
    const float reach = padSize * 0.5f * ReachShare;
    engine::SceneObject& path = kit::AddElement(hint, "FingerPath", {.size = Vec2{0.0f}}).GetSceneObject();
    kit::AddElement(path, "Middle", {.position = padCentre, .size = Vec2{0.0f}});
    kit::AddElement(path, "Left", {.position = padCentre + Vec2{-reach, 0.0f}, .size = Vec2{0.0f}});
    kit::AddElement(path, "BackFromLeft", {.position = padCentre, .size = Vec2{0.0f}});
    kit::AddElement(path, "Right", {.position = padCentre + Vec2{reach, 0.0f}, .size = Vec2{0.0f}});

    // The knob rides under the fingertip; the glyph is drawn above its pivot.
    const float knobSize = padSize * 0.42f;
    engine::SceneObject& finger =
        kit::AddElement(hint, "Finger",
                        {.position = padCentre, .size = {knobSize, knobSize * 1.2f}, .pivot = {0.5f, 0.8f}})
            .GetSceneObject();
    kit::AddDisc(finger, "Knob", {0.5f, 0.8f}, Vec2{0.0f}, knobSize, KnobColor);
    kit::AddFillLabel(finger, "Hand", "\u261D", {.fontSize = knobSize});
    return hint.AddComponent<MoveNavigationJoystick>(&finger, &path);
}

}  // namespace game
