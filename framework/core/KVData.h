#pragma once
#include <map>
#include <optional>
#include <string>

#include "framework/core/IDataSource.h"

namespace VQX::Core {

// An in-memory key-value view; every value is held as text and parsed on read.
class KVData : public IDataSource {
public:
    std::map<std::string, std::string> data;

    bool HasKey(const std::string& key) const override;
    bool GetBool(const std::string& key, bool def) const override;
    int32_t GetInt(const std::string& key, int32_t def) const override;
    int64_t GetLong(const std::string& key, int64_t def) const override;
    float GetFloat(const std::string& key, float def) const override;
    double GetDouble(const std::string& key, double def) const override;
    std::string GetString(const std::string& key, const std::string& def) const override;
    nlohmann::json GetJsonNode(const std::string& key, const std::string& def) const override;

    void SetBool(const std::string& key, bool value);
    void SetInt(const std::string& key, int32_t value);
    void SetLong(const std::string& key, int64_t value);
    void SetFloat(const std::string& key, float value);
    void SetDouble(const std::string& key, double value);
    void SetString(const std::string& key, const std::string& value);
    void SetJsonNode(const std::string& key, const std::string& jsonText);
    // Replaces the value of an existing key, adds a missing one.
    void SetData(const std::string& key, const std::string& value);
    void Clear() { data.clear(); }

    // Lines split at '\n', fields at ','; a line of four or more fields adds field 1 -> field 3.
    // A key on two lines ends the operation: nullopt, with the reason in `error`.
    static std::optional<KVData> GetNewFromCSV(const std::string& csvData, std::string* error = nullptr);

private:
    const std::string* Find(const std::string& key) const;
};

}  // namespace VQX::Core
