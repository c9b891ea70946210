#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/ShippedFiles.h"

namespace fs = std::filesystem;

TEST(ShippedFiles, FoundBesideTheBuildAndNeverOutsideTheAssetsFolder) {
    // A test binary in build/bin sees the source tree's assets through <bin>/../../assets.
    const fs::path dir = engine::ShippedAssetsDir();
    EXPECT_TRUE(fs::is_directory(dir / "config")) << dir;
    const auto board = engine::FindShippedFile("ludo/board.json");
    ASSERT_TRUE(board);
    EXPECT_TRUE(fs::is_regular_file(*board));
    EXPECT_EQ(board->filename(), "board.json");

    for (const char* outside : {"../CMakeLists.txt", "ludo/../../CMakeLists.txt", "/etc/hostname", "", "ludo", "ludo/no-such-board.json"})
        EXPECT_FALSE(engine::FindShippedFile(outside)) << outside;
}
