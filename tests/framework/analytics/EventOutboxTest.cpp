/*
 * Checks a bounded event queue that survives restarts through a file of JSON lines. The tests fill
 * or prepare the file, open a new EventOutbox on the same path and compare the names it returns
 * with the expected ones. Pushed events are appended, a $drop line removes that many from the
 * front when the file is read, and whole rewrites are kept rare.
 */
#include "framework/analytics/EventOutbox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "tests/support/TestFiles.h"

using nlohmann::json;
using VQX::Analytics::EventOutbox;

namespace {

json Event(int n) { return {{"id", "s-" + std::to_string(n)}, {"name", "E" + std::to_string(n)}}; }

std::vector<std::string> Names(const std::vector<json>& events) {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(e["name"]);
    return out;
}

// Both ends are included: Expected(5, 11) gives the seven names E5 to E11.
std::vector<std::string> Expected(int from, int to) {
    std::vector<std::string> out;
    for (int n = from; n <= to; ++n) out.push_back("E" + std::to_string(n));
    return out;
}

class EventOutboxTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::Take(); }
    std::filesystem::path File() const { return dir_.path() / "queue.jsonl"; }
    parlor::testing::TempDir dir_;
};

TEST_F(EventOutboxTest, AFullQueueAppendsInsteadOfRewritingAndReloadsTheNewestEvents) {
    // The newest 300 of 3000 events are E2701 to E3000. At most 2 * 3000 / 300 = 20 rewrites are
    // allowed, against 2700 if each push past the bound made one.
    constexpr int kMax = 300, kPushed = 3000;
    {
        EventOutbox queue(File(), kMax);
        for (int n = 1; n <= kPushed; ++n) queue.Push(Event(n));
        EXPECT_EQ(queue.Size(), static_cast<std::size_t>(kMax));
        // A whole rewrite now and then, not one for each event past the bound.
        EXPECT_LE(queue.compactions(), static_cast<std::size_t>(2 * kPushed / kMax));
        EXPECT_EQ(Names(queue.Front(kMax)), Expected(kPushed - kMax + 1, kPushed));
    }
    EventOutbox reloaded(File(), kMax);
    EXPECT_EQ(Names(reloaded.Front(kMax)), Expected(kPushed - kMax + 1, kPushed));
}

TEST_F(EventOutboxTest, DeliveredEventsStayGoneAfterAReloadAndAnEmptyQueueLeavesAnEmptyFile) {
    {
        EventOutbox queue(File(), 100);
        for (int n = 1; n <= 10; ++n) queue.Push(Event(n));
        queue.DropFront(4);
        queue.Push(Event(11));
    }
    {
        EventOutbox reloaded(File(), 100);
        EXPECT_EQ(Names(reloaded.Front(100)), Expected(5, 11));
        // Ten pushed, four dropped and one more pushed left seven events, so this empties the
        // queue.
        reloaded.DropFront(7);
    }
    EXPECT_TRUE(parlor::testing::ReadLines(File()).empty());
    EXPECT_TRUE(EventOutbox(File(), 100).Empty());
}

TEST_F(EventOutboxTest, CrashLeftoversReloadToWhatWasQueued) {
    struct Case {
        const char* name;
        std::string tail;        // what a crash left after E1..E3
        std::vector<std::string> expected;
    };
    const std::string events = Event(1).dump() + "\n" + Event(2).dump() + "\n" + Event(3).dump() + "\n";
    const Case cases[] = {
        {"a cut event line", "{\"id\":\"s-4\",\"na", Expected(1, 3)},
        {"a cut drop marker", "{\"$dr", Expected(1, 3)},
        {"a whole drop marker", "{\"$drop\":2}\n", Expected(3, 3)},
        // The file bound is 2 here: the event that arrived before its marker was written pushes the oldest out.
        {"no marker after a push past the bound", "", Expected(2, 3)},
    };
    for (const auto& c : cases) {
        std::ofstream(File(), std::ios::trunc) << events << c.tail;
        // The bound comes from the case name: only the last one contains the word bound and gets
        // 2, so renaming a case can change its result.
        const std::size_t bound = std::string(c.name).find("bound") != std::string::npos ? 2 : 100;
        {
            EventOutbox queue(File(), bound);
            EXPECT_EQ(Names(queue.Front(100)), c.expected) << c.name;
            // The new event must start on a line of its own; joined to a cut tail it would be lost
            // on the next load.
            queue.Push(Event(9));
        }
        auto expected = c.expected;
        expected.push_back("E9");
        // With the bound of 2, E2, E3 and E9 are one too many, so E2 goes.
        if (expected.size() > bound) expected.erase(expected.begin());
        EXPECT_EQ(Names(EventOutbox(File(), bound).Front(100)), expected) << c.name << ": appending after the damage";
    }
}

}  // namespace
