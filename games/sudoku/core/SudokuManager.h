#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "games/sudoku/rules/BoardValue.h"
#include "games/sudoku/rules/PuzzleBuilder.h"
#include "games/sudoku/sandbox/DrawLine.h"

namespace Project::Games::Sudoku::Scripts::Entity {
class CellData;
class SudokuCell;
}  // namespace Project::Games::Sudoku::Scripts::Entity

namespace Project::Games::Sudoku::Scripts::Core {

// The board: its 81 cells, puzzle builds and restores, highlighting, hints, the rewarded
// lines and the full-board test.
class SudokuManager : public engine::Component {
    PARLOR_COMPONENT(SudokuManager)
public:
    engine::Prefab cellTemplate;
    // Digit d sits at index d - 1 in these lists. SudokuCell takes the first for plain digits, the
    // second for green entries and the third for red ones.
    std::vector<std::string> numbersSprite, rightNumbersSprite, wrongNumbersSprite;
    engine::Ref<engine::GameObject> camTransform;
    float _width = 0;
    int _hiddenCellCount = 0;
    bool checkWinFlag = false;
    std::vector<engine::Ref<Entity::SudokuCell>> _highlightedCells;
    std::vector<engine::Ref<Entity::CellData>> _highlightedCellData;
    std::vector<Sandbox::DrawLine> drawLines;

    static inline engine::Ref<SudokuManager> Instance;

    void InitializeCells();
    void Init(int maxElements);
    void ApplyDifficultLevel(const Rules::Puzzle& puzzle);
    bool Check(int i, int j, int v) const;
    void RebuildSudoku(int maxElements, int difficultyCount);

    void OnCellTouched(Entity::SudokuCell* cell);
    void UnHighlightCells();
    void StoreHighlightedCells(Entity::SudokuCell* cell);
    void OnHighlightCells(Rules::CellPos pos, int cellInfoNumber);
    std::array<bool, 9> CheckEnoughNumber() const;
    void ShowHint();
    void CheckRowForRotation(int i, int j, int v);
    void CheckColumnForRotation(int i, int j, int v);
    void CheckBlockForRotation(int i, int j, int v);
    void ValidateRotation(const std::array<Rules::CellPos, 9>& cells, bool flag);
    void RotateNumbers(const std::array<Rules::CellPos, 9>& cells);
    void RotateAllNumbers();
    void CheckWin(int value);
    void DrawJigsawLine() { Sandbox::DrawJigsawLines(drawLines); }

    Entity::CellData* CellAt(Rules::CellPos p) const;
    Rules::Grid Numbers() const { return board.Entries(); }
    // Paints every cell from the board value.
    void PaintBoard();

    Rules::Board board;  // the one truth of the play grid: every cell's value and the selection
    bool cellsBuilt() const { return built_; }
    int winsShown() const { return winsShown_; }

    // CellData is only forward-declared above and _cellList holds it by unique_ptr, so constructor
    // and destructor need bodies placed where CellData is complete; defining them inline here
    // would not compile.
    SudokuManager();
    ~SudokuManager() override;
    void Awake() override;
    void OnEnable() override;
    nlohmann::json Describe() const override;

private:
    engine::Routine WinAfterMath();
    std::array<std::array<std::unique_ptr<Entity::CellData>, Rules::kSide>, Rules::kSide> _cellList;
    bool built_ = false;
    int winsShown_ = 0;
};

}  // namespace Project::Games::Sudoku::Scripts::Core
