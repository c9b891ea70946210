#pragma once
#include <string>

#include "economy/redemption/RedeemMail.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"

namespace Project::Scripts::Redeem {

// The redemption screen: the offer list, the choice of payout method and the two forms.
class redeemselection : public engine::Component {
    PARLOR_COMPONENT(redeemselection)
public:
    engine::Ref<engine::GameObject> Coins;
    engine::Ref<engine::GameObject> Paytm;
    engine::Ref<engine::GameObject> Paypal;
    engine::Ref<engine::GameObject> Selection;
    engine::Ref<engine::GameObject> thisscreen;

    void FirstOpen();
    void selectPaytm();
    void selectPayPal();
};

// One offer tile: its coin cost and the payout it buys.
class Redeem : public engine::Component {
    PARLOR_COMPONENT(Redeem)
public:
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> Payment;
    engine::Ref<engine::GameObject> CoinsSelection;
    engine::Ref<engine::GameObject> selectPayout;
    engine::Ref<engine::GameObject> LessCoinsError;
    static inline std::string selected_payout;
    static inline std::string selected_coins_cost;

    void redeemItem();
};

// A payout form. The request is sent off the main thread while the form waits. The coin cost
// leaves the balance when the send starts, after the same balance check as choosing an offer,
// and comes back if the mail server does not take the mail. After a success the form is locked
// until it is opened again, so a second tap cannot send and charge a second time.
class RedeemForm : public engine::Component {
public:
    engine::Ref<engine::InputField> Name;
    engine::Ref<engine::InputField> Email;
    engine::Ref<engine::GameObject> detailserror;
    engine::Ref<engine::GameObject> sucess;
    engine::Ref<engine::GameObject> senderror;
    engine::Ref<engine::GameObject> LessCoinsError;
    bool sending() const { return sending_; }
    void OnEnable() override;
    nlohmann::json Describe() const override;

protected:
    void Submit(PayoutMethod method, const engine::InputField* account);

private:
    void Finished(bool sent, const std::string& error);
    bool sending_ = false;
    bool sent_ = false;
};

class PaytmRedeem : public RedeemForm {
    PARLOR_COMPONENT(PaytmRedeem)
public:
    engine::Ref<engine::InputField> Number;
    void feedvalues() { Submit(PayoutMethod::Paytm, Number.get()); }
};

class PaypalRedeem : public RedeemForm {
    PARLOR_COMPONENT(PaypalRedeem)
public:
    engine::Ref<engine::InputField> Paypal;
    void Feedvalues() { Submit(PayoutMethod::PayPal, Paypal.get()); }
};

// A panel's close control.
class close : public engine::Component {
    PARLOR_COMPONENT(close)
public:
    engine::Ref<engine::GameObject> window;
    void Onclick() { gameObject().SetActive(false); }
    void AdvanceClose();
    void OpenWindow();
};

}  // namespace Project::Scripts::Redeem
