/*
 * Checks the file operations below the app's data directory: making, resetting and deleting
 * folders, downloads, and loading a picture. Relative paths go through Storage::FullPath, which
 * refuses the data directory itself and whatever leads out of it. Downloads and texture loads are
 * routines, so RunToEnd starts them on the manager and steps frames until they end. Failures are
 * reported in the log, which the tests drain between steps to count lines.
 */
#include <SDL.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "framework/core/Storage.h"
#include "framework/core/VQXManager.h"
#include "tests/framework/core/FrameworkTestEnv.h"
#include "tests/support/TestHttpServer.h"

namespace VQX::Core {
namespace {

class StorageTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        UseModules("[]");
        manager = VQXManager::Instance();
        // Drops the start-up lines, as the tests below count what is logged.
        LogTexts();
    }
    // Runs a routine on the manager until it ends, with a wall-clock bound for the network.
    void RunToEnd(engine::Routine routine) {
        bool done = false;
        manager->StartCoroutine(Wrap(std::move(routine), done));
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done && std::chrono::steady_clock::now() < until) {
            Frames(1);
            // The pause gives the transfer and the test server real time to work, instead of
            // racing through frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A failed ASSERT leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(done);
    }
    static engine::Routine Wrap(engine::Routine r, bool& done) {
        co_await r;
        done = true;
    }
    // A file that cannot be opened reads as an empty string.
    std::string Read(const std::string& rel) {
        std::ifstream in(dir_ / rel, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    VQXManager* manager = nullptr;
};

TEST_F(StorageTest, DirectoriesUnderTheDataDirectory) {
    Storage::DirCreate("cache/a/b");
    EXPECT_TRUE(Storage::DirExists("cache/a/b"));
    std::ofstream(dir_ / "cache/a/b/f.txt") << "x";
    EXPECT_TRUE(Storage::FileExists("cache/a/b/f.txt"));
    // A directory does not count as a file.
    EXPECT_FALSE(Storage::FileExists("cache/a/b"));
    // Reset removes the contents and leaves an empty directory behind, while delete removes the
    // directory too.
    Storage::DirReset("cache");
    EXPECT_TRUE(Storage::DirExists("cache"));
    EXPECT_FALSE(Storage::DirExists("cache/a"));
    Storage::DirDelete("cache");
    EXPECT_FALSE(Storage::DirExists("cache"));
    Storage::DirDelete("never made");  // nothing to delete is no failure
    EXPECT_TRUE(LogTexts().empty());

    // One path climbs out directly, one is absolute and one climbs out after going down a level.
    for (const char* bad : {"../outside", "/etc", "a/../../b"}) {
        EXPECT_FALSE(Storage::FullPath(bad).has_value()) << bad;
        Storage::DirCreate(bad);
    }
    EXPECT_FALSE(std::filesystem::exists(dir_.parent_path() / "outside"));
    // Three paths with two calls each, FullPath and DirCreate, give six lines.
    EXPECT_EQ(LogTexts().size(), 6u);
}

TEST_F(StorageTest, TheDataDirectoryItselfAndLinksOutOfItAreRefused) {
    std::ofstream(dir_ / "prefs.db") << "store";
    // Lies beside the data directory and takes its name from it, so that it does not clash with
    // another test's folder.
    const auto outside = dir_.parent_path() / (dir_.filename().string() + "_outside");
    std::filesystem::create_directories(outside / "sub");
    std::ofstream(outside / "sub" / "keep.txt") << "keep";
    std::filesystem::create_directory_symlink(outside, dir_ / "away");
    std::filesystem::create_directories(dir_ / "real");
    std::filesystem::create_directory_symlink(dir_ / "real", dir_ / "inside");
    // Three links: away leads out, inside stays within the data directory, and self leads back to
    // the data directory itself.
    std::filesystem::create_directory_symlink(dir_, dir_ / "self");
    LogTexts();

    // The first four and self resolve to the data directory, and the away paths leave it. Deleting
    // or resetting any of them would destroy prefs.db or keep.txt, which are checked below.
    for (const char* bad : {"", ".", "./", "a/..", "away", "away/sub", "self"}) {
        EXPECT_FALSE(Storage::FullPath(bad).has_value()) << '"' << bad << '"';
        Storage::DirDelete(bad);
        Storage::DirReset(bad);
    }
    EXPECT_EQ(Read("prefs.db"), "store");
    EXPECT_TRUE(std::filesystem::exists(outside / "sub" / "keep.txt"));
    EXPECT_FALSE(LogTexts().empty());

    // A link that stays inside the data directory is an ordinary path.
    Storage::DirReset("inside/made");
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "real" / "made"));

