// Confetti over a window: small coloured bits that tumble down across its rect. Each Play throws a
// fresh handful from above the top edge; bits still falling from an earlier one keep falling.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

class ConfettiRain : public engine::Behaviour {
public:
    // The bits are children of this object, made once by the window's template.
    explicit ConfettiRain(std::vector<engine::Image*> pieces);

    void Play();

    // Plays so far; each throws every bit once.
    int PlayCount() const { return _playCount; }

protected:
    void Awake() override;

private:
    void Throw(engine::RectTransform& piece);

    std::vector<engine::Ref<engine::Image>> _pieces;
    int _playCount = 0;
};

}  // namespace game
