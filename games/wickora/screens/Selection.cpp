#include "games/wickora/screens/Selection.h"

#include "economy/catalogue/LowBalanceNotice.h"
#include "games/wickora/core/LevelManager.h"
#include "games/wickora/core/PlayerManager.h"
#include "games/wickora/rules/MatchTypes.h"
#include "games/wickora/rules/Selection.h"
#include "games/wickora/screens/GamePlay.h"
#include "games/wickora/screens/ScreenHelpers.h"
#include "shell/entity/PlayerData.h"

namespace Wickora::Scripts::Screens {

using Project::Scripts::Entity::PlayerData;

namespace {
Core::LevelManager* Level() { return Core::LevelManager::Instance.get(); }
void Interactable(const engine::Ref<engine::Button>& b, bool on) {
    if (auto* btn = b.get()) btn->interactable = on;
}
void Tint(const engine::Ref<engine::Image>& img, engine::Color c) {
    if (auto* i = img.get()) i->color = c;
}
}  // namespace

engine::Routine Selection::EnterAsync(VQScreen*) {
    _currentFeeIndex = 0;
    _entryFeeNumber = Rules::ENTRY_FEE[0];
    if (auto* gp = GamePlay::Instance()) {
        gp->SetPlayerFlag(0, 1);
        gp->SetPlayerFlag(0, 2);
    }
    ShowFee();
    if (auto* lm = Level()) lm->gameMode = Rules::kOnline;
    OnOnline();
    SetText(playerNameBase, PlayerData::PlayerName());
    if (auto* lm = Level()) lm->AssignDefaultName();
    co_return;
}

// Both texts derive from _entryFeeNumber, so this has to run after a change to it.
void Selection::ShowFee() {
    SetText(entryFeeTxt, std::to_string(_entryFeeNumber));
    SetText(rewardText, Rules::RewardText(_entryFeeNumber));
}

void Selection::SetStakeButton(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Image>& image, bool on) {
    Interactable(button, on);
    Tint(image, on ? normalColor : opacColor);
}

void Selection::SetModeButton(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Image>& image, const std::string& sprite,
                              bool selected, const engine::Ref<engine::Text>& caption, engine::Color accent) {
    if (auto* i = image.get()) {
        i->sprite = sprite;
        i->color = selected ? accent : normalColor;
    }
    if (auto* c = caption.get()) c->color = selected ? normalColor : accent;
    Interactable(button, !selected);
}

void Selection::OnOnline() {
    Click();
    _currentFeeIndex = 0;
    _entryFeeNumber = Rules::ENTRY_FEE[0];
    ShowFee();
    Click();
    SetActive(entryFeePanel, true);
    if (auto* lm = Level()) lm->gameMode = Rules::kOnline;
    SetModeButton(onlineButton, online, onlineSel, true, onlineCaption, onlineAccent);
    SetModeButton(passNPlayButton, passNplay, passNplaySprite, false, passNplayCaption, passNplayAccent);
    Tint(continueBtn, normalColor);
    SetActive(entryPanel2, false);
    SetStakeButton(decrementButton, decrementImage, false);
    SetStakeButton(incrementButton, incrementImage, true);
    SetActive(entryPanel1, true);
    SetActive(playerNamePanel, true);
    SetActive(playerNameInputField, false);
    Interactable(continueButton, true);
}

void Selection::OnPassNPlay() {
    Click();
    SetActive(entryFeePanel, false);
    if (auto* lm = Level()) lm->gameMode = Rules::kPassNPlay;
    SetModeButton(onlineButton, online, onlineSprite, false, onlineCaption, onlineAccent);
    SetModeButton(passNPlayButton, passNplay, passNplaySel, true, passNplayCaption, passNplayAccent);
    Tint(continueBtn, normalColor);
    SetActive(entryPanel2, true);
    SetActive(entryPanel1, true);
    SetActive(playerNamePanel, false);
    SetActive(playerNameInputField, true);
    Interactable(continueButton, true);
}

void Selection::NoneSelected() {
    SetActive(entryFeePanel, false);
    SetActive(entryPanel2, false);
    SetActive(entryPanel1, false);
    SetModeButton(onlineButton, online, onlineSprite, false, onlineCaption, onlineAccent);
    SetModeButton(passNPlayButton, passNplay, passNplaySprite, false, passNplayCaption, passNplayAccent);
    Tint(continueBtn, opacColor);
    Interactable(continueButton, false);
}

void Selection::Step(int direction) {
    const auto& pressed = direction > 0 ? incrementButton : decrementButton;
    const auto& pressedImage = direction > 0 ? incrementImage : decrementImage;
    const Rules::StakeStep step = Rules::StepStake(_currentFeeIndex, direction);
    // When StepStake reports no move, the stake stays as it is, no click sounds and only the
    // pressed button is switched off.
    if (!step.moved) {
        SetStakeButton(pressed, pressedImage, false);
        return;
    }
    Click();
    // The index and the fee must change together: if a raise from index 0 yields step.index 1, the
    // fee becomes ENTRY_FEE[1] and ShowFee then displays it.
    _currentFeeIndex = step.index;
    _entryFeeNumber = Rules::ENTRY_FEE[static_cast<size_t>(step.index)];
    SetStakeButton(incrementButton, incrementImage, step.raiseEnabled);
    SetStakeButton(decrementButton, decrementImage, step.lowerEnabled);
    ShowFee();
}

void Selection::OnStart() {
    Click();
    auto* lm = Level();
    auto* pm = Core::PlayerManager::Instance.get();
    if (!lm || !pm) return;
    if (!lm->HasBoard()) {
        // A board refused when the scene loaded: nothing is charged and no match starts.
        ShowDialog("Board Error", "The board of this game could not be loaded.", "Okay");
        return;
    }
    if (lm->gameMode == Rules::kPassNPlay) {
        // The play screen opens only if Init succeeds. This mode returns before the connection and
        // coin checks, so it costs nothing.
        if (pm->Init()) ShowScreen("GamePlay");
        return;
    }
    if (!Reachable()) {
        ShowDialog("Internet", "Please check your internet connection", "Okay");
        return;
    }
    // A balance equal to the fee is enough: 200 coins cover a fee of 200 and leave 0.
    if (PlayerData::Coins() < _entryFeeNumber) {
        Project::Scripts::Economy::ShowLowBalanceNotice();
        return;
    }
    // The stake is paid before the next screen opens, and CurrentBet keeps it for WinScreen to
    // work out the rewards. With 500 coins and a fee of 200, 300 coins remain and CurrentBet is
    // 200.
    PlayerData::SetCoins(PlayerData::Coins() - _entryFeeNumber);
    PlayerData::CurrentBet = _entryFeeNumber;
    ShowScreen("MultiplayerScreen");
}

void Selection::OnBack() {
    Click();
    ShowScreen("MainMenu");
}

nlohmann::json Selection::Describe() const {
    auto on = [](const engine::Ref<engine::Button>& b) { return b && b->interactable; };
    auto* lm = Core::LevelManager::Instance.get();
    return {{"_entryFeeNumber", _entryFeeNumber},
            {"_currentFeeIndex", _currentFeeIndex},
            {"gameMode", lm ? lm->gameMode : -1},
            {"raiseEnabled", on(incrementButton)},
            {"lowerEnabled", on(decrementButton)},
            {"onlineEnabled", on(onlineButton)},
            {"passNPlayEnabled", on(passNPlayButton)},
            {"startEnabled", on(continueButton)},
            {"entryFeePanel", Shown(entryFeePanel)},
            {"entryPanel1", Shown(entryPanel1)},
            {"entryPanel2", Shown(entryPanel2)}};
}

}  // namespace Wickora::Scripts::Screens
