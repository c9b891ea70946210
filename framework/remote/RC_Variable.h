#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "framework/core/IDataSource.h"
#include "framework/core/TextValue.h"
#include "framework/remote/RemoteConfig_Core.h"

namespace VQX::RemoteConfig {

namespace detail {
template <class T>
constexpr bool kRemoteType = std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, bool> ||
                             std::is_same_v<T, float> || std::is_same_v<T, double> ||
                             std::is_same_v<T, std::string> || std::is_same_v<T, nlohmann::json>;

// The value under the key as T, or nothing when it does not convert: read with two different defaults,
// a value that converts gives the same answer both times.
template <class T>
std::optional<T> TryRead(const Core::IDataSource& source, const std::string& key) {
    T a{}, b{};
    if constexpr (std::is_same_v<T, bool>) a = source.GetBool(key, false), b = source.GetBool(key, true);
    else if constexpr (std::is_same_v<T, int32_t>) a = source.GetInt(key, 0), b = source.GetInt(key, 1);
    else if constexpr (std::is_same_v<T, int64_t>) a = source.GetLong(key, 0), b = source.GetLong(key, 1);
    else if constexpr (std::is_same_v<T, float>) a = source.GetFloat(key, 0.0f), b = source.GetFloat(key, 1.0f);
    else if constexpr (std::is_same_v<T, double>) a = source.GetDouble(key, 0.0), b = source.GetDouble(key, 1.0);
    else if constexpr (std::is_same_v<T, std::string>) return source.GetString(key, "");
    else a = source.GetJsonNode(key, "null"), b = source.GetJsonNode(key, "0");
    if (!(a == b)) return std::nullopt;
    return a;
}

template <class T>
const char* TypeName() {
    if constexpr (std::is_same_v<T, bool>) return "boolean";
    else if constexpr (std::is_same_v<T, int32_t>) return "32-bit integer";
    else if constexpr (std::is_same_v<T, int64_t>) return "64-bit integer";
    else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) return "number";
    else if constexpr (std::is_same_v<T, std::string>) return "text";
    else return "JSON value";
}

template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) return Core::TextValue::FormatBool(value);
    else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) return std::to_string(value);
    else if constexpr (std::is_same_v<T, float>) return Core::TextValue::FormatFloat(value);
    else if constexpr (std::is_same_v<T, double>) return Core::TextValue::FormatDouble(value);
    else if constexpr (std::is_same_v<T, std::string>) return value;
    else return value.dump();
}
}  // namespace detail

// A typed remote value: the caller's default until a fetched configuration supplies the key.
// There is one variable per (type, name); it listens for the configuration from its creation on.
template <class T>
class RC_Variable {
    static_assert(detail::kRemoteType<T>, "RC_Variable holds int32_t, int64_t, bool, float, double, std::string or json");

public:
    // The variable of that name, created and registered as a listener on first use.
    static RC_Variable& Get(const std::string& name) {
        auto& vars = Variables();
        auto it = vars.find(name);
        if (it != vars.end()) return *it->second;
        auto* variable = new RC_Variable(name);
        vars.emplace(name, std::unique_ptr<RC_Variable>(variable));
        // Registered after it is in the table, so a configuration that is already there fills it at once.
        RemoteConfig_Core::RegisterPermanentListener(
            [variable](const Core::IDataSource* source) { variable->OnConfigUpdated(source); });
        return *variable;
    }

    const std::string& Name() const { return name_; }
    bool IsRefreshed() const { return refreshed_; }
    const T& cachedValue() const { return cachedValue_; }

    T Value(const T& def) const { return refreshed_ ? cachedValue_ : def; }

    RC_Variable(const RC_Variable&) = delete;
    RC_Variable& operator=(const RC_Variable&) = delete;

private:
    explicit RC_Variable(std::string name) : name_(std::move(name)) {}

    void OnConfigUpdated(const Core::IDataSource* source) {
        if (!source || !source->HasKey(name_)) return;
        auto value = detail::TryRead<T>(*source, name_);
        if (!value) {
            // A mistyped remote value would otherwise read as 0 / false and override the caller's default.
            engine::Log::Error("RemoteConfig : " + name_ + " does not hold a " + detail::TypeName<T>() +
                               "; the default stays in use");
            return;
        }
        cachedValue_ = std::move(*value);
        refreshed_ = true;
        engine::Log::Info("Refreshed RC : " + name_ + " = " + detail::ToText(cachedValue_));
    }

    static std::map<std::string, std::unique_ptr<RC_Variable>>& Variables() {
        static std::map<std::string, std::unique_ptr<RC_Variable>> vars = [] {
            RemoteConfig_Core::AddResetHook([] {
                for (auto& [name, v] : Variables()) {
                    v->refreshed_ = false;
                    v->cachedValue_ = T{};
                }
            });
            return std::map<std::string, std::unique_ptr<RC_Variable>>{};
        }();
        return vars;
    }

    std::string name_;
    bool refreshed_ = false;
    T cachedValue_{};
};

}  // namespace VQX::RemoteConfig
