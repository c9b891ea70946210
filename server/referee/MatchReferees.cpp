#include "server/referee/MatchReferees.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace parlor::rooms {

using nlohmann::json;
using LudoRules::RefereeEvent;

extern const char* const kShippedLudoBoard;

const LudoRules::BoardData& RefereeBoard() {
    static const LudoRules::BoardData board = [] {
        std::string error;
        auto b = LudoRules::ParseBoard(json::parse(kShippedLudoBoard), error);
        if (!b) throw std::runtime_error("the built-in Ludo board is broken: " + error);
        return *b;
    }();
    return board;
}

namespace {
constexpr int kStartPrivate = 171, kStartWithBots = 173, kStartGame = 174, kReady = 179;

bool IsOutcomeCode(int code) {
    switch (code) {
        case 50: case 51: case 52: case 53: case 172: case 178: case LudoRules::kEventOver: case LudoRules::kEventSeatLeft: return true;
        default: return false;
    }
}

// "ClassicTwoPlayer100": the mode, the seats and the stake of a random match.
struct MatchKey {
    MyGameMode mode = MyGameMode::Classic;
    int seats = 2;
    int stake = 0;
};
MatchKey ParseKey(const std::string& key) {
    MatchKey k;
    std::string rest = key;
    for (MyGameMode m : {MyGameMode::Classic, MyGameMode::Master, MyGameMode::Quick}) {
        std::string name = MatchRules::ModeName(m);
        if (rest.rfind(name, 0) == 0) {
            k.mode = m;
            rest = rest.substr(name.size());
            break;
        }
    }
    for (MyGameType t : {MyGameType::TwoPlayer, MyGameType::FourPlayer}) {
        std::string name = MatchRules::TypeName(t);
        if (rest.rfind(name, 0) == 0) {
            k.seats = MatchRules::RequiredPlayers(t);
            rest = rest.substr(name.size());
            break;
        }
    }
    if (!rest.empty() && rest.size() < 10 && std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; })) k.stake = std::stoi(rest);
    return k;
}

// How long the clients take to show an event, so the clock does not run ahead of what people see.
RefMillis ShowMillis(const RefereeEvent& e) {
    if (e.code == LudoRules::kEventRolled) return 700;
    if (e.code == LudoRules::kEventMoved && e.data.is_string()) {
        // A pawn hops a cell in 0.4 s (0.3 s out of the yard); a joint walks half the face.
        auto v = LudoRules::ParseNumbers(e.data.get<std::string>(), 3);
        return v ? 200 + 400 * (*v)[2] : 2600;
    }
    return 0;
}
}  // namespace

struct MatchReferees::Rng {
    std::mt19937 gen;
};

struct MatchReferees::Match {
    std::unique_ptr<LudoRules::Referee> ref;
    std::set<std::string> waitingReady;
    RefMillis readyBy = 0;
    std::uint64_t seq = 0;
    enum class Due { None, Start, Pass, Bot, TimeOut } due = Due::None;
    RefMillis dueAt = 0;
    RefMillis shownAt = 0;  // when the clients will have shown everything broadcast so far
};

MatchReferees::MatchReferees(RefereeConfig config, Broadcast broadcast, Send send)
    : config_(std::move(config)), broadcast_(std::move(broadcast)), send_(std::move(send)), rng_(std::make_unique<Rng>()) {
    if (config_.seed != 0) {
        rng_->gen.seed(config_.seed);
    } else {
        std::random_device dev;
        rng_->gen.seed(dev());
    }
}

MatchReferees::~MatchReferees() = default;

int MatchReferees::Draw(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    if (config_.draw) return config_.draw(min, maxExclusive);
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(rng_->gen);
}

RefMillis MatchReferees::Now(RefMillis serviceNow) const {
    if (config_.clock) return config_.clock();
    // A member removed without a time (the service's own clean-up) keeps the last time seen.
    if (serviceNow > 0) lastNow_ = std::max(lastNow_, serviceNow);
    return lastNow_;
}

bool MatchReferees::Refuses(const std::string& room, int code) const { return Has(room) && IsOutcomeCode(code); }

const LudoRules::Referee* MatchReferees::MatchOf(const std::string& room) const {
    auto it = matches_.find(room);
    return it == matches_.end() ? nullptr : it->second->ref.get();
}

