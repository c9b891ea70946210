#pragma once
#include <memory>
#include <optional>
#include <string>

#include "tests/support/ChildProcess.h"

namespace parlor::testing {

// Sets an environment variable for the guard's life and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

// An X server of the test's own (Xvfb) on a display number it picks itself, with one screen
// of the given size; ended when destroyed. display() is empty when Xvfb could not start.
class XvfbDisplay {
public:
    XvfbDisplay(int width, int height);
    const std::string& display() const { return display_; }

private:
    std::unique_ptr<ChildProcess> server_;
    std::string display_;
};

}  // namespace parlor::testing
