#include "economy/EconomyUi.h"
#include "economy/bank/Bank.h"
#include "economy/bank/BankRules.h"
#include "engine/ui/Canvas.h"
#include "shell/ShellScreens.h"
#include "shell/base/AudioManager.h"

namespace Project::Scripts::Economy {

using namespace engine;
using namespace Ui;
using Base::Palette::kAccent;
using Base::Palette::kPanel;

namespace {
// The controller reads the height back from each row's rect, so a new value here also moves the
// stacking and the scroll length.
constexpr float kRowH = 150;

// The minimum of 100 is plain text here and in AddInvestment's dialog, while CheckInvestment
// compares with kMinimumInvestment; a new minimum has to be carried into both texts.
const char* kHelpText =
    "Lock coins in the bank for a term and get them back with interest.\n\n"
    "Pick an amount of at least 100 coins and a term. The coins leave your balance at once; "
    "when the term is over, open the portfolio and withdraw them with the interest earned.";

Text::Align kLeft = Text::Align::MiddleLeft;
Text::Align kRight = Text::Align::MiddleRight;

// One portfolio row: its payout, then its countdown.
GameObject* BuildLogRow(GameObject* parent) {
    auto row = ui::Group(parent, "log");
    // Anchors and pivot sit on the container's top edge, so the controller can place a row by a
    // negative y alone; the width follows the container.
    row.Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, kRowH).Pos(0, 0);
    ui::Panel(row, "rowBackground", Color::Rgb(0xEEF2FA)).Round(24).NoRaycast().Fill(8);
    ui::Picture(row, "coinIcon", "icon/coin", 70, 70).Anchor(0, 0.5f).Pos(60, 0);
    // Has to stay the first Text in the row: OnDashboardClick writes the payout into the first one
    // it finds among the children, and timerText would get it if it came earlier.
    Ink(row, "totalText", "", 0, 0, 360, 100, 50, kLeft).Anchor(0, 0.5f).Pos(290, 0).text()->bold = true;
    auto timer = Ink(row, "timerText", "", 0, 0, 420, 100, 46, kRight).Anchor(1, 0.5f).Pos(-240, 0);
    timer.go->AddComponent<Base::Timer>();
    return row.go;
}

// The overlay starts switched off; BankController::Start opens it if the instructions have not
// been shown yet, and after that OnHelpClick does.
void BuildHelp(GameObject* root, BankController* ctl) {
    ui::Node card;
    auto help = Modal(root, "help", 900, 900, &card);
    Ink(card, "helpTitle", "How the bank works", 0, 350, 800, 100, 62).text()->bold = true;
    Ink(card, "helpText", kHelpText, 0, 40, 800, 480, 44);
    Button(card, "helpClose", "BankController.OnHelpClose", Call(ctl, [](BankController& c) { c.OnHelpClose(); }), "Got it", 0, -340, 420, 120);
    help.go->SetActive(false);
    ctl->help = Ref<GameObject>(help.go);
}

void BuildPortfolio(GameObject* root, BankController* ctl) {
    ui::Node card;
    auto portfolio = Modal(root, "portfolio", 980, 1500, &card);
    Ink(card, "portfolioTitle", "Portfolio", 0, 650, 800, 100, 66).text()->bold = true;
    Ink(card, "payoutHeader", "Payout", -300, 560, 300, 70, 40);
    Ink(card, "timeHeader", "Time left", 250, 560, 400, 70, 40);
    auto view = ui::Panel(card, "logView", Color::Rgb(kPanel)).NoRaycast();
    view.go->rect = {};
    view.Size(940, 1000).Pos(0, 20);
    // Cuts off rows outside the 1000-high view: at 150 each, six fit and a seventh is partly
    // hidden.
    view.go->AddComponent<RectMask2D>();
    auto* scroll = view.go->AddComponent<ScrollRect>();
    auto container = ui::Group(view, "logContainer");
    // Zero height for now: OnDashboardClick sets it from the number of rows, and growing from the
    // top edge keeps the first row at the top.
    container.Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, 0).Pos(0, 0);
    scroll->content = Ref<GameObject>(container.go);
    scroll->viewport = Ref<GameObject>(view.go);
    Button(card, "withdrawButton", "BankController.OnWithdrawClick", Call(ctl, [](BankController& c) { c.OnWithdrawClick(); }), "Withdraw", -220, -630,
           400, 130, 0x43A047);
    Button(card, "portfolioClose", "BankController.OnDashboardClose", Call(ctl, [](BankController& c) { c.OnDashboardClose(); }), "Close", 220, -630,
           400, 130, Base::Palette::kDanger);
    ctl->portfolio = Ref<GameObject>(portfolio.go);
    ctl->logContainer = Ref<GameObject>(container.go);
    ctl->logPrefab = [](GameObject* p) { return BuildLogRow(p); };
}

