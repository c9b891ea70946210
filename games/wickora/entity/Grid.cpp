/*
 * Plays out what happens when a token stops on a cell. CheckGridStatus asks PlanLanding what the
 * cell shows, starts the popup, and picks one follow-up: the trip home, the extra runs or the end
 * of the roll. The popup coroutine hands over to the text coroutine, and the follow-up waits for
 * both through _isMoveAllowed, which is set when the popup starts and cleared when the text has
 * ended. The pause button is hidden at the start of that chain and shown again by the follow-up.
 */
#include "games/wickora/entity/Grid.h"

#include "engine/anim/Animator.h"
#include "games/wickora/core/AudioManager.h"
#include "games/wickora/core/LevelManager.h"
#include "games/wickora/core/PlayerManager.h"
#include "games/wickora/entity/BoardAnims.h"
#include "games/wickora/entity/Player.h"
#include "games/wickora/entity/UiPlace.h"
#include "games/wickora/rules/Landing.h"
#include "games/wickora/screens/ScreenManager.h"
#include "games/dice_race/SquareStack.h"

namespace Wickora::Scripts::Entity {

using Core::LevelManager;
using Core::PlayerManager;

namespace {
void SetActive(const engine::Ref<engine::GameObject>& o, bool on) {
    if (auto* g = o.get()) g->SetActive(on);
}
void PauseIcon(bool on) {
    if (auto* sm = Screens::ScreenManager::Instance.get()) sm->TogglePauseIcon(on);
}
// An index outside the list gives null like an empty entry, so callers need a single null check
// before they show or play something.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}
}  // namespace

engine::Vector2 Grid::WorldPosition() const { return WorldPositionOf(gameObject()); }

void Grid::CheckGridStatus(Player* player) {
    auto* lm = LevelManager::Instance.get();
    if (!player || !lm) return;
    const Rules::CellData data{0, 0, isOut, extraRuns, runs, animIndex};
    const Rules::LandingPlan plan = Rules::PlanLanding(data, lm->gameType);
    // The raise is added to the picture's offset, not to the token's position, so the distance
    // checks of the walk don't see it. Player::SetPlayerPosition puts the offset back to 0.
    if (plan.raiseImage)
        if (auto* t = player->playerTransform.get()) t->rect.anchoredPosition.y += Rules::kRaiseImage;
    if (plan.sound) Core::PlayOneOf(Rules::SoundNames(*plan.sound));
    if (const Rules::CellEvent* ev = plan.event) {
        engine::GameObject* popup = At(lm->boardPopupAnim, ev->popup);
        SetActive(lm->patchImage, true);
        if (popup) popup->SetActive(true);
        if (auto* anim = At(lm->boardPopupAnimators, ev->popup)) anim->Play(ev->popupState);
        // Must be set before the follow-up is chosen below: the follow-up coroutines and the last
        // else-if read it to learn that a popup is running.
        _isMoveAllowed = true;
        StartCoroutine(BoardPopupAnim(engine::Ref<engine::GameObject>(popup), ev->popup, ev->text, ev->textState, ev->sounds));
    }
    // The follow-up is the roll's own next move, as the match decided it; the cell only times it.
    engine::Ref<Player> who(player);
    // The player's move index still points at the move just finished, so this is the one after it.
    // A next move that doesn't send the token home is handled as extra runs.
    const DiceRace::Move* next = player->NextMove();
    if (next && next->effect && next->effect->sendsHome) {
        StartCoroutine(CheckForOut(who));
    } else if (next) {
        StartCoroutine(CheckForRuns(who));
    } else if (_isMoveAllowed) {
        // An event that neither dismisses nor moves (the hundred of the 200-run board) holds the next
        // roll until its text has ended, as every other event holds its follow-up.
        StartCoroutine(PassAfterAnimation(who));
    } else {
        player->EndOfRoll();
    }
}

engine::Routine Grid::BoardPopupAnim(engine::Ref<engine::GameObject> popup, int popupIndex, int text, std::string state,
                                     Rules::SoundList sound) {
    PauseIcon(false);
    auto* lm = LevelManager::Instance.get();
    engine::Ref<Entity::BoardPopupAnim> end(popup ? popup->GetComponent<Entity::BoardPopupAnim>() : nullptr);
    // A popup without the component, or no popup at all, ends the wait at once, so the chain still
    // reaches the text step and the flag is cleared there.
    auto ended = engine::Wait::Until([end] { return !end || end->isAnimEnd; });
    co_await ended;
    // Reset here because the same popup object is shown again on later landings; a flag left true
    // would end the next wait immediately.
    if (auto* e = end.get()) e->isAnimEnd = false;
    if (auto* p = popup.get()) p->SetActive(false);
    (void)popupIndex;
    Core::PlayOneOf(Rules::SoundNames(Rules::SoundList::Cheer));
    Core::PlayOneOf(Rules::SoundNames(sound));
    lm = LevelManager::Instance.get();
    engine::GameObject* textObj = lm ? At(lm->boardTextAnims, text) : nullptr;
    if (textObj) textObj->SetActive(true);
    if (auto* anim = lm ? At(lm->boardTextAnimators, text) : nullptr) anim->Play(state);
    StartCoroutine(BoardTextAnim(engine::Ref<engine::GameObject>(textObj), text));
}

engine::Routine Grid::BoardTextAnim(engine::Ref<engine::GameObject> text, int) {
    engine::Ref<Entity::BoardTextAnim> end(text ? text->GetComponent<Entity::BoardTextAnim>() : nullptr);
    auto ended = engine::Wait::Until([end] { return !end || end->isAnimEnd; });
    co_await ended;
    if (auto* e = end.get()) e->isAnimEnd = false;
    if (auto* t = text.get()) t->SetActive(false);
    if (auto* lm = LevelManager::Instance.get()) SetActive(lm->patchImage, false);
    // Cleared last, once the text and the patch image are hidden. This releases the follow-up that
    // waits on it.
    _isMoveAllowed = false;
}

engine::Routine Grid::CheckForOut(engine::Ref<Player> player) {
    if (_isMoveAllowed) {
        auto done = engine::Wait::While([this] { return _isMoveAllowed; });
        co_await done;
    }
    auto* p = player.get();
    if (!p) co_return;
    // Set before PlayerIsOut starts the move: Player::Move reads it to head straight for home
    // instead of following waypoints, and Player::CheckTargetReach clears it on arrival.
    p->isOut = true;
    PauseIcon(true);
    p->PlayerIsOut(0);
    playerCount = DiceRace::StackOnLeave(playerCount);
}

engine::Routine Grid::CheckForRuns(engine::Ref<Player> player) {
    if (_isMoveAllowed) {
        auto done = engine::Wait::While([this] { return _isMoveAllowed; });
        co_await done;
    }
    auto* p = player.get();
    if (!p) co_return;
    PauseIcon(true);
    const DiceRace::Move* next = p->NextMove();
    // ExtraRuns accepts just the target of the roll's next move, so that target is passed on; the
    // cell's own runs value is a fallback for when no move is left, and ExtraRuns then does
    // nothing.
    p->ExtraRuns(next ? next->to : runs);
    playerCount = DiceRace::StackOnLeave(playerCount);
}

engine::Routine Grid::PassAfterAnimation(engine::Ref<Player> player) {
    auto done = engine::Wait::While([this] { return _isMoveAllowed; });
    co_await done;
    // Nothing else shows the pause button again after this cell's popup hid it.
    PauseIcon(true);
    if (auto* p = player.get()) p->EndOfRoll();
}

nlohmann::json Grid::Describe() const {
    return {{"index", index}, {"animIndex", animIndex}, {"isOut", isOut}, {"extraRuns", extraRuns},
            {"runs", runs},   {"playerCount", playerCount}, {"_isMoveAllowed", _isMoveAllowed}};
}

}  // namespace Wickora::Scripts::Entity
