#include <gtest/gtest.h>

#include "shell/stats/Statistics.h"

using namespace Project::Scripts::Stats;

TEST(Statistics, CountsStreaksCoinsAndWinRateByResult) {
    Statistics s;
    s.Add({"Snakes_Ladder", Result::Won, 100}, 200);
    s.Add({"Snakes_Ladder", Result::Won, 100}, 200);
    s.Add({"Snakes_Ladder", Result::Lost, 300});
    s.Add({"Snakes_Ladder", Result::Played});  // pass-and-play: played, and the streak is left alone
    s.Add({"Snakes_Ladder", Result::Won, 100}, 200);
    s.AddWinnings("Snakes_Ladder", 200);
    const Tally& t = s.games["Snakes_Ladder"].total;
    EXPECT_EQ(t.played, 5);
    EXPECT_EQ(t.won, 3);
    EXPECT_EQ(t.lost, 1);
    EXPECT_EQ(t.streak, 1);
    EXPECT_EQ(t.bestStreak, 2);
    EXPECT_EQ(t.coinsWon, 800);
    EXPECT_EQ(t.coinsLost, 300);
    EXPECT_EQ(t.WinRate(), 75) << "won out of the matches with a result, not out of every one played";
    EXPECT_EQ(Tally{}.WinRate(), 0);

    // A staked draw is neither won nor lost, but its stake is gone.
    s.Add({"Ludo", Result::Drawn, 500});
    const Tally& ludo = s.games["Ludo"].total;
    EXPECT_EQ(ludo.drawn, 1);
    EXPECT_EQ(ludo.lost, 0);
    EXPECT_EQ(ludo.coinsLost, 500);
}

TEST(Statistics, LevelsKeepTheirOwnCountsAndSudokuTimes) {
    Statistics s;
    s.Add({"TicTacToe", Result::Won, 0, "Hard"});
    s.Add({"TicTacToe", Result::Drawn, 0, "Hard"});
    s.Add({"TicTacToe", Result::Lost, 0, "Easy"});
    EXPECT_EQ(s.games["TicTacToe"].total.played, 3);
    EXPECT_EQ(s.games["TicTacToe"].levels["Hard"].won, 1);
    EXPECT_EQ(s.games["TicTacToe"].levels["Hard"].drawn, 1);
    EXPECT_EQ(s.games["TicTacToe"].levels["Hard"].streak, 0) << "a draw ends a streak";
    EXPECT_EQ(s.games["TicTacToe"].levels["Easy"].lost, 1);
    EXPECT_EQ(s.games["TicTacToe"].levels["Hard"].WinRate(), 50);

    s.Add({"Sudoku", Result::Won, 0, "Easy", 300});
    s.Add({"Sudoku", Result::Won, 0, "Easy", 181});
    s.Add({"Sudoku", Result::Lost, 0, "Easy"});
    const Tally& easy = s.games["Sudoku"].levels["Easy"];
    EXPECT_EQ(easy.bestSeconds, 181);
    EXPECT_EQ(easy.ToJson()["averageSeconds"], 241) << "(300 + 181) / 2, rounded";
    EXPECT_EQ(easy.ToJson()["bestSeconds"], 181);
    EXPECT_TRUE(s.games["Sudoku"].levels["Hard"].ToJson()["bestSeconds"].is_null());
}

TEST(Statistics, StoredTextReadsBackAndUnreadableTextStartsAfresh) {
    Statistics s;
    s.Add({"Ludo", Result::Won, 500}, 1000);
    s.Add({"Sudoku", Result::Won, 0, "Medium", 95});
    Statistics back = Statistics::Parse(s.ToJson().dump());
    EXPECT_EQ(back.ToJson(), s.ToJson());

    for (const char* bad : {"{not json", "[1,2]", "\"text\""}) {
        std::string error;
        EXPECT_TRUE(Statistics::Parse(bad, &error).games.empty()) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    // A hand-edited record with a wrong type keeps what it can.
    Statistics partial = Statistics::Parse(R"({"Ludo":{"played":"three","won":2},"Wickora":7})");
    EXPECT_EQ(partial.games["Ludo"].total.played, 0);
    EXPECT_EQ(partial.games["Ludo"].total.won, 2);
    EXPECT_EQ(partial.games.count("Wickora"), 0u);
}
