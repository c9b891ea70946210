/*
 * Hands registration to AnalyticsManager, sparing callers its header.
 */
#include "framework/analytics/ModuleKinds.h"

#include "framework/analytics/AnalyticsManager.h"

namespace VQX::Analytics {

void RegisterModuleKinds() { AnalyticsManager::RegisterKind(); }

}  // namespace VQX::Analytics