    engine::Application::persistentDataPath.clear();
    EXPECT_FALSE(Storage::FullPath("cache").has_value()) << "no data directory: nothing is rooted at /";
    // This folder is outside the temporary directory, so the fixture's clean-up does not reach it.
    std::filesystem::remove_all(outside);
}

TEST_F(StorageTest, DownloadsWriteTheBodyOrNothing) {
    TestHttpServer server;
    auto answer = [](int status, const char* body) {
        TestHttpResponse r;
        r.status = status;
        r.body = body;
        return r;
    };
    server.Route("GET", "/file", [&](const TestHttpRequest&) { return answer(200, "payload bytes"); });
    server.Route("GET", "/gone", [&](const TestHttpRequest&) { return answer(404, "not here"); });

    RunToEnd(Storage::DownloadFile(server.Url("/file"), "dl/one.bin"));
    EXPECT_EQ(Read("dl/one.bin"), "payload bytes");

    RunToEnd(Storage::DownloadFile(server.Url("/gone"), "dl/two.bin"));
    // The 404 answer has a body, but it must not end up in a file.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "dl/two.bin"));
    EXPECT_TRUE(Contains(LogTexts(), "HTTP 404"));

    RunToEnd(Storage::DownloadFile2(server.Url("/file"), "dl2/three.bin"));
    EXPECT_EQ(Read("dl2/three.bin"), "payload bytes");
    auto full = engine::Application::persistentDataPath + "/dl2/three.bin";
    // Unlike a failure, success is logged with both the address and the full local path.
    EXPECT_TRUE(Contains(LogTexts(), "File downloaded: " + server.Url("/file") + " -> " + full));

    RunToEnd(Storage::DownloadFile2(server.Url("/gone"), "dl2/four.bin"));
    auto lines = LogTexts();
    // The log was drained just above, so this one line belongs to the failed download.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("File download failed: ", 0), 0u);
}

TEST_F(StorageTest, LoadTextureDecodesTheFileOrReportsIt) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    // One red and one blue pixel, so swapped colour channels or swapped pixels would be noticed.
    static_cast<uint32_t*>(s->pixels)[0] = 0xFFFF0000u;
    static_cast<uint32_t*>(s->pixels)[1] = 0xFF0000FFu;
    ASSERT_EQ(SDL_SaveBMP(s, (dir_ / "pic.bmp").c_str()), 0);
    SDL_FreeSurface(s);

    std::shared_ptr<Texture2D> got;
    bool called = false;
    RunToEnd(Storage::LoadTexture("pic.bmp", [&](std::shared_ptr<Texture2D> t) {
        called = true;
        got = std::move(t);
    }));
    ASSERT_TRUE(called);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->width, 2);
    EXPECT_EQ(got->height, 1);
    // The mask drops the top byte, so alpha is not compared.
    EXPECT_EQ(got->pixels[0] & 0xFFFFFFu, 0xFF0000u);
    EXPECT_EQ(got->pixels[1] & 0xFFFFFFu, 0x0000FFu);

    // got still holds the first picture here, so the null found below must come from the callback.
    called = false;
    RunToEnd(Storage::LoadTexture("missing.png", [&](std::shared_ptr<Texture2D> t) {
        called = true;
        got = std::move(t);
    }));
    EXPECT_TRUE(called);
    EXPECT_EQ(got, nullptr);
    auto lines = LogTexts();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("file://" + engine::Application::persistentDataPath + "/missing.png"), std::string::npos);
}

}  // namespace
}  // namespace VQX::Core
