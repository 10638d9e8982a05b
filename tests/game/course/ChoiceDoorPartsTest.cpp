// The choice-door pieces on their own: how a pair deals out its doors over many level starts, what
// each door then shows, items drawn from short candidate lists, and the door banner's timeline.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/course/BinaryDoor.h"
#include "game/course/BinaryDoorPair.h"
#include "game/course/EnterDoorText.h"
#include "game/course/EnterDoorTextTemplate.h"
#include "game/course/GenericItem.h"
#include "game/frame/LevelFile.h"
#include "game/frame/PieceLibrary.h"
#include "game/frame/TagName.h"
#include "game/frame/TransformExtensions.h"
#include "game/scenes/GamePieces.h"

namespace game {
namespace {

// One pair in a level of its own, in a runtime of the given seed, after its first frame.
struct PairLevel {
    explicit PairLevel(uint64_t seed, bool mystery = false) : runtime({.seed = seed}) {
        const LevelFile level = LevelFile::Read(
            {{"objects",
              {{{"name", "Level"},
                {"children", {{{"template", "BinaryDoorPair"}, {"fields", {{"isMystery", mystery}}}}}}}}}},
            "Doors.json", GamePieces());
        engine::Scene& scene = runtime.Scenes().CreateScene("Stage");
        {
            engine::Runtime::BuildScope build(runtime);
            level.Build(scene);
        }
        runtime.Step();
        pair = runtime.FindObjectOfType<BinaryDoorPair>();
    }

