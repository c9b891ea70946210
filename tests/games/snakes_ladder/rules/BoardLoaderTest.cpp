/*
 * Checks how board sets are read from JSON and from disk. A table of faulty texts goes through
 * ParseBoardSet, and each must be refused with a message that tells an editor where the fault is.
 * The other tests follow a good set into its squares, load files by game type from an assets root,
 * and finally load the real board sets, which therefore have to satisfy the same rules.
 */
#include "games/snakes_ladder/rules/BoardLoader.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "games/snakes_ladder/rules/MatchTypes.h"
#include "tests/support/TestFiles.h"

namespace {

using namespace Snakes_Ladder::Scripts::Rules;

// One board named "b" in a Classic set.
std::string OneBoard(const std::string& body) {
    // The body is spliced in as further keys after the name, so it needs no leading comma. An
    // empty body would leave a trailing comma, which JSON does not allow.
    return R"({"gameType": 0, "boards": [{"name": "b", )" + body + "}]}";
}

struct BadCase {
    const char* what;
    std::string json;
    // Only a part of the message is compared, so a case can leave out the file name or the end of
    // the sentence.
    const char* message;  // the error must contain this
};

class RejectsBadBoardTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(RejectsBadBoardTest, NamesTheFileTheBoardAndTheSquare) {
    const BadCase& c = GetParam();
    const auto set = ParseBoardSet(c.json, "test.json");
    // Reading error() is only valid when no set was returned, so the test stops here if the faulty
    // text was accepted.
    ASSERT_FALSE(set) << c.what;
    EXPECT_NE(set.error().find(c.message), std::string::npos) << c.what << "\n  got: " << set.error();
    // A search backwards from position 0 can only match at the very start, so this checks that the
    // message begins with the file name passed to the parser.
    EXPECT_EQ(set.error().rfind("test.json: ", 0), 0u) << set.error();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RejectsBadBoardTest,
    ::testing::Values(
        BadCase{"not JSON", "{\"gameType\": 0,", "not valid JSON"},
        BadCase{"no game type", R"({"boards": []})", "\"gameType\" must be a whole number"},
        BadCase{"unknown game type", R"({"gameType": 3, "boards": [{}]})", "gameType 3 is not 0, 1 or 2"},
        BadCase{"no boards", R"({"gameType": 0, "boards": []})", "at least one board"},
        BadCase{"ladder past 100", OneBoard(R"("ladders": [[40, 101]])"),
                "board 0 \"b\", square 40: ladder target 101 is outside 0..100"},
        BadCase{"snake below the start", OneBoard(R"("snakes": [[30, -1, 1]])"),
                "board 0 \"b\", square 30: snake target -1 is outside 0..100"},
        BadCase{"effect on the last square", OneBoard(R"("snakes": [[100, 40, 1]])"),
                "square 100: snake must start on a square from 1 to 99"},
        BadCase{"effect on the start", OneBoard(R"("ladders": [[0, 40]])"),
                "square 0: ladder must start on a square from 1 to 99"},
        BadCase{"two effects on a square", OneBoard(R"("ladders": [[30, 60]], "snakes": [[30, 5, 2]])"),
                "square 30: carries more than one effect (ladder and snake)"},
        BadCase{"two slides on a square", OneBoard(R"("slides": [[30, 20], [30, 10]])"),
                "square 30: carries more than one effect (slide and slide)"},
        BadCase{"snake going up", OneBoard(R"("snakes": [[20, 30, 1]])"),
                "square 20: snake must go down, but ends on 30"},
        BadCase{"slide going nowhere", OneBoard(R"("slides": [[20, 20]])"),
                "square 20: slide must go down, but ends on 20"},
        BadCase{"ladder going down", OneBoard(R"("ladders": [[50, 10]])"),
                "square 50: ladder must go up, but ends on 10"},
        BadCase{"snakeId 0", OneBoard(R"("snakes": [[50, 10, 0]])"), "square 50: snakeId 0 is outside 1..9"},
        BadCase{"snakeId 10", OneBoard(R"("snakes": [[50, 10, 10]])"), "square 50: snakeId 10 is outside 1..9"},
        BadCase{"ladder and snake in a loop", OneBoard(R"("ladders": [[10, 50]], "snakes": [[50, 10, 3]])"),
                "square 10: effects from here loop and never reach a plain square"},
        BadCase{"snake without id", OneBoard(R"("snakes": [[50, 10]])"),
                "board 0 \"b\": snakes entry 0 must be [from, to, snakeId]"},
        BadCase{"fraction", OneBoard(R"("ladders": [[2, 20], [1.5, 20]])"),
                "ladders entry 1 must be [from, to] of whole numbers"},
        BadCase{"misspelt list", OneBoard(R"("snake": [[50, 10, 1]])"), "board 0 \"b\": unknown key \"snake\""},
        BadCase{"fault on a later board",
                R"({"gameType": 1, "boards": [{"name": "ok"}, {"name": "bad", "ladders": [[7, 3]]}]})",
                "board 1 \"bad\", square 7: ladder must go up"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores: "ladder past 100" becomes
        // "ladder_past_100". Two cases whose texts differ only in punctuation would clash.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(BoardLoaderTest, ReadsABoardIntoItsSquares) {
    const auto set = ParseBoardSet(
        R"({"gameType": 2, "boards": [{"name": "x"}, {"name": "y",
            "ladders": [[4, 25]], "snakes": [[99, 41, 8]], "slides": [[60, 52]]}]})",
        "t.json");
    // The set is dereferenced below, so a parse error has to end the test here and show its
    // message.
    ASSERT_TRUE(set) << set.error();
    EXPECT_EQ(set->gameType, kPlt);
    ASSERT_EQ(set->boards.size(), 2u);
    const Board& y = set->boards[1];
    EXPECT_EQ(y.name, "y");
    // The index is the board's position in the list, counted from 0, so the second board has 1.
    EXPECT_EQ(y.index, 1);
    // gridList is indexed by the square number itself, with no shift by one: the ladder [4, 25]
    // sits in entry 4.
    EXPECT_TRUE(y.gridList[4].IsLadder);
    EXPECT_EQ(y.gridList[4].ladderClimbIndex, 25);
    EXPECT_TRUE(y.gridList[99].IsSnake);
    EXPECT_EQ(y.gridList[99].snakeBiteIndex, 41);
    EXPECT_EQ(y.gridList[99].snakeId, 8);
    EXPECT_TRUE(y.gridList[60].IsSlide);
    EXPECT_EQ(y.gridList[60].slideIndex, 52);
    // A square named in none of the three lists has no effect.
    EXPECT_EQ(y.EffectAt(50).kind, EffectKind::None);
}

