#pragma once
#include <iosfwd>
#include <string>

#include "app/AppOptions.h"

namespace engine {
class Driver;
}

namespace parlor {

// Reads JSON requests line by line and answers each on its own line until quit or end of input.
// The driver is made before the app starts, so its recorders hold the start-up's logs and events.
int RunAutomationLoop(engine::Driver& driver, std::istream& in, std::ostream& out);
// The real-time window; returns non-zero with a reason when no window can be opened.
int RunWindowLoop(const AppOptions& options, std::string& error);
// A start-up failure in window mode: a message box when a display answers.
void ShowStartupError(const std::string& error);

}  // namespace parlor
