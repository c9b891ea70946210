#include "games/wickora/core/PlayerManager.h"

#include "economy/catalogue/Designs.h"
#include "economy/catalogue/ProductManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "framework/remote/content/ContentSystem.h"
#include "games/wickora/core/AudioManager.h"
#include "games/wickora/core/LevelManager.h"
#include "games/wickora/entity/BoardAnims.h"
#include "games/wickora/entity/Dice.h"
#include "games/wickora/entity/Grid.h"
#include "games/wickora/entity/GridManager.h"
#include "games/wickora/entity/Player.h"
#include "games/wickora/entity/UiPlace.h"
#include "games/wickora/rules/BoardLoader.h"
#include "games/wickora/rules/BoardScroll.h"
#include "games/wickora/rules/Landing.h"
#include "games/wickora/rules/MatchTypes.h"
#include "games/wickora/screens/ScreenManager.h"
#include "shell/entity/PlayerData.h"

namespace Wickora::Scripts::Core {

using Entity::Dice;
using Entity::Player;
using Project::Scripts::Entity::PlayerData;


namespace {
void SetActive(const engine::Ref<engine::GameObject>& o, bool on) {
    if (auto* g = o.get()) g->SetActive(on);
}
void Animate(const engine::Ref<engine::GameObject>& o, bool on) {
    if (auto* g = o.get())
        if (auto* a = g->GetComponent<engine::Animator>()) a->SetEnabled(on);
}
engine::GameObject* DiceParent(Dice* d) { return d ? d->gameObject().parent() : nullptr; }
LevelManager* Level() { return LevelManager::Instance.get(); }
bool Online() {
    auto* lm = Level();
    return lm && lm->gameMode == Rules::kOnline;
}
int GameType() {
    auto* lm = Level();
    // Without a level manager the board counts as the 100-run one, so no scrolling is attempted.
    return lm ? lm->gameType : Rules::kGrid100;
}
}  // namespace

void PlayerManager::Awake() {
    Instance = engine::Ref<PlayerManager>(this);
    LoadBoards();
}

void PlayerManager::LoadBoards() {
    // The boards come from the game's downloaded content once it is here, else from the app's assets.
    std::filesystem::path root = VQX::RemoteContent::ContentSystem::Shared().GroupRoot("Wickora");
    if (root.empty()) {
        const std::string dir = engine::Settings::GetString("assets_dir");
        root = dir.empty() ? std::filesystem::path("assets") : std::filesystem::path(dir);
    }
    for (int type = 0; type < Rules::kGameTypeCount; ++type) {
        auto board = Rules::LoadBoardFor(root, type);
        engine::Prefab& prefab = type == Rules::kGrid100 ? grid100 : grid200;
        if (!board) {
            engine::Log::Error("Wickora board refused: " + board.error());
            // The stored board and its template are cleared together, so HasBoard turns false and
            // Init refuses this type while the other board stays playable.
            boards_[static_cast<size_t>(type)].reset();
            prefab = nullptr;
            continue;
        }
        // The copy has to come before the move on the next line, which empties the loaded result.
        // The template then captures its own copy and does not depend on boards_.
        boards_[static_cast<size_t>(type)] = board.value();
        Rules::Board data = std::move(board).value();
        prefab = [data](engine::GameObject* parent) { return &Entity::BuildBoard(parent, data)->gameObject(); };
    }
}

bool PlayerManager::HasBoard(int gameType) const {
    // The range test comes first because gameType is used as an array index; a negative or too
    // large type counts as having no board.
    return gameType >= 0 && gameType < Rules::kGameTypeCount && boards_[static_cast<size_t>(gameType)].has_value();
}

bool PlayerManager::Init() {
    auto* lm = Level();
    if (!lm || !HasBoard(lm->gameType)) return false;
    DestroyActivePlayers();
    DestroyPlayers();
    ClearData();

    // The board of the chosen type.
    const engine::Prefab& tmpl = lm->gameType == Rules::kGrid200 ? grid200 : grid100;
    engine::GameObject* board = engine::Instantiate(tmpl, gridHolder.get());
    auto* gm = board ? board->GetComponent<Entity::GridManager>() : nullptr;
    if (!gm) return false;
    currentGridManager = engine::Ref<Entity::GridManager>(gm);
    if (auto* content = board->Find("GridContent")) {
        content->rect.anchoredPosition = {0, 0};
        gridContent = engine::Ref<engine::GameObject>(content);
    }
    ++matchId_;
    running_ = true;
    director_.Start(DiceRace::Match(Rules::TrackOf(*boards_[static_cast<size_t>(lm->gameType)]), Rules::MatchOptionsFor(lm->gameMode)));

    for (int t = 0; t < kTokens; ++t) {
        const auto i = static_cast<size_t>(t);
        engine::GameObject* obj = players[i] ? engine::Instantiate(players[i], homeTransform.get()) : nullptr;
        Player* token = obj ? obj->GetComponent<Player>() : nullptr;
        if (!token) continue;
        token->token = t;
        // The gameplay screen is still hidden, so the token's own set-up has not run yet.
        token->playerTransform = engine::Ref<engine::GameObject>(obj->Find("Player"));
        obj->rect.anchoredPosition = initialPlayerPosition[i];
        tokens_.Put(t, token);
        playerOrders_[i] = token->playerOrder;
        mainPlayerSprites[i] = t == 0 ? PiecePicture() : playerSprites[i];
        if (auto* pic = token->picture()) pic->sprite = mainPlayerSprites[i];
        if (auto* d = dices[i].get()) d->token = t;
    }
    SetActiveDice();

    std::vector<Player*> made{TokenOf(0), TokenOf(1)};
    lm->AssignPlayerNames(made);
    if (lm->gameMode == Rules::kOnline) {
        if (auto* p = TokenOf(1)) p->name = lm->opponentName;
        if (auto* p = TokenOf(0)) p->name = PlayerData::PlayerName();
    }
    for (int t = 0; t < kTokens; ++t)
        if (auto* p = TokenOf(t)) templateNames[static_cast<size_t>(t)] = p->name;
    return true;
}

bool PlayerManager::UserWon() const {
    const auto& board = match().playerLeaderboard();
    return !board.empty() && board.front() >= 0 && board.front() < kTokens && playerOrders_[static_cast<size_t>(board.front())] == 1;
}

Player* PlayerManager::TokenOf(int token) const {
    return tokens_.At(token);
}

Player* PlayerManager::GetActivePlayer() const { return running_ ? TokenOf(match().ActiveSeat()) : nullptr; }

void PlayerManager::Roll(int number) {
    if (!running_) return;
    const DiceRace::RollOutcome* rolled = director_.Roll(number);
    if (!rolled) return;
    const DiceRace::RollOutcome& out = *rolled;
    Player* p = TokenOf(out.seat);
    if (!p) return;
    if (!out.moved) {
        // The last cell is reached only by the exact number: the roll is lost and the token stays.
        p->ShowRing(false);
        ToggleAnimator(false);
        SettleRoll();
        return;
    }
    if (auto* here = p->currentGrid.get(); here && here->playerCount > 0) --here->playerCount;
    ToggleAnimator(true);
    p->PlayOutcome(out);
}

DiceRace::RaceDirector::Arrival PlayerManager::TokenArrived(int token) {
    const DiceRace::RaceDirector::Arrival a = director_.Arrived(token);
    if (a.finished) {
        DeactivateCurrentPlayer();
        if (GameType() == Rules::kGrid200) LevelManager::reached200 = true;
        else LevelManager::reached100 = true;
    }
    return a;
}

void PlayerManager::SettleRoll() { TogglePlayer(director_.Settle()); }

void PlayerManager::TurnRanOut() {
    if (!running_) return;
    Player* p = GetActivePlayer();
    const DiceRace::TimeUp t = director_.TurnRanOut();
    if (!t.accepted) return;
    if (p) p->ShowRing(false);
    TogglePlayer(t.next);
}

void PlayerManager::TogglePlayer(const DiceRace::TurnPass& pass) {
    // When the turn did not pass, the dice, ring and scroll position stay as they are.
    if (!running_ || !pass.passed) return;
    Sfx("ToggleTurn");
    SetActiveDice();
    if (auto* p = GetActivePlayer()) p->ShowRing(true);
    if (GameType() == Rules::kGrid200) CheckForScroll();
    const bool finished = LevelManager::reached100 || LevelManager::reached200;
    // Seat 1 is the computer's in an online match. Once a token has set one of the finish flags,
    // no further automatic roll is started.
    if (pass.computerRolls && Online() && !finished)
        if (auto* d = dices[1].get()) d->AutoRollDice();
}

void PlayerManager::SetActiveDice() {
    for (int t : match().activePlayers()) {
        Dice* d = dices[static_cast<size_t>(t)].get();
        if (auto* parent = DiceParent(d)) parent->SetActive(false);
        if (d) d->isDiceTurn = false;
        Animate(profileHolderAnim[static_cast<size_t>(t)], false);
        // A still frame looks just like the lit one, so only the player to move keeps theirs.
        SetActive(profileHolderAnim[static_cast<size_t>(t)], false);
    }
    const int active = match().ActiveSeat();
    if (active < 0) return;
    const auto a = static_cast<size_t>(active);
    if (Dice* d = dices[a].get()) {
        d->isDiceTurn = true;
        if (auto* parent = DiceParent(d)) parent->SetActive(true);
        if (auto* img = d->_diceImage.get()) img->sprite = vorquilDice;
    }
    SetActive(profileHolderAnim[a], true);
    Animate(profileHolderAnim[a], true);
    if (Online() && match().activePlayers().size() == 2) SetActive(profileHolderAnim[1], false);
}

void PlayerManager::ToggleAnimator(bool flag) {
    Player* p = GetActivePlayer();
    if (!p) return;
    if (auto* walk = p->walkAnimator()) {
        walk->SetEnabled(flag);
        walk->Play("Default");
    }
    // Coming to rest, the token is placed again and gets back the picture chosen for it in Init.
    if (!flag) {
        p->SetPlayerPosition();
        if (auto* pic = p->picture()) pic->sprite = mainPlayerSprites[static_cast<size_t>(p->token)];
    }
}

void PlayerManager::DeactivateCurrentPlayer() {
    const int t = match().ActiveSeat();
    if (t < 0) return;
    const auto i = static_cast<size_t>(t);
    if (Dice* d = dices[i].get()) {
        d->isDiceTurn = false;
        // The match is decided once a token finishes; no dice or timer is left running on its screen.
        if (auto* parent = DiceParent(d)) parent->SetActive(false);
    }
    Animate(profileHolderAnim[i], false);
    if (Player* p = TokenOf(t)) {
        if (auto* walk = p->walkAnimator()) walk->SetEnabled(false);
        if (auto* pic = p->picture()) pic->sprite = mainPlayerSprites[i];
    }
}

void PlayerManager::ShowMatchEnd() {
    auto* lm = Level();
    if (!lm) return;
    if (auto* sm = Screens::ScreenManager::Instance.get()) sm->TogglePauseIcon(false);
    if (auto* patch = lm->patchImage.get()) patch->SetActive(true);
    const Rules::FinishPopup fin = Rules::FinishPopupOf(lm->gameType);
    engine::GameObject* popup = fin.popup < static_cast<int>(lm->boardPopupAnim.size()) ? lm->boardPopupAnim[static_cast<size_t>(fin.popup)].get() : nullptr;
    if (popup) popup->SetActive(true);
    if (fin.popup < static_cast<int>(lm->boardPopupAnimators.size()))
        if (auto* a = lm->boardPopupAnimators[static_cast<size_t>(fin.popup)].get()) a->Play(fin.state);
    StartCoroutine(WaitTillAnim(engine::Ref<engine::GameObject>(popup), matchId_));
}

engine::Routine PlayerManager::WaitTillAnim(engine::Ref<engine::GameObject> popup, int id) {
    engine::Ref<Entity::BoardPopupAnim> end(popup ? popup->GetComponent<Entity::BoardPopupAnim>() : nullptr);
    auto ended = engine::Wait::Until([end] { return !end || end->isAnimEnd; });
    co_await ended;
    // A match left meanwhile shows no win screen, nor does the next one.
    if (id != matchId_) co_return;
    if (auto* e = end.get()) e->isAnimEnd = false;
    if (auto* p = popup.get()) p->SetActive(false);
    if (auto* lm = Level())
        if (auto* patch = lm->patchImage.get()) patch->SetActive(false);
    if (auto* sm = Screens::ScreenManager::Instance.get()) sm->TogglePauseIcon(true);
    ShowWinScreen();
}

void PlayerManager::ShowWinScreen() {
    if (!running_) return;
    director_.End(true);
    running_ = false;
    for (auto& d : dices)
        if (auto* parent = DiceParent(d.get())) parent->SetActive(false);
    if (auto* sm = Screens::ScreenManager::Instance.get()) sm->Show("WinScreen");
}

void PlayerManager::ClearData() {
    director_.Clear();
    running_ = false;
    scrolling_ = false;
    LevelManager::reached100 = false;
    LevelManager::reached200 = false;
    tokens_.Destroy({0, 1}, [this](int t) { return TokenState(t); });
    if (auto* gm = currentGridManager.get()) engine::Destroy(&gm->gameObject());
    currentGridManager = nullptr;
    gridContent = nullptr;
}

void PlayerManager::DestroyActivePlayers() {
    tokens_.Destroy(match().activePlayers(), [this](int t) { return TokenState(t); });
}

void PlayerManager::DestroyPlayers() {
    tokens_.Destroy(match().playerLeaderboard(), [this](int t) { return TokenState(t); });
}

void PlayerManager::AbandonMatch() {
    director_.Leave();
    DestroyActivePlayers();
    DestroyPlayers();
    ClearData();
    if (auto* lm = Level()) lm->ResetPlayerAnimations();
}

bool PlayerManager::CheckForScroll() {
    Player* p = GetActivePlayer();
    engine::GameObject* content = gridContent.get();
    // Without a token or content there is nothing to scroll, so the caller is told that the view
    // is already right.
    if (!p || !content) return true;
    const int index = p->currentPlayerIndex;
    if (Rules::IsAtBand(content->rect.anchoredPosition, index)) return true;
    // The tokens sit under homeTransform and not in the scrolling content, so they would not move
    // with the board. They are hidden for the scroll and placed again after it.
    TogglePlayerActivation(false);
    scrolling_ = true;
    StartCoroutine(SmoothScroll(engine::Ref<engine::GameObject>(content), {0, Rules::BandOf(index).targetY}, matchId_));
    return false;
}

engine::Routine PlayerManager::SmoothScroll(engine::Ref<engine::GameObject> content, engine::Vector2 b, int id) {
    float t = 0;
    while (t <= 1) {
        // Looked up again after each wait, since the board may be destroyed or the match replaced
        // between two frames.
        engine::GameObject* c = content.get();
        if (!c || id != matchId_) co_return;
        // The step starts from the content's present position, and the elapsed time it returns
        // ends the loop once it exceeds 1.
        const Rules::ScrollStep step = Rules::SmoothScrollStep(c->rect.anchoredPosition, b, t, engine::Time::deltaTime);
        c->rect.anchoredPosition = step.position;
        t = step.elapsed;
        co_await engine::Wait::Frame();
    }
    // The match may have changed during the last wait, and scrolling_ would then belong to the new
    // one.
    if (id != matchId_) co_return;
    scrolling_ = false;
    ResetPlayerPositionAfterScroll();
}

void PlayerManager::TogglePlayerActivation(bool flag) {
    for (int t : match().activePlayers())
        if (Player* p = TokenOf(t)) p->gameObject().SetActive(flag);
}

void PlayerManager::ResetPlayerPositionAfterScroll() {
    TogglePlayerActivation(true);
    auto* gm = currentGridManager.get();
    if (!gm) return;
    for (int t : match().activePlayers()) {
        Player* p = TokenOf(t);
        if (!p || p->currentPlayerIndex == 0) continue;
        if (Entity::Grid* cell = gm->At(p->currentPlayerIndex)) p->SetPosition(cell->WorldPosition());
    }
}

int PlayerManager::PieceIndex(const std::string& piece) {
    namespace Economy = Project::Scripts::Economy;
    const auto* d = Economy::FindDesign(piece, Economy::DesignGame::Wickora, Economy::DesignKind::Piece);
    return d ? d->shopSlot : -1;
}

std::string PlayerManager::PiecePicture() const {
    const int i = PieceIndex(Project::Scripts::Economy::ProductManager::GetCurrentCrickPuck());
    // An unknown design, or a slot beyond the loaded pictures, falls back to the stock picture of
    // the first seat.
    return i >= 0 && i < static_cast<int>(puckIAPSprites.size()) ? puckIAPSprites[static_cast<size_t>(i)] : playerSprites[0];
}

nlohmann::json PlayerManager::TokenState(int token) const {
    const Player* p = TokenOf(token);
    if (!p) return tokens_.Final(token);
    nlohmann::json s = p->Describe();
    const Dice* d = dices[static_cast<size_t>(token)].get();
    s["isDiceTurn"] = d && d->isDiceTurn;
    return s;
}

nlohmann::json PlayerManager::Describe() const {
    nlohmann::json tokens = nlohmann::json::array();
    for (int t = 0; t < kTokens; ++t) {
        nlohmann::json s = TokenState(t);
        if (!s.is_null()) tokens.push_back(s);
    }
    return {{"playerTurnCount", match().playerTurnCount()},
            {"activePlayers", match().activePlayers()},
            {"playerLeaderboard", match().playerLeaderboard()},
            {"running", running_},
            {"scrolling", scrolling_},
            {"gridContentY", gridContent ? gridContent->rect.anchoredPosition.y : 0.0f},
            {"tokens", tokens}};
}

}  // namespace Wickora::Scripts::Core
