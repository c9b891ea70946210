#include "games/ludo/match/LudoGameController.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "games/ludo/rooms/GameManager.h"
#include "games/ludo/match/GameDiceController.h"
#include "games/ludo/match/GameGUIController.h"
#include "games/ludo/match/LudoPawnController.h"
#include "games/ludo/match/LudoSound.h"
#include "online/room/RoomNetwork.h"
#include "games/ludo/match/BoardFile.h"

using LudoRules::PawnRef;
using engine::Vector2;

namespace {
GameManager& GM() { return GameManager::Instance(); }
// The board picture is 156 units wide with the 150-unit grid 3 units in.
constexpr float kArtUnits = 156, kArtInset = 3, kCellUnits = 10;
}  // namespace

void LudoGameController::BeginMatch(MyGameMode mode, const std::vector<int>& quarters, const std::vector<int>& visual, int mySeat) {
    board_.emplace(LudoRules::StandardBoard(), mode, quarters);
    visual_ = visual;
    mySeat_ = mySeat;
    botCounter = 0;
    canCallReaction = true;
    for (int s = 0; s < board_->SeatCount(); ++s)
        for (int i = 0; i < LudoRules::kPawnsPerSeat; ++i)
            if (auto* v = PawnView({s, i})) {
                v->setPlayerIndex(s);
                v->index = i;
                v->initPosition = YardPoint({s, i});
                v->Place(v->initPosition, 1);
            }
    for (int s = 0; s < board_->SeatCount(); ++s)
        if (auto* d = DiceOf(s)) d->player = s;
}

LudoPawnController* LudoGameController::PawnView(PawnRef p) const {
    if (p.seat < 0 || p.seat >= static_cast<int>(visual_.size()) || p.pawn < 0 || p.pawn > 3) return nullptr;
    return Pawns[static_cast<std::size_t>(visual_[static_cast<std::size_t>(p.seat)])][static_cast<std::size_t>(p.pawn)].get();
}

GameDiceController* LudoGameController::DiceOf(int seat) const {
    if (seat < 0 || seat >= static_cast<int>(visual_.size())) return nullptr;
    return dice[static_cast<std::size_t>(visual_[static_cast<std::size_t>(seat)])].get();
}

Vector2 LudoGameController::PointOnBoard(LudoRules::Point p) const {
    float k = boardPixels / kArtUnits;
    return {(kArtInset + p.x * kCellUnits) * k - boardPixels / 2, boardPixels / 2 - (kArtInset + p.y * kCellUnits) * k};
}

Vector2 LudoGameController::CellPoint(int seat, int position) const {
    // Each client draws the board turned so that its own corner is at the bottom.
    int v = visual_[static_cast<std::size_t>(seat)];
    return PointOnBoard(LudoRules::BoardData::Centre(board_->board().CellAt(v, position)));
}

Vector2 LudoGameController::YardPoint(PawnRef p) const {
    int v = visual_[static_cast<std::size_t>(p.seat)];
    return PointOnBoard(board_->board().quarters[static_cast<std::size_t>(v)].yard[static_cast<std::size_t>(p.pawn)]);
}

void LudoGameController::HighlightPawnsToMove(int player, int value) {
    auto* gui = GameGui.get();
    if (!board_ || !gui) return;
    gui->restartTimer();
    steps = value;
    LudoRules::RollOutcome r = LudoRules::OnRoll(*board_, player, value, SixStepsCount);
    SixStepsCount = value == 6 ? r.sixStepsCount : 0;
    nextShotPossible = r.nextShotPossible;
    bool bot = gui->SeatIsBot(player);
    if (r.threeSixes) {
        engine::Log::Info("Three sixes: the turn passes");
        PassLater();
        return;
    }
    for (int i : r.movable)
        if (auto* v = PawnView({player, i})) v->Highlight(true, bot);
    int serial = gui->turnSerial;
    switch (r.next) {
        case LudoRules::RollNext::AutoMove:
            if (bot)
                StartCoroutine(movePawn({player, r.autoPawn}, false, serial));
            else
                OnPawnTapped(player, r.autoPawn);
            break;
        case LudoRules::RollNext::Choose:
            if (bot) StartCoroutine(movePawn({player, LudoRules::BotPick(*board_, player, value, r.movable)}, true, serial));
            break;
        case LudoRules::RollNext::Draw: gui->EndInDraw(); break;
        case LudoRules::RollNext::PassTurn:
            gui->PauseTimers();
            PassLater();
            break;
    }
}

