#include "games/ludo/rules/LudoRules.h"

#include <algorithm>

namespace LudoRules {

ModeRules RulesFor(MyGameMode mode) {
    switch (mode) {
        case MyGameMode::Master: return {true, true, kPawnsPerSeat};
        case MyGameMode::Quick: return {false, true, 1};
        case MyGameMode::Classic: break;
    }
    return {false, false, kPawnsPerSeat};
}

BoardState::BoardState(const BoardData& board, MyGameMode mode, const std::vector<int>& quarters)
    : board_(&board), mode_(mode), rules_(RulesFor(mode)) {
    for (int q : quarters) {
        SeatState s;
        s.quarter = q;
        seats.push_back(s);
    }
}

void BoardState::Restore(std::vector<SeatState> seatStates, std::map<int, std::vector<PawnRef>> cells) {
    seats = std::move(seatStates);
    cells_ = std::move(cells);
}

bool BoardState::Valid(PawnRef p) const { return p.seat >= 0 && p.seat < SeatCount() && p.pawn >= 0 && p.pawn < kPawnsPerSeat; }

int BoardState::CellFor(int seat, int position) const {
    if (position < 0 || position >= kPathLength) return -1;
    return board_->CellId(seats[static_cast<std::size_t>(seat)].quarter, position);
}

const std::vector<PawnRef>& BoardState::PawnsOn(int cell) const {
    static const std::vector<PawnRef> none;
    auto it = cells_.find(cell);
    return it == cells_.end() ? none : it->second;
}

bool BoardState::CheckIfCanMove(PawnRef ref, int steps) const {
    if (!Valid(ref) || steps < 1 || steps > 6) return false;
    const PawnState& p = Pawn(ref);
    if (p.currentPosition < 0) return steps == 6;
    if (p.InJoint()) {
        if (steps % 2 != 0) return false;
        steps /= 2;
    }
    int target = p.currentPosition + steps;
    if (target < kPathLength) {
        const auto& there = PawnsOn(CellFor(ref.seat, target));
        // Only a joint may land on a joint, and only on another seat's.
        if (there.size() == 2 && Pawn(there[0]).InJoint()) return p.InJoint() && there[0].seat != ref.seat;
    }
    for (int pos = p.currentPosition + 1; pos <= p.currentPosition + steps && pos < kPathLength; ++pos) {
        const auto& on = PawnsOn(CellFor(ref.seat, pos));
        if (on.size() >= 2 && Pawn(on[0]).InJoint()) return false;  // a blockade, the seat's own included
    }
    if (p.currentPosition == kHomePosition || target > kHomePosition) return false;
    if (rules_.needToKillOpponentToEnterHome && target >= kPathLength - kHomeStretch && !seats[static_cast<std::size_t>(ref.seat)].canEnterHome)
        return false;
    return true;
}

std::vector<int> BoardState::MovablePawns(int seat, int steps) const {
    std::vector<int> out;
    for (int i = 0; i < kPawnsPerSeat; ++i)
        if (CheckIfCanMove({seat, i}, steps)) out.push_back(i);
    return out;
}

int BoardState::GetMoveScore(PawnRef ref, int steps) const {
    const PawnState& p = Pawn(ref);
    if (p.currentPosition < 0) return steps == 6 ? 300 : 0;
    if (mode_ == MyGameMode::Quick && seats[static_cast<std::size_t>(ref.seat)].canEnterHome) return 500;
    int target = p.currentPosition + (p.InJoint() ? steps / 2 : steps);
    if (target == kHomePosition) return 1000;
    bool here = board_->IsProtected(CellOf(ref));
    if (target < kPathLength) {
        int cell = CellFor(ref.seat, target);
        if (!here && board_->IsProtected(cell)) return 400;
        const auto& on = PawnsOn(cell);
        if (std::any_of(on.begin(), on.end(), [&](PawnRef o) { return o.seat == ref.seat; })) return 700;
        if (std::any_of(on.begin(), on.end(), [&](PawnRef o) { return o.seat != ref.seat; })) return 500;
    }
    return here ? -100 : 0;
}

bool BoardState::CheckDraw() const {
    if (!rules_.needToKillOpponentToEnterHome) return false;
    for (int s = 0; s < SeatCount(); ++s)
        for (int i = 0; i < kPawnsPerSeat; ++i)
            if (Pawn({s, i}).currentPosition < 0) return false;
    for (int s = 0; s < SeatCount(); ++s)
        for (int i = 0; i < kPawnsPerSeat; ++i)
            if (CheckIfCanMove({s, i}, 1)) return false;
    return true;
}

void BoardState::Remove(PawnRef p) {
    int cell = CellOf(p);
    auto it = cells_.find(cell);
    if (it == cells_.end()) return;
    auto& v = it->second;
    v.erase(std::remove(v.begin(), v.end(), p), v.end());
    if (v.empty()) cells_.erase(it);
}

void BoardState::ToYard(PawnRef ref, std::vector<PawnRef>& out) {
    PawnState& p = Pawn(ref);
    if (p.currentPosition < 0) return;
    int partner = p.pawnInJoint;
    Remove(ref);
    p = PawnState{};
    out.push_back(ref);
    // A joint goes back together.
    if (partner >= 0) {
        PawnRef other{ref.seat, partner};
        Pawn(other).pawnInJoint = -1;
        Pawn(other).mainInJoint = false;
        ToYard(other, out);
    }
}

MoveOutcome BoardState::Apply(PawnRef ref, int roll, bool playsHere) {
    MoveOutcome o;
    if (!CheckIfCanMove(ref, roll)) return o;
    o.legal = true;
    PawnState& first = Pawn(ref);
    std::vector<PawnRef> movers{ref};
    if (first.InJoint()) {
        PawnRef partner{ref.seat, first.pawnInJoint};
        movers = first.mainInJoint ? std::vector<PawnRef>{ref, partner} : std::vector<PawnRef>{partner, ref};
    }
    o.steps = first.InJoint() ? roll / 2 : roll;
    for (PawnRef m : movers) {
        PawnState& p = Pawn(m);
        Walk w{m, p.currentPosition < 0, {}};
        if (w.fromYard) {
            p.currentPosition = 0;
            w.positions.push_back(0);
        } else {
            Remove(m);
            for (int k = 0; k < o.steps; ++k) w.positions.push_back(++p.currentPosition);
        }
        p.isOnBoard = true;
        o.walks.push_back(std::move(w));
    }
    SeatState& seat = seats[static_cast<std::size_t>(ref.seat)];
    PawnRef lead = movers.front();
    int cell = CellOf(lead);
    o.landingCell = cell;
    bool home = Pawn(lead).currentPosition == kHomePosition;
    for (PawnRef m : movers) cells_[cell].push_back(m);
    if (home || board_->IsProtected(cell)) {
        // A joint never stays on a protected cell, and pawns that are home are out of play: no joint there.
        if (Pawn(lead).InJoint()) {
            for (PawnRef m : movers) Pawn(m) = PawnState{Pawn(m).currentPosition, true, -1, false};
            o.jointDissolved = true;
        }
    } else {
        // The other pawns on the cell, newest first.
        std::vector<PawnRef> others;
        for (PawnRef p : cells_[cell])
            if (std::find(movers.begin(), movers.end(), p) == movers.end()) others.push_back(p);
        std::reverse(others.begin(), others.end());
        for (PawnRef other : others) {
            if (Pawn(other).currentPosition < 0 || CellOf(other) != cell) continue;  // already sent back with its partner
            if (other.seat == ref.seat) {
                if (rules_.canMakeJoint && !Pawn(lead).InJoint()) {
                    Pawn(lead).pawnInJoint = other.pawn;
                    Pawn(lead).mainInJoint = true;
                    Pawn(other).pawnInJoint = lead.pawn;
                    Pawn(other).mainInJoint = false;
                    o.jointFormed = true;
                }
                continue;
            }
            const auto& on = PawnsOn(cell);
            auto sameSeat = std::count_if(on.begin(), on.end(), [&](PawnRef p) { return p.seat == other.seat; });
            if (sameSeat == 1 || rules_.canMakeJoint) {
                o.nextShot = true;
                seat.canEnterHome = true;
                ToYard(other, o.captured);
            }
        }
    }
    if (home) {
        // Every pawn of the move that reached home counts, both of a joint included.
        o.reachedHome = static_cast<int>(movers.size());
        if (playsHere) {
            seat.finishedPawns += o.reachedHome;
            o.seatFinished = seat.finishedPawns >= rules_.pawnsToFinish;
        }
        if (!o.seatFinished) o.nextShot = true;
    }
    return o;
}

std::vector<PawnRef> BoardState::SendSeatHome(int seat) {
    std::vector<PawnRef> out;
    if (seat < 0 || seat >= SeatCount()) return out;
    for (int i = 0; i < kPawnsPerSeat; ++i) ToYard({seat, i}, out);
    return out;
}

std::vector<StackSlot> StackLayout(const std::vector<PawnRef>& pawns, int mySeat) {
    std::vector<PawnRef> order;
    for (PawnRef p : pawns)
        if (p.seat != mySeat) order.push_back(p);
    for (PawnRef p : pawns)
        if (p.seat == mySeat) order.push_back(p);
    auto n = static_cast<float>(order.size());
    std::vector<StackSlot> out;
    for (std::size_t k = 0; k < order.size(); ++k) {
        float s = 20.0f / n;
        out.push_back({order[k], s * (static_cast<float>(k) + 0.5f - n / 2.0f), 1.0f - 0.05f * (n - 1.0f)});
    }
    return out;
}

}  // namespace LudoRules
