#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace VQX::Core {

// A read-only typed key-value view; every read returns the default when the key is absent or its value does not convert.
class IDataSource {
public:
    virtual ~IDataSource() = default;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual bool GetBool(const std::string& key, bool def) const = 0;
    virtual int32_t GetInt(const std::string& key, int32_t def) const = 0;
    virtual int64_t GetLong(const std::string& key, int64_t def) const = 0;
    virtual float GetFloat(const std::string& key, float def) const = 0;
    virtual double GetDouble(const std::string& key, double def) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& def) const = 0;
    // The default is JSON text, parsed when the key is absent (or its value does not parse).
    virtual nlohmann::json GetJsonNode(const std::string& key, const std::string& def) const = 0;
};

}  // namespace VQX::Core
