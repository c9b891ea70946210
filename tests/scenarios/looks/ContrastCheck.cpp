#include "tests/scenarios/looks/ContrastCheck.h"

#include <cstdio>
#include <sstream>

namespace looks_testing {

void ContrastWalk::Check(const std::string& screen) {
    app_.Ok("step", {{"frames", 2}});
    json answer = app_.Ok("contrast");
    EXPECT_FALSE(answer["labels"].empty()) << screen << ": no label measured; the walk is not where it thinks it is";
    const bool excepted = kKnownExceptions.count(screen) > 0;
    for (const json& b : answer["below"]) {
        std::ostringstream line;
        line << screen << ": \"" << b["text"].get<std::string>() << "\" reads " << b["ratio"].get<double>() << ":1, needs "
             << b["need"].get<double>() << ":1 (" << b["path"].get<std::string>() << ")";
        (excepted ? excepted_ : failures_).push_back(line.str());
    }
}

ContrastWalk::~ContrastWalk() {
    if (!excepted_.empty()) {
        std::string all;
        for (auto& l : excepted_) all += "  " + l + "\n";
        std::printf("Known exceptions below the mark:\n%s", all.c_str());
    }
    std::string all;
    for (auto& l : failures_) all += "  " + l + "\n";
    EXPECT_TRUE(failures_.empty()) << "Labels below the contrast mark:\n" << all;
}

}  // namespace looks_testing
