#include "framework/remote/ModuleKinds.h"

#include "framework/remote/RemoteConfig.h"

namespace VQX::RemoteConfig {

void RegisterModuleKinds() { RemoteConfig::RegisterKind(); }

}  // namespace VQX::RemoteConfig
