#include "games/tic_tac_toe/screens/Gameplay.h"

#include "framework/ads/Ads_Core.h"
#include "framework/analytics/Analytics_Core.h"
#include "games/tic_tac_toe/core/AudioManager.h"
#include "games/tic_tac_toe/core/LevelManager.h"
#include "games/tic_tac_toe/rules/BoardShape.h"
#include "shell/base/AudioManager.h"
#include "shell/entity/PlayerData.h"
#include "shell/stats/Statistics.h"

namespace Tic_Tac_Toe::Scripts::Screens {

using Core::LevelManager;
using Project::Scripts::Entity::PlayerData;

namespace {
void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (auto* o = obj.get()) o->SetActive(on);
}
bool Shown(const engine::Ref<engine::GameObject>& obj) { return obj && obj->activeSelf(); }
void ShellMusicMuted(bool mute) {
    if (auto* a = Project::Scripts::Base::AudioManager::Instance.get()) a->ToggleBGM(mute);
}
}  // namespace

engine::Routine Gameplay::EnterAsync(VQScreen*) {
    VQX::Ads::Ads_Core::ShowInterstitial();
    VQX::Analytics::Analytics_Core::LevelStart({"game", "TicTacToe"});
    if (auto* a = Core::AudioManager::Instance.get()) a->StopAllSounds();
    ShellMusicMuted(true);
    SetActive(xIndicator, true);
    SetActive(oIndicator, false);
    SetActive(pausePanel, false);
    auto* lm = LevelManager::Instance.get();
    if (lm) {
        if (auto* t = xName.get()) t->text = lm->FieldText(0);
        if (auto* t = oName.get()) t->text = lm->FieldText(1);
        lm->Init(&gameObject());
        ruleSet_ = Rules::RuleSetOf(lm->gridIndex);
    }
    if (auto* img = boardInfoImage.get()) img->sprite = boardInfoSprites[static_cast<size_t>(ruleSet_)];
    if (auto* t = boardInfoText.get()) t->text = boardInfoTexts[static_cast<size_t>(ruleSet_)];
    if (auto* img = instructionImage.get()) img->sprite = HintSet()[0];
    SetActive(boardInfo, true);
    if (auto* card = boardInfo.get()) card->SetAsLastSibling();
    co_return;
}

engine::Routine Gameplay::ExitAsync(VQScreen*) {
    ShellMusicMuted(false);
    co_return;
}

const std::array<std::string, 2>& Gameplay::HintSet() const {
    return ruleSet_ == 0 ? threeCross : ruleSet_ == 1 ? fourCross : fiveCross;
}

// Any side other than "X" counts as O. Entry 0 of each hint set belongs to X and entry 1 to O.
void Gameplay::SideIndicator(const std::string& side) {
    const bool x = side == "X";
    SetActive(xIndicator, x);
    SetActive(oIndicator, !x);
    if (auto* img = instructionImage.get()) img->sprite = HintSet()[x ? 0 : 1];
}

void Gameplay::OnPause() {
    SetActive(pausePanel, true);
    if (auto* p = pausePanel.get()) p->SetAsLastSibling();
}

// Back toggles the pause panel: it closes an open one through Pause::OnClose, click sound
// included, and otherwise opens it. It does not leave the screen.
void Gameplay::OnBack() {
    if (auto* panel = pausePanel.get(); panel && panel->activeSelf()) {
        if (auto* p = panel->GetComponent<Pause>()) p->OnClose();
        return;
    }
    OnPause();
}

void Gameplay::CloseBoardInfo() {
    if (Shown(boardInfo)) SetActive(boardInfo, false);
}

bool Gameplay::PauseShown() const { return Shown(pausePanel); }

void Gameplay::OnUndoClicked() {
    auto* lm = LevelManager::Instance.get();
    if (!lm || lm->isGameOver) return;
    VQX::Ads::Ads_Core::ShowRewarded([](bool rewarded) {
        if (!rewarded) return;
        if (auto* l = LevelManager::Instance.get()) l->Undo();
    });
}

nlohmann::json Gameplay::Describe() const {
    auto sprite = [](const engine::Ref<engine::Image>& i) { return i ? i->sprite : std::string(); };
    return {{"xIndicator", Shown(xIndicator)},
            {"oIndicator", Shown(oIndicator)},
            {"xName", xName ? xName->text : ""},
            {"oName", oName ? oName->text : ""},
            {"pausePanel", Shown(pausePanel)},
            {"boardInfo", Shown(boardInfo)},
            {"boardInfoImage", sprite(boardInfoImage)},
            {"instructionImage", sprite(instructionImage)},
            {"undoPending", VQX::Ads::Ads_Core::RewardedRunning()}};
}

void Pause::Awake() { SetActive(soundOff, false); }

// Each time the panel opens, the saved setting is applied to the game's audio and to both icons.
// ToggleSoundEffect takes the muted state, hence !on.
void Pause::OnEnable() {
    const bool on = PlayerData::IsSoundEnabled();
    if (auto* a = Core::AudioManager::Instance.get()) a->ToggleSoundEffect(!on);
    SetActive(soundOff, !on);
    SetActive(soundOn, on);
}

void Pause::ToggleSound() {
    auto* a = Core::AudioManager::Instance.get();
    // The visible icon is the state being switched, so the two icons must stay opposite, as
    // OnEnable leaves them. Audio, icons and the saved setting change together in either branch; a
    // missing audio manager skips only the first.
    if (Shown(soundOn)) {
        if (a) a->ToggleSoundEffect(true);
        SetActive(soundOff, true);
        SetActive(soundOn, false);
        PlayerData::SetIsSoundEnabled(false);
    } else {
        if (a) a->ToggleSoundEffect(false);
        SetActive(soundOn, true);
        SetActive(soundOff, false);
        PlayerData::SetIsSoundEnabled(true);
    }
}

void Pause::OnClose() {
    Core::Sfx("click");
    gameObject().SetActive(false);
}

void Pause::OnHome() {
    VQX::Ads::Ads_Core::ShowInterstitial();
    Core::Sfx("click");
    if (auto* lm = LevelManager::Instance.get()) {
        // A game left once begun counts as lost against the computer, as played between two people.
        if (lm->match().totalMoves() > 0 && !lm->isGameOver) {
            using Project::Scripts::Stats::Result;
            const bool vs = lm->AgainstComputer();
            Project::Scripts::Stats::Record({"TicTacToe", vs ? Result::Lost : Result::Played, 0, vs ? Rules::LevelName(lm->level) : ""});
        }
        lm->ClearData();
        lm->ChangeBoardType(Rules::BoardType::Three);
    }
    if (auto* sm = ScreenManager::Instance.get()) sm->Show("Menu");
    gameObject().SetActive(false);
}

}  // namespace Tic_Tac_Toe::Scripts::Screens
