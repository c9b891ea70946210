#pragma once
#include <cstddef>
#include <deque>
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

namespace VQX::Analytics {

// Events waiting for the collector, kept in a JSON-lines file so that they survive a restart
// until they are delivered.
//
// The file is append-only: an event is one line, and forgetting the oldest events (delivered, or
// pushed out by a full queue) appends a marker line {"$drop": n}. Reading replays the lines. The file
// is compacted (written aside, then renamed over) only once it holds at least as many dead lines as
// live ones, so each event costs a constant amount of writing however full the queue is. A crash
// can cut at most the last line, which reading skips.
class EventOutbox {
public:
    static constexpr const char* kDropKey = "$drop";
    // Dead lines tolerated before a compaction, whatever the number of live events.
    static constexpr std::size_t kMinDeadLines = 256;

    // `file` empty: held in memory only. Events already in the file are loaded; unreadable lines are skipped.
    EventOutbox(std::filesystem::path file, std::size_t maxEvents);

    void Push(const nlohmann::json& event);
    std::size_t Size() const { return events_.size(); }
    bool Empty() const { return events_.empty(); }
    // Up to `count` of the oldest events.
    std::vector<nlohmann::json> Front(std::size_t count) const;
    // Forgets the `count` oldest events (they were delivered or refused for good).
    void DropFront(std::size_t count);
    // While a batch is out, the oldest events must not be dropped to make room.
    void SetHoldFront(bool hold) { holdFront_ = hold; }
    const std::filesystem::path& file() const { return file_; }
    // How often the file was rewritten whole (diagnostics).
    std::size_t compactions() const { return compactions_; }

private:
    void Forget(std::size_t count);
    bool AppendLine(const nlohmann::json& value);
    void CompactIfWorthIt();
    void Compact();
    void ReportFailure();

    std::filesystem::path file_;
    std::size_t maxEvents_;
    std::deque<nlohmann::json> events_;
    std::size_t deadLines_ = 0;  // lines in the file that no longer stand for a queued event
    std::size_t compactions_ = 0;
    bool holdFront_ = false;
    bool reportedFailure_ = false;
};

}  // namespace VQX::Analytics
