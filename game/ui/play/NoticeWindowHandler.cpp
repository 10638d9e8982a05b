#include "game/ui/play/NoticeWindowHandler.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/course/EnterDoorText.h"
#include "game/frame/BuildSettings.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/kit/Term.h"
#include "game/ui/play/PraiseText.h"

namespace game {

NoticeWindowHandler::NoticeWindowHandler(engine::ObjectTemplate praiseTextTemplate,
                                         engine::ObjectTemplate enterDoorTextTemplate)
    : _praiseTextTemplate(std::move(praiseTextTemplate)),
      _enterDoorTextTemplate(std::move(enterDoorTextTemplate)),
      _manyPlatesPraiseTexts{"InGame/Praise/Nice", "InGame/Praise/Wow", "InGame/Praise/Awesome",
                             "InGame/Praise/Bigger", "InGame/Praise/Stronger"},
      _destructWallPraiseTexts{"InGame/Praise/SuperPower", "InGame/Praise/NiceHit",
                               "InGame/Praise/SuperHero"} {}

void NoticeWindowHandler::Awake() {
    InGameEvents::Subscribe(this);
    if (GetTransform().ChildCount() > 0) {
        _safeArea = &GetTransform().GetChild(0);
    }
}

void NoticeWindowHandler::OnDestroy() {
    InGameEvents::Dispose(this);
}

void NoticeWindowHandler::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::EnteredGoodDoor:
            ShowEnterDoorText(true);
            break;
        case GameEventType::EnteredBadDoor:
            ShowEnterDoorText(false);
            break;
        case GameEventType::GotManyPlates:
            Praise(_manyPlatesPraiseTexts);
            break;
        case GameEventType::DestructWall:
            Praise(_destructWallPraiseTexts);
            break;
        default:
            break;
    }
}

void NoticeWindowHandler::Praise(const std::vector<std::string>& terms) {
    if (terms.empty()) {
        return;
    }
    const int count = static_cast<int>(terms.size());
    const std::string& term = terms[static_cast<size_t>(GetRuntime().GetRandom().Range(0, count))];
    ShowPraiseMessage(kit::Term(term));
}

engine::Transform& NoticeWindowHandler::LabelParent() {
    if (BuildSettings::IsFacebookAdMode() || !_safeArea) {
        return GetTransform();
    }
    return *_safeArea;
}

void NoticeWindowHandler::ShowPraiseMessage(const std::string& message) {
    Enqueue({.isPraise = true, .message = message, .isGood = false, .queuedAt = 0.0});
}

void NoticeWindowHandler::ShowEnterDoorText(bool isGood) {
    Enqueue({.isPraise = false, .message = {}, .isGood = isGood, .queuedAt = 0.0});
}

void NoticeWindowHandler::Enqueue(Notice notice) {
    notice.queuedAt = GetRuntime().GetTime().time;
    _waiting.push_back(std::move(notice));
    ShowNextNotice();
}

void NoticeWindowHandler::Update() {
    if (!_waiting.empty()) {
        ShowNextNotice();
    }
}

void NoticeWindowHandler::ShowNextNotice() {
    if (_shown && _shown->ActiveSelf()) {
        return;
    }
    const double now = GetRuntime().GetTime().time;
    while (!_waiting.empty()) {
        const Notice notice = std::move(_waiting.front());
        _waiting.pop_front();
        if (notice.isPraise && now - notice.queuedAt > StalePraiseSeconds) {
            continue;
        }
        _shown = Present(notice);
        return;
    }
}

engine::SceneObject* NoticeWindowHandler::Present(const Notice& notice) {
    const engine::ObjectTemplate& made = notice.isPraise ? _praiseTextTemplate : _enterDoorTextTemplate;
    if (!made) {
        return nullptr;
    }
    // Made in place under its parent, so that it keeps the layout the template gave it.
    engine::SceneObject& label = GetRuntime().Instantiate(made, &LabelParent());
    if (notice.isPraise) {
        if (PraiseText* praise = label.GetComponent<PraiseText>()) {
            praise->SetText(notice.message);
        }
    } else if (EnterDoorText* text = label.GetComponent<EnterDoorText>()) {
        text->SetState(notice.isGood);
    }
    return &label;
}

}  // namespace game
