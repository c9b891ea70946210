#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/CoreConfig.h"
#include "framework/remote/content/RemoteContent_Core.h"

namespace VQX::RemoteContent {

class ContentGroupHandle;

// The remote-content module: points the content system at `loadPath` + `GameDataLocation`,
// loads its catalogue at start and examines the group handles created before it started.
class RemoteContent : public RemoteContent_Core {
public:
    static constexpr const char* kKind = "RemoteContent";

    std::string buildPath;  // build data: where the content is built (parlor-content --out)
    std::string loadPath;   // build data, replaced by the content_url setting when that is set

    static std::shared_ptr<RemoteContent> FromSettings(const nlohmann::json& settings);
    static void RegisterKind();

    void Init(Core::VQXManager& manager) override;
    engine::Routine DownloadContent(std::vector<std::string> keys) override;

    const std::string& LoadPath() const { return loadPath; }
    const std::string& BuildPath() const { return buildPath; }
    // The app's version cut to its first two parts ("1.7.3" gives "1.7"; "2" stays "2").
    static std::string GameVersion();
    static std::string GameVersionOf(const std::string& version);
    // "/" + platform folder + "/" + bundle identifier + "/" + GameVersion.
    static std::string GameDataLocation();
    static std::string PlatformFolder(Core::Platform platform);

    static inline std::vector<ContentGroupHandle*> GroupHandlesToInitialize;

private:
    engine::Routine InitializeCatalog();
};

}  // namespace VQX::RemoteContent
