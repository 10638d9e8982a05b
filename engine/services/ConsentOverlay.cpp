#include "engine/services/ConsentOverlay.h"

#include <utility>

#include "engine/platform/Localization.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/OverlayParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

using namespace overlay;

constexpr Color Backdrop = Color::FromBytes(10, 10, 22, 200);
constexpr Color Card = Color::FromBytes(245, 246, 250);
constexpr Color Muted = Color::FromBytes(90, 90, 110);
constexpr Color Green = Color::FromBytes(70, 200, 90);
constexpr Color Grey = Color::FromBytes(140, 140, 155);
constexpr Vec2 CardSize{920.0f, 900.0f};
constexpr Vec2 ChoiceSize{360.0f, 130.0f};

// A rounded face that takes the finger, with its button.
Button& Pressable(RectTransform& rect, const Color& color, float cornerRadius) {
    Image& face = Paint(rect, color, cornerRadius);
    face.SetRaycastTarget(true);
    auto& button = rect.GetSceneObject().AddComponent<Button>();
    button.SetTargetGraphic(&face);
    return button;
}

}  // namespace

ConsentOverlay& ConsentOverlay::Create(Runtime& runtime, ConsentService& consent,
                                       const Placement& placement) {
    Runtime::BuildScope scope(runtime);
    SceneObject& root = runtime.Scenes().KeepAliveScene().CreateObject("ConsentOverlay");
    root.AddComponent<RectTransform>();
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetSortOrder(placement.sortOrder);
    canvas.SetMatchWidthOrHeight(0.5f);
    auto& overlay = root.AddComponent<ConsentOverlay>(consent);
    overlay.Build();
    SetLayerInTree(root, placement.layer);
    return overlay;
}

void ConsentOverlay::Build() {
    RectTransform& screen = Fill(GetSceneObject(), "ConsentSettings");
    settings_ = &screen.GetSceneObject();
    // While the settings are up, the game behind them gets no finger.
    Paint(screen, Backdrop, 0.0f).SetRaycastTarget(true);

    RectTransform& cardRect = Element(screen.GetSceneObject(), "Card", {.size = CardSize});
    Paint(cardRect, Card, 48.0f);
    SceneObject& card = cardRect.GetSceneObject();

    RectTransform& title = Element(
        card, "Title", {.anchor = {0.5f, 1.0f}, .position = {0.0f, -110.0f}, .size = {640.0f, 100.0f}});
    terms_.emplace_back(
        &Write(title, {.fontSize = 72.0f, .color = Ink, .outline = false, .shrinksToFit = true}),
        "Consent/Title");
    RectTransform& text = Element(
        card, "Text", {.anchor = {0.5f, 1.0f}, .position = {0.0f, -310.0f}, .size = {800.0f, 240.0f}});
    terms_.emplace_back(&Write(text, {.fontSize = 40.0f, .color = Muted, .outline = false}), "Consent/Text");
    RectTransform& answer = Element(
        card, "Answer", {.anchor = {0.5f, 0.0f}, .position = {0.0f, 300.0f}, .size = {800.0f, 70.0f}});
    answer_ = &Write(answer, {.fontSize = 44.0f, .color = Ink, .outline = false, .shrinksToFit = true});

    RectTransform& close = Element(
        card, "ConsentCloseButton",
        {.anchor = {1.0f, 1.0f}, .position = {-30.0f, -30.0f}, .size = Vec2{100.0f}, .pivot = {1.0f, 1.0f}});
    Pressable(close, Color::FromBytes(225, 226, 235), 50.0f).AddClickListener([this] {
        consent_.CloseConsentSettings();
    });
    Write(Fill(close.GetSceneObject(), "Glyph"), {.fontSize = 66.0f, .color = Ink, .outline = false})
        .SetText("\u00D7");

    AddChoice(card, "DeclineButton", "Consent/Decline", -210.0f, false);
    AddChoice(card, "AcceptButton", "Consent/Accept", 210.0f, true);
    ApplyTerms();
    settings_->SetActive(false);
}

void ConsentOverlay::AddChoice(SceneObject& card, const std::string& name, const std::string& termKey,
                               float x, bool accept) {
    RectTransform& rect =
        Element(card, name,
                {.anchor = {0.5f, 0.0f}, .position = {x, 90.0f}, .size = ChoiceSize, .pivot = {0.5f, 0.0f}});
    Pressable(rect, accept ? Green : Grey, ChoiceSize.y * 0.5f).AddClickListener([this, accept] {
        consent_.AnswerConsent(accept);
    });
    terms_.emplace_back(
        &Write(Fill(rect.GetSceneObject(), "Label"), {.fontSize = 52.0f, .shrinksToFit = true}), termKey);
}

void ConsentOverlay::ApplyTerms() {
    const Localization& table = Localization::Current();
    for (const auto& [label, key] : terms_) {
        if (TextLabel* text = label.Get()) {
            text->SetText(table.GetTranslation(key));
        }
    }
}

std::string ConsentOverlay::AnswerText() const {
    const std::optional<bool> given = consent_.ConsentGiven();
    const char* key = !given ? "Consent/Unanswered" : *given ? "Consent/Accepted" : "Consent/Declined";
    return Localization::Current().GetTranslation(key);
}

void ConsentOverlay::LateUpdate() {
    const bool open = consent_.IsConsentSettingsOpen();
    if (open && !wasOpen_) {
        ApplyTerms();
    }
    wasOpen_ = open;
    SceneObject* settings = settings_.Get();
    if (settings && settings->ActiveSelf() != open) {
        settings->SetActive(open);
    }
    if (TextLabel* answer = answer_.Get(); open && answer) {
        if (const std::string text = AnswerText(); answer->Text() != text) {
            answer->SetText(text);
        }
    }
}

}  // namespace engine
