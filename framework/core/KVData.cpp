/*
 * Keeps typed values as text in one std::map: the setters format their value and end in SetData,
 * while the typed getters look the text up with Find and parse it through TextValue or
 * nlohmann::json. A missing key and a text that does not parse look the same to the caller, since
 * both give the default. GetNewFromCSV fills a fresh map, cutting first lines and then fields with
 * Split.
 */
#include "framework/core/KVData.h"

#include <vector>

#include "framework/core/TextValue.h"

namespace VQX::Core {

namespace {
// Keeps empty parts, so n separators give n + 1 parts: "a,,c" gives "a", "" and "c". After a
// trailing separator start equals the text's length, which substr accepts.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        if (at == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

template <class T>
T Or(const std::optional<T>& v, T def) {
    return v ? *v : def;
}
}  // namespace

// The pointer refers into the map and holds until that entry is erased or the map is cleared.
const std::string* KVData::Find(const std::string& key) const {
    auto it = data.find(key);
    return it == data.end() ? nullptr : &it->second;
}

bool KVData::HasKey(const std::string& key) const { return Find(key) != nullptr; }

bool KVData::GetBool(const std::string& key, bool def) const {
    auto* v = Find(key);
    return v ? Or(TextValue::ParseBool(*v), def) : def;
}

// The text must fit the type asked for: "3000000000" gives def here, while GetLong returns the
// number.
int32_t KVData::GetInt(const std::string& key, int32_t def) const {
    auto* v = Find(key);
    return v ? Or(TextValue::ParseInt(*v), def) : def;
}

int64_t KVData::GetLong(const std::string& key, int64_t def) const {
    auto* v = Find(key);
    return v ? Or(TextValue::ParseLong(*v), def) : def;
}

float KVData::GetFloat(const std::string& key, float def) const {
    auto* v = Find(key);
    return v ? Or(TextValue::ParseFloat(*v), def) : def;
}

double KVData::GetDouble(const std::string& key, double def) const {
    auto* v = Find(key);
    return v ? Or(TextValue::ParseDouble(*v), def) : def;
}

std::string KVData::GetString(const std::string& key, const std::string& def) const {
    auto* v = Find(key);
    return v ? *v : def;
}

nlohmann::json KVData::GetJsonNode(const std::string& key, const std::string& def) const {
    if (auto* v = Find(key)) {
        auto node = nlohmann::json::parse(*v, nullptr, false);
        if (!node.is_discarded()) return node;
    }
    // Parsing runs with exceptions off, so a malformed def ends as JSON null instead of a throw.
    auto node = nlohmann::json::parse(def, nullptr, false);
    return node.is_discarded() ? nlohmann::json() : node;
}

void KVData::SetBool(const std::string& key, bool value) { SetData(key, TextValue::FormatBool(value)); }
void KVData::SetInt(const std::string& key, int32_t value) { SetData(key, std::to_string(value)); }
void KVData::SetLong(const std::string& key, int64_t value) { SetData(key, std::to_string(value)); }
void KVData::SetFloat(const std::string& key, float value) { SetData(key, TextValue::FormatFloat(value)); }
void KVData::SetDouble(const std::string& key, double value) { SetData(key, TextValue::FormatDouble(value)); }
void KVData::SetString(const std::string& key, const std::string& value) { SetData(key, value); }
void KVData::SetJsonNode(const std::string& key, const std::string& jsonText) { SetData(key, jsonText); }
void KVData::SetData(const std::string& key, const std::string& value) { data[key] = value; }

std::optional<KVData> KVData::GetNewFromCSV(const std::string& csvData, std::string* error) {
    KVData kv;
    int lineNo = 0;
    for (const auto& line : Split(csvData, '\n')) {
        // Skipped lines count too, so the number in the error matches the line in the text.
        ++lineNo;
        auto fields = Split(line, ',');
        if (fields.size() < 4) continue;
        // emplace leaves an existing entry alone and reports it through second. "speed,x,12,y"
        // stores "speed" -> "12".
        if (!kv.data.emplace(fields[0], fields[2]).second) {
            if (error) *error = "duplicate key '" + fields[0] + "' on line " + std::to_string(lineNo);
            return std::nullopt;
        }
    }
    return kv;
}

}  // namespace VQX::Core
