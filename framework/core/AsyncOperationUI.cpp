/*
 * Builds and drives a waiting overlay with a row of moving dots. Show stores the operation and
 * starts the animation, Run awaits the operation, and Update counts time and dismisses the overlay
 * once the limit has passed. A finished operation sets the limit to 0, so a normal end and a
 * timeout both leave through Update. Because one overlay is shared by successive Show calls, a
 * generation number ties each operation to its own call.
 */
#include "framework/core/AsyncOperationUI.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/platform/Pictures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/core/VQXManager.h"

namespace VQX::Core {

namespace {
// With five dots, dot i sits at x = 600 / 5 * i - 300, so the row runs from -300 to 180.
constexpr float kDotSpan = 600;
constexpr float kBaseLine = -300;
constexpr float kRise = 150;
constexpr float kDefaultDotSize = 48;
}  // namespace

// A triangle wave of period 2: 0 gives 0, 1 gives 1 and 1.5 gives 0.5. fmod keeps the sign of t,
// so a negative remainder is moved up by 2: -0.5 becomes 1.5 and also gives 0.5.
float AsyncOperationUI::PingPong(float t) {
    float r = std::fmod(t, 2.0f);
    if (r < 0) r += 2.0f;
    return 1.0f - std::fabs(r - 1.0f);
}

// The cosine slows the dot near both ends: v = 0 gives -150, 0.5 gives -225 and 1 gives -300.
float AsyncOperationUI::DotY(float v) { return kBaseLine + kRise + kRise / 2 * (std::cos(std::numbers::pi_v<float> * v) - 1.0f); }

AsyncOperationUI* AsyncOperationUI::Build(engine::GameObject* parent) {
    auto* root = engine::GameObject::Create("AsyncOpUI", parent);
    root->rect.Stretch();
    root->rect.localScale = {1, 1, 1};
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    auto* shade = root->AddComponent<engine::Image>();
    shade->color = {0, 0, 0, 0.4f};
    shade->raycastTarget = true;  // the overlay swallows every touch while it is up

    auto* textObj = engine::GameObject::Create("Text", root);
    textObj->rect.Stretch();
    auto* text = textObj->AddComponent<engine::Text>();
    text->text = "<i>Please Wait...</i>";
    text->fontSize = 100;
    text->alignment = engine::Text::Align::MiddleCenter;
    text->color = engine::Color::White();

    auto* overlay = root->AddComponent<AsyncOperationUI>();
    int w = 0, h = 0;
    // naturalSize may be unset, so it is tested before the call. Without it, or when it returns
    // false, the dots take the default size.
    bool known = engine::PictureSource::naturalSize && engine::PictureSource::naturalSize("dot", w, h);
    for (int i = 0; i < kDots; ++i) {
        auto* dot = engine::GameObject::Create("Dot " + std::to_string(i), root);
        dot->rect.sizeDelta = known ? engine::Vector2{float(w), float(h)} : engine::Vector2{kDefaultDotSize, kDefaultDotSize};
        dot->rect.anchoredPosition = {kDotSpan / kDots * i - kDotSpan / 2, DotY(0)};
        auto* img = dot->AddComponent<engine::Image>();
        img->sprite = "dot";
        img->raycastTarget = false;
        overlay->dots_.emplace_back(dot);
    }
    return overlay;
}

AsyncOperationUI* AsyncOperationUI::Show(engine::Routine operation, engine::GameObject* parent, float limit) {
    AsyncOperationUI* overlay = ui.get();
    // An overlay already marked for destruction can still be reachable through ui; reusing it
    // would show something about to vanish.
    if (!overlay || overlay->gameObject().destroying()) {
        if (!parent) parent = &VQXManager::Instance()->gameObject();
        overlay = Build(parent);
        ui = overlay;
    }
    overlay->gameObject().SetActive(true);
    overlay->gameObject().SetAsLastSibling();
    overlay->operation_ = std::move(operation);
    overlay->timeLimit = limit;
    overlay->timeCount = 0;
    // Outdates the operation of an earlier Show, whose late end would otherwise set the new limit
    // to 0.
    ++overlay->generation_;
    // The previous AnimateDots would otherwise move the same dots and advance the same phase_ as
    // the new one. The limit and count are set before the start because its loop tests them.
    overlay->StopAllCoroutines();
    overlay->StartCoroutine(overlay->AnimateDots());
    return overlay;
}

// Hands the stored operation over, so call it once per Show, and before another Show replaces
// operation_ and generation_.
engine::Routine AsyncOperationUI::Run() { return RunOperation(engine::Ref<AsyncOperationUI>(this), generation_, std::move(operation_)); }

// Static, with a Ref and arguments held by value, so the coroutine can finish even if the overlay
// is destroyed while the operation runs.
engine::Routine AsyncOperationUI::RunOperation(engine::Ref<AsyncOperationUI> self, std::uint64_t generation, engine::Routine operation) {
    if (operation.Valid()) co_await operation;
    // A later Show owns the overlay now; its own operation decides when it goes.
    if (self && self->generation_ == generation) self->timeLimit = 0;
}

bool AsyncOperationUI::visible() const { return gameObject().activeInHierarchy(); }

void AsyncOperationUI::Update() {
    // Unscaled time keeps the limit running when the game's time scale is 0.
    timeCount += engine::Time::unscaledDeltaTime;
    if (timeCount > timeLimit) {
        // Logged on a normal end too, since a finished operation also arrives here through a limit
        // of 0.
        engine::Log::Info("Time's up");
        Dismiss();
    }
}

void AsyncOperationUI::Dismiss() {
    StopAllCoroutines();
    if (cacheUI) {
        gameObject().SetActive(false);
        return;
    }
    // Cleared only if it still names this overlay, so a newer one stays registered.
    if (ui == this) ui = nullptr;
    engine::Destroy(&gameObject());
}

engine::Routine AsyncOperationUI::AnimateDots() {
    phase_ = 0;
    for (int i = 0; i < static_cast<int>(dots_.size()); ++i)
        if (auto* dot = dots_[static_cast<size_t>(i)].get()) dot->rect.anchoredPosition = {kDotSpan / kDots * i - kDotSpan / 2, DotY(0)};
    while (timeCount < timeLimit) {
        co_await engine::Wait::Frame();
        phase_ += engine::Time::unscaledDeltaTime;
        for (int i = 0; i < static_cast<int>(dots_.size()); ++i) {
            auto* dot = dots_[static_cast<size_t>(i)].get();
            if (!dot) continue;
            // Each dot is a fifth of a phase unit ahead of the one before, which makes a wave
            // along the row. At phase 0, dot 3 uses PingPong(0.6) = 0.6 and stands at about -248.
            float offset = static_cast<float>(i) / kDots;
            dot->rect.anchoredPosition.y = DotY(PingPong(phase_ + offset));
        }
    }
}

nlohmann::json AsyncOperationUI::Describe() const {
    return {{"visible", visible()}, {"timeLimit", timeLimit}, {"timeCount", timeCount}};
}

}  // namespace VQX::Core
