#pragma once

namespace VQX::Analytics {

// Registers the analytics module kind ("AnalyticsManager") with the module factory.
void RegisterModuleKinds();

}  // namespace VQX::Analytics