GameObject* BuildBankContent(GameObject* parent) {
    auto root = ui::Group(parent, "BankContent");
    auto* ctl = root.go->AddComponent<BankController>();

    auto coins = ui::Panel(root, "coinsPanel", Color::Rgb(0x0E1526)).Round(40).NoRaycast();
    coins.go->rect = {};
    coins.Size(380, 100).Pos(0, 680);
    ui::Picture(coins, "coinIcon", "icon/coin", 80, 80).Anchor(0, 0.5f).Pos(55, 0);
    auto coinsTxt = ui::Label(coins, "coinsTxt", "", 52, Color::Rgb(0xFFD54F));
    coinsTxt.Size(260, 90).Pos(30, 0).text()->bold = true;
    ctl->coinsTxt = Ref<Text>(coinsTxt.text());

    auto card = Card(root, "investCard", 0, 150, 960, 900).NoRaycast();
    Ink(card, "amountLabel", "Amount", -270, 370, 300, 70, 44, kLeft);
    auto field = ui::Panel(card, "principalTxt", Color::Rgb(0xEEF2FA)).Round(30);
    field.go->rect = {};
    field.Size(840, 120).Pos(0, 280);
    auto* input = field.go->AddComponent<InputField>();
    auto typed = Ink(field, "text", "", 0, 0, 0, 0, 54, kLeft);
    typed.Fill(30);
    input->textComponent = Ref<Text>(typed.text());
    input->targetGraphic = Ref<Graphic>(field.image());
    Ref<BankController> c(ctl);
    input->onValueChanged.AddListener([c](const std::string&) { if (c) c->OnPrincipalChanged(); }, "BankController.OnPrincipalChanged");
    ctl->principalTxt = Ref<InputField>(input);

    Ink(card, "tenureLabel", "Days", -270, 170, 300, 70, 44, kLeft);
    Ink(card, "interestLabel", "Interest per day", -160, -50, 520, 90, 46, kLeft);
    ctl->interestTxt = Ref<Text>(Ink(card, "interestTxt", "", 270, -50, 300, 90, 54, kRight).text());
    Ink(card, "totalLabel", "You get", -160, -150, 520, 90, 46, kLeft);
    auto total = Ink(card, "totalTxt", "", 270, -150, 300, 90, 54, kRight);
    total.text()->bold = true;
    ctl->totalTxt = Ref<Text>(total.text());
    Button(card, "investButton", "BankController.AddInvestment", Call(ctl, [](BankController& b) { b.AddInvestment(); }), "Invest", 0, -330, 600, 140,
           0x43A047, 60);

    auto portfolio = Button(root, "portfolioButton", "BankController.OnDashboardClick", Call(ctl, [](BankController& b) { b.OnDashboardClick(); }),
                            "Portfolio", -200, -440, 440, 130, kAccent);
    portfolio.caption()->color = Color::Rgb(Base::Palette::kText);  // white does not read on amber
    Button(root, "helpButton", "BankController.OnHelpClick", Call(ctl, [](BankController& b) { b.OnHelpClick(); }), "Help", 280, -440, 260, 130);

    // The rate card, as the rules hold it.
    auto rates = Card(root, "rateCard", 0, -680, 960, 240).NoRaycast();
    Ink(rates, "daysHeader", "Days", -380, 50, 180, 80, 40, kLeft);
    Ink(rates, "rateHeader", "% a day", -380, -50, 180, 80, 40, kLeft);
    float x = -170;
    for (const auto& r : BankRules::kRateCard) {
        Ink(rates, "days" + std::to_string(r.tenure), std::to_string(r.tenure), x, 50, 120, 80, 46).text()->bold = true;
        Ink(rates, "rate" + std::to_string(r.tenure), std::to_string(r.interest) + "%", x, -50, 120, 80, 46);
        x += 130;
    }

    // Last of the content, so its open list draws over the controls below it.
    auto select = ui::Panel(root, "tenureSelect", Color::Rgb(0xEEF2FA)).Round(30);
    select.go->rect = {};
    select.Size(840, 110).Pos(0, 230);
    auto* dd = select.go->AddComponent<Dropdown>();
    for (const auto& r : BankRules::kRateCard) dd->options.push_back(std::to_string(r.tenure));
    auto caption = Ink(select, "caption", "", 0, 0, 0, 0, 54, kLeft);
    caption.Fill(30);
    dd->captionText = Ref<Text>(caption.text());
    dd->targetGraphic = Ref<Graphic>(select.image());
    dd->onValueChanged.AddListener([c](int i) { if (c) c->OnTenureChanged(i); }, "BankController.OnTenureChanged");
    dd->RefreshShownValue();
    ctl->tenureSelect = Ref<Dropdown>(dd);

    BuildPortfolio(root, ctl);
    BuildHelp(root, ctl);
    return root.go;
}
}  // namespace

GameObject* BuildBankScreen(GameObject* parent) {
    GameObject* panel = Base::ShellScreens::TitledPanel(parent, "Bank", "Bank");
    auto* bank = panel->AddComponent<Bank>();
    bank->content = [](GameObject* p) { return BuildBankContent(p); };
    return panel;
}

}  // namespace Project::Scripts::Economy
