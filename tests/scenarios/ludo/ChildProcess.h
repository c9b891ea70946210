#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ludo_testing {

// A child process with its standard input and output on pipes; killed when destroyed.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& argv);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // One line of its output, or an empty optional-like "" with ok=false after `seconds`.
    bool ReadLine(std::string& line, double seconds);
    bool WriteLine(const std::string& line);
    // One automation request and its answer (ok:false with "timeout" when none comes).
    nlohmann::json Do(const std::string& cmd, nlohmann::json args = nlohmann::json::object(), double seconds = 30);
    // Waits for it to end; its exit code, or -1 when it does not end in time.
    int Wait(double seconds);

private:
    int pid_ = -1;
    int in_ = -1, out_ = -1;
    std::string buffer_;
};

// A built program next to the test binary.
std::string BinPath(const std::string& name);

}  // namespace ludo_testing
