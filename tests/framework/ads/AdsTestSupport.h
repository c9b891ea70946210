#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/process/ProcessReset.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "framework/ads/AdDelegate.h"
#include "framework/ads/Ads_Core.h"
#include "framework/ads/sdk/AdSdk.h"
#include "framework/core/IDataSource.h"
#include "framework/core/PlayerInfo.h"
#include "framework/core/VQXManager.h"
#include "framework/remote/RemoteConfig_Core.h"

namespace ads_test {

// A remote configuration that tests fill by hand: it delivers a JSON object as the fetched configuration.
class FakeRemoteConfig : public VQX::RemoteConfig::RemoteConfig_Core, public VQX::Core::IDataSource {
public:
    nlohmann::json values = nlohmann::json::object();

    // Stores the values before raising the update, so a listener that reads a key during the
    // trigger already sees the new configuration. The whole object is replaced: a key from an
    // earlier delivery that is absent from this one falls back to its default.
    void Deliver(nlohmann::json v) {
        values = std::move(v);
        MarkInitialized();
        TriggerConfigUpdated();
    }
    bool HasKey(const std::string& k) const override { return values.contains(k); }
    // A value of the wrong type gives the default instead of a JSON exception: 1 or "true" under a
    // boolean key returns d.
    bool GetBool(const std::string& k, bool d) const override { return Has<bool>(k) ? values[k].get<bool>() : d; }
    // Has<int> accepts every JSON number, so a fraction is converted and not refused: 2.7 comes
    // back as 2.
    int32_t GetInt(const std::string& k, int32_t d) const override { return Has<int>(k) ? values[k].get<int32_t>() : d; }
    int64_t GetLong(const std::string& k, int64_t d) const override { return Has<int>(k) ? values[k].get<int64_t>() : d; }
    float GetFloat(const std::string& k, float d) const override { return Has<double>(k) ? values[k].get<float>() : d; }
    double GetDouble(const std::string& k, double d) const override { return Has<double>(k) ? values[k].get<double>() : d; }
    std::string GetString(const std::string& k, const std::string& d) const override {
        return Has<std::string>(k) ? values[k].get<std::string>() : d;
    }
    // Returns a present key whatever its type. The default is parsed with exceptions switched off,
    // so malformed default text gives a discarded JSON value and does not throw.
    nlohmann::json GetJsonNode(const std::string& k, const std::string& d) const override {
        return values.contains(k) ? values[k] : nlohmann::json::parse(d, nullptr, false);
    }

private:
    template <class T>
    bool Has(const std::string& k) const {
        // Has to come before the lookup below: operator[] on a const JSON object requires the key
        // to exist.
        if (!values.contains(k)) return false;
        const auto& v = values[k];
        if constexpr (std::is_same_v<T, bool>) return v.is_boolean();
        else if constexpr (std::is_same_v<T, std::string>) return v.is_string();
        else return v.is_number();
    }
};

// An ads module whose slots the test puts in place itself.
class TestAdsModule : public VQX::Ads::Ads_Core {
public:
    std::vector<std::string> calls;
    // The three overrides only write down the switch they receive, in call order, as
    // "interstitial:on" or "interstitial:off". They make no slots, so Ads_Core's slots stay as the
    // test sets them.
    void InitInterstitial(bool enabled) override { calls.push_back(std::string("interstitial:") + (enabled ? "on" : "off")); }
    void InitRewarded(bool enabled) override { calls.push_back(std::string("rewarded:") + (enabled ? "on" : "off")); }
    void InitBanner(bool enabled) override { calls.push_back(std::string("banner:") + (enabled ? "on" : "off")); }
};

// A slot the test drives: ready or not, and a show that lasts until the test ends it.
class FakeSlot : public VQX::Ads::AdDelegate {
public:
    // The base is initialized before the members, so it still receives the full tag before the tag
    // is moved into the member. The journal is borrowed: it may be null, otherwise it must outlive
    // the slot.
    explicit FakeSlot(std::string tag = "slot", std::vector<std::string>* journal = nullptr)
        : AdDelegate(tag, 0), tag(std::move(tag)), journal(journal) {}

    std::string tag;
    std::vector<std::string>* journal;
    bool ready = false;
    bool endShow = false;   // set by the test to end the running show
    bool reward = false;    // what the show reports when it ends
    int shows = 0;

