#pragma once

namespace VQX::RemoteConfig {

// Registers the remote-configuration module kind ("RemoteConfig") with the module factory.
void RegisterModuleKinds();

}  // namespace VQX::RemoteConfig
