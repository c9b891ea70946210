#pragma once
#include <memory>
#include <string>

#include "app/AppOptions.h"

namespace engine {
class RenderBackend;
class AudioBackend;
}  // namespace engine

namespace parlor {

// Everything between the command line and the frame loop: data and settings,
// logs, preferences, clock, randomness, scenes. Scenario tests start the app
// through this too, so they run the same set-up as a person's launch.
class AppSession {
public:
    AppSession();
    ~AppSession();
    bool Start(const AppOptions& options, std::string& error);
    // Quit handlers, a final flush of the preferences, and a clean engine.
    void Shutdown();

private:
    bool started_ = false;
    std::unique_ptr<engine::RenderBackend> offscreen_;
    std::unique_ptr<engine::AudioBackend> silence_;
};

int RunApp(int argc, char** argv);

}  // namespace parlor