void MatchReferees::OnRoomEvent(const std::string& room, const json& props, const std::vector<RefMember>& members, bool fromMaster,
                                const std::string& nick, int code, RefMillis serviceNow) {
    RefMillis now = Now(serviceNow);
    auto it = matches_.find(room);
    if (it == matches_.end()) {
        if (!fromMaster) return;
        if (code == kStartWithBots) botsWanted_.insert(room);
        if (code == kStartGame || code == kStartPrivate) Create(room, props, members, code == kStartGame && botsWanted_.count(room) > 0, now);
        return;
    }
    Match& m = *it->second;
    if (code == kReady && m.ref->phase() == LudoRules::TurnPhase::NotStarted) {
        m.waitingReady.erase(nick);
        if (m.waitingReady.empty()) {
            m.due = Match::Due::Start;
            m.dueAt = now;
        }
    }
}

void MatchReferees::Create(const std::string& room, const json& props, const std::vector<RefMember>& members, bool bots, RefMillis now) {
    LudoRules::MatchSetup setup;
    int seats = static_cast<int>(members.size());
    if (auto k = props.find("m"); k != props.end() && k->is_string()) {
        MatchKey key = ParseKey(k->get<std::string>());
        setup.mode = key.mode;
        setup.stake = key.stake;
        seats = key.seats;
    } else {
        if (auto pc = props.find("pc"); pc != props.end() && pc->is_number_integer()) setup.stake = pc->get<int>();
        if (auto md = props.find("mode"); md != props.end() && md->is_string())
            if (auto mode = MatchRules::ParseMode(md->get<std::string>())) setup.mode = *mode;
    }
    for (const RefMember& mem : members) setup.ids.push_back(mem.nick);
    // Bots take the opponent slots after the people's, as every client seats them.
    int people = static_cast<int>(members.size());
    if (bots)
        for (int slot = people - 1; slot <= seats - 2 && slot < 3; ++slot) setup.ids.push_back(MatchRules::BotId(slot));
    if (setup.ids.size() < 2 || setup.ids.size() > 4) return;
    if (auto fp = props.find("fp"); fp != props.end() && fp->is_number_integer()) setup.firstPlayer = fp->get<int>();
    auto m = std::make_unique<Match>();
    m->ref = std::make_unique<LudoRules::Referee>(RefereeBoard(), setup, [this](int a, int b) { return Draw(a, b); });
    for (const RefMember& mem : members) m->waitingReady.insert(mem.nick);
    m->due = Match::Due::Start;
    m->dueAt = now + config_.readyWaitMs;
    m->shownAt = now;
    matches_[room] = std::move(m);
    botsWanted_.erase(room);
    ++stats_.matches;
}

void MatchReferees::OnIntent(const std::string& room, const std::string& nick, RefPeer peer, const json& body, RefMillis serviceNow) {
    RefMillis now = Now(serviceNow);
    ++stats_.intents;
    std::string kind = Str(body, "kind");
    auto it = matches_.find(room);
    if (it == matches_.end()) return Refuse(peer, kind, "no match in this room");
    Match& m = *it->second;
    LudoRules::Referee& ref = *m.ref;
    if (kind == "state") {
        send_(peer, Op::MatchState, {{"mseq", m.seq}, {"state", ref.Snapshot()}});
        return;
    }
    int seat = ref.SeatOf(nick);
    if (seat < 0) return Refuse(peer, kind, "not a player of this match");
    std::vector<RefereeEvent> out;
    std::string why;
    if (kind == "roll")
        why = ref.Roll(seat, out);
    else if (kind == "move") {
        if (!body.contains("pawn") || !body["pawn"].is_number_integer()) return Refuse(peer, kind, "a move names its pawn");
        long long pawn = body["pawn"].get<long long>();
        if (pawn < 0 || pawn >= LudoRules::kPawnsPerSeat) return Refuse(peer, kind, "no such pawn");
        why = ref.Move(seat, static_cast<int>(pawn), out);
    } else if (kind == "pass")
        why = ref.Pass(seat, out);
    else
        why = "no such intent";
    if (!why.empty()) return Refuse(peer, kind, why);
    // A person acts on what its client has shown: everything before is on screen by now.
    m.shownAt = now;
    Emit(room, m, out, now);
}

