#include "games/tic_tac_toe/screens/Menu.h"

#include "framework/analytics/VQAnalytics.h"
#include "games/tic_tac_toe/core/AudioManager.h"
#include "games/tic_tac_toe/core/LevelManager.h"
#include "games/tic_tac_toe/rules/BoardShape.h"
#include "shell/base/ContentManager.h"
#include "shell/entity/PlayerData.h"

namespace Tic_Tac_Toe::Scripts::Screens {

using Core::LevelManager;
using Project::Scripts::Entity::PlayerData;

namespace {
void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (auto* o = obj.get()) o->SetActive(on);
}
void ShowGameplay() {
    if (auto* sm = ScreenManager::Instance.get()) sm->Show("Gameplay");
}
}  // namespace

// The listener captures a Ref and tests it on each call instead of holding a bare this. Its id is
// kept because OnDestroy needs it to remove this same listener.
void Menu::Awake() {
    engine::Ref<Menu> self(this);
    coinsListener_ = PlayerData::OnCoinsUpdate.AddListener([self] {
        if (auto* m = self.get()) m->RefreshCoins();
    });
}

void Menu::OnDestroy() { PlayerData::OnCoinsUpdate.RemoveListener(coinsListener_); }

void Menu::RefreshCoins() {
    if (auto* t = coinsText.get()) t->text = std::to_string(PlayerData::Coins());
}

engine::Routine Menu::EnterAsync(VQScreen*) {
    Core::ApplySoundSwitches();
    // Goes back to the first option without raising onValueChanged, so DropDownSelected does not
    // run: no click sounds and the board type is not changed from here.
    if (auto* h = dropDownHandler.get())
        if (auto* d = h->dropdown.get()) d->SetValueWithoutNotify(0);
    if (auto* a = Core::AudioManager::Instance.get()) a->StopAllSounds();
    RefreshCoins();
    if (auto* arrow = arrowTransform.get()) arrow->rect.rotation = 0;
    // Both panels start closed, otherwise the first back press would only close a leftover panel.
    SetActive(passAndPlay, false);
    SetActive(vsComputer, false);
    co_return;
}

void Menu::OnBack() {
    // With a panel open, the back key closes that panel; only the bare menu leaves the game.
    for (auto* panel : {&passAndPlay, &vsComputer})
        if (auto* p = panel->get(); p && p->activeSelf()) {
            Core::Sfx("click");
            p->SetActive(false);
            return;
        }
    VQX::Analytics::VQAnalytics::OnGameExit("TicTacToe");
    Core::Sfx("click");
    if (auto* cm = Project::Scripts::Base::ContentManager::Instance.get()) cm->LoadBaseScene();
}

void Menu::ToggleBtn(bool flag) {
    SetActive(passAndPlayBtn, flag);
    SetActive(aIBtn, flag);
    if (auto* arrow = arrowTransform.get()) arrow->rect.rotation = flag ? 0.f : 180.f;
}

// Reads one button for both, since ToggleBtn always switches the pair together; a missing button
// counts as hidden.
bool Menu::ButtonsShown() const {
    auto* b = passAndPlayBtn.get();
    return b && b->activeSelf();
}

void Menu::OnPassAndPlay() {
    Core::Sfx("click");
    SetActive(passAndPlay, true);
}

void Menu::OnVsComputer() {
    Core::Sfx("click");
    SetActive(vsComputer, true);
}

nlohmann::json Menu::Describe() const {
    auto shown = [](const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); };
    auto* arrow = arrowTransform.get();
    return {{"modeButtons", ButtonsShown()},
            {"passAndPlay", shown(passAndPlay)},
            {"vsComputer", shown(vsComputer)},
            {"arrowRotation", arrow ? arrow->rect.rotation : 0.f}};
}

// The option's text, not its index, decides the board type. An index outside the list or a text
// that matches no type changes nothing, yet the mode buttons return in either case.
void DropDownHandler::DropDownSelected(engine::Dropdown& changed) {
    const int v = changed.value();
    if (v >= 0 && v < static_cast<int>(changed.options.size()))
        if (auto type = Rules::BoardTypeForOption(changed.options[static_cast<size_t>(v)])) {
            Core::Sfx("click");
            if (auto* lm = LevelManager::Instance.get()) {
                lm->ChangeBoardType(*type);
                // gridIndex holds the same type as a number, so the two are set together.
                lm->gridIndex = static_cast<int>(*type);
            }
        }
    if (auto* m = menu.get()) m->ToggleBtn(true);
}

void DropDownHandler::OnPointerEnter() {
    if (auto* m = menu.get()) m->ToggleBtn(false);
}

bool DropDownHandler::WantsUpdate() const {
    auto* m = menu.get();
    auto* d = dropdown.get();
    return m && d && !m->ButtonsShown() && !d->expanded();
}

// Catches a pointer that entered the picker without a selection following: once the list is not
// expanded and the buttons are still hidden, they are shown again.
void DropDownHandler::Update() {
    auto* m = menu.get();
    auto* d = dropdown.get();
    if (m && d && !m->ButtonsShown() && !d->expanded()) m->ToggleBtn(true);
}

void PassNPlay::OnEnable() {
    if (auto* lm = LevelManager::Instance.get()) lm->AssignDefaultName();
}

void PassNPlay::OnContinue() {
    if (auto* lm = LevelManager::Instance.get()) {
        // The opponent and names are settled before the screen changes, so the play screen finds
        // them ready.
        lm->opponent = LevelManager::kPlayer;
        lm->FillEmptyNames();
    }
    ShowGameplay();
    gameObject().SetActive(false);
}

void PassNPlay::OnClose() { gameObject().SetActive(false); }

void VsComputer::OnLevel(const std::string& levelName) {
    auto level = Rules::LevelNamed(levelName);
    auto* lm = LevelManager::Instance.get();
    // An unknown level name leaves the panel open, silently and with nothing changed.
    if (!level || !lm) return;
    Core::Sfx("click");
    lm->opponent = LevelManager::kComputer;
    lm->level = *level;
    // Runs before "Computer" is written below, so that the default names cannot replace it.
    lm->AssignDefaultName();
    // The win text reads the name of O's field.
    if (auto* f = lm->inputFields[1].get()) f->SetText("Computer");
    ShowGameplay();
    gameObject().SetActive(false);
}

void VsComputer::OnClose() {
    Core::Sfx("click");
    gameObject().SetActive(false);
}

}  // namespace Tic_Tac_Toe::Scripts::Screens
