// The overlay that pops short notices over the play screen: a random praise word when the player
// has gathered many plates or smashed a wall, and the door banner after a choice door. It is always
// shown and never stops a finger; each notice is a fresh label that animates and switches itself off.
// Notices share one slot: one that comes while another shows waits its turn, so two never draw over
// each other, and praise that has waited too long is dropped rather than shown late.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class NoticeWindowHandler : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    // Praise is worth showing only while it still answers what the player just did; a door banner
    // tells which door was taken and always gets its turn.
    static constexpr double StalePraiseSeconds = 1.0;

    // praiseTextTemplate makes a label carrying a PraiseText, enterDoorTextTemplate one carrying an
    // EnterDoorText.
    NoticeWindowHandler(engine::ObjectTemplate praiseTextTemplate,
                        engine::ObjectTemplate enterDoorTextTemplate);

    // Each shows its notice now when the slot is free, else once the notices before it are done.
    void ShowPraiseMessage(const std::string& message);
    void ShowEnterDoorText(bool isGood);

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Notice {
        bool isPraise = false;
        std::string message;  // praise only
        bool isGood = false;  // door banners only
        double queuedAt = 0.0;
    };

    void Praise(const std::vector<std::string>& terms);
    void Enqueue(Notice notice);
    // Shows the next waiting notice that is still worth showing once the slot is free.
    void ShowNextNotice();
    engine::SceneObject* Present(const Notice& notice);
    // The parent of the labels: the safe area, or the window itself in ad-creative mode.
    engine::Transform& LabelParent();

    engine::ObjectTemplate _praiseTextTemplate;
    engine::ObjectTemplate _enterDoorTextTemplate;
    std::vector<std::string> _manyPlatesPraiseTexts;
    std::vector<std::string> _destructWallPraiseTexts;
    engine::Ref<engine::Transform> _safeArea;
    std::deque<Notice> _waiting;
    // The notice in the slot; the slot is free once it has switched itself off.
    engine::Ref<engine::SceneObject> _shown;
};

}  // namespace game
