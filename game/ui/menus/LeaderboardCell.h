// One row of the leaderboard: "#rank", the country's flag and the name. A row can be hidden while
// its place in the list is kept (the player's row while a copy of it is lifted over the list).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace game {

class LeaderboardCell : public engine::Behaviour {
public:
    // Every part is optional.
    struct Fields {
        engine::Ref<engine::TextLabel> rankValueText;
        engine::Ref<engine::Image> countryFlagImage;
        engine::Ref<engine::TextLabel> nameText;
        engine::Ref<engine::CanvasGroup> canvasGroup;
        // Lit on the player's own row.
        engine::Ref<engine::Image> background;
    };

    static constexpr engine::Color RivalColor = engine::Color::FromBytes(40, 38, 66, 235);
    static constexpr engine::Color PlayerColor = engine::Color::FromBytes(250, 140, 40, 245);

    explicit LeaderboardCell(Fields fields) : _fields(std::move(fields)) {}

    // An empty flag is a row without one (the player's).
    void SetInfo(int32_t rank, const std::string& name, const std::string& countryFlag);
    void SetVisible(bool isVisible);
    void SetHighlighted(bool isHighlighted);
    // Shows the rank one place lower, as a rival passed by the player drops; Rank() stays.
    void IncrementRank();

    int32_t Rank() const { return _rank; }
    const Fields& GetFields() const { return _fields; }

private:
    void ShowRank(int64_t rank);

    Fields _fields;
    int32_t _rank = 0;
};

}  // namespace game
