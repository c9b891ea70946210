/*
 * Runs the bank's two flows, investing and withdrawing, between the widgets, BankRules and
 * BankStore. Edits and term changes end in Refresh, which recomputes the preview. AddInvestment
 * checks the input and asks for confirmation, and ConfirmInvestment checks again before storing.
 * OnDashboardClick loads the investments, plans the payout and remembers the matured entries, and
 * OnWithdrawClick pays those remembered entries, so a withdrawal depends on an earlier opening of
 * the portfolio. Widget references are tested before use, as they may be empty.
 */
#include "economy/bank/BankController.h"

#include "economy/EconomyUi.h"
#include "economy/bank/BankRules.h"
#include "economy/bank/BankStore.h"
#include "engine/time/Clock.h"
#include "framework/analytics/VQAnalytics.h"
#include "shell/base/AudioManager.h"  // Timer
#include "shell/entity/PlayerData.h"
#include "shell/screens/BaseScreen.h"
#include "shell/screens/BaseScreenManager.h"

namespace Project::Scripts::Economy {

using Entity::PlayerData;
namespace Rules = BankRules;

namespace {
constexpr const char* kTitle = "Bank";
const char* kUnreadable = "Your investments could not be read, so nothing was changed.";

std::string MaximumText(int32_t tenure) {
    return "The most you can invest for " + std::to_string(tenure) + (tenure == 1 ? " day" : " days") + " is " +
           std::to_string(Rules::MaxPrincipal(tenure, Rules::InterestFor(tenure))) + " coins";
}

void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (auto* x = t.get()) x->text = s;
}
}  // namespace

// Reads the term from the option's text; a missing or empty dropdown, or text that is no number,
// gives the first term of the rate card.
int32_t BankController::SelectedTenure() const {
    auto* dd = tenureSelect.get();
    if (!dd || dd->options.empty()) return Rules::kRateCard[0].tenure;
    try {
        return std::stoi(dd->options[static_cast<size_t>(dd->value())]);
    } catch (...) {
        return Rules::kRateCard[0].tenure;
    }
}

int32_t BankController::PrincipalAmount() {
    auto* field = principalTxt.get();
    if (!field) return 0;
    auto p = Rules::ReadPrincipal(field->text());
    // Written without notifying, since OnPrincipalChanged would otherwise run Refresh and come
    // back here. "007" becomes "7".
    if (field->text() != p.plain) field->SetTextWithoutNotify(p.plain);
    return p.value;
}

void BankController::OnPrincipalChanged() { Refresh(); }
void BankController::OnTenureChanged(int) { Refresh(); }

void BankController::Refresh() {
    const int32_t tenure = SelectedTenure();
    const int32_t rate = Rules::InterestFor(tenure);
    SetText(interestTxt, std::to_string(rate) + "%");
    PrincipalAmount();  // keeps the field to digits
    // Read again because PrincipalAmount returns only the number, and tooLong is needed to show a
    // dash instead of a total.
    auto p = Rules::ReadPrincipal(principalTxt ? principalTxt->text() : "");
    auto total = p.tooLong ? std::nullopt : Rules::CalculateTotal(p.value, tenure, rate);
    SetText(totalTxt, total ? std::to_string(*total) : "-");
}

void BankController::ShowBalance() { SetText(coinsTxt, std::to_string(PlayerData::Coins())); }

void BankController::Start() {
    // Suggests 30 percent of the balance, rounded down: 999 coins give 299. Neither setter
    // notifies, so the single Refresh below fills the preview for both.
    if (auto* field = principalTxt.get()) field->SetTextWithoutNotify(std::to_string(static_cast<int32_t>(static_cast<float>(PlayerData::Coins()) * 0.3f)));
    if (auto* dd = tenureSelect.get()) dd->SetValueWithoutNotify(0);
    Refresh();
    ShowBalance();
    if (auto* p = portfolio.get()) p->SetActive(false);
    if (!BankStore::IsBankingInstructionShown()) {
        if (auto* h = help.get()) h->SetActive(true);
        BankStore::SetBankingInstructionShown(true);
    }
}

void BankController::OnEnable() { ShowBalance(); }

void BankController::AddInvestment() {
    auto p = Rules::ReadPrincipal(principalTxt ? principalTxt->text() : "");
    PrincipalAmount();
    const int32_t tenure = SelectedTenure();
    switch (Rules::CheckInvestment(p, tenure, PlayerData::Coins())) {
        case Rules::Refusal::BelowMinimum:
            Ui::Dialog(kTitle, "Minimum requirement for investment is 100", "OK");
            return;
        case Rules::Refusal::AboveMaximum:
            Ui::Dialog(kTitle, MaximumText(tenure), "OK");
            return;
        case Rules::Refusal::NotEnoughCoins:
            Ui::Dialog(kTitle, "Not Enough Coins", "OK");
            return;
        case Rules::Refusal::None:
            break;
    }
    // The box may be answered after this controller is gone, hence the weak reference; principal
    // and tenure are copied so that the answer applies to the amount the question named, whatever
    // the field holds by then.
    engine::Ref<BankController> self(this);
    const int32_t principal = p.value;
    if (auto* box = Ui::Box())
        box->ShowDialogBox(kTitle, "Are you sure you want to invest " + std::to_string(principal) + " coins?", "Yes", "No",
                           [self, principal, tenure](const std::string& answer) {
                               if (answer != "Yes") return;
                               if (auto* c = self.get()) c->ConfirmInvestment(principal, tenure);
                           });
}

