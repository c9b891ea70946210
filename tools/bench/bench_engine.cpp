// Engine frame cost: one frame with 2,000 active components and 500 running
// routines (goal: under 0.5 ms), and building and tearing down a 5,000-object scene.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

using namespace engine;

namespace {
// Two benchmarks drive the engine through its process-wide state: one steps a scene that is
// already built, the other builds and destroys a scene in each iteration. Both reset the engine
// before they build and again at the end, so no objects carry over between them.
struct Spinner : Component {
    PARLOR_COMPONENT(Spinner)
public:
    float angle = 0;
    void Update() override { angle += 90 * 0.016f; }
};

struct Host : Component {
    PARLOR_COMPONENT(Host)
};

// Runs until its host is torn down. It writes through the caller's pointer, so the engine is reset
// while that counter still exists.
Routine Loop(int* counter) {
    for (;;) {
        ++*counter;
        co_await Wait::Frame();
    }
}

void BM_EngineFrame(benchmark::State& state) {
    Log::SetStderr(false);
    Engine::Reset();
    int counter = 0;
    auto* root = GameObject::Create("root");
    for (int i = 0; i < 2000; ++i) GameObject::Create("o", root)->AddComponent<Spinner>();
    for (int i = 0; i < 500; ++i) GameObject::Create("h", root)->AddComponent<Host>()->StartCoroutine(Loop(&counter));
    // A first step outside the loop keeps start-up work out of the figures.
    Engine::Step(Engine::kFixedStep);
    for (auto _ : state) Engine::Step(Engine::kFixedStep);
    benchmark::DoNotOptimize(counter);
    Engine::Reset();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

void BM_SceneBuildAndTeardown(benchmark::State& state) {
    Log::SetStderr(false);
    Engine::Reset();
    for (auto _ : state) {
        {
            BuildScope scope;
            auto* root = GameObject::Create("scene");
            // One root, 50 groups and 50 x 99 items make 5,001 objects.
            for (int i = 0; i < 50; ++i) {
                auto* group = GameObject::Create("group", root);
                for (int j = 0; j < 99; ++j) GameObject::Create("item", group)->AddComponent<Spinner>();
            }
        }
        World::Get().DestroySceneObjects();
    }
    Engine::Reset();
}
BENCHMARK(BM_SceneBuildAndTeardown)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
