#include "engine/time/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include "engine/process/ProcessReset.h"

namespace engine {
namespace {

std::atomic<int64_t> g_offsetTicks{0};

struct MachineTime { DateTime utc; DateTime local; };

MachineTime ReadMachine() {
    auto now = std::chrono::system_clock::now();
    int64_t sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100;
    DateTime utc = DateTime::FromTicks(DateTime::UnixEpochTicks + sinceEpoch);

    // The zone's offset for this instant, taken from the C library so DST is honoured.
    std::time_t secs = static_cast<std::time_t>(sinceEpoch / TimeSpan::TicksPerSecond);
    std::tm lt{};
    localtime_r(&secs, &lt);
    return MachineTime{utc, utc.Add(TimeSpan::FromTicks(int64_t(lt.tm_gmtoff) * TimeSpan::TicksPerSecond))};
}

TimeSpan OffsetNow() { return TimeSpan{g_offsetTicks.load(std::memory_order_relaxed)}; }

}  // namespace

DateTime Clock::Now() { return ReadMachine().local.Add(OffsetNow()); }
DateTime Clock::UtcNow() { return ReadMachine().utc.Add(OffsetNow()); }
DateTime Clock::MachineNow() { return ReadMachine().local; }

// UtcNow moves by the same amount: with the machine at 10:00 local, setting 12:00 stores two
// hours.
void Clock::SetNow(DateTime localNow) { SetOffset(localNow - ReadMachine().local); }

// A failed exchange reloads cur, so advances made concurrently both count.
void Clock::Advance(TimeSpan by) {
    int64_t cur = g_offsetTicks.load();
    while (!g_offsetTicks.compare_exchange_weak(cur, TimeSpan::SaturatingAdd(cur, by.ticks))) {
    }
}

void Clock::SetOffset(TimeSpan offset) { g_offsetTicks.store(offset.ticks); }
TimeSpan Clock::Offset() { return OffsetNow(); }
void Clock::Reset() { g_offsetTicks.store(0); }

}  // namespace engine

PARLOR_PROCESS_RESET("clock offset", Stores, engine::Clock::Reset())
