#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace VQX::Core::Android {

// A class of the app's Android library, called by static method name through the engine's bridge to the Android runtime.
// This build has no Android runtime: the desktop layer logs each call and answers with null.
class JavaClass {
public:
    using Runtime = std::function<nlohmann::json(const std::string& className, const std::string& method, const nlohmann::json& args)>;

    explicit JavaClass(std::string className);
    const std::string& className() const { return className_; }

    // May throw when the runtime reports a missing class or method; callers guard it.
    nlohmann::json CallStatic(const std::string& method, const nlohmann::json& args = nlohmann::json::array()) const;

    // Where calls go; empty means the desktop layer. A device port (or a test) installs its own.
    static inline Runtime runtime;

private:
    std::string className_;
};

}  // namespace VQX::Core::Android
