#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "games/sudoku/rules/BoardValue.h"
#include "games/sudoku/rules/Grid.h"

// The rules of play on the board value: judging an entry, what each move does to a cell,
// mistakes, rewarded lines, full board, complete digits, hints and the clock's text. The live
// components ask these and paint the answer.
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
bool LineRewarded(const Board& board, const std::array<CellPos, 9>& cells);

// What the moves do to a cell's value.
// A fresh puzzle: every cell its solution as a given, the hidden cells open and empty.
Board NewBoard(const Grid& solution, const std::vector<HiddenCell>& hidden);
// A digit key on an editable cell, judged by `correct`: in Pen mode the entry with the right or
// wrong picture; in Pencil mode a note mark beside the digits (the digit hides, the cell opens).
void Enter(CellValue& cell, int number, bool correct, DataEntryMode mode);
// Erase and undo: the cell empty, open and editable, notes gone.
void Clear(CellValue& cell);
// Redo: the digit back with the plain picture and the marker as it stands (a note in Pencil mode).
void Redo(CellValue& cell, int number, DataEntryMode mode);
// A hint: the solution, plain, yellow and locked.
void RevealHint(CellValue& cell);
// A rewarded line: the right-digit picture; `editable` opens the cell as well (a kept correct entry).
void Gratify(CellValue& cell, bool editable);
// A difficulty's board rebuilt from its record's digits and lists (a record whose kept board was
// dropped by a reset): digits as givens, then the wrong, rewarded and right cells, hints locked.
Board BoardFromRecord(const Grid& numbers, const Grid& solution, const std::vector<CellPos>& wrong,
                      const std::vector<CellPos>& gratification, const std::vector<CellPos>& right,
                      const std::vector<CellPos>& hintPositions);

// Element d - 1 is true when exactly nine cells hold digit d (wrong entries count).
std::array<bool, 9> CompleteDigits(const Grid& numbers);
// Every cell holds a digit; a wrong digit counts as filled.
bool BoardFull(const Grid& numbers);

// Where a press of the hint button leads.
enum class HintStep { SelectCell, Prefilled, RewardedAd, NetworkIssue, Reveal };
HintStep DecideHint(bool cellSelected, bool digitShown, bool markedWrong, int hintCount, bool online);
// Erase acts on an editable cell that is not a hint.
enum class EraseStep { Refused, Ignored, Clear };
EraseStep DecideErase(const CellValue* selected);

// "{0:00}:{1:00}": whole minutes, whole seconds.
std::string ClockText(float seconds);

// The undo and redo history: a cell stands at most once in the undo list by a new entry;
// redo hands cells back first in, first out, each with the cell's value when it was undone.
struct MoveHistory {
    struct RedoStep {
        CellPos cell;
        CellValue value;  // as it was when undone; redo brings back its digit
        int number() const { return value.entry; }
    };
    std::vector<CellPos> undoCells;
    std::vector<CellPos> redoCells;
    std::vector<CellValue> redoValues;

    void Register(CellPos cell);
    // Erase takes the last entry off the undo list, whichever cell it is.
    void DropLast();
    std::optional<CellPos> LastUndo() const;
    // The last undo cell moves to the end of the redo list with its value as it stands now.
    void MoveLastToRedo(const CellValue& value);
    std::vector<int> RedoNumbers() const;
    std::optional<RedoStep> PeekRedo() const;
    // The first redo entry goes back to the end of the undo list.
    void CommitRedo();
};

}  // namespace Project::Games::Sudoku::Scripts::Rules
