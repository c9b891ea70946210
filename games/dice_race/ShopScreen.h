#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "framework/analytics/VQAnalytics.h"
#include "shell/entity/PlayerData.h"
#include "shell/ui/Labels.h"

namespace DiceRace {

// The shop of a dice-race game: a dice tab and a piece tab of designs bought with coins or
// equipped, and the coin balance. `Screen` is the game's screen base; the game names the class,
// its analytics name and its selected tab colour, and says where the back key leads.
template <class Screen, class DiceP, class PieceP>
class ShopScreen : public Screen {
public:
    std::vector<engine::Ref<DiceP>> dicePanels;
    std::vector<engine::Ref<PieceP>> puckPanels;
    engine::Ref<engine::Image> diceHolder, puckHolder;  // the two tab buttons
    engine::Color activeHolder;                         // the selected tab's look
    engine::Color deActiveHolder = engine::Color::Rgb(0x5D6B62);  // the other tab's look
    engine::Ref<engine::GameObject> diceContent, puckContent;
    engine::Ref<engine::Text> coinsText;

    engine::Routine EnterAsync(Screen*) override {
        VQX::Analytics::VQAnalytics::ScreenView(game_, "Shop");
        RefreshCoins();
        OnSelectedDice();
        co_return;
    }
    void OnSelectedDice() {
        VQX::Analytics::VQAnalytics::OnShop(game_, "DiceSection");
        SelectTab(true);
    }
    void OnSelectedPuck() {
        VQX::Analytics::VQAnalytics::OnShop(game_, "PuckSection");
        SelectTab(false);
    }
    void SetRoles() {
        for (auto& p : dicePanels)
            if (auto* panel = p.get()) panel->AssignRoleToEntity();
    }
    void SetPuckRoles() {
        for (auto& p : puckPanels)
            if (auto* panel = p.get()) panel->AssignRoleToEntity();
    }
    void RefreshCoins() { Project::Scripts::Ui::RefreshCoins(coinsText); }

    void Start() override {
        engine::Ref<ShopScreen> self(this);
        coinsListener_ = Project::Scripts::Entity::PlayerData::OnCoinsUpdate.AddListener([self] {
            if (auto* s = self.get()) s->RefreshCoins();
        });
    }
    void OnDestroy() override {
        if (coinsListener_) Project::Scripts::Entity::PlayerData::OnCoinsUpdate.RemoveListener(coinsListener_);
        coinsListener_ = 0;
    }
    nlohmann::json Describe() const override {
        const bool dice = Project::Scripts::Ui::Shown(diceContent);
        const bool puck = Project::Scripts::Ui::Shown(puckContent);
        return {{"tab", dice ? "dice" : puck ? "puck" : ""}, {"coinsText", coinsText ? coinsText->text : ""}};
    }

protected:
    ShopScreen(const char* game, engine::Color active) : activeHolder(active), game_(game) {}

private:
    const char* game_;
    int coinsListener_ = 0;

    void SelectTab(bool dice) {
        // Showing a page refreshes its panels as they are enabled.
        Project::Scripts::Ui::SetActive(dice ? puckContent : diceContent, false);
        Project::Scripts::Ui::SetActive(dice ? diceContent : puckContent, true);
        if (auto* h = diceHolder.get()) h->color = dice ? activeHolder : deActiveHolder;
        if (auto* h = puckHolder.get()) h->color = dice ? deActiveHolder : activeHolder;
    }
};

}  // namespace DiceRace
