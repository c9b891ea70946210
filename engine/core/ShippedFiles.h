#pragma once
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

// Where the files that ship with Parlor (boards, name lists, build configuration) are looked for,
// in this order: beside the running executable as the package installs them
// (<bin>/../share/parlor/assets), in a build tree inside the source tree (<bin>/../../assets), and
// the source tree this build came from. Neither the working directory nor the source tree is
// needed once installed. The app, parlor-roomd and the tools resolve shipped files only here.
std::vector<std::filesystem::path> ShippedAssetsCandidates();
// The first candidate that holds the build configuration (config/); the source tree's otherwise.
std::filesystem::path ShippedAssetsDir();
// One shipped file by its path under the assets folder ("ludo/board.json"): the first candidate
// that has it; none when no candidate has.
std::optional<std::filesystem::path> FindShippedFile(const std::filesystem::path& relative);

}  // namespace engine
