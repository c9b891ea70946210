#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The game's log: fixed texts followed by values. Every line goes to stderr
// (unless turned off), to a rotating file once OpenFile is called, to an
// in-memory tail read with Take(), and to subscribers. Safe to call from any
// thread; subscribers run on the thread that logged. Never log secrets.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    static void SetStderr(bool on);  // on by default

    // Appends to "parlor.log" in dir (created if missing); at about MaxFileBytes the
    // file is rotated to parlor.log.1, shifting older ones up to parlor.log.3.
    static void OpenFile(const std::filesystem::path& dir);
    static void CloseFile();
    static std::filesystem::path FilePath();  // empty when no file is open

    // Lines since the last Take, oldest first. The tail holds at most TailCapacity
    // lines; older ones are dropped (and counted in DroppedLines).
    static std::vector<LogLine> Take();
    static size_t DroppedLines();

    // Returns an id for Unsubscribe. Once Unsubscribe returns, the listener is not
    // running on any thread and will not be called again.
    static int Subscribe(std::function<void(const LogLine&)> listener);
    static void Unsubscribe(int id);

    static const char* LevelName(LogLevel level);  // "info", "warning", "error"

    static constexpr size_t TailCapacity = 10'000;
    static constexpr uintmax_t MaxFileBytes = 1u << 20;
    static constexpr int KeptFiles = 3;
};

}  // namespace engine
