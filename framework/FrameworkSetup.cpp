#include "framework/FrameworkSetup.h"

#include "framework/ads/ModuleKinds.h"
#include "framework/analytics/ModuleKinds.h"
#include "framework/core/CoreConfig.h"
#include "framework/remote/ModuleKinds.h"

namespace VQX {

void RegisterModuleKinds() {
    // Registering replaces a kind's maker, so calling this again is harmless.
    Core::CoreConfig::RegisterKind();
    Ads::RegisterModuleKinds();
    Analytics::RegisterModuleKinds();
    RemoteConfig::RegisterModuleKinds();
}

}  // namespace VQX