    engine::Runtime runtime;
    BinaryDoorPair* pair = nullptr;
};

// The model must be a child of the door under that name: the result of Find is used without a
// check, so a wrong name crashes instead of returning false.
bool Shows(const BinaryDoor& door, const char* model) {
    return door.GetTransform().Find(model)->GetSceneObject().ActiveSelf();
}

// The names of the item models that show in the door, and of the candidates of the door's kind.
std::vector<std::string> ShownItems(const BinaryDoor& door) {
    std::vector<std::string> shown;
    const engine::Transform& item = *door.GetTransform().Find("GenericItem");
    // Both holders are walked, not just the one of the door's kind, so a good item showing in a
    // bad door lands in the list too and the callers' size and membership checks catch it.
    for (const engine::Transform* holder : item.Children()) {
        for (const engine::Transform* model : TransformExtensions::GetActiveChilds(*holder)) {
            shown.push_back(model->GetSceneObject().Name());
        }
    }
    return shown;
}

std::set<std::string> Candidates(const BinaryDoor& door) {
    // The kind picks the holder, and its models are taken whether they show or not. This makes the
    // set independent of the draw that ShownItems reports.
    const char* holder = door.DoorType() == BinaryDoorType::Good ? "GoodItems" : "BadItems";
    std::set<std::string> names;
    for (const engine::Transform* model : door.GetTransform().Find("GenericItem")->Find(holder)->Children()) {
        names.insert(model->GetSceneObject().Name());
    }
    return names;
}

// Reads the first label found under the door's title object. The text comes back as a string of
// its own, so it can outlive the door.
std::string Title(const BinaryDoor& door) {
    return door.GetTransform()
        .Find("DoorTitle")
        ->GetSceneObject()
        .GetComponentInChildren<engine::TextLabel>()
        ->Text();
}

TEST(ChoiceDoorPartsTest, APairAlwaysDealsOneGoodAndOneBadDoorAndEachShowsWhatItIs) {
    constexpr int Starts = 100;
    int leftGood = 0;
    // Each seed gets a whole new runtime, so no deal depends on the one before it. The seeds are
    // fixed, which makes the count of good left doors repeatable rather than a matter of luck on
    // each run.
    for (uint64_t seed = 1; seed <= Starts; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        PairLevel level(seed);
        // An assertion, not an expectation, because the next lines go through the pointer.
        ASSERT_NE(level.pair, nullptr);
        const BinaryDoor& left = *level.pair->LeftDoor();
        const BinaryDoor& right = *level.pair->RightDoor();
        // The test asks just that the kinds differ. Which side is good is left to the draw and
        // counted over all seeds.
        ASSERT_NE(left.DoorType(), right.DoorType());
        leftGood += left.DoorType() == BinaryDoorType::Good ? 1 : 0;
        EXPECT_LT(left.GetTransform().Position().x, 0.0f);
        EXPECT_GT(right.GetTransform().Position().x, 0.0f);

        for (const BinaryDoor* door : {&left, &right}) {
            const bool good = door->DoorType() == BinaryDoorType::Good;
            // The tag sits on the trigger's object, not on the door's own, and it must agree with
            // the kind just as the models do.
            EXPECT_EQ(door->Trigger()->GetSceneObject().Tag(),
                      good ? TagName::GOOD_PORTAL : TagName::BAD_PORTAL);
            EXPECT_EQ(Shows(*door, "GoodDoorModel"), good);
            EXPECT_EQ(Shows(*door, "BadDoorModel"), !good);
            EXPECT_FALSE(Shows(*door, "MysteryDoorModel"));
            const std::vector<std::string> shown = ShownItems(*door);
            ASSERT_EQ(shown.size(), 1u) << "one item in the doorway";
            // Since the shown item may come from either holder, being among the candidates of the
            // door's kind is what rules out an item of the wrong kind.
            EXPECT_TRUE(Candidates(*door).contains(shown.front())) << shown.front();
            EXPECT_EQ(Title(*door), shown.front());
        }
    }
    // Fair within a wide margin: 30 is more than four standard deviations below 50.
    EXPECT_GT(leftGood, 30);
    // Together with the lower bound this accepts 31 to 69 good left doors out of 100, so a lean to
    // either side fails.
    EXPECT_LT(leftGood, Starts - 30);
}

TEST(ChoiceDoorPartsTest, TheSameSeedDealsTheSameDoorsAndItems) {
    // The level is gone when the lambda returns, so the tuple carries the kind and both titles by
    // value and no reference into the scene.
    const auto deal = [](uint64_t seed) {
        PairLevel level(seed);
        const BinaryDoor& left = *level.pair->LeftDoor();
        return std::make_tuple(left.DoorType(), Title(left), Title(*level.pair->RightDoor()));
    };
    for (uint64_t seed : {3u, 42u}) {
        // Both calls build from nothing, so equality here means that no state is carried over from
        // one runtime to the next.
        EXPECT_EQ(deal(seed), deal(seed));
    }
}

TEST(ChoiceDoorPartsTest, AMysteryPairSharesItsFrameButNotItsItemsOrTypes) {
    PairLevel level(5, true);
    ASSERT_TRUE(level.pair->IsMystery());
    const BinaryDoor& left = *level.pair->LeftDoor();
    const BinaryDoor& right = *level.pair->RightDoor();
    EXPECT_NE(left.DoorType(), right.DoorType());
    for (const BinaryDoor* door : {&left, &right}) {
        EXPECT_TRUE(Shows(*door, "MysteryDoorModel"));
        EXPECT_FALSE(Shows(*door, "GoodDoorModel"));
        EXPECT_FALSE(Shows(*door, "BadDoorModel"));
        // Exactly one item must show before front is called, which would be undefined on an empty
        // list.
        ASSERT_EQ(ShownItems(*door).size(), 1u);
        EXPECT_EQ(Title(*door), ShownItems(*door).front());
    }
    // The doors look alike from outside, but their tags still differ, so the two triggers can be
    // told apart.
    EXPECT_NE(left.Trigger()->GetSceneObject().Tag(), right.Trigger()->GetSceneObject().Tag());
}

TEST(ChoiceDoorPartsTest, AnItemIsDrawnOnlyFromItsOwnKindsCandidates) {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Stage");
    GenericItem* item = nullptr;
    {
        engine::Runtime::BuildScope build(runtime);
        engine::SceneObject& holder = scene.CreateObject("Item");
        // One good candidate and no bad one: the good draw has a single possible outcome, and the
        // bad draw covers the empty list.
        engine::SceneObject& good = holder.CreateChild("GoodItems");
        good.CreateChild("Kettlebell");
        engine::SceneObject& bad = holder.CreateChild("BadItems");
        item = &holder.AddComponent<GenericItem>(&good.GetTransform(), &bad.GetTransform());
    }
    const engine::Transform& good = *item->GetTransform().Find("GoodItems");
    EXPECT_EQ(TransformExtensions::GetActiveChildCount(good), 0) << "candidates start hidden";
    EXPECT_EQ(item->ItemName(), "Netflix");

    // A draw with no candidates must leave the name as it was before any draw, neither empty nor
    // taken from the other kind.
    item->SetRandomItem(BinaryDoorType::Bad);
    EXPECT_EQ(item->ItemName(), "Netflix") << "no bad candidate: nothing to show";
    // With one candidate each draw picks the model that already shows, so hiding the old item must
    // not leave the new one hidden.
    for (int draw = 0; draw < 5; ++draw) {
        item->SetRandomItem(BinaryDoorType::Good);
        EXPECT_EQ(item->ItemName(), "Kettlebell");
        EXPECT_EQ(TransformExtensions::GetActiveChildCount(good), 1);
    }
    item->SetRandomItem(BinaryDoorType::Bad);
    EXPECT_EQ(TransformExtensions::GetActiveChildCount(good), 0) << "set again, the door drops its old item";
}

class ChoiceDoorBannerTest : public ::testing::TestWithParam<bool> {
protected:
    ChoiceDoorBannerTest() {
        runtime.Scenes().CreateScene("Main");
        engine::SceneObject& window = runtime.Scenes().ActiveScene()->CreateObject("NoticeWindow");
        window.AddComponent<engine::RectTransform>();
        window.AddComponent<engine::Canvas>();
        // The banner is created under a window with a canvas, and its label is kept from the start
        // because the test reads text and colour from it directly.
        banner = &runtime.Instantiate(EnterDoorTextTemplate(), &window.GetTransform());
        text = banner->GetComponentInChildren<engine::TextLabel>();
    }
    float Scale() const { return banner->GetTransform().LocalScale().x; }

