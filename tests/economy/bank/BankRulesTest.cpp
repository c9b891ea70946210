/*
 * Checks the bank's arithmetic and decisions on plain values, with the time and the balance passed
 * in as arguments. A typed amount goes through ReadPrincipal and then CheckInvestment; a list of
 * entries goes through PlanWithdrawal, whose indices Without uses to build the remaining list.
 * Amounts are 32-bit, so many cases sit exactly on the last number that fits. The final test fixes
 * the JSON text in which the list is stored.
 */
#include <gtest/gtest.h>

#include "economy/bank/BankRules.h"
#include "economy/bank/InvestmentLog.h"

using namespace Project::Scripts::Economy;
namespace Rules = Project::Scripts::Economy::BankRules;
using engine::DateTime;

namespace {
// Takes the rate from the card so that entries agree with the rules under test. A total that
// cannot be calculated becomes 0.
InvestmentLog Entry(int32_t principal, int32_t tenure, DateTime start) {
    int32_t rate = Rules::InterestFor(tenure);
    return {principal, rate, Rules::CalculateTotal(principal, tenure, rate).value_or(0), tenure, start.ToString()};
}
}  // namespace

// The total is the principal plus principal * tenure * interest / 100 in whole coins: 1000 * 7 *
// 10 / 100 = 700, giving 1700.
TEST(BankRules, PayoutForEveryTermOfTheRateCard) {
    struct Case {
        int32_t principal, tenure, interest, total;
    } cases[] = {
        {1000, 1, 5, 1050}, {1000, 3, 8, 1240}, {1000, 7, 10, 1700}, {1000, 15, 12, 2800}, {1000, 30, 15, 5500},
        {100, 30, 15, 550},  // the smallest investment for the longest term
        {101, 1, 5, 106},    // 5.05 truncates
        {0, 30, 15, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Rules::InterestFor(c.tenure), c.interest) << c.tenure;
        EXPECT_EQ(Rules::CalculateTotal(c.principal, c.tenure, c.interest), c.total) << c.principal << " for " << c.tenure;
    }
    EXPECT_EQ(Rules::InterestFor(2), 0) << "a term not on the card earns nothing";
}