void MatchReferees::OnMemberLeft(const std::string& room, const std::string& nick, RefMillis serviceNow) {
    auto it = matches_.find(room);
    if (it == matches_.end()) return;
    Match& m = *it->second;
    int seat = m.ref->SeatOf(nick);
    if (seat < 0) return;
    m.waitingReady.erase(nick);
    std::vector<RefereeEvent> out;
    m.ref->Leave(seat, out);
    Emit(room, m, out, Now(serviceNow));
}

void MatchReferees::OnRoomClosed(const std::string& room) {
    matches_.erase(room);
    botsWanted_.erase(room);
}

void MatchReferees::Refuse(RefPeer peer, const std::string& kind, const std::string& reason) {
    ++stats_.refused;
    send_(peer, Op::IntentRefused, {{"kind", kind}, {"reason", reason}});
}

void MatchReferees::Emit(const std::string& room, Match& m, const std::vector<RefereeEvent>& events, RefMillis now) {
    json turn = m.ref->TurnInfo();
    m.shownAt = std::max(m.shownAt, now);
    for (const RefereeEvent& e : events) {
        broadcast_(room, Op::MatchEvent, {{"code", e.code}, {"data", e.data}, {"mseq", ++m.seq}, {"turn", turn}});
        ++stats_.broadcasts;
        m.shownAt += static_cast<RefMillis>(static_cast<double>(ShowMillis(e)) * config_.animationScale);
        if (e.code == LudoRules::kEventOver) ++stats_.finished;
    }
    Schedule(m, now);
}

void MatchReferees::Schedule(Match& m, RefMillis now) {
    const LudoRules::Referee& ref = *m.ref;
    RefMillis from = std::max(now, m.shownAt);
    using LudoRules::TurnPhase;
    switch (ref.phase()) {
        case TurnPhase::NotStarted: return;  // the start keeps its own time
        case TurnPhase::Over: m.due = Match::Due::None; return;
        case TurnPhase::Passing:
            m.due = Match::Due::Pass;
            m.dueAt = from + static_cast<RefMillis>(static_cast<double>(config_.passMs) * config_.animationScale);
            return;
        case TurnPhase::Roll:
        case TurnPhase::Move:
            if (ref.SeatIsBot(ref.current())) {
                // A bot waits as a person would: between a tenth and an eighth of the ring.
                int low = static_cast<int>(std::max<RefMillis>(config_.turnMs / 10, 1500)), high = static_cast<int>(config_.turnMs / 8);
                m.due = Match::Due::Bot;
                // Its own generator: the faces' draws stay the faces' alone.
                int wait = std::uniform_int_distribution<int>(low, std::max(low, high))(rng_->gen);
                m.dueAt = from + static_cast<RefMillis>(static_cast<double>(wait) * config_.botDelayScale);
            } else {
                m.due = Match::Due::TimeOut;
                m.dueAt = from + config_.turnMs + config_.unresponsiveMs;
            }
            return;
    }
}

void MatchReferees::Tick(RefMillis serviceNow) {
    RefMillis now = Now(serviceNow);
    std::vector<std::string> rooms;
    for (auto& [name, m] : matches_)
        if (m->due != Match::Due::None && now >= m->dueAt) rooms.push_back(name);
    for (const std::string& name : rooms) {
        auto it = matches_.find(name);
        if (it == matches_.end()) continue;
        Match& m = *it->second;
        // A few steps at once at most, so a bot-only stretch at full speed still yields to the others.
        for (int guard = 0; guard < 8 && m.due != Match::Due::None && now >= m.dueAt; ++guard) {
            std::vector<RefereeEvent> out;
            auto due = m.due;
            m.due = Match::Due::None;
            switch (due) {
                case Match::Due::Start: out = m.ref->Start(); break;
                case Match::Due::Pass:
                case Match::Due::TimeOut: m.ref->PassTurn(out); break;
                case Match::Due::Bot: m.ref->BotAct(out); break;
                case Match::Due::None: break;
            }
            Emit(name, m, out, now);
        }
    }
}

}  // namespace parlor::rooms
