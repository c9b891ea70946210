#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace parlor::testing {

// A child process (another app, a room server, a tool) with its standard input and output on
// pipes, for the tests that run several processes; ended when destroyed.
class ChildProcess {
public:
    struct Options {
        bool keepStderr = false;    // else its error output goes to /dev/null
        double exitGraceSeconds = 2;  // on destruction, the time it has to end after its input closes before SIGKILL
    };
    explicit ChildProcess(const std::vector<std::string>& argv) : ChildProcess(argv, Options{}) {}
    ChildProcess(const std::vector<std::string>& argv, Options options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // One line of its output; false when none comes within `seconds`.
    bool ReadLine(std::string& line, double seconds);
    bool WriteLine(const std::string& line);
    // One automation request and its answer ({"ok":false,"error":"timeout"} when none comes).
    nlohmann::json Do(const std::string& cmd, nlohmann::json args = nlohmann::json::object(), double seconds = 30);
    void Signal(int sig);
    // Its exit code, 128 + the signal when killed, or -1 when it does not end in time.
    int Wait(double seconds);
    bool running() const { return pid_ > 0; }
    int pid() const { return pid_; }  // for reading its figures in /proc

private:
    Options options_;
    int pid_ = -1;
    int in_ = -1, out_ = -1;
    std::string buffer_;
};

// A built program next to the test binary.
std::string BinPath(const std::string& name);

}  // namespace parlor::testing
