#include "games/sudoku/core/SudokuManager.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "framework/ads/Ads_Core.h"
#include "games/sudoku/core/KeyBoardManager.h"
#include "games/sudoku/core/LevelManager.h"
#include "games/sudoku/entity/CellData.h"
#include "games/sudoku/entity/SudokuCell.h"
#include "games/sudoku/screens/GamePlay.h"
#include "games/sudoku/screens/ScreenManager.h"
#include "shell/base/DialogBox.h"
#include "shell/base/Utility.h"

namespace Project::Games::Sudoku::Scripts::Core {

using Entity::CellData;
using Entity::SudokuCell;

namespace {
LevelManager* Level() { return LevelManager::Instance.get(); }
// The cast gives null when the slot is empty or holds another screen type, hence the tests at the
// call sites.
Screens::GamePlay* Play() { return dynamic_cast<Screens::GamePlay*>(Screens::VQScreen::Slot("GamePlay")); }
Screens::ScreenManager* Screens_() { return Screens::ScreenManager::Instance.get(); }
void RefreshKeypad() {
    if (auto* kb = KeyBoardManager::Instance.get()) kb->OnCheckToHideKeyBoard();
}
int SharedRandom(int lo, int hi) { return engine::Random::Range(lo, hi); }
}  // namespace

SudokuManager::SudokuManager() = default;
// Defined here, where CellData is a complete type, since destroying the owned cells needs it.
SudokuManager::~SudokuManager() = default;

void SudokuManager::Awake() {
    Instance = engine::Ref<SudokuManager>(this);
    _width = 10;
}

void SudokuManager::OnEnable() {
    // The cells are made when the board is first shown, with the first Easy puzzle.
    if (built_) return;
    // The cells must exist before Init, which dereferences CellAt without a test when it copies
    // the digits.
    InitializeCells();
    Init(40);
}

// Out-of-range positions give null, as does a position whose cell has not been created, for
// example while the board has never been shown.
CellData* SudokuManager::CellAt(Rules::CellPos p) const {
    if (p.x < 0 || p.x >= Rules::kSide || p.y < 0 || p.y >= Rules::kSide) return nullptr;
    return _cellList[static_cast<size_t>(p.x)][static_cast<size_t>(p.y)].get();
}

void SudokuManager::PaintBoard() {
    for (auto& col : _cellList)
        for (auto& c : col)
            if (c) c->Paint();
}

void SudokuManager::InitializeCells() {
    auto* lm = Level();
    for (int x = 0; x < Rules::kSide; ++x)
        for (int y = 0; y < Rules::kSide; ++y) {
            auto cell = std::make_unique<CellData>(engine::Vector2{static_cast<float>(x), static_cast<float>(y)}, _width / 9,
                                                   engine::Vector2{static_cast<float>(x), static_cast<float>(y)}, (x + y) % 2 == 1,
                                                   cellTemplate, &gameObject(), board.at({x, y}));
            engine::Ref<CellData> ref(cell.get());
            _cellList[static_cast<size_t>(x)][static_cast<size_t>(y)] = std::move(cell);
            if (lm)
                for (auto& m : lm->levelModes) m.cellList[static_cast<size_t>(x)][static_cast<size_t>(y)] = ref;
        }
    built_ = true;
    if (auto* cam = camTransform.get()) cam->rect.localPosition = {4, 4, -10};
}

void SudokuManager::Init(int maxElements) {
    const Rules::Puzzle puzzle = Rules::BuildPuzzle(maxElements, &SharedRandom);
    if (!puzzle.reached)
        engine::Log::Warning("Sudoku puzzle kept with more givens than drawn: " + std::to_string(81 - puzzle.hidden.size()));
    board.cells = Rules::NewBoard(puzzle.solution, puzzle.hidden).cells;
    ApplyDifficultLevel(puzzle);
    PaintBoard();
    if (auto* lm = Level()) {
        lm->currentDataMode->OriginalNumber = puzzle.solution;
        lm->currentDataMode->numbers = board.Entries();
    }
}

void SudokuManager::ApplyDifficultLevel(const Rules::Puzzle& puzzle) {
    auto* lm = Level();
    if (lm) lm->currentDataMode->hintCells.clear();
    for (const auto& h : puzzle.hidden) {
        if (!Rules::OnBoard({h.x, h.y})) continue;
        if (lm) lm->currentDataMode->hintCells.push_back({h.x, h.y, puzzle.solution[static_cast<size_t>(h.x)][static_cast<size_t>(h.y)]});
        ++_hiddenCellCount;
    }
}

bool SudokuManager::Check(int i, int j, int v) const { return Rules::OnBoard({i, j}) && board.at({i, j}).solution == v; }

void SudokuManager::RebuildSudoku(int maxElements, int difficultyCount) {
    auto* lm = Level();
    auto* screens = Screens_();
    if (!lm) return;
    if (screens) screens->ToggleLoading(true);
    if (auto* gp = Play()) gp->UpdateHintUI();
    LevelMode& rec = *lm->currentDataMode;
    if (difficultyCount < 1) {
        _hiddenCellCount = 0;
        if (screens) screens->SetClock(0);
        lm->SetLifeCount(rec.mistakeCount);
        rec.hintCount = Rules::kFreeHints;
        Init(maxElements);
    } else {
        // The board as the player left it, or, after a reset dropped that, as the record's
        // digits and lists describe it.
        board.cells = rec.shown ? *rec.shown
                                : Rules::BoardFromRecord(rec.numbers, rec.OriginalNumber, rec.wrongColorCoordinates,
                                                         rec.gratificationCoordinates, rec.rightColorCoordinates, rec.hintPositions)
                                      .cells;
        PaintBoard();
        if (screens) screens->SetClock(rec.time);
        lm->SetLifeCount(rec.mistakeCount);
    }
    RefreshKeypad();
    if (screens) screens->ToggleLoading(false);
}

void SudokuManager::OnCellTouched(SudokuCell* cell) {
    auto* lm = Level();
    if (!lm || !cell || lm->BoardLocked()) return;
    auto* info = cell->cellInfo.get();
    if (!info) return;
    board.selection = info->Pos();
    checkWinFlag = true;
    UnHighlightCells();
    StoreHighlightedCells(cell);
    OnHighlightCells(info->Pos(), info->Number());
    cell->OnSetBackgroundColor(lm->highlightedColor, true);
}

void SudokuManager::UnHighlightCells() {
    for (auto& c : _highlightedCells)
        if (auto* cell = c.get()) cell->OnSetBackgroundColor(engine::Color::White(), false);
    for (auto& d : _highlightedCellData)
        if (auto* data = d.get()) data->OnUnHighlight();
    _highlightedCells.clear();
    _highlightedCellData.clear();
}

void SudokuManager::StoreHighlightedCells(SudokuCell* cell) { _highlightedCells.emplace_back(cell); }

void SudokuManager::OnHighlightCells(Rules::CellPos pos, int cellInfoNumber) {
    auto* lm = Level();
    const engine::Color selected = lm ? lm->highlightedColor : engine::Color::White();
    const int bx = pos.x - pos.x % 3, by = pos.y - pos.y % 3;
    for (int x = 0; x < Rules::kSide; ++x)
        for (int y = 0; y < Rules::kSide; ++y) {
            CellData* c = CellAt({x, y});
            if (!c) continue;
            const bool inBox = x >= bx && x <= bx + 2 && y >= by && y <= by + 2;
            if (inBox || x == pos.x || y == pos.y) c->OnHighlight(Entity::Palette::kRelated);
            if (c->Number() == cellInfoNumber && c->Number() != 0) c->OnHighlight(selected);
            _highlightedCellData.emplace_back(c);
        }
    if (auto* c = CellAt(pos)) c->OnHighlight(selected);
}

std::array<bool, 9> SudokuManager::CheckEnoughNumber() const { return Rules::CompleteDigits(Numbers()); }

void SudokuManager::ShowHint() {
    auto* lm = Level();
    if (!lm) return;
    auto* gp = Play();
    CellData* info = board.selection ? CellAt(*board.selection) : nullptr;
    const Rules::HintStep step = Rules::DecideHint(info != nullptr, info && info->value().digitShown,
                                                   info && info->value().kind == Rules::CellKind::Wrong, lm->currentDataMode->hintCount,
                                                   Project::Scripts::Base::Utility::IsInternetConnected());
    if (step == Rules::HintStep::SelectCell || step == Rules::HintStep::Prefilled) {
        if (gp) gp->ShowInfoText(2, step == Rules::HintStep::Prefilled);
        return;
    }
    const Rules::DataEntryMode remembered = lm->entryMode;
    lm->entryMode = Rules::DataEntryMode::Pen;
    struct Restore {
        LevelManager* lm;
        Rules::DataEntryMode mode;
        ~Restore() { lm->entryMode = mode; }
    } restore{lm, remembered};
    if (step == Rules::HintStep::RewardedAd) {
        engine::Ref<SudokuManager> self(this);
        VQX::Ads::Ads_Core::ShowRewarded([self](bool rewarded) {
            SudokuManager* s = self.get();
            if (!s) return;
            if (!rewarded) return;
            if (auto* l = LevelManager::Instance.get()) l->currentDataMode->hintCount = 1;
            if (auto* g = Play()) g->UpdateHintUI();
        });
        return;
    }
    if (step == Rules::HintStep::NetworkIssue) {
        if (auto* box = Project::Scripts::Base::Dialog::DialogBox_.get())
            box->ShowDialogBox("Network Issue", "Please check your internet connection", "Okay", nullptr);
        return;
    }
    LevelMode& rec = *lm->currentDataMode;
    rec.hintCount -= 1;
    if (gp) gp->UpdateHintUI();
    if (rec.hintCells.empty()) return;
    checkWinFlag = true;
    const Rules::CellPos at = info->Pos();
    auto it = std::find_if(rec.hintCells.begin(), rec.hintCells.end(), [at](const Rules::HiddenCell& h) { return h.x == at.x && h.y == at.y; });
    if (it == rec.hintCells.end()) {
        // Every hidden cell stays listed until revealed, so a selectable cell is always found.
        engine::Log::Error("Sudoku hint: no hidden cell at " + std::to_string(at.x) + "," + std::to_string(at.y));
        lm->mode = Rules::Modes::Normal;
        return;
    }
    const int v = it->value;
    Rules::RevealHint(info->value());
    info->value().entry = v;  // the hidden cell's listed digit, which is its solution
    info->Paint();
    rec.numbers[static_cast<size_t>(at.x)][static_cast<size_t>(at.y)] = v;
    rec.hintCells.erase(it);
    rec.hintPositions.push_back(at);
    RefreshKeypad();
    CheckRowForRotation(at.x, at.y, v);
    CheckColumnForRotation(at.x, at.y, v);
    CheckBlockForRotation(at.x, at.y, v);
    CheckWin(v);
    auto wrong = std::find(rec.wrongColorCoordinates.begin(), rec.wrongColorCoordinates.end(), at);
    if (wrong != rec.wrongColorCoordinates.end()) rec.wrongColorCoordinates.erase(wrong);
    lm->mode = Rules::Modes::Normal;
}

// A line is named by one coordinate: for (4, 7) the row check uses 7, the column check 4, and the
// block check both.
void SudokuManager::CheckRowForRotation(int, int j, int) { ValidateRotation(Rules::RowCells(j), true); }
void SudokuManager::CheckColumnForRotation(int i, int, int) { ValidateRotation(Rules::ColumnCells(i), true); }
void SudokuManager::CheckBlockForRotation(int i, int j, int) { ValidateRotation(Rules::BlockCells(i, j), true); }

void SudokuManager::ValidateRotation(const std::array<Rules::CellPos, 9>& cells, bool) {
    if (!Rules::LineRewarded(board, cells)) return;
    auto* lm = Level();
    for (auto& p : cells) {
        Rules::Gratify(board.at(p), false);
        if (CellData* c = CellAt(p)) c->Paint();
        if (lm) lm->currentDataMode->gratificationCoordinates.push_back(p);
    }
    RotateNumbers(cells);
}

void SudokuManager::RotateNumbers(const std::array<Rules::CellPos, 9>& cells) {
    for (auto& p : cells)
        if (auto* c = CellAt(p); c && c->sudokuCell) c->sudokuCell->Rotate(1);
}

void SudokuManager::RotateAllNumbers() {
    for (auto& col : _cellList)
        for (auto& c : col)
            if (c && c->sudokuCell) c->sudokuCell->Rotate(1);
}

void SudokuManager::CheckWin(int) {
    if (!checkWinFlag) return;
    // Lowered even when the board is not full; the next selection or hint raises it again.
    checkWinFlag = false;
    if (!Rules::BoardFull(Numbers())) return;
    RotateAllNumbers();
    StartCoroutine(WinAfterMath());
}

engine::Routine SudokuManager::WinAfterMath() {
    // Leaves half a second for the rotation to show before the Win screen appears.
    co_await engine::Wait::Seconds(0.5);
    ++winsShown_;
    if (auto* s = Screens_()) s->Show("Win");
}

nlohmann::json SudokuManager::Describe() const {
    nlohmann::json number = nlohmann::json::array(), edit = nlohmann::json::array(), marker = nlohmann::json::array(),
                   cells = nlohmann::json::array();
    auto markerName = [](Rules::CellKind k) {
        switch (k) {
            case Rules::CellKind::Given:
            case Rules::CellKind::Correct: return "green";
            case Rules::CellKind::Hint: return "yellow";
            case Rules::CellKind::Wrong: return "red";
            case Rules::CellKind::Open: break;
        }
        return "black";
    };
    for (int x = 0; x < Rules::kSide; ++x) {
        nlohmann::json n = nlohmann::json::array(), e = nlohmann::json::array(), m = nlohmann::json::array(), v = nlohmann::json::array();
        for (int y = 0; y < Rules::kSide; ++y) {
            CellData* c = CellAt({x, y});
            n.push_back(c ? c->Number() : 0);
            e.push_back(c && c->IsEdit());
            m.push_back(c ? markerName(c->value().kind) : "none");
            v.push_back(c && c->sudokuCell ? c->sudokuCell->Describe() : nlohmann::json());
        }
        number.push_back(n);
        edit.push_back(e);
        marker.push_back(m);
        cells.push_back(v);
    }
    auto* lm = LevelManager::Instance.get();
    return {{"Number", number},
            {"IsEdit", edit},
            {"solution", lm ? GridJson(lm->currentDataMode->OriginalNumber) : nlohmann::json::array()},
            {"_hiddenCellCount", _hiddenCellCount},
            {"checkWinFlag", checkWinFlag},
            {"cellsBuilt", built_},
            {"marker", marker},
            {"cells", cells},
            {"winsShown", winsShown_}};
}

}  // namespace Project::Games::Sudoku::Scripts::Core
