/*
 * Pins down when the engine calls a component's lifecycle methods. Probes append their tag and the
 * method's name to one shared log; a test changes the scene, runs a frame if needed, and compares
 * the log with the expected sequence. Because the log is global, it is cleared before each test
 * and between the stages of one. The comparisons are exact, so an extra or missing call fails as
 * surely as a wrong order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
std::vector<std::string> gLog;

struct Probe : Component {
    PARLOR_COMPONENT(Probe)
public:
    std::string tag;
    // Runs inside Update, after the call is logged, so a test can change the scene in the middle
    // of a frame.
    std::function<void(Probe&)> onUpdate;
    explicit Probe(std::string t) : tag(std::move(t)) {}
    void Awake() override { gLog.push_back(tag + ".Awake"); }
    void OnEnable() override { gLog.push_back(tag + ".OnEnable"); }
    void Start() override { gLog.push_back(tag + ".Start"); }
    void Update() override {
        gLog.push_back(tag + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { gLog.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { gLog.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { gLog.push_back(tag + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        gLog.clear();
    }
    void TearDown() override { Engine::Reset(); }
    // One fixed step of the engine. Deferred work such as Start and Destroy takes effect here.
    static void Frame() { Engine::Step(Engine::kFixedStep); }
};
}  // namespace

TEST_F(LifecycleTest, OrderOfCallsIncludingComponentAddedDuringUpdate) {
    auto* go = GameObject::Create("a");
    auto* a = go->AddComponent<Probe>("A");
    a->onUpdate = [](Probe& self) {
        // Without the size check, A would add another B on each frame and the second log would not
        // match.
        if (!self.gameObject().GetComponent<Probe>() || self.gameObject().components().size() > 1) return;
        self.gameObject().AddComponent<Probe>("B");
    };
    Frame();
    // B wakes inside AddComponent, between A's Update and LateUpdate. It gets no LateUpdate of its
    // own in this frame, since it has not started.
    EXPECT_EQ(gLog, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "B.Awake", "B.OnEnable", "A.LateUpdate"}));
    gLog.clear();
    Frame();
    // B starts on the frame after it was added, before any Update of that frame.
    EXPECT_EQ(gLog, (std::vector<std::string>{"B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
    gLog.clear();
    Destroy(go);
    EXPECT_TRUE(gLog.empty()) << "destroy is deferred to the end of the frame";
    Frame();
    // The doomed object still lives through a whole frame. Its components are then taken down one
    // at a time: A is disabled and destroyed before B is disabled.
    EXPECT_EQ(gLog, (std::vector<std::string>{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", "A.OnDisable", "A.OnDestroy",
                                              "B.OnDisable", "B.OnDestroy"}));
}

TEST_F(LifecycleTest, ActivationCascadesThroughTheHierarchy) {
    auto* root = GameObject::Create("root");
    auto* mid = GameObject::Create("mid", root);
    auto* leaf = GameObject::Create("leaf", mid);
    leaf->AddComponent<Probe>("L");
    auto* off = GameObject::Create("off", mid);
    // Switched off before the probe is added, so O does not wake when it is attached.
    off->SetActive(false);
    off->AddComponent<Probe>("O");
    EXPECT_EQ(gLog, (std::vector<std::string>{"L.Awake", "L.OnEnable"})) << "an inactive object's component wakes on first activation";
    gLog.clear();
    root->SetActive(false);
    EXPECT_EQ(gLog, (std::vector<std::string>{"L.OnDisable"}));
    EXPECT_FALSE(leaf->activeInHierarchy());
    // Switching off the root leaves the leaf's own flag alone, which is how the leaf comes back
    // when its parents do.
    EXPECT_TRUE(leaf->activeSelf());
    gLog.clear();
    // The leaf is already disabled through the root, so switching off mid logs nothing.
    mid->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(gLog.empty()) << "mid is still off, so nothing below it wakes";
    mid->SetActive(true);
    off->SetActive(true);
    // L is enabled again without a second Awake, while O, active for the first time, gets both
    // calls.
    EXPECT_EQ(gLog, (std::vector<std::string>{"L.OnEnable", "O.Awake", "O.OnEnable"}));
}

TEST_F(LifecycleTest, BuildScopeDefersAwakeUntilFieldsAreWired) {
    Probe* p = nullptr;
    {
        // Awake would otherwise run inside AddComponent. The scope holds it back until the closing
        // brace, so the tag in the log is the one set after creation.
        BuildScope scope;
        p = GameObject::Create("x")->AddComponent<Probe>("P");
        EXPECT_TRUE(gLog.empty());
        p->tag = "Wired";
    }
    EXPECT_EQ(gLog, (std::vector<std::string>{"Wired.Awake", "Wired.OnEnable"}));
}

TEST_F(LifecycleTest, RefReadsNullAfterDestroyAndSiblingOrderMoves) {
    auto* parent = GameObject::Create("p");
    auto* first = GameObject::Create("first", parent);
    GameObject::Create("second", parent);
    Ref<GameObject> ref(first);
    first->SetAsLastSibling();
    // Index 1 is the last of two children, so "second" has moved up to index 0.
    EXPECT_EQ(parent->GetChild(1), first);
    Destroy(first);
    EXPECT_TRUE(ref) << "still alive until the end of the frame";
    Frame();
    // The Ref turns false by itself once the object is gone, whereas the raw pointer first must no
    // longer be used.
    EXPECT_FALSE(ref);
    EXPECT_EQ(parent->childCount(), 1);
}

TEST_F(LifecycleTest, DestroySceneObjectsKeepsPersistentRoots) {
    auto* keep = GameObject::Create("keep");
    auto* child = GameObject::Create("child", keep);
    DontDestroyOnLoad(child);  // marks its root
    Ref<GameObject> gone(GameObject::Create("gone"));
    // Takes effect at once, with no frame in between, unlike Destroy.
    World::Get().DestroySceneObjects();
    EXPECT_FALSE(gone);
    ASSERT_EQ(World::Get().roots().size(), 1u);
    EXPECT_EQ(World::Get().roots()[0]->name, "keep");
}
