#include "engine/platform/sdl/PictureCache.h"

#include <algorithm>

#include "tests/engine/platform/RenderFixture.h"

namespace {

using PictureCacheTest = RenderTest;

int Asked(const std::vector<std::tuple<std::string, int, int>>& asked, int w, int h) {
    return static_cast<int>(std::count(asked.begin(), asked.end(), std::tuple<std::string, int, int>{"white", w, h}));
}

TEST_F(PictureCacheTest, TexturesPastTheBudgetLeaveOldestFirstButNotThoseOfTheCurrentFrame) {
    auto r = Render(64, 64);
    engine::PictureCache& cache = r->drawer().pictures();
    cache.Clear();
    const std::size_t one = 100 * 100 * 4;
    cache.SetBudget(3 * one);

    // One new size a frame, as a window being resized asks for them.
    for (int frame = 0; frame < 40; ++frame) {
        ASSERT_NE(cache.Get("white", 100, 100 + frame % 20), nullptr);
        ASSERT_NE(cache.Get("white", 100, 100), nullptr);  // drawn every frame
        EXPECT_LE(cache.bytes(), 3 * one + 20 * 100 * 4) << "frame " << frame;
        cache.EndFrame();
    }
    EXPECT_EQ(Asked(asked, 100, 100), 1) << "the picture drawn every frame never left";
    EXPECT_GT(Asked(asked, 100, 105), 1) << "sizes no longer drawn left and were asked for again";

    // A frame that needs more than the budget still gets all of it.
    for (int i = 0; i < 6; ++i) ASSERT_NE(cache.Get("white", 200 + i, 100), nullptr);
    EXPECT_EQ(cache.size(), 6u);
    EXPECT_GT(cache.bytes(), cache.budget());
    cache.EndFrame();
    cache.Get("white", 10, 10);
    EXPECT_LE(cache.bytes(), cache.budget()) << "the next frame trims back to the budget";
    EXPECT_EQ(cache.Get("nobody", 10, 10), nullptr);
}

}  // namespace
