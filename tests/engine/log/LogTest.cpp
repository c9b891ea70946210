/*
 * Checks the three ways a log line can leave the logger: the in-memory tail that Take drains, the
 * subscribed listeners, and the rotating file. The logger is static, so its state carries over
 * from one test to the next within a process. The fixture therefore empties the tail and silences
 * stderr first, and closes the file and restores stderr afterwards.
 */
#include "engine/log/Log.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using engine::Log;
using engine::LogLevel;
using engine::LogLine;
namespace fs = std::filesystem;

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderr(false);
        // Throws away lines left by earlier tests, since the tests below count exactly what they
        // logged.
        Log::Take();
        dir_ = tmp_.path() / "logs";
    }
    void TearDown() override {
        Log::CloseFile();
        Log::SetStderr(true);
    }
    parlor::testing::TempDir tmp_;
    fs::path dir_;
};

TEST_F(LogTest, TakeReturnsLinesSinceTheLastTakeInOrder) {
    Log::Info("Initializing module safely : Ads");
    Log::Warning("slow");
    Log::Error("broken");
    auto lines = Log::Take();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[0].text, "Initializing module safely : Ads");
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    EXPECT_STREQ(Log::LevelName(lines[2].level), "error");
    EXPECT_TRUE(Log::Take().empty());
}

TEST_F(LogTest, TailIsBoundedAndKeepsTheNewest) {
    // Compared as a difference, so drops from earlier tests do not matter.
    size_t droppedBefore = Log::DroppedLines();
    for (size_t i = 0; i < Log::TailCapacity + 5; ++i) Log::Info(std::to_string(i));
    auto lines = Log::Take();
    ASSERT_EQ(lines.size(), Log::TailCapacity);
    EXPECT_EQ(lines.front().text, "5");
    EXPECT_EQ(lines.back().text, std::to_string(Log::TailCapacity + 4));
    EXPECT_EQ(Log::DroppedLines() - droppedBefore, 5u);
}

TEST_F(LogTest, ListenersGetEveryLineUntilUnsubscribed) {
    std::vector<std::string> seen;
    int id = Log::Subscribe([&](const LogLine& l) {
        seen.push_back(l.text);
        // A listener that logs must not call itself again.
        if (l.text == "echo") Log::Info("from listener");
    });
    Log::Info("one");
    Log::Info("echo");
    Log::Unsubscribe(id);
    Log::Info("after");
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "echo"}));
    auto tail = Log::Take();
    ASSERT_EQ(tail.size(), 4u);  // the listener's own line still reaches the tail
    // The order is "one", "echo", "from listener", "after": a line enters the tail before
    // listeners hear of it.
    EXPECT_EQ(tail[2].text, "from listener");
}

TEST_F(LogTest, ManyThreadsLogWithoutLosingLines) {
    // Atomic, so the count holds even if the listener runs on several logging threads at once.
    std::atomic<int> heard{0};
    int id = Log::Subscribe([&](const LogLine&) { ++heard; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 1000; ++i) Log::Info("thread " + std::to_string(t));
        });
    // Joined before unsubscribing, or lines still being logged would go unheard. The tail check
    // below also needs a TailCapacity of at least 4000.
    for (auto& th : threads) th.join();
    Log::Unsubscribe(id);
    EXPECT_EQ(Log::Take().size(), 4000u);
    EXPECT_EQ(heard.load(), 4000);
}

TEST_F(LogTest, FileRotatesAndKeepsThreeOldFiles) {
    Log::OpenFile(dir_);
    ASSERT_EQ(Log::FilePath(), dir_ / "parlor.log");
    const std::string chunk(1000, 'x');
    // About 4.5 MiB: enough to rotate four times, so the oldest file falls off.
    for (int i = 0; i < 4700; ++i) Log::Info(std::to_string(i) + " " + chunk);
    Log::Info("last line");
    Log::CloseFile();
    Log::Take();

    for (const char* name : {"parlor.log", "parlor.log.1", "parlor.log.2", "parlor.log.3"}) {
        ASSERT_TRUE(fs::exists(dir_ / name)) << name;
        // Holds only if the logger rotates before a write that would pass the limit, not after it.
        EXPECT_LE(fs::file_size(dir_ / name), Log::MaxFileBytes) << name;
    }
    EXPECT_FALSE(fs::exists(dir_ / "parlor.log.4"));
    // A rotated file falls short by less than the line that no longer fitted, a little over 1000
    // bytes, so 2000 leaves room.
    EXPECT_GT(fs::file_size(dir_ / "parlor.log.3"), Log::MaxFileBytes - 2000);

    std::ifstream current(dir_ / "parlor.log");
    std::string line, lastLine;
    while (std::getline(current, line)) lastLine = line;
    EXPECT_NE(lastLine.find("[info] last line"), std::string::npos) << lastLine;

    // Reopening appends to the current file rather than truncating it.
    auto before = fs::file_size(dir_ / "parlor.log");
    Log::OpenFile(dir_);
    Log::Error("again");
    Log::CloseFile();
    EXPECT_GT(fs::file_size(dir_ / "parlor.log"), before);
}
