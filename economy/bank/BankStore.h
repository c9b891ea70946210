#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/bank/InvestmentLog.h"
#include "engine/prefs/Pref.h"

namespace Project::Scripts::Economy::BankStore {

inline const engine::Pref<std::string> kInvestmentLogs{"InvestmentLogs", "{}"};
inline const engine::Pref<std::string> kIsBankingInstructionShown{"IsBankingInstructionShown", "false"};

// The open investments as stored; nullopt (and an error in the log) when the stored
// text cannot be read, so that nobody writes over investments they could not see.
std::optional<InvestmentLogs> Load();

bool IsBankingInstructionShown();
void SetBankingInstructionShown(bool shown);

// Appends the entry and takes its principal from the balance in one commit, so a
// crash leaves both or neither. False, with nothing written, when the stored list
// cannot be read.
bool Invest(const InvestmentLog& entry);

// Closes the given entries (each matched once in the stored list) and pays their
// payouts in one commit. Only entries still stored are paid, so the same entries
// are never paid twice. Returns the coins paid.
int32_t Withdraw(const std::vector<InvestmentLog>& closing);

}  // namespace Project::Scripts::Economy::BankStore
