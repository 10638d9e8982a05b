// A praise word that pops over the play screen ("Wow!", "Nice Hit!"): it grows in, rises while it
// fades, and switches itself off after 1.4 s. The notice window makes a fresh one for each praise.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace game {

class PraiseText : public engine::Behaviour {
public:
    static constexpr float PopSeconds = 0.4f;
    static constexpr float RiseSeconds = 1.0f;
    static constexpr float Rise = 80.0f;

    PraiseText(engine::Ref<engine::RectTransform> rect, engine::Ref<engine::TextLabel> text);

    void SetText(std::string text);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::TextLabel> _text;
};

}  // namespace game
