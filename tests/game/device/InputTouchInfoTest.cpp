/*
 * Checks that touch input is read according to the platform of the current source. The first test
 * switches sources on one Input and reads TouchInfo's static answers; the parameterised test plays
 * one gesture through InputManager as a finger and as a mouse, and compares phases and deltas
 * frame by frame. The two modes differ only while the pointer rests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedTouchSource.h"
#include "engine/scene/Runtime.h"
#include "game/device/InputManager.h"
#include "game/device/TouchInfo.h"
#include "tests/game/device/InputTestSupport.h"

namespace game {
namespace {

using engine::PlatformKind;
using engine::Vec3;
using ::testing::ElementsAreArray;

TEST(TouchInfoTest, PlatformFlagsFollowTheCurrentSource) {
    engine::Runtime runtime;
    EXPECT_TRUE(TouchInfo::IsEditor());  // no input at all: the desktop, and no touch
    EXPECT_EQ(TouchInfo::GetPhase(), TouchPhase::None);

    engine::Input input{runtime};
    struct Case {
        PlatformKind platform;
        bool android, ios, editor;
    };
    for (const Case& c :
         {Case{PlatformKind::Android, true, false, false}, Case{PlatformKind::IOS, false, true, false},
          Case{PlatformKind::Desktop, false, false, true}}) {
        // The new source replaces the previous one on the same Input, so an answer remembered from
        // an earlier platform would fail here.
        input.UseSource<engine::ScriptedTouchSource>(c.platform);
        EXPECT_EQ(TouchInfo::IsAndroid(), c.android);
        EXPECT_EQ(TouchInfo::IsIOS(), c.ios);
        EXPECT_EQ(TouchInfo::IsEditor(), c.editor);
    }
}

struct ModeCase {
    // Becomes part of the generated test's name, so it must be unique in the suite and hold no
    // spaces or punctuation.
    const char* name;
    PlatformKind platform;
    std::vector<TouchPhase> phases;
    // The delta while the finger, or the mouse with its button held, rests after a move.
    Vec3 restingDelta;
};

class InputModeTest : public testing::InputManagerFixture, public ::testing::WithParamInterface<ModeCase> {
protected:
    // The platform has to be passed on here, since the fixture picks its source while it is being
    // constructed. GetParam is static, so it can be called before the parameter base is built.
    InputModeTest() : InputManagerFixture(GetParam().platform) {}
};

TEST_P(InputModeTest, SameGestureReadsAsTheModeSays) {
    script.Press({100.0f, 100.0f}).MoveTo({130.0f, 120.0f}).Hold(2).Release();
    std::vector<TouchPhase> phases;
    std::vector<Vec3> deltas;
    // Press, move, two held frames and release fill five frames; the sixth shows the phase falling
    // back to None.
    for (int frame = 0; frame < 6; ++frame) {
        runtime.Step();
        phases.push_back(manager.TouchPhase());
        deltas.push_back(manager.DeltaPosition());
    }
    EXPECT_THAT(phases, ElementsAreArray(GetParam().phases));
    EXPECT_EQ(deltas[1], Vec3(30.0f, 20.0f, 0.0f));
    EXPECT_EQ(deltas[2], GetParam().restingDelta);
    EXPECT_EQ(deltas[3], GetParam().restingDelta);
    EXPECT_EQ(deltas[4], Vec3(0.0f));
    // Both modes announce one begin and one end; the mouse's extra Moved frames add no events.
    EXPECT_EQ(events.entries.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, InputModeTest,
    ::testing::Values(ModeCase{"Touch",
                               PlatformKind::Android,
                               {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary,
                                TouchPhase::Stationary, TouchPhase::Ended, TouchPhase::None},
                               Vec3(30.0f, 20.0f, 0.0f)},
                      // The mouse never rests: a held button reads as a move, by nothing.
                      ModeCase{"Mouse",
                               PlatformKind::Desktop,
                               {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Moved,
                                TouchPhase::Ended, TouchPhase::None},
                               Vec3(0.0f)}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace game
