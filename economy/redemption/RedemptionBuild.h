#pragma once
#include "engine/core/GameObject.h"

namespace Project::Scripts::Redeem {

// Builds the redemption screen (hidden) under `parent`, its offers read from
// assets/economy/redeem_offers.json; `redeemselection.FirstOpen` shows it.
engine::GameObject* BuildRedeemScreen(engine::GameObject* parent);
// The button that opens `screen` (bound as redeemselection.FirstOpen), for a menu to place.
engine::GameObject* BuildRedeemButton(engine::GameObject* parent, engine::GameObject* screen);

}  // namespace Project::Scripts::Redeem
