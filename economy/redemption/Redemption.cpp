#include "economy/redemption/Redemption.h"

#include <algorithm>
#include <limits>
#include <thread>

#include "engine/core/AsyncWork.h"
#include "engine/process/ProcessReset.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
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

// Adds to the balance (a negative amount charges it) in one preference group.
void ChangeCoins(int64_t amount) {
    engine::PlayerPrefs::Group change;
    const int64_t coins = int64_t{PlayerData::Coins()} + amount;
    PlayerData::SetCoins(static_cast<int32_t>(std::min<int64_t>(coins, std::numeric_limits<int32_t>::max())));
}
}  // namespace

// Goes back to the offer list on every opening, whichever card was showing when the screen was
// closed.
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
    // priceText is not null here: without it the cost would not have parsed above.
    selected_coins_cost = priceText->text;
    Show(selectPayout, true);
    Show(CoinsSelection, false);
}

void RedeemForm::OnEnable() {
    // Opened again for a new request: the lock of the last success is lifted.
    if (!sending_) sent_ = false;
}

void RedeemForm::Submit(PayoutMethod method, const engine::InputField* account) {
    if (sending_ || sent_) return;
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
    // The balance may have changed since the offer was chosen; it must still be greater than the cost.
    if (PlayerData::Coins() <= *cost) {
        Show(LessCoinsError, true);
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
        Finished(false, error);
        return;
    }
    ChangeCoins(-int64_t{*cost});
    sending_ = true;
    engine::Ref<RedeemForm> self(this);
    engine::AsyncWork::Begin();
    std::thread([self, acc = *mailbox, subject, body, cost = *cost] {
        std::string why;
        const bool sent = SendMail(acc, subject, body, why);
        engine::MainThreadQueue::Post([self, sent, why, cost] {
            // The refund does not depend on the form still being there.
            if (!sent) ChangeCoins(cost);
            if (RedeemForm* form = self.get()) form->Finished(sent, why);
        });
        engine::AsyncWork::End();
    }).detach();
}

void RedeemForm::Finished(bool sent, const std::string& error) {
    sending_ = false;
    if (!sent) {
        engine::Log::Error("Redeem request not sent : " + error);
        Show(senderror, true);
        return;
    }
    sent_ = true;
    engine::Log::Info("SAVE: Coins");
    Show(sucess, true);
}

nlohmann::json RedeemForm::Describe() const {
    return {{"sending", sending_}, {"sent", sent_}, {"selected_payout", Redeem::selected_payout}, {"selected_coins_cost", Redeem::selected_coins_cost}};
}

// Hides its own object as well as the window, so a notice inside a form is already hidden when
// that form opens again.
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
