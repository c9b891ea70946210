/*
 * Converts the investment list to and from its stored JSON text. Reading is all or nothing: one
 * malformed entry rejects the whole list, so a caller never saves back a list that silently lost
 * an investment.
 */
#include "economy/bank/InvestmentLog.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace Project::Scripts::Economy {

using nlohmann::ordered_json;

namespace {
bool ReadInt(const ordered_json& j, const char* key, int32_t& out) {
    auto it = j.find(key);
    // Requires a JSON integer, so 5.0 and "5" are both refused.
    if (it == j.end() || !it->is_number_integer()) return false;
    // Read as 64 bits first, so 3,000,000,000 is refused below instead of wrapping in the cast.
    auto v = it->get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(v);
    return true;
}
}  // namespace

std::string InvestmentLogs::ToJson() const {
    // Made an array explicitly, so an empty list is written as [] and not null.
    ordered_json list = ordered_json::array();
    for (const auto& l : logs)
        list.push_back({{"principal", l.principal}, {"interest", l.interest}, {"total", l.total}, {"tenure", l.tenure}, {"startTime", l.startTime}});
    return ordered_json{{"logs", list}}.dump();
}

std::optional<InvestmentLogs> InvestmentLogs::FromJson(const std::string& text) {
    // The last argument turns parse exceptions off; bad text comes back as a discarded value,
    // tested next.
    ordered_json j = ordered_json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    InvestmentLogs out;
    auto it = j.find("logs");
    if (it == j.end() || it->is_null()) return out;
    if (!it->is_array()) return std::nullopt;
    for (const auto& e : *it) {
        if (!e.is_object()) return std::nullopt;
        InvestmentLog l;
        auto start = e.find("startTime");
        if (!ReadInt(e, "principal", l.principal) || !ReadInt(e, "interest", l.interest) || !ReadInt(e, "total", l.total) ||
            !ReadInt(e, "tenure", l.tenure) || start == e.end() || !start->is_string())
            return std::nullopt;
        l.startTime = start->get<std::string>();
        out.logs.push_back(std::move(l));
    }
    return out;
}

}  // namespace Project::Scripts::Economy
