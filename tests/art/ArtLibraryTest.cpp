#include "art/ArtLibrary.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace art {
namespace {

// Alpha is the top byte of a pixel, and each comparison adds 0 or 1.
int CountAlphaAtLeast(const Bitmap& b, uint32_t alpha) {
    int n = 0;
    for (uint32_t p : b.px) n += (p >> 24) >= alpha;
    return n;
}

// Share of pixels whose colour (weighted by alpha) differs by more than a fifth of full scale:
// what an eye picks out, unlike an average that a tiny shift of a large shape would dominate.
double Difference(const Bitmap& a, const Bitmap& b) {
    // Both bitmaps must have the same size, since b is read at a's indexes, and must not be empty
    // because of the division at the end.
    int n = 0;
    for (std::size_t i = 0; i < a.px.size(); ++i) {
        uint32_t p = a.px[i], q = b.px[i];
        double pa = (p >> 24) / 255.0, qa = (q >> 24) / 255.0;
        // Starts from the alpha gap, brought to the 0 to 255 scale of the colours, so a shape
        // against a clear background counts even if it is black.
        double most = std::abs(pa - qa) * 255;
        // Shifts of 0, 8 and 16 pick the three colour bytes. Weighting by alpha stops the colour
        // hidden in a clear pixel from counting.
        for (int s = 0; s < 24; s += 8) most = std::max(most, std::abs(((p >> s) & 255) * pa - ((q >> s) & 255) * qa));
        // 51 is a fifth of 255. Two opaque pixels with 200 and 140 in one channel are 60 apart and
        // count; 200 and 150 do not.
        n += most > 51;
    }
    return static_cast<double>(n) / a.px.size();
}

// Pixels covered by one outline and not the other, as a share of what either covers.
double MaskDifference(const Bitmap& a, const Bitmap& b) {
    // A pixel belongs to the outline from half alpha upwards. If 900 pixels are covered by either
    // picture and 90 by just one, the result is 0.1.
    int either = 0, one = 0;
    for (std::size_t i = 0; i < a.px.size(); ++i) {
        bool pa = (a.px[i] >> 24) >= 128, pb = (b.px[i] >> 24) >= 128;
        either += pa || pb;
        one += pa != pb;
    }
    // Two blank pictures cover nothing, so they give 0 instead of dividing by zero.
    return either ? static_cast<double>(one) / either : 0;
}

// An empty prefix matches every name, which the die search below uses to walk the whole list.
std::vector<std::string> WithPrefix(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& n : ArtLibrary::Names())
        if (n.rfind(prefix, 0) == 0) out.push_back(n);
    return out;
}

// Asks for a square, a tall and a wide size, so a picture that ignores the requested shape is
// caught.
TEST(ArtLibraryTest, EveryNameDrawsAtTheRequestedSizeWithOpaquePixels) {
    const auto names = ArtLibrary::Names();
    std::set<std::string> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size()) << "a name is listed twice";
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(ArtLibrary::Has(name));
        auto [nw, nh] = ArtLibrary::NaturalSize(name);
        EXPECT_GT(nw, 0);
        EXPECT_GT(nh, 0);
        for (auto [w, h] : {std::pair{48, 48}, std::pair{40, 90}, std::pair{90, 40}}) {
            auto b = ArtLibrary::Get(name, w, h);
            // These checks are fatal because the lines after them read through the pointer and
            // rely on the pixel count.
            ASSERT_NE(b, nullptr);
            ASSERT_EQ(b->w, w);
            ASSERT_EQ(b->h, h);
            ASSERT_EQ(b->px.size(), static_cast<std::size_t>(w * h));
            EXPECT_GT(CountAlphaAtLeast(*b, 255), 0);
            // At least a twentieth has to be faintly visible: for 48 by 48 that means more than
            // 115 of 2304 pixels.
            EXPECT_GT(CountAlphaAtLeast(*b, 32), w * h / 20) << "too little to see";
        }
    }
}

