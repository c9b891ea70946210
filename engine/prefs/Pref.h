/*
 * Binds a key, its type and its default into one small constant whose calls are forwarded to the
 * PlayerPrefs function for that type. It holds no stored value itself, so each Get asks the store
 * again.
 */
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/prefs/PlayerPrefs.h"

namespace engine {

// A preference key declared once, typed, next to its default:
//   inline const Pref<int32_t> kCoins{"Coins", 2500};
template <class T>
struct Pref {
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, float> || std::is_same_v<T, std::string>,
                  "a Pref holds int32_t, float or std::string");

    // Only the pointer is kept, so the characters must outlive the Pref, as a string literal does.
    const char* key;
    T def;

    T Get() const {
        // The branches not taken are discarded at compile time; a plain if would fail to compile,
        // as a string cannot be returned as an int32_t.
        if constexpr (std::is_same_v<T, int32_t>) return PlayerPrefs::GetInt(key, def);
        else if constexpr (std::is_same_v<T, float>) return PlayerPrefs::GetFloat(key, def);
        else return PlayerPrefs::GetString(key, def);
    }
    void Set(const T& v) const {
        if constexpr (std::is_same_v<T, int32_t>) PlayerPrefs::SetInt(key, v);
        else if constexpr (std::is_same_v<T, float>) PlayerPrefs::SetFloat(key, v);
        else PlayerPrefs::SetString(key, v);
    }
    bool Has() const { return PlayerPrefs::HasKey(key); }
    void Delete() const { PlayerPrefs::DeleteKey(key); }
};

}  // namespace engine