    engine::Runtime runtime;
    engine::SceneObject* banner = nullptr;
    engine::TextLabel* text = nullptr;
};

TEST_P(ChoiceDoorBannerTest, PopsHoldsAndShrinksAwayInTwoSecondsThenSwitchesOff) {
    const bool isGood = GetParam();
    EXPECT_EQ(Scale(), 0.0f) << "hidden from its creation";
    banner->GetComponent<EnterDoorText>()->SetState(isGood);
    // No terms table is loaded here, so the term's key stands in for its text.
    EXPECT_EQ(text->Text(), isGood ? EnterDoorText::GoodTerm : EnterDoorText::BadTerm);
    runtime.Step();
    const engine::Color goodColor = text->GetColor();
    banner->GetComponent<EnterDoorText>()->SetState(!isGood);
    EXPECT_NE(text->GetColor(), goodColor) << "each state has its own colour";
    banner->GetComponent<EnterDoorText>()->SetState(isGood);

    runtime.RunFor(0.2);
    EXPECT_GT(Scale(), 0.5f) << "ease out back: most of the way at half time";
    runtime.RunFor(0.25);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
    runtime.RunFor(1.1);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f) << "held until 1.6 s";
    runtime.RunFor(0.3);
    EXPECT_LT(Scale(), 1.0f);
    EXPECT_TRUE(banner->ActiveSelf());
    runtime.RunFor(0.2);
    EXPECT_FALSE(banner->ActiveSelf()) << "gone after 2 s";
    EXPECT_NEAR(Scale(), 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(States, ChoiceDoorBannerTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Good" : "Bad"; });

}  // namespace
}  // namespace game
