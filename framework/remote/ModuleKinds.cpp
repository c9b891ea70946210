/*
 * Registers both remote module kinds, configuration and content, with the module factory in one
 * call.
 */
#include "framework/remote/ModuleKinds.h"

#include "framework/remote/RemoteConfig.h"
#include "framework/remote/content/RemoteContent.h"

namespace VQX::RemoteConfig {

void RegisterModuleKinds() {
    RemoteConfig::RegisterKind();
    RemoteContent::RemoteContent::RegisterKind();
}

}  // namespace VQX::RemoteConfig
