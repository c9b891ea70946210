#include "games/ludo/match/LudoGameController.h"

#include <algorithm>
#include <memory>

#include "engine/process/ProcessReset.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "games/ludo/match/GameDiceController.h"
#include "games/ludo/match/LudoPawnController.h"
#include "games/ludo/match/LudoSound.h"
#include "games/ludo/match/BoardFile.h"
#include "games/ludo/rules/Referee.h"

using LudoRules::PawnRef;
using engine::Vector2;

namespace {
// The board picture is 156 units wide with the 150-unit grid 3 units in.
constexpr float kArtUnits = 156, kArtInset = 3, kCellUnits = 10;
}  // namespace

// A session that ends during the bots' reactions leaves the flag down; a new process has it up.
PARLOR_PROCESS_RESET("ludo: bot reactions", Games, LudoGameController::canCallReaction = true)

void LudoGameController::BeginMatch(MyGameMode mode, const std::vector<int>& quarters, const std::vector<int>& visual, int mySeat,
                                     std::vector<bool> bots) {
    bots_ = std::move(bots);
    board_.emplace(LudoRules::StandardBoard(), mode, quarters);
    visual_ = visual;
    mySeat_ = mySeat;
    walking_ = 0;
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

bool LudoGameController::Busy() const {
    if (walking_ > 0) return true;
    for (auto& d : dice)
        if (auto* v = d.get(); v && v->Rolling()) return true;
    return false;
}

void LudoGameController::ShowRoll(int seat, int face) {
    steps = face;
    if (auto* d = DiceOf(seat)) d->RollDiceStart(face);
}

void LudoGameController::OfferMove(int seat, const std::vector<int>& movable) {
    offered_ = movable;
    for (int i : movable)
        if (auto* v = PawnView({seat, i})) v->Highlight(true, false);
}

void LudoGameController::OnPawnTapped(int seat, int pawn) {
    if (!board_ || seat != mySeat_) return;
    if (std::find(offered_.begin(), offered_.end(), pawn) == offered_.end()) return;
    if (auto* v = PawnView({seat, pawn})) v->myTurn = true;
    Unhighlight();
    OnMoveChosen.Invoke(pawn);
}

bool LudoGameController::ShowMove(int seat, int pawn, int face) {
    if (!board_ || !board_->Valid({seat, pawn})) return false;
    Unhighlight();
    LudoRules::MoveOutcome o = board_->Apply({seat, pawn}, face, true);
    if (!o.legal) return false;
    OnMoveStarted.Invoke();
    steps = o.steps;
    Refresh();  // the cells the movers left
    auto pending = std::make_shared<int>(static_cast<int>(o.walks.size()));
    engine::Ref<LudoGameController> self(this);
    walking_ += 1;
    for (const LudoRules::Walk& w : o.walks) {
        auto* view = PawnView(w.pawn);
        std::vector<LudoPawnController::Hop> hops;
        if (w.fromYard) {
            hops.push_back({CellPoint(w.pawn.seat, 0), view ? view->MoveToStartPositionSpeed : 0.3f, true, false});
        } else {
            float hop = (view ? view->singlePathSpeed : 0.4f) * 0.5f;
            for (int pos : w.positions) hops.push_back({CellPoint(w.pawn.seat, pos), hop, true, true});
        }
        auto landed = [self, o, pending] {
            if (--*pending > 0) return;
            if (auto* c = self.get()) c->Landed(o);
        };
        if (view)
            view->Queue(std::move(hops), landed);
        else
            landed();
    }
    return true;
}

void LudoGameController::Landed(const LudoRules::MoveOutcome& o) {
    walking_ = std::max(0, walking_ - 1);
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
    OnMoveShown.Invoke();
}

bool LudoGameController::Redraw(const nlohmann::json& snapshot) {
    if (!board_ || !LudoRules::RestoreBoard(*board_, snapshot)) return false;
    Unhighlight();
    Refresh();
    return true;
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

void LudoGameController::Unhighlight() {
    offered_.clear();
    for (auto& seat : Pawns)
        for (auto& p : seat)
            if (auto* v = p.get()) v->Highlight(false, false);
}

void LudoGameController::ShowSeatLeft(int seat) {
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
    for (std::size_t s = 0; s < bots_.size(); ++s) {
        if (!bots_[s]) continue;
        std::size_t face = static_cast<int>(s) == lostSeat ? 18 : 2;
        OnReaction.Invoke(static_cast<int>(s), face < emojiSprites.size() ? emojiSprites[face] : "");
        co_await engine::Wait::Seconds(engine::Random::Range(0.5f, 1.5f));
    }
    co_await engine::Wait::Seconds(0.1f);
    canCallReaction = true;
}

nlohmann::json LudoGameController::Describe() const {
    if (describe) return describe();
    return nlohmann::json::object();
}