TEST(ArtLibraryTest, UnknownNamesAndBadSizesGiveNothing) {
    // Near misses around the valid names: die faces just outside 1 to 6, a lower-case spelling,
    // and numbers just past either end of a series.
    for (const char* name : {"", "Dice Red/7", "Dice Red/0", "dice red/1", "flag/Atlantis", "snake/10", "Avatar_0"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ArtLibrary::Has(name));
        EXPECT_EQ(ArtLibrary::Get(name, 32, 32), nullptr);
        EXPECT_EQ(ArtLibrary::NaturalSize(name), (std::pair{0, 0}));
    }
    // Uses a name that exists, so the size alone is to blame. The last pair has both sides at the
    // permitted maximum, which shows that the area is limited as well as each side.
    for (auto [w, h] : {std::pair{0, 32}, std::pair{32, -1}, std::pair{ArtLibrary::kMaxSide + 1, 32},
                        std::pair{ArtLibrary::kMaxSide, ArtLibrary::kMaxSide}})
        EXPECT_EQ(ArtLibrary::Get("dot", w, h), nullptr) << w << "x" << h;
}

TEST(ArtLibraryTest, PicturesAreCachedPerSizeAndStayPut) {
    auto a = ArtLibrary::Get("icon/coin", 64, 64);
    auto b = ArtLibrary::Get("icon/coin", 64, 64);
    auto c = ArtLibrary::Get("icon/coin", 32, 32);
    // Compares the pointers, not the pixels: a second request for the same size must hand out the
    // same bitmap.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(c->w, 32);
}

TEST(ArtLibraryTest, TheNamesTheGamesUseExist) {
    std::vector<std::string> required = {"dice/neutral", "token/ring", "dot", "board/snakes_ladder", "ludo/board", "ludo/rules/master1", "ludo/rules/master2",
                                         "ludo/highlight", "ttt/x", "ttt/o"};
    for (const char* design : {"Dice Default", "Dice Red", "Dice Yellow", "Dice Green", "Dice Pink", "Dice_Crystal_Blue",
                               "Dice_Crystal_Red", "Crick_Dice_Default", "Crick_Dice_Red", "Crick_Dice_Black",
                               "Crick_Dice_Green", "Crick_Dice_Blue", "Crick_Dice_Cyan", "Crick_Dice_Fire"})
        for (int face = 1; face <= 6; ++face) required.push_back(std::string(design) + "/" + std::to_string(face));
    for (const char* piece : {"S_Default_Puck", "S_Crown_Puck", "S_Ship_Puck", "S_Pen_Puck", "S_Egypt_Puck", "S_Mush_Puck",
                              "S_Rocket_Puck", "S_Ice_Puck", "S_Car_Puck", "C_Default_Puck", "C_Crown_Puck", "C_Egg_Puck",
                              "C_Pearl_Puck", "C_Egypt_Puck", "C_Rocket_Puck", "C_Pen_Puck", "C_Car_Puck", "C_Ice_Puck"})
        required.push_back(piece);
    for (const char* team : {"India", "Pakistan", "Australia", "South Africa", "England", "West Indies", "New Zealand",
                             "Sri Lanka", "Ireland", "Bangladesh", "Afghanistan", "Zimbabwe", "Global"})
        required.push_back(std::string("flag/") + team);
    for (int i = 1; i <= 9; ++i) required.push_back("snake/" + std::to_string(i));
    for (int i = 1; i <= 8; ++i) required.push_back("Avatar_" + std::to_string(i));
    for (int seat = 0; seat < 4; ++seat) required.push_back("token/" + std::to_string(seat));
    for (const char* colour : {"red", "green", "yellow", "blue"}) {
        required.push_back(std::string("ludo/pawn/") + colour);
        required.push_back(std::string("ludo/joint/") + colour);
    }
    for (const char* icon : {"coin", "sound_on", "sound_off", "music_on", "music_off", "pause", "back", "close", "info",
                             "lock", "crown", "hint", "notes_on", "notes_off", "undo", "redo", "erase"})
        required.push_back(std::string("icon/") + icon);
    for (const char* bg : {"menu", "snakes_ladder/0", "snakes_ladder/1", "snakes_ladder/2", "wickora", "tictactoe", "sudoku", "ludo"})
        required.push_back(std::string("bg/") + bg);
    for (int i : {2, 18}) required.push_back("emoji/" + std::to_string(i));
    for (const auto& name : required) EXPECT_TRUE(ArtLibrary::Has(name)) << name;
}

