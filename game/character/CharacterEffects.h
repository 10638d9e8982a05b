// The character's particle effects: "Effects" below the root holds one object per effect of
// CharacterEffectRenderer, off until switched on or played, each placed where it shows (wind lines
// streaming past the body, dust at the feet, sparks at the bar's ends, bursts at the chest or the
// bar); and the two one-shot effects the renderer creates, which remove themselves once played.
#pragma once

#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "game/character/CharacterEffectRenderer.h"

namespace game {

CharacterEffectRenderer::Fields BuildCharacterEffects(engine::SceneObject& root);

// A puff of dust where the character jumps off.
const engine::ObjectTemplate& JumpEffectTemplate();
// A shower of gold, pink and cyan sparks rising from the bonus panel the character lands on.
const engine::ObjectTemplate& BonusPanelLandEffectTemplate();

}  // namespace game
