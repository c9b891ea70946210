#include "app/AutomationLoop.h"

#include <iostream>

#include "engine/automation/Driver.h"
#include "engine/core/Application.h"

namespace parlor {

int RunAutomationLoop(engine::Driver& driver, std::istream& in, std::ostream& out) {
    std::string line;
    // The app may also quit by itself (the exit dialog's "Yes"); the answer to that request still goes out.
    while (!driver.quitRequested() && !engine::Application::quitRequested && std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        out << driver.HandleLine(line) << '\n' << std::flush;
    }
    return 0;
}

}  // namespace parlor
