/*
 * Turns app events into log calls with fixed event and parameter names, all handed to
 * Analytics_Core::Log. Parameters are flat lists in which each name is followed by its value, so
 * an addition has to come as a pair. The methods keep no state and pass their arguments on
 * unchecked.
 */
#include "framework/analytics/VQAnalytics.h"

#include "framework/analytics/Analytics_Core.h"

namespace VQX::Analytics {

// The logged name is not always the method's name, so search for the string when matching an event
// to its code.
void VQAnalytics::OnAdsFreeCoins() { Analytics_Core::Log("OnAdsFreeCoinsClicked"); }

void VQAnalytics::OnGameStart(const std::string& gameName) { Analytics_Core::Log("OnGameStart", {"game", gameName}); }

void VQAnalytics::OnGameExit(const std::string& gameName) { Analytics_Core::Log("OnGameExit", {"game", gameName}); }

void VQAnalytics::OnMoreGames() { Analytics_Core::Log("OnMoreGames"); }

void VQAnalytics::OnProfileSelect() { Analytics_Core::Log("OnProfileImageChange"); }

// For "Chess" and "Lobby" the list is game, Chess, screen, Lobby: two parameters.
void VQAnalytics::ScreenView(const std::string& gameName, const std::string& screenName) {
    Analytics_Core::Log("ScreenView", {"game", gameName, "screen", screenName});
}

void VQAnalytics::OnSpinWheel() { Analytics_Core::Log("OnSpinWheeled"); }

void VQAnalytics::OnBank() { Analytics_Core::Log("OnBankInvestment"); }

void VQAnalytics::OnDailyRewards() { Analytics_Core::Log("OnDailyRewardClaimed"); }

// Here eventName is the value of ShopSection; the event itself is always "ShopView".
void VQAnalytics::OnShop(const std::string& gameName, const std::string& eventName) {
    Analytics_Core::Log("ShopView", {"game", gameName, "ShopSection", eventName});
}

void VQAnalytics::OnPurchaseStarted(const std::string& gameName, const std::string& productName) {
    Analytics_Core::Log("PurchaseStarted", {"game", gameName, "product", productName});
}

void VQAnalytics::OnPurchaseFinished(const std::string& gameName, const std::string& productName) {
    Analytics_Core::Log("PurchaseFinished", {"game", gameName, "product", productName});
}

void VQAnalytics::OnPurchaseFailed(const std::string& gameName, const std::string& productName) {
    Analytics_Core::Log("PurchaseFailed", {"game", gameName, "product", productName});
}

}  // namespace VQX::Analytics
