/*
 * Stores a 64-bit value as two 32-bit integers, because it goes through PlayerPrefs::SetInt.
 * SetLong splits and GetLong joins; the date-time calls pass their ticks through the same pair.
 */
#include "framework/core/PrefsStoreX.h"

#include "engine/prefs/PlayerPrefs.h"

namespace VQX::Core {

using engine::PlayerPrefs;

// Works on unsigned bits, so no sign is carried between the halves: 5000000000 gives high 1 and
// low 705032704.
void PrefsStoreX::SplitLong(int64_t value, int32_t& low, int32_t& high) {
    auto bits = static_cast<uint64_t>(value);
    low = static_cast<int32_t>(static_cast<uint32_t>(bits & 0xFFFFFFFFu));
    high = static_cast<int32_t>(static_cast<uint32_t>(bits >> 32));
}

int64_t PrefsStoreX::JoinLong(int32_t low, int32_t high) {
    // The low half goes through uint32_t first. Low -1 with high 0 must give 4294967295; widened
    // directly, its sign bits would overwrite the high half and give -1.
    uint64_t bits = (static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32) | static_cast<uint32_t>(low);
    return static_cast<int64_t>(bits);
}

int64_t PrefsStoreX::GetLong(const std::string& key) { return GetLong(key, 0); }

int64_t PrefsStoreX::GetLong(const std::string& key, int64_t def) {
    int32_t defLow = 0, defHigh = 0;
    SplitLong(def, defLow, defHigh);
    return JoinLong(PlayerPrefs::GetInt(LowKey(key), defLow), PlayerPrefs::GetInt(HighKey(key), defHigh));
}

void PrefsStoreX::SetLong(const std::string& key, int64_t value) {
    int32_t low = 0, high = 0;
    SplitLong(value, low, high);
    PlayerPrefs::SetInt(LowKey(key), low);
    PlayerPrefs::SetInt(HighKey(key), high);
}

engine::DateTime PrefsStoreX::GetDateTime(const std::string& key, const engine::DateTime& def) {
    engine::DateTime value;
    value.ticks = GetLong(key, def.ticks);
    return value;
}

void PrefsStoreX::SetDateTime(const std::string& key, const engine::DateTime& value) { SetLong(key, value.ticks); }

}  // namespace VQX::Core
