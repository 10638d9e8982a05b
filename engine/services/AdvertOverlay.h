// What the local publisher services put on screen, drawn as canvas UI above the game's windows:
// the full-screen advert with its countdown and close button (it takes every touch while it is
// up), the banner strip at the bottom of the screen's safe area and the cross-promotion tile on the
// left edge. It follows the services every frame, so whoever shows or hides an advert never talks
// to it.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/services/AdvertService.h"
#include "engine/services/CrossPromotionService.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace engine {

class Runtime;
class SceneObject;

class AdvertOverlay final : public Behaviour {
public:
    // Where the overlay stands among the caller's canvases and cameras.
    struct Placement {
        // Its canvas's sort order: above the windows it must cover, below anything that covers it.
        int sortOrder = 0;
        // The layer of each of its objects, so that cameras treat it as the caller's own interface.
        int layer = 0;
    };

    // The strip the banner takes at the bottom of the reference canvas.
    static constexpr float BannerHeight = 150.0f;

    // The services must outlive the overlay's runtime.
    AdvertOverlay(AdvertService& adverts, CrossPromotionService* crossPromotion)
        : adverts_(adverts), crossPromotion_(crossPromotion) {}

    // Builds the overlay's canvas and its parts in the runtime's keep-alive scene, where it lives
    // for the rest of the process.
    static AdvertOverlay& Create(Runtime& runtime, AdvertService& adverts,
                                 CrossPromotionService* crossPromotion, const Placement& placement);

    // Where the screen's safe area begins above its bottom edge, as a share of the screen's height
    // (a phone's home indicator lies below it). The banner sits on that edge; it is asked every
    // frame, so the banner follows the screen. Without it the banner sits on the screen's edge.
    void SetSafeAreaBottom(std::function<float()> share) { safeAreaBottom_ = std::move(share); }

    // After the windows' own late updates, so a frame's request shows in that frame's picture.
    int ExecutionOrder() const override { return 900; }

protected:
    void LateUpdate() override;

private:
    struct TermLabel {
        Ref<TextLabel> label;
        std::string key;
    };

    void Build();
    void BuildCrossPromotionTile(SceneObject& root);
    void BuildBanner(SceneObject& root);
    void BuildAdvert(SceneObject& root);
    void BuildCard(SceneObject& advert);
    // Remembers that the label shows the term, in whatever language is current when it shows.
    void Term(TextLabel& label, std::string key);
    void ApplyTerms();
    void PlaceBanner();
    static void Reflect(SceneObject* part, bool shown);
    static void SetText(TextLabel* label, const std::string& text);

    AdvertService& adverts_;
    CrossPromotionService* crossPromotion_;
    std::function<float()> safeAreaBottom_;

    Ref<SceneObject> advert_;
    Ref<SceneObject> banner_;
    Ref<SceneObject> crossPromotionTile_;
    Ref<TextLabel> countdown_;
    Ref<Image> progress_;
    Ref<SceneObject> forfeitHint_;
    std::vector<TermLabel> terms_;
    bool wasShown_ = false;
};

}  // namespace engine
