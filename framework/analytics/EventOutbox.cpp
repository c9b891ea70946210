#include "framework/analytics/EventOutbox.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/log/Log.h"

namespace VQX::Analytics {
namespace {

std::string Line(const nlohmann::json& event) {
    return event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

EventOutbox::EventOutbox(std::filesystem::path file, std::size_t maxEvents)
    : file_(std::move(file)), maxEvents_(std::max<std::size_t>(maxEvents, 1)) {
    if (file_.empty()) return;
    std::ifstream in(file_, std::ios::binary);
    std::string line;
    std::size_t skipped = 0;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        auto event = nlohmann::json::parse(line, nullptr, false);
        // A line cut short by a crash mid-write is the only expected damage.
        if (event.is_discarded() || !event.is_object()) {
            ++skipped;
            continue;
        }
        events_.push_back(std::move(event));
    }
    if (skipped > 0) {
        engine::Log::Warning("Analytics : skipped " + std::to_string(skipped) + " unreadable queued events");
        Rewrite();
    }
}

void EventOutbox::Push(const nlohmann::json& event) {
    events_.push_back(event);
    // Past the bound the oldest events give way, so a collector that is down for good cannot fill the disk.
    if (!holdFront_ && events_.size() > maxEvents_) {
        const std::size_t excess = events_.size() - maxEvents_;
        engine::Log::Warning("Analytics : the collector queue is full; dropped the " + std::to_string(excess) +
                             " oldest events");
        events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(excess));
        Rewrite();
        return;
    }
    if (file_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    out << Line(event) << '\n';
    out.flush();
    if (!out && !reportedFailure_) {
        reportedFailure_ = true;
        engine::Log::Warning("Analytics : could not keep queued events on disk");
    }
}

std::vector<nlohmann::json> EventOutbox::Front(std::size_t count) const {
    count = std::min(count, events_.size());
    return {events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(count)};
}

void EventOutbox::DropFront(std::size_t count) {
    count = std::min(count, events_.size());
    if (count == 0) return;
    events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(count));
    Rewrite();
}

void EventOutbox::Rewrite() {
    if (file_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    const auto temp = std::filesystem::path(file_.string() + ".tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        for (const auto& e : events_) out << Line(e) << '\n';
        out.flush();
        if (!out) {
            if (!reportedFailure_) {
                reportedFailure_ = true;
                engine::Log::Warning("Analytics : could not keep queued events on disk");
            }
            std::filesystem::remove(temp, ec);
            return;
        }
    }
    // Renamed over the old file, so a crash leaves either the old queue or the new one, never half of one.
    std::filesystem::rename(temp, file_, ec);
    if (ec) std::filesystem::remove(temp, ec);
}

}  // namespace VQX::Analytics