TEST(BankRules, PayoutStopsAtTheFormulasThirtyTwoBitBound) {
    // 4,772,185 * 30 * 15 = 2,147,483,250 fits; one coin more passes 2,147,483,647.
    EXPECT_EQ(Rules::MaxPrincipal(30, 15), 4'772'185);
    // The bound applies to the product before it is divided by 100, so the largest accepted total,
    // 26,247,017, is still far below the 32-bit limit.
    EXPECT_EQ(Rules::CalculateTotal(4'772'185, 30, 15), 4'772'185 + 21'474'832);
    EXPECT_EQ(Rules::CalculateTotal(4'772'186, 30, 15), std::nullopt);
    EXPECT_EQ(Rules::CalculateTotal(2'147'483'647, 1, 5), std::nullopt);
    // 2,147,483,647 / 5 is 429,496,729.4, rounded down.
    EXPECT_EQ(Rules::MaxPrincipal(1, 5), 429'496'729);
}

TEST(BankRules, AmountFieldKeepsDigitsAndRefusesNumbersPastThirtyTwoBits) {
    struct Case {
        const char* text;
        const char* plain;
        int32_t value;
        bool tooLong;
    } cases[] = {
        {"", "", 0, false},           {"750", "750", 750, false},  {"007", "7", 7, false},         {"000", "0", 0, false},
        {"1a0-0", "100", 100, false}, {"12.5", "125", 125, false}, {"abc", "", 0, false},
        {"2147483647", "2147483647", 2'147'483'647, false},       {"2147483648", "2147483648", 0, true},
        {"99999999999999999999", "99999999999999999999", 0, true}, {"0002147483647", "2147483647", 2'147'483'647, false},
    };
    // Non-digits are dropped first and leading zeros next, keeping one zero if nothing else is
    // left. Only then is the size judged, so "0002147483647" fits despite its 13 characters. A
    // number that is too long keeps its digits in plain but has value 0.
    for (const auto& c : cases) {
        auto p = Rules::ReadPrincipal(c.text);
        EXPECT_EQ(p.plain, c.plain) << c.text;
        EXPECT_EQ(p.value, c.value) << c.text;
        EXPECT_EQ(p.tooLong, c.tooLong) << c.text;
    }
}

TEST(BankRules, InvestmentChecksInTheOrderThePlayerMeetsThem) {
    using R = Rules::Refusal;
    struct Case {
        const char* amount;
        int32_t tenure;
        int32_t balance;
        R expected;
    } cases[] = {
        {"", 1, 2500, R::BelowMinimum},        {"99", 30, 2500, R::BelowMinimum},      {"100", 30, 2500, R::None},
        {"2500", 7, 2500, R::None},            {"2501", 7, 2500, R::NotEnoughCoins},   {"4772186", 30, 9'000'000, R::AboveMaximum},
        {"4772185", 30, 9'000'000, R::None},   {"4772186", 15, 9'000'000, R::None},    {"99999999999", 1, 2500, R::AboveMaximum},
        {"5000000", 30, 2500, R::AboveMaximum},  // too much for the term, whatever the balance
    };
    // The order shows where two refusals apply. "99999999999" reads as value 0 with tooLong set,
    // so that flag has to win over the minimum. 5,000,000 for 30 days exceeds both the term's
    // maximum and the balance, and the maximum is reported. The maximum depends on the term:
    // 4,772,186 is refused for 30 days but passes for 15.
    for (const auto& c : cases)
        EXPECT_EQ(Rules::CheckInvestment(Rules::ReadPrincipal(c.amount), c.tenure, c.balance), c.expected) << c.amount << " for " << c.tenure;
}

TEST(BankRules, AnInvestmentMaturesAtExactlyItsEndTime) {
    const DateTime start = DateTime::FromParts(2026, 12, 22, 10, 0, 0);
    const InvestmentLog day = Entry(1000, 1, start);
    EXPECT_FALSE(Rules::IsMatured(day, start));
    EXPECT_FALSE(Rules::IsMatured(day, start.AddDays(1).AddSeconds(-1)));
    EXPECT_TRUE(Rules::IsMatured(day, start.AddDays(1))) << "the row reads \"Available\" at this moment, so it is paid";
    EXPECT_TRUE(Rules::IsMatured(day, start.AddDays(2)));
    InvestmentLog unreadable = day;
    unreadable.startTime = "yesterday";
    // A start time that cannot be parsed gives no end time, so the entry never counts as matured,
    // however late it is.
    EXPECT_FALSE(Rules::IsMatured(unreadable, start.AddDays(100)));
}

TEST(BankRules, WithdrawalPaysOnlyMaturedEntriesAndKeepsTheRest) {
    const DateTime start = DateTime::FromParts(2026, 12, 22, 10, 0, 0);
    InvestmentLogs logs{{Entry(1000, 1, start), Entry(500, 7, start), Entry(200, 3, start)}};
    auto plan = Rules::PlanWithdrawal(logs, start.AddDays(3), 2500);
    // After three days the 1-day entry pays 1050 and the 3-day entry 200 + 200 * 3 * 8 / 100 =
    // 248, while the 7-day entry waits.
    EXPECT_EQ(plan.amount, 1050 + 248);
    EXPECT_EQ(plan.matured, (std::vector<size_t>{0, 2}));
    // The matured indices refer to positions in this very list, so it must not be changed between
    // planning and removing.
    auto rest = Rules::Without(logs, plan.matured);
    ASSERT_EQ(rest.logs.size(), 1u);
    EXPECT_EQ(rest.logs[0].principal, 500);

    EXPECT_EQ(Rules::PlanWithdrawal(logs, start.AddHours(23), 2500).amount, 0);
    // A balance that the payout would carry past 32 bits takes only what fits; the rest waits.
    auto capped = Rules::PlanWithdrawal(logs, start.AddDays(3), 2'147'483'647 - 1100);
    // There is room for 1100 coins: 1050 fits and leaves 50, so the 248 stays behind whole instead
    // of being paid in part.
    EXPECT_EQ(capped.amount, 1050);
    EXPECT_EQ(capped.matured, (std::vector<size_t>{0}));
}

TEST(InvestmentLogs, StoredTextKeepsItsMemberNamesAndReadsBack) {
    InvestmentLogs logs{{{1000, 10, 1700, 7, "12/22/2026 10:00:00 AM"}}};
    // The exact text matters because lists already saved are read by these member names.
    EXPECT_EQ(logs.ToJson(), R"({"logs":[{"principal":1000,"interest":10,"total":1700,"tenure":7,"startTime":"12/22/2026 10:00:00 AM"}]})");
    EXPECT_EQ(InvestmentLogs::FromJson(logs.ToJson())->logs, logs.logs);
    EXPECT_TRUE(InvestmentLogs::FromJson("{}")->logs.empty()) << "the default text is an empty list";
    // A single wrong type or a number beyond 32 bits rejects the whole list; no entry is skipped
    // or cut to size.
    for (const char* bad : {"", "not json", "[]", R"({"logs":{}})", R"({"logs":[{"principal":"1000"}]})",
                            R"({"logs":[{"principal":1,"interest":1,"total":1,"tenure":1,"startTime":5}]})",
                            R"({"logs":[{"principal":9999999999,"interest":1,"total":1,"tenure":1,"startTime":""}]})"})
        EXPECT_FALSE(InvestmentLogs::FromJson(bad)) << bad;
}
