#include "shell/stats/Statistics.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/entity/PlayerData.h"

namespace Project::Scripts::Stats {

using nlohmann::json;

void Tally::Add(const MatchResult& m, int prize) {
    ++played;
    coinsWon += prize;  // a prize can come with a place below the first
    switch (m.result) {
        case Result::Won:
            ++won;
            bestStreak = std::max(bestStreak, ++streak);
            if (m.seconds && *m.seconds >= 0) {
                ++timedWins;
                totalSeconds += *m.seconds;
                bestSeconds = bestSeconds < 0 ? *m.seconds : std::min(bestSeconds, *m.seconds);
            }
            break;
        case Result::Lost:
            ++lost;
            streak = 0;
            coinsLost += m.stake;
            break;
        case Result::Drawn:
            ++drawn;
            streak = 0;
            coinsLost += m.stake;  // a stake that the draw does not pay back (Ludo keeps it)
            break;
        case Result::Played:
            break;
    }
}

int Tally::WinRate() const {
    const int decided = won + lost + drawn;
    return decided > 0 ? static_cast<int>((200LL * won + decided) / (2LL * decided)) : 0;  // rounded half up
}

json Tally::ToJson() const {
    json j{{"played", played},       {"won", won},           {"lost", lost},           {"drawn", drawn},
           {"winRate", WinRate()},   {"streak", streak},     {"bestStreak", bestStreak}, {"coinsWon", coinsWon},
           {"coinsLost", coinsLost}, {"timedWins", timedWins}, {"totalSeconds", totalSeconds}};
    j["bestSeconds"] = bestSeconds >= 0 ? json(bestSeconds) : json(nullptr);
    j["averageSeconds"] = timedWins > 0 ? json(static_cast<int>((totalSeconds + timedWins / 2) / timedWins)) : json(nullptr);
    return j;
}

Tally Tally::FromJson(const json& j) {
    Tally t;
    if (!j.is_object()) return t;
    auto num = [&](const char* key, auto& out) {
        if (auto it = j.find(key); it != j.end() && it->is_number_integer()) out = it->get<std::remove_reference_t<decltype(out)>>();
    };
    num("played", t.played);
    num("won", t.won);
    num("lost", t.lost);
    num("drawn", t.drawn);
    num("streak", t.streak);
    num("bestStreak", t.bestStreak);
    num("coinsWon", t.coinsWon);
    num("coinsLost", t.coinsLost);
    num("timedWins", t.timedWins);
    num("totalSeconds", t.totalSeconds);
    num("bestSeconds", t.bestSeconds);
    return t;
}

void Statistics::Add(const MatchResult& m, int prize) {
    GameStats& g = games[m.game];
    g.total.Add(m, prize);
    if (!m.level.empty()) g.levels[m.level].Add(m, prize);
}

void Statistics::AddWinnings(const std::string& game, int coins) { games[game].total.coinsWon += coins; }

json Statistics::ToJson() const {
    json out = json::object();
    for (const auto& [name, g] : games) {
        json j = g.total.ToJson();
        json levels = json::object();
        for (const auto& [level, t] : g.levels) levels[level] = t.ToJson();
        j["levels"] = levels;
        out[name] = j;
    }
    return out;
}

Statistics Statistics::Parse(const std::string& text, std::string* error) {
    Statistics s;
    if (text.empty()) return s;
    json j = json::parse(text, nullptr, false);
    if (!j.is_object()) {
        if (error) *error = "not a JSON object";
        return s;
    }
    for (const auto& [name, g] : j.items()) {
        if (!g.is_object()) continue;
        GameStats& gs = s.games[name];
        gs.total = Tally::FromJson(g);
        if (auto it = g.find("levels"); it != g.end() && it->is_object())
            for (const auto& [level, t] : it->items()) gs.levels[level] = Tally::FromJson(t);
    }
    return s;
}

Statistics Load() {
    std::string error;
    Statistics s = Statistics::Parse(engine::PlayerPrefs::GetString(kKey), &error);
    if (!error.empty()) engine::Log::Error("Statistics unreadable, counting afresh: " + error);
    return s;
}

namespace {
void Store(const Statistics& s) { engine::PlayerPrefs::SetString(kKey, s.ToJson().dump()); }
void Pay(int coins) {
    if (coins != 0) Entity::PlayerData::SetCoins(Entity::PlayerData::Coins() + coins);
}
}  // namespace

void Record(const MatchResult& m, int prize) {
    engine::PlayerPrefs::Group together;
    Statistics s = Load();
    s.Add(m, prize);
    Store(s);
    Pay(prize);
}

void PayWinnings(const std::string& game, int coins) {
    engine::PlayerPrefs::Group together;
    Statistics s = Load();
    s.AddWinnings(game, coins);
    Store(s);
    Pay(coins);
}

void Reset() {
    engine::PlayerPrefs::DeleteKey(kKey);
    engine::PlayerPrefs::Save();
}

}  // namespace Project::Scripts::Stats
