#pragma once
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/automation/Hooks.h"
#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "framework/core/PlayerInfo.h"

namespace VQX::Core::Testing {

// A fresh process for the framework: engine, settings, in-memory preferences, clock, log and launch records.
class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fresh();
        const char* assets = std::getenv("PARLOR_TEST_ASSETS");
        engine::Settings::Set("assets_dir", assets ? assets : "assets");
        dir_ = std::filesystem::temp_directory_path() / ("parlor_fw_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Application::persistentDataPath = dir_.string();
    }
    void TearDown() override {
        Fresh();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    static void Fresh() {
        engine::Engine::Reset();
        engine::Settings::Clear();
        engine::PlayerPrefs::DeleteAll();
        engine::Clock::Reset();
        engine::Application::quitting.clear();
        engine::Application::isEditor = false;
        engine::AutomationHooks::eventSink = nullptr;
        PlayerInfo::ResetForNewProcess();
        engine::Log::Take();
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Step(engine::Engine::kFixedStep);
    }

    // Texts of the lines logged since the last call.
    static std::vector<std::string> LogTexts() {
        std::vector<std::string> out;
        for (auto& line : engine::Log::Take()) out.push_back(line.text);
        return out;
    }
    static bool Contains(const std::vector<std::string>& lines, const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }

    // Writes a module list into a private assets folder and points the manager at it.
    void UseModules(const std::string& json) {
        auto assets = dir_ / "assets";
        std::filesystem::create_directories(assets / "config");
        std::ofstream(assets / "config" / "modules.json") << json;
        engine::Settings::Set("assets_dir", assets.string());
    }

    std::filesystem::path dir_;
    static inline int counter_ = 0;
};

}  // namespace VQX::Core::Testing
