#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "games/tic_tac_toe/rules/Computer.h"
#include "games/tic_tac_toe/rules/Match.h"

namespace Tic_Tac_Toe::Scripts::Entity {
class Box;
class WinLineHandler;
}  // namespace Tic_Tac_Toe::Scripts::Entity

namespace Tic_Tac_Toe::Scripts::Core {

using BoardType = Rules::BoardType;

// The current game: the board it built, the names, whose turn it is and how it ended.
// The match (marks, turns, moves, result) is a plain value; this component shows it.
class LevelManager : public engine::Component {
    PARLOR_COMPONENT(LevelManager)
public:
    std::vector<engine::Ref<engine::Text>> boxTexts;                  // every cell's label, row by row
    std::vector<std::vector<engine::Ref<Entity::Box>>> boxesArray;    // the cells by row and column
    std::array<engine::Prefab, Rules::kBoardTypes> grids;             // board templates by board type
    int gridIndex = 0;
    engine::Ref<engine::GameObject> currentGrid;
    engine::Ref<Entity::WinLineHandler> winLine;
    std::array<engine::Ref<engine::InputField>, 2> inputFields;        // field 0 plays X, field 1 plays O
    bool isGameOver = false;
    BoardType boardType = BoardType::Three;
    // Who plays O: "player" (pass-and-play) or "computer", and how well the computer plays.
    std::string opponent = kPlayer;
    Rules::Level level = Rules::Level::Hard;

    static inline engine::Ref<LevelManager> Instance;
    static constexpr const char* kPlayer = "player";
    static constexpr const char* kComputer = "computer";
    static constexpr int kNameLimit = 10;
    static constexpr double kWinScreenDelay = 2;
    // The computer's pause before its mark, so the player sees the turn pass.
    static constexpr double kComputerDelay = 0.6;

    std::string PlayerInput() const { return std::string(1, match_.toMove()); }
    int _totalMoves() const { return match_.totalMoves(); }
    const std::optional<std::string>& gameStatus() const { return match_.status(); }
    const Rules::Match& match() const { return match_; }
    bool AgainstComputer() const { return opponent == kComputer; }
    bool computerPending() const { return computerPending_; }

    void Init(engine::GameObject* t);
    void InitText(const std::vector<engine::Ref<Entity::Box>>& boxes);
    // A mark `v` was placed at row i, column j (from the cell's OnClick).
    void CheckWin(int i, int j, const std::string& v);
    void SwitchSide();
    void ToggleBoxInteractive(bool flag);
    void ChangeBoardType(BoardType type) { boardType = type; }
    void ClearData();
    void ResetCurrentGame();
    void AssignDefaultName();
    // A name field left empty (or only spaces) gets its default name back, so its tag and the win text name someone.
    void FillEmptyNames();
    static void RemoveSpaces(engine::InputField& inputField);
    // Takes the last move back (in a game against the computer, the player's last move with its reply).
    void Undo();
    std::string FieldText(int i) const;

    void Awake() override;
    void OnDestroy() override;
    nlohmann::json Describe() const override;

private:
    void GameOver(const std::string& playerWin);
    engine::Routine ShowWinScreen();
    engine::Routine ComputerMove();
    void CancelComputerMove();
    void SetBoardTakesTaps(bool on);
    void EndCurrentGame();

    Rules::Match match_;
    engine::Coroutine winScreenRoutine_;
    engine::Coroutine computerRoutine_;
    bool computerPending_ = false;
};

}  // namespace Tic_Tac_Toe::Scripts::Core
