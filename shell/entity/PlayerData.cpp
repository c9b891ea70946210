#include "shell/entity/PlayerData.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/process/ProcessReset.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Pref.h"
#include "engine/time/Clock.h"

namespace Project::Scripts::Entity {

using engine::PlayerPrefs;

namespace {
inline const engine::Pref<int32_t> kCoins{"Coins", 2500};
inline const engine::Pref<std::string> kCurrentAvatar{"CurrentAvatar", "Avatar_1"};
inline const engine::Pref<std::string> kPlayerName{"PlayerName", "Guest_721"};
inline const engine::Pref<std::string> kPlayerID{"PlayerID", ""};
inline const engine::Pref<std::string> kCurrentCountry{"CurrentCountry", "India"};
inline const engine::Pref<int32_t> kLaunchCount{"LaunchCountKey", 0};
inline const engine::Pref<int32_t> kRateUsShown{"RateUsShown", 0};
inline const engine::Pref<std::string> kLastLaunchTime{"LastLaunchTime", ""};
inline const engine::Pref<std::string> kDailyStreakStartTime{"DailyStreakStartTime", ""};
inline const engine::Pref<std::string> kIsSoundEnabled{"IsSoundEnabled", "true"};
inline const engine::Pref<std::string> kIsMusicEnabled{"IsMusicEnabled", "true"};
inline const engine::Pref<std::string> kIsVibrationEnabled{"IsVibrationEnabled", "true"};

// Ignores case, so both the default "true" and the "True" that WriteBool stores read as on. Any
// other text, such as "1", reads as off.
bool ReadBool(const engine::Pref<std::string>& p) {
    std::string v = p.Get();
    std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return v == "true";
}
void WriteBool(const engine::Pref<std::string>& p, bool v) { p.Set(v ? "True" : "False"); }

// A stored date that cannot be read back counts as absent.
engine::DateTime ReadDate(const engine::Pref<std::string>& p, engine::DateTime absent) {
    auto parsed = engine::DateTime::Parse(p.Get());
    return parsed ? *parsed : absent;
}
}  // namespace

int32_t PlayerData::Coins() { return kCoins.Get(); }
void PlayerData::SetCoins(int32_t v) {
    kCoins.Set(v);
    // A balance the player has seen must survive a crash; inside a purchase group this commits with it.
    PlayerPrefs::Save();
    // Listeners run after the value is set and saved, so a handler that calls Coins() gets the new
    // balance.
    if (!OnCoinsUpdate.empty()) OnCoinsUpdate.Invoke();
}

std::string PlayerData::CurrentAvatarID() { return kCurrentAvatar.Get(); }
void PlayerData::SetCurrentAvatarID(const std::string& v) { kCurrentAvatar.Set(v); }

std::string PlayerData::CurrentAvatar() {
    auto* self = Instance.get();
    if (!self || self->profileAvatars.empty()) return {};
    std::string id = CurrentAvatarID();
    // Ids count from 1 and the list from 0: "Avatar_3" picks profileAvatars[2]. An id beyond the
    // list matches nothing and falls through to the first picture.
    for (size_t i = 0; i < self->profileAvatars.size(); ++i)
        if ("Avatar_" + std::to_string(i + 1) == id) return self->profileAvatars[i];
    return self->profileAvatars.front();
}

std::string PlayerData::PlayerName() { return kPlayerName.Get(); }
void PlayerData::SetPlayerName(const std::string& v) { kPlayerName.Set(v); }

// The first read creates the id: when the stored value is empty, a new identifier is made and set
// under the key, so later calls return the same one.
std::string PlayerData::PlayerID() {
    std::string id = kPlayerID.Get();
    if (!id.empty()) return id;
    id = NewGuid();
    kPlayerID.Set(id);
    return id;
}
void PlayerData::SetPlayerID(const std::string& v) { kPlayerID.Set(v); }

std::string PlayerData::CurrentCountry() { return kCurrentCountry.Get(); }
void PlayerData::SetCurrentCountry(const std::string& v) { kCurrentCountry.Set(v); }

int32_t PlayerData::LaunchCount() { return kLaunchCount.Get(); }
void PlayerData::SetLaunchCount(int32_t v) {
    kLaunchCount.Set(v);
    PlayerPrefs::Save();
}
int32_t PlayerData::RateUsShown() { return kRateUsShown.Get(); }
void PlayerData::SetRateUsShown(int32_t v) {
    kRateUsShown.Set(v);
    PlayerPrefs::Save();
}

engine::DateTime PlayerData::LastLaunchTime() {
    // Initialize replaces the stored date with the current time, so afterwards the previous launch
    // is known only from this copy. Before that, the store still holds the earlier date.
    if (_isInitialized) return _lastLaunchTime;
    return ReadDate(kLastLaunchTime, engine::Clock::Now());
}
void PlayerData::SetLastLaunchTime(engine::DateTime v) { kLastLaunchTime.Set(v.ToString()); }

// MinValue stands for "no streak yet"; Initialize tests for it to decide whether to start one.
engine::DateTime PlayerData::DailyStreakStartTime() { return ReadDate(kDailyStreakStartTime, engine::DateTime::MinValue()); }
void PlayerData::SetDailyStreakStartTime(engine::DateTime v) { kDailyStreakStartTime.Set(v.ToString()); }

bool PlayerData::IsSoundEnabled() { return ReadBool(kIsSoundEnabled); }
void PlayerData::SetIsSoundEnabled(bool v) { WriteBool(kIsSoundEnabled, v); }
bool PlayerData::IsMusicEnabled() { return ReadBool(kIsMusicEnabled); }
void PlayerData::SetIsMusicEnabled(bool v) { WriteBool(kIsMusicEnabled, v); }
bool PlayerData::IsVibrationEnabled() { return ReadBool(kIsVibrationEnabled); }
void PlayerData::SetIsVibrationEnabled(bool v) { WriteBool(kIsVibrationEnabled, v); }

int PlayerData::GetAvatarIndex(const std::string& name) {
    if (name.empty()) return 0;
    const std::string prefix = "Avatar_";
    if (name.rfind(prefix, 0) != 0) return 0;
    try {
        // Turns a 1-based id into a 0-based index: "Avatar_4" gives 3. stoi throws when there are
        // no digits or the number does not fit an int, and the catch turns both into 0.
        return std::stoi(name.substr(prefix.size())) - 1;
    } catch (...) {
        return 0;  // not of the expected form: the first picture
    }
}

std::string PlayerData::GetData(const std::string& key, const std::string& defaultVal) { return PlayerPrefs::GetString(key, defaultVal); }
int32_t PlayerData::GetData(const std::string& key, int32_t defaultVal) { return PlayerPrefs::GetInt(key, defaultVal); }
void PlayerData::SaveData(const std::string& key, const std::string& val) { PlayerPrefs::SetString(key, val); }
void PlayerData::SaveData(const std::string& key, int32_t val) {
    PlayerPrefs::SetInt(key, val);
    PlayerPrefs::Save();
}

void PlayerData::Initialize() {
    if (_isInitialized) return;
    // With the default of 0, the first run stores 1, the value BaseMenu::EnterAsync takes as a
    // first launch.
    SetLaunchCount(LaunchCount() + 1);
    engine::DateTime now = engine::Clock::Now();
    // The old date must be read before the next line overwrites it. If none can be read, it
    // becomes now, which makes the gap below zero.
    _lastLaunchTime = ReadDate(kLastLaunchTime, now);
    SetLastLaunchTime(now);
    engine::DateTime streak = DailyStreakStartTime();
    // The streak restarts when no start is stored or when more than one day lies between launches:
    // a Days() of 1 keeps the start date, 2 replaces it.
    if (streak == engine::DateTime::MinValue() || (now - _lastLaunchTime).Days() > 1) SetDailyStreakStartTime(now);
    _isInitialized = true;
}

void PlayerData::Awake() {
    // A later copy removes its own object and leaves before Initialize, so the first instance and
    // its profileAvatars stay in use.
    if (Instance) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = engine::Ref<PlayerData>(this);
    Initialize();
    engine::DontDestroyOnLoad(&gameObject());
}

// Stored preferences are left as they are. Clearing the flag means that the next Initialize counts
// one more launch.
void PlayerData::ResetProcessState() {
    _isInitialized = false;
    _lastLaunchTime = {};
    CurrentBet = 0;
    OnCoinsUpdate.RemoveAllListeners();
    Instance = nullptr;
}

std::string PlayerData::NewGuid() {
    // A version-4 identifier from the system's entropy, kept apart from the game's seeded draws.
    std::random_device rd;
    unsigned char b[16];
    for (auto& x : b) x = static_cast<unsigned char>(rd() & 0xFF);
    // Sets the version digit to 4 and keeps the low four bits: 0xAB becomes 0x4B.
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
    // Sets the top two bits to 10, the variant mark, so this digit is 8, 9, a or b: 0xFF becomes
    // 0xBF.
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
    // Room for 32 hex digits, 4 hyphens and the terminating null.
    char out[37];
    std::snprintf(out, sizeof out, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1], b[2], b[3], b[4], b[5], b[6],
                  b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return out;
}

nlohmann::json PlayerData::Describe() const {
    // PlayerID is read straight from its preference, because PlayerID() would create and store an
    // id when there is none, and describing the state should not change it.
    return {{"Coins", Coins()},
            {"PlayerName", PlayerName()},
            {"PlayerID", kPlayerID.Get()},
            {"CurrentAvatarID", CurrentAvatarID()},
            {"CurrentCountry", CurrentCountry()},
            {"LaunchCount", LaunchCount()},
            {"RateUsShown", RateUsShown()},
            {"LastLaunchTime", LastLaunchTime().ToString()},
            {"DailyStreakStartTime", DailyStreakStartTime().ToString()},
            {"IsSoundEnabled", IsSoundEnabled()},
            {"IsMusicEnabled", IsMusicEnabled()},
            {"IsVibrationEnabled", IsVibrationEnabled()},
            {"CurrentBet", CurrentBet}};
}

}  // namespace Project::Scripts::Entity

PARLOR_PROCESS_RESET("player data", Shell, Project::Scripts::Entity::PlayerData::ResetProcessState())
