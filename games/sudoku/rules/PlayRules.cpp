/*
 * Decides the outcomes of play from plain arguments, without touching scene objects or keeping
 * global state. Callers pass in the grid, counters and markers and apply the returned answer
 * themselves; JudgeEntry, for example, returns the new mistakes count instead of storing it.
 * MoveHistory is the one part with state: cells pass from its undo list to its redo list and back,
 * and the redo cells and their digits are kept in two lists that must stay the same length.
 */
#include "games/sudoku/rules/PlayRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Project::Games::Sudoku::Scripts::Rules {

int BaseFor(DifficultyMode mode) {
    switch (mode) {
        case DifficultyMode::Easy: return 40;
        case DifficultyMode::Medium: return 32;
        case DifficultyMode::Hard: return 27;
    }
    // Reached only by a value outside the three named modes.
    return kRestartBase;
}

int MistakeCounterFor(const std::string& optionText) {
    auto mode = ModeForOption(optionText);
    // "Easy" gives 5 - 0 = 5 and "Hard" gives 5 - 2 = 3.
    return mode ? MaxMistakeCount(static_cast<int>(*mode)) : -1;
}

std::optional<DifficultyMode> ModeForOption(const std::string& optionText) {
    // The match is exact, including case: "easy" yields no mode.
    if (optionText == "Easy") return DifficultyMode::Easy;
    if (optionText == "Medium") return DifficultyMode::Medium;
    if (optionText == "Hard") return DifficultyMode::Hard;
    return std::nullopt;
}

const char* OptionText(DifficultyMode mode) {
    switch (mode) {
        case DifficultyMode::Easy: return "Easy";
        case DifficultyMode::Medium: return "Medium";
        case DifficultyMode::Hard: return "Hard";
    }
    return "";
}

bool SameColor(const engine::Color& a, const engine::Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // Compares squared distance, so colours closer than about 0.00001 count as equal. This absorbs
    // float rounding, yet one step of an 8-bit channel, about 0.004, still differs.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

EntryOutcome JudgeEntry(const Grid& solution, CellPos at, int number, DataEntryMode mode, int lifeCount, int maxMistakes) {
    EntryOutcome out;
    out.lifeCount = lifeCount;
    out.correct = solution[static_cast<size_t>(at.x)][static_cast<size_t>(at.y)] == number;
    // A wrong pencil note leaves here with correct false and the counter unchanged. In Pen mode
    // with a limit of 3 and two mistakes so far, a wrong digit raises the count to 3 and ends the
    // game.
    if (out.correct || mode == DataEntryMode::Pencil) return out;
    out.mistake = true;
    out.lifeCount = lifeCount + 1;
    out.gameOver = out.lifeCount >= maxMistakes;
    return out;
}

std::array<CellPos, 9> RowCells(int y) {
    std::array<CellPos, 9> out;
    for (int k = 0; k < 9; ++k) out[static_cast<size_t>(k)] = {k, y};
    return out;
}

std::array<CellPos, 9> ColumnCells(int x) {
    std::array<CellPos, 9> out;
    for (int k = 0; k < 9; ++k) out[static_cast<size_t>(k)] = {x, k};
    return out;
}

std::array<CellPos, 9> BlockCells(int x, int y) {
    std::array<CellPos, 9> out;
    // Steps back to the box's first cell. For (4, 7) that is (3, 6), and k = 5 then gives (3 + 1,
    // 6 + 2) = (4, 8).
    const int bx = x - x % 3, by = y - y % 3;
    for (int k = 0; k < 9; ++k) out[static_cast<size_t>(k)] = {bx + k / 3, by + k % 3};
    return out;
}

bool LineRewarded(const std::array<engine::Color, 9>& markers) {
    return std::all_of(markers.begin(), markers.end(), [](const engine::Color& c) { return SameColor(c, kGreen) || SameColor(c, kYellow); });
}

std::array<bool, 9> CompleteDigits(const Grid& numbers) {
    // Ten slots let a digit index its own counter; slot 0 stays unused. Values outside 1 to 9 are
    // skipped, which keeps the index in range.
    std::array<int, 10> count{};
    for (auto& col : numbers)
        for (int v : col)
            if (v >= 1 && v <= 9) ++count[static_cast<size_t>(v)];
    std::array<bool, 9> out{};
    for (int d = 1; d <= 9; ++d) out[static_cast<size_t>(d - 1)] = count[static_cast<size_t>(d)] == 9;
    return out;
}

bool BoardFull(const Grid& numbers) {
    for (auto& col : numbers)
        for (int v : col)
            if (v == 0) return false;
    return true;
}

HintStep DecideHint(bool cellSelected, bool digitShown, bool markedWrong, int hintCount, bool online) {
    if (!cellSelected) return HintStep::SelectCell;
    // The order of the tests matters: a correct or given digit is refused before the hint count is
    // looked at, so it cannot lead to an ad. A digit marked wrong passes on and may be replaced by
    // a hint.
    if (digitShown && !markedWrong) return HintStep::Prefilled;
    if (hintCount < 1) return online ? HintStep::RewardedAd : HintStep::NetworkIssue;
    return HintStep::Reveal;
}

std::string ClockText(float seconds) {
    // Negative time shows as 00:00. 125.7 seconds gives 02:05, and minutes do not roll over into
    // hours: 6000 seconds gives 100:00.
    const double t = std::max(0.0, static_cast<double>(seconds));
    const long minutes = static_cast<long>(std::floor(t / 60));
    const long secs = static_cast<long>(std::floor(std::fmod(t, 60.0)));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02ld:%02ld", minutes, secs);
    return buf;
}

void MoveHistory::Register(CellPos cell) {
    // A cell already listed keeps its old place. Entries in A, B and A again leave A, B, so
    // LastUndo returns B.
    if (std::find(undoCells.begin(), undoCells.end(), cell) == undoCells.end()) undoCells.push_back(cell);
}

void MoveHistory::DropLast() {
    if (!undoCells.empty()) undoCells.pop_back();
}

std::optional<CellPos> MoveHistory::LastUndo() const {
    if (undoCells.empty()) return std::nullopt;
    return undoCells.back();
}

void MoveHistory::MoveLastToRedo(int number) {
    if (undoCells.empty()) return;
    redoCells.push_back(undoCells.back());
    // Both redo lists grow together, because PeekRedo and CommitRedo pair their front elements.
    redoNumbers.push_back(number);
    undoCells.pop_back();
}

std::optional<MoveHistory::RedoStep> MoveHistory::PeekRedo() const {
    if (redoCells.empty() || redoNumbers.empty()) return std::nullopt;
    return RedoStep{redoCells.front(), redoNumbers.front()};
}

// Drops the front step, so its digit must be read with PeekRedo beforehand. Undoing B and then A
// queues B, A, and B is the first to return. Unlike Register, this adds the cell without looking
// for a duplicate.
void MoveHistory::CommitRedo() {
    if (redoCells.empty() || redoNumbers.empty()) return;
    undoCells.push_back(redoCells.front());
    redoCells.erase(redoCells.begin());
    redoNumbers.erase(redoNumbers.begin());
}

}  // namespace Project::Games::Sudoku::Scripts::Rules
