#include "framework/analytics/EventOutbox.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/log/Log.h"

namespace VQX::Analytics {
namespace {

std::string Line(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A marker is an object with the one key "$drop" and a count; an event always has more to it.
bool IsDropMarker(const nlohmann::json& line, std::size_t& count) {
    if (line.size() != 1 || !line.contains(EventOutbox::kDropKey)) return false;
    const auto& n = line[EventOutbox::kDropKey];
    if (!n.is_number_unsigned()) return false;
    count = n.get<std::size_t>();
    return true;
}

}  // namespace

EventOutbox::EventOutbox(std::filesystem::path file, std::size_t maxEvents)
    : file_(std::move(file)), maxEvents_(std::max<std::size_t>(maxEvents, 1)) {
    if (file_.empty()) return;
    std::ifstream in(file_, std::ios::binary);
    std::string line;
    std::size_t lines = 0, skipped = 0;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        ++lines;
        auto value = nlohmann::json::parse(line, nullptr, false);
        // A line cut short by a crash mid-write is the only expected damage.
        if (value.is_discarded() || !value.is_object()) {
            ++skipped;
            continue;
        }
        std::size_t drop = 0;
        if (IsDropMarker(value, drop)) {
            events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(std::min(drop, events_.size())));
            continue;
        }
        events_.push_back(std::move(value));
    }
    // A crash between an event and the marker that made room for it leaves one too many.
    const bool trimmed = events_.size() > maxEvents_;
    if (trimmed)
        events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(events_.size() - maxEvents_));
    deadLines_ = lines - events_.size();
    if (skipped > 0)
        engine::Log::Warning("Analytics : skipped " + std::to_string(skipped) + " unreadable queued events");
    // A cut line has no line end, so appending after it would spoil the next event too; and markers
    // appended later count from the trimmed queue, so the file must say the same.
    if (skipped > 0 || trimmed) Compact();
    else CompactIfWorthIt();
}

void EventOutbox::Push(const nlohmann::json& event) {
    events_.push_back(event);
    AppendLine(event);
    // Past the bound the oldest events give way, so a collector that is down for good cannot fill the disk.
    if (!holdFront_ && events_.size() > maxEvents_) {
        const std::size_t excess = events_.size() - maxEvents_;
        engine::Log::Warning("Analytics : the collector queue is full; dropped the " + std::to_string(excess) +
                             " oldest events");
        Forget(excess);
    }
}

std::vector<nlohmann::json> EventOutbox::Front(std::size_t count) const {
    count = std::min(count, events_.size());
    return {events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(count)};
}

void EventOutbox::DropFront(std::size_t count) { Forget(std::min(count, events_.size())); }

void EventOutbox::Forget(std::size_t count) {
    if (count == 0) return;
    events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(count));
    if (file_.empty()) return;
    // An empty queue is cheapest to say with an empty file.
    if (events_.empty()) return Compact();
    AppendLine({{kDropKey, count}});
    deadLines_ += count + 1;
    CompactIfWorthIt();
}

bool EventOutbox::AppendLine(const nlohmann::json& value) {
    if (file_.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    out << Line(value) << '\n';
    out.flush();
    if (out) return true;
    ReportFailure();
    return false;
}

void EventOutbox::CompactIfWorthIt() {
    if (deadLines_ >= std::max(kMinDeadLines, events_.size())) Compact();
}

void EventOutbox::Compact() {
    if (file_.empty()) return;
    ++compactions_;
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    const auto temp = std::filesystem::path(file_.string() + ".tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        for (const auto& e : events_) out << Line(e) << '\n';
        out.flush();
        if (!out) {
            ReportFailure();
            std::filesystem::remove(temp, ec);
            return;
        }
    }
    // Renamed over the old file, so a crash leaves either the old queue or the new one, never half of one.
    std::filesystem::rename(temp, file_, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return;
    }
    deadLines_ = 0;
}

void EventOutbox::ReportFailure() {
    if (reportedFailure_) return;
    reportedFailure_ = true;
    engine::Log::Warning("Analytics : could not keep queued events on disk");
}

}  // namespace VQX::Analytics
