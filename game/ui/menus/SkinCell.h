// One cell of the skin shop's grid: the skin's square picture when the player owns it, the lock
// picture when not, and a frame round it while it is the skin worn. A locked cell cannot be tapped.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

class SkinCell : public engine::Behaviour {
public:
    static constexpr const char* LockSprite = "SkinLock";
    // Pictures are drawn untinted; a locked cell's picture is dimmed.
    static constexpr engine::Color LockedTint{0.55f, 0.55f, 0.62f, 1.0f};

    struct Fields {
        engine::Ref<engine::Image> cellDetailImage;
        engine::Ref<engine::Image> selectedBorder;
        engine::Ref<engine::Button> button;
        std::string lockedImage = LockSprite;
    };

    explicit SkinCell(Fields fields);

    // Shows the picture and lets the cell be tapped; `needEffect` gives it a short pop, for a
    // skin that has just been won.
    void Unlock(const std::string& skinImage, bool needEffect);
    void Lock();
    void SetSelected(bool selected);

    int32_t SkinIndex() const { return _skinIndex; }
    void SetSkinIndex(int32_t index) { _skinIndex = index; }
    bool Selected() const { return _selected; }
    bool Unlocked() const { return _unlocked; }
    engine::Button* GetButton() const { return _fields.button.Get(); }

private:
    Fields _fields;
    int32_t _skinIndex = 0;
    bool _selected = false;
    bool _unlocked = false;
};

}  // namespace game
