#pragma once
#include <cstdint>
#include <string>

#include "framework/core/IDataSource.h"

namespace VQX::Core {

// A typed view over the preference store, with the framework's encodings (booleans 1/0, longs in halves, doubles as text).
class PrefsStoreData : public IDataSource {
public:
    PrefsStoreData();
    ~PrefsStoreData() override;
    PrefsStoreData(const PrefsStoreData&) = delete;
    PrefsStoreData& operator=(const PrefsStoreData&) = delete;

    // The instance created last; one is made when none exists.
    static PrefsStoreData& Instance();

    bool HasKey(const std::string& key) const override;
    bool GetBool(const std::string& key, bool def) const override;
    int32_t GetInt(const std::string& key, int32_t def) const override;
    int64_t GetLong(const std::string& key, int64_t def) const override;
    float GetFloat(const std::string& key, float def) const override;
    double GetDouble(const std::string& key, double def) const override;
    std::string GetString(const std::string& key, const std::string& def) const override;
    nlohmann::json GetJsonNode(const std::string& key, const std::string& def) const override;

    void SetInt(const std::string& key, int32_t value);
    // Takes a 32-bit value: the high half is its sign extension, so GetLong returns it unchanged.
    void SetLong(const std::string& key, int32_t value);
    // A wider value would be cut silently; use PrefsStoreX::SetLong for it.
    void SetLong(const std::string& key, int64_t value) = delete;
    void SetFloat(const std::string& key, float value);
    void SetDouble(const std::string& key, double value);
    void SetString(const std::string& key, const std::string& value);
    void SetJsonNode(const std::string& key, const nlohmann::json& node);
};

}  // namespace VQX::Core
