// The settings pop-up: opened from the home window, its switches stored at once, the privacy
// button only where consent rules apply, and the debug gesture counted per opening and only by a
// development build.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Logger.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/frame/DevelopmentBuild.h"
#include "game/frame/IEventSubscribable.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/SystemEventType.h"
#include "game/scenes/InterfaceBuilder.h"
#include "game/ui/menus/HomeWindowBuilder.h"
#include "game/ui/menus/SettingWindowBuilder.h"
#include "game/ui/menus/UIManager.h"
#include "tests/game/ui/InterfaceFixture.h"

namespace game::testing {
namespace {

class RuntimeDebugLog final : public IEventSubscribable<SystemEventType> {
public:
    RuntimeDebugLog() { InGameEvents::Subscribe(this); }
    ~RuntimeDebugLog() { InGameEvents::Dispose(this); }
    RuntimeDebugLog(const RuntimeDebugLog&) = delete;
    RuntimeDebugLog& operator=(const RuntimeDebugLog&) = delete;

    void OnTriggerEvent(SystemEventType eventType) override {
        count += eventType == SystemEventType::RuntimeDebugEnabled ? 1 : 0;
    }

    int count = 0;
};

class SettingWindowTest : public InterfaceFixture {
protected:
    ~SettingWindowTest() override {
        DevelopmentBuild::SetOn(_wasDevelopment);
        engine::Logger::SetInfoEnabled(_wasLogging);
    }

    // The home window and the pop-up under the normal game's window manager, the home window shown.
    void StartSettings(Options options = {}) {
        Start(options, [&](engine::SceneObject& root) {
            InterfaceWindows windows;
            windows.home = home = &AddWindowRoot(root, "HomeWindow", true);
            BuildHomeWindow(*home);
            windows.setting = window = &AddWindowRoot(root, "SettingWindow", true);
            BuildSettingWindow(*window);
            root.AddComponent<UIManager>(rootCanvas, windows);
        });
        UIManager* manager = ui->GetComponent<UIManager>();
        manager->SetWindowVisible(WindowType::Home, true, 0.0f, 0.0f);
        Step(2);
    }
    void Open() {
        Tap(Part(*home, "SafeArea/SettingButton"));
        RunFor(0.5);
    }
    void Close() {
        Tap(Popup("CloseButton"));
        RunFor(0.5);
    }
    void TapTimes(const std::string& area, int times) {
        for (int tap = 0; tap < times; ++tap) {
            Tap(Popup(area));
            Step();
        }
    }

    static engine::RectTransform& Part(engine::SceneObject& from, const std::string& path) {
        engine::Transform* found = &from.GetTransform();
        for (size_t begin = 0; found && begin <= path.size();) {
            const size_t end = std::min(path.find('/', begin), path.size());
            found = found->Find(std::string_view(path).substr(begin, end - begin));
            begin = end + 1;
        }
        EXPECT_NE(found, nullptr) << path;
        return *(found ? found : &from.GetTransform())
                    ->GetSceneObject()
                    .GetComponent<engine::RectTransform>();
    }
    engine::RectTransform& Popup(const std::string& path) { return Part(*window, "PopupBase/" + path); }
    std::string SwitchSprite(const std::string& name) {
        return Popup(name + "Row/" + name + "Switch").GetComponent<engine::Image>()->Sprite();
    }
    float PopupScale() { return Part(*window, "PopupBase").GetTransform().LocalScale().x; }
    float Alpha() { return window->GetComponent<engine::CanvasGroup>()->Alpha(); }
    // The switches as the save store holds them.
    std::vector<bool> StoredSwitches() {
        const std::optional<nlohmann::json> record = engine::SaveStore(data.Path()).Load("SaveData");
        if (!record) {
            return {};
        }
        return {record->at("HapticEnabled").get<bool>(), record->at("SoundsEnabled").get<bool>()};
    }

