/*
 * Walks the sound library by name and measures the samples of the clips it returns: length, peak,
 * likeness to each other and the seam of a loop. Names lists what exists, Has and Loops answer for
 * one name, and Get hands out a pointer to a clip that stays the same on later calls. The
 * commentary names are generated here from a table, so they are checked independently of the
 * library's own list.
 */
#include "art/SoundLibrary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace art {
namespace {

// Working in int lets a sample of -32768 count as 32768, so a clip touching either int16 limit
// fails the clipping check. An empty clip gives 0.
int Peak(const PcmClip& c) {
    int peak = 0;
    for (int16_t s : c.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

bool IsMusic(const std::string& name) { return name.rfind("music/", 0) == 0 || name == "BG_Music"; }

// The commentary calls of the cricket board: group number and how many calls it has.
std::vector<std::string> CommentaryNames() {
    // The table makes 44 names, from "1.1" to "12.3". Group 8 ends at "8.10" and there is no group
    // 13, which is why "8.11" and "13.1" serve as unknown names further down.
    const std::pair<int, int> groups[] = {{1, 5}, {2, 4}, {3, 3}, {4, 4}, {5, 5},  {6, 2},
                                          {7, 2}, {8, 10}, {9, 4}, {10, 1}, {11, 1}, {12, 3}};
    std::vector<std::string> names;
    for (auto [group, count] : groups)
        for (int i = 1; i <= count; ++i) names.push_back(std::to_string(group) + "." + std::to_string(i));
    return names;
}

TEST(SoundLibraryTest, EveryNameIsAShortUnclippedClipAndMusicIsLonger) {
    const auto names = SoundLibrary::Names();
    std::set<std::string> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size()) << "a name is listed twice";
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const PcmClip* c = SoundLibrary::Get(name);
        // A null clip would be dereferenced next, so this ends the whole test and leaves the
        // remaining names unchecked.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->sampleRate, 44100);
        ASSERT_FALSE(c->samples.empty());
        if (IsMusic(name)) {
            EXPECT_TRUE(SoundLibrary::Loops(name));
            EXPECT_GT(c->Length(), 5.f);
            EXPECT_LT(c->Length(), 30.f);
        } else {
            EXPECT_GT(c->Length(), 0.03f);
            EXPECT_LT(c->Length(), 3.f);
        }
        int peak = Peak(*c);
        EXPECT_LT(peak, 32767) << "clipped at the int16 limit";
        EXPECT_GT(peak, 3000) << "practically silent";
    }
}

TEST(SoundLibraryTest, TheNamesTheGamesPlayExist) {
    std::vector<std::string> required = {
        "Click", "SpinWheel", "btn_click", "DiceRoll", "PuckWalk", "PuckMove", "SnakeHiss", "Slide", "LadderClimbing",
        "ToggleTurn", "clock_tick", "InHome", "LoseSound", "YouWin", "scroll", "BG_Music", "Cheer", "Cheer_2", "Cheer_3",
        "click", "Lose", "WinScreen", "win", "music/menu", "music/game"};
    for (const auto& n : CommentaryNames()) required.push_back(n);
    for (const auto& name : required) EXPECT_TRUE(SoundLibrary::Has(name)) << name;
}

TEST(SoundLibraryTest, UnknownNamesGiveNothingAndClipsAreMadeOnce) {
    // Lookup is case-sensitive: "DiceRoll" exists while "diceroll" does not, and "Click" and
    // "click" are separate names.
    for (const char* name : {"", "8.11", "13.1", "diceroll", "music/none"}) {
        EXPECT_FALSE(SoundLibrary::Has(name)) << name;
        EXPECT_EQ(SoundLibrary::Get(name), nullptr) << name;
        EXPECT_FALSE(SoundLibrary::Loops(name)) << name;
    }
    EXPECT_EQ(SoundLibrary::Get("Click"), SoundLibrary::Get("Click"));
}

// Every commentary call is its own little tune, so a listener hears which event it was.
TEST(SoundLibraryTest, CommentaryJinglesAreDistinct) {
    const auto names = CommentaryNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            const PcmClip* a = SoundLibrary::Get(names[i]);
            const PcmClip* b = SoundLibrary::Get(names[j]);
            std::size_t n = std::min(a->samples.size(), b->samples.size());
            double diff = 0;
            // Only the length both clips share is compared, so a longer tail alone does not make
            // two calls distinct. The samples are subtracted as int, which cannot overflow.
            for (std::size_t k = 0; k < n; ++k) diff += std::abs(a->samples[k] - b->samples[k]);
            EXPECT_GT(diff / static_cast<double>(n), 500.0) << names[i] << " vs " << names[j];
        }
}

// A loop must not click where its end meets its start.
TEST(SoundLibraryTest, LoopsJoinWithoutAJump) {
    for (const auto& name : SoundLibrary::Names()) {
        if (!SoundLibrary::Loops(name)) continue;
        SCOPED_TRACE(name);
        const PcmClip* c = SoundLibrary::Get(name);
        int jump = std::abs(c->samples.front() - c->samples.back());
        // The allowed step scales with loudness: a loop peaking at 20000 may jump by at most 1999
        // between its last and first sample.
        EXPECT_LT(jump, Peak(*c) / 10);
    }
}

}  // namespace
}  // namespace art
