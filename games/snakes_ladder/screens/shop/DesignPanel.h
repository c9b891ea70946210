#pragma once
#include "economy/catalogue/DesignShop.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace Snakes_Ladder::Scripts::Screens {

class Shop;

// One design on a shop tab; its object is named after the product it sells.
// It refreshes itself whenever it is shown, and its button calls Buy().
class DesignPanel : public engine::Component {
public:
    engine::Ref<engine::Text> btnText;         // the button's caption
    engine::Ref<engine::GameObject> coinImage;  // beside a price
    engine::Ref<Shop> shop;                     // refreshed with its whole tab after a change

    void AssignRoleToEntity();
    void Buy();

    void OnEnable() override { AssignRoleToEntity(); }
    nlohmann::json Describe() const override;

protected:
    // The product of this panel's name and kind; nullptr when the catalogue has none.
    virtual Project::Scripts::Economy::CoinPack* Pack() const = 0;
    virtual Project::Scripts::Economy::DesignTab Tab() const = 0;
    virtual void ApplyRole(Project::Scripts::Economy::PanelRole) {}
    virtual void RefreshTab() = 0;

private:
    bool warned_ = false;
};

}  // namespace Snakes_Ladder::Scripts::Screens
