#pragma once

namespace VQX {

// Registers every framework module kind with the module factory (core, ads, analytics, remote configuration).
// Safe to call more than once.
void RegisterModuleKinds();

}  // namespace VQX
