/*
 * Checks the start-up and shutdown of VQXManager and the services that hang on it. The first call
 * of Instance loads the module list, initialises the modules in order and records the launch, and
 * later calls return the same manager. Test modules write their names to gInitOrder, so the order
 * and number of Init calls can be compared. Other tests cover the hand-over of work to the main
 * thread, the device type, launch events and the saving of preferences on quit.
 */
#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/automation/Hooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/core/ModuleFactory.h"
#include "framework/core/VQXManager.h"
#include "tests/framework/core/FrameworkTestEnv.h"

namespace VQX::Core {
namespace {

// Shared by all tests in the file, so SetUp must clear it.
std::vector<std::string> gInitOrder;

class RecorderModule : public Module {
public:
    void Init(VQXManager&) override { gInitOrder.push_back(name); }
};

class ThrowingModule : public Module {
public:
    void Init(VQXManager&) override {
        // The name is recorded before the throw, so the list shows that Init was reached.
        gInitOrder.push_back(name);
        throw std::runtime_error("boom in " + name);
    }
};

class ManagerTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        gInitOrder.clear();
        // The kinds registered here are the ones the JSON lists below refer to.
        ModuleFactory::Register("TestRecorder", [](const nlohmann::json&) { return std::make_shared<RecorderModule>(); });
        ModuleFactory::Register("TestThrower", [](const nlohmann::json&) { return std::make_shared<ThrowingModule>(); });
        engine::Settings::Set("device_model", "Test Model");
    }
};

TEST_F(ManagerTest, AThrowingModuleDoesNotStopTheOnesAfterIt) {
    // The unknown kind is left out, which leaves three modules. The last entry has no name and
    // takes its kind as its name.
    UseModules(R"([
        {"kind": "TestRecorder", "name": "first"},
        {"kind": "TestThrower", "name": "second"},
        {"kind": "NoSuchKind", "name": "ghost"},
        {"kind": "TestRecorder"}
    ])");
    VQXManager* manager = VQXManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(gInitOrder, (std::vector<std::string>{"first", "second", "TestRecorder"}));
    ASSERT_EQ(manager->modules.size(), 3u);
    EXPECT_NE(manager->GetModule<ThrowingModule>(), nullptr);  // a failed module stays in the list
    // Two recorder modules are loaded, and the first in list order is returned.
    EXPECT_EQ(manager->GetModule<RecorderModule>()->name, "first");

    auto lines = LogTexts();
    // Gives the index of a line, or lines.size() if it is absent. An absent line can therefore not
    // be less than a later one, and the last check of the chain shows that the final line is
    // present too.
    auto at = [&](const std::string& text) { return std::find(lines.begin(), lines.end(), text) - lines.begin(); };
    EXPECT_TRUE(Contains(lines, "VQXManager : unknown module kind NoSuchKind"));
    // The model is logged in lower case, though the setting is "Test Model".
    EXPECT_TRUE(Contains(lines, "DeviceModel : test model"));
    EXPECT_LT(at("DeviceModel : test model"), at("Initializing module safely : first"));
    EXPECT_LT(at("Initializing module safely : first"), at("Initializing module safely : second"));
    // The exception's own text must directly follow the heading line.
    EXPECT_EQ(at("Exception in module") + 1, at("boom in second"));
    EXPECT_LT(at("boom in second"), at("Initializing module safely : TestRecorder"));
    EXPECT_LT(at("Initializing module safely : TestRecorder"), static_cast<long>(lines.size()));

    EXPECT_EQ(VQXManager::Instance(), manager);
    EXPECT_EQ(gInitOrder.size(), 3u);  // start-up runs once
}

TEST_F(ManagerTest, ASecondManagerDestroysItselfWithoutInitialisingItsModules) {
    UseModules(R"([{"kind": "TestRecorder", "name": "one"}])");
    VQXManager* first = VQXManager::Instance();
    Frames(1);

    auto* other = engine::GameObject::Create("Second VQXManager");
    // The reference turns false once the object is destroyed, where the plain pointer would
    // dangle.
    engine::Ref<engine::GameObject> otherRef(other);
    {
        engine::BuildScope scope;
        auto* second = other->AddComponent<VQXManager>();
        // The second manager already holds a module before the frame runs, so the missing "two" in
        // gInitOrder shows that its Init was never called.
        second->modules.push_back(std::make_shared<RecorderModule>());
        second->modules.back()->name = "two";
    }
    Frames(1);
    EXPECT_FALSE(otherRef);
    EXPECT_EQ(VQXManager::Instance(), first);
    EXPECT_EQ(gInitOrder, std::vector<std::string>{"one"});
    EXPECT_TRUE(first->gameObject().persistent());
}

TEST_F(ManagerTest, AManagerBuiltIntoTheSceneStartsThroughInstanceOnce) {
    VQXManager* built = nullptr;
    {
        engine::BuildScope scope;
        auto* obj = engine::GameObject::Create("VQXManager");
        built = obj->AddComponent<VQXManager>();
        auto m = std::make_shared<RecorderModule>();
        m->name = "scene module";
        built->modules.push_back(m);
        built->modules.push_back(nullptr);  // an empty entry is skipped
        // Instance finds the manager still being built and starts it at once, inside the scope.
        // The frame after the scope must not start it again.
        EXPECT_EQ(VQXManager::Instance(), built);
        EXPECT_TRUE(built->startedUp());
    }
    Frames(1);
    EXPECT_EQ(VQXManager::Instance(), built);
    EXPECT_EQ(gInitOrder, std::vector<std::string>{"scene module"});
}

