#include "games/ludo/match/LudoPawnController.h"

#include "engine/core/Time.h"
#include "games/ludo/match/LudoSound.h"

using engine::Vector2;

void LudoPawnController::Start() { restScale_ = initScale; }

void LudoPawnController::MakeMove() {
    OnTapped.Invoke(playerIndex, index);
}

void LudoPawnController::Highlight(bool active, bool currentSeatIsBot) {
    bool on = active && !currentSeatIsBot;
    if (auto* h = highlight.get()) h->SetActive(active);
    if (auto* b = button.get()) b->interactable = on;
}

void LudoPawnController::ShowJointFace(bool joint) {
    if (auto* s = pawnTop.get()) s->SetActive(!joint);
    if (auto* m = pawnTopMultiple.get()) m->SetActive(joint);
}

void LudoPawnController::Queue(std::vector<Hop> hops, std::function<void()> landed) {
    restAt_.reset();
    jobs_.push_back({std::move(hops), std::move(landed)});
    if (!running_) StartCoroutine(Run());
}

void LudoPawnController::Place(Vector2 at, float scale) {
    restScale_ = scale * initScale;
    if (Busy()) {
        restAt_ = at;
        return;
    }
    auto& r = gameObject().rect;
    r.anchoredPosition = at;
    r.localScale = {restScale_, restScale_, 1};
}

engine::Routine LudoPawnController::Run() {
    running_ = true;
    while (!jobs_.empty()) {
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        gameObject().SetAsLastSibling();
        auto& r = gameObject().rect;
        for (std::size_t i = 0; i < job.hops.size(); ++i) {
            const Hop& hop = job.hops[i];
            if (hop.bump) r.localScale = {1.2f * initScale, 1.2f * initScale, 1};
            if (hop.stepSound && !sound.empty()) {
                LudoSound::Play(gameObject(), sound[static_cast<std::size_t>(currentAudioSource) % sound.size()]);
                currentAudioSource = (currentAudioSource + 1) % static_cast<int>(sound.size());
            }
            Vector2 from = r.anchoredPosition;
            float t = 0;
            while (t < hop.seconds) {
                co_await engine::Wait::Frame();
                t += engine::Time::deltaTime;
                float k = hop.seconds > 0 ? std::min(1.0f, t / hop.seconds) : 1.0f;
                r.anchoredPosition = {from.x + (hop.to.x - from.x) * k, from.y + (hop.to.y - from.y) * k};
            }
            r.anchoredPosition = hop.to;
            bool last = i + 1 == job.hops.size();
            if (last) {
                r.localScale = {initScale, initScale, 1};
                if (job.landed) job.landed();
            }
            if (hop.bump) {
                r.localScale = {initScale, initScale, 1};
                co_await engine::Wait::Seconds(hop.seconds);
            }
        }
        r.localScale = {restScale_, restScale_, 1};
    }
    if (restAt_) gameObject().rect.anchoredPosition = *restAt_;
    restAt_.reset();
    running_ = false;
}

nlohmann::json LudoPawnController::Describe() const {
    return {{"index", index},
            {"playerIndex", playerIndex},
            {"highlighted", highlight && highlight->activeSelf()},
            {"joint", pawnTopMultiple && pawnTopMultiple->activeSelf()},
            {"busy", Busy()},
            {"position", {gameObject().rect.anchoredPosition.x, gameObject().rect.anchoredPosition.y}}};
}
