#include "app/AutomationLoop.h"

#include <iostream>

#include "engine/automation/Driver.h"

namespace parlor {

int RunAutomationLoop(std::istream& in, std::ostream& out) {
    engine::Driver driver;
    std::string line;
    while (!driver.quitRequested() && std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        out << driver.HandleLine(line) << '\n' << std::flush;
    }
    return 0;
}

}  // namespace parlor
