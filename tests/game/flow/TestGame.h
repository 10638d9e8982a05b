// A game in temporary folders for the flow tests: the real settings assets and terms table with a
// level list of the test's choosing, level files made from the test level, and an empty data folder. It
// starts the real headless game on demand and reads back what the game wrote.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/frame/AnalyticsRule.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/SaveDataManager.h"
#include "game/scenes/GameHost.h"
#include "tests/engine/platform/TempFolder.h"

namespace game::testing {

using engine::testing::ReadText;
using engine::testing::WriteText;

// Counts StageLoaded events while it lives.
class StageLoadedCounter : public IEventSubscribable<GameEventType> {
public:
    StageLoadedCounter() { InGameEvents::Subscribe(this); }
    ~StageLoadedCounter() { InGameEvents::Dispose(this); }
    StageLoadedCounter(const StageLoadedCounter&) = delete;
    StageLoadedCounter& operator=(const StageLoadedCounter&) = delete;

    void OnTriggerEvent(GameEventType eventType) override {
        if (eventType == GameEventType::StageLoaded) {
            ++count;
        }
    }

    int count = 0;
};

class TestGame {
public:
    static inline const std::filesystem::path RealContent{IRONSTACK_CONTENT_DIR};

    TestGame() {
        std::filesystem::create_directories(Content() / "settings");
        std::filesystem::create_directories(Content() / "levels");
        for (const auto& entry : std::filesystem::directory_iterator(RealContent / "settings")) {
            std::filesystem::copy_file(entry.path(), Content() / "settings" / entry.path().filename());
        }
        std::filesystem::copy(RealContent / "localization", Content() / "localization");
        previousSendGAEvent_ = AnalyticsRule::SendGAEvent;
        AnalyticsRule::SendGAEvent = true;
    }
    ~TestGame() {
        host_.reset();
        AnalyticsRule::SendGAEvent = previousSendGAEvent_;
    }
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    std::filesystem::path Content() const { return content_.Path(); }
    const std::filesystem::path& Data() const { return data_.Path(); }

    // Both level lists name these levels, and each gets a copy of the test level.
    void UseLevels(const std::vector<std::string>& names) {
        nlohmann::json list = nlohmann::json::array();
        for (const std::string& name : names) {
            list.push_back({{"name", name}});
            WriteLevel(name, ReadText(RealContent / "levels" / "TestLevel.json"));
        }
        const nlohmann::json database = {{"assetType", "LevelDatabase"}, {"levelSettings", list}};
        WriteText(Content() / "settings" / "LevelDatabase.json", database.dump(4));
        WriteText(Content() / "settings" / "LevelDatabaseFB.json", database.dump(4));
    }
    // Levels named Level0, Level1, ...
    void UseLevelCount(int count) {
        std::vector<std::string> names;
        for (int index = 0; index < count; ++index) {
            names.push_back("Level" + std::to_string(index));
        }
        UseLevels(names);
    }
    void WriteLevel(const std::string& name, const std::string& text) const {
        WriteText(Content() / "levels" / (name + ".json"), text);
    }

    // Starts the game (once) and runs it until the level is in place.
    GameHost& Start(GameHostOptions options = {}) {
        options.contentFolder = Content();
        options.dataFolder = Data();
        host_ = std::make_unique<GameHost>(std::move(options));
        return *host_;
    }
    GameHost& Host() { return *host_; }
    bool RunUntilStageLoaded(double limitSeconds = 5.0) {
        const int before = stages_.count;
        return host_->RunUntil([&] { return stages_.count > before; }, limitSeconds);
    }
    int StagesLoaded() const { return stages_.count; }
    // Ends the process's game; what it stores on quitting stays in the data folder.
    void Stop() {
        if (host_) {
            host_->Quit();
            host_.reset();
        }
    }

    SaveData& Save() { return SaveDataManager::Instance()->Data(); }
    // The level scene the game played, as the save data names it.
    std::string PlayedLevel() { return Save().CurrentLevelName; }
    // The record in the data folder.
    nlohmann::json StoredRecord() const { return nlohmann::json::parse(ReadText(Data() / "SaveData.json")); }
    // Every analytics report written so far, without its time stamp.
    std::vector<nlohmann::json> Reports() const {
        std::vector<nlohmann::json> reports;
        std::ifstream stream(Data() / "analytics.jsonl");
        for (std::string line; std::getline(stream, line);) {
            nlohmann::json report = nlohmann::json::parse(line);
            report.erase("time");
            reports.push_back(std::move(report));
        }
        return reports;
    }
    static nlohmann::json Started(const std::string& level) {
        return {{"event", "game_started"}, {"level", level}};
    }
    static nlohmann::json Finished(bool completed, const std::string& level) {
        return {{"event", "game_finished"}, {"completed", completed}, {"score", 0}, {"level", level}};
    }

private:
    engine::testing::TempFolder content_;
    engine::testing::TempFolder data_;
    StageLoadedCounter stages_;
    std::unique_ptr<GameHost> host_;
    bool previousSendGAEvent_ = false;
};

}  // namespace game::testing
