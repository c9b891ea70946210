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

bool LineRewarded(const Board& board, const std::array<CellPos, 9>& cells) {
    return std::all_of(cells.begin(), cells.end(), [&](CellPos p) {
        const CellKind k = board.at(p).kind;
        return k == CellKind::Given || k == CellKind::Correct || k == CellKind::Hint;
    });
}

Board NewBoard(const Grid& solution, const std::vector<HiddenCell>& hidden) {
    Board b;
    for (size_t x = 0; x < kSide; ++x)
        for (size_t y = 0; y < kSide; ++y) {
            CellValue& c = b.cells[x][y];
            c.solution = solution[x][y];
            c.entry = c.solution;
            c.kind = c.entry != 0 ? CellKind::Given : CellKind::Open;
            c.editable = c.entry == 0;
            c.digitShown = c.entry != 0;
        }
    for (const auto& h : hidden)
        if (OnBoard({h.x, h.y})) Clear(b.at({h.x, h.y}));
    return b;
}

void Enter(CellValue& cell, int number, bool correct, DataEntryMode mode) {
    if (mode == DataEntryMode::Pencil) {
        cell.editable = true;
        cell.kind = CellKind::Open;
        cell.digitShown = false;
        cell.AddNote(number);
        return;
    }
    cell.entry = number;
    cell.kind = correct ? CellKind::Correct : CellKind::Wrong;
    cell.face = correct ? Face::Right : Face::Wrong;
    cell.digitShown = true;
    cell.notes = 0;
}

void Clear(CellValue& cell) {
    cell.entry = 0;
    cell.kind = CellKind::Open;
    cell.editable = true;
    cell.digitShown = false;
    cell.notes = 0;
}

void Redo(CellValue& cell, int number, DataEntryMode mode) {
    if (number == 0 || mode == DataEntryMode::Pencil) {
        cell.editable = true;
        cell.kind = CellKind::Open;
        cell.digitShown = false;
        cell.AddNote(number);
        return;
    }
    if (cell.kind == CellKind::Hint) cell.editable = false;
    cell.entry = number;
    cell.face = Face::Plain;
    cell.digitShown = true;
    cell.notes = 0;
}

void RevealHint(CellValue& cell) {
    cell.entry = cell.solution;
    cell.kind = CellKind::Hint;
    cell.editable = false;
    cell.face = Face::Plain;
    cell.digitShown = true;
    cell.notes = 0;
}

void Gratify(CellValue& cell, bool editable) {
    cell.face = Face::Right;
    if (editable) cell.editable = true;
}

Board BoardFromRecord(const Grid& numbers, const Grid& solution, const std::vector<CellPos>& wrong,
                      const std::vector<CellPos>& gratification, const std::vector<CellPos>& right,
                      const std::vector<CellPos>& hintPositions) {
    Board b;
    for (size_t x = 0; x < kSide; ++x)
        for (size_t y = 0; y < kSide; ++y) {
            CellValue& c = b.cells[x][y];
            c.solution = solution[x][y];
            c.entry = numbers[x][y];
            if (c.entry == 0) {
                Clear(c);
                continue;
            }
            c.kind = CellKind::Given;
            c.editable = false;
            c.digitShown = true;
        }
    for (auto& p : wrong)
        if (OnBoard(p)) {
            CellValue& c = b.at(p);
            c.face = Face::Wrong;
            c.kind = CellKind::Wrong;
            c.editable = true;
        }
    for (auto& p : gratification)
        if (OnBoard(p)) Gratify(b.at(p), false);
    for (auto& p : right)
        if (OnBoard(p)) Gratify(b.at(p), true);
    for (auto& p : hintPositions)
        if (OnBoard(p)) b.at(p).editable = false;
    return b;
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

EraseStep DecideErase(const CellValue* selected) {
    if (!selected || !selected->editable) return EraseStep::Refused;
    if (selected->kind == CellKind::Hint) return EraseStep::Ignored;
    return EraseStep::Clear;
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

void MoveHistory::MoveLastToRedo(const CellValue& value) {
    if (undoCells.empty()) return;
    redoCells.push_back(undoCells.back());
    redoValues.push_back(value);
    undoCells.pop_back();
}

std::vector<int> MoveHistory::RedoNumbers() const {
    std::vector<int> out;
    for (auto& v : redoValues) out.push_back(v.entry);
    return out;
}

std::optional<MoveHistory::RedoStep> MoveHistory::PeekRedo() const {
    if (redoCells.empty() || redoValues.empty()) return std::nullopt;
    return RedoStep{redoCells.front(), redoValues.front()};
}

void MoveHistory::CommitRedo() {
    if (redoCells.empty() || redoValues.empty()) return;
    undoCells.push_back(redoCells.front());
    redoCells.erase(redoCells.begin());
    redoValues.erase(redoValues.begin());
}

}  // namespace Project::Games::Sudoku::Scripts::Rules
