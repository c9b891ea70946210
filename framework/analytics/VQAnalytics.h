/*
 * Declares static entry points that app code calls when something happens, so no object has to
 * exist first. The caller supplies the game, screen, shop section and product names as plain text.
 */
#pragma once
#include <string>

namespace VQX::Analytics {

// The app's own event catalogue: one operation per app event, each logged through Analytics_Core::Log.
class VQAnalytics {
public:
    static void OnAdsFreeCoins();
    static void OnGameStart(const std::string& gameName);
    static void OnGameExit(const std::string& gameName);
    static void OnMoreGames();
    static void OnProfileSelect();
    static void ScreenView(const std::string& gameName, const std::string& screenName);
    static void OnSpinWheel();
    static void OnBank();
    static void OnDailyRewards();
    static void OnShop(const std::string& gameName, const std::string& eventName);
    // The three purchase calls take the same arguments and are independent of each other: nothing
    // here checks that a start came before a finish or a failure.
    static void OnPurchaseStarted(const std::string& gameName, const std::string& productName);
    static void OnPurchaseFinished(const std::string& gameName, const std::string& productName);
    static void OnPurchaseFailed(const std::string& gameName, const std::string& productName);
};

}  // namespace VQX::Analytics
