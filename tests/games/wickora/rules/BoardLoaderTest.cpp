/*
 * Checks that board files are loaded and validated, using both the shipped boards and a small
 * generated one. The shipped boards are compared with the event table and with the scroll offsets
 * that bring their cells into view. For the refusals, each case damages a fresh copy of the valid
 * fixture in one way and looks for a piece of the expected message, which ties each fault to its
 * own check.
 */
#include "games/wickora/rules/BoardLoader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include <nlohmann/json.hpp>

#include "games/wickora/rules/BoardScroll.h"
#include "games/wickora/rules/EventTable.h"
#include "games/wickora/rules/MatchTypes.h"

namespace {

using namespace Wickora::Scripts::Rules;
using nlohmann::json;

std::filesystem::path AssetsRoot() {
    // The environment variable overrides the folder. Without it the path is relative, so the tests
    // must run from the directory that contains assets.
    const char* env = std::getenv("PARLOR_TEST_ASSETS");
    return env ? env : "assets";
}

// A plain 100-run board: ten rows of ten snaking upwards, with a dismissal on 4 and a four on 42.
json SmallBoard() {
    json cells = json::array();
    for (int i = 0; i < 100; ++i) {
        int row = i / 10, col = i % 10;
        // Odd rows run right to left so that consecutive cells stay neighbours. Index 10 is row 1,
        // column 9, at (468, 164), directly above index 9 at (468, 60). The step of 104 leaves a
        // gap of 8 between cells of size 96.
        if (row % 2) col = 9 - col;
        cells.push_back({-468 + 104 * col, 60 + 104 * row});
    }
    // The runs value is the destination cell and not the number of runs: a four on cell 42 leads
    // to 46.
    return {{"name", "fixture"}, {"gameType", 0},     {"lastCell", 100}, {"cellSize", 96}, {"contentHeight", 1100},
            {"cells", cells},    {"events", json::array({{{"cell", 4}, {"isOut", true}}, {{"cell", 42}, {"extraRuns", true}, {"runs", 46}}})}};
}

TEST(WickoraBoardLoader, TheTwoBoardsLoadWithEveryEventOfTheirCellsAndNoChainedDestination) {
    for (int type : {kGrid100, kGrid200}) {
        auto board = LoadBoardFor(AssetsRoot(), type);
        ASSERT_TRUE(board) << board.error();
        EXPECT_EQ(board->lastCell, LastCellOf(type));
        // The extra slot lets gridList be indexed by cell number, with cell 1 at index 1.
        ASSERT_EQ(board->gridList.size(), static_cast<size_t>(board->lastCell) + 1);
        for (const CellEvent& e : EventTable()) {
            // The event table serves both boards, so events beyond the end of the shorter one are
            // skipped.
            if (e.animIndex > board->lastCell) continue;
            const CellData& c = board->gridList[static_cast<size_t>(e.animIndex)];
            EXPECT_EQ(c.animIndex, e.animIndex) << board->name << " lacks the event of cell " << e.animIndex;
            EXPECT_EQ(c.isOut, e.kind == EventKind::Out) << e.animIndex;
            EXPECT_EQ(c.extraRuns, e.kind == EventKind::ExtraRuns) << e.animIndex;
            // Chains work (see the match tests), but the authored boards keep every destination plain.
            if (c.extraRuns) {
                // A destination with an event of its own would set off a second move, so its
                // animIndex must match no table entry.
                EXPECT_EQ(FindEvent(board->gridList[static_cast<size_t>(c.runs)].animIndex), nullptr) << e.animIndex;
            }
        }
    }
}

TEST(WickoraBoardLoader, EachScrollBandOfTheTallBoardShowsAllItsCellsAndTheShortBoardFits) {
    auto tall = LoadBoardFor(AssetsRoot(), kGrid200);
    ASSERT_TRUE(tall) << tall.error();
    EXPECT_GT(tall->contentHeight, 1920) << "the 200-run track is taller than the screen";
    const float half = tall->cellSize / 2;
    for (int i = 1; i <= tall->lastCell; ++i) {
        // Adding the band's offset turns a content position into a window position. Half a cell is
        // then allowed on both sides, so the whole cell has to be visible and not just its centre.
        const float y = tall->gridList[static_cast<size_t>(i)].y + BandOf(i).targetY;
        EXPECT_GE(y - half, 0) << "cell " << i << " is below the window at offset " << BandOf(i).targetY;
        EXPECT_LE(y + half, kViewportHeight) << "cell " << i << " is above the window at offset " << BandOf(i).targetY;
    }
    auto shortBoard = LoadBoardFor(AssetsRoot(), kGrid100);
    ASSERT_TRUE(shortBoard) << shortBoard.error();
    EXPECT_LE(shortBoard->contentHeight, kViewportHeight);
}

// Positions in the file's cells array count from 0 while messages count from 1, so changing
// cells[5] is reported as cell 6. An event entry without animIndex plays its own cell's event,
// which is why cell 4 is still checked as a dismissal.
TEST(WickoraBoardLoader, RefusesFaultyBoardsNamingTheCell) {
    struct Case {
        const char* what;
        // A null change keeps the text that isn't JSON, and an empty error marks the case that
        // must load.
        std::function<void(json&)> change;
        const char* error;
    } cases[] = {
        {"fixture as is", [](json&) {}, ""},
        {"not JSON", nullptr, "not valid JSON"},
        {"wrong last cell", [](json& b) { b["lastCell"] = 200; }, "does not match gameType"},
        {"a cell short", [](json& b) { b["cells"].erase(99); }, "holds 99 positions"},
        {"overlapping cells", [](json& b) { b["cells"][5] = b["cells"][4]; }, "cell 6: overlaps cell 5"},
        {"a jump", [](json& b) { b["cells"][50] = {-468, 900}; }, "more than two cells"},
        {"outside the content", [](json& b) { b["cells"][99] = {0, 1090}; }, "cell 100: lies outside"},
        {"dismissal not out", [](json& b) { b["events"][0].erase("isOut"); }, "cell 4: stumped must be out"},
        {"a four that is a six", [](json& b) { b["events"][1]["runs"] = 48; }, "cell 42: four carries the token 6 cells on, not 4"},
        {"runs backwards", [](json& b) { b["events"].push_back({{"cell", 20}, {"animIndex", 0}, {"extraRuns", true}, {"runs", 10}}); },
         "cell 20: extra runs to 10 must lead further on"},
        {"runs off the board", [](json& b) { b["events"].push_back({{"cell", 99}, {"animIndex", 0}, {"extraRuns", true}, {"runs", 101}}); },
         "to at most 100"},
        {"both flags", [](json& b) { b["events"][0]["extraRuns"] = true; }, "both out and extra runs"},
        {"an event on the last cell", [](json& b) { b["events"].push_back({{"cell", 100}, {"isOut", true}}); }, "is the last cell"},
        {"listed twice", [](json& b) { b["events"].push_back({{"cell", 4}, {"isOut", true}}); }, "cell 4: listed twice"},
        {"another cell's event", [](json& b) { b["events"].push_back({{"cell", 5}, {"animIndex", 18}, {"isOut", true}}); },
         "cell 5: plays the event of cell 18"},
        {"misspelt key", [](json& b) { b["event"] = json::array(); }, "unknown key \"event\""},
    };
    for (const Case& c : cases) {
        // Each case starts from a new board, so one case's damage can't reach the next.
        json board = SmallBoard();
        std::string text = "{ not json";
        if (c.change) {
            c.change(board);
            text = board.dump();
        }
        auto result = ParseBoard(text, "fixture.json");
        if (std::string(c.error).empty()) {
            EXPECT_TRUE(result) << c.what << ": " << result.error();
            continue;
        }
        ASSERT_FALSE(result) << c.what;
        // Only part of the message is compared, so its wording around that part may change freely.
        EXPECT_NE(result.error().find(c.error), std::string::npos) << c.what << ": " << result.error();
    }
    // A flag-only cell without an event is allowed: its follow-up applies without animations.
    json board = SmallBoard();
    // An animIndex of 0 stands for no event, so the check of distance against the event doesn't
    // apply and a move of two cells, 20 to 22, is accepted.
    board["events"].push_back({{"cell", 20}, {"animIndex", 0}, {"extraRuns", true}, {"runs", 22}});
    auto flagOnly = ParseBoard(board.dump(), "fixture.json");
    ASSERT_TRUE(flagOnly) << flagOnly.error();
    EXPECT_EQ(flagOnly->gridList[20].animIndex, 0);
    EXPECT_EQ(flagOnly->gridList[20].runs, 22);
}

}  // namespace
