#include "server/Lobby.h"

namespace parlor::rooms {

bool MatchesFilter(const nlohmann::json& listed, const nlohmann::json& filter) {
    // An empty object matches every room, while a filter that is not an object matches none.
    if (!filter.is_object()) return false;
    for (auto it = filter.begin(); it != filter.end(); ++it) {
        auto f = listed.find(it.key());
        if (f == listed.end() || *f != it.value()) return false;
    }
    return true;
}

SeatClaim ILobby::ClaimRandom(const std::string& gameVersion, const nlohmann::json& filter, const std::string&) {
    SeatClaim seat;
    if (auto name = MatchRandom(gameVersion, filter)) {
        seat.result = ClaimResult::Claimed;
        seat.room = *name;
    }
    return seat;
}

SeatClaim ILobby::ClaimSeat(const std::string& name, const std::string& gameVersion, const std::string& token, const std::string&) {
    SeatClaim seat;
    auto r = Find(name);
    if (!r || r->gameVersion != gameVersion) return seat;
    seat.result = ClaimResult::Claimed;
    seat.room = name;
    seat.node = r->node;
    seat.token = token;
    return seat;
}

bool MemoryLobby::Add(const RoomListing& room) {
    if (rooms_.count(room.name)) return false;
    RoomListing r = room;
    // The lobby assigns the age itself, overwriting whatever the caller put in created.
    r.created = ++counter_;
    rooms_[r.name] = r;
    byAge_[r.created] = r.name;
    return true;
}

void MemoryLobby::Update(const RoomListing& room) {
    auto it = rooms_.find(room.name);
    if (it == rooms_.end()) return;
    // The incoming listing carries no valid age; losing the stored one would leave Remove unable
    // to erase the right byAge_ entry.
    auto created = it->second.created;
    it->second = room;
    it->second.created = created;
}

void MemoryLobby::Remove(const std::string& name) {
    auto it = rooms_.find(name);
    if (it == rooms_.end()) return;
    byAge_.erase(it->second.created);
    rooms_.erase(it);
}

std::optional<RoomListing> MemoryLobby::Find(const std::string& name) const {
    auto it = rooms_.find(name);
    if (it == rooms_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> MemoryLobby::MatchRandom(const std::string& gameVersion, const nlohmann::json& filter) const {
    for (auto& [age, name] : byAge_) {
        const RoomListing& r = rooms_.at(name);
        // If room 1 is full and room 2 has a free seat, room 2 is returned although it is younger.
        if (r.gameVersion != gameVersion || !r.open || !r.visible || r.players >= r.maxPlayers) continue;
        if (MatchesFilter(r.listed, filter)) return name;
    }
    return std::nullopt;
}

std::vector<RoomListing> MemoryLobby::List(const std::string& gameVersion) const {
    std::vector<RoomListing> out;
    for (auto& [age, name] : byAge_) {
        const RoomListing& r = rooms_.at(name);
        if (r.gameVersion == gameVersion && r.visible) out.push_back(r);
    }
    return out;
}

}  // namespace parlor::rooms
