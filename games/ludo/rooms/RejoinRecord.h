#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

// A seat in a match on a remote room server, kept in the player's preferences so that an app
// that went away (a crash, a relaunch) can take it back within the server's grace window.
struct RejoinRecord {
    std::string server, room, token;  // server: the room_server setting it was played on
    int actor = 0;
    std::int64_t aliveAt = 0;  // UTC seconds when the app was last seen in the match
    int type = 0, mode = 0, stake = 0;
    std::array<std::string, 3> ids, names, avatars;

    static constexpr std::int64_t kGraceSeconds = 60;
    static std::int64_t NowSeconds();
    static std::optional<RejoinRecord> Load();
    void Save() const;
    static void Touch();  // the app is still in the match
    static void Clear();
};
