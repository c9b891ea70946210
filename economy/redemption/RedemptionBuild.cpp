#include "economy/redemption/RedemptionBuild.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "economy/redemption/Redemption.h"
#include "shell/screens/BackKey.h"
#include "engine/core/Settings.h"
#include "engine/log/Log.h"
#include "engine/ui/Build.h"

namespace Project::Scripts::Redeem {

using namespace engine;

namespace {
constexpr unsigned kCard = 0x1E2A47;
constexpr unsigned kInk = 0x16203A;

// LoadOffers lets in only entries with a positive coin cost and a payout text.
struct Offer {
    int coins;
    std::string payout;
};

std::vector<Offer> LoadOffers() {
    const auto file = Settings::GetString("assets_dir") + "/economy/redeem_offers.json";
    std::ifstream in(file);
    // A missing or malformed file gives a discarded value instead of an exception. It is not an
    // array, so the list comes back empty and the screen is built without tiles.
    auto doc = nlohmann::json::parse(in, nullptr, false);
    std::vector<Offer> out;
    if (!doc.is_array()) {
        Log::Error("Redeem offers cannot be read: " + file);
        return out;
    }
    // A bad entry is logged and left out on its own; the others keep their order. A missing
    // "coins" reads as 0 and is therefore skipped.
    for (auto& o : doc)
        if (o.is_object() && o.value("coins", 0) > 0 && o.contains("payout") && o["payout"].is_string())
            out.push_back({o["coins"].get<int>(), o["payout"].get<std::string>()});
        else
            Log::Error("Redeem offer skipped: " + o.dump());
    return out;
}

// A panel of a fixed size at a position, not stretched over its parent.
ui::Node Box(GameObject* parent, const std::string& name, Color color, float w, float h, float x, float y) {
    auto p = ui::Panel(parent, name, color);
    // Clears the stretched layout the panel starts with. This has to come before Size and Pos, or
    // it would wipe what they set.
    p.go->rect = {};
    return p.Size(w, h).Pos(x, y);
}

// Cards share one size and position, so they cover each other and the flow shows one while hiding
// another.
ui::Node Card(GameObject* parent, const std::string& name, const std::string& title) {
    auto card = Box(parent, name, Color::Rgb(kCard), 960, 1300, 0, 0).Round(40);
    ui::Label(card, "title", title, 64, Color::Rgb(0xFFD54F)).Anchor(0.5f, 1).Pos(0, -90).Size(900, 100).text()->bold = true;
    return card;
}

InputField* Field(GameObject* parent, const std::string& name, const std::string& hint, float y) {
    // The hint sits 85 above the box centre: half the box height, 55, plus half its own, 30, so it
    // rests on the box's upper edge. For y = 330 it is placed at 415.
    ui::Label(parent, name + "Hint", hint, 40, Color::Rgb(0xC9D4F2), Text::Align::MiddleLeft).Size(800, 60).Pos(0, y + 85);
    auto field = Box(parent, name, Color::White(), 800, 110, 0, y).Round(20);
    auto* input = field.go->AddComponent<InputField>();
    auto label = ui::Label(field, "text", "", 46, Color::Rgb(kInk), Text::Align::MiddleLeft);
    label.Fill(20);
    // The input shows its text through this label, and the box image is what it uses as its target
    // graphic.
    input->textComponent = Ref<Text>(label.text());
    input->targetGraphic = Ref<Graphic>(field.image());
    input->characterLimit = 64;
    return input;
}

// A message over a form, closed by its own button.
Ref<GameObject> Message(GameObject* parent, const std::string& name, const std::string& text, GameObject* window) {
    auto panel = Box(parent, name, Color::Rgb(0x0E1526, 0.95f), 860, 520, 0, 0).Round(40);
    ui::Label(panel, "text", text, 48, Color::White()).Size(780, 260).Pos(0, 70);
    auto* c = panel.go->AddComponent<close>();
    // Null for the error messages, whose button calls Onclick and hides just the message.
    c->window = Ref<GameObject>(window);
    Ref<close> cr(c);
    // Closing the sent notice also closes its form; the others leave the form open to fix.
    const bool closesForm = window != nullptr;
    ui::Btn(panel, "okButton", closesForm ? "close.AdvanceClose" : "close.Onclick",
            [cr, closesForm] {
                if (close* x = cr.get()) closesForm ? x->AdvanceClose() : x->Onclick();
            })
        .Size(360, 130)
        .Pos(0, -160)
        .Caption("Okay", 50);
    // Starts hidden; RedeemForm turns it on when its case occurs.
    panel.go->SetActive(false);
    return Ref<GameObject>(panel.go);
}

// One builder serves both forms. Their account fields and submit methods have different names, so
// these are passed as member pointers, such as &PaytmRedeem::Number and &PaytmRedeem::feedvalues.
template <class Form, class Fn>
GameObject* BuildForm(GameObject* parent, const std::string& name, const std::string& title, const std::string& accountName,
                      const std::string& accountHint, const std::string& handler, Fn submit, Ref<InputField> Form::*account) {
    auto card = Card(parent, name, title);
    auto* form = card.go->AddComponent<Form>();
    // The three fields are 250 apart, at 330, 80 and -170. A box and its hint take 110 + 60 = 170
    // of that, which leaves a gap of 80.
    form->*account = Ref<InputField>(Field(card, accountName, accountHint, 330));
    form->Name = Ref<InputField>(Field(card, "Name", "Your name", 80));
    form->Email = Ref<InputField>(Field(card, "Email", "Your e-mail address", -170));
    Ref<Form> f(form);
    ui::Btn(card, "submitButton", handler, [f, submit] {
        if (Form* x = f.get()) (x->*submit)();
    }).Size(520, 150).Pos(0, -420).Caption("Send request", 52);
    form->detailserror = Message(card, "detailserror", "Please fill in every detail.", nullptr);
    form->senderror = Message(card, "senderror", "Your request could not be sent.\nNothing was charged. Please try again later.", nullptr);
    // Given the card as its window, so confirming it leaves the form as well.
    form->sucess = Message(card, "sucess", "Your request has been sent.\nWe will be in touch by e-mail.", card.go);
    card.go->SetActive(false);
    return card.go;
}
}  // namespace

GameObject* BuildRedeemScreen(GameObject* parent) {
    auto screen = ui::Panel(parent, "redeemselection", Color::Rgb(0x0B1222, 0.97f));
    screen.Fill();
    auto* sel = screen.go->AddComponent<redeemselection>();
    Ref<redeemselection> s(sel);

    auto* closer = screen.go->AddComponent<close>();
    closer->window = Ref<GameObject>(screen.go);
    Ref<close> cl(closer);
    ui::Btn(screen, "closeButton", "close.AdvanceClose", [cl] {
        if (close* c = cl.get()) c->AdvanceClose();
    }, Color::Rgb(0x2B3A60)).Anchor(0, 1).Size(200, 120).Pos(140, -120).Caption("Back", 44);
    // Open over the Ludo menu, the screen takes the back key as its own "Back" does.
    Project::Scripts::Screens::BackKey::Register(*screen.go, [cl] {
        if (close* c = cl.get()) c->AdvanceClose();
    });

    // The offer list.
    auto coins = Card(screen, "Coins", "Redeem Coins");
    sel->Coins = Ref<GameObject>(coins.go);
    auto choice = Card(screen, "Selection", "Choose your payout");
    sel->Selection = Ref<GameObject>(choice.go);
    sel->thisscreen = Ref<GameObject>(choice.go);
    auto low = Box(screen, "LessCoinsError", Color::Rgb(0x0E1526, 0.95f), 860, 520, 0, 0).Round(40);
    ui::Label(low, "text", "You need more coins than this offer costs.", 48, Color::White()).Size(780, 260).Pos(0, 70);
    auto* lowClose = low.go->AddComponent<close>();
    Ref<close> lc(lowClose);
    Project::Scripts::Screens::BackKey::Register(*low.go, [lc] {
        if (close* c = lc.get()) c->Onclick();
    });
    ui::Btn(low, "okButton", "close.Onclick", [lc] {
        if (close* c = lc.get()) c->Onclick();
    }).Size(360, 130).Pos(0, -160).Caption("Okay", 50);

    const auto offers = LoadOffers();
    for (size_t i = 0; i < offers.size(); ++i) {
        auto tile = Box(coins, "offer_" + std::to_string(i), Color::Rgb(0x2B3A60), 820, 200, 0, 360 - static_cast<float>(i) * 230).Round(30);
        auto* r = tile.go->AddComponent<Redeem>();
        Ref<Redeem> rr(r);
        auto price = ui::Label(tile, "priceText", std::to_string(offers[i].coins), 54, Color::Rgb(0xFFD54F), Text::Align::MiddleLeft);
        price.Size(360, 120).Pos(-190, 0);
        auto pay = ui::Label(tile, "Payment", offers[i].payout, 54, Color::White());
        pay.Size(220, 120).Pos(100, 0);
        ui::Btn(tile, "redeemButton", "Redeem.redeemItem:" + std::to_string(i), [rr] {
            if (Redeem* x = rr.get()) x->redeemItem();
        }).Size(200, 120).Pos(300, 0).Caption("Redeem", 40);
        r->priceText = Ref<Text>(price.text());
        r->Payment = Ref<Text>(pay.text());
        r->CoinsSelection = Ref<GameObject>(coins.go);
        r->selectPayout = Ref<GameObject>(choice.go);
        r->LessCoinsError = Ref<GameObject>(low.go);
    }

    ui::Btn(choice, "paytmButton", "redeemselection.selectPaytm", [s] {
        if (auto* x = s.get()) x->selectPaytm();
    }).Size(600, 170).Pos(0, 150).Caption("Paytm", 60);
    ui::Btn(choice, "paypalButton", "redeemselection.selectPayPal", [s] {
        if (auto* x = s.get()) x->selectPayPal();
    }).Size(600, 170).Pos(0, -100).Caption("PayPal", 60);

    GameObject* paytm = BuildForm<PaytmRedeem>(screen, "Paytm", "Paytm payout", "Number", "Paytm wallet number", "PaytmRedeem.feedvalues",
                                               &PaytmRedeem::feedvalues, &PaytmRedeem::Number);
    GameObject* paypal = BuildForm<PaypalRedeem>(screen, "Paypal", "PayPal payout", "Paypal", "PayPal e-mail or id",
                                                 "PaypalRedeem.Feedvalues", &PaypalRedeem::Feedvalues, &PaypalRedeem::Paypal);
    sel->Paytm = Ref<GameObject>(paytm);
    sel->Paypal = Ref<GameObject>(paypal);
    paytm->GetComponent<PaytmRedeem>()->LessCoinsError = Ref<GameObject>(low.go);
    paypal->GetComponent<PaypalRedeem>()->LessCoinsError = Ref<GameObject>(low.go);
    low.go->SetAsLastSibling();  // a form can raise it too, so it is drawn above them

    low.go->SetActive(false);
    choice.go->SetActive(false);
    screen.go->SetActive(false);
    return screen.go;
}

GameObject* BuildRedeemButton(GameObject* parent, GameObject* screen) {
    // A null screen gives an empty reference, and the button is still built but does nothing when
    // pressed.
    Ref<redeemselection> s(screen ? screen->GetComponent<redeemselection>() : nullptr);
    auto b = ui::Btn(parent, "redeemButton", "redeemselection.FirstOpen", [s] {
        if (auto* x = s.get()) x->FirstOpen();
    }, Color::Rgb(0x43A047));
    b.Size(360, 130).Caption("Redeem", 48);
    return b.go;
}

}  // namespace Project::Scripts::Redeem
