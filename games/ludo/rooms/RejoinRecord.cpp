#include "games/ludo/rooms/RejoinRecord.h"

#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Clock.h"

namespace {
constexpr const char* kKey = "LudoRejoin";
}

std::int64_t RejoinRecord::NowSeconds() { return engine::Clock::UtcNow().ticks / engine::TimeSpan::TicksPerSecond; }

std::optional<RejoinRecord> RejoinRecord::Load() {
    auto j = nlohmann::json::parse(engine::PlayerPrefs::GetString(kKey, ""), nullptr, false);
    if (!j.is_object()) return std::nullopt;
    try {
        RejoinRecord r;
        r.server = j.at("server").get<std::string>();
        r.room = j.at("room").get<std::string>();
        r.token = j.at("token").get<std::string>();
        r.actor = j.at("actor").get<int>();
        r.aliveAt = j.at("aliveAt").get<std::int64_t>();
        r.type = j.at("type").get<int>();
        r.mode = j.at("mode").get<int>();
        r.stake = j.at("stake").get<int>();
        r.ids = j.at("ids").get<std::array<std::string, 3>>();
        r.names = j.at("names").get<std::array<std::string, 3>>();
        r.avatars = j.at("avatars").get<std::array<std::string, 3>>();
        if (r.type < 0 || r.type > 2 || r.mode < 0 || r.mode > 2) return std::nullopt;
        return r;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void RejoinRecord::Save() const {
    nlohmann::json j = {{"server", server}, {"room", room},   {"token", token}, {"actor", actor}, {"aliveAt", aliveAt}, {"type", type},
                        {"mode", mode},     {"stake", stake}, {"ids", ids},     {"names", names}, {"avatars", avatars}};
    engine::PlayerPrefs::SetString(kKey, j.dump());
    engine::PlayerPrefs::Save();  // at once: the app may not get another chance
}

void RejoinRecord::Touch() {
    if (auto r = Load()) {
        r->aliveAt = NowSeconds();
        r->Save();
    }
}

void RejoinRecord::Clear() {
    if (!engine::PlayerPrefs::HasKey(kKey)) return;
    engine::PlayerPrefs::DeleteKey(kKey);
    engine::PlayerPrefs::Save();
}
