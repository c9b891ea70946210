#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Project::Scripts::Economy {

// One investment as stored: the members keep their stored names and order.
struct InvestmentLog {
    int32_t principal = 0;
    int32_t interest = 0;
    int32_t total = 0;  // informational: payouts are recomputed from the other three
    int32_t tenure = 0;
    std::string startTime;  // the general date-time text
    bool operator==(const InvestmentLog&) const = default;
};

struct InvestmentLogs {
    std::vector<InvestmentLog> logs;

    // The stored text: {"logs":[{"principal":..,"interest":..,"total":..,"tenure":..,"startTime":".."}]}.
    std::string ToJson() const;
    // "{}" and an absent "logs" read as an empty list; text that is not such a list is nullopt.
    static std::optional<InvestmentLogs> FromJson(const std::string& text);
};

}  // namespace Project::Scripts::Economy
