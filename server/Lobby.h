#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace parlor::rooms {

// What the lobby knows of a room: enough to list it and to match a random join.
struct RoomListing {
    std::string name;
    std::string gameVersion;
    nlohmann::json listed = nlohmann::json::object();  // the lobby-listed properties only
    int players = 0;
    int maxPlayers = 0;
    bool open = true;
    bool visible = true;
    bool named = false;  // created under a name its creator chose (a private code)
    std::uint64_t created = 0;
    std::string node;  // address of the room server hosting it; empty when it is this one
};

enum class ClaimResult { Claimed, NotFound, Full, Closed, Unavailable };

// A seat held in a room for a client on its way in, perhaps through another room server.
struct SeatClaim {
    ClaimResult result = ClaimResult::NotFound;
    std::string room;
    std::string node;  // the hosting room server's address; empty when it is this one
    std::string token;
};

// The lobby behind one interface, so that several servers can later share one.
class ILobby {
public:
    virtual ~ILobby() = default;
    // False when a room of that name is already listed.
    virtual bool Add(const RoomListing& room) = 0;
    virtual void Update(const RoomListing& room) = 0;
    virtual void Remove(const std::string& name) = 0;
    virtual std::optional<RoomListing> Find(const std::string& name) const = 0;
    // The oldest open, visible, not full room of the version whose listed properties hold every filter entry.
    virtual std::optional<std::string> MatchRandom(const std::string& gameVersion, const nlohmann::json& filter) const = 0;
    // Visible rooms of the version, oldest first.
    virtual std::vector<RoomListing> List(const std::string& gameVersion) const = 0;

    // A lobby shared by several room servers holds seats while their joiners travel; one
    // server alone has nothing to hold, so these fall back on the listing.
    // `nick` is the joiner's nickname, which a claim handed to another server is bound to.
    virtual SeatClaim ClaimRandom(const std::string& gameVersion, const nlohmann::json& filter, const std::string& nick = {});
    // A seat in the named room; a token already held for it is honoured rather than counted twice.
    virtual SeatClaim ClaimSeat(const std::string& name, const std::string& gameVersion, const std::string& token, const std::string& nick = {});
    virtual void ReleaseSeat(const std::string&, const std::string&) {}
    // False when the last call could not reach the shared lobby.
    virtual bool Available() const { return true; }
    // Called often by the room server: keeps this server's rooms alive in a shared lobby.
    virtual void Renew(std::int64_t) {}
};

class MemoryLobby : public ILobby {
public:
    bool Add(const RoomListing& room) override;
    void Update(const RoomListing& room) override;
    void Remove(const std::string& name) override;
    std::optional<RoomListing> Find(const std::string& name) const override;
    std::optional<std::string> MatchRandom(const std::string& gameVersion, const nlohmann::json& filter) const override;
    std::vector<RoomListing> List(const std::string& gameVersion) const override;

private:
    std::map<std::string, RoomListing> rooms_;
    std::map<std::uint64_t, std::string> byAge_;
    std::uint64_t counter_ = 0;
};

// True when every entry of filter is present with an equal value in listed.
bool MatchesFilter(const nlohmann::json& listed, const nlohmann::json& filter);

}  // namespace parlor::rooms
