/*
 * Gives tests a private directory on disk, a way to run engine frames while real time passes, and
 * readers for the files left behind. A test keeps the directory object alive while it needs the
 * files, steps frames until its condition holds, then reads the results back whole or line by
 * line.
 */
#pragma once
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "engine/Engine.h"

namespace parlor_test {

// A fresh directory under the system temp dir, removed with its contents afterwards.
struct TempDataDir {
    std::filesystem::path path;
    TempDataDir() {
        static std::atomic<int> counter{0};
        path = std::filesystem::temp_directory_path() /
               ("parlor-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids get reused, so whatever an earlier run left under the same name is cleared
        // first.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDataDir() {
        // With an error code a failed removal is ignored; an exception leaving a destructor would
        // end the process.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;
};

// Steps engine frames until the condition holds or a wall-clock bound passes (answers from a real server).
inline bool StepUntil(const std::function<bool()>& done, double wallSeconds = 10) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    // The condition is tested before the clock, so one that already holds returns true without
    // stepping a frame.
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        engine::Engine::Step(engine::Engine::kFixedStep);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace parlor_test
