#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/App.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/scenarios/economy/EconomyDriver.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TestFiles.h"

using namespace economy_testing;
using parlor::testing::FullDisk;
using parlor::testing::TempDir;
namespace fs = std::filesystem;

namespace {
AppHarness::Options On(const fs::path& dataDir) {
    AppHarness::Options o;
    o.dataDir = dataDir;
    return o;
}

// The committed balance, read through a connection of its own, as the next launch (or a
// process that was killed) would find it.
std::optional<long long> CoinsOnDisk(const fs::path& dataDir) {
    sqlite3* db = nullptr;
    std::optional<long long> out;
    if (sqlite3_open_v2((dataDir / "prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'Coins'", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            out = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

void SpinFiveHundred(AppHarness& app) {
    Open(app, "BaseMenuController.OnSpinWheelClicked", "SpinWheel");
    app.Ok("random.queue", {{"ints", {1}}});
    app.Ok("tap", {{"target", "SpinWheel.OnSpin"}});
    app.Ok("advance", {{"seconds", 4.1}});
    ASSERT_EQ(Dialog(app)["text"], "You have earned 500 coins");
    Answer(app, "Okay");
}

bool AnythingMovedAside(const fs::path& dir) {
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find("corrupt") != std::string::npos) return true;
    return false;
}

// `parlor --automation` run in this process on the data directory: its exit code and output.
std::pair<int, std::string> RunCommandLine(const fs::path& dataDir) {
    std::vector<std::string> args = {"parlor", "--automation", "--data-dir", dataDir.string(), "--config",
                                     (dataDir / "none.json").string(), "--set", "quiet=true"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    std::istringstream in(R"({"cmd":"quit"})" "\n");
    std::ostringstream out;
    auto* oldIn = std::cin.rdbuf(in.rdbuf());
    auto* oldOut = std::cout.rdbuf(out.rdbuf());
    int code = parlor::RunApp(static_cast<int>(argv.size()), argv.data());
    std::cin.rdbuf(oldIn);
    std::cout.rdbuf(oldOut);
    return {code, out.str()};
}
}  // namespace

TEST(FullDisk, AStartOnAFullOrReadOnlyDiskRefusesToRunAndTheSaveIsThereOnceTheDiskIsBack) {
    struct Case {
        const char* how;
        std::function<void(FullDisk&)> spoil, mend;
    } cases[] = {
        {"full disk", [](FullDisk& d) { d.Fill(); }, [](FullDisk& d) { d.Free(); }},
        {"read-only disk", [](FullDisk& d) { ASSERT_TRUE(d.ReadOnly(true)); }, [](FullDisk& d) { ASSERT_TRUE(d.ReadOnly(false)); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.how);
        TempDir tmp;
        FullDisk disk(tmp.path() / "data");
        if (!disk.mounted()) GTEST_SKIP() << disk.why();
        {
            AppHarness app(On(disk.dir()));
            PastFirstStart(app);
            SpinFiveHundred(app);
            EXPECT_EQ(Coins(app), 3000);
        }
        c.spoil(disk);

        auto [code, out] = RunCommandLine(disk.dir());
        EXPECT_NE(code, 0) << "no fresh player over a save that is still there";
        nlohmann::json line = nlohmann::json::parse(out.substr(0, out.find('\n')), nullptr, false);
        EXPECT_EQ(line.value("ok", true), false) << out;
        std::string error = line.value("error", "");
        EXPECT_NE(error.find("prefs.db"), std::string::npos) << error;
        EXPECT_NE(error.find("untouched"), std::string::npos) << error;
        EXPECT_FALSE(AnythingMovedAside(disk.dir()));

        c.mend(disk);
        AppHarness again(On(disk.dir()));
        again.Ok("step", {{"frames", 2}});
        EXPECT_EQ(Coins(again), 3000);
        EXPECT_FALSE(AnythingMovedAside(disk.dir()));
    }
}

TEST(FullDisk, ProgressThatCannotBeStoredIsToldOnceAndStoredWhenSpaceIsBack) {
    TempDir tmp;
    FullDisk disk(tmp.path() / "data");
    if (!disk.mounted()) GTEST_SKIP() << disk.why();
    AppHarness app(On(disk.dir()));
    PastFirstStart(app);
    disk.Fill();

    SpinFiveHundred(app);
    EXPECT_EQ(Coins(app), 3000);
    EXPECT_NE(CoinsOnDisk(disk.dir()), 3000) << "the disk is full: this win is not stored yet";
    app.Ok("step", {{"frames", 2}});
    json d = Dialog(app);
    ASSERT_TRUE(d["shown"].get<bool>());
    EXPECT_EQ(d["title"], "Progress Not Saved");
    EXPECT_NE(d["text"].get<std::string>().find("full"), std::string::npos) << d;
    Answer(app, "Okay");
    app.Ok("advance", {{"seconds", 10}});
    EXPECT_FALSE(Dialog(app)["shown"].get<bool>()) << "one warning, not one per failed retry";
    EXPECT_TRUE(engine::PlayerPrefs::HasPendingWrites());

    disk.Free();
    app.Ok("advance", {{"seconds", 3}});
    EXPECT_FALSE(engine::PlayerPrefs::HasPendingWrites());
    EXPECT_EQ(CoinsOnDisk(disk.dir()), 3000) << "stored without a save of the player's own";
}
