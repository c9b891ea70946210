/*
 * Exercises the disk cache behind the picture source: a large picture leaves one file, a small one
 * leaves none, and a damaged file is ignored in favour of fresh painting. ArtLibrary's own output
 * is the reference for the pixels.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/dev/ArtGlue.h"
#include "art/ArtLibrary.h"
#include "engine/core/Application.h"
#include "engine/platform/Pictures.h"
#include "tests/support/AppHarness.h"

namespace fs = std::filesystem;

namespace {
// The error code keeps a missing folder from throwing; it counts as an empty cache.
std::vector<fs::path> CacheFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::exists(dir / "cache" / "art", ec)) return out;
    for (auto& e : fs::directory_iterator(dir / "cache" / "art")) out.push_back(e.path());
    return out;
}
}  // namespace

TEST(ArtDiskCache, BigPicturesAreKeptOnDiskAndABadFileIsPaintedAnew) {
    parlor::testing::TempDir dir;
    // Set before the first request, so the files counted below belong to this test's own folder.
    engine::Application::persistentDataPath = dir.path().string();
    parlor::InstallArtProviders();
    int w = 0, h = 0;
    const uint32_t* px = engine::PictureSource::get("bg/menu", 300, 400, w, h);
    ASSERT_NE(px, nullptr);
    auto files = CacheFiles(dir.path());
    ASSERT_EQ(files.size(), 1u) << "a big picture is written to the cache";
    auto painted = art::ArtLibrary::Get("bg/menu", 300, 400);
    // The length is in bytes, four to a pixel.
    EXPECT_EQ(std::memcmp(px, painted->px.data(), painted->px.size() * 4), 0);

    engine::PictureSource::get("icon/coin", 64, 64, w, h);
    EXPECT_EQ(CacheFiles(dir.path()).size(), 1u) << "small pictures are cheaper to paint than to read";

    // A torn file of another size is refused and the picture is painted again.
    auto name = files[0].filename().string();
    // Keeps the name up to its first dash and puts in the new size. The seven bytes written there
    // fall far short of the 512000 that 320 by 400 pixels need.
    auto other = files[0].parent_path() / (name.substr(0, name.find('-')) + "-320x400.argb");
    std::ofstream(other, std::ios::binary) << "garbage";
    px = engine::PictureSource::get("bg/menu", 320, 400, w, h);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(std::memcmp(px, art::ArtLibrary::Get("bg/menu", 320, 400)->px.data(), 320 * 400 * 4), 0);
    // This path is shared by the whole process and the folder goes away with dir.
    engine::Application::persistentDataPath.clear();
}
