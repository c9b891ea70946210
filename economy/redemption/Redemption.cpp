#include "economy/redemption/Redemption.h"

#include <thread>

#include "engine/core/AsyncWork.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "shell/entity/PlayerData.h"

namespace Project::Scripts::Redeem {

using Entity::PlayerData;

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.get()) g->SetActive(on);
}
// A whole number of coins, or nothing when the text is not one.
std::optional<int32_t> Coins(const std::string& text) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return static_cast<int32_t>(std::stol(text));
}
}  // namespace

void redeemselection::FirstOpen() {
    gameObject().SetActive(true);
    Show(Coins, true);
    Show(Paytm, false);
    Show(Paypal, false);
    Show(Selection, false);
}

void redeemselection::selectPaytm() {
    Show(Paytm, true);
    Show(thisscreen, false);
}

void redeemselection::selectPayPal() {
    Show(Paypal, true);
    Show(thisscreen, false);
}

void Redeem::redeemItem() {
    const auto cost = Coins(priceText ? priceText->text : "");
    if (!cost) {
        engine::Log::Error("Redeem offer has no coin cost: " + (priceText ? priceText->text : std::string()));
        return;
    }
    // The balance must be greater than the cost; an equal balance is refused.
    if (PlayerData::Coins() <= *cost) {
        Show(LessCoinsError, true);
        return;
    }
    selected_payout = Payment ? Payment->text : "";
    selected_coins_cost = priceText->text;
    Show(selectPayout, true);
    Show(CoinsSelection, false);
}

void RedeemForm::Submit(PayoutMethod method, const engine::InputField* account) {
    if (sending_) return;
    RedeemRequest r;
    r.method = method;
    r.account = account ? account->text() : "";
    r.name = Name ? Name->text() : "";
    r.email = Email ? Email->text() : "";
    if (r.account.empty() || r.name.empty() || r.email.empty()) {
        Show(detailserror, true);
        return;
    }
    const auto cost = Coins(Redeem::selected_coins_cost);
    if (!cost) {
        engine::Log::Error("Redeem has no offer chosen");
        return;
    }
    r.username = PlayerData::PlayerName();
    r.payout = Redeem::selected_payout;
    r.coinCost = Redeem::selected_coins_cost;
    const std::string subject = MailSubject(method, engine::Settings::GetString("game_title", "Parlor"));
    const std::string body = MailBody(r);
    std::string error;
    auto mailbox = SmtpAccount::FromSettings(error);
    if (!mailbox) {
        Finished(false, error, *cost);
        return;
    }
    sending_ = true;
    engine::Ref<RedeemForm> self(this);
    engine::AsyncWork::Begin();
    std::thread([self, acc = *mailbox, subject, body, cost = *cost] {
        std::string why;
        const bool sent = SendMail(acc, subject, body, why);
        engine::MainThreadQueue::Post([self, sent, why, cost] {
            if (RedeemForm* form = self.get()) form->Finished(sent, why, cost);
        });
        engine::AsyncWork::End();
    }).detach();
}

void RedeemForm::Finished(bool sent, const std::string& error, int32_t cost) {
    sending_ = false;
    if (!sent) {
        engine::Log::Error("Redeem request not sent : " + error);
        Show(senderror, true);
        return;
    }
    // Charged only now that the request is with the operator, and never below zero.
    PlayerData::SetCoins(std::max<int32_t>(0, PlayerData::Coins() - cost));
    engine::Log::Info("SAVE: Coins");
    Show(sucess, true);
}

nlohmann::json RedeemForm::Describe() const {
    return {{"sending", sending_}, {"selected_payout", Redeem::selected_payout}, {"selected_coins_cost", Redeem::selected_coins_cost}};
}

void close::AdvanceClose() {
    gameObject().SetActive(false);
    Show(window, false);
}

void close::OpenWindow() { Show(window, true); }

}  // namespace Project::Scripts::Redeem

PARLOR_PROCESS_RESET("redemption choice", Economy, {
    Project::Scripts::Redeem::Redeem::selected_payout.clear();
    Project::Scripts::Redeem::Redeem::selected_coins_cost.clear();
})