TEST(BoardLoaderTest, RefusesAMissingFileAndASetOfTheWrongType) {
    const auto missing = LoadBoardSet("/nonexistent/boards.json");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("/nonexistent/boards.json: cannot be opened"), std::string::npos);

    parlor::testing::TempDir tmp;
    const auto root = tmp.path();
    // Opening an output file does not create its parent folders, so without this the write below
    // would silently produce nothing.
    std::filesystem::create_directories(root / "snakes_ladder" / "boards");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded. The text declares type 0 in the place where the Adder set, type 1,
    // is expected.
    std::ofstream(BoardSetPath(root, kAdder)) << R"({"gameType": 0, "boards": [{}]})";
    const auto wrong = LoadBoardSetFor(root, kAdder);
    ASSERT_FALSE(wrong);
    // The type is what gets reported, although the board itself is an empty object. The message
    // carries the bare file name, not the temporary path.
    EXPECT_EQ(wrong.error(), "adder.json: declares gameType 0, expected 1");
    // Type 7 is none of 0, 1 and 2, so no set may come back.
    EXPECT_FALSE(LoadBoardSetFor(root, 7));
}

// Finds the assets for the test of the real boards. The environment variable wins over the path
// built in at compile time; with neither, the path is empty and the caller fails.
std::filesystem::path AssetsRoot() {
    if (const char* env = std::getenv("PARLOR_TEST_ASSETS")) return env;
#ifdef PARLOR_SOURCE_ASSETS
    return PARLOR_SOURCE_ASSETS;
#else
    return {};
#endif
}

TEST(BoardLoaderTest, EveryShippedBoardSetLoads) {
    const auto root = AssetsRoot();
    ASSERT_FALSE(root.empty()) << "PARLOR_TEST_ASSETS is not set";
    const struct {
        int gameType;
        // A lower bound, so that adding boards to a set does not break the test, while losing some
        // does.
        size_t atLeast;
    } sets[] = {{kClassic, 7}, {kAdder, 3}, {kPlt, 2}};
    for (const auto& s : sets) {
        const auto set = LoadBoardSetFor(root, s.gameType);
        ASSERT_TRUE(set) << set.error();
        EXPECT_GE(set->boards.size(), s.atLeast) << BoardSetFileName(s.gameType);
        for (const Board& b : set->boards) {
            // Each board needs at least one ladder and at least one snake; slides are optional.
            EXPECT_FALSE(b.ladders.empty() || b.snakes.empty()) << b.name;
            // Shipped boards leave square 1 plain: a ladder there would make 1 the best first roll.
            EXPECT_EQ(b.EffectAt(1).kind, EffectKind::None) << b.name;
        }
    }
}

}  // namespace
