/*
 * Walks one asynchronous scene load through its stages: held back, allowed to activate, and
 * finally refused for an unknown name.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

TEST(SceneManager, LoadHoldsAtNinetyPercentUntilAllowedThenReplacesSceneObjects) {
    Engine::Reset();
    SceneManager::Register("One", [] { GameObject::Create("one-object"); });
    SceneManager::Register("Two", [] { GameObject::Create("two-object"); });
    SceneManager::LoadScene("One");
    auto* keep = GameObject::Create("keeper");
    // Marked before the second load, so this root outlives the swap that removes "one-object".
    DontDestroyOnLoad(keep);
    Ref<GameObject> keepRef(keep);

    auto op = SceneManager::LoadSceneAsync("Two");
    op->allowSceneActivation = false;
    float last = 0;
    // Thirty frames are enough for progress to climb and stall; it may pause on the way but not
    // fall back.
    for (int i = 0; i < 30; ++i) {
        Engine::Step(Engine::kFixedStep);
        EXPECT_GE(op->progress, last);
        last = op->progress;
    }
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "One");

    op->allowSceneActivation = true;
    Engine::Step(Engine::kFixedStep);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Two");
    std::vector<std::string> names;
    for (auto& r : World::Get().roots()) names.push_back(r->name);
    EXPECT_EQ(names, (std::vector<std::string>{"keeper", "two-object"}));
    EXPECT_TRUE(keepRef);

    // An unregistered name gives an operation that is done at once, without a frame, and leaves
    // the active scene alone.
    auto missing = SceneManager::LoadSceneAsync("Nowhere");
    EXPECT_TRUE(missing->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Two");
    Engine::Reset();
}
