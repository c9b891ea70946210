/*
 * Holds the bank's arithmetic and decisions, working on the values passed in and the rate card,
 * with no state or clock of its own. ReadPrincipal turns field text into an amount,
 * CheckInvestment judges it, and PlanWithdrawal uses IsMatured and CalculateTotal to pick the
 * entries to pay.
 */
#include "economy/bank/BankRules.h"

#include <algorithm>
#include <limits>

namespace Project::Scripts::Economy::BankRules {

namespace {
constexpr int64_t kMax32 = std::numeric_limits<int32_t>::max();
}

int32_t InterestFor(int32_t tenure) {
    for (const auto& r : kRateCard)
        if (r.tenure == tenure) return r.interest;
    return 0;
}

std::optional<int32_t> CalculateTotal(int32_t principal, int32_t tenure, int32_t interest) {
    // Flat interest, in 64 bits so the product can be compared with the 32-bit limit; the division
    // drops fractions: 150 coins for 7 days at 3 percent give 3150 / 100 = 31, so the total is
    // 181.
    int64_t product = int64_t{principal} * tenure * interest;
    if (principal < 0 || tenure < 0 || interest < 0 || product > kMax32) return std::nullopt;
    return static_cast<int32_t>(principal + product / 100);
}

int32_t MaxPrincipal(int32_t tenure, int32_t interest) {
    int64_t perCoin = int64_t{tenure} * interest;
    // The largest amount whose product CalculateTotal accepts: 10 days at 5 percent give
    // 2147483647 / 50 = 42949672.
    return perCoin <= 0 ? static_cast<int32_t>(kMax32) : static_cast<int32_t>(kMax32 / perCoin);
}

Principal ReadPrincipal(const std::string& fieldText) {
    Principal p;
    for (char c : fieldText)
        if (c >= '0' && c <= '9') p.digits += c;
    size_t first = p.digits.find_first_not_of('0');
    // "007" gives "7", "000" gives "0" and an empty field stays empty.
    p.plain = p.digits.empty() ? "" : (first == std::string::npos ? "0" : p.digits.substr(first));
    // More than ten significant digits can never fit; ten may or may not.
    if (p.plain.size() > 10 || (p.plain.size() == 10 && std::stoll(p.plain) > kMax32)) {
        p.tooLong = true;
        return p;
    }
    p.value = p.plain.empty() ? 0 : static_cast<int32_t>(std::stoll(p.plain));
    return p;
}

Refusal CheckInvestment(const Principal& p, int32_t tenure, int32_t balance) {
    if (p.tooLong) return Refusal::AboveMaximum;
    if (p.value < kMinimumInvestment) return Refusal::BelowMinimum;
    if (!CalculateTotal(p.value, tenure, InterestFor(tenure))) return Refusal::AboveMaximum;
    if (balance < p.value) return Refusal::NotEnoughCoins;
    return Refusal::None;
}

std::optional<engine::DateTime> EndTime(const InvestmentLog& log) {
    auto start = engine::DateTime::Parse(log.startTime);
    if (!start) return std::nullopt;
    return start->AddDays(log.tenure);
}

bool IsMatured(const InvestmentLog& log, engine::DateTime now) {
    auto end = EndTime(log);
    return end && (*end - now).ticks <= 0;
}

Withdrawal PlanWithdrawal(const InvestmentLogs& logs, engine::DateTime now, int32_t balance) {
    Withdrawal w;
    int64_t room = kMax32 - std::max<int64_t>(balance, 0);
    for (size_t i = 0; i < logs.logs.size(); ++i) {
        const auto& l = logs.logs[i];
        if (!IsMatured(l, now)) continue;
        auto payout = CalculateTotal(l.principal, l.tenure, l.interest);
        // An entry too big for the remaining room is skipped without ending the search: with room
        // for 647 and payouts of 500, 300 and 100, the first and third are taken, 600 in all.
        if (!payout || *payout > room - w.amount) continue;
        w.amount += *payout;
        w.matured.push_back(i);
    }
    return w;
}

// The positions must come from a plan made on this same list.
InvestmentLogs Without(const InvestmentLogs& logs, const std::vector<size_t>& matured) {
    InvestmentLogs out;
    for (size_t i = 0; i < logs.logs.size(); ++i)
        if (std::find(matured.begin(), matured.end(), i) == matured.end()) out.logs.push_back(logs.logs[i]);
    return out;
}

}  // namespace Project::Scripts::Economy::BankRules
