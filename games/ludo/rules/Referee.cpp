#include "games/ludo/rules/Referee.h"

#include <algorithm>

namespace LudoRules {

namespace {
std::vector<int> QuartersFor(std::size_t seats) {
    std::vector<int> q;
    for (std::size_t s = 0; s < seats; ++s) q.push_back(QuarterOf(static_cast<int>(s), static_cast<int>(seats)));
    return q;
}
std::string Pair(int a, int b) { return std::to_string(a) + ";" + std::to_string(b); }
}  // namespace

const char* PhaseName(TurnPhase phase) {
    switch (phase) {
        case TurnPhase::NotStarted: return "waiting";
        case TurnPhase::Roll: return "roll";
        case TurnPhase::Move: return "move";
        case TurnPhase::Passing: return "passing";
        case TurnPhase::Over: return "over";
    }
    return "waiting";
}

std::optional<TurnPhase> ParsePhase(const std::string& name) {
    for (TurnPhase p : {TurnPhase::NotStarted, TurnPhase::Roll, TurnPhase::Move, TurnPhase::Passing, TurnPhase::Over})
        if (name == PhaseName(p)) return p;
    return std::nullopt;
}

Referee::Referee(const BoardData& board, MatchSetup setup, IntRange draw)
    : setup_(std::move(setup)), draw_(std::move(draw)), board_(board, setup_.mode, QuartersFor(setup_.ids.size())) {
    setup_.ids = SortedIds(setup_.ids);
    for (const std::string& id : setup_.ids) {
        Seat s;
        s.id = id;
        s.bot = MatchRules::IsBotId(id);
        // Each person's dice shows one six on one of its first five rolls; bots roll plain faces.
        if (!s.bot) s.dice = ForcedSixDice::Create(draw_);
        seats_.push_back(s);
    }
    current_ = setup_.firstPlayer >= 0 && setup_.firstPlayer < SeatCount() ? setup_.firstPlayer : 0;
}

int Referee::SeatOf(const std::string& id) const {
    for (std::size_t s = 0; s < seats_.size(); ++s)
        if (seats_[s].id == id) return static_cast<int>(s);
    return -1;
}

bool Referee::SeatIsBot(int seat) const { return seat >= 0 && seat < SeatCount() && seats_[static_cast<std::size_t>(seat)].bot; }

bool Referee::SeatPlays(int seat) const {
    if (seat < 0 || seat >= SeatCount()) return false;
    const Seat& s = seats_[static_cast<std::size_t>(seat)];
    return !s.left && !s.finished;
}

std::vector<RefereeEvent> Referee::Start() {
    std::vector<RefereeEvent> out;
    if (phase_ != TurnPhase::NotStarted) return out;
    phase_ = TurnPhase::Roll;
    if (!SeatPlays(current_)) {
        NextTurn(out);
        return out;
    }
    out.push_back({kEventTurn, current_});
    CheckEnd(out);
    return out;
}

std::string Referee::Refusal(int seat, TurnPhase wanted) const {
    if (phase_ == TurnPhase::NotStarted) return "the match has not started";
    if (phase_ == TurnPhase::Over) return "the match is over";
    if (seat < 0 || seat >= SeatCount()) return "not a seat of this match";
    if (seat != current_) return "not that seat's turn";
    if (SeatIsBot(seat)) return "the server plays the bots";
    if (phase_ != wanted) {
        if (phase_ == TurnPhase::Move) return "a move of the last roll is due";
        if (phase_ == TurnPhase::Passing) return "the turn is passing";
        return "no roll to move by";
    }
    return {};
}

std::string Referee::Roll(int seat, std::vector<RefereeEvent>& out) {
    std::string why = Refusal(seat, TurnPhase::Roll);
    if (!why.empty()) return why;
    ApplyRoll(seats_[static_cast<std::size_t>(seat)].dice.Roll(draw_), out);
    return {};
}

std::string Referee::Move(int seat, int pawn, std::vector<RefereeEvent>& out) {
    std::string why = Refusal(seat, TurnPhase::Move);
    if (!why.empty()) return why;
    if (std::find(movable_.begin(), movable_.end(), pawn) == movable_.end()) return "the rules do not allow that move";
    ApplyMove(pawn, out);
    return {};
}

std::string Referee::Pass(int seat, std::vector<RefereeEvent>& out) {
    if (phase_ == TurnPhase::Passing && seat == current_ && !SeatIsBot(seat)) {
        NextTurn(out);
        return {};
    }
    std::string why = Refusal(seat, phase_ == TurnPhase::Move ? TurnPhase::Move : TurnPhase::Roll);
    if (!why.empty()) return why;
    NextTurn(out);
    return {};
}

void Referee::PassTurn(std::vector<RefereeEvent>& out) {
    if (phase_ == TurnPhase::NotStarted || phase_ == TurnPhase::Over) return;
    NextTurn(out);
}

void Referee::BotAct(std::vector<RefereeEvent>& out) {
    if (!SeatIsBot(current_)) return;
    if (phase_ == TurnPhase::Roll)
        ApplyRoll(draw_(1, 7), out);
    else if (phase_ == TurnPhase::Move)
        ApplyMove(BotPick(board_, current_, face_, movable_), out);
}

void Referee::ApplyRoll(int face, std::vector<RefereeEvent>& out) {
    face_ = face;
    RollOutcome r = OnRoll(board_, current_, face, sixes_);
    sixes_ = face == 6 ? r.sixStepsCount : 0;
    rolledSix_ = r.nextShotPossible;
    movable_ = r.movable;
    out.push_back({kEventRolled, Pair(face, current_)});
    switch (r.next) {
        case RollNext::PassTurn:
            movable_.clear();
            phase_ = TurnPhase::Passing;
            return;
        case RollNext::Draw: return End(true, out);
        case RollNext::AutoMove: return ApplyMove(r.autoPawn, out);
        case RollNext::Choose: phase_ = TurnPhase::Move; return;
    }
}

void Referee::ApplyMove(int pawn, std::vector<RefereeEvent>& out) {
    MoveOutcome o = board_.Apply({current_, pawn}, face_, true);
    movable_.clear();
    if (!o.legal) {  // cannot happen for a pawn of `movable_`; the turn passes rather than stall
        NextTurn(out);
        return;
    }
    out.push_back({kEventMoved, std::to_string(pawn) + ";" + Pair(current_, face_)});
    if (o.seatFinished) {
        Seat& s = seats_[static_cast<std::size_t>(current_)];
        s.finished = true;
        places_.push_back(current_);
        out.push_back({kEventFinished, s.id});
        if (CheckEnd(out)) return;
        NextTurn(out);
        return;
    }
    if (rolledSix_ || o.nextShot) {
        phase_ = TurnPhase::Roll;  // the same seat rolls again
        return;
    }
    NextTurn(out);
}

void Referee::NextTurn(std::vector<RefereeEvent>& out) {
    if (CheckEnd(out)) return;
    std::vector<bool> active;
    for (int s = 0; s < SeatCount(); ++s) active.push_back(SeatPlays(s));
    current_ = NextActive(current_, active);
    phase_ = TurnPhase::Roll;
    sixes_ = 0;
    rolledSix_ = false;
    face_ = 0;
    movable_.clear();
    out.push_back({kEventTurn, current_});
}

void Referee::Leave(int seat, std::vector<RefereeEvent>& out) {
    if (seat < 0 || seat >= SeatCount() || phase_ == TurnPhase::Over) return;
    Seat& s = seats_[static_cast<std::size_t>(seat)];
    if (s.left) return;
    s.left = true;
    board_.SendSeatHome(seat);
    out.push_back({kEventSeatLeft, seat});
    if (phase_ == TurnPhase::NotStarted) return;
    if (CheckEnd(out)) return;
    if (seat == current_) NextTurn(out);
}

bool Referee::CheckEnd(std::vector<RefereeEvent>& out) {
    if (phase_ == TurnPhase::Over) return true;
    std::vector<int> playing;
    bool personPlays = false;
    for (int s = 0; s < SeatCount(); ++s)
        if (SeatPlays(s)) {
            playing.push_back(s);
            personPlays = personPlays || !SeatIsBot(s);
        }
    // Bots play on after the people have finished, but only while someone is still in the room to see it.
    bool personHere = false;
    for (const Seat& s : seats_) personHere = personHere || (!s.bot && !s.left);
    if (playing.size() >= 2 && personHere) return false;
    if (playing.size() == 1) {
        // The last one playing takes the next place.
        int last = playing.front();
        seats_[static_cast<std::size_t>(last)].finished = true;
        places_.push_back(last);
        out.push_back({kEventFinished, seats_[static_cast<std::size_t>(last)].id});
    }
    (void)personPlays;
    End(false, out);
    return true;
}

void Referee::End(bool draw, std::vector<RefereeEvent>& out) {
    phase_ = TurnPhase::Over;
    drawn_ = draw;
    movable_.clear();
    nlohmann::json places = nlohmann::json::array();
    for (int s : places_) places.push_back(seats_[static_cast<std::size_t>(s)].id);
    out.push_back({kEventOver, {{"draw", draw}, {"places", places}}});
}

nlohmann::json Referee::TurnInfo() const {
    return {{"seat", current_}, {"phase", PhaseName(phase_)}, {"face", face_}, {"movable", movable_}};
}

nlohmann::json Referee::Snapshot() const {
    nlohmann::json seats = nlohmann::json::array();
    for (int s = 0; s < SeatCount(); ++s) {
        const Seat& seat = seats_[static_cast<std::size_t>(s)];
        const SeatState& st = board_.seats[static_cast<std::size_t>(s)];
        nlohmann::json pawns = nlohmann::json::array();
        for (const PawnState& p : st.pawns)
            pawns.push_back({{"currentPosition", p.currentPosition}, {"isOnBoard", p.isOnBoard}, {"pawnInJoint", p.pawnInJoint}, {"mainInJoint", p.mainInJoint}});
        seats.push_back({{"id", seat.id},
                         {"isBot", seat.bot},
                         {"left", seat.left},
                         {"finished", seat.finished},
                         {"finishedPawns", st.finishedPawns},
                         {"canEnterHome", st.canEnterHome},
                         {"pawns", pawns}});
    }
    nlohmann::json cells = nlohmann::json::array();
    for (const auto& [cell, on] : board_.Cells()) {
        nlohmann::json list = nlohmann::json::array();
        for (PawnRef p : on) list.push_back({p.seat, p.pawn});
        cells.push_back({{"cell", cell}, {"pawns", list}});
    }
    nlohmann::json places = nlohmann::json::array();
    for (int s : places_) places.push_back(seats_[static_cast<std::size_t>(s)].id);
    return {{"seats", seats}, {"cells", cells}, {"turn", TurnInfo()}, {"places", places}, {"drawn", drawn_}, {"mode", MatchRules::ModeName(setup_.mode)},
            {"stake", setup_.stake}};
}

bool RestoreBoard(BoardState& board, const nlohmann::json& snapshot) {
    try {
        const auto& seats = snapshot.at("seats");
        if (!seats.is_array() || static_cast<int>(seats.size()) != board.SeatCount()) return false;
        std::vector<SeatState> out = board.seats;
        for (std::size_t s = 0; s < seats.size(); ++s) {
            const auto& j = seats[s];
            SeatState& st = out[s];
            st.finishedPawns = j.at("finishedPawns").get<int>();
            st.canEnterHome = j.at("canEnterHome").get<bool>();
            const auto& pawns = j.at("pawns");
            if (!pawns.is_array() || pawns.size() != kPawnsPerSeat) return false;
            for (std::size_t i = 0; i < kPawnsPerSeat; ++i) {
                PawnState& p = st.pawns[i];
                p.currentPosition = pawns[i].at("currentPosition").get<int>();
                p.isOnBoard = pawns[i].at("isOnBoard").get<bool>();
                p.pawnInJoint = pawns[i].at("pawnInJoint").get<int>();
                p.mainInJoint = pawns[i].at("mainInJoint").get<bool>();
                if (p.currentPosition < -1 || p.currentPosition >= kPathLength || p.pawnInJoint < -1 || p.pawnInJoint >= kPawnsPerSeat) return false;
            }
        }
        std::map<int, std::vector<PawnRef>> cells;
        for (const auto& c : snapshot.at("cells")) {
            auto& list = cells[c.at("cell").get<int>()];
            for (const auto& p : c.at("pawns")) {
                PawnRef ref{p.at(0).get<int>(), p.at(1).get<int>()};
                if (!board.Valid(ref)) return false;
                list.push_back(ref);
            }
        }
        board.Restore(std::move(out), std::move(cells));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace LudoRules
