#pragma once
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/automation/Hooks.h"
#include "engine/core/Application.h"
#include "engine/process/ProcessReset.h"
#include "engine/core/Settings.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "framework/FrameworkSetup.h"
#include "framework/core/PlayerInfo.h"
#include "tests/support/TestFiles.h"

namespace VQX::Core::Testing {

// A fresh process for the framework: engine, settings, in-memory preferences, clock, log and launch records.
class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fresh();
        VQX::RegisterModuleKinds();  // as the app does before the framework manager starts
        const char* assets = std::getenv("PARLOR_TEST_ASSETS");
        engine::Settings::Set("assets_dir", assets ? assets : "assets");
        tmp_.emplace();
        dir_ = tmp_->path();
        engine::Application::persistentDataPath = dir_.string();
    }
    void TearDown() override {
        Fresh();
        tmp_.reset();
    }

    static void Fresh() {
        engine::ProcessReset::ResetAll();
        engine::PlayerPrefs::DeleteAll();
        engine::AutomationHooks::eventSink = nullptr;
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
        // The stream is a temporary, so the file is written out and closed by the end of this
        // statement.
        std::ofstream(assets / "config" / "modules.json") << json;
        engine::Settings::Set("assets_dir", assets.string());
    }

    // Optional so that SetUp and TearDown decide when the directory is made and removed.
    std::optional<parlor::testing::TempDir> tmp_;
    std::filesystem::path dir_;
};

}  // namespace VQX::Core::Testing
