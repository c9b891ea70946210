#pragma once
#include <cstdint>
#include <string>

#include "engine/time/DateTime.h"

namespace VQX::Core {

// 64-bit integers and date-times in the preference store: two 32-bit halves under key + "_lowBits" and key + "_highBits".
class PrefsStoreX {
public:
    static std::string LowKey(const std::string& key) { return key + "_lowBits"; }
    static std::string HighKey(const std::string& key) { return key + "_highBits"; }

    static int64_t GetLong(const std::string& key);
    // A missing half takes the default's half.
    static int64_t GetLong(const std::string& key, int64_t def);
    static void SetLong(const std::string& key, int64_t value);
    static void SplitLong(int64_t value, int32_t& low, int32_t& high);
    static int64_t JoinLong(int32_t low, int32_t high);

    // Tick counts of local time.
    static engine::DateTime GetDateTime(const std::string& key, const engine::DateTime& def);
    static void SetDateTime(const std::string& key, const engine::DateTime& value);
};

}  // namespace VQX::Core
