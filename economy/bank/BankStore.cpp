/*
 * Reads and rewrites the stored list of open investments and keeps it in step with the coin
 * balance. Invest and Withdraw each start from a fresh Load, change that copy in memory, then
 * write the list and the coins inside one PlayerPrefs group. When Load yields nothing, both return
 * before any write.
 */
#include "economy/bank/BankStore.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "economy/bank/BankRules.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/entity/PlayerData.h"

namespace Project::Scripts::Economy::BankStore {

using Entity::PlayerData;

std::optional<InvestmentLogs> Load() {
    auto logs = InvestmentLogs::FromJson(kInvestmentLogs.Get());
    if (!logs) engine::Log::Error("InvestmentLogs cannot be read; the stored text is kept as it is");
    return logs;
}

bool IsBankingInstructionShown() {
    std::string v = kIsBankingInstructionShown.Get();
    // The setter writes "True" while the default is "false", so case is folded before comparing.
    std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return v == "true";
}

void SetBankingInstructionShown(bool shown) { kIsBankingInstructionShown.Set(shown ? "True" : "False"); }

bool Invest(const InvestmentLog& entry) {
    auto logs = Load();
    if (!logs) return false;
    logs->logs.push_back(entry);
    // Lives until the function returns, so it spans both the list write and the coin write.
    engine::PlayerPrefs::Group investment;
    kInvestmentLogs.Set(logs->ToJson());
    PlayerData::SetCoins(PlayerData::Coins() - entry.principal);
    return true;
}

int32_t Withdraw(const std::vector<InvestmentLog>& closing) {
    auto logs = Load();
    if (!logs) return 0;
    const int32_t balance = PlayerData::Coins();
    // Payouts must fit between the balance and the 32-bit ceiling: with 2,147,483,000 coins the
    // room is 647. A negative balance counts as 0 here.
    const int64_t room = int64_t{std::numeric_limits<int32_t>::max()} - std::max<int32_t>(balance, 0);
    int64_t paid = 0;
    for (const auto& c : closing) {
        // The search runs on the shrinking copy, so two equal entries in `closing` need two equal
        // stored ones.
        auto it = std::find(logs->logs.begin(), logs->logs.end(), c);
        if (it == logs->logs.end()) continue;
        auto payout = BankRules::CalculateTotal(it->principal, it->tenure, it->interest);
        // A skipped entry stays stored, and a smaller one after it may still fit.
        if (!payout || paid + *payout > room) continue;
        paid += *payout;
        logs->logs.erase(it);
    }
    if (paid == 0) return 0;
    engine::PlayerPrefs::Group withdrawal;
    kInvestmentLogs.Set(logs->ToJson());
    PlayerData::SetCoins(static_cast<int32_t>(balance + paid));
    return static_cast<int32_t>(paid);
}

}  // namespace Project::Scripts::Economy::BankStore
