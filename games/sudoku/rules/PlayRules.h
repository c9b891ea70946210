#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "games/sudoku/rules/Grid.h"

// The rules of play as plain values: judging an entry, mistakes, rewarded lines, full board,
// complete digits, hints and the clock's text. The live components ask these and show the answer.
namespace Project::Games::Sudoku::Scripts::Rules {

enum class DifficultyMode { Easy = 0, Medium = 1, Hard = 2 };
enum class DataEntryMode { Pen = 0, Pencil = 1 };
enum class Modes { Normal = 0, Hint = 1 };

inline constexpr int kFreeHints = 2;
inline constexpr int kRestartBase = 40;  // restart and exit rebuild on this base, whatever the difficulty
inline constexpr int kDefaultLifeAfterAd = 2;

// Base number of givens of a difficulty's first puzzle: 40, 32, 27.
int BaseFor(DifficultyMode mode);
// Mistakes that end a game: 5 - mode.
inline constexpr int MaxMistakeCount(int mode) { return 5 - mode; }
// The mistakes limit shown for the drop-down's option text; -1 for an unknown text.
int MistakeCounterFor(const std::string& optionText);
std::optional<DifficultyMode> ModeForOption(const std::string& optionText);
const char* OptionText(DifficultyMode mode);

// Cell state markers, read back by the rules.
inline constexpr engine::Color kGreen{0, 1, 0, 1};
inline constexpr engine::Color kYellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr engine::Color kRed{1, 0, 0, 1};
inline constexpr engine::Color kBlack{0, 0, 0, 1};
bool SameColor(const engine::Color& a, const engine::Color& b);

// What one digit key does to the selected cell.
struct EntryOutcome {
    bool correct = false;   // the solution digit
    bool mistake = false;   // counted against the player (a wrong digit in Pen mode)
    bool gameOver = false;  // that mistake reached the limit: nothing else of the entry happens
    int lifeCount = 0;      // the mistakes counter afterwards
};
EntryOutcome JudgeEntry(const Grid& solution, CellPos at, int number, DataEntryMode mode, int lifeCount, int maxMistakes);

// Input is ignored while the mistakes counter stands at the limit.
inline bool BoardLocked(int lifeCount, int maxMistakes) { return lifeCount >= maxMistakes; }

// The nine cells of the row of second index y, the column of first index x, the box of (x, y).
std::array<CellPos, 9> RowCells(int y);
std::array<CellPos, 9> ColumnCells(int x);
std::array<CellPos, 9> BlockCells(int x, int y);
// A line or box is rewarded when every one of its cells shows a given, a correct entry or a hint.
bool LineRewarded(const std::array<engine::Color, 9>& markers);

// Element d - 1 is true when exactly nine cells hold digit d (wrong entries count).
std::array<bool, 9> CompleteDigits(const Grid& numbers);
// Every cell holds a digit; a wrong digit counts as filled.
bool BoardFull(const Grid& numbers);

// Where a press of the hint button leads.
enum class HintStep { SelectCell, Prefilled, RewardedAd, NetworkIssue, Reveal };
HintStep DecideHint(bool cellSelected, bool digitShown, bool markedWrong, int hintCount, bool online);

// "{0:00}:{1:00}": whole minutes, whole seconds.
std::string ClockText(float seconds);

// The undo and redo history: a cell stands at most once in the undo list by a new entry;
// redo hands cells back first in, first out.
struct MoveHistory {
    struct RedoStep {
        CellPos cell;
        int number = 0;
    };
    std::vector<CellPos> undoCells;
    std::vector<CellPos> redoCells;
    std::vector<int> redoNumbers;

    void Register(CellPos cell);
    // Erase takes the last entry off the undo list, whichever cell it is.
    void DropLast();
    std::optional<CellPos> LastUndo() const;
    // The last undo cell moves to the end of the redo list with the digit it shows now.
    void MoveLastToRedo(int number);
    std::optional<RedoStep> PeekRedo() const;
    // The first redo entry goes back to the end of the undo list.
    void CommitRedo();
};

}  // namespace Project::Games::Sudoku::Scripts::Rules
