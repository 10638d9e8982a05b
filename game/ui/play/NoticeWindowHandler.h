// The overlay that pops short notices over the play screen: a random praise word when the player
// has gathered many plates or smashed a wall, and the door banner after a choice door. It is always
// shown and never stops a finger; each notice is a fresh label that animates and switches itself off.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Transform.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class NoticeWindowHandler : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    // praiseTextTemplate makes a label carrying a PraiseText, enterDoorTextTemplate one carrying an
    // EnterDoorText.
    NoticeWindowHandler(engine::ObjectTemplate praiseTextTemplate,
                        engine::ObjectTemplate enterDoorTextTemplate);

    void ShowPraiseMessage(const std::string& message);
    void ShowEnterDoorText(bool isGood);

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Praise(const std::vector<std::string>& terms);
    // The parent of the labels: the safe area, or the window itself in ad-creative mode.
    engine::Transform& LabelParent();

    engine::ObjectTemplate _praiseTextTemplate;
    engine::ObjectTemplate _enterDoorTextTemplate;
    std::vector<std::string> _manyPlatesPraiseTexts;
    std::vector<std::string> _destructWallPraiseTexts;
    engine::Ref<engine::Transform> _safeArea;
};

}  // namespace game
