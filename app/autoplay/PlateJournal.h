// The autoplay bot's own account of what the course did to its bar: the plates before and after
// every wall, choice door and plate-taking obstacle the character passed, and the lean at which
// it fell off a balance beam. It is kept for the playthrough tests, which hold the real levels to
// the rules with it; the bot neither steers by it nor prints it.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/character/CharacterCore.h"
#include "game/frame/IEventSubscribable.h"

namespace app {

enum class PassKind { Wall, GoodDoor, BadDoor, Obstacle };

struct PlatePass {
    PassKind kind = PassKind::Wall;
    // Where along the track the piece stands.
    float z = 0.0f;
    int platesBefore = 0;
    int platesAfter = 0;
    // A wall: the count on its sign. An obstacle: the plates that left the bar inside its volume.
    int pieceCount = 0;
    // Something else changed the bar meanwhile (a pile, a floor field, another piece), so the
    // difference is not the piece's alone.
    bool mixed = false;
};

// The body's lean about the running direction (world z Euler angle, 0 to 360 degrees) in the
// frame the character fell off a beam, and in the frame before.
struct BeamFall {
    float lean = 0.0f;
    float leanBefore = 0.0f;
};

class PlateJournal : public game::IEventSubscribable<game::GameEventType> {
public:
    explicit PlateJournal(engine::Runtime& runtime);
    ~PlateJournal();
    PlateJournal(const PlateJournal&) = delete;
    PlateJournal& operator=(const PlateJournal&) = delete;

    // Once a frame, before the game's frame: closes the last frame's records and reads the bar as
    // this one starts.
    void Look();
    // The game's events during a frame.
    void OnTriggerEvent(game::GameEventType eventType) override;

    // Records are complete once the frame after the one that made them has been looked at.
    const std::vector<PlatePass>& Passes() const { return passes_; }
    const std::optional<BeamFall>& Fall() const { return fall_; }

private:
    // A plate-taking obstacle and the records it may still open.
    struct Taker {
        engine::Ref<engine::BoxCollider> volume;
        float nearZ = 0.0f;
        float farZ = 0.0f;
        // The record while the bar is in reach of it.
        std::optional<PlatePass> open;
        bool passed = false;
    };
    // What one frame did to the bar, heard from the events.
    struct FrameNews {
        std::optional<PlatePass> piece;
        int stacks = 0;
        int pieces = 0;
    };

    game::CharacterCore* Character();
    void Survey();
    int PlateCount() const;
    std::set<engine::SceneObject*> PlatesOnBar() const;
    float BarZ() const;
    float Lean() const;
    bool OnBeam() const;
    void CloseFrame();
    // The obstacle whose volume holds a plate that has just left the bar, if any.
    Taker* TakerHolding(const engine::SceneObject& plate);

    engine::Runtime& runtime_;
    engine::Ref<game::CharacterCore> character_;
    std::vector<Taker> takers_;
    std::vector<PlatePass> passes_;
    std::optional<BeamFall> fall_;
    bool looking_ = false;
    int countAtStart_ = 0;
    std::vector<engine::Ref<engine::SceneObject>> platesAtStart_;
    std::optional<float> leanAtStart_;
    FrameNews news_;
};

}  // namespace app