TEST_F(ManagerTest, RunOnMainThreadInlineOrAtTheNextDrain) {
    UseModules("[]");
    VQXManager::Instance();

    bool ranInline = false;
    VQXManager::RunOnMainThread([&] { ranInline = true; });
    // On the main thread the function has run by the time the call returns.
    EXPECT_TRUE(ranInline);

    std::atomic<int> ran{0};
    std::thread::id ranOn;
    std::vector<int> order;
    std::thread worker([&] {
        EXPECT_FALSE(VQXManager::IsMainThread());
        // i is captured by copy, since the functions run after this loop has ended. The other
        // captures are references to locals that outlive the drain.
        for (int i = 0; i < 3; ++i)
            VQXManager::RunOnMainThread([&, i] {
                order.push_back(i);
                ranOn = std::this_thread::get_id();
                ++ran;
            });
        // Queued last to show that an exception is caught and logged when the queue is drained.
        VQXManager::RunOnMainThread([] { throw std::runtime_error("handed-over failure"); });
    });
    worker.join();
    // The worker has ended and nothing has run, so the calls were queued and not executed on its
    // thread.
    EXPECT_EQ(ran.load(), 0);
    Frames(1);
    EXPECT_EQ(ran.load(), 3);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(Contains(LogTexts(), "handed-over failure"));
}

TEST_F(ManagerTest, DeviceTypeFromTheModelAndTheEditorEmulation) {
    UseModules(R"([{"kind": "CoreConfig", "settings": {"emulateDevice": true, "EmulateDeviceType": "AppleTv"}}])");
    engine::Settings::Set("device_model", "AFTSS");
    VQXManager::Instance();
    // Outside the editor the emulation setting is ignored, and the model AFTSS decides.
    EXPECT_TRUE(VQXManager::IsFireTV());
    EXPECT_TRUE(VQXManager::IsTV());
    EXPECT_TRUE(Contains(LogTexts(), "DeviceModel : aftss"));

    // Start-up happens once, so a second device type needs a fresh process state, with the module
    // list and the editor flag set again.
    Fresh();
    UseModules(R"([{"kind": "CoreConfig", "settings": {"emulateDevice": true, "EmulateDeviceType": "AppleTv"}}])");
    engine::Application::isEditor = true;
    VQXManager::Instance();
    EXPECT_TRUE(VQXManager::IsAppleTV());
}

TEST_F(ManagerTest, MissingModuleListIsReported) {
    engine::Settings::Set("assets_dir", (dir_ / "nowhere").string());
    VQXManager* manager = VQXManager::Instance();
    EXPECT_TRUE(manager->modules.empty());
    auto lines = LogTexts();
    // Compares the start of the line only, whatever text follows it.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("VQXManager : cannot read the module list", 0) == 0; }));
}

TEST_F(ManagerTest, LaunchEventsOnFirstAndLaterStarts) {
    std::vector<std::pair<std::string, nlohmann::json>> events;
    engine::AutomationHooks::eventSink = [&](const std::string& name, const nlohmann::json& params) { events.emplace_back(name, params); };
    UseModules("[]");
    // Returns the names collected so far and empties the list, so each check sees new events only.
    auto names = [&] {
        std::vector<std::string> out;
        for (auto& e : events) out.push_back(e.first);
        events.clear();
        return out;
    };

    VQXManager::Instance();
    EXPECT_EQ(names(), (std::vector<std::string>{"FirstLaunch", "GameSessionTime"}));
    engine::Application::RunQuitHandlers();
    // Quitting sends the session event a second time.
    EXPECT_EQ(names(), std::vector<std::string>{"GameSessionTime"});

    // The next start of the app: same store, new process.
    engine::Engine::Reset();
    PlayerInfo::ResetForNewProcess();
    VQXManager::Instance();
    EXPECT_EQ(PlayerInfo::LaunchCount(), 2);
    ASSERT_EQ(events.size(), 1u);
    // Must be read before names() empties the list. The device keeps its original case here,
    // unlike in the log.
    EXPECT_EQ(events[0].second, (nlohmann::json{{"platform", "Mobile"}, {"device", "Test Model"}}));
    EXPECT_EQ(names(), std::vector<std::string>{"GameSessionTime"});
    // The sink refers to the local events list, so it must go before that list does.
    engine::AutomationHooks::eventSink = nullptr;
}

TEST_F(ManagerTest, ShippedBuildDataNamesKnownKinds) {
    // UseModules is not called, so the list comes from the assets folder chosen in the fixture's
    // SetUp.
    auto modules = VQXManager::LoadModules(VQXManager::ModulesFile());
    std::vector<std::string> names;
    for (auto& m : modules) names.push_back(m->name);
    EXPECT_EQ(names, (std::vector<std::string>{"CoreConfig", "AdManager_Sdk", "AnalyticsManager", "RemoteConfig", "RemoteContent"}));
    for (auto& line : engine::Log::Take()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(ManagerTest, QuittingFlushesThePreferenceStore) {
    UseModules("[]");
    auto db = dir_ / "prefs.db";
    // Opened before the manager starts, so the launch record goes to this file as well.
    ASSERT_TRUE(engine::PlayerPrefs::Open(db));
    VQXManager::Instance();
    engine::PlayerPrefs::SetInt("written late", 7);
    // Runs while the store is still open, because the flush on quit needs it.
    engine::Application::RunQuitHandlers();
    engine::PlayerPrefs::Close();
    // Reopened so that the values are read back from the file.
    ASSERT_TRUE(engine::PlayerPrefs::Open(db));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("written late", 0), 7);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PlayerInfo::kLaunchCount, 0), 1);
    engine::PlayerPrefs::Close();
}

}  // namespace
}  // namespace VQX::Core
