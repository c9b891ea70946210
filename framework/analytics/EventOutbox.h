#pragma once
#include <cstddef>
#include <deque>
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

namespace VQX::Analytics {

// Events waiting for the collector, kept in a JSON-lines file so that they survive a restart
// until they are delivered.
class EventOutbox {
public:
    // `file` empty: held in memory only. Events already in the file are loaded; unreadable lines are skipped.
    EventOutbox(std::filesystem::path file, std::size_t maxEvents);

    void Push(const nlohmann::json& event);
    std::size_t Size() const { return events_.size(); }
    bool Empty() const { return events_.empty(); }
    // Up to `count` of the oldest events.
    std::vector<nlohmann::json> Front(std::size_t count) const;
    // Forgets the `count` oldest events (they were delivered) and rewrites the file.
    void DropFront(std::size_t count);
    // While a batch is out, the oldest events must not be dropped to make room.
    void SetHoldFront(bool hold) { holdFront_ = hold; }
    const std::filesystem::path& file() const { return file_; }

private:
    void Rewrite();

    std::filesystem::path file_;
    std::size_t maxEvents_;
    std::deque<nlohmann::json> events_;
    bool holdFront_ = false;
    bool reportedFailure_ = false;
};

}  // namespace VQX::Analytics