    engine::SceneObject* home = nullptr;
    engine::SceneObject* window = nullptr;

private:
    bool _wasDevelopment = DevelopmentBuild::IsOn();
    bool _wasLogging = engine::Logger::InfoEnabled();
};

TEST_F(SettingWindowTest, TheHomeButtonPopsThePanelInAndTheCloseButtonPutsItAway) {
    StartSettings();
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(PopupScale(), 0.0f);

    Open();
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(PopupScale(), 1.0f);
    EXPECT_FALSE(services->CrossPromotion().IsShown());

    Close();
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(PopupScale(), 0.0f);
    // Back on the home window, which shows the tile.
    EXPECT_TRUE(services->CrossPromotion().IsShown());
}

TEST_F(SettingWindowTest, ANewSaveShowsBothOnAndEachSwitchFlipsItsOwnFlagInTheStoreAtOnce) {
    StartSettings();
    Open();
    EXPECT_EQ(SwitchSprite("Vibration"), SwitchSpriteOn);
    EXPECT_EQ(SwitchSprite("Sound"), SwitchSpriteOn);

    Tap(Popup("VibrationRow/VibrationSwitch"));
    Step();
    EXPECT_FALSE(Save().HapticEnabled);
    EXPECT_TRUE(Save().SoundsEnabled);
    EXPECT_EQ(StoredSwitches(), (std::vector<bool>{false, true}));
    EXPECT_EQ(SwitchSprite("Vibration"), SwitchSpriteOff);
    EXPECT_EQ(SwitchSprite("Sound"), SwitchSpriteOn);

    Tap(Popup("SoundRow/SoundSwitch"));
    Step();
    EXPECT_EQ(StoredSwitches(), (std::vector<bool>{false, false}));
    EXPECT_EQ(SwitchSprite("Sound"), SwitchSpriteOff);

    Tap(Popup("VibrationRow/VibrationSwitch"));
    Step();
    EXPECT_EQ(StoredSwitches(), (std::vector<bool>{true, false}));
    EXPECT_EQ(SwitchSprite("Vibration"), SwitchSpriteOn);
}

TEST_F(SettingWindowTest, ASavedSwitchOffShowsOffWhenTheWindowIsBuilt) {
    Options options;
    options.save = [](SaveData& save) { save.SoundsEnabled = false; };
    StartSettings(options);
    EXPECT_EQ(SwitchSprite("Vibration"), SwitchSpriteOn);
    EXPECT_EQ(SwitchSprite("Sound"), SwitchSpriteOff);
}

TEST_F(SettingWindowTest, ThePrivacyButtonIsThereOnlyWhereConsentAppliesAndOpensTheConsentSettings) {
    for (const engine::PrivacyRegion region :
         {engine::PrivacyRegion::Eea, engine::PrivacyRegion::RestOfWorld}) {
        const bool applies = region == engine::PrivacyRegion::Eea;
        SCOPED_TRACE(applies ? "consent applies" : "consent does not apply");
        Options options;
        options.privacyRegion = region;
        StartSettings(options);
        Open();
        engine::SceneObject& privacy = Popup("PrivacyButton").GetSceneObject();
        ASSERT_EQ(privacy.ActiveInHierarchy(), applies);
        if (applies) {
            Tap(Popup("PrivacyButton"));
            Step();
            EXPECT_TRUE(services->Consent().IsConsentSettingsOpen());
        }
    }
}

// The gesture of a development build: each area tapped exactly the access count, then a close.
TEST_F(SettingWindowTest, OnlyTheExactCountOnBothAreasEnablesRuntimeDebuggingOnClose) {
    DevelopmentBuild::SetOn(true);
    engine::Logger::SetInfoEnabled(true);
    constexpr int Count = SettingWindowHandler::DebugAccessCount;
    struct Case {
        int left;
        int right;
        bool enables;
    };
    const Case cases[] = {
        {Count, Count, true},      {Count - 1, Count, false}, {Count + 1, Count, false},
        {Count, Count - 1, false}, {Count, Count + 1, false}, {0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.left << " left, " << c.right << " right");
        StartSettings();
        RuntimeDebugLog debug;
        engine::LogCapture log;
        Open();
        TapTimes("DebugCommandLeft", c.left);
        TapTimes("DebugCommandRight", c.right);
        // Nothing happens before the window closes.
        EXPECT_EQ(debug.count, 0);
        Close();
        EXPECT_EQ(debug.count, c.enables ? 1 : 0);
        EXPECT_EQ(log.Contains(engine::LogLevel::Info, "Enabled Runtime Debug"), c.enables);
    }
}

TEST_F(SettingWindowTest, TapsCountOnlyUntilTheWindowCloses) {
    DevelopmentBuild::SetOn(true);
    StartSettings();
    RuntimeDebugLog debug;
    constexpr int Count = SettingWindowHandler::DebugAccessCount;
    Open();
    TapTimes("DebugCommandLeft", Count - 2);
    TapTimes("DebugCommandRight", Count - 2);
    Close();
    // Together the two openings make the count; each alone does not.
    Open();
    TapTimes("DebugCommandLeft", 2);
    TapTimes("DebugCommandRight", 2);
    Close();
    EXPECT_EQ(debug.count, 0);

    Open();
    TapTimes("DebugCommandLeft", Count);
    TapTimes("DebugCommandRight", Count);
    Close();
    EXPECT_EQ(debug.count, 1);
}

TEST_F(SettingWindowTest, AReleaseBuildCountsNoTaps) {
    DevelopmentBuild::SetOn(false);
    StartSettings();
    RuntimeDebugLog debug;
    Open();
    TapTimes("DebugCommandLeft", SettingWindowHandler::DebugAccessCount);
    TapTimes("DebugCommandRight", SettingWindowHandler::DebugAccessCount);
    Close();
    EXPECT_EQ(debug.count, 0);
}

}  // namespace
}  // namespace game::testing
