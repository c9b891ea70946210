#pragma once

namespace parlor {

// Points the engine's picture and sound sources (and clip lengths) at the generated art.
void InstallArtProviders();

}  // namespace parlor
