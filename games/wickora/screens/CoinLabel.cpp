/*
 * Ties a label to the coin balance event through a listener id, where 0 means not subscribed.
 */
#include "games/wickora/screens/CoinLabel.h"

#include "games/wickora/screens/ScreenHelpers.h"
#include "shell/entity/PlayerData.h"

namespace Wickora::Scripts::Screens {

using Project::Scripts::Entity::PlayerData;

void CoinLabel::Subscribe() {
    // The listener holds its own copy of the reference, so label must be set before Subscribe.
    engine::Ref<engine::Text> target = label;
    listener_ = PlayerData::OnCoinsUpdate.AddListener([target] { RefreshCoins(target); });
}

void CoinLabel::Unsubscribe() {
    if (listener_) PlayerData::OnCoinsUpdate.RemoveListener(listener_);
    listener_ = 0;
}

void CoinLabel::Refresh() const { RefreshCoins(label); }

}  // namespace Wickora::Scripts::Screens
