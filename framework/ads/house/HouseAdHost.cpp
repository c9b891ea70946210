/*
 * Runs callbacks after a delay as coroutines on one object, created on first use and kept across
 * scene changes. After obtains the host from Get and starts Delay on it, which counts itself in
 * pending_ while it waits.
 */
#include "framework/ads/house/HouseAdHost.h"

#include "engine/core/GameObject.h"

namespace VQX::Ads::House {

HouseAdHost* HouseAdHost::Get() {
    HouseAdHost* h = host_.get();
    // A host that is being destroyed or is inactive is replaced rather than reused.
    if (!h || h->gameObject().destroying() || !h->isActiveAndEnabled()) {
        auto* go = engine::GameObject::Create("HouseAdNetwork");
        engine::DontDestroyOnLoad(go);
        h = go->AddComponent<HouseAdHost>();
        host_ = h;
    }
    return h;
}

void HouseAdHost::After(double seconds, std::function<void()> fn) {
    if (!fn) return;
    HouseAdHost* h = Get();
    h->StartCoroutine(Delay(engine::Ref<HouseAdHost>(h), seconds, std::move(fn)));
}

engine::Routine HouseAdHost::Delay(engine::Ref<HouseAdHost> self, double seconds, std::function<void()> fn) {
    if (self) ++self->pending_;
    co_await engine::Wait::Realtime(seconds);
    if (self) --self->pending_;
    fn();
}

}  // namespace VQX::Ads::House
