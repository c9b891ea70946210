/*
 * Connects the play screen's buttons to LevelManager and SudokuManager and writes their state back
 * into labels and images. Entering the screen refreshes the counters, applies the sound setting
 * and schedules a repeating hint animation. The managers and widgets are looked up at each use and
 * skipped when absent. Opening the background chooser freezes time, and both ways of closing it
 * start time again.
 */
#include "games/sudoku/screens/GamePlay.h"

#include "engine/core/Time.h"
#include "framework/ads/Ads_Core.h"
#include "framework/analytics/Analytics_Core.h"
#include "games/sudoku/core/AudioManager.h"
#include "games/sudoku/core/LevelManager.h"
#include "games/sudoku/core/SudokuManager.h"
#include "games/sudoku/screens/Timer.h"
#include "shell/entity/PlayerData.h"

namespace Project::Games::Sudoku::Scripts::Screens {

using Core::LevelManager;
using Core::SudokuManager;

namespace {
void SetActive(const engine::Ref<engine::GameObject>& o, bool on) {
    if (auto* g = o.get()) g->SetActive(on);
}
void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (auto* x = t.get()) x->text = s;
}
}  // namespace

void GamePlay::OnNoteClicked() {
    ++_toggleNoteCount;
    // An odd number of clicks means pencil: the first click switches to notes, the second back to
    // the pen.
    const bool on = _toggleNoteCount % 2 == 1;
    if (auto* lm = LevelManager::Instance.get()) lm->entryMode = on ? Rules::DataEntryMode::Pencil : Rules::DataEntryMode::Pen;
    if (auto* img = notesImage.get()) img->sprite = on ? notesOn : notesOff;
}

void GamePlay::OnHintButtonClicked() {
    // The mode is switched before ShowHint is called, so the hint already runs in Hint mode.
    if (auto* lm = LevelManager::Instance.get()) lm->mode = Rules::Modes::Hint;
    if (auto* sm = SudokuManager::Instance.get()) sm->ShowHint();
}

void GamePlay::EraseMove() {
    if (auto* lm = LevelManager::Instance.get()) lm->EraseMove();
}
void GamePlay::UndoMove() {
    if (auto* lm = LevelManager::Instance.get()) lm->UndoMove();
}
void GamePlay::RedoMove() {
    if (auto* lm = LevelManager::Instance.get()) lm->RedoMove();
}

void GamePlay::OnPauseClicked() {
    if (auto* sm = ScreenManager::Instance.get()) sm->Show("Pause");
}

void GamePlay::UpdateUI() {
    auto* lm = LevelManager::Instance.get();
    if (!lm) return;
    SetText(mistakesText, "Mistakes : " + std::to_string(lm->LifeCount()) + " / " + std::to_string(lm->ReturnMistakeCounter()));
}

void GamePlay::UpdateHintUI() {
    auto* lm = LevelManager::Instance.get();
    if (!lm) return;
    const int count = lm->currentDataMode->hintCount;
    // Exactly one of the two badges is on: the hint badge while the count is not 0, the ad badge
    // at 0. The number is written either way.
    SetActive(hintBg, count != 0);
    SetActive(hintAd, count == 0);
    SetText(hintCountTxt, std::to_string(count));
}

void GamePlay::ShowInfoText(int index, bool flag) {
    // The coroutine indexes infoText without a check of its own, so a bad index has to stop here.
    if (index < 0 || index >= static_cast<int>(infoText.size())) return;
    StartCoroutine(InfoText(index, flag));
}

engine::Routine GamePlay::InfoText(int index, bool flag) {
    engine::GameObject* box = infoText[static_cast<size_t>(index)].get();
    if (!box) co_return;
    auto* label = box->GetComponentInChildren<engine::Text>(true);
    // The flag has opposite meanings for the two boxes: (2, true) and (0, false) both say that
    // prefilled values cannot be changed. A box with another index keeps the text it has.
    if (label && index == 2) label->text = flag ? "Prefilled values cannot be changed" : "Please select empty cell";
    if (label && index == 0) label->text = flag ? "Please select empty cell" : "Prefilled values cannot be changed";
    box->SetActive(true);
    co_await engine::Wait::Seconds(1);
    // Looked up again rather than reusing `box`, which may have been destroyed during the wait.
    if (auto* b = infoText[static_cast<size_t>(index)].get()) b->SetActive(false);
}