void LudoGameController::PassLater() {
    auto* gui = GameGui.get();
    if (!gui) return;
    int serial = gui->turnSerial;
    engine::Ref<GameGUIController> ref(gui);
    Invoke("PassTurn" + std::to_string(serial), 1.0, [ref, serial] {
        if (auto* g = ref.get())
            if (g->turnSerial == serial) g->SendFinishTurn(false);
    });
}

void LudoGameController::OnPawnTapped(int seat, int pawn) {
    auto* gui = GameGui.get();
    if (!board_ || !gui || seat != mySeat_ || gui->currentPlayerIndex != seat || !gui->IsMyTurn()) return;
    if (!guard_.pendingRoll() || *guard_.pendingRoll() != steps || !board_->CheckIfCanMove({seat, pawn}, steps)) return;
    Online::RoomNetwork::Client().RaiseEvent(static_cast<int>(EnumGame::PawnMove),
                                             std::to_string(pawn) + ";" + std::to_string(seat) + ";" + std::to_string(steps), true);
    gui->diceShot = true;
    if (auto* v = PawnView({seat, pawn})) v->myTurn = true;
    gui->PauseTimers();
    Unhighlight();
    PlayMove({seat, pawn}, steps, true);
}

void LudoGameController::SendRoll(int seat, int value) {
    guard_.Rolled(*board_, value);
    Online::RoomNetwork::Client().RaiseEvent(static_cast<int>(EnumGame::DiceRoll), std::to_string(value) + ";" + std::to_string(seat), true);
}

void LudoGameController::BotTurn(bool first) {
    auto* gui = GameGui.get();
    if (!gui) return;
    if (first) SixStepsCount = 0;
    StartCoroutine(BotRoll(gui->currentPlayerIndex, gui->turnSerial));
}

engine::Routine LudoGameController::BotRoll(int seat, int serial) {
    co_await engine::Wait::Seconds(MatchRules::BotDelayAt(GM().BotScript(), botCounter));
    auto* gui = GameGui.get();
    if (!gui || gui->turnSerial != serial || gui->FinishWindowActive) co_return;
    botCounter += 1;
    int value = MatchRules::BotDiceAt(GM().BotScript(), botCounter);
    guard_.Rolled(*board_, value);
    if (auto* d = DiceOf(seat)) d->RollDiceBot(value);
}

engine::Routine LudoGameController::movePawn(PawnRef pawn, bool delay, int serial) {
    if (delay) {
        co_await engine::Wait::Seconds(MatchRules::BotDelayAt(GM().BotScript(), botCounter));
        botCounter += 1;
    }
    auto* gui = GameGui.get();
    if (!gui || gui->turnSerial != serial || gui->FinishWindowActive) co_return;
    MakeMovePC(pawn);
}

void LudoGameController::MakeMovePC(PawnRef pawn) {
    if (auto* v = PawnView(pawn)) v->myTurn = false;
    if (auto* gui = GameGui.get()) gui->PauseTimers();
    Unhighlight();
    PlayMove(pawn, steps, true);
}

void LudoGameController::RemoteRoll(int seat, int value) {
    auto* gui = GameGui.get();
    LudoRules::RollOutcome r = guard_.Rolled(*board_, value);
    if (gui) gui->PauseTimers();
    if (auto* d = DiceOf(seat)) d->RollDiceStart(value);
    if (r.next == LudoRules::RollNext::Draw && gui) gui->EndInDraw();
}

void LudoGameController::RemoteMove(int seat, int pawn, int value) {
    steps = value;
    if (auto* v = PawnView({seat, pawn})) v->myTurn = false;
    if (auto* gui = GameGui.get()) gui->PauseTimers();
    PlayMove({seat, pawn}, value, false);
}

void LudoGameController::PlayMove(PawnRef pawn, int roll, bool playsHere) {
    LudoRules::MoveOutcome o = board_->Apply(pawn, roll, playsHere);
    if (!o.legal) {
        engine::Log::Error("A move the rules do not allow was not played: pawn " + std::to_string(pawn.pawn) + " of seat " + std::to_string(pawn.seat));
        return;
    }
    guard_.Moved(o);
    steps = o.steps;
    Refresh();  // the cells the movers left
    auto pending = std::make_shared<int>(static_cast<int>(o.walks.size()));
    engine::Ref<LudoGameController> self(this);
    int seat = pawn.seat;
    for (const LudoRules::Walk& w : o.walks) {
        auto* view = PawnView(w.pawn);
        std::vector<LudoPawnController::Hop> hops;
        if (w.fromYard) {
            hops.push_back({CellPoint(w.pawn.seat, 0), view ? view->MoveToStartPositionSpeed : 0.3f, true, false});
        } else {
            float hop = (view ? view->singlePathSpeed : 0.4f) * 0.5f;
            for (int pos : w.positions) hops.push_back({CellPoint(w.pawn.seat, pos), hop, true, true});
        }
        auto landed = [self, o, playsHere, seat, pending] {
            if (--*pending > 0) return;
            if (auto* c = self.get()) c->Landed(o, playsHere, seat);
        };
        if (view)
            view->Queue(std::move(hops), landed);
        else
            landed();
    }
}

