/*
 * Runs a Python SMTP server as a child process for the life of one object and reads back the mails
 * it stored. The constructor prepares a temporary directory, optionally a certificate, and two
 * pipes, then waits for the child to print its port. The child's stdin pipe stays open as its sign
 * to keep running; the destructor closes it, reaps the child and deletes the directory. A setup
 * step that returns early leaves port_ at 0, which started() reports as false.
 */
#include "tests/support/TestSmtpServer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "tests/support/TestFiles.h"

extern char** environ;

namespace parlor::testing {

namespace fs = std::filesystem;

namespace {
// Looks the program up on PATH and waits for it to end. Returns its exit code, or -1 when it could
// not be spawned or did not exit normally.
int Run(std::vector<std::string> args) {
    // The pointers refer to the strings in args, which must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

fs::path MakeTempDir() {
    std::string tmpl = (fs::temp_directory_path() / "parlor-smtp-XXXXXX").string();
    char* made = mkdtemp(tmpl.data());
    return made ? fs::path(made) : fs::path();
}
}  // namespace

bool TestSmtpServer::MakeCertificate(const fs::path& dir, fs::path& cert, fs::path& key) {
    cert = dir / "cert.pem";
    key = dir / "key.pem";
    // The certificate is self-signed, so a client can trust it directly as its own authority. The
    // key is left unencrypted, so no passphrase is asked for.
    return Run({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                "subjectAltName=IP:127.0.0.1", "-keyout", key.string(), "-out", cert.string()}) == 0;
}

TestSmtpServer::TestSmtpServer(Options options) {
    dir_ = MakeTempDir();
    fs::create_directories(dir_ / "mail");
    std::vector<std::string> args = {"/usr/bin/python3", std::string(PARLOR_TEST_SUPPORT_DIR) + "/smtp_server.py", "--dir",
                                     (dir_ / "mail").string(), "--user", options.user, "--password", options.password};
    if (options.starttls) {
        fs::path key;
        if (!MakeCertificate(dir_, cert_, key)) return;
        args.insert(args.end(), {"--cert", cert_.string(), "--key", key.string()});
    }
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    // If the child kept this write end of its own stdin, it would not see end of input when the
    // parent closes its copy.
    posix_spawn_file_actions_addclose(&actions, in[1]);
    // The server's own complaints (a refused handshake is expected in some tests) go to a file, not the test output.
    const std::string logFile = (dir_ / "server.log").string();
    posix_spawn_file_actions_addopen(&actions, 2, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    stdinFd_ = in[1];
    if (rc != 0) {
        pid_ = -1;
        ::close(out[0]);
        return;
    }
    // The server says its port once it listens; give up after ten seconds.
    FILE* f = fdopen(out[0], "r");
    // fgets has no time limit, so it blocks on a thread of its own while this one watches the
    // clock.
    std::thread reader([f, this] {
        char line[128];
        if (f && std::fgets(line, sizeof line, f)) std::sscanf(line, "PORT %d", &port_);
    });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (port_ == 0 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Killing the child closes its stdout, which ends the blocked fgets and lets the join return.
    // pid_ stays set, so the destructor reaps the process.
    if (port_ == 0) kill(pid_, SIGKILL);
    reader.join();
    if (f) std::fclose(f);
}

TestSmtpServer::~TestSmtpServer() {
    if (stdinFd_ >= 0) ::close(stdinFd_);  // the server stops when its input closes
    if (pid_ > 0) {
        int status = 0;
        // Allows about 2 seconds, 200 waits of 10 ms. If the child was reaped here, the next
        // waitpid returns -1 rather than 0 and the kill is skipped.
        for (int i = 0; i < 200 && waitpid(pid_, &status, WNOHANG) == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (waitpid(pid_, &status, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
    }
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
}

std::vector<std::string> TestSmtpServer::Mails() const {
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(dir_ / "mail", ec))
        if (e.path().extension() == ".eml") files.push_back(e.path());
    // Directory iteration has no fixed order, so the order of the mails comes from their file
    // names.
    std::sort(files.begin(), files.end());
    std::vector<std::string> out;
    for (auto& f : files) out.push_back(ReadFile(f));
    return out;
}

}  // namespace parlor::testing
