#include "engine/core/ShippedFiles.h"

#ifndef PARLOR_SOURCE_ASSETS
#define PARLOR_SOURCE_ASSETS "assets"
#endif

namespace engine {

namespace fs = std::filesystem;

std::vector<fs::path> ShippedAssetsCandidates() {
    std::vector<fs::path> out;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path bin = exe.parent_path();
        for (const fs::path& p : {bin / ".." / "share" / "parlor" / "assets", bin / ".." / ".." / "assets"}) {
            std::error_code e;
            const fs::path canonical = fs::weakly_canonical(p, e);
            out.push_back(e ? p.lexically_normal() : canonical);
        }
    }
    out.emplace_back(PARLOR_SOURCE_ASSETS);
    return out;
}

fs::path ShippedAssetsDir() {
    const auto candidates = ShippedAssetsCandidates();
    for (const fs::path& dir : candidates) {
        std::error_code ec;
        if (fs::is_directory(dir / "config", ec)) return dir;
    }
    return candidates.back();
}

std::optional<fs::path> FindShippedFile(const fs::path& relative) {
    // Only a path inside the assets folder is a shipped file.
    if (relative.empty() || relative.is_absolute()) return std::nullopt;
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    for (const fs::path& dir : ShippedAssetsCandidates()) {
        std::error_code ec;
        if (fs::is_regular_file(dir / relative, ec)) return dir / relative;
    }
    return std::nullopt;
}

}  // namespace engine
