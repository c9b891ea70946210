/*
 * Ties two module kind strings to functions that build the module from its JSON settings, then
 * installs the house network's automation hook.
 */
#include "framework/ads/ModuleKinds.h"

#include "framework/ads/AdManager.h"
#include "framework/ads/AdManager_Sdk.h"
#include "framework/ads/house/HouseAdNetwork.h"
#include "framework/core/ModuleFactory.h"

namespace VQX::Ads {

void RegisterModuleKinds() {
    Core::ModuleFactory::Register(AdManager_Sdk::kKind, [](const nlohmann::json& s) { return AdManager_Sdk::FromSettings(s); });
    Core::ModuleFactory::Register(AdManager::kKind, [](const nlohmann::json& s) { return AdManager::FromSettings(s); });
    House::HouseAdNetwork::RegisterAutomationHook();
}

}  // namespace VQX::Ads
