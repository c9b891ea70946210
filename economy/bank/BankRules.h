#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/bank/InvestmentLog.h"
#include "engine/time/DateTime.h"

namespace Project::Scripts::Economy::BankRules {

// Term in days and its interest in percent per day, in the drop-down's order.
struct Rate {
    int32_t tenure;
    int32_t interest;
};
inline constexpr Rate kRateCard[] = {{1, 5}, {3, 8}, {7, 10}, {15, 12}, {30, 15}};
inline constexpr int32_t kMinimumInvestment = 100;

// The rate of a term on the card; 0 for a term it does not list.
int32_t InterestFor(int32_t tenure);

// principal + principal * tenure * interest / 100, truncating. The product is the
// formula's own 32-bit quantity, so beyond 2,147,483,647 there is no payout (nullopt).
std::optional<int32_t> CalculateTotal(int32_t principal, int32_t tenure, int32_t interest);
// The largest principal that CalculateTotal accepts for the term and rate.
int32_t MaxPrincipal(int32_t tenure, int32_t interest);

// What the amount field holds: only its digits count; `plain` is the number without
// leading zeros (empty for an empty field). A number past 32 bits is `tooLong`.
struct Principal {
    std::string digits;
    std::string plain;
    int32_t value = 0;
    bool tooLong = false;
};
Principal ReadPrincipal(const std::string& fieldText);

enum class Refusal { None, BelowMinimum, AboveMaximum, NotEnoughCoins };
// Why an investment of `p` for `tenure` days cannot be made with `balance` coins, if it cannot.
Refusal CheckInvestment(const Principal& p, int32_t tenure, int32_t balance);

// When the term of an entry ends; nullopt when its start time cannot be read.
std::optional<engine::DateTime> EndTime(const InvestmentLog& log);
// An entry has matured once no time remains: at its end time exactly, or later.
bool IsMatured(const InvestmentLog& log, engine::DateTime now);

// What a withdrawal now pays and which entries (indices into the list) it closes.
// Matured entries are taken in order while the balance stays within 32 bits; the
// rest stay open for a later withdrawal.
struct Withdrawal {
    int32_t amount = 0;
    std::vector<size_t> matured;
};
Withdrawal PlanWithdrawal(const InvestmentLogs& logs, engine::DateTime now, int32_t balance);
// The list without the entries a withdrawal closed.
InvestmentLogs Without(const InvestmentLogs& logs, const std::vector<size_t>& matured);

}  // namespace Project::Scripts::Economy::BankRules
