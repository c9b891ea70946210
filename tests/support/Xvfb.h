#pragma once
// Header-only, so every test binary can use it whichever test library it links.
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"

namespace parlor::testing {

// Sets an environment variable for the guard's life and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* v = std::getenv(name)) old_ = v;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_.c_str(), old_->c_str(), 1);
        else ::unsetenv(name_.c_str());
    }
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
    XvfbDisplay(int width, int height) {
        ChildProcess::Options o;
        o.exitGraceSeconds = 0;  // it never ends by itself
        // -displayfd: the server takes a free display number and writes it once it accepts clients.
        server_ = std::make_unique<ChildProcess>(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0",
                                                                          std::to_string(width) + "x" + std::to_string(height) + "x24",
                                                                          "-nolisten", "tcp"},
                                                 o);
        std::string line;
        if (server_->running() && server_->ReadLine(line, 10) && !line.empty()) display_ = ":" + line;
    }
    const std::string& display() const { return display_; }

private:
    std::unique_ptr<ChildProcess> server_;
    std::string display_;
};

}  // namespace parlor::testing