void BankController::ConfirmInvestment(int32_t principal, int32_t tenure) {
    // The balance is checked again at the answer: it is what the coins are taken from.
    if (Rules::CheckInvestment(Rules::ReadPrincipal(std::to_string(principal)), tenure, PlayerData::Coins()) != Rules::Refusal::None) return;
    VQX::Analytics::VQAnalytics::OnBank();
    const int32_t rate = Rules::InterestFor(tenure);
    // The optional holds a value here, because CheckInvestment refuses an amount whose total, at
    // this same rate, cannot be computed. The start time is stored as text and EndTime parses it
    // back.
    InvestmentLog entry{principal, rate, *Rules::CalculateTotal(principal, tenure, rate), tenure, engine::Clock::Now().ToString()};
    if (!BankStore::Invest(entry)) {
        // This runs within the Yes answer, while that box is still open, so the next message has
        // to wait for it to close.
        StartCoroutine(Ui::DialogAfterClose(kTitle, kUnreadable, "OK"));
        return;
    }
    ShowBalance();
    StartCoroutine(Ui::DialogAfterClose("Congratulations", "Investment Successful", "OK"));
}

void BankController::ClearRows() {
    if (auto* c = logContainer.get())
        for (auto& row : c->children()) engine::Destroy(row.get());
}

void BankController::OnDashboardClick() {
    // Reset before loading, so that an early return leaves no earlier plan for OnWithdrawClick to
    // pay.
    totalWithdrawalAmount = 0;
    matured_.clear();
    auto stored = BankStore::Load();
    if (!stored) {
        Ui::Dialog(kTitle, kUnreadable, "OK");
        return;
    }
    logs = *stored;
    if (logs.logs.empty()) {
        Ui::Dialog(kTitle, "Ohh!! You haven't invested anything? Start investing now and earn more.", "OK");
        return;
    }
    ClearRows();
    const engine::DateTime now = engine::Clock::Now();
    auto plan = Rules::PlanWithdrawal(logs, now, PlayerData::Coins());
    totalWithdrawalAmount = plan.amount;
    // The plan holds positions in logs; the entries themselves are copied because
    // BankStore::Withdraw takes entries and logs is reloaded later.
    for (size_t i : plan.matured) matured_.push_back(logs.logs[i]);
    if (auto* container = logContainer.get()) {
        float rowH = 0;
        for (size_t i = 0; i < logs.logs.size(); ++i) {
            const auto& l = logs.logs[i];
            engine::GameObject* row = logPrefab ? engine::Instantiate(logPrefab, container) : nullptr;
            if (!row) continue;
            rowH = row->rect.sizeDelta.y;
            // Rows stack downwards from the top: with a height of 150 the third row, i = 2, sits
            // at -300, and three rows make the container 450 high.
            row->rect.anchoredPosition.y = -static_cast<float>(i) * rowH;
            // Uses the rate saved in the entry, so a changed rate card leaves the payout of
            // existing investments as it was.
            auto total = Rules::CalculateTotal(l.principal, l.tenure, l.interest);
            if (auto* t = row->GetComponentInChildren<engine::Text>(true)) t->text = total ? std::to_string(*total) : "-";
            if (auto* timer = row->GetComponentInChildren<Base::Timer>(true)) {
                timer->SetMessage("Available");
                if (auto end = Rules::EndTime(l)) timer->StartTimer(*end);
            }
        }
        container->rect.sizeDelta.y = static_cast<float>(logs.logs.size()) * rowH;
    }
    if (auto* p = portfolio.get()) p->SetActive(true);
}

// Pays the entries that were mature when the portfolio was opened; one that matures while it is
// open waits for the next opening.
void BankController::OnWithdrawClick() {
    if (totalWithdrawalAmount <= 0) {
        Ui::Dialog(kTitle, "No withdrawal coins available. Try again later.", "OK");
        return;
    }
    const int32_t paid = BankStore::Withdraw(matured_);
    // Emptied at once, so a second click stops at the check above instead of asking for the same
    // payout again.
    matured_.clear();
    totalWithdrawalAmount = 0;
    logs = BankStore::Load().value_or(InvestmentLogs{});
    if (paid <= 0) {
        Ui::Dialog(kTitle, "No withdrawal coins available. Try again later.", "OK");
        return;
    }
    ClearRows();
    engine::Ref<BankController> self(this);
    Ui::Dialog("Congratulations", "You received " + std::to_string(paid) + " coins.", "OK", [self](const std::string& answer) {
        if (answer != "OK") return;
        if (auto* c = self.get()) c->OnDashboardClose();
    });
}

void BankController::OnDashboardClose() {
    ShowBalance();
    if (auto* p = portfolio.get()) p->SetActive(false);
}

void BankController::OnHelpClick() {
    if (auto* h = help.get()) h->SetActive(true);
}
void BankController::OnHelpClose() {
    if (auto* h = help.get()) h->SetActive(false);
}

void BankController::OnBack() {
    if (auto* sm = Screens::BaseScreenManager::Instance.get()) sm->SetScreen(Screens::BaseScreen::BaseMenu());
}

nlohmann::json BankController::Describe() const {
    // Parsing without exceptions lets damaged text through to the next line, which reports it as a
    // raw string.
    nlohmann::json stored = nlohmann::json::parse(BankStore::kInvestmentLogs.Get(), nullptr, false);
    if (stored.is_discarded()) stored = BankStore::kInvestmentLogs.Get();
    auto* p = portfolio.get();
    auto* h = help.get();
    return {{"logs", stored},
            {"totalWithdrawalAmount", totalWithdrawalAmount},
            {"principal", principalTxt ? principalTxt->text() : ""},
            {"tenure", SelectedTenure()},
            {"interest", interestTxt ? interestTxt->text : ""},
            {"total", totalTxt ? totalTxt->text : ""},
            {"portfolioShown", p && p->activeSelf()},
            {"helpShown", h && h->activeSelf()}};
}

}  // namespace Project::Scripts::Economy
