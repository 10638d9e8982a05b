// The scenes by name: the launch scene, the main scene, the debug scenes and the level scenes.
#pragma once

namespace game {

// Holds the strings under which scenes are registered and loaded, so that both sides spell a name
// the same way. RegisterGameScenes pairs the launch, main and stage names with their positions in
// SceneNo, and GameHost starts the game by loading LAUNCH. The constants are pointers to literals,
// so comparing two of them with == compares addresses, not text.
struct SceneName {
    static constexpr const char* LAUNCH = "Launch";
    static constexpr const char* MAIN = "Main";
    static constexpr const char* DEBUG_MENU = "DebugMenu";
    static constexpr const char* SELECT_LANGUAGE = "SelectLanguage";
    static constexpr const char* SELECT_LEVEL = "SelectLevel";
    // RegisterGameScenes passes each stage name to LevelSceneSource::BuilderFor as well as to the
    // scene manager, so editing the text changes which level is asked for.
    static constexpr const char* V3_STAGE1 = "v3-Stage-1";
    static constexpr const char* V3_STAGE2 = "v3-Stage-2";
    static constexpr const char* V3_STAGE3 = "v3-Stage-3";
    static constexpr const char* V3_STAGE4 = "v3-Stage-4";
    static constexpr const char* V3_STAGE5 = "v3-Stage-5";
    static constexpr const char* V3_STAGE6 = "v3-Stage-6";
    static constexpr const char* V3_STAGE7 = "v3-Stage-7";
    static constexpr const char* V3_STAGE8 = "v3-Stage-8";
    static constexpr const char* V3_STAGE9 = "v3-Stage-9";
    static constexpr const char* V3_STAGE10 = "v3-Stage-10";
    static constexpr const char* V3_STAGE11 = "v3-Stage-11";
    static constexpr const char* V3_STAGE12 = "v3-Stage-12";
    static constexpr const char* V3_STAGE13 = "v3-Stage-13";
    static constexpr const char* V3_STAGE14 = "v3-Stage-14";
    static constexpr const char* V3_STAGE15 = "v3-Stage-15";
    static constexpr const char* V3_STAGE16 = "v3-Stage-16";
    static constexpr const char* V3_STAGE17 = "v3-Stage-17";
    static constexpr const char* V3_STAGE18 = "v3-Stage-18";
    static constexpr const char* V3_STAGE19 = "v3-Stage-19";
    static constexpr const char* V3_STAGE20 = "v3-Stage-20";
};

}  // namespace game