    bool IsReady() const override { return ready; }
    void LoadAd() override { Note("load"); }
    void StopLoading() override { Note("stop"); }
    // shared_from_this needs an owning shared_ptr, so create slots with make_shared, never on the
    // stack.
    engine::Routine ShowAd() override { return Run(std::static_pointer_cast<FakeSlot>(shared_from_this())); }

private:
    void Note(const std::string& what) {
        if (journal) journal->push_back(tag + "." + what);
    }
    // A static coroutine that takes the slot by value: the copy lives in the coroutine frame and
    // keeps the slot alive through the show, even if the test resets Ads_Core's pointer meanwhile.
    static engine::Routine Run(std::shared_ptr<FakeSlot> s) {
        // A show without an ad ends without a started or finished event and is not counted in
        // shows.
        if (!s->ready) co_return;
        ++s->shows;
        s->Note("show");
        s->TriggerAdStarted("Fake");
        co_await engine::Wait::Until([p = s.get()] { return p->endShow; });  // plain pointer: see InterstitialAdDelegate
        // Both flags are cleared before the finished event, so listeners find the ad used up and
        // the next show does not end on a stale endShow.
        s->endShow = false;
        s->ready = false;
        s->TriggerAdFinished(s->reward);
    }
};

// Fresh engine, framework and ads state for every test; a manager started with the given modules.
class AdsFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    // Cleans up after the test too, so that statics, preferences and the shared SDK do not reach
    // the next test, whichever fixture it uses.
    void TearDown() override { ResetStatics(); }

    static void ResetStatics() {
        engine::ProcessReset::ResetAll();
        VQX::Ads::Sdk::AdSdk::SetShared(nullptr);
        engine::Application::isDebugBuild = false;
        engine::PlayerPrefs::DeleteAll();
    }

    void ResetAll() {
        ResetStatics();
        engine::Log::SetStderr(false);
        // A fixed start time, so that tests of the frequency cap do not depend on the day or hour
        // they run.
        engine::Clock::SetNow(engine::DateTime::FromParts(2026, 3, 14, 12, 0, 0));
        logs.clear();
        // Drops lines still waiting in the engine's log, including those written by the reset
        // itself, so counts start from zero.
        engine::Log::Take();
    }

    // Starts the framework manager with these modules, as this launch of the app (1 = first launch).
    VQX::Core::VQXManager* StartManager(std::vector<std::shared_ptr<VQX::Core::Module>> modules, int launch = 2,
                                        const std::string& deviceModel = "Pixel 7") {
        engine::Settings::Set("device_model", deviceModel);
        // Stores the number of earlier launches: launch 2 writes 1, a first launch writes 0.
        engine::PlayerPrefs::SetInt(VQX::Core::PlayerInfo::kLaunchCount, launch - 1);
        // An empty list becomes one plain module, so StartManager({}) gives a running manager
        // without an ads module.
        if (modules.empty()) modules.push_back(std::make_shared<VQX::Core::Module>());
        VQX::Core::VQXManager* manager = nullptr;
        {
            // The modules are assigned while the build scope is still open, and the inner block
            // closes it before the manager is returned.
            engine::BuildScope scope;
            auto* go = engine::GameObject::Create("VQXManager");
            manager = go->AddComponent<VQX::Core::VQXManager>();
            manager->modules = std::move(modules);
        }
        return manager;
    }

    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine::Engine::Step(engine::Engine::kFixedStep);
    }
    // Runs frames for about `seconds` of game time.
    static void Run(double seconds) { Frames(static_cast<int>(seconds / engine::Engine::kFixedStep + 0.5)); }

    // Every log line so far (kept across calls).
    const std::vector<engine::LogLine>& Logs() {
        // Take hands over each line once, so the lines are gathered in logs; otherwise a second
        // check would miss what the first one had read.
        for (auto& l : engine::Log::Take()) logs.push_back(l);
        return logs;
    }
    // Matches part of a line and counts everything since the last ResetAll, so in a loop without a
    // reset the counts add up over the rows.
    int CountLog(const std::string& text) {
        int n = 0;
        for (auto& l : Logs())
            if (l.text.find(text) != std::string::npos) ++n;
        return n;
    }
    // Stricter than CountLog: the whole text and the level must match.
    bool HasLog(const std::string& text, engine::LogLevel level) {
        for (auto& l : Logs())
            if (l.level == level && l.text == text) return true;
        return false;
    }

    std::vector<engine::LogLine> logs;
};

}  // namespace ads_test
