#include "server/cluster/RedisLobby.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <random>

#include "server/cluster/LobbyScripts.h"

namespace parlor::cluster {

using nlohmann::json;
using rooms::ClaimResult;
using rooms::RoomListing;
using rooms::SeatClaim;

namespace {
// A steady clock does not jump when the system time is set, but its epoch is arbitrary, so these
// values cannot serve as dates.
std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
// stoll throws on text without a leading number and on overflow, and both give def. Trailing text
// is ignored: "12x" reads as 12.
long long ToInt(const std::string& s, long long def = 0) {
    try {
        return s.empty() ? def : std::stoll(s);
    } catch (...) {
        return def;
    }
}
}  // namespace

std::string RandomHex(int chars) {
    static thread_local std::random_device dev;
    static const char* hex = "0123456789abcdef";
    std::string out;
    while (static_cast<int>(out.size()) < chars) {
        auto v = dev();
        // Each draw yields up to eight digits, lowest four bits first, so 24 characters take three
        // draws.
        for (int k = 0; k < 8 && static_cast<int>(out.size()) < chars; ++k) out.push_back(hex[(v >> (4 * k)) & 15]);
    }
    return out;
}

RedisLobby::RedisLobby(Options options) : options_(std::move(options)) {
    if (options_.nodeId.empty()) options_.nodeId = RandomHex(16);
    redis_ = std::make_unique<RedisClient>(options_.redis);
    if (!options_.claimKey.empty()) {
        signer_.emplace(options_.claimKey);
        // The seat in Redis must outlive the claim, or a late joiner could find its seat given away.
        options_.signedClaimMs = std::max<std::int64_t>(1, std::min(options_.signedClaimMs, options_.claimTtlMs / 2));
    }
    options_.claimKey.clear();  // the signer holds it; nothing else does
}

bool RedisLobby::Connect(std::string& error) {
    available_ = redis_->Ensure(NowMs());
    // The result is dropped so that Renew does not take this first connection for a return after a
    // loss.
    redis_->TakeReconnected();
    if (!available_) error = redis_->lastError();
    return available_;
}

bool RedisLobby::Ready() const {
    now_ = NowMs();
    available_ = redis_->Ensure(now_);
    return available_;
}

void RedisLobby::Note(const RedisReply& r) const {
    // A script error is our fault, not Redis's absence; the connection state says which.
    if (!r.ok() && !redis_->connected()) available_ = false;
    if (!r.ok() && redis_->connected()) std::fprintf(stderr, "parlor-roomd: Redis lobby error: %s\n", r.str.c_str());
}

// An empty result means the room is on this server; otherwise it is the address of the server
// hosting it.
std::string RedisLobby::NodeFor(const std::string& nodeId, const std::string& address) const {
    return nodeId == options_.nodeId ? std::string() : address;
}

// The script gets these keys by position, so their order must match what kPut expects. With the
// default prefix, room "abc" gives "parlor:room:abc".
std::vector<std::string> RedisLobby::PutKeys(const std::string& name, const std::string& version) const {
    return {Key("room", name), Key("claims", name), Key("rooms", version), Key("open", version), options_.prefix + "seq"};
}

// A fresh room sends "0" as its creation number, a known one sends the number it already has. Only
// a positive integer reply counts as success; on anything else own stays unchanged.
bool RedisLobby::Put(Own& own, bool fresh) {
    const RoomListing& l = own.listing;
    auto b = [](bool v) { return std::string(v ? "1" : "0"); };
    RedisReply r = redis_->Eval(scripts::kPut, PutKeys(l.name, l.gameVersion),
                                {l.name, l.gameVersion, l.listed.dump(), std::to_string(l.players), std::to_string(l.maxPlayers), b(l.open),
                                 b(l.visible), b(l.named), options_.nodeId, options_.address, fresh ? "0" : std::to_string(own.created),
                                 std::to_string(options_.ttlMs)});
    Note(r);
    if (r.type != RedisReply::Type::Integer || r.integer <= 0) return false;
    own.created = static_cast<std::uint64_t>(r.integer);
    return true;
}

bool RedisLobby::Add(const RoomListing& room) {
    if (!Ready()) return false;
    Own own{room, 0};
    // The room enters own_ only once Redis has accepted it, so a refused one is never renewed.
    if (!Put(own, true)) return false;
    own.listing.created = own.created;
    own_[room.name] = std::move(own);
    return true;
}

void RedisLobby::Update(const RoomListing& room) {
    auto it = own_.find(room.name);
    if (it == own_.end()) return;
    it->second.listing = room;
    // The caller's listing may hold another creation number, so the one from Redis is put back.
    it->second.listing.created = it->second.created;
    // Without Redis the change waits in memory: the next renewal after it returns writes it.
    if (Ready()) Put(it->second, false);
}

void RedisLobby::Remove(const std::string& name) {
    auto it = own_.find(name);
    if (it == own_.end()) return;
    // Copied before the erase destroys the listing, because the version is part of two keys below.
    std::string version = it->second.listing.gameVersion;
    own_.erase(it);
    // Without Redis the record stays for now, but with its own_ entry gone nothing renews it and
    // it expires.
    if (!Ready()) return;
    Note(redis_->Eval(scripts::kRemove, {Key("room", name), Key("claims", name), Key("rooms", version), Key("open", version)},
                      {name, options_.nodeId}));
}

std::optional<RoomListing> RedisLobby::Find(const std::string& name) const {
    if (!Ready()) return std::nullopt;
    RedisReply r = redis_->Command({"HMGET", Key("room", name), "name", "v", "listed", "players", "max", "open", "visible", "named", "node",
                                    "addr", "created"});
    Note(r);
    // HMGET answers with one element per requested field even when the key does not exist, so a
    // nil name is what shows a missing room.
    if (r.type != RedisReply::Type::Array || r.elements.size() != 11 || r.elements[0].nil()) return std::nullopt;
    auto& e = r.elements;
    RoomListing l;
    l.name = e[0].str;
    l.gameVersion = e[1].str;
    // With exceptions off, broken JSON gives a discarded value, which the next line turns into an
    // empty object.
    l.listed = json::parse(e[2].str, nullptr, false);
    if (!l.listed.is_object()) l.listed = json::object();
    l.players = static_cast<int>(ToInt(e[3].str));
    l.maxPlayers = static_cast<int>(ToInt(e[4].str));
    l.open = e[5].str == "1";
    l.visible = e[6].str == "1";
    l.named = e[7].str == "1";
    l.node = NodeFor(e[8].str, e[9].str);
    l.created = static_cast<std::uint64_t>(ToInt(e[10].str));
    return l;
}

std::vector<RoomListing> RedisLobby::List(const std::string& gameVersion) const {
    std::vector<RoomListing> out;
    if (!Ready()) return out;
    RedisReply r = redis_->Eval(scripts::kList, {Key("rooms", gameVersion)}, {options_.prefix});
    Note(r);
    if (r.type != RedisReply::Type::Array) return out;
    // The reply is flat, eleven values per room in the field order Find uses: 22 elements are read
    // as rooms at 0 and 11, and an incomplete last group is skipped.
    for (std::size_t i = 0; i + 11 <= r.elements.size(); i += 11) {
        auto* e = &r.elements[i];
        // Hidden rooms drop out here, so MatchRandom cannot pick them either.
        if (e[6].str != "1") continue;
        RoomListing l;
        l.name = e[0].str;
        l.gameVersion = e[1].str;
        l.listed = json::parse(e[2].str, nullptr, false);
        if (!l.listed.is_object()) l.listed = json::object();
        l.players = static_cast<int>(ToInt(e[3].str));
        l.maxPlayers = static_cast<int>(ToInt(e[4].str));
        l.open = e[5].str == "1";
        l.visible = true;
        l.named = e[7].str == "1";
        l.node = NodeFor(e[8].str, e[9].str);
        l.created = static_cast<std::uint64_t>(ToInt(e[10].str));
        out.push_back(std::move(l));
    }
    return out;
}

// Returns the first fit in a snapshot and holds no seat, so the room may fill before anyone joins.
// ClaimRandom claims as well.
std::optional<std::string> RedisLobby::MatchRandom(const std::string& gameVersion, const json& filter) const {
    for (auto& r : List(gameVersion))
        if (r.open && r.players < r.maxPlayers && rooms::MatchesFilter(r.listed, filter)) return r.name;
    return std::nullopt;
}

SeatClaim RedisLobby::FromReply(const RedisReply& r, const std::string& room, const std::string& token) const {
    SeatClaim seat;
    seat.room = room;
    seat.token = token;
    if (!r.ok()) {
        // An error over a live connection comes from the command itself and reads as NotFound;
        // only a lost connection is Unavailable.
        seat.result = redis_->connected() ? ClaimResult::NotFound : ClaimResult::Unavailable;
        return seat;
    }
    if (r.type != RedisReply::Type::Array || r.elements.empty()) return seat;
    const std::string& what = r.elements[0].str;
    // A granted claim has three parts: "ok", the node id and that node's address. A reply that
    // fits no case keeps the result SeatClaim starts with.
    if (what == "ok" && r.elements.size() == 3) {
        seat.result = ClaimResult::Claimed;
        seat.node = NodeFor(r.elements[1].str, r.elements[2].str);
    } else if (what == "closed") {
        seat.result = ClaimResult::Closed;
    } else if (what == "full") {
        seat.result = ClaimResult::Full;
    }
    return seat;
}

void RedisLobby::SignForTravel(SeatClaim& seat, const std::string& version, const std::string& nick) const {
    if (!signer_ || seat.result != ClaimResult::Claimed || seat.node.empty()) return;
    seat.token = signer_->Sign({seat.token, seat.room, version, nick, WallMillis() + options_.signedClaimMs});
}

bool RedisLobby::TakeSigned(const std::string& name, const std::string& version, const std::string& token, const std::string& nick) {
    if (!signer_ || token.empty() || !own_.count(name)) return false;
    std::int64_t now = WallMillis();
    auto claim = signer_->Verify(token, name, version, nick, now);
    if (!claim) return false;
    if (now - lastSpentSweep_ >= 1000) {
        lastSpentSweep_ = now;
        for (auto it = spent_.begin(); it != spent_.end();) it = it->second <= now ? spent_.erase(it) : std::next(it);
    }
    return spent_.emplace(claim->id, claim->expiresMs).second;
}

SeatClaim RedisLobby::ClaimRandom(const std::string& gameVersion, const json& filter, const std::string& nick) {
    SeatClaim seat;
    if (!Ready()) {
        seat.result = ClaimResult::Unavailable;
        return seat;
    }
    std::string token = RandomHex(24);
    RedisReply r = redis_->Eval(scripts::kMatch, {Key("open", gameVersion)},
                                {options_.prefix, filter.dump(), token, std::to_string(options_.claimTtlMs)});
    Note(r);
    if (!r.ok()) {
        seat.result = redis_->connected() ? ClaimResult::NotFound : ClaimResult::Unavailable;
        return seat;
    }
    if (r.type != RedisReply::Type::Array || r.elements.size() != 3) return seat;
    seat.result = ClaimResult::Claimed;
    seat.room = r.elements[0].str;
    seat.node = NodeFor(r.elements[1].str, r.elements[2].str);
    seat.token = token;
    SignForTravel(seat, gameVersion, nick);
    return seat;
}

SeatClaim RedisLobby::ClaimSeat(const std::string& name, const std::string& gameVersion, const std::string& token, const std::string& nick) {
    // A claim signed by a server of the cluster already holds its seat in Redis: no need to ask.
    if (TakeSigned(name, gameVersion, token, nick)) return {ClaimResult::Claimed, name, "", token};
    if (!Ready()) {
        SeatClaim seat;
        seat.result = ClaimResult::Unavailable;
        return seat;
    }
    // Any other token is only the id of a seat that Redis may still hold; a stale or forged one counts as none.
    std::string t = token.empty() ? RandomHex(24) : ClaimId(token);
    RedisReply r = redis_->Eval(scripts::kClaim, {Key("room", name), Key("claims", name)}, {gameVersion, t, std::to_string(options_.claimTtlMs)});
    Note(r);
    SeatClaim seat = FromReply(r, name, t);
    SignForTravel(seat, gameVersion, nick);
    return seat;
}

void RedisLobby::ReleaseSeat(const std::string& name, const std::string& token) {
    if (token.empty() || !Ready()) return;
    Note(redis_->Command({"ZREM", Key("claims", name), ClaimId(token)}));
}

void RedisLobby::Renew(std::int64_t nowMs) {
    // With a ttlMs of 10000 a renewal is due after 3333 ms, which leaves time for another try
    // before the records expire.
    bool due = nowMs - lastRenew_ >= options_.ttlMs / 3;
    // While the connection is down each call goes on to Ready(), so a return of Redis is noticed
    // without waiting for the due time.
    if (!due && redis_->connected()) return;
    if (!Ready()) return;
    // Redis back after a loss may have come back empty: every record is written whole, not just touched.
    bool rewrite = redis_->TakeReconnected();
    if (!due && !rewrite) return;
    // Set before the writes: after a failed one the next round waits for its due time, unless a
    // reconnect brings it forward.
    lastRenew_ = nowMs;
    Note(redis_->Command({"SET", Key("node", options_.nodeId), options_.address, "PX", std::to_string(options_.ttlMs)}));
    // A write refused over a live connection skips just that room, while a lost connection ends
    // the round.
    for (auto& [name, own] : own_)
        if (!Put(own, false) && !redis_->connected()) break;
}

}  // namespace parlor::cluster