void LudoGameController::Landed(const LudoRules::MoveOutcome& o, bool playsHere, int seat) {
    auto* gui = GameGui.get();
    for (PawnRef v : o.captured)
        if (auto* view = PawnView(v)) {
            LudoSound::Play(view->gameObject(), view->killedPawnSound);
            view->ShowJointFace(false);
            view->Queue({{YardPoint(v), view->MoveToStartPositionSpeed, false, false}});
        }
    if (!o.captured.empty()) ShowBotReaction(o.captured.front().seat);
    if (o.reachedHome > 0)
        if (auto* view = PawnView(o.walks.front().pawn)) LudoSound::Play(view->gameObject(), view->inHomeSound);
    Refresh();
    if (!gui) return;
    gui->restartTimer();
    if (!playsHere || gui->currentPlayerIndex != seat) return;
    if (o.seatFinished) {
        gui->FinishedGame();
        return;
    }
    nextShotPossible = nextShotPossible || o.nextShot;
    if (nextShotPossible) {
        if (auto* d = DiceOf(seat)) d->EnableShot();
    } else {
        PassLater();
    }
}

void LudoGameController::Refresh() {
    if (!board_) return;
    std::map<int, bool> laid;
    for (int s = 0; s < board_->SeatCount(); ++s)
        for (int i = 0; i < LudoRules::kPawnsPerSeat; ++i) {
            PawnRef p{s, i};
            auto* view = PawnView(p);
            if (!view) continue;
            const auto& st = board_->Pawn(p);
            view->ShowJointFace(st.InJoint());
            if (st.currentPosition < 0) {
                view->Place(YardPoint(p), 1);
                continue;
            }
            int cell = board_->CellOf(p);
            if (laid[cell]) continue;
            laid[cell] = true;
            Vector2 centre = CellPoint(s, st.currentPosition);
            for (const auto& slot : LudoRules::StackLayout(board_->PawnsOn(cell), mySeat_))
                if (auto* v = PawnView(slot.pawn)) v->Place({centre.x + slot.dx, centre.y}, slot.scale);
        }
}

void LudoGameController::setMyTurn() {
    SixStepsCount = 0;
    if (auto* gui = GameGui.get()) {
        gui->diceShot = false;
        if (auto* d = DiceOf(gui->currentPlayerIndex)) d->EnableShot();
    }
}

void LudoGameController::setOpponentTurn() {
    SixStepsCount = 0;
    if (auto* gui = GameGui.get()) {
        gui->diceShot = false;
        if (auto* d = DiceOf(gui->currentPlayerIndex)) d->DisableShot();
    }
    // The local dice too: a turn that ran out must not leave it rollable.
    if (auto* mine = DiceOf(mySeat_)) mine->DisableShot();
    Unhighlight();
}

void LudoGameController::Unhighlight() {
    for (auto& seat : Pawns)
        for (auto& p : seat)
            if (auto* v = p.get()) v->Highlight(false, false);
}

void LudoGameController::SeatLeft(int seat) {
    if (!board_) return;
    for (PawnRef p : board_->SendSeatHome(seat))
        if (auto* view = PawnView(p)) view->Queue({{YardPoint(p), view->MoveToStartPositionSpeed, false, false}});
    Refresh();
}

void LudoGameController::ShowBotReaction(int playerIndex) {
    if (!canCallReaction) return;
    canCallReaction = false;
    StartCoroutine(Reactions(playerIndex));
}

engine::Routine LudoGameController::Reactions(int lostSeat) {
    auto* gui = GameGui.get();
    int n = board_ ? board_->SeatCount() : 0;
    for (int s = 0; s < n && gui; ++s) {
        if (!gui->SeatIsBot(s)) continue;
        std::size_t face = s == lostSeat ? 18 : 2;
        gui->ShowEmojiBubble(s, face < emojiSprites.size() ? emojiSprites[face] : "");
        co_await engine::Wait::Seconds(engine::Random::Range(0.5f, 1.5f));
        gui = GameGui.get();
    }
    co_await engine::Wait::Seconds(0.1f);
    canCallReaction = true;
}

nlohmann::json LudoGameController::Describe() const {
    if (auto* gui = GameGui.get()) return gui->MatchState(true);
    return nlohmann::json::object();
}
