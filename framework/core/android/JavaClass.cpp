/*
 * Forwards a static call to the installed runtime with the class name in front; with no runtime it
 * logs the call and returns null, so callers must check the answer's type.
 */
#include "framework/core/android/JavaClass.h"

#include "engine/log/Log.h"

namespace VQX::Core::Android {

JavaClass::JavaClass(std::string className) : className_(std::move(className)) {}

nlohmann::json JavaClass::CallStatic(const std::string& method, const nlohmann::json& args) const {
    if (runtime) return runtime(className_, method, args);
    engine::Log::Info("AndroidBridge : " + className_ + "." + method + " " + args.dump() + " (no Android runtime)");
    return nullptr;
}

}  // namespace VQX::Core::Android
