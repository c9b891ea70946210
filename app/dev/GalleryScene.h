#pragma once

namespace parlor {

// Registers the development scene "Gallery": every generated picture with its
// name in a scrollable grid, and a button that plays each sound. Reached only
// with `--scene Gallery`, never from the menu.
void RegisterGalleryScene();

}  // namespace parlor
