#include "shell/base/BaseManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/process/ProcessReset.h"

namespace Project::Scripts::Base {

void BaseManager::Register() {
    const std::string& n = gameObject().name;
    if (std::find(names_.begin(), names_.end(), n) != names_.end()) return;
    names_.push_back(n);
    managers_.emplace_back(this);
}

void BaseManager::EnterBase() {
    // Walks a copy, because a callback that registers a manager would invalidate iterators into
    // managers_.
    auto list = managers_;
    for (auto& m : list)
        if (m) m->OnBaseEnter();
}

void BaseManager::ExitBase() {
    OnLeavingBase.Invoke();
    auto list = managers_;
    for (auto& m : list)
        if (m) m->OnBaseExit();
}

}  // namespace Project::Scripts::Base

PARLOR_PROCESS_RESET("base managers", Shell, Project::Scripts::Base::BaseManager::ResetRegistry())
