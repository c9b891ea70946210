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
