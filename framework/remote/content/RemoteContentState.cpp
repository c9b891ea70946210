/*
 * Builds a JSON snapshot of the module's paths, version, readiness and group handles, asking each
 * registered handle to describe itself.
 */
#include "framework/remote/content/RemoteContentState.h"

#include "framework/remote/content/ContentGroupHandle.h"
#include "framework/remote/content/RemoteContent.h"

namespace VQX::RemoteContent {

nlohmann::json RemoteContentState::Describe() const {
    // The cast gives null when no module is installed; both paths then read as empty strings,
    // while the static fields still report.
    const auto* module = dynamic_cast<const RemoteContent*>(RemoteContent_Core::Instance());
    nlohmann::json groups = nlohmann::json::object();
    for (auto& [key, handle] : ContentGroupHandle::All()) groups[key] = handle->Describe();
    return {{"LoadPath", module ? module->LoadPath() : std::string()},
            {"BuildPath", module ? module->BuildPath() : std::string()},
            {"GameVersion", RemoteContent::GameVersion()},
            {"GameDataLocation", RemoteContent::GameDataLocation()},
            {"IsInitialized", RemoteContent_Core::IsInitialized()},
            {"groups", groups}};
}

}  // namespace VQX::RemoteContent
