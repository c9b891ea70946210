/*
 * Runs the play screen around the board: it sets up names, avatars and missed-turn rows on entry,
 * shows a rules card, and opens the right pause panel. Nearly every choice depends on
 * AgainstComputer, since a local match and one against the computer use different panels. Update
 * watches the connection only against the computer. The managers are looked up through their
 * Instance and tested for null before use.
 */
#include "games/snakes_ladder/screens/GamePlay.h"

#include "engine/core/Application.h"
#include "framework/ads/Ads_Core.h"
#include "framework/analytics/Analytics_Core.h"
#include "games/snakes_ladder/core/AudioManager.h"
#include "games/snakes_ladder/core/LevelManager.h"
#include "games/snakes_ladder/core/PlayerManager.h"
#include "games/snakes_ladder/rules/MatchTypes.h"
#include "games/snakes_ladder/screens/Pause.h"
#include "games/snakes_ladder/screens/ScreenHelpers.h"
#include "shell/base/AudioManager.h"
#include "shell/entity/PlayerData.h"

namespace Snakes_Ladder::Scripts::Screens {

using Core::LevelManager;
using Core::PlayerManager;
using Project::Scripts::Entity::PlayerData;

namespace {
// Without a LevelManager this answers false, so the screen behaves as in a local match.
bool AgainstComputer() {
    auto* lm = LevelManager::Instance.get();
    return lm && lm->AgainstComputer();
}
void ShellMusicMuted(bool mute) {
    if (auto* a = Project::Scripts::Base::AudioManager::Instance.get()) a->ToggleBGM(mute);
}
}  // namespace

engine::Routine GamePlay::EnterAsync(VQScreen* previous) {
    auto* lm = LevelManager::Instance.get();
    auto* sm = ScreenManager::Instance.get();
    const bool vsComputer = AgainstComputer();
    if (!vsComputer) VQX::Ads::Ads_Core::ShowInterstitial();
    VQX::Analytics::Analytics_Core::LevelStart({"game", "Snake&Ladder"});
    if (auto* a = playerAvatar.get()) {
        a->gameObject().SetActive(vsComputer);
        a->sprite = PlayerData::CurrentAvatar();
    }
    if (auto* a = opponentAvatar.get()) {
        a->gameObject().SetActive(vsComputer);
        if (lm) a->sprite = lm->opponentAvatarSprite;
    }
    SetActive(autoCheckValidity, vsComputer);
    SetActive(autoCheckValidity2, vsComputer);
    DefaultMoveIndicator();
    SetActive(pausePanel, false);
    ShellMusicMuted(true);
    LevelManager::IsGameRunning = true;
    // The cast gives null for another screen or for no previous screen, so the players are
    // switched back on only when returning from Pause.
    if (dynamic_cast<Pause*>(previous))
        if (auto* pm = PlayerManager::Instance.get()) pm->ToggleActivationOfPlayers(true);
    if (lm) {
        // Runs first because a match against the computer then overwrites the first two labels
        // with the profile's name and the opponent's. With fewer than two labels the assigned
        // names stay.
        lm->AssignUINames(playerProfileText);
        if (vsComputer) {
            if (playerProfileText.size() > 1) {
                SetText(playerProfileText[0], PlayerData::PlayerName());
                SetText(playerProfileText[1], lm->opponentName);
            }
        }
    }
    if (auto* p = pausePanel.get()) p->SetAsLastSibling();
    if (sm) sm->isInfoPanelShown = false;
    // Adder shows card 1; the other game types share card 0. With no LevelManager, card 0 is shown
    // too.
    const size_t card = lm && lm->gameType == Rules::kAdder ? 1 : 0;
    for (size_t i = 0; i < infoImages.size(); ++i) SetActive(infoImages[i], i == card);
    co_await engine::Wait::Seconds(kRulesCardSeconds);
    // Looked up again instead of reusing sm: the manager may have gone during the five seconds of
    // waiting.
    if (auto* s = ScreenManager::Instance.get()) s->UnPause();
}

engine::Routine GamePlay::ExitAsync(VQScreen*) {
    ShellMusicMuted(false);
    co_return;
}

void GamePlay::OnBack() {
    const bool vsComputer = AgainstComputer();
    // The title belongs to the local pause panel, so it is hidden against the computer, where
    // onlinePause opens instead.
    SetActive(pauseTitle, !vsComputer);
    if (vsComputer)
        SetActive(onlinePause, true);
    else
        SetActive(pausePanel, true);
}

void GamePlay::OnPauseClicked() {
    Click();
    auto* sm = ScreenManager::Instance.get();
    // A local match without a ScreenManager also ends up in OnBack, which then shows pausePanel.
    if (!AgainstComputer() && sm)
        sm->Show<Pause>();
    else
        OnBack();
}

void GamePlay::OnlinePauseClose() { SetActive(onlinePause, false); }

void GamePlay::OnlinePauseExit() {
    SetActive(onlinePause, false);
    SetActive(quitPanel, true);
}

void GamePlay::ApplyMissedMove(int index, int seat) {
    // Seats 0 and 1 have four marks each; other values are ignored, since they would index outside
    // the arrays.
    if (index < 0 || index > 3 || seat < 0 || seat > 1) return;
    if (auto* img = validators[static_cast<size_t>(seat)][static_cast<size_t>(index)].get()) img->color = redValidator;
}

void GamePlay::DefaultMoveIndicator() {
    for (auto& row : validators)
        for (auto& v : row)
            if (auto* img = v.get()) img->color = greenValidator;
}

void GamePlay::HideRulesCards() {
    for (auto& c : infoImages) SetActive(c, false);
}

void GamePlay::Update() {
    if (!AgainstComputer()) return;
    auto* sm = ScreenManager::Instance.get();
    auto* audio = Core::AudioManager::Instance.get();
    if (!sm) return;
    const bool reachable = engine::Application::internetReachability != engine::NetworkReachability::NotReachable;
    // Acts only when reachability and the overlay disagree, so the toggles run once per change and
    // not on every frame.
    if (!reachable && !sm->NoInternetShown()) {
        sm->ToggleNoInternetScreen(true);
        if (audio) audio->ToggleSoundEffect(true);
    } else if (reachable && sm->NoInternetShown()) {
        sm->ToggleNoInternetScreen(false);
        // Going offline passes true; coming back passes true only if the player's sound setting is
        // off, which restores that choice instead of always turning effects on.
        if (audio) audio->ToggleSoundEffect(!PlayerData::IsSoundEnabled());
    }
}

nlohmann::json GamePlay::Describe() const {
    nlohmann::json rows = nlohmann::json::array();
    for (auto& row : validators) {
        nlohmann::json r = nlohmann::json::array();
        // A missing image is reported as green, so each row keeps its four entries.
        for (auto& v : row) r.push_back(v && v->color == redValidator ? "red" : "green");
        rows.push_back(r);
    }
    auto shown = [](const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); };
    // Stays -1 when no card is visible; if several are, the last one wins.
    int card = -1;
    for (size_t i = 0; i < infoImages.size(); ++i)
        if (shown(infoImages[i])) card = static_cast<int>(i);
    return {{"missedTurns", rows},
            {"pausePanel", shown(pausePanel)},
            {"onlinePause", shown(onlinePause)},
            {"quitPanel", shown(quitPanel)},
            {"rulesCard", card}};
}

}  // namespace Snakes_Ladder::Scripts::Screens