void GamePlay::PlayHintAnim() {
    // Counted even without an animator, so Describe reports the times the schedule fired, not the
    // animations seen.
    ++hintAnimPlays_;
    if (auto* a = hintAnimator.get()) a->Play("hint_anim");
}

void GamePlay::OnChangeBgClicked() {
    SetActive(bgHolder, true);
    // Time stays frozen until ChangeBg or ToggleBgHolder(false) sets it back to 1.
    engine::Time::timeScale = 0;
}

void GamePlay::ChangeBg(const std::string& sprite) {
    if (auto* bg = backgroundImage.get()) bg->sprite = sprite;
    engine::Time::timeScale = 1;
    SetActive(bgHolder, false);
    if (auto* sm = SudokuManager::Instance.get()) sm->UnHighlightCells();
}

void GamePlay::ToggleBgHolder(bool flag) {
    SetActive(bgHolder, flag);
    // Closing the chooser without a choice must not leave the game frozen.
    if (!flag) engine::Time::timeScale = 1;
}

void GamePlay::ToggleHint(bool flag) { SetActive(hint, flag); }

engine::Routine GamePlay::EnterAsync(VQScreen* previous) {
    VQX::Ads::Ads_Core::ShowInterstitial();
    VQX::Analytics::Analytics_Core::LevelStart({"game", "Sudoku"});
    auto* sm = ScreenManager::Instance.get();
    // Win::OnRestartClicked puts the loading overlay up before coming here, so only an entry from
    // that screen takes it down.
    if (sm && previous && previous == VQScreen::Slot("Win")) sm->ToggleLoading(false);
    // Applied on each entry, so a sound setting changed since the last one takes effect here.
    if (auto* audio = Core::AudioManager::Instance.get())
        if (auto* click = audio->audioSource.get()) click->SetMute(!Project::Scripts::Entity::PlayerData::IsSoundEnabled());
    UpdateHintUI();
    UpdateUI();
    // The clip length is added so that 15 seconds pass between the end of one play and the next: a
    // clip of 2 starts at 15, 32 and 49.
    _waitTime = hintClipLength + 15;
    // Every entry adds its own schedule; earlier ones keep running.
    engine::Ref<GamePlay> self(this);
    // The running number gives each entry's schedule its own name: #1, then #2.
    InvokeRepeating("PlayHintAnim#" + std::to_string(++scheduleCount_), 15, _waitTime, [self] {
        if (auto* g = self.get()) g->PlayHintAnim();
    });
    co_return;
}

// Gives a snapshot of what the player sees, plus the two hint counters. Missing widgets are
// reported as hidden or as empty text, so it can be called on a partly wired screen.
nlohmann::json GamePlay::Describe() const {
    auto shown = [](const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); };
    nlohmann::json info = nlohmann::json::array();
    for (auto& i : infoText) {
        auto* label = i ? i->GetComponentInChildren<engine::Text>(true) : nullptr;
        info.push_back({{"shown", shown(i)}, {"text", label ? label->text : ""}});
    }
    auto* bg = backgroundImage.get();
    return {{"_toggleNoteCount", _toggleNoteCount}, {"notesImage", notesImage ? notesImage->sprite : ""},
            {"mistakesText", mistakesText ? mistakesText->text : ""}, {"hintCountTxt", hintCountTxt ? hintCountTxt->text : ""},
            {"hintBg", shown(hintBg)}, {"hintAd", shown(hintAd)}, {"infoText", info}, {"bgHolder", shown(bgHolder)},
            {"background", bg ? bg->sprite : ""}, {"hintSchedules", scheduleCount_}, {"hintAnimPlays", hintAnimPlays_}};
}

}  // namespace Project::Games::Sudoku::Scripts::Screens
