#pragma once
#include "economy/catalogue/CoinPack.h"
#include "economy/catalogue/DesignShop.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace Project::Games::Wickora::Scripts {

class Shop;

// One design on a shop tab, its object named after the product it sells: "Equipped", "Equip" or its
// price on the button, refreshed whenever it is shown.
class ProductPanel : public engine::Component {
public:
    engine::Ref<engine::Text> btnText;
    engine::Ref<engine::GameObject> coinImage;
    engine::Ref<Shop> shop;

    void AssignRoleToEntity();
    void Buy();

    void OnEnable() override { AssignRoleToEntity(); }
    nlohmann::json Describe() const override;

protected:
    virtual Project::Scripts::Economy::CoinPack* Product() const = 0;
    virtual Project::Scripts::Economy::DesignTab Tab() const = 0;
    virtual void RefreshTab() = 0;
};

// A cricket dice design.
class DicePanel : public ProductPanel {
    PARLOR_COMPONENT(DicePanel)
protected:
    Project::Scripts::Economy::CoinPack* Product() const override;
    Project::Scripts::Economy::DesignTab Tab() const override;
    void RefreshTab() override;

private:
    mutable Project::Scripts::Economy::DicePack* _product = nullptr;  // looked up by the panel's name on first use
};

// A cricket token design, for the first player's token.
class PiecePanel : public ProductPanel {
    PARLOR_COMPONENT(PiecePanel)
protected:
    Project::Scripts::Economy::CoinPack* Product() const override;
    Project::Scripts::Economy::DesignTab Tab() const override;
    void RefreshTab() override;

private:
    mutable Project::Scripts::Economy::PiecePack* _product = nullptr;
};

}  // namespace Project::Games::Wickora::Scripts
