#pragma once
#include "shell/base/ContentManager.h"

namespace Project::Scripts::Base {

// Loads a game scene from its downloaded content group: the group's missing files are fetched
// and checked first, and the scene is built only from a good copy; a group that cannot be had
// makes the load fail, so the shell stays in the base.
class RemoteSceneLoader : public IRemoteSceneLoader {
public:
    std::shared_ptr<Load> LoadScene(const std::string& address, int priority) override;
    static RemoteSceneLoader& Shared();
};

}  // namespace Project::Scripts::Base
