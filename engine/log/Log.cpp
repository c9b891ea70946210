/*
 * Sends each line to stderr, an optional rotating file and an in-memory tail, then to the
 * subscribed listeners. All state sits in one shared State with two locks: one for the sinks, one
 * for the listener list and its calls. Write lets go of the sink lock before it takes the dispatch
 * lock, so a listener can log or call Take without blocking itself.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <system_error>
#include <utility>

#include "engine/time/Clock.h"

namespace engine {
namespace {

// Copying a Listener copies only the shared pointer, and the copy keeps the callable alive when a
// listener unsubscribes itself in the middle of its own call.
struct Listener {
    int id;
    std::shared_ptr<std::function<void(const LogLine&)>> fn;
};

struct State {
    std::mutex mutex;  // tail, file and flags
    bool toStderr = true;
    std::deque<LogLine> tail;
    size_t dropped = 0;
    std::FILE* file = nullptr;
    std::filesystem::path filePath;
    uintmax_t fileBytes = 0;

    // Held while listeners run, so Unsubscribe can wait for a call in flight;
    // recursive because a listener may itself log or unsubscribe.
    std::recursive_mutex dispatch;
    std::vector<Listener> listeners;
    int nextId = 1;
};

State& S() {
    static State* s = new State;  // never destroyed: threads may log during exit
    return *s;
}

// Kept per thread, so a listener running on one thread does not hide lines logged by another.
thread_local bool t_inListener = false;

std::filesystem::path Rotated(const std::filesystem::path& base, int n) {
    return std::filesystem::path(base.string() + "." + std::to_string(n));
}

// Called with the state mutex held.
void RotateLocked(State& s) {
    std::fclose(s.file);
    s.file = nullptr;
    std::error_code ec;
    // The oldest file goes first and the shift runs from the highest number down, so no file lands
    // on one still needed: .3 is removed, .2 becomes .3, .1 becomes .2, and the live file becomes
    // .1. Errors are ignored because the numbered files do not exist at first.
    std::filesystem::remove(Rotated(s.filePath, Log::KeptFiles), ec);
    for (int n = Log::KeptFiles - 1; n >= 1; --n)
        std::filesystem::rename(Rotated(s.filePath, n), Rotated(s.filePath, n + 1), ec);
    std::filesystem::rename(s.filePath, Rotated(s.filePath, 1), ec);
    s.file = std::fopen(s.filePath.c_str(), "ab");
    s.fileBytes = 0;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    State& s = S();
    LogLine line{level, std::string(text)};
    {
        std::lock_guard lock(s.mutex);
        // The view need not end in a zero byte, so its length is passed along.
        if (s.toStderr) std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(text.size()), text.data());
        if (s.file) {
            std::string out = Clock::MachineNow().ToIso() + " [" + LevelName(level) + "] ";
            out.append(text);
            out.push_back('\n');
            // The size is checked before writing: at 1,048,500 bytes, a 100-byte line would pass
            // the limit of 1,048,576 and goes into a fresh file. The test for zero keeps an
            // oversized line from rotating an empty file.
            if (s.fileBytes > 0 && s.fileBytes + out.size() > MaxFileBytes) RotateLocked(s);
            // Checked again because rotation leaves the file null when it cannot be reopened.
            if (s.file) {
                std::fwrite(out.data(), 1, out.size(), s.file);
                std::fflush(s.file);  // a crash should not eat the lines that explain it
                s.fileBytes += out.size();
            }
        }
        if (s.tail.size() == TailCapacity) {
            s.tail.pop_front();
            ++s.dropped;
        }
        s.tail.push_back(line);
    }

    // A listener that logs must not feed itself forever; its own lines still reach the sinks above.
    if (t_inListener) return;
    std::lock_guard dispatch(s.dispatch);
    if (s.listeners.empty()) return;
    // Listeners may subscribe or unsubscribe while they run, which would upset a loop over the
    // live list. One removed earlier in this round is skipped by the id check, and one added now
    // waits for the next line.
    std::vector<Listener> snapshot = s.listeners;
    // The destructor resets the flag even if a listener throws.
    struct Flag {
        Flag() { t_inListener = true; }
        ~Flag() { t_inListener = false; }
    } flag;
    for (auto& l : snapshot) {
        bool stillSubscribed = false;
        for (auto& cur : s.listeners) stillSubscribed |= cur.id == l.id;
        if (stillSubscribed) (*l.fn)(line);
    }
}

void Log::SetStderr(bool on) {
    std::lock_guard lock(S().mutex);
    S().toStderr = on;
}

void Log::OpenFile(const std::filesystem::path& dir) {
    State& s = S();
    // The warning waits until the lock is released, since Warning ends up in Write, which takes
    // the same non-recursive mutex.
    std::string failure;
    {
        std::lock_guard lock(s.mutex);
        if (s.file) std::fclose(s.file);
        s.file = nullptr;
        s.filePath.clear();
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        auto path = dir / "parlor.log";
        s.file = std::fopen(path.c_str(), "ab");
        if (s.file) {
            s.filePath = path;
            // The file is opened for appending, so what it already holds counts towards the size
            // limit.
            s.fileBytes = std::filesystem::file_size(path, ec);
            if (ec) s.fileBytes = 0;
        } else {
            failure = path.string();
        }
    }
    if (!failure.empty()) Warning("Log file could not be opened : " + failure);
}

void Log::CloseFile() {
    std::lock_guard lock(S().mutex);
    if (S().file) std::fclose(S().file);
    S().file = nullptr;
    S().filePath.clear();
}

std::filesystem::path Log::FilePath() {
    std::lock_guard lock(S().mutex);
    return S().filePath;
}

std::vector<LogLine> Log::Take() {
    std::lock_guard lock(S().mutex);
    std::vector<LogLine> out(std::make_move_iterator(S().tail.begin()), std::make_move_iterator(S().tail.end()));
    // Only the lines are cleared; the dropped count keeps running across calls.
    S().tail.clear();
    return out;
}

size_t Log::DroppedLines() {
    std::lock_guard lock(S().mutex);
    return S().dropped;
}

int Log::Subscribe(std::function<void(const LogLine&)> listener) {
    std::lock_guard lock(S().dispatch);
    int id = S().nextId++;
    S().listeners.push_back({id, std::make_shared<std::function<void(const LogLine&)>>(std::move(listener))});
    return id;
}

// Waits here while another thread is calling listeners. From inside a listener the recursive lock
// lets it through at once. An unknown id changes nothing.
void Log::Unsubscribe(int id) {
    std::lock_guard lock(S().dispatch);
    std::erase_if(S().listeners, [id](const Listener& l) { return l.id == id; });
}

}  // namespace engine
