#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Puts class-wide state back as a new process has it. Each part registers the reset of its own
// statics next to them (a registrar in the same source file), so whatever a binary links is reset
// and nothing is listed by hand in one far-away place. A relaunch inside one process (scenario
// tests) and every test fixture call `ResetAll`.
class ProcessReset {
public:
    // Resets run by stage, higher layers first (their objects may still point into the layers
    // below); within a stage in the order of their names.
    enum class Stage { World, Online, Games, Economy, Shell, Framework, Engine, Stores };

    struct Registrar {
        Registrar(const char* name, Stage stage, std::function<void()> reset);
    };

    static void ResetAll();
    // The registered resets in the order they run, as "stage:name" (for diagnostics and tests).
    static std::vector<std::string> Names();
};

}  // namespace engine

#define PARLOR_CONCAT_INNER(a, b) a##b
#define PARLOR_CONCAT(a, b) PARLOR_CONCAT_INNER(a, b)
// PARLOR_PROCESS_RESET(name, Stage, body...): registers `body` as the reset of this file's statics.
#define PARLOR_PROCESS_RESET(name, stage, ...)                                                                           \
    namespace {                                                                                                          \
    const ::engine::ProcessReset::Registrar PARLOR_CONCAT(parlorProcessReset_, __LINE__){name, ::engine::ProcessReset::Stage::stage, \
                                                                                          [] { __VA_ARGS__; }};          \
    }
