#include "games/wickora/screens/GamePlay.h"

#include "economy/catalogue/ProductManager.h"
#include "framework/ads/Ads_Core.h"
#include "framework/analytics/Analytics_Core.h"
#include "games/wickora/core/AudioManager.h"
#include "games/wickora/core/LevelManager.h"
#include "games/wickora/core/PlayerManager.h"
#include "games/wickora/rules/MatchTypes.h"
#include "games/wickora/rules/Selection.h"
#include "games/wickora/screens/ScreenHelpers.h"
#include "shell/base/DialogBox.h"
#include "shell/entity/PlayerData.h"
#include "shell/stats/Statistics.h"

namespace Wickora::Scripts::Screens {

using Core::LevelManager;
using Core::PlayerManager;
using Project::Scripts::Entity::PlayerData;

namespace {
// Without a LevelManager the match counts as not online.
bool Online() {
    auto* lm = LevelManager::Instance.get();
    return lm && lm->gameMode == Rules::kOnline;
}
}  // namespace

std::string GamePlay::Flag(int index) const {
    return index >= 0 && index < static_cast<int>(flags.size()) ? flags[static_cast<size_t>(index)] : std::string();
}

// Finds the index back from the sprite name, giving -1 for a missing image or a sprite that is not
// in flags.
int GamePlay::FlagOf(const engine::Ref<engine::Image>& image) const {
    if (!image) return -1;
    for (size_t i = 0; i < flags.size(); ++i)
        if (flags[i] == image->sprite) return static_cast<int>(i);
    return -1;
}

engine::Routine GamePlay::EnterAsync(VQScreen*) {
    auto* lm = LevelManager::Instance.get();
    const bool online = Online();
    if (!online) VQX::Ads::Ads_Core::ShowInterstitial();
    VQX::Analytics::Analytics_Core::LevelStart({"game", "Wickora"});
    SetActive(onlinePause, false);
    // Paired with the unmute in ExitAsync; without that the shell would stay silent after the
    // match.
    ShellMusicMuted(true);

    const std::string piece = Project::Scripts::Economy::ProductManager::GetCurrentCrickPuck();
    const int design = PlayerManager::PieceIndex(piece);
    // An unknown piece, or one without a picture, leaves the present sprite and scale untouched.
    if (design >= 0 && design < static_cast<int>(profileSprites.size())) {
        if (auto* img = profileImage.get()) img->sprite = profileSprites[static_cast<size_t>(design)];
        // The first design is shown at its own size and the others enlarged to 1.8.
        const float scale = design == 0 ? 1.0f : 1.8f;
        if (auto* t = profileTransform.get()) t->rect.localScale = {scale, scale, scale};
    }
    if (auto* sm = ScreenManager::Instance.get()) sm->TogglePauseIcon(true);
    if (lm) {
        // Must come before the online branch, which overwrites the first two labels with the
        // player's and the opponent's names.
        lm->AssignUINames(playerUIText);
        if (online && playerUIText.size() > 1) {
            SetText(playerUIText[0], PlayerData::PlayerName());
            SetText(playerUIText[1], lm->opponentName);
            const int draw = Core::PickIndex(static_cast<int>(flags.size()));
            // Uses the flag player one has chosen by now, so that choice must precede entry: with
            // _flagIndex 3, a draw of 3 becomes 4.
            if (auto* f = flag2.get()) f->sprite = Flag(Rules::OpponentFlag(draw, _flagIndex, static_cast<int>(flags.size())));
        }
    }
    co_return;
}

engine::Routine GamePlay::ExitAsync(VQScreen*) {
    ShellMusicMuted(false);
    co_return;
}

void GamePlay::Update() {
    if (!Online()) return;
    auto* sm = ScreenManager::Instance.get();
    auto* audio = Core::AudioManager::Instance.get();
    if (!sm) return;
    const bool reachable = Reachable();
    // The overlay's own visibility serves as the memory of the last state, so each branch runs
    // once per change and not on every frame.
    if (!reachable && !sm->NoInternetShown()) {
        sm->ToggleNoInternetScreen(true);
        // The argument means mute, as the other branch shows by passing the negated sound setting.
        if (audio) audio->ToggleSoundEffect(true);
    } else if (reachable && sm->NoInternetShown()) {
        sm->ToggleNoInternetScreen(false);
        // Back to what the player chose: a player who switched sound off keeps it off.
        if (audio) audio->ToggleSoundEffect(!PlayerData::IsSoundEnabled());
    }
}

void GamePlay::OnBack() {
    Click();
    if (Online()) {
        SetActive(onlinePause, true);
    } else if (auto* sm = ScreenManager::Instance.get()) {
        SetActive(sm->pauseScreen, true);
    }
}

void GamePlay::OnOnlineClose() { SetActive(onlinePause, false); }

void GamePlay::OnOnlineExit() {
    auto* box = Project::Scripts::Base::Dialog::DialogBox_.get();
    if (!box) return;
    engine::Ref<GamePlay> self(this);
    box->ShowDialogBox("Quit", "Are you sure you want to quit?", "no", "yes", [self](const std::string& answer) {
        if (answer != "yes") return;
        VQX::Ads::Ads_Core::ShowInterstitial();
        // Quitting forfeits the stake: it was taken when the match was chosen and nothing is paid back.
        Project::Scripts::Stats::Record({"Wickora", Project::Scripts::Stats::Result::Lost, Project::Scripts::Entity::PlayerData::CurrentBet});
        if (auto* pm = PlayerManager::Instance.get()) pm->AbandonMatch();
        if (auto* s = self.get()) SetActive(s->onlinePause, false);
        ShowScreen("MainMenu");
    });
}

void GamePlay::SetPlayerFlag(int index, int selectionIndex) {
    if (auto* f = flag2.get()) f->sprite = Flag(0);
    if (selectionIndex == 1) {
        if (auto* f = flag1.get()) f->sprite = Flag(index);
        // Only player one's choice is remembered, because it is the flag the computer's draw has
        // to avoid.
        _flagIndex = index;
    } else if (auto* f = flag2.get()) {
        f->sprite = Flag(index);
    }
}

nlohmann::json GamePlay::Describe() const {
    nlohmann::json names = nlohmann::json::array();
    for (auto& t : playerUIText) names.push_back(t ? t->text : "");
    // Missing widgets are reported as an empty name or sprite and a scale of 0, so the snapshot
    // works on a partly built screen.
    auto* img = profileImage.get();
    return {{"flag1", FlagOf(flag1)},
            {"flag2", FlagOf(flag2)},
            {"_flagIndex", _flagIndex},
            {"playerUIText", names},
            {"onlinePause", Shown(onlinePause)},
            {"profileSprite", img ? img->sprite : ""},
            {"profileScale", profileTransform ? profileTransform->rect.localScale.x : 0.0f}};
}

}  // namespace Wickora::Scripts::Screens
