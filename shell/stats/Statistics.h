#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace Project::Scripts::Stats {

// How a match ended for the player on this device.
enum class Result {
    Won,
    Lost,    // also a match left or forfeited
    Drawn,
    Played,  // pass-and-play: nobody here to win or lose
};

struct MatchResult {
    MatchResult(std::string game_, Result result_, int stake_ = 0, std::string level_ = {}, std::optional<int> seconds_ = {})
        : game(std::move(game_)), result(result_), stake(stake_), level(std::move(level_)), seconds(seconds_) {}
    std::string game;  // the game's scene name ("Snakes_Ladder", "Wickora", "TicTacToe", "Sudoku", "Ludo")
    Result result = Result::Played;
    int stake = 0;      // coins staked; counted as lost when the match is lost
    std::string level;  // Tic-Tac-Toe's computer level or Sudoku's difficulty; empty otherwise
    std::optional<int> seconds;  // a won Sudoku puzzle's time as its win screen shows it
};

// The counts of one game, or of one level or difficulty of it.
struct Tally {
    int played = 0, won = 0, lost = 0, drawn = 0;
    int streak = 0, bestStreak = 0;  // winning streaks
    std::int64_t coinsWon = 0, coinsLost = 0;
    int timedWins = 0;
    std::int64_t totalSeconds = 0;
    int bestSeconds = -1;  // -1: no timed win yet

    void Add(const MatchResult& m, int prize);
    // Won out of the matches that had a winner and a loser, in whole percent; 0 before any.
    int WinRate() const;
    nlohmann::json ToJson() const;  // with the derived win rate and average time
    static Tally FromJson(const nlohmann::json& j);
};

struct GameStats {
    Tally total;
    std::map<std::string, Tally> levels;
};

// Every game's statistics: a plain value, stored as one JSON text.
struct Statistics {
    std::map<std::string, GameStats> games;

    // Counts one ended match that paid `prize` coins.
    void Add(const MatchResult& m, int prize = 0);
    // Coins paid after the match for it (a video that doubles the prize).
    void AddWinnings(const std::string& game, int coins);
    nlohmann::json ToJson() const;
    // Unreadable text gives empty statistics (and `error` says why).
    static Statistics Parse(const std::string& text, std::string* error = nullptr);
};

// The stored statistics and their preference key.
inline constexpr const char* kKey = "Statistics";
Statistics Load();

// The one call at a match's end: pays `prize` coins (when any) and counts the match inside one
// preference group, so a crash keeps both or neither.
void Record(const MatchResult& m, int prize = 0);
// Pays coins won after the match and adds them to its game, in one group.
void PayWinnings(const std::string& game, int coins);
void Reset();

}  // namespace Project::Scripts::Stats
