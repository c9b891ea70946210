#pragma once

namespace VQX::Ads {

// Registers the ads module kinds ("AdManager_Sdk", "AdManager") with the module factory, and the
// house ad network's answer to the automation `ads` command. Safe to call more than once.
void RegisterModuleKinds();

}  // namespace VQX::Ads