// Every design of a family must be told apart at a glance, so no two may look nearly alike.
TEST(ArtLibraryTest, DesignsOfAFamilyDifferPairwise) {
    struct Family {
        std::vector<std::string> names;
        int w, h;
        double threshold;
    };
    // Thresholds are shares of pixels that visibly differ; a die face differs from the next by one pip.
    std::vector<Family> families = {
        {WithPrefix("S_"), 64, 64, 0.1},       {WithPrefix("C_"), 64, 64, 0.1},         {WithPrefix("Avatar_"), 64, 64, 0.1},
        {WithPrefix("flag/"), 72, 48, 0.05},    {WithPrefix("snake/"), 40, 160, 0.1},    {WithPrefix("ladder/"), 30, 160, 0.04},
        {WithPrefix("slide/"), 30, 160, 0.1},  {WithPrefix("emoji/"), 64, 64, 0.01},    {WithPrefix("icon/"), 64, 64, 0.03},
        {WithPrefix("bg/"), 54, 96, 0.1},      {WithPrefix("token/"), 64, 64, 0.1},     {WithPrefix("ludo/pawn/"), 48, 60, 0.1},
        {WithPrefix("ludo/joint/"), 66, 60, 0.1},       {WithPrefix("snakes_ladder/rules/"), 120, 84, 0.01},
        {WithPrefix("ludo/rules/"), 100, 100, 0.01},
    };
    std::vector<std::string> dieDesigns;
    for (const auto& n : WithPrefix(""))
        if (n.size() > 2 && n.compare(n.size() - 2, 2, "/1") == 0 && n.find("Dice") != std::string::npos)
            dieDesigns.push_back(n.substr(0, n.size() - 2));
    ASSERT_EQ(dieDesigns.size(), 14u);
    for (int face = 1; face <= 6; ++face) {
        Family sameFace{{}, 64, 64, 0.1};
        for (const auto& d : dieDesigns) sameFace.names.push_back(d + "/" + std::to_string(face));
        if (face == 1) sameFace.names.push_back("dice/neutral");
        families.push_back(sameFace);
    }
    for (const auto& d : dieDesigns) {
        Family faces{{}, 64, 64, 0.012};
        for (int face = 1; face <= 6; ++face) faces.names.push_back(d + "/" + std::to_string(face));
        families.push_back(faces);
    }
    for (const Family& f : families) {
        ASSERT_GE(f.names.size(), 2u);
        for (std::size_t i = 0; i < f.names.size(); ++i)
            for (std::size_t j = i + 1; j < f.names.size(); ++j) {
                auto a = ArtLibrary::Get(f.names[i], f.w, f.h);
                auto b = ArtLibrary::Get(f.names[j], f.w, f.h);
                ASSERT_TRUE(a && b);
                EXPECT_GT(Difference(*a, *b), f.threshold) << f.names[i] << " vs " << f.names[j];
            }
    }
}

// Seats must stay apart for colour-blind players: the outlines differ, not only the hue.
TEST(ArtLibraryTest, SeatPiecesDifferInShapeNotOnlyColour) {
    // Pawns share their body and differ by the head, so less of their outline changes.
    for (auto [prefix, threshold] : {std::pair{"token/", 0.1}, std::pair{"ludo/pawn/", 0.04}}) {
        // Collects the seat pieces by prefix; the ring shares the token prefix but is not one of
        // the four seats.
        std::vector<std::string> seats;
        for (const auto& n : WithPrefix(prefix))
            if (n != "token/ring") seats.push_back(n);
        ASSERT_EQ(seats.size(), 4u) << prefix;
        for (std::size_t i = 0; i < seats.size(); ++i)
            for (std::size_t j = i + 1; j < seats.size(); ++j) {
                auto a = ArtLibrary::Get(seats[i], 64, 64);
                auto b = ArtLibrary::Get(seats[j], 64, 64);
                // Looks at the outlines alone, so two pieces of the same shape in different
                // colours score 0 and fail.
                EXPECT_GT(MaskDifference(*a, *b), threshold) << seats[i] << " vs " << seats[j];
            }
    }
}

