#pragma once
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/AppHarness.h"

namespace looks_testing {

using nlohmann::json;
using parlor::testing::AppHarness;

// Walks screens and collects every label that reads below the mark against what lies behind it.
class ContrastWalk {
public:
    // Screens whose labels are reported but do not fail the walk (none at present).
    static inline const std::set<std::string> kKnownExceptions = {};

    explicit ContrastWalk(AppHarness& app) : app_(app) {}
    ~ContrastWalk();

    // Measures what the screen shows now, under a name for the report.
    void Check(const std::string& screen);

private:
    AppHarness& app_;
    std::vector<std::string> failures_, excepted_;
};

}  // namespace looks_testing
