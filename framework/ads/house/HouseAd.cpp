#include "framework/ads/house/HouseAd.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Build.h"

namespace VQX::Ads::House {

namespace ui = engine::ui;
using engine::Color;

HouseAd* HouseAd::Open(Options options) {
    auto root = ui::CanvasRoot("HouseAd", kSortingOrder);
    engine::DontDestroyOnLoad(root.go);  // an ad outlives a scene change under it
    auto* ad = root.go->AddComponent<HouseAd>();
    ad->options_ = std::move(options);
    // options_ must be in place by now: Build picks its texts and the test badge from it and
    // already shows the first countdown.
    ad->Build();
    current_ = ad;
    return ad;
}

void HouseAd::Build() {
    engine::GameObject* root = &gameObject();
    // Full-screen and a raycast target, so nothing under the ad can be touched.
    ui::Panel(root, "adImage", Color::Rgb(0x1E1446));
    auto card = ui::Panel(root, "adCard", Color::Rgb(0x3F7CF4)).Size(920, 1100).Anchor(0.5f, 0.5f).Round(48).NoRaycast();
    card.go->rect.anchorMin = card.go->rect.anchorMax = {0.5f, 0.5f};
    ui::Label(card, "adTitle", "<b>Parlor</b>", 120, Color::White()).Pos(0, 380).NoRaycast();
    ui::Label(card, "adText", "Snakes & Ladders, Ludo, Sudoku and more.\nOne coin purse for every game!", 52, Color::White())
        .Size(820, 260)
        .Pos(0, 60)
        .NoRaycast();
    auto format = ui::Label(card, "adFormat", options_.kind == Sdk::AdKind::Rewarded ? "Watch to the end for your reward" : "Advertisement", 44,
                            Color::Rgb(0xFFE27A));
    format.Size(820, 80).Pos(0, -300).NoRaycast();
    format_ = format.text();
    if (options_.test)
        ui::Label(root, "testBadge", "Test Ad", 44, Color::Rgb(0xFFE27A), engine::Text::Align::MiddleLeft)
            .Size(400, 80)
            .Anchor(0, 1)
            .Pivot(0, 1)
            .Pos(40, -40)
            .NoRaycast();
    auto track = ui::Panel(card, "progressTrack", Color::Rgb(0x000000, 0.25f)).Size(760, 24).Anchor(0.5f, 0.5f).Pos(0, -420).Round(12);
    track.NoRaycast();
    auto bar = ui::Panel(track, "progressBar", Color::Rgb(0xFFE27A)).NoRaycast();
    bar.image()->type = engine::Image::Type::Filled;
    bar.image()->fillMethod = engine::Image::FillMethod::Horizontal;
    bar.image()->fillAmount = 0;
    progress_ = bar.image();
    auto countdown = ui::Label(root, "countdownText", "", 56, Color::White()).Size(700, 100).Anchor(0.5f, 1).Pivot(0.5f, 1).Pos(0, -50);
    countdown.NoRaycast();
    countdown_ = countdown.text();
    ui::Btn(root, "closeButton", "HouseAd.Close", [this] { Close(); }, Color::Rgb(0x000000, 0.55f))
        .Size(160, 160)
        .Anchor(1, 1)
        .Pivot(1, 1)
        .Pos(-30, -30)
        .Round(80)
        .Caption("X", 72);
    RefreshCountdown();
}

double HouseAd::remaining() const { return std::max(0.0, options_.lengthSeconds - elapsed_); }

void HouseAd::RefreshCountdown() {
    double left = remaining();
    // Each widget is checked before use. A length of 0 shows a full bar instead of dividing by
    // zero; 2 seconds into a 5 second ad the bar stands at 0.4.
    if (auto* p = progress_.get())
        p->fillAmount = options_.lengthSeconds > 0 ? static_cast<float>(std::min(1.0, elapsed_ / options_.lengthSeconds)) : 1.0f;
    auto* t = countdown_.get();
    if (!t) return;
    if (left > 0) {
        // Rounded up so the text does not reach 0 while time is left: 4.2 seconds read "5 s" and
        // 0.3 seconds read "1 s".
        int secs = static_cast<int>(std::ceil(left));
        t->text = (options_.kind == Sdk::AdKind::Rewarded ? "Reward in " : "Ad ends in ") + std::to_string(secs) + " s";
    } else {
        t->text = options_.kind == Sdk::AdKind::Rewarded ? "Reward earned" : "You can close the ad";
    }
}

void HouseAd::GrantReward() {
    if (rewardEarned_ || options_.kind != Sdk::AdKind::Rewarded) return;
    rewardEarned_ = true;
    // The promise is kept: the card stops asking the viewer to watch on.
    if (auto* f = format_.get()) f->text = "Thanks for watching! Close the ad to go on";
    if (options_.onReward) options_.onReward();
}

void HouseAd::Update() {
    if (finished_) return;
    // Unscaled time lets the ad run on when the game has stopped its own clock.
    elapsed_ += engine::Time::unscaledDeltaTime;
    bool watchedAll = elapsed_ >= options_.lengthSeconds;
    // Under automation a viewer who skips never reaches the reward, however short the ad.
    bool mayEarn = !options_.automation || options_.watchToEnd;
    // The reward comes before the automatic close below, so onReward runs ahead of onClosed even
    // when both fall in the same frame.
    if (watchedAll && mayEarn) GrantReward();
    RefreshCountdown();
    if (options_.automation) {
        // A skipping viewer closes the ad after kSkipAfterSeconds, whatever its length; otherwise
        // it closes on the frame that reaches the full length.
        if (options_.watchToEnd ? watchedAll : elapsed_ >= kSkipAfterSeconds) Close();
    }
}

void HouseAd::Close() {
    if (finished_) return;
    // Finishing first means OnDestroy finds finished_ set and does not report the close again.
    Finish();
    engine::Destroy(&gameObject());
}

void HouseAd::Finish() {
    finished_ = true;
    // Cleared before the callback, so onClosed may show another ad, which is refused while a
    // current one exists. The comparison leaves the entry alone if it belongs to a different ad.
    if (current_ == this) current_ = nullptr;
    auto onClosed = std::move(options_.onClosed);
    options_.onClosed = nullptr;
    if (onClosed) onClosed();
}

void HouseAd::OnDestroy() {
    // Torn down without its close button (the app is quitting or the tree is cleared): it still counts as closed.
    if (!finished_) Finish();
}

nlohmann::json HouseAd::Describe() const {
    return {{"format", options_.kind == Sdk::AdKind::Rewarded ? "rewarded" : "interstitial"},
            {"elapsed", elapsed_},
            {"length", options_.lengthSeconds},
            {"rewardEarned", rewardEarned_},
            {"test", options_.test}};
}

}  // namespace VQX::Ads::House