TEST(ArtLibraryTest, StretchablePicturesRunHeadToTailAlongTheirLength) {
    for (const auto& name : WithPrefix("snake/")) {
        SCOPED_TRACE(name);
        auto b = ArtLibrary::Get(name, 60, 400);
        // The first and last rows that hold a fully opaque pixel. If there is none, last stays at
        // -1 and the second check below fails.
        int first = -1, last = -1;
        for (int y = 0; y < b->h; ++y)
            for (int x = 0; x < b->w; ++x)
                if ((b->At(x, y) >> 24) == 255) {
                    if (first < 0) first = y;
                    last = y;
                }
        // The snake has to reach within 40 rows of both ends of the 400.
        EXPECT_LT(first, 40);
        EXPECT_GT(last, 360);
        // The head is the wide end, at the top.
        auto width = [&](int y) {
            int n = 0;
            for (int x = 0; x < b->w; ++x) n += (b->At(x, y) >> 24) >= 128;
            return n;
        };
        // Measured a little inside each tip, where the shape has some width. With an extent of
        // rows 5 to 395, rows 25 and 385 are compared.
        EXPECT_GT(width(first + 20), width(last - 10));
    }
}

}  // namespace
}  // namespace art

namespace art {
namespace {

TEST(ArtCacheTest, TheLeastRecentlyUsedPicturesLeaveAtTheBudgetWhileHoldersKeepTheirs) {
    // Earlier tests have filled the shared cache, which would upset the counts below.
    ArtLibrary::ClearCache();
    const std::size_t before = ArtLibrary::CacheBudget();
    // Bytes in one 100 by 100 picture, 40000, so the budget of 120000 holds exactly three.
    const std::size_t one = 100 * 100 * 4;
    ArtLibrary::SetCacheBudget(3 * one);
    auto first = ArtLibrary::Get("icon/coin", 100, 100);
    auto second = ArtLibrary::Get("icon/star", 100, 100);
    auto third = ArtLibrary::Get("icon/lock", 100, 100);
    // This hit reorders the cache: the star is now the oldest, ahead of the lock and the coin.
    EXPECT_EQ(ArtLibrary::Get("icon/coin", 100, 100), first) << "a hit, and now the most recently used";
    // A fourth picture does not fit, so the star has to leave.
    auto fourth = ArtLibrary::Get("icon/home", 100, 100);
    EXPECT_EQ(ArtLibrary::CacheCount(), 3u);
    EXPECT_LE(ArtLibrary::CacheBytes(), 3 * one);
    EXPECT_EQ(ArtLibrary::Get("icon/coin", 100, 100), first) << "recently used, so kept";
    auto again = ArtLibrary::Get("icon/star", 100, 100);
    // The test still holds the old star, so its address cannot be reused and different pointers do
    // prove a new painting.
    EXPECT_NE(again, second) << "the oldest left and is painted anew";
    EXPECT_EQ(again->px, second->px) << "the holder's copy stayed valid and the same";

    // A resize storm: one new size after another stays within the budget.
    for (int w = 100; w < 160; ++w) {
        // Even the largest, 159 by 159, takes 101124 bytes and fits by itself, so the budget can
        // be kept by dropping older sizes.
        ASSERT_TRUE(ArtLibrary::Get("bg/menu", w, w));
        EXPECT_LE(ArtLibrary::CacheBytes(), 3 * one) << w;
    }
    // Takes 720000 bytes, six times the budget. Holding on to it keeps the pointer comparison
    // below meaningful.
    auto huge = ArtLibrary::Get("bg/menu", 300, 600);
    ASSERT_TRUE(huge);
    EXPECT_NE(ArtLibrary::Get("bg/menu", 300, 600), huge) << "larger than the whole budget: handed out, not kept";
    // Budget and cache outlive the test, so both are put back for whatever runs next.
    ArtLibrary::SetCacheBudget(before);
    ArtLibrary::ClearCache();
}

}  // namespace
}  // namespace art
