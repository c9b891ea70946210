#include "tests/support/Xvfb.h"

#include <cstdlib>

namespace parlor::testing {

ScopedEnv::ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* v = std::getenv(name)) old_ = v;
    ::setenv(name, value.c_str(), 1);
}

ScopedEnv::~ScopedEnv() {
    if (old_) ::setenv(name_.c_str(), old_->c_str(), 1);
    else ::unsetenv(name_.c_str());
}

XvfbDisplay::XvfbDisplay(int width, int height) {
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

}  // namespace parlor::testing
