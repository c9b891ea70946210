#pragma once
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/automation/Hooks.h"
#include "engine/core/GameObject.h"
#include "engine/process/ProcessReset.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Graphic.h"
#include "shell/base/DialogBox.h"
#include "shell/entity/PlayerData.h"

namespace catalogue_testing {

// A fresh in-memory store, the shell's dialog box and the analytics events, for one test.
struct ShopWorld {
    Project::Scripts::Base::DialogBox* box = nullptr;
    std::vector<std::pair<std::string, nlohmann::json>> events;

    ShopWorld() {
        engine::ProcessReset::ResetAll();
        auto* layer = engine::GameObject::Create("dialog");
        auto* go = engine::GameObject::Create("dialogBox", layer);
        box = go->AddComponent<Project::Scripts::Base::DialogBox>();
        auto label = [&](const char* n) { return engine::Ref<engine::Text>(engine::GameObject::Create(n, go)->AddComponent<engine::Text>()); };
        box->title = label("title");
        box->text = label("text");
        box->button1 = label("button1");
        auto* b2 = engine::GameObject::Create("button2", go);
        box->button2 = engine::Ref<engine::Text>(b2->AddComponent<engine::Text>());
        box->button2Object = engine::Ref<engine::GameObject>(b2);
        box->dialogLayer = engine::Ref<engine::GameObject>(layer);
        box->Close();
        engine::AutomationHooks::eventSink = [this](const std::string& name, const nlohmann::json& params) { events.emplace_back(name, params); };
    }
    ~ShopWorld() {
        engine::AutomationHooks::eventSink = nullptr;
        engine::ProcessReset::ResetAll();
    }

    std::string DialogTitle() const { return box->shown() ? box->title->text : ""; }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (auto& e : events) names.push_back(e.first);
        return names;
    }
};

}  // namespace catalogue_testing
