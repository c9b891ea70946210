/*
 * Maps kind names to maker functions in one process-wide table guarded by one mutex. Both are
 * function-local statics, built on first use, so Register also works from another file's static
 * initialiser.
 */
#include "framework/core/ModuleFactory.h"

#include <map>
#include <mutex>

namespace VQX::Core {

namespace {
std::map<std::string, ModuleFactory::Maker>& Makers() {
    static std::map<std::string, ModuleFactory::Maker> makers;
    return makers;
}
std::mutex& MakersMutex() {
    static std::mutex m;
    return m;
}
}  // namespace

void ModuleFactory::Register(const std::string& kind, Maker maker) {
    std::lock_guard lock(MakersMutex());
    Makers()[kind] = std::move(maker);
}

std::shared_ptr<Module> ModuleFactory::Make(const std::string& kind, const nlohmann::json& settings) {
    Maker maker;
    {
        std::lock_guard lock(MakersMutex());
        auto it = Makers().find(kind);
        if (it == Makers().end() || !it->second) return nullptr;
        // Copied, so a Register for the same kind cannot destroy the function while it runs.
        maker = it->second;
    }
    // A maker runs outside the lock so that it may register further kinds.
    return maker(settings);
}

bool ModuleFactory::IsRegistered(const std::string& kind) {
    std::lock_guard lock(MakersMutex());
    return Makers().count(kind) > 0;
}

}  // namespace VQX::Core
