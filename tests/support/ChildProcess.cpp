/*
 * Starts a program with pipes on its standard input and output and exchanges lines of text with
 * it, with a time limit on reads. Do builds on this by writing one JSON object per line and
 * reading one line as its answer. Wait and the destructor reap the child, and pid_ is above zero
 * only while there is a child left to reap.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

namespace parlor::testing {

ChildProcess::ChildProcess(const std::vector<std::string>& argv, Options options) : options_(options) {
    int toChild[2], fromChild[2];
    // When a pipe cannot be made, pid_ and both descriptors stay at -1, so later reads and writes
    // just return false.
    if (pipe(toChild) != 0) return;
    if (pipe(fromChild) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        dup2(toChild[0], 0);
        dup2(fromChild[1], 1);
        if (!options_.keepStderr) {
            int devnull = open("/dev/null", O_WRONLY);
            if (devnull >= 0) dup2(devnull, 2);
        }
        // If the child kept the write end of its own input, it would never see end of file when
        // the parent closes its end.
        close(toChild[1]);
        close(fromChild[0]);
        std::vector<char*> args;
        for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // Reached only when execvp fails. _exit skips the exit handlers and buffered output copied
        // from the test process.
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    in_ = toChild[1];
    out_ = fromChild[0];
    // Writing to a child that has ended then returns an error instead of killing the test process.
    // The setting holds for the whole process.
    signal(SIGPIPE, SIG_IGN);
}

ChildProcess::~ChildProcess() {
    // Closing the input comes first, as it is the child's cue to end. With a grace time of 0 or
    // less it is killed at once.
    if (in_ >= 0) close(in_);
    if (out_ >= 0) close(out_);
    if (pid_ > 0 && (options_.exitGraceSeconds <= 0 || Wait(options_.exitGraceSeconds) == -1)) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool ChildProcess::ReadLine(std::string& line, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        // The buffer is searched before the time is checked, so a line that arrived earlier is
        // returned even with no time left. Bytes after the newline stay for the next call: "a\nb"
        // gives "a" and keeps "b".
        auto nl = buffer_.find('\n');
        if (nl != std::string::npos) {
            line = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            return true;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        if (left <= 0 || out_ < 0) return false;
        pollfd p{out_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) return false;
        char buf[4096];
        auto n = read(out_, buf, sizeof buf);
        if (n <= 0) return false;
        buffer_.append(buf, static_cast<std::size_t>(n));
    }
}

bool ChildProcess::WriteLine(const std::string& line) {
    std::string s = line + "\n";
    return in_ >= 0 && write(in_, s.data(), s.size()) == static_cast<ssize_t>(s.size());
}

nlohmann::json ChildProcess::Do(const std::string& cmd, nlohmann::json args, double seconds) {
    args["cmd"] = cmd;
    if (!WriteLine(args.dump())) return {{"ok", false}, {"error", "cannot write"}};
    std::string line;
    if (!ReadLine(line, seconds)) return {{"ok", false}, {"error", "timeout"}};
    auto j = nlohmann::json::parse(line, nullptr, false);
    return j.is_discarded() ? nlohmann::json{{"ok", false}, {"error", "bad answer: " + line}} : j;
}

void ChildProcess::Signal(int sig) {
    if (pid_ > 0) kill(pid_, sig);
}

int ChildProcess::Wait(double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (pid_ > 0 && std::chrono::steady_clock::now() < end) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // Once reaped, the number may be reused by another process, so it is forgotten and
            // Signal does nothing. A child killed by signal 9 gives 137.
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        usleep(5000);
    }
    return -1;
}

std::string BinPath(const std::string& name) {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

}  // namespace parlor::testing
