#include "games/snakes_ladder/core/PlayerManager.h"

#include <algorithm>

#include "economy/catalogue/Designs.h"
#include "economy/catalogue/ProductManager.h"
#include "engine/log/Log.h"
#include "games/snakes_ladder/core/AudioManager.h"
#include "games/snakes_ladder/core/LevelManager.h"
#include "games/snakes_ladder/entity/Dice.h"
#include "games/snakes_ladder/entity/GridManager.h"
#include "games/snakes_ladder/entity/Player.h"
#include "games/snakes_ladder/rules/SnakesMatch.h"
#include "shell/entity/PlayerData.h"

namespace Snakes_Ladder::Scripts::Core {

using Entity::Dice;
using Entity::Player;
using Project::Scripts::Entity::PlayerData;

namespace {
void SetActive(const engine::Ref<engine::GameObject>& o, bool on) {
    if (auto* g = o.get()) g->SetActive(on);
}
bool AgainstComputer() {
    auto* lm = LevelManager::Instance.get();
    return lm && lm->AgainstComputer();
}
}  // namespace

void PlayerManager::Awake() {
    Instance = engine::Ref<PlayerManager>(this);
    engine::Ref<PlayerManager> self(this);
    // Only dice already in the array get listeners, so the slots have to be filled before Awake
    // runs. Empty slots are skipped.
    for (auto& d : dices) {
        Dice* die = d.get();
        if (!die) continue;
        die->OnClicked.AddListener([self](Dice& x) {
            if (auto* pm = self.get()) pm->OnDieClicked(x);
        });
        die->OnComputerTurn.AddListener([self](Dice& x) {
            if (auto* pm = self.get()) pm->OnComputerTurn(x);
        });
        die->OnRolled.AddListener([self](int number) {
            if (auto* pm = self.get()) pm->OnDieRolled(number);
        });
    }
}

bool PlayerManager::Init(int index) {
    auto* lm = LevelManager::Instance.get();
    if (!lm) return false;
    DestroyPlayers();
    DestroyActivePlayers();
    ClearData();
    Entity::GridManager* board = lm->CreateBoard();
    if (!board) return false;
    ++matchId;
    running_ = true;
    // The finishing count runs for the whole scene, so it is kept from match to match.
    director.Start(Rules::MakeMatch(board->board, index, lm->gameMode, lm->gameType), true);
    const int n = match().seatCount();

    if (auto* g = playerGrid.get()) g->SetAsLastSibling();
    for (auto& h : diceHolders)
        if (auto* g = h.get()) g->SetAsLastSibling();

    engine::Ref<PlayerManager> self(this);
    std::vector<Player*> made;
    for (int seat = 0; seat < n; ++seat) {
        const auto s = static_cast<size_t>(seat);
        engine::GameObject* obj = players[s] ? engine::Instantiate(players[s], homeTransform.get()) : nullptr;
        Player* token = obj ? obj->GetComponent<Player>() : nullptr;
        if (!token) continue;
        token->seat = seat;
        token->board = engine::Ref<Entity::GridManager>(board);
        token->OnArrived.AddListener([self](Player& p) {
            if (auto* pm = self.get()) pm->OnTokenArrived(p);
        });
        obj->rect.localPosition = initialPlayerPosition[s];
        token->_initialPosition = initialPlayerPosition[s];
        token->_towards = token->Position();
        tokens.Put(seat, token);
        mainPlayerSprites[s] = seat == 0 ? PiecePicture() : playerSprites[s];
        if (auto* pic = token->picture()) pic->sprite = mainPlayerSprites[s];
        made.push_back(token);
    }
    lm->AssignPlayerNames(made);

    for (int seat = 0; seat < kSeats; ++seat) {
        const auto s = static_cast<size_t>(seat);
        const bool on = seat < n;
        SetActive(diceHolders[s], on);
        if (auto* d = dices[s].get()) {
            d->matchId = matchId;
            d->gameObject().SetActive(on);
        }
        SetActive(profileHolderAnim[s], on);
        SetActive(playerProfile[s], on);
    }

    SetActiveDice();
    if (auto* p = GetActivePlayer()) p->ShowRing(true);

    if (lm->AgainstComputer()) {
        if (auto* p = TokenOfSeat(1)) p->name = lm->opponentName;
        if (auto* p = TokenOfSeat(0)) p->name = PlayerData::PlayerName();
    }
    return true;
}

Player* PlayerManager::TokenOfSeat(int seat) const {
    return tokens.At(seat);
}

Player* PlayerManager::GetActivePlayer() const { return TokenOfSeat(match().ActiveSeat()); }

void PlayerManager::TogglePlayer(const DiceRace::TurnPass& pass) {
    // Once the last finish is in, nobody gets another turn before the win screen.
    if (!running_ || endPending_ || !pass.passed) return;
    Sfx("ToggleTurn");
    SetActiveDice();
    if (auto* p = GetActivePlayer()) p->ShowRing(true);
    if (pass.computerRolls)
        if (auto* d = dices[static_cast<size_t>(pass.seat)].get()) d->AutoRollDice(*this);
}

void PlayerManager::SetActiveDice() {
    const auto& active = match().activePlayers();
    if (std::all_of(active.begin(), active.end(), [this](int seat) { return match().seat(seat).winPosition != 0; })) return;
    for (int seat : active) {
        const auto s = static_cast<size_t>(seat);
        SetActive(diceHolders[s], false);
        if (auto* d = dices[s].get()) d->isDiceTurn = false;
        ShowHighlight(seat, false);
    }
    const int seat = match().ActiveSeat();
    if (seat < 0) return;
    const auto a = static_cast<size_t>(seat);
    SetActive(diceHolders[a], true);
    ShowHighlight(seat, true);
    if (auto* d = dices[a].get()) {
        d->isDiceTurn = true;
        if (auto* img = d->_diceImage.get()) img->sprite = vorquilDice;
    }
    if (AgainstComputer()) ShowHighlight(1, false);
}

// Takes a seat out of play on screen without removing its token: the die and highlight go, and the
// token stands still with its resting picture.
void PlayerManager::DeactivateSeat(int seat) {
    if (seat < 0 || seat >= kSeats) return;
    const auto s = static_cast<size_t>(seat);
    if (auto* d = dices[s].get()) {
        d->isDiceTurn = false;
        d->gameObject().SetActive(false);
    }
    SetActive(diceHolders[s], false);
    ShowHighlight(seat, false);
    if (auto* p = TokenOfSeat(seat)) {
        if (auto* a = p->walkAnimator()) a->SetEnabled(false);
        if (auto* pic = p->picture()) pic->sprite = mainPlayerSprites[s];
        p->ShowRing(false);
    }
}

void PlayerManager::ShowWinScreen(bool flag) {
    if (!running_) return;
    running_ = false;
    endPending_ = false;
    rankingNames.clear();
    for (int seat : director.End(flag)) {
        Player* p = TokenOfSeat(seat);
        rankingNames.push_back(p ? p->name : std::string());
    }
    for (auto& h : diceHolders) SetActive(h, false);
    OnMatchEnded.Invoke();
}

void PlayerManager::StartEndOfMatch() {
    // A further finish during the delay finds endPending_ set and starts no second coroutine.
    if (!running_ || endPending_) return;
    endPending_ = true;
    StartCoroutine(EndOfMatch(matchId));
}

engine::Routine PlayerManager::EndOfMatch(int id) {
    co_await engine::Wait::Seconds(2);
    // Much can happen in two seconds: a match that was left has running_ false, and a newer one
    // has a different matchId. In both cases the win screen must not appear.
    if (id == matchId && running_) ShowWinScreen(true);
}

void PlayerManager::ClearData() {
    director.Clear();
    tokens.Forget();
    running_ = false;
    endPending_ = false;
}

void PlayerManager::DestroyPlayers() {
    tokens.Destroy(match().playerLeaderboard(), [this](int seat) { return SeatState(seat); });
}

void PlayerManager::DestroyActivePlayers() {
    tokens.Destroy(match().activePlayers(), [this](int seat) { return SeatState(seat); });
}

void PlayerManager::ToggleActivationOfPlayers(bool flag) {
    for (int seat : match().activePlayers())
        if (Player* p = TokenOfSeat(seat)) p->gameObject().SetActive(flag);
}

void PlayerManager::ToggleAnimator(bool flag) {
    auto* lm = LevelManager::Instance.get();
    Player* p = GetActivePlayer();
    if (!lm || !p) return;
    engine::Animator* walk = p->walkAnimator();
    // While slideCheck is set the walk animation is kept off whatever the flag says, so the token
    // does not hop along a slide.
    if (lm->slideCheck) {
        engine::Log::Info("SlideCheck True");
        if (walk) walk->SetEnabled(false);
    } else if (walk) {
        walk->SetEnabled(flag);
        walk->Play("Default");
    }
    // The end of a walk also puts the token in its proper place and restores the resting picture.
    if (!flag) {
        p->SetPlayerPosition();
        if (auto* pic = p->picture()) pic->sprite = mainPlayerSprites[static_cast<size_t>(p->seat)];
    }
}

void PlayerManager::ShowHighlight(int seat, bool on) {
    if (seat < 0 || seat >= kSeats) return;
    SetActive(profileHolderAnim[static_cast<size_t>(seat)], on);
}

void PlayerManager::ExitMatch() {
    // Whatever is still animating reports into a match that has been left.
    director.Leave();
    DestroyPlayers();
    DestroyActivePlayers();
    if (auto* lm = LevelManager::Instance.get()) lm->DestroyBoard();
    ClearData();
    OnMatchLeft.Invoke();
}

std::string PlayerManager::PiecePicture() const {
    using namespace Project::Scripts::Economy;
    const Design* d = FindDesign(ProductManager::GetCurrentPuck(), DesignGame::SnakesLadder, DesignKind::Piece);
    // The slot is checked against the list because a design may have no valid place in it. With
    // five pictures, slot 4 gives the last one, while slot 5 or -1 falls through to seat 0's
    // standard picture.
    if (d && d->shopSlot >= 0 && d->shopSlot < static_cast<int>(puckIAPSprites.size())) return puckIAPSprites[static_cast<size_t>(d->shopSlot)];
    return playerSprites[0];
}

nlohmann::json PlayerManager::SeatState(int seat) const {
    const Player* p = TokenOfSeat(seat);
    if (!p) return tokens.Final(seat);
    const DiceRace::SeatRecord& rec = match().seat(seat);
    return {{"seat", seat},
            {"name", p->name},
            {"progressWayCount", p->progressWayCount},
            {"winPosition", rec.winPosition},
            {"exhaustCount", rec.exhaustCount},
            {"isMoveAllowed", p->isMoveAllowed}};
}

nlohmann::json PlayerManager::Describe() const {
    nlohmann::json seats = nlohmann::json::array();
    for (int seat = 0; seat < match().seatCount(); ++seat) {
        nlohmann::json st = SeatState(seat);
        if (!st.is_null()) seats.push_back(st);
    }
    return {{"playerTurnCount", match().playerTurnCount()},
            {"totalPlayers", match().seatCount()},
            {"activePlayers", match().activePlayers()},
            {"playerLeaderboard", match().playerLeaderboard()},
            {"seats", seats}};
}

}  // namespace Snakes_Ladder::Scripts::Core
